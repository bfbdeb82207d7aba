/*
 * Opens one pattern window per screen and ties them together through their signals. A settings
 * change in one repaints the others, and a close request in one posts a close to the others. Each
 * closed window passes through OneClosed, which hands the keyboard on or, after the last, gives it
 * back, emits closed and lets the group delete itself.
 */
#include "surfaces/full_screen_group.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

FullScreenGroup* FullScreenGroup::Open(DisplaySettings& settings, const std::vector<QScreen*>& screens,
                                       QScreen* focused, QWidget* returnTo)
{
    auto* group = new FullScreenGroup(returnTo);
    CFullScreenWnd* keyboard = nullptr;
    for (QScreen* screen : screens) {
        CFullScreenWnd* window = CFullScreenWnd::Open(settings, screen, nullptr);
        if (!window)
            continue;
        group->Add(window);
        // The first window that opened is the fallback; the one on the focused screen replaces it
        // whenever it comes.
        if (!keyboard || screen == focused)
            keyboard = window;
    }
    if (!keyboard) {
        delete group;
        return nullptr;
    }
    // Each window took the keyboard as it opened; it belongs to the one the user looks at.
    keyboard->raise();
    keyboard->activateWindow();
    keyboard->setFocus(Qt::ActiveWindowFocusReason);
    return group;
}

FullScreenGroup::FullScreenGroup(QWidget* returnTo) : returnTo_(returnTo ? returnTo->window() : nullptr) {}

void FullScreenGroup::Add(CFullScreenWnd* window)
{
    windows_.emplace_back(window);
    connect(window, &CFullScreenWnd::settingsChanged, this, [this, window] {
        for (CFullScreenWnd* other : Windows())
            if (other != window)
                other->update();
    });
    connect(window, &CFullScreenWnd::closeRequested, this, [this, window] {
        // Set before the others close, so that OneClosed does not give the keyboard to a window
        // about to go.
        closing_ = true;
        for (CFullScreenWnd* other : Windows())
            if (other != window)
                other->PostClose();
    });
    connect(window, &CFullScreenWnd::closed, this, [this, window] { OneClosed(window); });
}

// Leaves out windows already destroyed. Callers loop over this copy, so a change to windows_
// meanwhile does not disturb them.
std::vector<CFullScreenWnd*> FullScreenGroup::Windows() const
{
    std::vector<CFullScreenWnd*> open;
    for (const QPointer<CFullScreenWnd>& window : windows_)
        if (window)
            open.push_back(window);
    return open;
}

void FullScreenGroup::OneClosed(CFullScreenWnd* window)
{
    const bool hadKeyboard = window->isActiveWindow();
    // Null entries go as well, so the front taken below is a live window.
    std::erase_if(windows_, [window](const QPointer<CFullScreenWnd>& open) { return !open || open == window; });
    if (!windows_.empty()) {
        // Its monitor went away: the others stay, and one of them takes the keyboard.
        if (!closing_ && (hadKeyboard || !window->Screen())) {
            CFullScreenWnd* next = windows_.front();
            next->raise();
            next->activateWindow();
            next->setFocus(Qt::ActiveWindowFocusReason);
        }
        return;
    }
    // Without a window manager nothing else would give the keyboard back.
    if (returnTo_)
        returnTo_->activateWindow();
    emit closed();
    // Deferred because this runs inside a signal handler of the group, and listeners to closed may
    // still be using it.
    deleteLater();
}
