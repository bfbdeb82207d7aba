/*
 * Gives the X11 readers Qt's connection and looks up outputs by connector name. FindRandrOutput
 * walks the outputs of each X screen and waits for the server's answer on one after another until
 * a name matches. A screen or output that gives no reply is skipped, so it does not end the
 * search.
 */
#ifdef CALVORIN_HAVE_XCB_RANDR

#include "surfaces/monitors/x11_randr_output.h"

#include <QGuiApplication>

xcb_connection_t* QtXcbConnection()
{
    // Without an application object, or on a platform other than X11, the result is nullptr.
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

std::optional<X11RandrOutput> FindRandrOutput(xcb_connection_t* connection, const QByteArray& name)
{
    for (auto roots = xcb_setup_roots_iterator(xcb_get_setup(connection)); roots.rem; xcb_screen_next(&roots)) {
        // The "current" request returns the configuration the server already holds, without making
        // it probe the hardware again.
        const auto resources = OwnXcbReply(xcb_randr_get_screen_resources_current_reply(
            connection, xcb_randr_get_screen_resources_current(connection, roots.data->root), nullptr));
        if (!resources)
            continue;
        const xcb_randr_output_t* outputs = xcb_randr_get_screen_resources_current_outputs(resources.get());
        const int count = xcb_randr_get_screen_resources_current_outputs_length(resources.get());
        for (int i = 0; i < count; ++i) {
            const auto info = OwnXcbReply(xcb_randr_get_output_info_reply(
                connection, xcb_randr_get_output_info(connection, outputs[i], resources->config_timestamp), nullptr));
            if (!info)
                continue;
            // The name in the reply is not null-terminated, so its length has to be passed along.
            const QByteArray outputName(reinterpret_cast<const char*>(xcb_randr_get_output_info_name(info.get())),
                                        xcb_randr_get_output_info_name_length(info.get()));
            if (outputName == name)
                return X11RandrOutput{outputs[i], info->crtc};
        }
    }
    return std::nullopt;
}

#endif
