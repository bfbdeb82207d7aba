#include "surfaces/colour_code_dialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// OK with a code it cannot read keeps the dialog open and names the entry; a good one is taken,
// and Cancel keeps the colour the user had.
TEST(ColourCodeDialog, RefusesWhatItCannotReadAndTakesTheRest)
{
    TestChoices choices;
    int changes = 0;
    QWidget over;
    AskForCustomColour(&over, choices, [&] { ++changes; });
    auto* dialog = over.findChild<ColourCodeDialog*>();
    ASSERT_NE(dialog, nullptr);
    auto* code = dialog->findChild<QLineEdit*>();
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->text(), "128,128,128");

    code->setText("12,300,7");
    dialog->accept();
    EXPECT_TRUE(dialog->isVisible()) << "a bad code closed the dialog";
    bool named = false;
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        named = named || (label->isVisible() && label->text().contains("12,300,7"));
    EXPECT_TRUE(named);
    EXPECT_EQ(changes, 0);

    code->setText(" #0cc807 ");
    dialog->accept();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(choices.customColour, RGB(12, 200, 7));
    EXPECT_EQ(changes, 1);

    AskForCustomColour(&over, choices, [&] { ++changes; });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* second = over.findChild<ColourCodeDialog*>();
    ASSERT_NE(second, nullptr);
    second->findChild<QLineEdit*>()->setText("1,2,3");
    second->reject();
    EXPECT_EQ(choices.customColour, RGB(12, 200, 7));
    EXPECT_EQ(changes, 1);
}

} // namespace
