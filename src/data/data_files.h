#pragma once
// Reading "country.dat", "zones.dat" and "city.dat" into the tables and
// writing "city.dat" back.
//
// Every loader fills its table from the start and sets its count only once the
// file has been read; on an io_error the count stays 0. Reaching a table's
// capacity shows its limit message and stops reading, which is no error.

#include <string>

#include "data/app_state.h"
#include "platform/services.h"

namespace horavia {

inline constexpr const char* msg_countries_limit = "Countries limit reached!";
inline constexpr const char* msg_zones_limit = "Time Zones limit reached!";
inline constexpr const char* msg_cities_limit = "Cities limit reached!";

// Size of the map area in pixels; positions in "city.dat" are ten-thousandths of it.
struct map_size {
    int width = 437;
    int height = 291;
};

// Position conversions, in 80-bit extended precision, halves rounded to even.
std::int32_t file_to_pixel(std::int32_t file_value, int extent);  // Round(v * 0.0001 * extent)
std::int32_t pixel_to_file(std::int32_t pixel, int extent);       // Round(p / extent * 10000)

// Throw io_error; read from state.app_dir.
void load_countries(app_state& state, message_service& messages);
void load_zones(app_state& state, message_service& messages);
// Also converts positions to map pixels and sets state.cities_loaded.
void load_cities(app_state& state, message_service& messages, map_size size);

// Brings every city's zone and country index into the loaded tables.
// Returns how many cities had to be changed.
int clamp_city_indices(tables& data);

// Rewrites app_dir + "city.dat" from the table, through a temporary file so
// that a failed write leaves the old file whole. Does nothing unless the
// cities were loaded in full. Throws io_error.
void save_cities(const app_state& state, map_size size);

// The bytes save_cities writes, for tests and the writer itself.
std::string format_cities(const tables& data, map_size size);

} // namespace horavia
