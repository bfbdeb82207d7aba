// Sets the RandR property EDID of an X server's output to the bytes of a file, as a monitor's
// driver would: set_output_edid OUTPUT FILE. The property outlives this program only on a server
// that does not reset when its last client leaves (Xvfb -noreset).

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// XCB allocates each reply with malloc and leaves it to the caller to free, hence free as the
// deleter. A null reply becomes an empty pointer, which the callers test as failure.
template <typename Reply> std::unique_ptr<Reply, decltype(&std::free)> Own(Reply* reply) { return {reply, &std::free}; }

int Fail(const std::string& message)
{
    std::fprintf(stderr, "set_output_edid: %s\n", message.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return Fail("usage: set_output_edid OUTPUT FILE");
    std::ifstream file(argv[2], std::ios::binary);
    const std::vector<std::uint8_t> edid{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // A file that cannot be opened and one that is empty both end up here, so an empty property is
    // never sent.
    if (edid.empty())
        return Fail(std::string("cannot read ") + argv[2]);

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    // xcb_connect returns a connection object even when it fails, so the error state has to be
    // asked for instead of a null pointer.
    if (xcb_connection_has_error(connection))
        return Fail("cannot open the display");
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const auto resources = Own(xcb_randr_get_screen_resources_current_reply(
        connection, xcb_randr_get_screen_resources_current(connection, screen->root), nullptr));
    if (!resources)
        return Fail("the server has no RandR");
    const xcb_randr_output_t* outputs = xcb_randr_get_screen_resources_current_outputs(resources.get());
    for (int i = 0; i < xcb_randr_get_screen_resources_current_outputs_length(resources.get()); ++i) {
        const auto info = Own(xcb_randr_get_output_info_reply(
            connection, xcb_randr_get_output_info(connection, outputs[i], resources->config_timestamp), nullptr));
        // The name in the reply has no terminating zero, so the string is built with its length.
        // An output whose reply is missing is passed over like one of another name.
        if (!info || std::string(reinterpret_cast<const char*>(xcb_randr_get_output_info_name(info.get())),
                                 xcb_randr_get_output_info_name_length(info.get())) != argv[1])
            continue;
        // The false is only-if-exists: the server creates the atom when no client has named it
        // yet.
        const auto atom =
            Own(xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, 4, "EDID"), nullptr));
        if (!atom)
            return Fail("cannot make the atom EDID");
        // With format 8 the length counts bytes, and replace mode drops whatever the property held
        // before.
        const xcb_void_cookie_t set = xcb_randr_change_output_property_checked(
            connection, outputs[i], atom->atom, XCB_ATOM_INTEGER, 8, XCB_PROP_MODE_REPLACE,
            static_cast<std::uint32_t>(edid.size()), edid.data());
        // The check waits for the server's answer, so the property is in place before the
        // connection closes.
        if (const auto error = Own(xcb_request_check(connection, set)))
            return Fail("the server refused the property, error " + std::to_string(error->error_code));
        xcb_disconnect(connection);
        return 0;
    }
    return Fail(std::string("no output named ") + argv[1]);
}
