#include "surfaces/monitors/x11_output_scaling.h"

#include <QGuiApplication>

#include <cstdlib>
#include <memory>

#ifdef CALVORIN_HAVE_XCB_RANDR
#include <xcb/randr.h>
#include <xcb/xcb.h>
#endif

OutputScaling ScalingFromCrtcTransform(const std::array<std::int32_t, 9>& matrix)
{
    constexpr std::int32_t one = 1 << 16;
    constexpr std::array<std::int32_t, 9> identity = {one, 0, 0, 0, one, 0, 0, 0, one};
    if (matrix == identity)
        return {true, 1.0};
    const double w = matrix[8] != 0 ? matrix[8] : one;
    return {false, matrix[0] / w};
}

#ifdef CALVORIN_HAVE_XCB_RANDR

namespace {

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> ReplyPtr<Reply> Own(Reply* reply) { return ReplyPtr<Reply>(reply, &std::free); }

std::array<std::int32_t, 9> Matrix(const xcb_render_transform_t& t)
{
    return {t.matrix11, t.matrix12, t.matrix13, t.matrix21, t.matrix22, t.matrix23, t.matrix31, t.matrix32, t.matrix33};
}

// The CRTC that drives the output of that name on any of the server's screens; 0 when none does.
xcb_randr_crtc_t CrtcOf(xcb_connection_t* connection, const QByteArray& name)
{
    for (auto roots = xcb_setup_roots_iterator(xcb_get_setup(connection)); roots.rem; xcb_screen_next(&roots)) {
        const auto resources = Own(xcb_randr_get_screen_resources_current_reply(
            connection, xcb_randr_get_screen_resources_current(connection, roots.data->root), nullptr));
        if (!resources)
            continue;
        const xcb_randr_output_t* outputs = xcb_randr_get_screen_resources_current_outputs(resources.get());
        const int count = xcb_randr_get_screen_resources_current_outputs_length(resources.get());
        for (int i = 0; i < count; ++i) {
            const auto info = Own(xcb_randr_get_output_info_reply(
                connection, xcb_randr_get_output_info(connection, outputs[i], resources->config_timestamp), nullptr));
            if (!info)
                continue;
            const QByteArray outputName(reinterpret_cast<const char*>(xcb_randr_get_output_info_name(info.get())),
                                        xcb_randr_get_output_info_name_length(info.get()));
            if (outputName == name)
                return info->crtc;
        }
    }
    return 0;
}

} // namespace

std::optional<OutputScaling> X11OutputScaling(const QString& connectorName)
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return std::nullopt;
    // Transforms came with RandR 1.3; a server without them cannot scale what it shows.
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(connection, &xcb_randr_id);
    if (!randr || !randr->present)
        return OutputScaling{true, 1.0};
    const auto version =
        Own(xcb_randr_query_version_reply(connection, xcb_randr_query_version(connection, 1, 3), nullptr));
    if (!version || version->major_version < 1 || (version->major_version == 1 && version->minor_version < 3))
        return OutputScaling{true, 1.0};

    const xcb_randr_crtc_t crtc = CrtcOf(connection, connectorName.toUtf8());
    if (crtc == 0)
        return std::nullopt;
    const auto transform =
        Own(xcb_randr_get_crtc_transform_reply(connection, xcb_randr_get_crtc_transform(connection, crtc), nullptr));
    if (!transform)
        return std::nullopt;
    return ScalingFromCrtcTransform(Matrix(transform->current_transform));
}

#else

std::optional<OutputScaling> X11OutputScaling(const QString&) { return std::nullopt; }

#endif
