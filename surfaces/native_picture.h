#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRegion>
#include <QSize>
#include <QTimer>

#include <memory>
#include <optional>

class QWidget;
class QWindow;
class WaylandPresenter;

// A full-screen window's picture in its output's own pixels, at any scale of the output. Qt 6.4
// renders only at whole-number scales (Qt 6.8 renders at the compositor's fractional scale where
// it offers one); on Wayland, where Qt's buffers would not land 1:1, the compositor offers
// sub-surfaces and viewports, and the output's mode is its logical size times one exact scale,
// the window's whole picture is handed to a WaylandPresenter at the mode's size, and the window
// paints only black underneath. Anywhere else it is inactive and the window paints its picture as
// it always has, which there reaches the output 1:1 or is scaled.
//
// Qt's own buffers on Wayland have 8 bits a channel, so a picture of 10 (Format_RGB30) goes
// through the presenter at every scale, in buffers of that format.
//
// Qt destroys a window's Wayland surface when the window is hidden, so the presenter goes with it
// and is built again when the window is shown; it also goes when the application is about to
// quit, before Qt's connection does. Whenever it comes or goes the window is repainted whole.
class NativePicture : public QObject {
    Q_OBJECT
public:
    explicit NativePicture(QWidget* window);
    ~NativePicture() override;

    bool Active() const { return presenter_ != nullptr; }
    // The picture's size in the output's pixels while active.
    std::optional<QSize> DeviceSize() const;
    // Output pixels per logical pixel: mode / logical size while active, else the window's
    // device pixel ratio. Pointer positions and sizes drawn in points go by it.
    qreal PixelRatio() const;
    // Shows frame, whose size is DeviceSize(), and returns true while active; false otherwise,
    // when the window paints the frame itself. changed, in the frame's pixels, says where it
    // differs from the frame shown before (empty: anywhere).
    bool Show(const QImage& frame, const QRegion& changed = {});
    // Asks the window for a new picture: painted at once while active, since Qt holds a widget's
    // update back until the compositor asks for the window's next frame, which it may not while
    // the picture covers the window; a plain update() otherwise.
    void Refresh(const QRegion& region = {});
    // Says in which format the pictures to come are, Format_RGB32 or Format_RGB30; a change
    // builds the presenter again and repaints the window. Returns whether a picture in that
    // format can be shown now. On Wayland a picture of 10 bits a channel cannot when the
    // presenter cannot be built for it; CanShow() says no to that format from then on, until the
    // window is shown again or changes size, so that the window draws its picture in 8 bits.
    bool Want(QImage::Format format);
    bool CanShow(QImage::Format format) const;
    // The presenter while active, for pacing frames on it.
    WaylandPresenter* Presenter() const { return presenter_.get(); }

signals:
    // The presenter came or went.
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    void TearDown();
    void Dispatch();

    QPointer<QWidget> widget_;
    QPointer<QWindow> window_;
    QImage::Format format_;
    std::unique_ptr<WaylandPresenter> presenter_;
    QSize failedAt_;        // the logical size a build failed at: not tried again until shown again
    QSize tenBitsFailedAt_; // the logical size 10 bits could not be presented at
    QMetaObject::Connection awake_;
    QMetaObject::Connection aboutToBlock_;
    QTimer wake_;
};
