#include "data/city_local_names.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "data/city_line_places.h"
#include "data/city_zones.h"
#include "data/user_file.h"
#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/text_codec.h"
#include "platform/translation.h"

namespace horavia {

std::string city_local_names_file_path(const app_state& state) {
    return (state.cities_dir.empty() ? state.app_dir : state.cities_dir) + city_local_names_file_name;
}

namespace {

// Whole UTF-8 sequences and no control character: a name that can be shown as it stands.
bool showable_utf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t more = 0;
        if (lead < 0x80) {
            if (lead < 0x20 || lead == 0x7f)
                return false;
        } else if (lead >= 0xc2 && lead <= 0xdf) {
            more = 1;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            more = 2;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            more = 3;
        } else {
            return false;
        }
        if (more > 0 && i + more >= text.size())
            return false;
        for (std::size_t k = 1; k <= more; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80)
                return false;
        }
        i += more + 1;
    }
    return true;
}

std::vector<std::string_view> split_tabs(std::string_view raw) {
    std::vector<std::string_view> fields;
    std::size_t pos = 0;
    while (true) {
        const std::size_t tab = raw.find('\t', pos);
        fields.push_back(raw.substr(pos, tab == std::string_view::npos ? tab : tab - pos));
        if (tab == std::string_view::npos)
            return fields;
        pos = tab + 1;
    }
}

city_local_name_line parse_line(std::string_view raw) {
    city_local_name_line line;
    const std::vector<std::string_view> fields = split_tabs(raw);
    if (fields.size() != 4)
        return line;
    const std::string_view digits = fields[0];
    std::int32_t zone_ind = 0;
    const auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), zone_ind);
    if (digits.empty() || err != std::errc{} || end != digits.data() + digits.size())
        return line;
    if (fields[2].empty() || fields[3].empty() || !showable_utf8(fields[1]) || !showable_utf8(fields[2]) ||
        !showable_utf8(fields[3]))
        return line;
    line.valid = true;
    line.zone_ind = zone_ind;
    line.city = std::string(fields[1]);
    line.language = std::string(fields[2]);
    line.name = std::string(fields[3]);
    return line;
}

// The stored name as a line of the file holds it.
std::string line_city(const city_rec& city) {
    return cp1252_to_utf8(city_zones_line_name(city.name));
}

bool fits(const city_local_name_line& line, const city_rec& city) {
    return line.valid && line.zone_ind == city.zone_ind && line.city == line_city(city);
}

} // namespace

std::vector<city_local_name_line> parse_city_local_names(std::string_view content) {
    std::vector<city_local_name_line> lines;
    std::size_t pos = 0;
    while (pos < content.size() && lines.size() < static_cast<std::size_t>(max_cities)) {
        std::size_t end = content.find_first_of("\r\n", pos);
        if (end == std::string_view::npos)
            end = content.size();
        lines.push_back(parse_line(content.substr(pos, end - pos)));
        pos = content.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
    }
    return lines;
}

std::vector<city_local_name_line> apply_city_local_names(tables& data,
                                                         const std::vector<city_local_name_line>& lines) {
    const std::size_t count = static_cast<std::size_t>(std::clamp(data.city_count, 0, max_cities));
    for (city_rec& c : data.city_table) {
        c.local_name.clear();
        c.local_language.clear();
    }
    const std::vector<std::optional<std::size_t>> places =
        place_city_lines(lines.size(), count, [&](std::size_t line, std::size_t city) {
            return fits(lines[line], data.city_table[city]);
        });
    std::vector<city_local_name_line> dropped;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (places[i]) {
            city_rec& city = data.city_table[*places[i]];
            city.local_name = lines[i].name;
            city.local_language = lines[i].language;
        } else if (lines[i].valid) {
            dropped.push_back(lines[i]);
        }
    }
    return dropped;
}

std::string format_city_local_names(const tables& data) {
    std::string out;
    for (std::int32_t i = 0; i < data.city_count && i < max_cities; ++i) {
        const city_rec& c = data.city_table[static_cast<std::size_t>(i)];
        if (!c.local_name.empty() && !c.local_language.empty())
            out += std::to_string(c.zone_ind) + '\t' + line_city(c) + '\t' + c.local_language + '\t' +
                   c.local_name;
        out += "\r\n";
    }
    return out;
}

void load_city_local_names(app_state& state) {
    city_local_names_file& file = state.city_local_names;
    file = {};
    file.loaded = true;
    const auto at_end = [&] { file.ours_at_load = format_city_local_names(state.data); };
    const std::string path = city_local_names_file_path(state);
    if (no_file_at(path)) {
        apply_city_local_names(state.data, {});
        return at_end();
    }
    std::optional<std::string> bytes;
    try {
        bytes = read_file_at_most(path, city_local_names_max_bytes);
    } catch (const io_error& e) {
        file.leave_alone = e.kind() != io_error_kind::file_not_found;
    }
    if (!bytes) {
        file.leave_alone = file.leave_alone || !no_file_at(path);
        apply_city_local_names(state.data, {});
        return at_end();
    }
    file.seen = bytes;
    for (const city_local_name_line& line :
         apply_city_local_names(state.data, parse_city_local_names(*bytes)))
        file.dropped.emplace_back(line.city, line.name);
    if (!file.dropped.empty())
        file.damaged = std::move(*bytes);
    at_end();
}

std::string msg_city_local_names_dropped(const std::vector<std::pair<std::string, std::string>>& dropped,
                                         const std::string& copy_path) {
    std::string list;
    for (const auto& [city, name] : dropped) {
        if (!list.empty())
            list += ", ";
        list += name + " (" + city + ")";
    }
    return tr_fill(
        "\"city.names\" names cities that \"city.dat\" does not hold: %1. Horavia leaves them out; "
        "the file as it was is kept as %2.",
        {list, copy_path});
}

void keep_dropped_city_local_names(app_state& state, message_service& messages) {
    city_local_names_file& file = state.city_local_names;
    if (!file.loaded || current_ui_language().empty() || !file.damaged || file.leave_alone)
        return;
    try {
        const kept_copy copy = keep_copy_beside(city_local_names_file_path(state), *file.damaged);
        if (copy.made_now)
            messages.show_message(msg_city_local_names_dropped(file.dropped, copy.path));
    } catch (const io_error&) {
        file.leave_alone = true;
    }
}

namespace {

bool any_local_name(const tables& data) {
    for (std::int32_t i = 0; i < data.city_count && i < max_cities; ++i) {
        if (!data.city_table[static_cast<std::size_t>(i)].local_name.empty())
            return true;
    }
    return false;
}

// The lines as they would be read, whatever their line ends: the same lines mean the same names.
std::string names_meaning(const file_content& bytes) {
    if (!bytes)
        return {};
    std::string out;
    for (const city_local_name_line& line : parse_city_local_names(*bytes)) {
        if (line.valid)
            out += std::to_string(line.zone_ind) + '\t' + line.city + '\t' + line.language + '\t' + line.name;
        out += '\n';
    }
    while (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

} // namespace

void save_city_local_names_once_seen(app_state& state, message_service& messages) {
    const city_local_names_file& known = state.city_local_names;
    if (!known.loaded || current_ui_language().empty() || known.leave_alone)
        return;
    user_file_save file;
    file.path = city_local_names_file_path(state);
    if (!known.seen && !any_local_name(state.data) && no_file_at(file.path))
        return;
    // A copy made at the start is found again, not made twice.
    if (known.damaged)
        keep_copy_beside(file.path, *known.damaged);
    file.name = city_local_names_file_name;
    file.ours_called = tr_text("the cities shown here");
    file.seen = known.seen;
    const std::string ours = format_city_local_names(state.data);
    file.compose = [&ours](const file_content&) { return ours; };
    file.meaning = names_meaning;
    file.ours_at_start = names_meaning(known.ours_at_load);
    state.city_local_names.seen = save_user_file(file, messages).now;
}

} // namespace horavia
