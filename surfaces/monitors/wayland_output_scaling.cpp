#include "surfaces/monitors/wayland_output_scaling.h"

#include "surfaces/display_server.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#ifdef CALVORIN_HAVE_WAYLAND
#include "xdg-output-unstable-v1-client-protocol.h"

#include <wayland-client.h>
#endif

double ShortestFactor(QSize mode, QSize logical)
{
    if (mode.isEmpty() || logical.isEmpty())
        return 1.0;
    const double exact = static_cast<double>(mode.width()) / logical.width();
    for (int places = 0; places <= 6; ++places) {
        const double unit = std::pow(10.0, places);
        const double factor = std::round(exact * unit) / unit;
        if (factor > 0 && std::abs(mode.width() / factor - logical.width()) < 1 &&
            std::abs(mode.height() / factor - logical.height()) < 1)
            return factor;
    }
    return exact;
}

bool ViewportGivesOneToOne(QSize mode, QSize logical)
{
    if (mode.isEmpty() || logical.isEmpty())
        return false;
    // The same ratio on both axes, in whole numbers: mode.w / logical.w == mode.h / logical.h.
    return std::int64_t(mode.width()) * logical.height() == std::int64_t(mode.height()) * logical.width();
}

std::optional<OutputScaling> WaylandScalingFromSizes(QSize mode, QSize logical, int bufferScale, bool viewportOffered)
{
    if (mode.isEmpty() || logical.isEmpty())
        return std::nullopt;
    if (mode == logical * std::max(bufferScale, 1) || (viewportOffered && ViewportGivesOneToOne(mode, logical)))
        return OutputScaling{true, 1.0};
    return OutputScaling{false, ShortestFactor(mode, logical)};
}

#ifdef CALVORIN_HAVE_WAYLAND

namespace {

// What the compositor has said of one output so far.
struct OutputFacts {
    wl_output* output = nullptr;
    zxdg_output_v1* xdgOutput = nullptr;
    QSize mode; // the current mode, in the panel's own orientation
    int scale = 1;
    bool turned = false; // a quarter turn: the mode's width runs down the layout
    QSize logical;
    QString name;
    bool viewportOffered = false;
};

// One short-lived connection: bind every output and the xdg-output manager, then let two round
// trips bring the facts in (the first announces the globals, the second their events).
class OutputQuery {
public:
    OutputQuery() : display_(wl_display_connect(nullptr)) {}
    ~OutputQuery()
    {
        for (const auto& facts : outputs_) {
            if (facts->xdgOutput)
                zxdg_output_v1_destroy(facts->xdgOutput);
            if (facts->output)
                wl_output_destroy(facts->output);
        }
        if (manager_)
            zxdg_output_manager_v1_destroy(manager_);
        if (registry_)
            wl_registry_destroy(registry_);
        if (display_)
            wl_display_disconnect(display_);
    }
    OutputQuery(const OutputQuery&) = delete;
    OutputQuery& operator=(const OutputQuery&) = delete;

    // False when the compositor cannot be reached or does not tell logical sizes.
    bool Run()
    {
        if (!display_)
            return false;
        registry_ = wl_display_get_registry(display_);
        wl_registry_add_listener(registry_, &kRegistryListener, this);
        if (wl_display_roundtrip(display_) < 0 || !manager_)
            return false;
        for (const auto& facts : outputs_) {
            facts->xdgOutput = zxdg_output_manager_v1_get_xdg_output(manager_, facts->output);
            zxdg_output_v1_add_listener(facts->xdgOutput, &kXdgOutputListener, facts.get());
        }
        return wl_display_roundtrip(display_) >= 0;
    }

    // Whether full-screen pictures can be shown through a sub-surface and a viewport.
    bool ViewportOffered() const { return subcompositor_ && viewporter_; }

    const OutputFacts* Find(const QString& name) const
    {
        for (const auto& facts : outputs_)
            if (facts->name == name)
                return facts.get();
        return nullptr;
    }

private:
    static void Global(void* data, wl_registry* registry, uint32_t id, const char* interface, uint32_t version)
    {
        auto* self = static_cast<OutputQuery*>(data);
        if (std::strcmp(interface, wl_output_interface.name) == 0) {
            auto facts = std::make_unique<OutputFacts>();
            // Version 2 brings the scale; the name comes from xdg-output, which every version of
            // it that has names offers.
            facts->output = static_cast<wl_output*>(
                wl_registry_bind(registry, id, &wl_output_interface, std::min<uint32_t>(version, 2)));
            wl_output_add_listener(facts->output, &kOutputListener, facts.get());
            self->outputs_.push_back(std::move(facts));
        } else if (std::strcmp(interface, wl_subcompositor_interface.name) == 0) {
            self->subcompositor_ = true;
        } else if (std::strcmp(interface, "wp_viewporter") == 0) {
            self->viewporter_ = true;
        } else if (std::strcmp(interface, zxdg_output_manager_v1_interface.name) == 0 && version >= 2) {
            self->manager_ = static_cast<zxdg_output_manager_v1*>(
                wl_registry_bind(registry, id, &zxdg_output_manager_v1_interface, std::min<uint32_t>(version, 3)));
        }
    }
    static void GlobalRemove(void*, wl_registry*, uint32_t) {}

    static void Geometry(void* data, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*, const char*,
                         int32_t transform)
    {
        static_cast<OutputFacts*>(data)->turned = transform % 2 == 1; // 90, 270 and their mirrors
    }
    static void Mode(void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t)
    {
        if (flags & WL_OUTPUT_MODE_CURRENT)
            static_cast<OutputFacts*>(data)->mode = QSize(width, height);
    }
    static void Done(void*, wl_output*) {}
    static void Scale(void* data, wl_output*, int32_t factor) { static_cast<OutputFacts*>(data)->scale = factor; }
    static void Name(void*, wl_output*, const char*) {}
    static void Description(void*, wl_output*, const char*) {}

    static void LogicalPosition(void*, zxdg_output_v1*, int32_t, int32_t) {}
    static void LogicalSize(void* data, zxdg_output_v1*, int32_t width, int32_t height)
    {
        static_cast<OutputFacts*>(data)->logical = QSize(width, height);
    }
    static void XdgDone(void*, zxdg_output_v1*) {}
    static void XdgName(void* data, zxdg_output_v1*, const char* name)
    {
        static_cast<OutputFacts*>(data)->name = QString::fromUtf8(name);
    }
    static void XdgDescription(void*, zxdg_output_v1*, const char*) {}

    static constexpr wl_registry_listener kRegistryListener = {Global, GlobalRemove};
    static constexpr wl_output_listener kOutputListener = {Geometry, Mode, Done, Scale, Name, Description};
    static constexpr zxdg_output_v1_listener kXdgOutputListener = {LogicalPosition, LogicalSize, XdgDone, XdgName,
                                                                   XdgDescription};

    wl_display* display_;
    wl_registry* registry_ = nullptr;
    zxdg_output_manager_v1* manager_ = nullptr;
    std::vector<std::unique_ptr<OutputFacts>> outputs_;
    bool subcompositor_ = false;
    bool viewporter_ = false;
};

// Every call asks afresh on a connection of its own: outputs come, go and change scale while the
// program runs, and the question is asked only when Qt reports such a change.
std::optional<OutputFacts> AskForOutput(const QString& connectorName)
{
    if (!IsWayland())
        return std::nullopt;
    OutputQuery query;
    if (!query.Run())
        return std::nullopt;
    const OutputFacts* facts = query.Find(connectorName);
    if (!facts || facts->mode.isEmpty())
        return std::nullopt;
    OutputFacts found = *facts;
    found.viewportOffered = query.ViewportOffered();
    found.output = nullptr; // gone with the connection
    found.xdgOutput = nullptr;
    if (found.turned)
        found.mode.transpose();
    return found;
}

} // namespace

std::optional<OutputScaling> WaylandOutputScaling(const QString& connectorName)
{
    const auto facts = AskForOutput(connectorName);
    if (!facts)
        return std::nullopt;
    return WaylandScalingFromSizes(facts->mode, facts->logical, facts->scale, facts->viewportOffered);
}

std::optional<QSize> WaylandOutputMode(const QString& connectorName)
{
    const auto facts = AskForOutput(connectorName);
    if (!facts)
        return std::nullopt;
    return facts->mode;
}

#else

std::optional<OutputScaling> WaylandOutputScaling(const QString&) { return std::nullopt; }

std::optional<QSize> WaylandOutputMode(const QString&) { return std::nullopt; }

#endif
