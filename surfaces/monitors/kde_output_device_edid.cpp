#include "surfaces/monitors/edid_source.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(MonitorsLog, "calvorin.monitors", QtWarningMsg)

std::vector<std::uint8_t> NamedDeviceEdid(const std::vector<OutputDeviceEdid>& devices, const QString& connectorName)
{
    const OutputDeviceEdid* named = nullptr;
    for (const OutputDeviceEdid& device : devices) {
        if (device.name != connectorName)
            continue;
        if (named)
            return {};
        named = &device;
    }
    if (!named || connectorName.isEmpty())
        return {};
    const auto decoded = QByteArray::fromBase64Encoding(named->base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() > kMaxEdidBytes)
        return {};
    return {decoded.decoded.begin(), decoded.decoded.end()};
}

#ifdef CALVORIN_HAVE_KDE_OUTPUT_DEVICE

#include "surfaces/qt_private.h"

#include "kde-output-device-v2-client-protocol.h"

#include <wayland-client.h>

#include <poll.h>

#include <QDeadlineTimer>

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

// A compositor that has stopped answering must not hold the program up.
constexpr int kAnswerMilliseconds = 2000;

struct Device {
    wl_proxy* proxy = nullptr;
    OutputDeviceEdid said;
    std::vector<wl_proxy*> modes; // made by the compositor with each mode event; ours to destroy
};

// Every kde_output_device_v2, bound on a queue of our own on Qt's connection so that Qt sees none
// of their events, and kept only until they have told their names and EDIDs.
class DeviceQuery {
public:
    explicit DeviceQuery(wl_display* display) : display_(display), queue_(wl_display_create_queue(display))
    {
        // Whatever is asked through the wrapper answers on our queue, the registry's first events too.
        if (queue_ && (onQueue_ = static_cast<wl_display*>(wl_proxy_create_wrapper(display_))))
            wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(onQueue_), queue_);
    }
    ~DeviceQuery()
    {
        for (const auto& device : devices_) {
            for (wl_proxy* mode : device->modes)
                wl_proxy_destroy(mode);
            wl_proxy_destroy(device->proxy);
        }
        if (registry_)
            wl_registry_destroy(registry_);
        if (onQueue_)
            wl_proxy_wrapper_destroy(onQueue_);
        if (queue_)
            wl_event_queue_destroy(queue_);
    }
    DeviceQuery(const DeviceQuery&) = delete;
    DeviceQuery& operator=(const DeviceQuery&) = delete;

    // The first round trip announces the globals, the second what each device says on binding.
    bool Run()
    {
        if (!onQueue_)
            return false;
        registry_ = wl_display_get_registry(onQueue_);
        wl_registry_add_listener(registry_, &kRegistryListener, this);
        const QDeadlineTimer deadline(kAnswerMilliseconds);
        return RoundTrip(deadline) && (devices_.empty() || RoundTrip(deadline));
    }

    std::vector<OutputDeviceEdid> Said() const
    {
        std::vector<OutputDeviceEdid> said;
        for (const auto& device : devices_)
            said.push_back(device->said);
        return said;
    }

private:
    // wl_display_roundtrip_queue with a deadline: the same sync, read through the connection's
    // shared reading so that Qt's own reader is neither starved nor raced.
    bool RoundTrip(const QDeadlineTimer& deadline)
    {
        wl_callback* sync = wl_display_sync(onQueue_);
        bool answered = false;
        wl_callback_add_listener(sync, &kSyncListener, &answered);
        bool ok = true;
        while (ok && !answered) {
            if (wl_display_prepare_read_queue(display_, queue_) != 0) {
                ok = wl_display_dispatch_queue_pending(display_, queue_) >= 0;
                continue;
            }
            wl_display_flush(display_);
            pollfd fd{wl_display_get_fd(display_), POLLIN, 0};
            const int ready = poll(&fd, 1, int(deadline.remainingTime()));
            if (ready <= 0) {
                wl_display_cancel_read(display_);
                ok = ready < 0 && errno == EINTR;
                continue;
            }
            ok = wl_display_read_events(display_) >= 0 && wl_display_dispatch_queue_pending(display_, queue_) >= 0;
        }
        wl_callback_destroy(sync);
        return answered;
    }

    static void Global(void* data, wl_registry* registry, uint32_t id, const char* interface, uint32_t version)
    {
        // Names came with version 2; without one a device cannot be told apart from the others.
        if (std::strcmp(interface, kde_output_device_v2_interface.name) != 0 || version < 2)
            return;
        auto device = std::make_unique<Device>();
        device->proxy = static_cast<wl_proxy*>(
            wl_registry_bind(registry, id, &kde_output_device_v2_interface,
                             std::min<uint32_t>(version, uint32_t(kde_output_device_v2_interface.version))));
        // Later versions of the protocol add events, so the device is heard through a dispatcher
        // that takes every event by its name rather than a listener of this version's size.
        wl_proxy_add_dispatcher(device->proxy, DeviceEvent, nullptr, device.get());
        static_cast<DeviceQuery*>(data)->devices_.push_back(std::move(device));
    }
    static void GlobalRemove(void*, wl_registry*, uint32_t) {}

    static int DeviceEvent(const void*, void* target, uint32_t, const wl_message* message, wl_argument* arguments)
    {
        auto* device = static_cast<Device*>(wl_proxy_get_user_data(static_cast<wl_proxy*>(target)));
        const auto text = [&] { return arguments[0].s ? arguments[0].s : ""; };
        if (std::strcmp(message->name, "name") == 0)
            device->said.name = QString::fromUtf8(text());
        else if (std::strcmp(message->name, "edid") == 0)
            device->said.base64 = QByteArray(text());
        else if (std::strcmp(message->name, "mode") == 0 && arguments[0].o)
            device->modes.push_back(reinterpret_cast<wl_proxy*>(arguments[0].o));
        return 0;
    }

    static void SyncDone(void* data, wl_callback*, uint32_t) { *static_cast<bool*>(data) = true; }

    static constexpr wl_registry_listener kRegistryListener = {Global, GlobalRemove};
    static constexpr wl_callback_listener kSyncListener = {SyncDone};

    wl_display* display_;
    wl_event_queue* queue_;
    wl_display* onQueue_ = nullptr;
    wl_registry* registry_ = nullptr;
    std::vector<std::unique_ptr<Device>> devices_;
};

} // namespace

std::vector<std::uint8_t> KdeOutputDeviceEdid(const QString& connectorName)
{
    wl_display* display = QtWaylandDisplay();
    if (!display)
        return {};
    DeviceQuery query(display);
    if (!query.Run()) {
        qCDebug(MonitorsLog) << "kde_output_device_v2: the compositor did not answer";
        return {};
    }
    const auto said = query.Said();
    if (said.empty())
        qCDebug(MonitorsLog) << "kde_output_device_v2: not offered";
    for (const OutputDeviceEdid& device : said)
        qCDebug(MonitorsLog).noquote() << "kde_output_device_v2" << device.name << "sent an EDID of"
                                       << device.base64.size() << "base64 characters";
    return NamedDeviceEdid(said, connectorName);
}

#else

std::vector<std::uint8_t> KdeOutputDeviceEdid(const QString&) { return {}; }

#endif
