#pragma once
// What must hold for any input to the loaders, the settings file and the city
// search: each check takes the raw bytes a fuzzer made and returns "" when
// every property holds, else what went wrong. The fuzz targets abort on a
// non-empty answer; the regression test runs every kept input through the
// same checks.

#include <string>

namespace horavia::fuzz {

// "city.dat": a parse either fails with "Invalid numeric input" and an empty
// table, or gives 1 to 100 cities; the saved form of those cities loads back
// to the same table and saves to the same bytes; text after a Ctrl-Z is
// reported as lost.
std::string check_city_file(const std::string& bytes);

// "country.dat": 1 to 240 names without CR; written one per line, they load
// back the same.
std::string check_country_file(const std::string& bytes);

// "zones.dat": as the cities, with names and three numbers per zone; the
// daylight-saving rule holds the low 8 bits of its number.
std::string check_zone_file(const std::string& bytes);

// The settings file. The input is the file's text, then NUL, a section, NUL,
// a key, NUL, a value. Reading and writing back unchanged gives the same
// bytes; a write that is accepted reads back as written, also after the text
// is read again, changes no other key, and changes exactly one line or adds
// the lines of the key (and its section); a refused write changes nothing.
std::string check_settings_write(const std::string& bytes);

// The city search. The input's first byte is the start index, the second the
// number of countries, the third the number of zones; then NUL-separated
// texts: the search text, the countries, the zones, then city names with
// their zone and country indices in the byte before each name. The result
// must be the first matching city from the start, by a plain reference
// search: the text in any ASCII case, or, for a text of ASCII alone, in the
// names with their accents left out; a character the search cannot fold
// never matches a typed one. Searching again from the match finds it again.
std::string check_city_search(const std::string& bytes);

// A compiled zone file (TZif) as the exact daylight-saving rule reads it:
// parsing never crashes nor reads outside the input (the sanitizers watch), a
// refused file hands on nothing, an accepted one has a type, its changes in
// order and every type and abbreviation index in range; at any instant (the
// ends of time, each change and next to it, the years of its rule) its offset
// is one of its own types' or its rule's, and a wall-clock time's reading
// agrees with the offsets at the instants it names.
std::string check_tzif_file(const std::string& bytes);

// The city catalogue, in either form. The input is a text to find, NUL, then
// the file's bytes. Reading either refuses the file with a catalogue_error
// (no other failure, no read outside the input: the sanitizers watch) or
// gives a catalogue whose every field lies inside what it indexes, whose
// zone index holds each city once under its own zone, and whose find gives,
// in order, what a plain search over every city's names gives.
std::string check_catalogue_file(const std::string& bytes);

} // namespace horavia::fuzz
