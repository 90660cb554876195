#include "data/city_zones.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <optional>
#include <utility>

#include "data/city_line_places.h"
#include "data/user_file.h"
#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/text_codec.h"
#include "platform/text_file.h"

namespace horavia {

namespace {

bool is_blank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

} // namespace

std::string city_zones_file_path(const app_state& state) {
    // The file name is appended directly, so either directory has to end with its separator.
    return (state.cities_dir.empty() ? state.app_dir : state.cities_dir) + city_zones_file_name;
}

namespace {

// "Zone<TAB>row<TAB>name": the form that names its city. Anything else is a
// zone alone, as older files hold it.
city_zone_line parse_line(std::string_view raw) {
    city_zone_line line;
    const std::size_t tab = raw.find('\t');
    const std::size_t second = tab == std::string_view::npos ? tab : raw.find('\t', tab + 1);
    if (second != std::string_view::npos) {
        const std::string_view digits = raw.substr(tab + 1, second - tab - 1);
        std::int32_t zone_ind = 0;
        const auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), zone_ind);
        if (!digits.empty() && err == std::errc{} && end == digits.data() + digits.size()) {
            line.zone = std::string(trim_blanks(raw.substr(0, tab)));
            line.names_city = true;
            line.zone_ind = zone_ind;
            line.city = std::string(raw.substr(second + 1));
            return line;
        }
    }
    line.zone = std::string(trim_blanks(raw));
    return line;
}

bool fits(const city_zone_line& line, const city_rec& city) {
    return line.zone_ind == city.zone_ind && line.city == city_zones_line_name(city.name);
}

} // namespace

city_zones_parse parse_city_zones(std::string_view content) {
    city_zones_parse result;
    const std::size_t ctrl_z = content.find('\x1a');
    if (ctrl_z != std::string_view::npos) {
        result.lossy = ctrl_z + 1 < content.size();
        content = content.substr(0, ctrl_z);
    }
    std::size_t pos = 0;
    while (pos < content.size()) {
        if (result.lines.size() == static_cast<std::size_t>(max_cities)) {
            result.lossy = result.lossy || !is_blank(content.substr(pos));
            break;
        }
        std::size_t end = content.find_first_of("\r\n", pos);
        if (end == std::string_view::npos)
            end = content.size();
        result.lines.push_back(parse_line(content.substr(pos, end - pos)));
        pos = content.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
    }
    return result;
}

std::string city_zones_line_name(const std::string& name) {
    std::string out = name;
    for (char& ch : out) {
        if (ch == '\r' || ch == '\n' || ch == '\x1a')
            ch = ' ';
    }
    return out;
}

void load_city_zones(app_state& state) {
    city_zones_file& file = state.city_zones;
    file = {};
    for (city_rec& c : state.data.city_table)
        c.tz_name.clear();
    const auto at_end = [&] { file.ours_at_load = format_city_zones(state.data); };
    const std::string path = city_zones_file_path(state);
    if (no_file_at(path))
        return at_end(); // the usual case, told without an exception
    std::optional<std::string> bytes;
    try {
        bytes = read_file_at_most(path, city_zones_max_bytes);
    } catch (const io_error& e) {
        // Missing is the usual case; one that is there but cannot be read is
        // the user's, and a save must not replace what it never saw.
        if (e.kind() != io_error_kind::file_not_found) {
            file.leave_alone = true;
            file.unreadable = e.kind();
        }
        return at_end();
    }
    if (!bytes) {
        file.leave_alone = true;
        file.unreadable = io_error_kind::file_too_large;
        return at_end();
    }
    file.seen = bytes;
    const city_zones_parse parsed = parse_city_zones(*bytes);
    const std::size_t count = static_cast<std::size_t>(std::max(state.data.city_count, 0));
    // A line of the older form names no city: it is the city's at its own place.
    const std::vector<std::optional<std::size_t>> places =
        place_city_lines(parsed.lines.size(), count, [&](std::size_t i, std::size_t j) {
            const city_zone_line& line = parsed.lines[i];
            return !line.zone.empty() && (line.names_city ? fits(line, state.data.city_table[j]) : i == j);
        });
    bool lost = parsed.lossy;
    for (std::size_t i = 0; i < parsed.lines.size(); ++i) {
        const city_zone_line& line = parsed.lines[i];
        if (places[i]) {
            state.data.city_table[*places[i]].tz_name = line.zone;
        } else if (!line.zone.empty()) {
            if (line.names_city) // an older line past the cities is lost unnamed
                file.dropped.emplace_back(line.city, line.zone);
            lost = true;
        }
    }
    if (lost)
        file.damaged = std::move(*bytes);
    at_end();
}

std::string msg_city_zones_dropped(const std::vector<std::pair<std::string, std::string>>& dropped,
                                   const std::string& copy_path) {
    std::string list;
    for (const auto& [city, zone] : dropped) {
        if (!list.empty())
            list += ", ";
        list += cp1252_to_utf8(city) + " (" + cp1252_to_utf8(zone) + ")";
    }
    return tr_fill(
        "\"city.tz\" names the zones of cities that \"city.dat\" does not hold: %1. Horavia leaves "
        "them out; the file as it was is kept as %2.",
        {list, copy_path});
}

std::string format_city_zones(const tables& data) {
    std::string out;
    for (std::int32_t i = 0; i < data.city_count && i < max_cities; ++i) {
        const city_rec& c = data.city_table[static_cast<std::size_t>(i)];
        if (!c.tz_name.empty()) {
            // A zone is one line: a line end or a tab inside it would shift every city after it.
            for (char ch : c.tz_name)
                out += ch == '\r' || ch == '\n' || ch == '\x1a' || ch == '\t' ? ' ' : ch;
            out += '\t' + std::to_string(c.zone_ind) + '\t' + city_zones_line_name(c.name);
        }
        out += "\r\n";
    }
    return out;
}

namespace {

bool any_own_zone(const app_state& state) {
    for (std::int32_t i = 0; i < state.data.city_count && i < max_cities; ++i) {
        if (!state.data.city_table[static_cast<std::size_t>(i)].tz_name.empty())
            return true;
    }
    return false;
}

// A file the load could not read is never replaced; a zone that would go
// into it is lost unless the user hears of it, by the file's own error.
bool check_writable(const app_state& state) {
    if (!state.city_zones.leave_alone)
        return true;
    if (any_own_zone(state))
        throw io_error(state.city_zones.unreadable.value_or(io_error_kind::access_denied),
                       city_zones_file_path(state));
    return false;
}

// Its lines one by one as they would be read, whatever their line ends and
// blanks: the same lines mean the same zones.
std::string zones_meaning(const file_content& bytes) {
    if (!bytes)
        return {};
    std::string out;
    for (const city_zone_line& line : parse_city_zones(*bytes).lines) {
        out += line.zone;
        if (line.names_city)
            out += '\t' + std::to_string(line.zone_ind) + '\t' + line.city;
        out += '\n';
    }
    // Blank lines at the end name nothing.
    while (!out.empty() && out.back() == '\n' && (out.size() == 1 || out[out.size() - 2] == '\n'))
        out.pop_back();
    return out;
}

} // namespace

bool city_zones_wanted(const app_state& state) {
    if (state.city_zones.leave_alone)
        return false;
    return !no_file_at(city_zones_file_path(state)) || any_own_zone(state);
}

void save_city_zones(const app_state& state) {
    if (!check_writable(state) || !city_zones_wanted(state))
        return;
    const std::string path = city_zones_file_path(state);
    // A copy made at an earlier save is found again, not made twice.
    if (state.city_zones.damaged)
        keep_copy_beside(path, *state.city_zones.damaged);
    replace_file(path, format_city_zones(state.data));
}

void save_city_zones_once_seen(app_state& state, message_service& messages) {
    if (!check_writable(state) || !city_zones_wanted(state))
        return;
    user_file_save file;
    file.path = city_zones_file_path(state);
    if (state.city_zones.damaged)
        keep_copy_beside(file.path, *state.city_zones.damaged);
    file.name = city_zones_file_name;
    file.ours_called = tr_text("the zones of the cities shown here");
    file.seen = state.city_zones.seen;
    const std::string ours = format_city_zones(state.data);
    file.compose = [&ours](const file_content&) { return ours; };
    file.meaning = zones_meaning;
    file.ours_at_start = zones_meaning(state.city_zones.ours_at_load);
    state.city_zones.seen = save_user_file(file, messages).now;
}

void bring_city_zones_to_named_lines(app_state& state) {
    city_zones_file& file = state.city_zones;
    if (file.leave_alone || !file.seen)
        return;
    bool positional = false;
    for (const city_zone_line& line : parse_city_zones(*file.seen).lines)
        positional = positional || (!line.zone.empty() && !line.names_city);
    if (!positional)
        return;
    const std::string path = city_zones_file_path(state);
    try {
        if (read_whole_file(path) != *file.seen)
            return; // another program's now: the change check decides
    } catch (const io_error&) {
        return;
    }
    if (file.damaged)
        keep_copy_beside(path, *file.damaged);
    replace_file(path, file.ours_at_load);
    file.seen = file.ours_at_load;
}

void keep_city_zones_beside(const app_state& state) {
    if (any_own_zone(state))
        keep_copy_beside(city_zones_file_path(state), format_city_zones(state.data));
}

} // namespace horavia
