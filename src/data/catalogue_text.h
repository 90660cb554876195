#pragma once
// The city catalogue in text, as the first catalogues were written and as a
// person may still write one by hand. UTF-8 text with LF line ends:
//
//     Horavia cities 2
//     R                 then R lines: the first-level regions' names
//     Z                 then Z lines: the IANA tz zones' names
//     C                 then C lines, one a city, 9 fields split by tabs:
//     name  region  country  zone_row  tz  population  x  y  other_names
//
// region and tz are 0-based lines of the two lists above, country and
// zone_row rows of "country.dat" and "zones.dat", x and y map pixels of the
// 437 x 291 map (0 <= x < 437, 0 <= y < 291). Names and regions hold only
// letters Windows-1252 has, so that a "city.dat" line can store them;
// other_names are the names in any script people also know the city by
// ("Kyiv", "München", "Москва"), joined by commas, "" for none. Cities run
// from the largest population down.
//
// The first catalogues ("Horavia cities 1") were Windows-1252 text with the
// first 8 fields and no other names; they are read as well.

#include <string>
#include <string_view>

#include "data/catalogue_format.h"

namespace horavia {

// Whether the bytes begin as a catalogue in text does.
bool is_catalogue_text(std::string_view bytes);

// Throws catalogue_error naming `file_name` and the line where the bytes are
// no catalogue.
catalogue_source parse_catalogue_text(std::string_view bytes, const std::string& file_name);

} // namespace horavia
