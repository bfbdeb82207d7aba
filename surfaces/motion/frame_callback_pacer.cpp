#include "surfaces/motion/pacer_backends.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// The compositor sends a frame callback when it is ready for the surface's next frame; Qt turns
// the callback that follows requestUpdate() into an UpdateRequest on the window. A widget's plain
// update() is not tied to these callbacks and would draw as fast as the processor allows.
class FrameCallbackPacer : public QObject, public DisplayPacer::Backend {
public:
    FrameCallbackPacer(QWidget* window, FrameDelivery deliver) : widget_(window), deliver_(std::move(deliver))
    {
        window->winId(); // makes the native window, so windowHandle() has one to give
        window_ = window->windowHandle();
        if (window_)
            window_->installEventFilter(this);
    }

    void Request() override
    {
        requested_ = true;
        if (window_)
            window_->requestUpdate();
    }

    void Cancel() override { requested_ = false; }
    bool Synchronised() const override { return true; }
    const char* Method() const override { return "frame callbacks"; }

protected:
    // The window, not Qt, draws on the requested update: it repaints only what changed, where
    // Qt's own handling would repaint the whole widget.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::UpdateRequest || !requested_)
            return false;
        requested_ = false;
        deliver_(MonotonicNanoseconds());
        return true;
    }

private:
    QPointer<QWidget> widget_;
    QPointer<QWindow> window_;
    FrameDelivery deliver_;
    bool requested_ = false;
};

} // namespace

std::unique_ptr<DisplayPacer::Backend> MakeFrameCallbackPacer(QWidget* window, FrameDelivery deliver)
{
    return std::make_unique<FrameCallbackPacer>(window, std::move(deliver));
}
