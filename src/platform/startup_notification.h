#pragma once
// The desktop's startup notification (X11): a launcher gives each start an
// id in DESKTOP_STARTUP_ID and shows a busy pointer until a window of that
// start says it is up, with "remove: ID=<id>". Launchers end the id with
// "_TIME<n>", the X server time of the click that launched: a window
// manager lets a window in front for a request carrying that time.

#include <cstdint>
#include <optional>
#include <string>

namespace horavia {

// The message that ends the start with `id`, without its closing NUL. The
// id is quoted where it holds a blank, a quote or a backslash.
std::string startup_remove_message(const std::string& id);

// The launch's X server time from `id`'s "_TIME<n>" ending; none when it
// has none or the number does not fit 32 bits.
std::optional<std::uint32_t> startup_launch_time(const std::string& id);

} // namespace horavia
