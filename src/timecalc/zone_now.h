#pragma once
// The time now at a city, for the Here clock's Now, the timer and the
// commands' default time and date.
//
// Where the city's zone keeps the system's present offset (or its line in
// "zones.tz" names the system's own zone), that is the system's local time,
// to the millisecond. Elsewhere it is the present UTC time shifted by the
// zone's bias under the rule in force: the database's offset for a zone it
// decides, else the fixed rule on the zone's own date (found with its
// standard offset) in that date's year. So a clock never shows one city's
// time under another's name.

#include <cstdint>
#include <string>
#include <vector>

#include "data/app_state.h"
#include "platform/services.h"

namespace horavia {

// The time at city city_ind of the state when the system's clock reads
// system_now, under the state's rule: the database decides the zones it knows
// while the exact rule is on, and a city with its own zone ("city.tz") takes
// that zone's offset. A system_now without its UTC offset is returned as it
// is. The result carries the zone's offset.
local_time now_at_city(const app_state& state, std::int32_t city_ind, const local_time& system_now);

// Marks the zones whose line in `zone_names` ("zones.tz") is the zone `name`.
void note_system_zone(app_state& state, const std::string& name, const std::vector<std::string>& zone_names);

} // namespace horavia
