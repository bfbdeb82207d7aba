#pragma once

// What the X11 readers of the monitors room share; built only with xcb-randr.

#include <QByteArray>

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <optional>

// xcb hands every reply over to be freed by the caller.
template <typename Reply> using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;
template <typename Reply> XcbReply<Reply> OwnXcbReply(Reply* reply) { return XcbReply<Reply>(reply, &std::free); }

// Qt's own connection to the X server; nullptr when this process is not on X11.
xcb_connection_t* QtXcbConnection();

struct X11RandrOutput {
    xcb_randr_output_t output = 0;
    xcb_randr_crtc_t crtc = 0; // 0: the output is not driven
};

// The output of that name on any of the server's screens; nullopt when there is none.
std::optional<X11RandrOutput> FindRandrOutput(xcb_connection_t* connection, const QByteArray& name);
