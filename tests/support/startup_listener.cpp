// Watches an X display's root window as a launcher does: prints each
// startup-notification message ("startup: remove: ID=...") and each request
// to activate a window ("activate: WINDOW SOURCE TIME"), one a line, after a
// first line "ready". With the argument "time" it prints the X server's
// current time instead and ends.

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// A property change on a window of our own comes back with the server's time.
int print_server_time(xcb_connection_t* c, const xcb_screen_t* screen) {
    const xcb_window_t w = xcb_generate_id(c);
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 1, "t");
    xcb_flush(c);
    while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
        const bool done = (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
        if (done)
            std::printf("%u\n", reinterpret_cast<xcb_property_notify_event_t*>(e)->time);
        std::free(e);
        if (done)
            return 0;
    }
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c) != 0)
        return 1;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (argc > 1 && std::strcmp(argv[1], "time") == 0)
        return print_server_time(c, screen);
    const xcb_atom_t begin = atom(c, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(c, "_NET_STARTUP_INFO");
    const xcb_atom_t active = atom(c, "_NET_ACTIVE_WINDOW");
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    std::printf("ready\n");
    std::fflush(stdout);
    std::string message;
    while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
        if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
            const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(e);
            if (m->type == begin || m->type == more) {
                if (m->type == begin)
                    message.clear();
                for (int i = 0; i < 20; ++i) {
                    const char ch = static_cast<char>(m->data.data8[i]);
                    if (ch == '\0') {
                        std::printf("startup: %s\n", message.c_str());
                        message.clear();
                        break;
                    }
                    message += ch;
                }
            } else if (m->type == active) {
                std::printf("activate: %u %u %u\n", m->window, m->data.data32[0], m->data.data32[1]);
            }
            std::fflush(stdout);
        }
        std::free(e);
    }
    return 0;
}
