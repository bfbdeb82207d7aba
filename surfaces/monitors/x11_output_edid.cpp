#include "surfaces/monitors/edid_source.h"

#ifdef CALVORIN_HAVE_XCB_RANDR

#include "surfaces/monitors/x11_randr_output.h"

#include <xcb/xproto.h>

#include <cstring>

std::vector<std::uint8_t> X11OutputEdid(const QString& connectorName)
{
    xcb_connection_t* connection = QtXcbConnection();
    if (!connection)
        return {};
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(connection, &xcb_randr_id);
    if (!randr || !randr->present)
        return {};
    const auto output = FindRandrOutput(connection, connectorName.toUtf8());
    if (!output)
        return {};
    const auto atom = OwnXcbReply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, true, std::strlen("EDID"), "EDID"), nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return {};

    // A property is read in pieces counted in 32-bit units; bytes_after says what is still to
    // come, for EDIDs with extensions run well past the first piece.
    constexpr std::uint32_t kPieceUnits = 128;
    std::vector<std::uint8_t> edid;
    for (std::uint32_t offset = 0;;) {
        const auto piece = OwnXcbReply(xcb_randr_get_output_property_reply(
            connection,
            xcb_randr_get_output_property(connection, output->output, atom->atom, XCB_ATOM_ANY, offset, kPieceUnits,
                                          false, false),
            nullptr));
        if (!piece || piece->format != 8 || piece->type == XCB_ATOM_NONE)
            return {};
        const auto* data = xcb_randr_get_output_property_data(piece.get());
        const int length = xcb_randr_get_output_property_data_length(piece.get());
        edid.insert(edid.end(), data, data + length);
        if (piece->bytes_after == 0)
            break;
        // A property that changed while it was read may leave a piece short: better none than
        // two versions spliced together.
        if (length != int(kPieceUnits * 4) || edid.size() + piece->bytes_after > std::size_t(kMaxEdidBytes))
            return {};
        offset += kPieceUnits;
    }
    return edid;
}

#else

std::vector<std::uint8_t> X11OutputEdid(const QString&) { return {}; }

#endif
