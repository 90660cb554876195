#pragma once
// All program-level state in one object. The forms and the core routines work
// on one instance of it; every test starts from a fresh one.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/city_catalogue.h"
#include "data/city_names.h"
#include "data/pinned_clocks_file.h"
#include "data/tables.h"
#include "platform/errors.h"

namespace horavia {

struct map_point {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const map_point&, const map_point&) = default;
};

// What the computation wants shown on the clocks' labels. The form copies it
// onto the widgets after each pass (touching a widget only when it differs).
struct clock_labels {
    bool here_dst_visible = false;  // "* Daylight Savings Time" of the Here clock
    bool there_dst_visible = false; // ... of the There clock
    std::string here_dow = "Today"; // weekday labels, UTF-8
    std::string there_dow = "Today";
    std::string location; // "city, zone, country", UTF-8
    // What `location` was last built from (data/location_text.h), and a count
    // of its changes, which the form compares with the one it last showed.
    std::int32_t location_city_ind = -1;
    city_rec location_city;
    std::uint32_t location_changes = 0;
};

// A clock as its hours and minutes edits show it, in UTF-8, and the half of
// the day its am/pm button shows (read in 12-hour mode only). The clock
// panel keeps it equal to its controls at every change of them, so that no
// pass has to read the controls back.
struct clock_shown {
    std::string hrs;
    std::string mins;
    bool pm = false;
    friend bool operator==(const clock_shown&, const clock_shown&) = default;
};

// The daylight-saving window, the time difference and what the clocks show.
struct clock_state {
    // Daylight-saving window of the starting year, as month * 100 + day.
    std::uint16_t dst_start = 0;   // last Sunday of March: first day inside
    std::uint16_t dst_end = 0;     // last Sunday of October: first day outside
    std::int32_t time_diff = 0;    // minutes: There time = Here time + time_diff
    std::int32_t display_date = 0; // month * 100 + day at the home city
    // The year of display_date: its next occurrence at the home city, today
    // included. 0 until the date controls are first read.
    std::int32_t display_year = 0;
    bool here_active = true; // the Here clock is the input clock
    bool hrs24_mode = false;
    clock_shown here_shown;
    clock_shown there_shown;
    // The date as the date controls hold it, month * 100 + day; they keep it
    // equal to their up-downs at every change, so no pass reads them back.
    std::int32_t date_shown = 0;
    clock_labels labels;
};

// Which cities are home and current, and where the pointer was.
struct selection_state {
    std::int32_t home_city_ind = 0;
    std::int32_t curr_city_ind = 0;
    std::int32_t curr_zone_ind = 0;
    std::int32_t curr_country_ind = 0;
    map_point curr_pos;
    map_point last_mouse_pos;
};

// What "Horavia.ini" keeps between runs.
struct settings_state {
    bool hints_on = true;
    bool map_locked = false;
    bool hint_form_setting = true;
    // Zones named in "zones.tz" take their bias from the time-zone database
    // (see timecalc/exact_dst.h); off, every zone keeps the fixed rule.
    bool exact_dst = false;
    bool exact_dst_stored = false; // the settings file holds the key: keep writing it
    // The map shows night darker for the moment the clocks show (map/day_night.h).
    bool day_night = false;
    bool day_night_stored = false; // the settings file holds the key: keep writing it
    // The World Clocks window was open at exit, and where it stood ("x,y");
    // written once the window has been used or the file holds the key.
    bool world_clocks_open = false;
    bool world_clocks_used = false;
    // Each pinned clock's time beside its marker on the map.
    bool clock_times_on_map = false;
    bool clock_times_on_map_stored = false;
    // An icon in the desktop's panel whose tooltip lists the pinned clocks.
    bool tray_icon = false;
    bool tray_icon_stored = false;
    std::string world_clocks_place;
};

// The system's own time zone, read at start, and the zones that are it.
struct system_zone_state {
    std::string name;                        // "America/New_York"; "" when the system names none
    std::array<bool, max_zones> is_system{}; // zone i's line in "zones.tz" names it
};

class tz_source; // timecalc/tz_source.h

// The zones of zone_table that the time-zone database knows, filled once by
// init_exact_zones. It holds the database, so it stays outside the plain tables.
struct exact_zone_table {
    static constexpr std::array<std::int32_t, max_zones> none() {
        std::array<std::int32_t, max_zones> ids{};
        ids.fill(-1);
        return ids;
    }
    bool initialised = false;                         // names read and resolved (or found missing)
    std::shared_ptr<const tz_source> source;          // null: no database, or no names to ask it
    std::array<std::int32_t, max_zones> ids = none(); // per zone: the source's id, or -1
};

// What the load found of "city.tz", the cities' own zones (data/city_zones.h).
struct city_zones_file {
    bool leave_alone = false; // it could not be read, or is too large to be one: never replaced
    // Why, when it is there but could not be read: a save that would put a
    // city's zone in it says so, naming the file.
    std::optional<io_error_kind> unreadable;
    // The file as read, when a save would not write all of it back; the save
    // keeps it beside the file first.
    std::optional<std::string> damaged;
    // Lines that fit no city of "city.dat" (city name, zone), left out.
    std::vector<std::pair<std::string, std::string>> dropped;
    // The file as this run last read or wrote it; none when there was none.
    std::optional<std::string> seen;
    // What a save would have written just after the load.
    std::string ours_at_load;
};

// What the load found of "city.names", the names cities are shown by
// (data/city_local_names.h).
struct city_local_names_file {
    bool loaded = false;      // read by the window; the command line shows stored names and never writes it
    bool leave_alone = false; // there but unreadable or too large: never replaced
    // The file as read when some of its lines fit no city (their stored and
    // shown names in `dropped`): kept beside the file before a save drops them.
    std::optional<std::string> damaged;
    std::vector<std::pair<std::string, std::string>> dropped;
    std::optional<std::string> seen;
    std::string ours_at_load;
};

struct app_state {
    tables data;

    // Set once the city file has been read in full. "city.dat" is written back
    // only then: after a failed load the table is incomplete, and saving it
    // would destroy the stored cities.
    bool cities_loaded = false;
    // "city.dat" as read, kept when the load passed over part of it so that
    // the next save would lose that part for good; keep_damaged_city_file
    // puts it beside the file before any save.
    std::optional<std::string> damaged_city_file;
    // The user's files as this run last read or wrote them, so that a save
    // can tell whether another program (another Horavia on the same files)
    // changed them meanwhile. None before the first read.
    std::optional<std::string> city_file_seen;
    std::optional<std::string> settings_file_seen;
    // The settings as they would have been written just after the start, to
    // tell whether this run changed any of them.
    std::vector<std::pair<std::string, std::string>> settings_values_seen;
    city_zones_file city_zones;
    city_local_names_file city_local_names;
    // Folders, each with its trailing '/'. app_dir holds the reference data,
    // the map and the help; the user's own files live in cities_dir and
    // config_dir, which are app_dir itself when left empty.
    std::string app_dir;
    std::string cities_dir;
    std::string config_dir;
    // Where the reference data was looked for first, in vain (the program's
    // own folder), so that a report of a missing data file says so.
    std::string data_not_beside;

    clock_state clocks;
    selection_state sel;
    settings_state settings;
    system_zone_state system_zone;
    exact_zone_table exact_zones;
    // The world's cities, read at first use (catalogue_file_path), never at start.
    lazy_catalogue catalogue;
    // The catalogue's cities named in the user's language, read with the
    // catalogue by a find field when the language is not English, and
    // dropped with it.
    lazy_city_names city_names;
    // The World Clocks' pinned clocks (pinned_clocks_file_path).
    pinned_clocks_state pinned;
};

// The user's city list and settings file.
inline std::string city_file_path(const app_state& state) {
    return (state.cities_dir.empty() ? state.app_dir : state.cities_dir) + "city.dat";
}
inline std::string catalogue_file_path(const app_state& state) {
    return state.app_dir + catalogue_file_name;
}
inline std::string city_names_file_path(const app_state& state, std::string_view language) {
    return state.app_dir + city_names_file_name(language);
}
inline std::string pinned_clocks_file_path(const app_state& state) {
    return (state.cities_dir.empty() ? state.app_dir : state.cities_dir) + pinned_clocks_file_name;
}
inline std::string settings_file_path(const app_state& state) {
    return (state.config_dir.empty() ? state.app_dir : state.config_dir) + "Horavia.ini";
}

} // namespace horavia
