#pragma once
// "city.names": the names a city is shown by where "city.dat" cannot hold
// them. "city.dat" keeps Windows-1252; a city added from Find under a
// language whose name for it has other letters ("ロンドン") is stored by its
// Latin name ("London") and shown by the one the user chose.
//
// UTF-8 text. Line i belongs to city i and names the city it was written for:
//     64<TAB>London<TAB>ja<TAB>ロンドン
// (the city's zone row, its name as "city.dat" holds it, the language the
// name was chosen in, the name shown); an empty line for a city shown by its
// stored name. A line is applied only to a city of that name and zone row,
// its own place first, else the first such city without one yet, and only
// while the program speaks that language. So a "city.dat" saved without it
// (a kill between the two saves, an older Horavia, another program) never
// gives a city another city's name; a line that fits no city is dropped.
//
// The file is optional and never decides anything in "city.dat": a missing
// or damaged one leaves the cities shown by their stored names. It is never
// written under English, where every city is shown as stored.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/app_state.h"
#include "platform/services.h"

namespace horavia {

inline constexpr const char* city_local_names_file_name = "city.names";
// A hundred names fit in a few kilobytes; a larger file is no "city.names".
inline constexpr std::size_t city_local_names_max_bytes = 64 * 1024;

std::string city_local_names_file_path(const app_state& state);

// One line of the file; `valid` false for an empty or unreadable one.
struct city_local_name_line {
    bool valid = false;
    std::int32_t zone_ind = 0;
    std::string city;     // the stored name, UTF-8
    std::string language; // "ja"
    std::string name;     // UTF-8, no control character
};

// Lines end at CR LF, LF or CR; at most max_cities lines are read. A line
// that is not four fields, whose zone row is no number, whose name is empty,
// holds a control character or is no UTF-8, is an empty one.
std::vector<city_local_name_line> parse_city_local_names(std::string_view content);

// Puts each line on the city it belongs to (local_name, local_language of
// the cities; the others cleared). Lines that fit no city are left out, and
// returned.
std::vector<city_local_name_line> apply_city_local_names(tables& data,
                                                         const std::vector<city_local_name_line>& lines);

// One line for each city, CR LF after each.
std::string format_city_local_names(const tables& data);

// Reads "city.names" beside "city.dat" and applies it, after the cities are
// loaded. The window does; the command line keeps the stored names. Never
// throws: a file that cannot be read or is too large names nothing, and is
// then never replaced.
void load_city_local_names(app_state& state);

// The message once a "city.names" whose lines fit no city was kept at
// `copy_path`; `dropped` holds their stored and shown names.
std::string msg_city_local_names_dropped(const std::vector<std::pair<std::string, std::string>>& dropped,
                                         const std::string& copy_path);

// Under a language other than English, lines of "city.names" that fit no
// city are said once, after the file as it was is kept beside it. A copy
// that cannot be made leaves the file alone for this run.
void keep_dropped_city_local_names(app_state& state, message_service& messages);

// Writes it at exit through save_user_file, once loaded, when the program speaks a
// language other than English and some city has a shown name or the file is
// there. Throws io_error naming the file.
void save_city_local_names_once_seen(app_state& state, message_service& messages);

} // namespace horavia
