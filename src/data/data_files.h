#pragma once
// Reading "country.dat", "zones.dat" and "city.dat" into the tables and
// writing "city.dat" back.
//
// Every loader fills its table from the start and sets its count only once the
// file has been read; on an io_error the count stays 0. Reaching a table's
// capacity shows its limit message and stops reading, which is no error.

#include <cstdint>
#include <functional>
#include <string>

#include "data/app_state.h"
#include "data/user_file.h"
#include "platform/file_io.h"
#include "platform/services.h"
#include "platform/translation.h"

namespace horavia {

inline constexpr const char* msg_countries_limit = tr_noop("Countries limit reached!");
inline constexpr const char* msg_zones_limit = tr_noop("Time Zones limit reached!");
inline constexpr const char* msg_cities_limit = tr_noop("Cities limit reached!");

// Size of the map area in pixels; positions in "city.dat" are ten-thousandths of it.
struct map_size {
    int width = 437;
    int height = 291;
};

// Position conversions, in 80-bit extended precision, halves rounded to even.
// Results beyond 32 bits are held at the nearest 32-bit value; pixel_to_file
// of an extent of 0 or less is 0.
std::int32_t file_to_pixel(std::int32_t file_value, int extent); // Round(v * 0.0001 * extent)
std::int32_t pixel_to_file(std::int32_t pixel, int extent);      // Round(p / extent * 10000)

// The loaders read the file whole and then parse it; the parsers work on
// bytes alone. They throw io_error naming the file, also for a bad number;
// read from state.app_dir.
// A missing country or zone file of a program whose data was looked for
// beside it first (state.data_not_beside) names both places: the file, and
// msg_data_not_beside as the error's hint.
void load_countries(app_state& state, message_service& messages);
void load_zones(app_state& state, message_service& messages);
// Also converts positions to map pixels and sets state.cities_loaded (false
// from its start, true once the file has been read in full), and then reads
// the cities' own zones from "city.tz" (load_city_zones), which never fails. Each city keeps
// its zone and country index as the file holds them, also one outside the
// tables: the checked look-ups show a blank entry for it, and the save writes
// it back unchanged.
//
// Where the load passed over part of the file or read it otherwise than a
// save writes it back (parse_cities' report), so that the save would change
// more than the layout, the bytes as read are kept in state.damaged_city_file.
void load_cities(app_state& state, message_service& messages, map_size size);

// Before anything may replace a damaged "city.dat": keeps the file as it was
// beside it (keep_copy_beside) and tells the user where, once. When no copy
// can be made, tells the user that and clears cities_loaded, so that the file
// is never rewritten. The same for a "city.tz" with lines that fit no city
// (load_city_zones): kept beside, and the dropped lines named. Nothing to do
// after an undamaged load. A run that never saves (the command line's
// conversion) need not call it.
void keep_damaged_city_file(app_state& state, message_service& messages);

// What a parse of "city.dat" noticed beyond the cities themselves.
struct city_parse {
    // Text after a Ctrl-Z or behind the numbers of a line, an LF inside a
    // name, a number word cut at 32 characters, numbers missing at the end
    // of the file (other than the blank entry that a blank last line makes),
    // or text after the entry that filled the table.
    bool lossy = false;
    // The table filled up (the limit message was shown); the rest was not read.
    bool limit_reached = false;
};

void parse_countries(const std::string& bytes, tables& data, message_service& messages);
void parse_zones(const std::string& bytes, tables& data, message_service& messages);
city_parse parse_cities(const std::string& bytes, tables& data, message_service& messages, map_size size);

std::string msg_data_not_beside(const std::string& dir);

// The message of keep_damaged_city_file after it kept a copy at `copy_path`.
std::string msg_damaged_city_file_kept(const std::string& copy_path);
// ... and after no copy could be made.
inline constexpr const char* msg_damaged_city_file_left =
    tr_noop("Some of \"city.dat\" could not be read, and no copy of it could be kept beside it, so Horavia "
            "will leave the file as it is.");

// What a "city.dat" says, for the change check (user_file_save::meaning):
// its cities as a save would write them, so that a layout or a position off
// the pixel grid is not taken for a change.
std::string city_file_meaning(const file_content& bytes, map_size size);

// Rewrites the user's "city.dat" (city_file_path) from the table, through a temporary file so
// that a failed write leaves the old file whole, and then "city.tz"
// (save_city_zones). Does nothing unless the cities were loaded in full.
// Throws io_error.
void save_cities(const app_state& state, map_size size);

// Where the exit save may be stopped: a test kills it at each of them.
// Between start and before_city_file an older "city.tz" is rewritten in the
// form that names each line's city (bring_city_zones_to_named_lines).
enum class save_point { start, before_city_file, after_city_file, after_zones_file };
using save_observer = std::function<void(save_point)>;

// The save at exit: "city.dat" through save_user_file (the change check, and
// the question where both this run and another program changed it), then
// "city.tz" (save_city_zones_once_seen) unless the other program's cities
// stay. Does nothing unless the cities were loaded in full. Throws io_error.
void save_cities_once_seen(app_state& state, message_service& messages, map_size size,
                           const save_observer& observe = {});

// The bytes save_cities writes, for tests and the writer itself. A number
// that would fill its whole field gets one blank before it (the first field
// excepted), so that it cannot merge with the number before it. A CR or a
// Ctrl-Z in a name would end the line or the file on the next load and lose
// the cities behind it; each is written as a blank.
std::string format_cities(const tables& data, map_size size);

} // namespace horavia
