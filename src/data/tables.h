#pragma once
// The three reference tables: countries, time zones and cities.
//
// Names are kept as the bytes of their line in the data file (Windows-1252 in
// the shipped files) and written back unchanged.

#include <array>
#include <cstdint>
#include <string>

namespace horavia {

inline constexpr int max_countries = 240;
inline constexpr int max_zones = 90;
inline constexpr int max_cities = 100;

struct zone_rec {
    std::string name;
    std::int32_t offset = 0;   // tenths of an hour, sign of a bias: UTC+10:00 is -100
    std::uint8_t dst_rule = 0; // 0 northern, 1 southern, anything else none
    std::int32_t extra = 0;    // kept from the file, used nowhere
};

struct city_rec {
    std::string name;
    std::int32_t zone_ind = 0;    // index into zone_table
    std::int32_t country_ind = 0; // index into country_names
    std::int32_t x = 0;           // map pixels in memory; ten-thousandths of the width in "city.dat"
    std::int32_t y = 0;           // map pixels in memory; ten-thousandths of the height in "city.dat"
    // The city's own IANA zone ("Europe/Lisbon"), kept in "city.tz" beside
    // "city.dat" (data/city_zones.h); "" where its zone row serves. Only the
    // exact daylight-saving rule reads it.
    std::string tz_name = {};
    // The name the city is shown by where "city.dat" cannot hold it (UTF-8,
    // "ロンドン" for a stored "London"), and the language it was chosen in,
    // kept in "city.names" (data/city_local_names.h); "" for the stored name.
    std::string local_name = {};
    std::string local_language = {};
    bool operator==(const city_rec&) const = default;
};

// Entries at and above a count are not part of their table.
struct tables {
    std::array<std::string, max_countries> country_names{};
    std::int32_t country_count = 0;
    std::array<zone_rec, max_zones> zone_table{};
    std::int32_t zone_count = 0;
    std::array<city_rec, max_cities> city_table{};
    std::int32_t city_count = 0;
};

// Checked look-ups. Anything outside the loaded part of a table answers with a
// blank entry instead of reading past the table, so a damaged index never crashes.
const city_rec& city_at(const tables& t, std::int32_t city_ind);
const zone_rec& zone_at(const tables& t, std::int32_t zone_ind);
const std::string& country_at(const tables& t, std::int32_t country_ind);
const zone_rec& zone_of_city(const tables& t, std::int32_t city_ind);

} // namespace horavia
