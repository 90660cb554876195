#pragma once
// The country and zone names the user sees. The tables and their files hold
// them in English, and keep them so (city.dat, the settings and the
// command line's JSON name them as stored); what is shown is in the chosen
// language where the catalogue of names has it, else as stored.

#include <string>

#include "data/tables.h"

namespace horavia {

// "Germany" -> "Deutschland" under German. UTF-8 in and out.
std::string shown_country_name(const std::string& english);

// "(UTC+01:00) Central Europe" -> "(UTC+01:00) Mitteleuropa" under German:
// the words after the offset are translated, the offset stays. UTF-8 in and out.
std::string shown_zone_name(const std::string& english);

// The name a city is shown by (UTF-8): the one chosen for it in the
// language the program speaks where "city.dat" could not hold it, else its
// stored name.
std::string shown_city_name(const city_rec& city);

} // namespace horavia
