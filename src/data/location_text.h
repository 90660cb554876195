#pragma once
// The line that names a city where it lies: "city, zone, country".

#include <cstdint>
#include <string>

#include "data/app_state.h"
#include "data/tables.h"

namespace horavia {

// "Tokyo, (UTC+09:00) Osaka, Sapporo, Tokyo, Japan": the city's name, its
// zone's name and its country's name, converted from the stored bytes to
// UTF-8, the zone's and the country's in the chosen language
// (shown_names.h). A zone or country outside its table reads as "".
std::string location_text(const tables& t, std::int32_t city_ind);

// labels.location := location_text(t, city_ind), built only when the city's
// index or record differs from what it was last built from: the zone and
// country names do not change while the program runs. Counts a change of the
// text in labels.location_changes, and returns whether it changed.
bool follow_location(clock_labels& labels, const tables& t, std::int32_t city_ind);

} // namespace horavia
