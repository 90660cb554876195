/*
 * Reads the settings from an ini document and writes them back through save_user_file, setting
 * only the keys it has values for. Loading records the bytes seen, and noting the start records
 * the values that would have been written then; a save uses both to tell this run's changes from
 * another program's. The order is therefore: load, apply the result to the state,
 * note_settings_at_start, then the saves, each of which refreshes the bytes seen when it succeeds.
 */
#include "data/settings_file.h"

#include <exception>

#include "platform/errors.h"
#include "platform/file_io.h"

namespace horavia {

namespace {

// A key with an empty value counts as missing.
bool has_key(const ini_document& doc, const char* key) {
    return !doc.read_string(settings_section, key).empty();
}

std::int32_t read_int(const ini_document& doc, const char* key, std::int32_t def) {
    std::int32_t value = 0;
    return parse_profile_int(doc.read_string(settings_section, key), value) ? value : def;
}

// Any number but 0 is on, so "2" reads as true; text that is no number gives the default.
bool read_flag(const ini_document& doc, const char* key, bool def) {
    return read_int(doc, key, def ? 1 : 0) != 0;
}

std::string unable_to_write(const std::string& path) {
    return tr_fill("Unable to write to %1", {path});
}

// Starts from the content it is given, so lines of keys outside values survive; a missing file
// starts as an empty document.
std::string with_values(const file_content& now, const ini_values& values, const std::string& path) {
    ini_document doc(now.value_or(std::string()));
    for (const auto& [key, value] : values) {
        if (!doc.write_string(settings_section, key, value))
            throw app_error(unable_to_write(path));
    }
    return doc.content();
}

// The settings a content gives, as the program reads them: "Hints=0x1" and
// "Hints=1" say the same, and lines of other keys say nothing to this run.
std::string settings_meaning(const file_content& bytes) {
    const stored_settings s = read_stored_settings(ini_document(bytes.value_or(std::string())));
    const auto flag = [](bool on) { return on ? '1' : '0'; };
    // A "-" keeps a missing key apart from a stored 0, and the comma keeps the two indices apart.
    // Hints on, cities 3 and 12, unlocked, hint form on and no other keys give "13,1201-----".
    std::string out;
    out += flag(s.hints);
    out += s.home_city_stored ? std::to_string(s.home_city_ind) : "-";
    out += ',';
    out += s.curr_city_stored ? std::to_string(s.curr_city_ind) : "-";
    out += flag(s.locked);
    out += flag(s.hint_form);
    out += s.exact_dst_stored ? flag(s.exact_dst) : '-';
    out += s.day_night_stored ? flag(s.day_night) : '-';
    out += s.world_clocks_stored ? flag(s.world_clocks_open) + s.world_clocks_place : std::string("-");
    out += s.clock_times_on_map_stored ? flag(s.clock_times_on_map) : '-';
    out += s.tray_icon_stored ? flag(s.tray_icon) : '-';
    return out;
}

} // namespace

stored_settings read_stored_settings(const ini_document& doc) {
    stored_settings s;
    s.hints = read_flag(doc, settings_key::hints, true);
    s.home_city_stored = has_key(doc, settings_key::home_city);
    s.home_city_ind = read_int(doc, settings_key::home_city, 0);
    s.curr_city_stored = has_key(doc, settings_key::current_city);
    s.curr_city_ind = read_int(doc, settings_key::current_city, 0);
    s.locked = read_flag(doc, settings_key::locked, false);
    s.hint_form = read_flag(doc, settings_key::hint_form, true);
    s.exact_dst_stored = has_key(doc, settings_key::exact_dst);
    s.exact_dst = read_flag(doc, settings_key::exact_dst, false);
    s.day_night_stored = has_key(doc, settings_key::day_night);
    s.day_night = read_flag(doc, settings_key::day_night, false);
    s.world_clocks_stored = has_key(doc, settings_key::world_clocks);
    s.world_clocks_open = read_flag(doc, settings_key::world_clocks, false);
    s.world_clocks_place = doc.read_string(settings_section, settings_key::world_clocks_place);
    s.clock_times_on_map_stored = has_key(doc, settings_key::clock_times_on_map);
    s.clock_times_on_map = read_flag(doc, settings_key::clock_times_on_map, false);
    s.tray_icon_stored = has_key(doc, settings_key::tray_icon);
    s.tray_icon = read_flag(doc, settings_key::tray_icon, false);
    return s;
}

stored_settings load_settings_file(app_state& state) {
    const std::string path = settings_file_path(state);
    // No value means no file; the unreadable case below leaves an empty string instead, so the two
    // can be told apart.
    state.settings_file_seen.reset();
    if (no_file_at(path)) // the ordinary first start
        return {};
    try {
        state.settings_file_seen = read_whole_file(path);
    } catch (const std::exception&) {
        // Unreadable: the defaults, and the save's own read of it fails.
        state.settings_file_seen = std::string();
        return {};
    }
    return read_stored_settings(ini_document(*state.settings_file_seen));
}

ini_values settings_values(const app_state& state) {
    const auto flag = [](bool on) { return std::string(on ? "1" : "0"); };
    ini_values values = {{settings_key::hints, flag(state.settings.hints_on)}};
    // After a failed load the indices point into a table that was never read
    // whole: the file keeps the ones it had.
    if (state.cities_loaded) {
        values.emplace_back(settings_key::home_city, std::to_string(state.sel.home_city_ind));
        values.emplace_back(settings_key::current_city, std::to_string(state.sel.curr_city_ind));
    }
    values.emplace_back(settings_key::locked, flag(state.settings.map_locked));
    values.emplace_back(settings_key::hint_form, flag(state.settings.hint_form_setting));
    // A settings file of a user who never turned an option on keeps its five keys.
    if (state.settings.exact_dst || state.settings.exact_dst_stored)
        values.emplace_back(settings_key::exact_dst, flag(state.settings.exact_dst));
    // The stored flag matters once an option is turned off: its key is then written as 0. Left
    // out, an old 1 would stay in the file, because with_values sets only the keys it is given.
    if (state.settings.day_night || state.settings.day_night_stored)
        values.emplace_back(settings_key::day_night, flag(state.settings.day_night));
    // Written once the World Clocks window has been used.
    if (state.settings.world_clocks_used) {
        values.emplace_back(settings_key::world_clocks, flag(state.settings.world_clocks_open));
        values.emplace_back(settings_key::world_clocks_place, state.settings.world_clocks_place);
    }
    if (state.settings.clock_times_on_map || state.settings.clock_times_on_map_stored)
        values.emplace_back(settings_key::clock_times_on_map, flag(state.settings.clock_times_on_map));
    if (state.settings.tray_icon || state.settings.tray_icon_stored)
        values.emplace_back(settings_key::tray_icon, flag(state.settings.tray_icon));
    return values;
}

void note_settings_at_start(app_state& state) {
    state.settings_values_seen = settings_values(state);
}

void save_settings_file(app_state& state, message_service& messages) {
    const std::string path = settings_file_path(state);
    const ini_values values = settings_values(state);
    user_file_save file;
    file.path = path;
    file.name = settings_file_name;
    file.ours_called = tr_text("this window's settings");
    file.seen = state.settings_file_seen;
    // Works on whatever content save_user_file passes in, so the other keys in that content are
    // kept.
    file.compose = [&](const file_content& now) { return with_values(now, values, path); };
    file.meaning = settings_meaning;
    // The start values are laid over the bytes seen because a save can add keys by itself: a file
    // without "Home City Index" reads as "-" but would be written with an index. Comparing with
    // the raw bytes would take that for a change made in this run.
    file.ours_at_start =
        settings_meaning(with_values(state.settings_file_seen, state.settings_values_seen, path));
    file.write = [&path](const std::string& bytes) { replace_file(path, bytes); };
    user_file_saved saved;
    try {
        saved = save_user_file(file, messages);
    } catch (const io_error&) {
        // with_values throws app_error with this same text, so a failed write and a failed key end
        // in one message.
        throw app_error(unable_to_write(path));
    }
    state.settings_file_seen = saved.now;
    // When the other side is kept, the state still holds this run's values. The old start values
    // stay, so a setting changed in this run still differs from them at the next save.
    if (saved.outcome != save_outcome::kept_theirs)
        state.settings_values_seen = values;
}

} // namespace horavia
