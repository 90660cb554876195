#pragma once
// "Horavia.ini": its keys, their defaults, and its save. The window, the
// command line and every later option read and write the settings here, and
// the save goes through save_user_file like every file of the user's.

#include <cstdint>
#include <string>

#include "data/app_state.h"
#include "data/user_file.h"
#include "platform/ini_file.h"
#include "platform/services.h"

namespace horavia {

inline constexpr const char* settings_section = "Params";
inline constexpr const char* settings_file_name = "Horavia.ini";

namespace settings_key {
inline constexpr const char* hints = "Hints";
inline constexpr const char* home_city = "Home City Index";
inline constexpr const char* current_city = "Current City Index";
inline constexpr const char* locked = "Locked";
inline constexpr const char* hint_form = "Hint Form";
inline constexpr const char* exact_dst = "Exact DST";
inline constexpr const char* day_night = "Day and Night";
inline constexpr const char* world_clocks = "World Clocks";
inline constexpr const char* world_clocks_place = "World Clocks Place";
inline constexpr const char* clock_times_on_map = "Clock Times on Map";
inline constexpr const char* tray_icon = "Tray Icon";
} // namespace settings_key

// What the file holds, each key read with its default where it is missing
// or no number. A `*_stored` flag tells whether the key is there at all.
struct stored_settings {
    bool hints = true;
    std::int32_t home_city_ind = 0;
    bool home_city_stored = false;
    std::int32_t curr_city_ind = 0;
    bool curr_city_stored = false;
    bool locked = false;
    bool hint_form = true;
    bool exact_dst = false;
    bool exact_dst_stored = false;
    bool day_night = false;
    bool day_night_stored = false;
    bool world_clocks_open = false;
    bool world_clocks_stored = false;
    std::string world_clocks_place; // "x,y"
    bool clock_times_on_map = false;
    bool clock_times_on_map_stored = false;
    bool tray_icon = false;
    bool tray_icon_stored = false;
};

stored_settings read_stored_settings(const ini_document& doc);

// Reads the user's settings file (settings_file_path) and remembers it for
// the change check (state.settings_file_seen). A missing or unreadable file
// gives the defaults; one that cannot be read is then never written.
stored_settings load_settings_file(app_state& state);

// The settings of `state` as the file is to hold them, in the order the keys
// are written. The options beyond the first five keys are written only when
// on or already in the file.
ini_values settings_values(const app_state& state);

// Remembers the settings as they would have been written just after the
// start, to tell at the save whether this run changed any of them.
void note_settings_at_start(app_state& state);

// Writes settings_values into the file in one replacement, keeping its other
// lines, through save_user_file: another program's settings are never
// replaced unseen. Throws app_error("Unable to write to <path>") when the
// file cannot be read back or written.
void save_settings_file(app_state& state, message_service& messages);

} // namespace horavia
