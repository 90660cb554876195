#pragma once
// Finding a city by a few characters of its name, zone or country.

#include <cstdint>
#include <string>

#include "data/tables.h"

namespace horavia {

// The first city at or after `start` whose name, zone name and country name,
// joined with nothing between them, contain `text`, with the ASCII letters of
// both folded to capitals. The comparison is on stored bytes (Windows-1252),
// so a text from the search edit is converted with utf8_to_cp1252 first, and
// letters beyond ASCII match only in the same case. An empty text matches no
// city. Returns the city's index, or -1 when no city from `start` to the end
// of the table matches, as when start is at or beyond city_count. A negative
// start searches from the first city.
std::int32_t find_city(const tables& t, std::int32_t start, const std::string& text);

} // namespace horavia
