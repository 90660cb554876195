#pragma once
// Finding a city by a few characters of its name, zone or country.

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables.h"

namespace horavia {

// The first city at or after `start` whose name, zone name and country name,
// joined with nothing between them, contain `text`, with the ASCII letters of
// both folded to capitals. The comparison is on stored bytes (Windows-1252),
// so a text from the search edit is converted with utf8_to_cp1252 first, and
// letters beyond ASCII match only in the same case. A text of ASCII only also
// matches the joined names with their accents left out (fold_cp1252: "sao
// paulo" finds "S\xe3o Paulo"); a city matches either way, so the cities a
// text matched before are found as before, in table order. An empty text matches no
// city. Returns the city's index, or -1 when no city from `start` to the end
// of the table matches, as when start is at or beyond city_count. A negative
// start searches from the first city.
std::int32_t find_city(const tables& t, std::int32_t start, const std::string& text);

// The cities a typed text (UTF-8) names, in table order, as a person types a
// city on the command line: accents, case and punctuation optional ("sao
// paulo" names "São Paulo", "St Johns" "St. John's"). Those whose whole name
// equals it when there are any, so that a whole name picks its city even
// where other cities match too; else every city whose name, zone name and
// country name, joined, contain it. "NAME, COUNTRY" ("London, Canada") keeps
// the cities whose country name contains COUNTRY. Empty for an empty text.
// With `names_only`, the zone and country names are left out of the joined
// text: the cities whose own name holds it.
std::vector<std::int32_t> cities_named_by(const tables& t, const std::string& text, bool names_only = false);

} // namespace horavia
