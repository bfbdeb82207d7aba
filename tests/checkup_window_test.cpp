#include "app/checkup/checkup_session.h"
#include "surfaces/checkup/checkup_window.h"
#include "surfaces/device_size.h"
#include "tests/support/answer_modal.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// CTest runs this program on two offscreen screens (tests/two_screens.json): a
// 1280 x 1024 primary and an 800 x 600 one at two device pixels per point.

namespace {

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);

QScreen* ScreenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

void Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// What the window shows, in device pixels.
QImage Shown(QWidget* window) { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Calls answer with the next shown modal of type T other than after: a dialog on its way out can
// still be the active modal for a moment. Gives up after ten seconds, failing the test and
// cancelling whatever other modal is open, so its loop returns.
template <typename T> void AnswerNext(std::function<void(T*)> answer, QPointer<QWidget> after = nullptr)
{
    auto* timer = new QTimer;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(timer, &QTimer::timeout, [timer, clock, answer = std::move(answer), after] {
        QWidget* active = QApplication::activeModalWidget();
        auto* modal = qobject_cast<T*>(active);
        const bool found = modal && modal != after && modal->isVisible();
        if (!found && clock.elapsed() < 10000)
            return;
        timer->stop();
        timer->deleteLater();
        if (found) {
            answer(modal);
        } else {
            ADD_FAILURE() << "no " << T::staticMetaObject.className() << " came within ten seconds";
            if (active)
                CloseModal(active);
        }
    });
    timer->start(10);
}

// Chooses path in a save dialog and accepts it, as typing it and pressing Save would. The name
// field takes a chosen name only while it lacks the focus, which the offscreen platform gives it
// whenever the dialog's window happens to become active: it is taken away first.
void SaveAs(QFileDialog* dialog, const QString& path)
{
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    if (QWidget* focused = dialog->focusWidget())
        focused->clearFocus();
    dialog->selectFile(path);
    EXPECT_EQ(dialog->selectedFiles(), QStringList{path});
    static_cast<QDialog*>(dialog)->accept();
}

class CheckupWindowTest : public ::testing::Test {
protected:
    CheckupWindow* Open(const QString& screen, std::chrono::milliseconds idle = std::chrono::minutes(3))
    {
        CheckupWindow::Options options;
        options.idleLimit = idle;
        window_ = CheckupWindow::Open(ScreenNamed(screen), options);
        if (window_) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.data()));
        }
        return window_;
    }
    void TearDown() override
    {
        if (window_) {
            window_->End();
            window_->PostClose();
        }
        Settle();
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window_.data(), static_cast<Qt::Key>(key), modifiers);
    }

    QPointer<CheckupWindow> window_;
};

TEST_F(CheckupWindowTest, CrosshairLeavesItsPixelAndMarksShowAsRings)
{
    ASSERT_TRUE(Open(QStringLiteral("primary")));
    Key(Qt::Key_Space); // the panel goes; black shows
    QImage shown = Shown(window_);
    ASSERT_EQ(shown.size(), QSize(1280, 1024));
    const QPoint centre(640, 512);
    for (const QPoint p : {centre, centre + QPoint(1, 0), centre + QPoint(-1, 0), centre + QPoint(0, 2),
                           centre + QPoint(0, -2), centre + QPoint(21, 0)})
        EXPECT_EQ(shown.pixel(p), kBlack) << p.x() << "," << p.y();
    for (const QPoint p : {centre + QPoint(3, 0), centre + QPoint(0, -20), centre + QPoint(-10, 0)})
        EXPECT_EQ(shown.pixel(p), kWhite) << p.x() << "," << p.y();

    Key(Qt::Key_Left, Qt::ControlModifier);
    Key(Qt::Key_Up, Qt::ShiftModifier);
    Key(Qt::Key_M);
    Key(Qt::Key_Down);
    Key(Qt::Key_Enter);
    EXPECT_EQ(window_->Steps().MarksOf(0), (std::vector<DevicePoint>{{540, 502}, {540, 503}}));
    shown = Shown(window_);
    EXPECT_EQ(shown.pixel(540, 502), kBlack) << "the marked pixel stays visible inside its ring";
    EXPECT_EQ(shown.pixel(534, 502), kWhite) << "its ring";
    // The readout is in the corner farthest from the crosshair: bottom right.
    bool readout = false;
    for (int y = 960; y < 1024 && !readout; ++y)
        for (int x = 1080; x < 1280 && !readout; ++x)
            readout = shown.pixel(x, y) != kBlack;
    EXPECT_TRUE(readout);

    Key(Qt::Key_C); // crosshair, readout and rings all go
    shown = Shown(window_);
    EXPECT_EQ(shown.pixel(534, 502), kBlack);
    EXPECT_EQ(shown.pixel(543, 503), kBlack);
}

TEST_F(CheckupWindowTest, PointerOnAScaledScreenGivesTheDevicePixelUnderIt)
{
    ASSERT_TRUE(Open(QStringLiteral("second")));
    ASSERT_EQ(window_->devicePixelRatioF(), 2.0);
    Key(Qt::Key_Space);
    // The pointer at (100.4, 50.7) points is on device pixel (200, 101); a click marks where it is.
    QMouseEvent move(QEvent::MouseMove, QPointF(100.4, 50.7), window_->mapToGlobal(QPointF(100.4, 50.7)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window_.data(), &move);
    Key(Qt::Key_M);
    QTest::mouseClick(window_.data(), Qt::LeftButton, Qt::NoModifier, QPoint(799, 599));
    EXPECT_EQ(window_->Steps().MarksOf(0), (std::vector<DevicePoint>{{200, 101}, {1598, 1198}}));
    Key(Qt::Key_Right, Qt::ControlModifier);
    Key(Qt::Key_Down, Qt::ControlModifier);
    Key(Qt::Key_M);
    EXPECT_EQ(window_->Steps().MarksOf(0).back(), (DevicePoint{1599, 1199})) << "clamped to the screen";
}

TEST_F(CheckupWindowTest, IdleStepPausesToBlackAndAKeyOnlyResumes)
{
    ASSERT_TRUE(Open(QStringLiteral("primary"), std::chrono::milliseconds(150)));
    Key(Qt::Key_Space);
    Key(Qt::Key_Space); // on white now, where a pause shows best
    ASSERT_EQ(window_->Steps().Current(), 1);
    ASSERT_TRUE(WaitFor([this] { return window_->Steps().Paused(); }, 3000));
    QImage shown = Shown(window_);
    EXPECT_EQ(shown.pixel(0, 0), kBlack);
    EXPECT_EQ(shown.pixel(1279, 1023), kBlack);
    bool line = false;
    for (int x = 0; x < 1280 && !line; ++x)
        line = shown.pixel(x, 512) != kBlack || shown.pixel(x, 508) != kBlack;
    EXPECT_TRUE(line) << "one centred line";

    Key(Qt::Key_Y); // resumes, and is no verdict
    EXPECT_FALSE(window_->Steps().Paused());
    EXPECT_EQ(window_->Steps().Current(), 1);
    EXPECT_EQ(window_->Steps().VerdictOf(1), Verdict::None);
    EXPECT_EQ(Shown(window_).pixel(0, 0), kWhite);
    ASSERT_TRUE(WaitFor([this] { return window_->Steps().Paused(); }, 3000)) << "and it pauses again";
    QTest::mouseClick(window_.data(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(window_->Steps().Paused());
    EXPECT_TRUE(window_->Steps().MarksOf(1).empty()) << "a click that resumes marks nothing";
}

TEST_F(CheckupWindowTest, EndsOnEscapeOrACloseAndClosesAfterTheReport)
{
    ASSERT_TRUE(Open(QStringLiteral("primary")));
    QSignalSpy ended(window_.data(), &CheckupWindow::ended);
    QSignalSpy closed(window_.data(), &CheckupWindow::closed);
    window_->close(); // as a window manager's close
    Settle();
    EXPECT_EQ(ended.count(), 1);
    ASSERT_TRUE(window_);
    EXPECT_TRUE(window_->isVisible()) << "the summary shows";
    Key(Qt::Key_Space);
    Settle();
    EXPECT_TRUE(window_) << "not before the report is saved";

    window_->ShowReportStatus(QStringLiteral("Report saved"));
    Key(Qt::Key_Shift); // a lone modifier is not a key to close on
    Settle();
    ASSERT_TRUE(window_);
    Key(Qt::Key_Space);
    Settle();
    EXPECT_FALSE(window_);
    EXPECT_EQ(closed.count(), 1);
}

// The session around the window: the report where --report says, where the dialog says, or
// without asking on a request to end.
class CheckupSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_FALSE(monitors_.Monitors().empty());
    }
    void TearDown() override
    {
        if (session_ && session_->Window())
            session_->Window()->PostClose();
        Settle();
    }
    CheckupSession* Start(CheckupOptions options)
    {
        session_ = CheckupSession::Start(monitors_.Monitors().front(), DisplaySettings{}, options);
        if (session_) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(session_->Window()));
        }
        return session_;
    }
    void Key(int key) { QTest::keyClick(session_->Window(), static_cast<Qt::Key>(key)); }
    QJsonObject Json(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    }

    QTemporaryDir dir_;
    MonitorList monitors_;
    QPointer<CheckupSession> session_;
};

TEST_F(CheckupSessionTest, ReportOptionSavesBothFilesAtTheEnd)
{
    CheckupOptions options;
    options.reportPath = dir_.filePath(QStringLiteral("run.html"));
    ASSERT_TRUE(Start(options));
    QSignalSpy finished(session_.data(), &CheckupSession::finished);
    for (const int key : {Qt::Key_Space, Qt::Key_N, Qt::Key_Space, Qt::Key_M, Qt::Key_Escape})
        Key(key);
    ASSERT_TRUE(WaitFor([this] { return QFile::exists(dir_.filePath(QStringLiteral("run.json"))); }));
    EXPECT_TRUE(QFile::exists(dir_.filePath(QStringLiteral("run.html"))));
    const QJsonObject json = Json(dir_.filePath(QStringLiteral("run.json")));
    EXPECT_EQ(json["platform"].toString(), QStringLiteral("offscreen"));
    EXPECT_EQ(json["screen"].toObject()["width"].toInt(), 1280);
    const QJsonArray steps = json["steps"].toArray();
    ASSERT_EQ(steps.size(), 17);
    EXPECT_EQ(steps[0].toObject()["verdict"].toString(), QStringLiteral("fail"));
    EXPECT_EQ(steps[1].toObject()["defects"].toArray(), (QJsonArray{QJsonObject{{"x", 640}, {"y", 512}}}));
    EXPECT_FALSE(session_->ReportFailed());

    Key(Qt::Key_Space);
    ASSERT_TRUE(WaitFor([&finished] { return finished.count() == 1; }));
}

TEST_F(CheckupSessionTest, ReportOptionThatCannotBeWrittenIsReported)
{
    CheckupOptions options;
    options.reportPath = dir_.filePath(QStringLiteral("missing/run.json"));
    ASSERT_TRUE(Start(options));
    Key(Qt::Key_Escape);
    ASSERT_TRUE(WaitFor([this] { return session_->ReportFailed(); }));
}

TEST_F(CheckupSessionTest, DialogProposesANameAndAFailedWriteAsksAgain)
{
    ASSERT_TRUE(Start({}));
    QString proposed;
    const QString chosen = dir_.filePath(QStringLiteral("chosen")); // no ending: .html is added
    // A folder holds the JSON's name: the dialog sees a plain new file in an existing folder and
    // accepts it as it is, and the write fails.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("taken.json")));
    AnswerNext<QFileDialog>([&](QFileDialog* dialog) {
        proposed = dialog->selectedFiles().value(0);
        // The write fails: a message, then the dialog again.
        AnswerNext<QMessageBox>([&, first = QPointer<QWidget>(dialog)](QMessageBox* message) {
            AnswerNext<QFileDialog>([&](QFileDialog* second) { SaveAs(second, chosen); }, first);
            message->accept();
        });
        SaveAs(dialog, dir_.filePath(QStringLiteral("taken.html")));
    });
    Key(Qt::Key_Escape);
    ASSERT_TRUE(WaitFor([&] { return QFile::exists(chosen + QStringLiteral(".json")); }, 10000));
    EXPECT_TRUE(QFile::exists(chosen + QStringLiteral(".html")));
    EXPECT_FALSE(QFile::exists(dir_.filePath(QStringLiteral("taken.html"))));
    EXPECT_TRUE(QFileInfo(proposed).fileName().startsWith(QStringLiteral("calvorin-checkup-primary-")))
        << proposed.toStdString();
    EXPECT_EQ(QFileInfo(proposed).absolutePath(), QDir::homePath());
    ASSERT_TRUE(session_);
    EXPECT_TRUE(session_->Window()->isVisible()) << "back with the summary";
}

TEST_F(CheckupSessionTest, CancelledDialogSavesNothingAndEnds)
{
    ASSERT_TRUE(Start({}));
    QSignalSpy finished(session_.data(), &CheckupSession::finished);
    AnswerNextModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    Key(Qt::Key_Escape);
    ASSERT_TRUE(WaitFor([&finished] { return finished.count() == 1; }, 10000));
    EXPECT_TRUE(QDir(dir_.path()).isEmpty());
}

TEST_F(CheckupSessionTest, RequestToEndSavesInTheHomeFolderWithoutAsking)
{
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", dir_.path().toLocal8Bit());
    ASSERT_TRUE(Start({}));
    QSignalSpy finished(session_.data(), &CheckupSession::finished);
    Key(Qt::Key_Space);
    Key(Qt::Key_Y);
    session_->EndWithoutAsking();
    ASSERT_TRUE(WaitFor([&finished] { return finished.count() == 1; }));
    qputenv("HOME", home);
    const QStringList files = QDir(dir_.path()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 2) << files.join(' ').toStdString();
    EXPECT_TRUE(files[0].startsWith(QStringLiteral("calvorin-checkup-primary-")) && files[0].endsWith(".html"));
    EXPECT_EQ(Json(dir_.filePath(files[1]))["summary"].toObject()["passed"].toInt(), 1);
}

} // namespace
