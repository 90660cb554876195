/*
 * Formats and parses launch ids as plain text, keeping no state between calls.
 */
#include "platform/startup_notification.h"

#include <limits>

namespace horavia {

std::string startup_remove_message(const std::string& id) {
    if (id.find_first_of(" \"\\") == std::string::npos)
        return "remove: ID=" + id;
    std::string quoted = "\"";
    // An id of a "b is sent as "a \"b".
    for (char c : id) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return "remove: ID=" + quoted + "\"";
}

std::optional<std::uint32_t> startup_launch_time(const std::string& id) {
    const std::string mark = "_TIME";
    // The last mark counts, as the text before it may hold the same letters.
    const std::size_t at = id.rfind(mark);
    if (at == std::string::npos || at + mark.size() == id.size())
        return std::nullopt;
    std::uint64_t time = 0;
    for (std::size_t i = at + mark.size(); i < id.size(); ++i) {
        const char c = id[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        time = time * 10 + static_cast<std::uint64_t>(c - '0');
        // Tested after each digit, so the 64-bit value cannot wrap however many digits follow.
        if (time > std::numeric_limits<std::uint32_t>::max())
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(time);
}

} // namespace horavia
