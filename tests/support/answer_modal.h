#pragma once

#include <QString>

#include <functional>

class QAbstractButton;
class QWidget;

// Calls answer with the next modal widget as soon as it shows, so a test can look at and close a
// dialog or message box that runs its own event loop. Gives up after timeoutMs. A modal that
// answer leaves open fails the test and is closed after timeoutMs more (at least five seconds).
void AnswerNextModal(std::function<void(QWidget* modal)> answer, int timeoutMs = 5000);

// Cancels a modal widget as its Escape key would (a dialog is rejected, anything else closed), so
// the loop it runs returns.
void CloseModal(QWidget* modal);

// The push button of widget whose text, without its mnemonic mark, is text; nullptr when none.
QAbstractButton* FindButton(QWidget* widget, const QString& text);

// Processes events until condition holds or timeoutMs pass; returns the condition.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 5000);
