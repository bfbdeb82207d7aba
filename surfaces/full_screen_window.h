#pragma once

#include "surfaces/idle_inhibitor.h"

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QScreen>
#include <QWidget>

#include <memory>

// What every full-screen window of the program shares: frameless, above all ordinary windows and
// covering one whole monitor, in full-screen state so that panels go under it too, with no
// visible pointer and the keyboard to itself (only system keys reach the platform). It follows
// its monitor's geometry, reacts when that monitor goes away, deletes itself once closed, and
// closes only after the handler that asks has finished.
//
// A subclass draws its picture in device pixels in Compose(); this class alone hands it to the
// display, in Present(), so how a picture reaches the screen is decided in one place.
class NativePicture;

class FullScreenWindow : public QWidget {
    Q_OBJECT
public:
    // The monitor it opened on; null once that monitor is gone.
    QScreen* Screen() const { return screen_; }

    // Closes once the current handler is done.
    void PostClose();

    // What holds off the desktop's blanking while the window is shown; null while it is hidden.
    const IdleInhibitor* IdleInhibition() const { return idleInhibitor_.get(); }

protected:
    explicit FullScreenWindow(QScreen* screen);

    // Shows a window made by a subclass's Open, raised and with the keyboard. A window the
    // platform could not make is deleted and false returned.
    static bool ShowOpened(FullScreenWindow* window);

    // The window's size in the monitor's own pixels, which every picture is drawn at.
    QSize DeviceSize() const;
    // The picture in the monitor's own pixels where Qt cannot give them (a fractional scale on
    // Wayland): its pixel ratio, and Refresh() for a repaint that is not held back.
    NativePicture* Picture() const { return picture_; }
    // The monitor it opened on, or the one it is on now once that is gone.
    QScreen* CurrentScreen() const { return screen_ ? screen_.data() : screen(); }
    // Whether a close has been posted.
    bool ClosePosted() const { return closePosted_; }
    // The bits per channel a picture of ten bits keeps on its way to the display server: on X11
    // what the window's own pixels keep, which follows the visual Qt took for it (not always the
    // screen's depth: -visual may name another), elsewhere what the screen is known to take and
    // the window's own surface could be made for.
    int PresentedBits() const;

    // Brings the picture up to date for a paint of `region` (logical coordinates) and returns it,
    // in device pixels from the window's top left corner; nullptr leaves the window as it is.
    virtual QImage* Compose(const QRegion& region) = 0;
    // Called once the picture Compose() returned has been handed to the display.
    virtual void Presented() {}
    // The one place a picture reaches the window: the part of it under `region`, one picture
    // pixel per device pixel.
    virtual void Present(QImage& picture, const QRegion& region);
    // Its monitor went away. Qt would move the window to another screen, where it does not fit
    // and where nobody asked for it: by default it goes out of sight at once and closes.
    virtual void OnScreenRemoved();

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) final;

private:
    QPointer<QScreen> screen_;
    NativePicture* picture_;
    bool closePosted_ = false;
    // Nobody touches the keyboard or the mouse while looking at a picture, so the desktop's
    // blanking is held off for as long as the window is shown.
    std::unique_ptr<IdleInhibitor> idleInhibitor_;
};
