#pragma once

#include <QImage>
#include <QRegion>
#include <QSize>

#include <cstdint>
#include <functional>
#include <memory>

class QWindow;

// Shows pictures in an output's own pixels over a Qt window on Wayland, at any scale of the
// output. Qt renders only at whole-number scales, so at 1.5 its buffers are resampled by the
// compositor; this puts a surface of its own over the window instead: a sub-surface of the
// window's surface at (0, 0), desynchronised so that it shows each buffer when it is committed,
// taking no input (keys, clicks and the pointer still reach the window), with a viewport that
// lays a buffer of the output's mode over the window's logical size.
//
// It keeps to Qt's connection but on an event queue of its own, so that nothing of it is
// dispatched by Qt's threads: Dispatch() runs what the compositor sent it, and the owner calls it
// whenever the GUI thread wakes. It blocks on the compositor only while it is set up.
class WaylandPresenter {
public:
    // When the compositor showed a frame: from its presentation feedback where it gives one (its
    // own clock), otherwise the time the frame callback came.
    struct FrameTiming {
        std::int64_t timestamp = 0; // nanoseconds on the monotonic clock
        bool fromFeedback = false;
    };
    using FrameDone = std::function<void(const FrameTiming&)>;

    // Over the window's current surface, buffers of `pixels` shown over `logical` points, in
    // `format` (Format_RGB32, or Format_RGB30 for ten bits a channel). nullptr when the window
    // has no surface or the compositor lacks what it takes.
    static std::unique_ptr<WaylandPresenter> Create(QWindow* window, QSize pixels, QSize logical,
                                                    QImage::Format format = QImage::Format_RGB32);
    // Whether the compositor takes shared-memory buffers in format (Format_RGB32 or
    // Format_RGB30) from a presenter: false where it lacks what a presenter needs, off Wayland,
    // or when it cannot be asked. It is asked once, the first time.
    static bool Offers(QImage::Format format);

    ~WaylandPresenter();
    WaylandPresenter(const WaylandPresenter&) = delete;
    WaylandPresenter& operator=(const WaylandPresenter&) = delete;

    QSize Pixels() const { return pixels_; }
    QSize Logical() const { return logical_; }
    QImage::Format Format() const { return format_; }

    // Draws the next picture with draw, into a buffer the compositor no longer reads, and shows
    // it. changed says where the picture differs from the one presented before, in its pixels
    // (empty: anywhere), so that the compositor draws only that again. The buffer holds an older
    // picture: draw must set every pixel of the region it is given, which adds what changed
    // since that buffer was last drawn. When both buffers are still held, the drawing waits for
    // the first one given back; a later call replaces a waiting one.
    using Draw = std::function<void(QImage& buffer, const QRegion& stale)>;
    void Present(Draw draw, const QRegion& changed = {});

    // Calls done once, when the compositor has shown the last picture presented (or, when it
    // has shown it already, the next frame after now) and is ready for another.
    void RequestFrame(FrameDone done);
    void CancelFrame();

    // Whether a frame's done function or a picture waits for the compositor.
    bool Awaiting() const { return frameDone_ || waiting_; }

    // Runs the events the compositor has sent this presenter, then calls a frame's done function
    // if its frame has come, as the very last thing: that function may destroy the presenter.
    // Never blocks.
    void Dispatch();

private:
    struct Wayland;
    struct Buffer;

    WaylandPresenter(QSize pixels, QSize logical, QImage::Format format);
    bool SetUp(QWindow* window);
    void Commit(Buffer* buffer, const QRegion& changed);
    void OnReleased(Buffer* buffer);
    void RunQueue();

    QSize pixels_;
    QSize logical_;
    QImage::Format format_;
    std::unique_ptr<Wayland> wl_;
    Draw waiting_;
    QRegion waitingChanged_;
    FrameDone frameDone_;
    bool dispatching_ = false;
};
