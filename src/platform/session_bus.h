#pragma once
// Whether the user's session bus answers, asked with a deadline before the
// toolkit connects to it. The toolkit's own connection waits for the bus's
// greeting without a limit: a socket that accepts and never speaks (a hung
// or stopped bus daemon) would keep a start from ever showing its window.

#include <chrono>
#include <string>

namespace horavia {

enum class bus_answer {
    answers,  // the bus greeted us: the toolkit may connect
    absent,   // no bus is named, or none is there: the toolkit fails at once
    silent,   // the bus took the connection and said nothing in time
    unchecked // an address this probe cannot speak (not a local or TCP socket): left to the toolkit
};

struct bus_probe {
    bus_answer answer = bus_answer::absent;
    std::string address; // the address asked, for a note that names it
};

// The session bus's address as the bus library finds it: $DBUS_SESSION_BUS_ADDRESS,
// else $XDG_RUNTIME_DIR/bus when that is a socket; "" for none.
std::string session_bus_address();

// Connects to the first address of `address` that takes a connection (the
// bus library's order) and asks to be let in, waiting at most `limit` in all.
// Never throws.
bus_probe probe_bus(const std::string& address, std::chrono::milliseconds limit);

// An address on which every connection fails at once: set in the
// environment in place of a silent bus, so that nothing in the process (the
// window's accessibility bridge included) waits on it.
inline constexpr const char* unusable_bus_address = "unix:path=/nonexistent/horavia-silent-bus";

// The note for a silent bus.
std::string msg_bus_silent(const std::string& address, std::chrono::milliseconds limit);

} // namespace horavia
