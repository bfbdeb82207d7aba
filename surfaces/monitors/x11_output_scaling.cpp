/*
 * Turns the transform the X server applies to a connector's CRTC into an OutputScaling.
 * X11OutputScaling checks for RandR and its version on Qt's connection, finds the output by name,
 * and passes its CRTC's matrix to ScalingFromCrtcTransform. Built without xcb-randr, it answers
 * nullopt.
 */
#include "surfaces/monitors/x11_output_scaling.h"

#ifdef CALVORIN_HAVE_XCB_RANDR
#include "surfaces/monitors/x11_randr_output.h"
#endif

OutputScaling ScalingFromCrtcTransform(const std::array<std::int32_t, 9>& matrix)
{
    constexpr std::int32_t one = 1 << 16;
    constexpr std::array<std::int32_t, 9> identity = {one, 0, 0, 0, one, 0, 0, 0, one};
    // The comparison is exact, so a matrix that only shifts the picture is not 1:1 either, though
    // its factor comes out as 1.
    if (matrix == identity)
        return {true, 1.0};
    // The last element divides the whole matrix: 98304 over 65536 gives 1.5. A zero there is
    // replaced by 65536, which avoids a division by zero.
    const double w = matrix[8] != 0 ? matrix[8] : one;
    return {false, matrix[0] / w};
}

#ifdef CALVORIN_HAVE_XCB_RANDR

namespace {

std::array<std::int32_t, 9> Matrix(const xcb_render_transform_t& t)
{
    return {t.matrix11, t.matrix12, t.matrix13, t.matrix21, t.matrix22, t.matrix23, t.matrix31, t.matrix32, t.matrix33};
}

} // namespace

std::optional<OutputScaling> X11OutputScaling(const QString& connectorName)
{
    xcb_connection_t* connection = QtXcbConnection();
    if (!connection)
        return std::nullopt;
    // Transforms came with RandR 1.3; a server without them cannot scale what it shows.
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(connection, &xcb_randr_id);
    if (!randr || !randr->present)
        return OutputScaling{true, 1.0};
    const auto version =
        OwnXcbReply(xcb_randr_query_version_reply(connection, xcb_randr_query_version(connection, 1, 3), nullptr));
    if (!version || version->major_version < 1 || (version->major_version == 1 && version->minor_version < 3))
        return OutputScaling{true, 1.0};

    const auto output = FindRandrOutput(connection, connectorName.toUtf8());
    // An output without a CRTC has no transform to ask for.
    if (!output || output->crtc == 0)
        return std::nullopt;
    const auto transform = OwnXcbReply(xcb_randr_get_crtc_transform_reply(
        connection, xcb_randr_get_crtc_transform(connection, output->crtc), nullptr));
    if (!transform)
        return std::nullopt;
    // The reply also carries a pending transform; the current one is what the CRTC applies now.
    return ScalingFromCrtcTransform(Matrix(transform->current_transform));
}

#else

std::optional<OutputScaling> X11OutputScaling(const QString&) { return std::nullopt; }

#endif
