/*
 * Answers modal dialogs from timer ticks, since a dialog's own loop blocks the test that opened
 * it. AnswerNextModal therefore has to be called before the code that opens the modal; its
 * callback can press a button found by FindButton or cancel through CloseModal.
 */
#include "tests/support/answer_modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

void AnswerNextModal(std::function<void(QWidget*)> answer, int timeoutMs)
{
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, clock, answer = std::move(answer), timeoutMs] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && clock->elapsed() < timeoutMs)
            return;
        // Stopped before answer runs, so an event loop inside answer cannot tick and call it
        // twice. The timer is still emitting here, hence deleteLater.
        timer->stop();
        timer->deleteLater();
        delete clock;
        if (!modal)
            return;
        // Becomes null if the widget is deleted before the later check.
        const QPointer<QWidget> answered = modal;
        answer(modal);
        // An answer that leaves its modal open would leave the test waiting in the modal's loop.
        QTimer::singleShot(std::max(timeoutMs, 5000), [answered] {
            if (answered && answered->isVisible()) {
                ADD_FAILURE() << "the answer left its " << answered->metaObject()->className() << " open";
                CloseModal(answered);
            }
        });
    });
    timer->start();
}

void CloseModal(QWidget* modal)
{
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

QAbstractButton* FindButton(QWidget* widget, const QString& text)
{
    for (QAbstractButton* button : widget->findChildren<QAbstractButton*>())
        if (QString(button->text()).remove(QLatin1Char('&')) == text)
            return button;
    return nullptr;
}

bool WaitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // Tested before the clock, so a condition that already holds succeeds even with a zero
    // timeout.
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(5);
    }
    return true;
}
