#pragma once
// The home city of a first start: the city of the system's own time zone, so
// that a new user's Here clock tells their own time under their own city.
// This part chooses among the cities of the list; map/first_start_city.h
// finds the zone and adds the zone's own city where the list lacks it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/app_state.h"
#include "data/city_catalogue.h"
#include "timecalc/zone_tables.h"

namespace horavia {

struct home_city_clues {
    std::string system_zone;             // its current name, "America/New_York"; "" none
    std::vector<std::string> zone_names; // "zones.tz": entry i names zone i
    // Whether the tz zone named keeps the system zone's offsets and changes
    // over the coming years; null where the database cannot tell.
    std::function<bool(const std::string& tz_name)> keeps_system_rules;
    std::int32_t country_ind = -1; // the system zone's row of "country.dat"; -1 unknown
    // Without keeps_system_rules only: the system's offset now and zone i's
    // offset now (seconds east of UTC), none where unknown.
    std::optional<std::int32_t> system_offset;
    std::function<std::optional<std::int32_t>(std::int32_t zone_ind)> zone_offset;
};

// The tz zone a listed city keeps under the exact rule: its own ("city.tz"),
// else its zone row's line of "zones.tz"; "" for none.
std::string listed_city_zone(const tables& data, const std::vector<std::string>& zone_names,
                             std::int32_t city_ind);

// In this order: the first city whose own zone is the system's zone; else the
// first whose zone row's line names it; else the first named as the zone
// name's city part ("America/New_York" gives "New York", accents and case
// aside) that keeps the system's rules; else the first that keeps them, of
// the system zone's country first; else city 0. Never a city whose rules
// differ. Without keeps_system_rules (no database, no "zones.tz") the city
// part and then the present offset decide, as they always did.
std::int32_t choose_home_city(const tables& data, const home_city_clues& clues);

// The first listed city named as the system zone's city part ("America/New_York"
// gives "New York", accents and case aside) that keeps its rules (any, without
// keeps_system_rules).
std::optional<std::int32_t> listed_zone_city(const tables& data, const home_city_clues& clues);

// The listed city that is the catalogue's `city`: the same name (accents and
// case aside) with the city's own zone, or one that keeps its rules.
std::optional<std::int32_t> listed_catalogue_city(const tables& data, const home_city_clues& clues,
                                                  const catalogue_match& city);

// The catalogue's own city of `zone` (a current name; the catalogue's names
// are read through `links`, as it may keep old ones): the one named as the
// zone name's city part, else the largest of that zone; nothing where the
// catalogue has none. The match carries the zone's current name.
std::optional<catalogue_match> catalogue_city_of_zone(const city_catalogue& cat, const zone_links& links,
                                                      const std::string& zone);

// "America/Argentina/Buenos_Aires" gives "Buenos Aires".
std::string zone_city_part(const std::string& zone);

} // namespace horavia
