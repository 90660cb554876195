/*
 * Sends X11 requests over the toolkit's own xcb connection. The public function finds the root
 * window, tags the target window with the launch id, asks for activation if the id yields a launch
 * time, and then announces that the launch is over. Both kinds of message reach the root window as
 * client messages, each with its own event mask. A root window that cannot be found stops
 * everything before the first change.
 */
#include "gui/services/startup_notice.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "platform/startup_notification.h"

namespace horavia {
namespace {

// Waits for the server's reply. The name is created if the server does not know it yet, because
// only_if_exists is 0. xcb allocates replies with malloc, hence std::free.
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, cookie, nullptr), &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

xcb_window_t root_of(xcb_connection_t* c, xcb_window_t window) {
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> reply(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr), &std::free);
    return reply ? reply->root : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
}

void send_to_root(xcb_connection_t* c, xcb_window_t root, std::uint32_t mask,
                  const xcb_client_message_event_t& event) {
    xcb_send_event(c, 0, root, mask, reinterpret_cast<const char*>(&event));
}

// The protocol's message, its closing NUL included, 20 bytes to a client
// message: the first of type _NET_STARTUP_INFO_BEGIN, the rest _NET_STARTUP_INFO.
void send_startup_message(xcb_connection_t* c, xcb_window_t root, xcb_window_t from,
                          const std::string& message) {
    const xcb_atom_t begin = atom(c, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(c, "_NET_STARTUP_INFO");
    const std::string text = message + '\0';
    // A 45-byte message is 46 bytes with its NUL and goes out as 20, 20 and 6; one of exactly 20
    // bytes needs a second event for the NUL alone. The zeroed event pads the last piece.
    for (std::size_t at = 0; at < text.size(); at += 20) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = from;
        event.type = at == 0 ? begin : more;
        std::memcpy(event.data.data8, text.data() + at, std::min<std::size_t>(20, text.size() - at));
        send_to_root(c, root, XCB_EVENT_MASK_PROPERTY_CHANGE, event);
    }
}

// _NET_ACTIVE_WINDOW from an application (source 1), at the launch's time.
void ask_activation(xcb_connection_t* c, xcb_window_t root, xcb_window_t window, std::uint32_t time) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(c, "_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 1;
    event.data.data32[1] = time;
    send_to_root(c, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, event);
}

} // namespace

void come_forward_for_launch(QWidget* window, const QString& startup_id) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (window == nullptr || startup_id.isEmpty() || x11 == nullptr || x11->connection() == nullptr)
        return;
    xcb_connection_t* c = x11->connection();
    // The window manager handles top-level windows, so a child widget is resolved to its window
    // first; winId() creates the native window if there is none yet.
    const auto target = static_cast<xcb_window_t>(window->window()->winId());
    const xcb_window_t root = root_of(c, target);
    if (root == XCB_WINDOW_NONE)
        return;
    const std::string id = startup_id.toStdString();
    // The window manager matches the window to the launch by this property.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, target, atom(c, "_NET_STARTUP_ID"), atom(c, "UTF8_STRING"),
                        8, static_cast<std::uint32_t>(id.size()), id.data());
    // An id without a launch time skips only the activation; the launch is still ended below.
    if (const std::optional<std::uint32_t> time = startup_launch_time(id))
        ask_activation(c, root, target, *time);
    send_startup_message(c, root, target, startup_remove_message(id));
    // xcb buffers requests, so without this the last messages could wait until something else
    // flushes the connection.
    xcb_flush(c);
}

} // namespace horavia
