// What a desktop does for a program on a Wayland session, for the session
// test under a headless compositor:
//   wayland_test_client token          prints a fresh activation token, as a
//                                      launcher hands one to the program it starts
//   wayland_test_client pointer X Y S  puts a pointer of its own at X,Y of the
//                                      output and holds it there S seconds
// Exits 1 when the compositor lacks what is asked.

#include <poll.h>
#include <unistd.h>
#include <wayland-client.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "virtual-pointer-client.h"
#include "xdg-activation-v1-client.h"

namespace {

// Runs one of two Wayland requests from the command line and reports the outcome through stdout
// and the exit code. main connects, listens to the registry and makes two roundtrips, during which
// the callbacks fill one globals object: the bound interfaces and the output's current size. Only
// then does it call print_token or hold_pointer, which return 1 if what they need was not filled
// in. The object is handed to the listeners as their data pointer, so it has to outlive every
// dispatch; main keeps it on its own stack until the end.
struct globals {
    xdg_activation_v1* activation = nullptr;
    zwlr_virtual_pointer_manager_v1* pointers = nullptr;
    wl_seat* seat = nullptr;
    wl_output* output = nullptr;
    int width = 0;
    int height = 0;
    std::string token;
};

// Empty but needed: libwayland calls through the listener table, and an event that meets a null
// entry aborts the program.
void output_geometry(void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*, const char*,
                     int32_t) {}
void output_mode(void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t) {
    auto* g = static_cast<globals*>(data);
    // An output may announce several modes, so only the one flagged as current sets the size; the
    // others would overwrite it with a size not in use.
    if ((flags & WL_OUTPUT_MODE_CURRENT) != 0) {
        g->width = width;
        g->height = height;
    }
}
void output_done(void*, wl_output*) {}
void output_scale(void*, wl_output*, int32_t) {}
// The entries stand in the protocol's event order. These four are the events of wl_output up to
// version 2, the version bound in global_added; a higher version there would need more entries
// here.
const wl_output_listener output_listener = {output_geometry, output_mode, output_done, output_scale};

// Called once for each interface the compositor offers. What is not offered keeps its null
// pointer, which the two commands test later. Of several seats or outputs the first is kept.
void global_added(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    auto* g = static_cast<globals*>(data);
    if (std::strcmp(interface, xdg_activation_v1_interface.name) == 0)
        g->activation = static_cast<xdg_activation_v1*>(
            wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
    else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        g->pointers = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    else if (std::strcmp(interface, wl_seat_interface.name) == 0 && g->seat == nullptr)
        g->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, wl_output_interface.name) == 0 && g->output == nullptr) {
        g->output = static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, 2));
        // Added right after the bind, before the next dispatch, so that the mode event finds its
        // listener.
        wl_output_add_listener(g->output, &output_listener, g);
    }
}
void global_removed(void*, wl_registry*, uint32_t) {}
const wl_registry_listener registry_listener = {global_added, global_removed};

void token_done(void* data, xdg_activation_token_v1*, const char* token) {
    // Copied into the string, because the event's text is valid only during the callback.
    static_cast<globals*>(data)->token = token;
}
const xdg_activation_token_v1_listener token_listener = {token_done};

uint32_t now_ms() {
    // Cut to the protocol's 32 bits, so the value wraps after about 49.7 days of the clock; it
    // serves as an event time, not as a date.
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
}

int print_token(wl_display* display, globals& g) {
    if (g.activation == nullptr)
        return 1;
    xdg_activation_token_v1* t = xdg_activation_v1_get_activation_token(g.activation);
    xdg_activation_token_v1_add_listener(t, &token_listener, &g);
    // The request's details go before the commit, which ends the description and asks for the
    // token.
    xdg_activation_token_v1_set_app_id(t, "org.horavia.Horavia");
    xdg_activation_token_v1_commit(t);
    // Blocks until token_done has stored a text. A negative result means the connection failed; it
    // ends the loop with the token still empty, and the next test turns that into exit code 1.
    while (g.token.empty() && wl_display_dispatch(display) >= 0) {
    }
    if (g.token.empty())
        return 1;
    std::printf("%s\n", g.token.c_str());
    return 0;
}

int hold_pointer(wl_display* display, globals& g, int x, int y, int seconds) {
    // The size is the extent the positions are measured against, so without a current mode there
    // is nothing to place the pointer on.
    if (g.pointers == nullptr || g.width <= 0 || g.height <= 0)
        return 1;
    zwlr_virtual_pointer_v1* p = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(g.pointers, g.seat);
    wl_display_roundtrip(display);
    // A first move elsewhere, then onto the point: a window sees the pointer arrive.
    zwlr_virtual_pointer_v1_motion_absolute(p, now_ms(), static_cast<uint32_t>(x > 0 ? x - 1 : x + 1),
                                            static_cast<uint32_t>(y), static_cast<uint32_t>(g.width),
                                            static_cast<uint32_t>(g.height));
    // Motion takes effect as a group closed by a frame, so each move is followed by one.
    zwlr_virtual_pointer_v1_frame(p);
    wl_display_roundtrip(display);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The position is a share of the extent: X 640 with a width of 1280 is the middle. The earlier
    // move went to 639, or to 1 when X is 0, so this one always changes the position.
    zwlr_virtual_pointer_v1_motion_absolute(p, now_ms(), static_cast<uint32_t>(x), static_cast<uint32_t>(y),
                                            static_cast<uint32_t>(g.width), static_cast<uint32_t>(g.height));
    zwlr_virtual_pointer_v1_frame(p);
    wl_display_roundtrip(display);
    std::printf("pointer at %d,%d\n", x, y);
    // Into a pipe stdout is buffered in full; without the flush a script waiting for this line
    // would get it only after the hold is over.
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    zwlr_virtual_pointer_v1_destroy(p);
    // Makes sure the compositor has handled the removal before the program ends.
    wl_display_roundtrip(display);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no Wayland display\n");
        return 1;
    }
    globals g;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, &g);
    // The first roundtrip delivers the globals, and the output is bound inside it. The output's
    // own events answer that bind, so they need the second roundtrip.
    wl_display_roundtrip(display);
    wl_display_roundtrip(display); // the output's mode
    const std::string what = argc > 1 ? argv[1] : "";
    if (what == "token")
        return print_token(display, g);
    if (what == "pointer" && argc == 5)
        return hold_pointer(display, g, std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
    std::fprintf(stderr, "usage: wayland_test_client token | pointer X Y SECONDS\n");
    // A wrong command line gives 2, apart from the 1 for a missing display or interface.
    return 2;
}
