#include "platform/system_zone.h"

#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/file_io.h"

namespace horavia {
namespace {

// What follows the last "zoneinfo/" of a path; the path itself when it has
// none and is not absolute.
std::string zone_of_path(std::string_view path) {
    constexpr std::string_view folder = "zoneinfo/";
    const std::size_t at = path.rfind(folder);
    if (at != std::string_view::npos)
        return std::string(path.substr(at + folder.size()));
    if (!path.empty() && path.front() == '/')
        return {};
    return std::string(path);
}

std::string trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return std::string(s);
}

// What a symbolic link names, as it names it; nothing when the path is no
// link. Plain readlink: the window asks this at every start, and the C++
// library's file-system code would cost its pages for this one call.
std::optional<std::string> link_target(const std::string& path) {
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
        if (n < 0)
            return std::nullopt;
        if (static_cast<std::size_t>(n) < buffer.size())
            return std::string(buffer.data(), static_cast<std::size_t>(n));
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace

system_zone_places process_zone_places() {
    system_zone_places p;
    if (const char* tz = std::getenv("TZ"))
        p.tz_variable = tz;
    return p;
}

std::string system_zone_name(const system_zone_places& places) {
    if (places.tz_variable) {
        std::string_view tz = *places.tz_variable;
        if (!tz.empty() && tz.front() == ':')
            tz.remove_prefix(1);
        if (tz.empty())
            return "UTC";
        const std::string name = zone_of_path(tz);
        if (!name.empty())
            return name;
    }
    if (const std::optional<std::string> target = link_target(places.localtime_link)) {
        const std::string name = zone_of_path(*target);
        if (!name.empty())
            return name;
    }
    try {
        const std::string text = read_whole_file(places.timezone_file);
        const std::size_t end = text.find_first_of("\r\n");
        return trimmed(std::string_view(text).substr(0, end));
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace horavia
