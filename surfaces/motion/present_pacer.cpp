#include "surfaces/motion/pacer_backends.h"

#ifdef CALVORIN_HAVE_XCB_PRESENT

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include <xcb/present.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace {

// Asks the X server to report the display's next vertical blank (PresentNotifyMSC) and turns the
// report into a frame. The requests go over Qt's own connection, so the reports arrive among Qt's
// events, where a native event filter takes out the ones meant for this window and no other.
class PresentPacer : public DisplayPacer::Backend, public QAbstractNativeEventFilter {
public:
    PresentPacer(xcb_connection_t* connection, std::uint8_t opcode, xcb_window_t window, FrameDelivery deliver)
        : connection_(connection), opcode_(opcode), window_(window), deliver_(std::move(deliver))
    {
        eid_ = xcb_generate_id(connection_);
        xcb_present_select_input(connection_, eid_, window_, XCB_PRESENT_EVENT_MASK_COMPLETE_NOTIFY);
        xcb_flush(connection_);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~PresentPacer() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
        // The window may be gone already; the server then ignores the request, and the error
        // reply goes to Qt, which only logs it.
        xcb_present_select_input(connection_, eid_, window_, XCB_PRESENT_EVENT_MASK_NO_EVENT);
        xcb_flush(connection_);
    }

    void Request() override
    {
        // Target 0 with divisor 1 and remainder 0 means the first vertical blank after now, so a
        // frame drawn late waits for the next blank rather than following at once.
        ++serial_;
        xcb_present_notify_msc(connection_, window_, serial_, 0, 1, 0);
        xcb_flush(connection_);
        waiting_ = true;
    }

    void Cancel() override { waiting_ = false; }
    bool Synchronised() const override { return true; }
    const char* Method() const override { return "Present"; }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_GE_GENERIC)
            return false;
        const auto* notify = static_cast<const xcb_present_complete_notify_event_t*>(message);
        if (notify->extension != opcode_ || notify->event_type != XCB_PRESENT_COMPLETE_NOTIFY || notify->event != eid_)
            return false;
        // Only the answer to the latest request counts; older ones were cancelled.
        if (waiting_ && notify->kind == XCB_PRESENT_COMPLETE_KIND_NOTIFY_MSC && notify->serial == serial_) {
            waiting_ = false;
            // The server's microseconds are on the same monotonic clock.
            deliver_(notify->ust != 0 ? static_cast<std::int64_t>(notify->ust) * 1000 : MonotonicNanoseconds());
        }
        return true;
    }

private:
    xcb_connection_t* connection_;
    std::uint8_t opcode_;
    xcb_window_t window_;
    FrameDelivery deliver_;
    std::uint32_t eid_ = 0;
    std::uint32_t serial_ = 0;
    bool waiting_ = false;
};

} // namespace

std::unique_ptr<DisplayPacer::Backend> MakePresentPacer(QWidget* window, FrameDelivery deliver)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return nullptr;
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_present_id);
    if (!extension || !extension->present)
        return nullptr;
    xcb_present_query_version_reply_t* version = xcb_present_query_version_reply(
        connection, xcb_present_query_version(connection, XCB_PRESENT_MAJOR_VERSION, XCB_PRESENT_MINOR_VERSION),
        nullptr);
    if (!version)
        return nullptr;
    std::free(version);
    const auto id = static_cast<xcb_window_t>(window->winId());
    if (id == 0)
        return nullptr;
    return std::make_unique<PresentPacer>(connection, extension->major_opcode, id, std::move(deliver));
}

#else

std::unique_ptr<DisplayPacer::Backend> MakePresentPacer(QWidget*, FrameDelivery) { return nullptr; }

#endif
