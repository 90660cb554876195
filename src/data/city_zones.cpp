/*
 * Keeps the cities' own zone names in step with the city table through a text file in which the
 * line number is the only link to a city. Loading clears the names, parses the file and hands out
 * line i to row i, and notes in state.city_zones what a later save must respect: leave_alone
 * forbids writing, and damaged holds the original bytes to be copied first. Saving depends on
 * those notes, so a load has to come before it.
 */
#include "data/city_zones.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/errors.h"
#include "platform/file_io.h"

namespace horavia {

namespace {

std::string_view trimmed(std::string_view line) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
        line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
        line.remove_suffix(1);
    return line;
}

bool is_blank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

} // namespace

std::string city_zones_file_path(const app_state& state) {
    // The file name is appended directly, so either directory has to end with its separator.
    return (state.cities_dir.empty() ? state.app_dir : state.cities_dir) + city_zones_file_name;
}

city_zones_parse parse_city_zones(std::string_view content) {
    city_zones_parse result;
    const std::size_t ctrl_z = content.find('\x1a');
    if (ctrl_z != std::string_view::npos) {
        result.lossy = ctrl_z + 1 < content.size();
        content = content.substr(0, ctrl_z);
    }
    std::size_t pos = 0;
    while (pos < content.size()) {
        // Tested before a line is read, so a file with exactly max_cities names and only blank
        // text behind them does not count as lossy.
        if (result.names.size() == static_cast<std::size_t>(max_cities)) {
            result.lossy = result.lossy || !is_blank(content.substr(pos));
            break;
        }
        std::size_t end = content.find_first_of("\r\n", pos);
        if (end == std::string_view::npos)
            end = content.size();
        result.names.emplace_back(trimmed(content.substr(pos, end - pos)));
        // In "A\r\nB" the first line ends at 1 and the next starts at 3. At the end of the text
        // the comparison sees nothing, and pos passes the size and ends the loop.
        pos = content.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
    }
    return result;
}

void load_city_zones(app_state& state) {
    city_zones_file& file = state.city_zones;
    file = {};
    // The whole table is cleared, not just the loaded rows, so that unused slots keep no name from
    // an earlier load.
    for (city_rec& c : state.data.city_table)
        c.tz_name.clear();
    const std::string path = city_zones_file_path(state);
    if (no_file_at(path))
        return; // the usual case, told without an exception
    std::optional<std::string> bytes;
    try {
        bytes = read_file_at_most(path, city_zones_max_bytes);
    } catch (const io_error& e) {
        // Missing is the usual case; one that is there but cannot be read is
        // the user's, and a save must not replace what it never saw.
        file.leave_alone = e.kind() != io_error_kind::file_not_found;
        return;
    }
    if (!bytes) {
        file.leave_alone = true;
        return;
    }
    city_zones_parse parsed = parse_city_zones(*bytes);
    const std::size_t count = static_cast<std::size_t>(std::max(state.data.city_count, 0));
    bool names_past_cities = false;
    for (std::size_t i = 0; i < parsed.names.size(); ++i) {
        if (i < count)
            state.data.city_table[i].tz_name = std::move(parsed.names[i]);
        else
            names_past_cities = names_past_cities || !parsed.names[i].empty();
    }
    // The bytes can be moved away here because the parsed names are strings of their own. Empty
    // lines past the last city do not count as a loss.
    if (parsed.lossy || names_past_cities)
        file.damaged = std::move(*bytes);
}

std::string format_city_zones(const tables& data) {
    std::string out;
    for (std::int32_t i = 0; i < data.city_count && i < max_cities; ++i) {
        // A name is one line: a line end inside it would shift every city after it.
        for (char ch : data.city_table[static_cast<std::size_t>(i)].tz_name)
            out += ch == '\r' || ch == '\n' || ch == '\x1a' ? ' ' : ch;
        // A city without a name still gets its line; leaving it out would give it the next city's
        // zone at the next load.
        out += "\r\n";
    }
    return out;
}

bool city_zones_wanted(const app_state& state) {
    if (state.city_zones.leave_alone)
        return false;
    std::error_code ignored;
    // The error_code form does not throw for a path that cannot be examined; it gives false, and
    // the names then decide.
    if (std::filesystem::exists(city_zones_file_path(state), ignored))
        return true;
    for (std::int32_t i = 0; i < state.data.city_count && i < max_cities; ++i) {
        if (!state.data.city_table[static_cast<std::size_t>(i)].tz_name.empty())
            return true;
    }
    return false;
}

void save_city_zones(const app_state& state) {
    if (!city_zones_wanted(state))
        return;
    const std::string path = city_zones_file_path(state);
    // A copy made at an earlier save is found again, not made twice.
    if (state.city_zones.damaged)
        keep_copy_beside(path, *state.city_zones.damaged);
    replace_file(path, format_city_zones(state.data));
}

} // namespace horavia
