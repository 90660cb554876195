#pragma once
// The first start's home city: the city of the system's own time zone.
//
// The zone is the one the system names (TZ, the /etc/localtime link,
// /etc/timezone) under its current name ("Europe/Kiev" is "Europe/Kyiv"), or
// for a bare copy of a zone file at /etc/localtime the zone whose file it
// is. Its own city comes from the catalogue (Europe/Berlin gives Berlin) or,
// where the catalogue has none of that zone, from the zone table
// (Pacific/Chatham gives Chatham, at the table's coordinates), and is added
// to the list with its own zone where the list lacks it, as Add City adds a
// city. Where neither can be had (a full list, no catalogue), a listed city
// that keeps the zone's rules is taken (choose_home_city), never one whose
// rules differ.
//
// Without "zones.tz" beside the tables, or without a database, the list
// alone decides, by the zone's city part and the present offset, as it
// always did.

#include <cstdint>
#include <string>

#include "data/app_state.h"
#include "platform/services.h"
#include "timecalc/exact_dst.h"

namespace horavia {

struct first_start_places {
    std::string zoneinfo;                     // "" for default_zoneinfo_folder()
    std::string localtime = "/etc/localtime"; // read only when the system names no zone
    // Whether the zone's own city may join the list: a true first start (no
    // settings file); a settings file without a home city keeps the list as it is.
    bool may_add = true;
};

// The home city's index; a city it adds stands behind the last one. Never throws.
std::int32_t first_start_home_city(app_state& state, const clock_service& clock, const tz_source_opener& open,
                                   const first_start_places& places = {});

} // namespace horavia
