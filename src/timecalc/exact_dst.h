#pragma once
// Exact daylight saving: zones named in "zones.tz" take their bias from the
// time-zone database instead of the fixed window; the others keep the fixed
// rule. Nothing here runs unless settings.exact_dst is on.
//
// The conversion is one instant: the active clock's time t on the displayed
// date is a wall-clock time at the active clock's city (the home city with the
// Here clock active, the current city with the There clock active). Its bias
// there turns it into UTC, and the other city's bias is the one in force at
// that same UTC instant, so the pair stays right across a change even when
// the two cities change on different days or at different hours.
//
// A wall-clock time that a change skips (02:30 on the spring day in New York)
// moves forward by the gap, as calendars read it: 02:30 is 03:30 summer time,
// 07:30 UTC, so the other clock and both summer-time flags tell of that one
// instant. One that a change repeats (01:30 twice on the autumn day) takes
// the offset before the change, the earlier of the two instants.
//
// The year is the caller's, the one of the running clock: the date controls
// hold none. 29 February in a year without one is taken as 1 March.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/app_state.h"
#include "timecalc/daylight.h"
#include "timecalc/tz_source.h"

namespace horavia {

inline constexpr const char* zone_names_file = "zones.tz";

// The names in a "zones.tz" text: entry i names zone i of "zones.dat", "" for
// none. Lines end at LF, CR LF or CR, and a Ctrl-Z ends the text; blanks and
// tabs around a name do not count. Lines past max_zones are dropped.
std::vector<std::string> parse_zone_names(std::string_view content);

// The names in app_dir + "zones.tz". The file is optional: a missing or
// unreadable one gives no names. Never throws.
std::vector<std::string> load_zone_names(const std::string& app_dir);

struct unknown_zone_name {
    std::int32_t zone_ind = 0;
    std::string tz_name; // the bytes of its line in "zones.tz"
    std::string problem; // why its zone file cannot be used; "" when there is none
    friend bool operator==(const unknown_zone_name&, const unknown_zone_name&) = default;
};

// A city's own zone (from "city.tz") whose zone file cannot be used.
struct damaged_city_zone {
    std::int32_t city_ind = 0;
    std::string tz_name;
    std::string problem; // why its zone file cannot be used
    friend bool operator==(const damaged_city_zone&, const damaged_city_zone&) = default;
};

// What the user should hear about the names once per run.
struct exact_zone_report {
    bool no_database = false;               // names were given, the database cannot be read
    std::vector<unknown_zone_name> unknown; // names the database does not know or cannot read, in zone order
    // Cities' own zones whose zone files are damaged, in city order. One the
    // database simply lacks falls back to the city's zone row without a word
    // (city_tz_id).
    std::vector<damaged_city_zone> damaged_cities;
    bool empty() const { return !no_database && unknown.empty() && damaged_cities.empty(); }
};

// Resolves names[i] for every loaded zone i against `source` into
// state.exact_zones; a zone without a name, or whose name the source does not
// know, keeps the fixed rule. A null source leaves every zone to it.
exact_zone_report resolve_zone_names(app_state& state, std::shared_ptr<const tz_source> source,
                                     const std::vector<std::string>& names);

using tz_source_opener = std::function<std::shared_ptr<const tz_source>()>;

// Once per run, after the tables are loaded: reads "zones.tz" beside the data
// files, opens the database (only when some zone or city has a name) and
// resolves the names. Later calls change nothing and report nothing, so each unknown name
// is reported once. Never throws: without the file or the database every zone
// keeps the fixed rule.
exact_zone_report init_exact_zones(app_state& state, const tz_source_opener& open = system_tz_source);

// A first start's rule: the exact one where "zones.tz" names a zone the
// database knows, with what init_exact_zones (run here) has to say of the
// names; nothing where the fixed rule stays (no "zones.tz", no database),
// which then needs no word. Never throws.
std::optional<exact_zone_report> first_start_exact_rule(app_state& state,
                                                        const tz_source_opener& open = system_tz_source);

// The one message to show for a report (UTF-8), naming each zone whose name
// is unknown, and each city whose own zone's file is damaged, with the file
// that names it and the fault; "" when there is nothing to say.
std::string exact_zone_message(const tables& data, const exact_zone_report& report);

// The database id zone row zone_ind takes its bias from under the exact rule;
// no_tz_zone where the fixed rule decides (also for a null `exact`, a
// database not opened, or a row past the loaded ones). Never throws.
std::int32_t zone_tz_id(const exact_zone_table* exact, const tables& data, std::int32_t zone_ind);

struct zone_biases {
    bias_result from;
    bias_result to;
};

// The database id a city's bias comes from under the exact rule: its own zone
// (city_rec::tz_name, from "city.tz") where the database knows it, else its
// zone row's; no_tz_zone where the fixed rule decides (also for a null
// `exact`). An own zone the database lacks falls back to the zone row
// quietly: the row keeps the city's offsets all year. Never throws.
std::int32_t city_tz_id(const exact_zone_table* exact, const tables& data, std::int32_t city_ind);

// Both cities' biases under `rules` when the wall clock of from_city (the
// active clock's) shows t (minutes after midnight) on `date`, through one
// instant as the header comment describes, each city through city_tz_id. A
// city the database does not decide takes its zone row's fixed rule: the
// from city on `date`, the other on its own date at that instant, found with
// its standard offset. std::nullopt when neither city is decided by the
// database (always while rules.exact is null): the fixed rule then decides
// everything. Never throws.
std::optional<zone_biases> exact_city_pair_biases(const tables& data, const dst_rules& rules,
                                                  std::int32_t from_city, std::int32_t to_city,
                                                  civil_date date, std::int32_t t);

} // namespace horavia
