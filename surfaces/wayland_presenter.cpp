#include "surfaces/wayland_presenter.h"

#include "surfaces/display_server.h"
#include "surfaces/motion/display_pacer.h"
#include "surfaces/qt_private.h"

#ifdef CALVORIN_HAVE_WAYLAND
#include "presentation-time-client-protocol.h"
#include "viewporter-client-protocol.h"

#include <QWindow>

#include <wayland-client.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <optional>
#include <vector>

namespace {

std::uint32_t ShmFormatOf(QImage::Format format)
{
    // Both are 32-bit words in the machine's order with the top bits unused: Qt's RGB32 is xRGB
    // with 8 bits a channel, its RGB30 xRGB with 10.
    return format == QImage::Format_RGB30 ? WL_SHM_FORMAT_XRGB2101010 : WL_SHM_FORMAT_XRGB8888;
}

// A presentation time on the compositor's clock, moved to the monotonic clock the frame clock
// counts in.
std::int64_t ToMonotonic(std::uint32_t clockId, std::int64_t timestamp)
{
    if (clockId == CLOCK_MONOTONIC)
        return timestamp;
    timespec theirs{};
    if (clock_gettime(static_cast<clockid_t>(clockId), &theirs) != 0)
        return MonotonicNanoseconds();
    const std::int64_t now = std::int64_t(theirs.tv_sec) * 1'000'000'000 + theirs.tv_nsec;
    return MonotonicNanoseconds() - (now - timestamp);
}

} // namespace

struct WaylandPresenter::Buffer {
    WaylandPresenter* owner = nullptr;
    wl_buffer* buffer = nullptr;
    uchar* pixels = nullptr;
    bool held = false; // the compositor reads it until it gives it back
    // What changed in the pictures presented since this buffer was last drawn.
    QRegion stale;
    bool wholeStale = true;
};

struct WaylandPresenter::Wayland {
    std::optional<QtWaylandQueue> connection;
    wl_display* display = nullptr;
    wl_event_queue* queue = nullptr;
    wl_compositor* compositor = nullptr;
    wl_subcompositor* subcompositor = nullptr;
    wl_shm* shm = nullptr;
    wp_viewporter* viewporter = nullptr;
    wp_presentation* presentation = nullptr;
    std::uint32_t presentationClock = CLOCK_MONOTONIC;
    std::vector<std::uint32_t> shmFormats; // what wl_shm takes

    wl_surface* surface = nullptr;
    wl_subsurface* subsurface = nullptr;
    wp_viewport* viewport = nullptr;
    wl_shm_pool* pool = nullptr;
    void* memory = MAP_FAILED;
    std::size_t memorySize = 0;
    std::array<Buffer, 2> buffers{};

    // The frame callback the last commit asked for, and that commit's presentation feedback.
    wl_callback* frame = nullptr;
    struct wp_presentation_feedback* feedback = nullptr;
    std::int64_t presentedAt = 0;
    bool feedbackPresented = false;
    // Whether the compositor has ever said a frame was presented. Some never do (a headless
    // output without a display to flip), and there feedback is not waited for.
    bool feedbackSeen = false;

    ~Wayland()
    {
        // Every object goes before the queue it is on, and before Qt's connection can go.
        if (feedback)
            wp_presentation_feedback_destroy(feedback);
        if (frame)
            wl_callback_destroy(frame);
        if (viewport)
            wp_viewport_destroy(viewport);
        if (subsurface)
            wl_subsurface_destroy(subsurface);
        if (surface)
            wl_surface_destroy(surface);
        for (Buffer& buffer : buffers)
            if (buffer.buffer)
                wl_buffer_destroy(buffer.buffer);
        if (pool)
            wl_shm_pool_destroy(pool);
        if (memory != MAP_FAILED)
            munmap(memory, memorySize);
        if (presentation)
            wp_presentation_destroy(presentation);
        if (viewporter)
            wp_viewporter_destroy(viewporter);
        if (shm)
            wl_shm_destroy(shm);
        if (subcompositor)
            wl_subcompositor_destroy(subcompositor);
        if (compositor)
            wl_compositor_destroy(compositor);
        connection.reset();
    }

    // Binds what the compositor offers, on a queue of our own on Qt's connection, and learns the
    // formats wl_shm takes. Blocks until the compositor has answered.
    bool Connect()
    {
        connection.emplace(&kRegistryListener, this);
        display = connection->Display();
        queue = connection->Queue();
        // The first round trip announced the globals, the second tells the formats wl_shm offers.
        return *connection && shm && connection->RoundTrip();
    }

    // Whether the compositor offers all a presenter needs.
    bool Complete() const { return compositor && subcompositor && shm && viewporter; }

    bool Takes(std::uint32_t format) const
    {
        return std::find(shmFormats.begin(), shmFormats.end(), format) != shmFormats.end();
    }

    static void Global(void* data, wl_registry* registry, uint32_t id, const char* interface, uint32_t version)
    {
        auto* self = static_cast<Wayland*>(data);
        const auto bind = [&](const wl_interface* type, uint32_t wanted) {
            return wl_registry_bind(registry, id, type, std::min(version, wanted));
        };
        if (std::strcmp(interface, wl_compositor_interface.name) == 0 && version >= 4 && !self->compositor)
            self->compositor = static_cast<wl_compositor*>(bind(&wl_compositor_interface, 4));
        else if (std::strcmp(interface, wl_subcompositor_interface.name) == 0 && !self->subcompositor)
            self->subcompositor = static_cast<wl_subcompositor*>(bind(&wl_subcompositor_interface, 1));
        else if (std::strcmp(interface, wl_shm_interface.name) == 0 && !self->shm) {
            self->shm = static_cast<wl_shm*>(bind(&wl_shm_interface, 1));
            wl_shm_add_listener(self->shm, &kShmListener, self);
        } else if (std::strcmp(interface, wp_viewporter_interface.name) == 0 && !self->viewporter)
            self->viewporter = static_cast<wp_viewporter*>(bind(&wp_viewporter_interface, 1));
        else if (std::strcmp(interface, wp_presentation_interface.name) == 0 && !self->presentation) {
            self->presentation = static_cast<wp_presentation*>(bind(&wp_presentation_interface, 1));
            wp_presentation_add_listener(self->presentation, &kPresentationListener, self);
        }
    }
    static void GlobalRemove(void*, wl_registry*, uint32_t) {}

    static void ShmFormat(void* data, wl_shm*, uint32_t format)
    {
        static_cast<Wayland*>(data)->shmFormats.push_back(format);
    }

    static void ClockId(void* data, wp_presentation*, uint32_t clock)
    {
        static_cast<Wayland*>(data)->presentationClock = clock;
    }

    static void Released(void* data, wl_buffer*)
    {
        auto* buffer = static_cast<Buffer*>(data);
        buffer->owner->OnReleased(buffer);
    }

    static void FrameDone(void* data, wl_callback* callback, uint32_t)
    {
        auto* self = static_cast<Wayland*>(data);
        wl_callback_destroy(callback);
        self->frame = nullptr;
    }

    static void SyncOutput(void*, struct wp_presentation_feedback*, wl_output*) {}
    static void Presented(void* data, struct wp_presentation_feedback* feedback, uint32_t secondsHigh,
                          uint32_t secondsLow, uint32_t nanoseconds, uint32_t, uint32_t, uint32_t, uint32_t)
    {
        auto* self = static_cast<Wayland*>(data);
        const std::int64_t seconds = (std::int64_t(secondsHigh) << 32) | secondsLow;
        self->presentedAt = ToMonotonic(self->presentationClock, seconds * 1'000'000'000 + nanoseconds);
        self->feedbackPresented = true;
        self->feedbackSeen = true;
        wp_presentation_feedback_destroy(feedback);
        self->feedback = nullptr;
    }
    static void Discarded(void* data, struct wp_presentation_feedback* feedback)
    {
        auto* self = static_cast<Wayland*>(data);
        self->feedbackPresented = false;
        wp_presentation_feedback_destroy(feedback);
        self->feedback = nullptr;
    }

    static constexpr wl_registry_listener kRegistryListener = {Global, GlobalRemove};
    static constexpr wl_shm_listener kShmListener = {ShmFormat};
    static constexpr wp_presentation_listener kPresentationListener = {ClockId};
    static constexpr wl_buffer_listener kBufferListener = {Released};
    static constexpr wl_callback_listener kFrameListener = {FrameDone};
    static constexpr wp_presentation_feedback_listener kFeedbackListener = {SyncOutput, Presented, Discarded};
};

WaylandPresenter::WaylandPresenter(QSize pixels, QSize logical, QImage::Format format)
    : pixels_(pixels), logical_(logical), format_(format), wl_(std::make_unique<Wayland>())
{
}

WaylandPresenter::~WaylandPresenter() = default;

std::unique_ptr<WaylandPresenter> WaylandPresenter::Create(QWindow* window, QSize pixels, QSize logical,
                                                           QImage::Format format)
{
    if (!window || pixels.isEmpty() || logical.isEmpty() ||
        (format != QImage::Format_RGB32 && format != QImage::Format_RGB30))
        return nullptr;
    std::unique_ptr<WaylandPresenter> presenter(new WaylandPresenter(pixels, logical, format));
    if (!presenter->SetUp(window))
        return nullptr;
    return presenter;
}

bool WaylandPresenter::Offers(QImage::Format format)
{
    if (format != QImage::Format_RGB32 && format != QImage::Format_RGB30)
        return false;
    // Asked once: a compositor's formats stay what they are while it runs.
    static std::optional<std::vector<std::uint32_t>> offered;
    if (!offered) {
        if (!QtWaylandDisplay())
            return false;
        // A compositor without what a presenter needs takes no buffers from it at all.
        Wayland wl;
        offered = wl.Connect() && wl.Complete() ? wl.shmFormats : std::vector<std::uint32_t>();
    }
    return std::find(offered->begin(), offered->end(), ShmFormatOf(format)) != offered->end();
}

bool WaylandPresenter::SetUp(QWindow* window)
{
    wl_surface* parent = QtWaylandSurface(window);
    if (!QtWaylandDisplay() || !parent)
        return false;
    Wayland& wl = *wl_;
    const std::uint32_t shmFormat = ShmFormatOf(format_);
    if (!wl.Connect() || !wl.Complete() || !wl.Takes(shmFormat))
        return false;

    const int stride = pixels_.width() * 4;
    const std::size_t bufferSize = std::size_t(stride) * pixels_.height();
    wl.memorySize = bufferSize * wl.buffers.size();
    if (wl.memorySize > std::size_t(INT32_MAX))
        return false;
    const int fd = memfd_create("calvorin-picture", MFD_CLOEXEC);
    if (fd < 0)
        return false;
    if (ftruncate(fd, static_cast<off_t>(wl.memorySize)) != 0) {
        close(fd);
        return false;
    }
    wl.memory = mmap(nullptr, wl.memorySize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (wl.memory == MAP_FAILED) {
        close(fd);
        return false;
    }
    wl.pool = wl_shm_create_pool(wl.shm, fd, static_cast<int32_t>(wl.memorySize));
    close(fd); // the compositor has its own copy of the descriptor now
    for (std::size_t i = 0; i < wl.buffers.size(); ++i) {
        Buffer& buffer = wl.buffers[i];
        buffer.owner = this;
        buffer.pixels = static_cast<uchar*>(wl.memory) + i * bufferSize;
        buffer.buffer = wl_shm_pool_create_buffer(wl.pool, static_cast<int32_t>(i * bufferSize), pixels_.width(),
                                                  pixels_.height(), stride, shmFormat);
        wl_buffer_add_listener(buffer.buffer, &Wayland::kBufferListener, &buffer);
    }

    wl.surface = wl_compositor_create_surface(wl.compositor);
    wl.subsurface = wl_subcompositor_get_subsurface(wl.subcompositor, wl.surface, parent);
    wl_subsurface_set_position(wl.subsurface, 0, 0);
    wl_subsurface_set_desync(wl.subsurface);
    // An empty input region: keys, clicks and the pointer go to the window underneath.
    wl_region* nothing = wl_compositor_create_region(wl.compositor);
    wl_surface_set_input_region(wl.surface, nothing);
    wl_region_destroy(nothing);
    // Opaque all over, so that a compositor need not draw the window underneath at all.
    wl_region* everything = wl_compositor_create_region(wl.compositor);
    wl_region_add(everything, 0, 0, logical_.width(), logical_.height());
    wl_surface_set_opaque_region(wl.surface, everything);
    wl_region_destroy(everything);
    wl.viewport = wp_viewporter_get_viewport(wl.viewporter, wl.surface);
    wp_viewport_set_destination(wl.viewport, logical_.width(), logical_.height());
    return wl_display_flush(wl.display) >= 0 || errno == EAGAIN;
}

void WaylandPresenter::Present(Draw draw, const QRegion& changed)
{
    RunQueue(); // a buffer may have come back since the GUI thread last woke
    // A picture that waited and was replaced still counts among the changes.
    const QRect whole(QPoint(0, 0), pixels_);
    const bool anywhere = changed.isEmpty() || (waiting_ && waitingChanged_.isEmpty());
    const QRegion all = anywhere ? QRegion(whole) : (changed + waitingChanged_) & whole;
    for (Buffer& buffer : wl_->buffers) {
        if (buffer.held)
            continue;
        QImage image(buffer.pixels, pixels_.width(), pixels_.height(), pixels_.width() * 4, format_);
        draw(image, buffer.wholeStale ? QRegion(whole) : (buffer.stale + all) & whole);
        buffer.stale = QRegion();
        buffer.wholeStale = false;
        for (Buffer& other : wl_->buffers)
            if (&other != &buffer)
                other.stale += all;
        waiting_ = nullptr;
        waitingChanged_ = QRegion();
        Commit(&buffer, all);
        return;
    }
    waiting_ = std::move(draw);
    waitingChanged_ = anywhere ? QRegion() : all;
}

void WaylandPresenter::Commit(Buffer* buffer, const QRegion& changed)
{
    Wayland& wl = *wl_;
    wl_surface_attach(wl.surface, buffer->buffer, 0, 0);
    for (const QRect& rect : changed)
        wl_surface_damage_buffer(wl.surface, rect.x(), rect.y(), rect.width(), rect.height());
    if (wl.frame)
        wl_callback_destroy(wl.frame);
    wl.frame = wl_surface_frame(wl.surface);
    wl_callback_add_listener(wl.frame, &Wayland::kFrameListener, &wl);
    if (wl.presentation) {
        if (wl.feedback)
            wp_presentation_feedback_destroy(wl.feedback);
        wl.feedback = wp_presentation_feedback(wl.presentation, wl.surface);
        wp_presentation_feedback_add_listener(wl.feedback, &Wayland::kFeedbackListener, &wl);
        wl.feedbackPresented = false;
    }
    wl_surface_commit(wl.surface);
    buffer->held = true;
    wl_display_flush(wl.display);
}

void WaylandPresenter::OnReleased(Buffer* buffer)
{
    buffer->held = false;
    if (waiting_) {
        auto draw = std::move(waiting_);
        const QRegion changed = waitingChanged_;
        waiting_ = nullptr;
        waitingChanged_ = QRegion();
        Present(std::move(draw), changed);
    }
}

void WaylandPresenter::RequestFrame(FrameDone done)
{
    frameDone_ = std::move(done);
    Wayland& wl = *wl_;
    if (!wl.frame && !(wl.feedback && wl.feedbackSeen)) {
        // The last picture has been shown already: ask for the next frame with a commit of the
        // same buffer. One damaged pixel makes the compositor draw a frame at all.
        if (wl.feedback) {
            wp_presentation_feedback_destroy(wl.feedback);
            wl.feedback = nullptr;
        }
        wl.frame = wl_surface_frame(wl.surface);
        wl_callback_add_listener(wl.frame, &Wayland::kFrameListener, &wl);
        wl.feedbackPresented = false;
        wl_surface_damage_buffer(wl.surface, 0, 0, 1, 1);
        wl_surface_commit(wl.surface);
        wl_display_flush(wl.display);
    }
}

void WaylandPresenter::CancelFrame() { frameDone_ = nullptr; }

void WaylandPresenter::RunQueue()
{
    if (dispatching_ || !wl_->display || !wl_->queue)
        return;
    dispatching_ = true;
    wl_display_dispatch_queue_pending(wl_->display, wl_->queue);
    dispatching_ = false;
}

// A frame is due when the compositor's frame callback has come and, where it sends presentation
// feedback, that has come too: its time is when the picture was really shown, on the
// compositor's clock. Without feedback the callback's arrival stands for it.
//
// The owner hears of it last of all, outside libwayland's dispatch: what it does then may well
// end the presenter (the measurement is over, the window closes).
void WaylandPresenter::Dispatch()
{
    RunQueue();
    const Wayland& wl = *wl_;
    if (!frameDone_ || wl.frame || (wl.feedback && wl.feedbackSeen))
        return;
    FrameTiming timing;
    timing.fromFeedback = wl.feedbackPresented;
    timing.timestamp = wl.feedbackPresented ? wl.presentedAt : MonotonicNanoseconds();
    auto done = std::move(frameDone_);
    frameDone_ = nullptr;
    done(timing);
}

#else

struct WaylandPresenter::Wayland {};
struct WaylandPresenter::Buffer {};

WaylandPresenter::WaylandPresenter(QSize pixels, QSize logical, QImage::Format format)
    : pixels_(pixels), logical_(logical), format_(format)
{
}
WaylandPresenter::~WaylandPresenter() = default;
std::unique_ptr<WaylandPresenter> WaylandPresenter::Create(QWindow*, QSize, QSize, QImage::Format) { return nullptr; }
bool WaylandPresenter::Offers(QImage::Format) { return false; }
void WaylandPresenter::Present(Draw, const QRegion&) {}
void WaylandPresenter::RequestFrame(FrameDone) {}
void WaylandPresenter::CancelFrame() {}
void WaylandPresenter::Dispatch() {}
void WaylandPresenter::RunQueue() {}

#endif
