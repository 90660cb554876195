#pragma once
// The home city of a first start: the city of the system's own time zone, so
// that a new user's Here clock tells their own time under their own city.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/app_state.h"
#include "platform/services.h"
#include "timecalc/exact_dst.h"

namespace horavia {

struct home_city_clues {
    std::string system_zone;                   // "America/New_York"; "" none
    std::vector<std::string> zone_names;       // "zones.tz": entry i names zone i
    std::optional<std::int32_t> system_offset; // seconds east of UTC now; none unknown
    // Zone i's offset now (seconds east of UTC) as the time-zone database
    // gives it; none for a zone it does not know. Asked only when the names
    // find no city.
    std::function<std::optional<std::int32_t>(std::int32_t zone_ind)> zone_offset;
};

// In this order: the first city whose own zone ("city.tz") is the system's
// zone; else the first whose zone's line in "zones.tz" names it; else the first whose name is the zone name's
// city part
// ("America/New_York" gives "New York", accents and case aside); else the
// first whose zone has the system's present offset; else city 0.
std::int32_t choose_home_city(const tables& data, const home_city_clues& clues);

// choose_home_city for the state's tables, with "zones.tz" beside them, the
// clock's zone and offset, and the database that `open` gives (opened only
// when the names find nothing). Never throws.
std::int32_t first_start_home_city(const app_state& state, const clock_service& clock,
                                   const tz_source_opener& open);

} // namespace horavia
