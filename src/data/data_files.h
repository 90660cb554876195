#pragma once
// Reading "country.dat", "zones.dat" and "city.dat" into the tables and
// writing "city.dat" back.
//
// Every loader fills its table from the start and sets its count only once the
// file has been read; on an io_error the count stays 0. Reaching a table's
// capacity shows its limit message and stops reading, which is no error.

#include <cstdint>
#include <string>

#include "data/app_state.h"
#include "platform/services.h"

namespace horavia {

inline constexpr const char* msg_countries_limit = "Countries limit reached!";
inline constexpr const char* msg_zones_limit = "Time Zones limit reached!";
inline constexpr const char* msg_cities_limit = "Cities limit reached!";
// Shown once by load_cities when clamp_city_indices had to change any city.
inline constexpr const char* msg_cities_clamped =
    "Some cities refer to a time zone or country that is not in the tables; they now use the nearest entry.";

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

// Throw io_error; read from state.app_dir.
void load_countries(app_state& state, message_service& messages);
void load_zones(app_state& state, message_service& messages);
// Also converts positions to map pixels and sets state.cities_loaded (false
// from its start, true once the file has been read in full). Then brings the
// cities' indices into the loaded tables, showing msg_cities_clamped once if
// that changed any city.
void load_cities(app_state& state, message_service& messages, map_size size);

// Brings every city's zone and country index into the loaded tables: below 0
// becomes 0, at or above the count becomes the last entry. A table with no
// entries leaves its indices alone. Returns how many cities had to be changed.
int clamp_city_indices(tables& data);

// Rewrites the user's "city.dat" (city_file_path) from the table, through a temporary file so
// that a failed write leaves the old file whole. Does nothing unless the
// cities were loaded in full. Throws io_error.
void save_cities(const app_state& state, map_size size);

// The bytes save_cities writes, for tests and the writer itself. A number
// that would fill its whole field gets one blank before it (the first field
// excepted), so that it cannot merge with the number before it. A CR or a
// Ctrl-Z in a name would end the line or the file on the next load and lose
// the cities behind it; each is written as a blank.
std::string format_cities(const tables& data, map_size size);

} // namespace horavia
