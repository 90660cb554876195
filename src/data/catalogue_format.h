#pragma once
// The compact form of the city catalogue: fixed-width records, offset tables
// and names already folded for finding, read in place (mapped) without
// parsing anything, checked once as a whole when it is opened.
//
// tools/make_shipped_data.py writes it (shipped_data/compact_catalogue.py);
// write_compact_catalogue below writes the same bytes from a catalogue in
// text (catalogue_text.h). All numbers are unsigned little-endian; "u32" is
// 4 bytes, "u16" 2. A "text" is an offset into the text pool, where every
// text ends at a line feed (names hold none).
//
//     header, 48 bytes:
//       "Horavia cities 3"                16 bytes
//       file size, cities C, regions R, tz zones Z, name lists L, names N,
//       text pool size T, folded pool size F     u32 each
//     cities, 20 bytes each, from the largest population down:
//       name (text, Windows-1252)  u32     country row  u16
//       region                     u16     zone row     u16
//       tz zone                    u16     x, y         u16 each
//       population                 u32     (region, tz zone: of the lists below)
//     regions, R texts (Windows-1252; "" where a city has none), u32 each
//     tz zones, Z texts (IANA names), u32 each
//     cities of each tz zone: Z + 1 starts (u32) into the list that follows,
//       the last equal to C; then C city indices (u32), each zone's in
//       catalogue order
//     name lists, L texts: each list's tag (see below), u32 each
//     names, the search keys, in three columns:
//       N + 1 starts (u32) into the folded pool, from 0 up to F
//       N owners (u32): city index << 8 | name list
//       N shown names (text, UTF-8)
//     text pool, T bytes
//     folded pool, F bytes: each name as fold_utf8_all_scripts folds it,
//       ended by a line feed
//
// The names run city by city in catalogue order, and within a city by name
// list and then as the city lists them: so one scan of the folded pool meets
// the largest cities first, and a city's own name before its other names.
// List 0 ("name") is each city's own name, list 1 ("other") the names in any
// script people also know it by ("Kyiv", "München", "Москва"). More lists
// (names in one language, tagged with its code) may follow: the reader finds
// them all; a city may hold any number of names in any list.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors.h"

namespace horavia {

inline constexpr std::string_view compact_catalogue_magic = "Horavia cities 3";
inline constexpr std::uint32_t own_name_list = 0;
inline constexpr std::uint32_t other_name_list = 1;

// A catalogue that cannot be read as one: its text names the file and where
// it went wrong, e.g. "The city catalogue \"cities.cat\" is damaged at line
// 7" (a text catalogue) or "... is damaged at byte 4096". A missing or
// unreadable file is an io_error instead.
class catalogue_error : public app_error {
public:
    using app_error::app_error;
};

namespace catalogue_bytes {

inline std::uint32_t u32_at(const char* p) {
    unsigned char b[4];
    std::memcpy(b, p, 4);
    return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
           static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

inline std::uint16_t u16_at(const char* p) {
    unsigned char b[2];
    std::memcpy(b, p, 2);
    return static_cast<std::uint16_t>(b[0] | b[1] << 8);
}

} // namespace catalogue_bytes

// One city's record.
struct catalogue_city {
    std::string_view name;        // Windows-1252, as "city.dat" stores it
    std::int32_t region = 0;      // index of regions
    std::int32_t country_ind = 0; // row of "country.dat"
    std::int32_t zone_ind = 0;    // row of "zones.dat" keeping this city's time
    std::int32_t tz = 0;          // index of tz zones
    std::int64_t population = 0;
    std::int32_t x = 0; // map pixels
    std::int32_t y = 0;
};

// A checked view of compact catalogue bytes, which must outlive it.
class catalogue_view {
public:
    catalogue_view() = default;
    // Throws catalogue_error naming `file_name` where the bytes are no
    // compact catalogue, or one whose fields lie outside what they index.
    static catalogue_view check(std::string_view bytes, const std::string& file_name);

    std::uint32_t city_count() const { return cities_; }
    catalogue_city city(std::uint32_t i) const;
    std::uint32_t region_count() const { return regions_; }
    std::string_view region(std::uint32_t i) const;
    std::uint32_t tz_count() const { return tz_zones_; }
    std::string_view tz_name(std::uint32_t i) const;
    // The cities of tz zone `tz`, in catalogue order: indices first..last-1 of tz_city.
    std::uint32_t tz_first(std::uint32_t tz) const;
    std::uint32_t tz_city(std::uint32_t k) const;

    std::uint32_t list_count() const { return lists_; }
    std::string_view list_tag(std::uint32_t list) const;
    std::uint32_t name_count() const { return names_; }
    // All folded names, each ended by a line feed; name k is [name_start(k), name_start(k + 1) - 1).
    std::string_view folded() const { return {folded_, folded_size_}; }
    std::uint32_t name_start(std::uint32_t k) const {
        return catalogue_bytes::u32_at(base_ + name_start_at_ + 4 * k);
    }
    // The name whose folded text holds byte `at` of folded(), searched from name `from` on.
    std::uint32_t name_at(std::size_t at, std::uint32_t from) const;
    std::uint32_t name_city(std::uint32_t k) const {
        return catalogue_bytes::u32_at(base_ + name_owner_at_ + 4 * k) >> 8;
    }
    std::uint32_t name_list(std::uint32_t k) const {
        return catalogue_bytes::u32_at(base_ + name_owner_at_ + 4 * k) & 0xFF;
    }
    std::string_view name_shown(std::uint32_t k) const; // UTF-8

private:
    std::string_view text(std::uint32_t offset) const;
    std::string_view column(std::size_t at) const;

    const char* base_ = nullptr;
    std::uint32_t cities_ = 0, regions_ = 0, tz_zones_ = 0, lists_ = 0, names_ = 0;
    std::size_t city_at_ = 0, region_at_ = 0, tz_at_ = 0, tz_start_at_ = 0, tz_city_at_ = 0, list_at_ = 0;
    std::size_t name_start_at_ = 0, name_owner_at_ = 0, name_shown_at_ = 0;
    const char* text_ = nullptr;
    std::size_t text_size_ = 0;
    const char* folded_ = nullptr;
    std::size_t folded_size_ = 0;
};

// What write_compact_catalogue lays out: a city with its names, and the lists.
struct catalogue_entry {
    std::string name; // Windows-1252
    std::uint32_t region = 0, country_ind = 0, zone_ind = 0, tz = 0;
    std::uint32_t population = 0, x = 0, y = 0;
    struct other_name {
        std::uint32_t list = other_name_list;
        std::string text; // UTF-8
    };
    std::vector<other_name> other_names; // the own name is list 0 by itself
};

struct catalogue_source {
    std::vector<std::string> regions;  // Windows-1252
    std::vector<std::string> tz_names; // IANA
    std::vector<std::string> list_tags{"name", "other"};
    std::vector<catalogue_entry> cities; // from the largest population down
};

// The compact bytes of `source`, its names folded here. Fields are taken as
// they are: check() refuses what does not fit.
std::string write_compact_catalogue(const catalogue_source& source);

} // namespace horavia
