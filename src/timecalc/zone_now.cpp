/*
 * Works out the local time at a city from the system's clock reading. now_at_city finds the city's
 * zone and decides whether it is the system's own; now_at then returns the reading unchanged or
 * moves it through UTC to the zone's offset, which zone_offset_at takes from the database or from
 * the zone row. note_system_zone stores the name and marks that now_at_city reads, so it has to
 * run before them and again when the system's zone changes.
 */
#include "timecalc/zone_now.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "timecalc/calendar.h"
#include "timecalc/daylight.h"
#include "timecalc/exact_dst.h"
#include "timecalc/time_units.h"

namespace horavia {
namespace {

// The offset (seconds east of UTC) at an instant: the database's for `id`,
// else the zone row's under the fixed rule.
std::int64_t zone_offset_at(const tables& data, const exact_zone_table* exact, std::int32_t zone_ind,
                            std::int32_t id, std::int64_t utc) {
    if (id != no_tz_zone && exact && exact->source)
        return exact->source->at_utc(id, utc).utc_offset;
    const zone_rec& zone = zone_at(data, zone_ind);
    // One unit of the row's offset is 6 minutes, counted west of UTC, so -10 gives 3600 seconds
    // east.
    const std::int64_t standard = -static_cast<std::int64_t>(zone.offset) * 6 * 60;
    // The fixed rule needs the local date, and the local date needs an offset; the standard offset
    // breaks the circle. At 23:30 UTC a zone one hour east is already asked about the next day.
    const civil_date day = civil_date_of_days(floor_div(utc + standard, seconds_per_day));
    return -static_cast<std::int64_t>(fixed_rule_bias(zone, day).bias) * 60;
}

local_time now_at(const tables& data, const exact_zone_table* exact, std::int32_t zone_ind, std::int32_t id,
                  bool system_zone, const local_time& system_now) {
    // Without its offset the reading cannot be turned into UTC. The test also makes the
    // dereference of utc_offset below valid.
    if (!system_now.utc_offset || system_zone)
        return system_now;
    const std::int64_t utc = utc_seconds_of(system_now);
    const std::int64_t offset = zone_offset_at(data, exact, zone_ind, id, utc);
    if (offset == *system_now.utc_offset)
        return system_now;
    const std::int64_t local = utc + offset;
    const std::int64_t days = floor_div(local, seconds_per_day);
    // Since days was rounded down, secs lies in 0..86399 even before 1970, and the fields need no
    // correction: 45296 gives 12:34:56.
    const std::int64_t secs = local - days * seconds_per_day;
    const civil_date d = civil_date_of_days(days);
    local_time t;
    t.year = d.year;
    t.month = d.month;
    t.day = d.day;
    t.hour = static_cast<int>(secs / 3600);
    t.minute = static_cast<int>(secs / 60 % 60);
    t.second = static_cast<int>(secs % 60);
    // Offsets are whole seconds, so the fraction of a second is the same in both zones.
    t.millisecond = system_now.millisecond;
    t.utc_offset = static_cast<std::int32_t>(offset);
    return t;
}

} // namespace

local_time now_at_city(const app_state& state, std::int32_t city_ind, const local_time& system_now) {
    if (state.data.city_count <= 0)
        return system_now;
    const city_rec& city = city_at(state.data, city_ind);
    const std::int32_t zone_ind = city.zone_ind;
    // With the exact rule off the pointer is null, and zone_offset_at then uses the zone row's
    // fixed rule.
    const exact_zone_table* exact = state.settings.exact_dst ? &state.exact_zones : nullptr;
    const std::int32_t id = city_tz_id(exact, state.data, city_ind);
    bool system_zone = zone_ind >= 0 && zone_ind < max_zones &&
                       state.system_zone.is_system[static_cast<std::size_t>(zone_ind)];
    // A city's own zone, where the database decides it, says for itself whether it is the system's.
    if (id != no_tz_zone && id != zone_tz_id(exact, state.data, zone_ind))
        system_zone = city.tz_name == state.system_zone.name;
    return now_at(state.data, exact, zone_ind, id, system_zone, system_now);
}

void note_system_zone(app_state& state, const std::string& name, const std::vector<std::string>& zone_names) {
    state.system_zone.name = name;
    // The marks are cleared before the name is tested, so an empty name leaves none over from the
    // zone noted before.
    state.system_zone.is_system.fill(false);
    if (name.empty())
        return;
    // The list may be longer or shorter than the marks: lines past max_zones are ignored, and
    // zones without a line stay unmarked.
    const std::size_t count = std::min(zone_names.size(), static_cast<std::size_t>(max_zones));
    for (std::size_t i = 0; i < count; ++i)
        state.system_zone.is_system[i] = zone_names[i] == name;
}

} // namespace horavia
