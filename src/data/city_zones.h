#pragma once
// "city.tz": each city's own IANA zone beside "city.dat". Only the exact
// daylight-saving rule reads the zones.
//
// Line i belongs to city i and names the city it was written for:
//     Europe/Lisbon<TAB>64<TAB>Lisbon
// (the zone, the city's zone row, its name as "city.dat" holds it); an empty
// line leaves the city to its zone row. A line is applied only to a city of
// that name and zone row: its own place first, else the first such city
// without a zone yet. So a "city.dat" saved without its "city.tz" (a kill
// between the two saves, another program) never puts a city on another
// city's zone; lines that fit no city are dropped, and said so.
//
// Files written before lines named their cities hold the zone alone
// ("Europe/Lisbon"); such a line is city i's, as it always was.
//
// The file is optional and never decides anything in "city.dat": a missing,
// shorter or damaged one leaves the cities as "city.dat" has them, and the
// zone rows serve wherever a name is missing or unknown.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/app_state.h"
#include "platform/services.h"

namespace horavia {

inline constexpr const char* city_zones_file_name = "city.tz";
// A hundred zone names fit in a few kilobytes; a larger file is no "city.tz".
inline constexpr std::size_t city_zones_max_bytes = 64 * 1024;

// Beside the user's "city.dat".
std::string city_zones_file_path(const app_state& state);

// One line of the file.
struct city_zone_line {
    std::string zone; // "" for none
    // The city the line was written for; none on a line of the older form.
    bool names_city = false;
    std::int32_t zone_ind = 0;
    std::string city;
};

struct city_zones_parse {
    std::vector<city_zone_line> lines; // at most max_cities
    // A save would not write back all of the text: non-blank lines past the
    // max_cities-th, or text after a Ctrl-Z.
    bool lossy = false;
};

// Lines end at CR LF, LF or CR, and a Ctrl-Z ends the text; blanks and tabs
// around a zone do not count, while a city's name is kept as it stands.
city_zones_parse parse_city_zones(std::string_view content);

// The name as a line of "city.tz" holds it: a line end inside it becomes a blank.
std::string city_zones_line_name(const std::string& name);

// Fills each loaded city's tz_name from "city.tz" (and clears the others).
// Never throws: a file that is missing or cannot be read names no zones (the
// reason is kept in state.city_zones.unreadable, for the save to tell). What
// a save would lose (a lossy file, zones past the cities, lines that fit no
// city) is kept in state.city_zones.damaged, the dropped lines in
// state.city_zones.dropped. Run after the cities are loaded.
void load_city_zones(app_state& state);

// The message once a "city.tz" whose lines fit no city was kept at `copy_path`.
std::string msg_city_zones_dropped(const std::vector<std::pair<std::string, std::string>>& dropped,
                                   const std::string& copy_path);

// One line for each city of the table, CR LF after each: the zone and the
// city it belongs to, or nothing for a city without a zone of its own.
std::string format_city_zones(const tables& data);

// Whether a save writes "city.tz": once some city has its own zone, or when
// the file is there already (so that it stays in step with "city.dat"); never
// over a file the load could not read or found too large.
bool city_zones_wanted(const app_state& state);

// Writes "city.tz" when city_zones_wanted, by the same safe replacement as
// "city.dat", after keeping a damaged one beside it (keep_copy_beside).
// Throws io_error, also when the file could not be read at the load (a
// folder, a FIFO, a device, one too large) and some city has a zone that
// would be lost: the error names the file.
void save_city_zones(const app_state& state);

// The same at exit, through save_user_file: another program's "city.tz" is
// never replaced unseen, and a save that changes nothing writes nothing.
// Throws as save_city_zones.
void save_city_zones_once_seen(app_state& state, message_service& messages);

// Before "city.dat" is saved: a "city.tz" of the older form, whose lines
// belong to cities by their place alone, is first rewritten as it was read,
// line for line, in the form that names each line's city. A kill between the
// two saves then leaves lines that the next load gives only to their own
// cities. Nothing is done to a file another program changed since the load.
// Throws io_error.
void bring_city_zones_to_named_lines(app_state& state);

// Where the user kept the other program's "city.dat": the zones of this
// run's cities go beside "city.tz" with them (keep_copy_beside), when any
// city has one. Throws io_error.
void keep_city_zones_beside(const app_state& state);

} // namespace horavia
