#pragma once
// "city.tz": each city's own IANA zone, kept line for line with "city.dat" as
// "zones.tz" is with "zones.dat". Line i names the zone of city i
// ("Europe/Lisbon"); an empty line, or no line, leaves the city to its zone
// row. Only the exact daylight-saving rule reads the names.
//
// The file is optional and never decides anything in "city.dat": a missing,
// shorter or damaged one leaves the cities as "city.dat" has them, and the
// zone rows serve wherever a name is missing or unknown.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "data/app_state.h"

namespace horavia {

inline constexpr const char* city_zones_file_name = "city.tz";
// A hundred zone names fit in a few kilobytes; a larger file is no "city.tz".
inline constexpr std::size_t city_zones_max_bytes = 64 * 1024;

// Beside the user's "city.dat".
std::string city_zones_file_path(const app_state& state);

struct city_zones_parse {
    std::vector<std::string> names; // at most max_cities; "" for none
    // A save would not write back all of the text: non-blank lines past the
    // max_cities-th, or text after a Ctrl-Z.
    bool lossy = false;
};

// Lines end at CR LF, LF or CR, and a Ctrl-Z ends the text; blanks and tabs
// around a name do not count.
city_zones_parse parse_city_zones(std::string_view content);

// Fills each loaded city's tz_name from "city.tz" (and clears the others).
// Never throws: a file that is missing or cannot be read names no zones. What
// a save would lose (a larger or lossy file, names past the cities) is kept
// in state.damaged_city_zones_file. Run after the cities are loaded.
void load_city_zones(app_state& state);

// One line for each city of the table, CR LF after each.
std::string format_city_zones(const tables& data);

// Whether a save writes "city.tz": once some city has its own zone, or when
// the file is there already (so that it stays in step with "city.dat"); never
// over a file the load could not read or found too large.
bool city_zones_wanted(const app_state& state);

// Writes "city.tz" when city_zones_wanted, by the same safe replacement as
// "city.dat", after keeping a damaged one beside it (keep_copy_beside).
// Throws io_error.
void save_city_zones(const app_state& state);

} // namespace horavia
