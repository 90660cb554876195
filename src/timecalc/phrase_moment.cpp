/*
 * Converts between instants and wall-clock times at one city, and explains times that a change of
 * the clocks skips or repeats. city_utc_minutes goes from clock to instant; city_wall_clock goes
 * back, straight from the database where it decides the city, else by trying guesses through
 * city_utc_minutes. city_wall_change yields both readings of a doubtful time, and wall_change_text
 * puts them into a sentence.
 */
#include "timecalc/phrase_moment.h"

#include "platform/translation.h"
#include "timecalc/exact_dst.h"
#include "timecalc/plan_text.h"
#include "timecalc/time_units.h"
#include "timecalc/world_clocks.h"

namespace horavia {
namespace {

// Stays within 0 to 1439 for negative counts too: -30 gives 1410.
std::int32_t minute_of_day(std::int64_t minutes) {
    return static_cast<std::int32_t>(minutes - floor_div(minutes, minutes_per_day) * minutes_per_day);
}

} // namespace

std::int64_t city_utc_minutes(const tables& data, const exact_zone_table* exact, std::int32_t city,
                              civil_date date, std::int32_t t) {
    moment_request r;
    r.home_city = r.other_city = city;
    r.date = date;
    r.t = t;
    r.exact = exact;
    return moment_shown(data, r).utc_minutes;
}

wall_clock city_wall_clock(const tables& data, const exact_zone_table* exact, std::int32_t city,
                           std::int64_t utc_minutes) {
    // Start from the zone's standard offset and correct by what the clocks
    // make of the guess; a few rounds settle any offset a day can hold.
    // Where the database decides the city, its offset at the instant says it all.
    const std::int32_t id = city_tz_id(exact, data, city);
    if (id != no_tz_zone && exact && exact->source) {
        const std::int64_t at = utc_minutes + exact->source->at_utc(id, utc_minutes * 60).utc_offset / 60;
        return {civil_date_of_days(floor_div(at, minutes_per_day)), minute_of_day(at)};
    }
    // The zone's offset counts steps of six minutes, positive to the west, so 50 becomes -300
    // minutes east of UTC.
    const std::int64_t standard = -std::int64_t{zone_of_city(data, city).offset} * 6;
    std::int64_t local = utc_minutes + standard;
    for (int round = 0; round < 4; ++round) {
        const civil_date d = civil_date_of_days(floor_div(local, minutes_per_day));
        const std::int64_t at = city_utc_minutes(data, exact, city, d, minute_of_day(local));
        if (at == utc_minutes)
            break;
        // The miss in UTC is the correction for the local guess. With a standard offset of -300
        // and clocks on -240, instant 1200 is first guessed as 900; that reads back as 1140, the
        // 60 missing are added, and 960 reads back as 1200. If no round matches, the last guess is
        // returned.
        local += utc_minutes - at;
    }
    return {civil_date_of_days(floor_div(local, minutes_per_day)), minute_of_day(local)};
}

std::optional<wall_change> city_wall_change(const tables& data, const exact_zone_table* exact,
                                            std::int32_t city, civil_date date, std::int32_t t) {
    const std::int32_t id = city_tz_id(exact, data, city);
    if (id == no_tz_zone || !exact || !exact->source)
        return std::nullopt;
    const std::int64_t local = days_from_civil(date.year, date.month, date.day) * minutes_per_day + t;
    const tz_local l = exact->source->at_local(id, local * 60);
    if (l.what == tz_local::kind::unique)
        return std::nullopt;
    wall_change c;
    c.skipped = l.what == tz_local::kind::skipped;
    c.offset_before = l.first.utc_offset;
    c.offset_after = l.second.utc_offset;
    // Both readings take the same clock time and subtract a different offset. As the offset grows
    // in a skip, the taken reading is then the later instant; in a repeat it is the earlier one.
    c.taken_utc = local - c.offset_before / 60;
    c.other_utc = local - c.offset_after / 60;
    return c;
}

std::string wall_change_text(const wall_change& c, std::int32_t t, const std::string& city_name,
                             const std::string& date_text, bool hrs24) {
    const auto reading = [hrs24](std::int64_t utc, std::int32_t offset) {
        return tr_fill("%1 %2 (%3 UTC)",
                       {plan_clock_text(minute_of_day(utc + offset / 60), hrs24), utc_offset_text(offset),
                        plan_clock_text(minute_of_day(utc), hrs24)});
    };
    // A skipped time read with the offset before the change lands after it, on the new offset.
    const std::string taken = reading(c.taken_utc, c.skipped ? c.offset_after : c.offset_before);
    // The mirror of the line above: in a skip this instant lies before the change, so it is shown
    // with the old offset and its clock time differs from the one typed.
    const std::string other = reading(c.other_utc, c.skipped ? c.offset_before : c.offset_after);
    const std::string clock = plan_clock_text(t, hrs24);
    const std::string before = utc_offset_text(c.offset_before);
    const std::string after = utc_offset_text(c.offset_after);
    if (c.skipped)
        return tr_fill(
            "%1 does not exist at %2 on %3 (the clocks go forward from %4 to %5): taken as %6; the "
            "other reading is %7",
            {clock, city_name, date_text, before, after, taken, other});
    return tr_fill(
        "%1 comes twice at %2 on %3 (the clocks go back from %4 to %5): taken as %6, the first; the "
        "other reading is %7",
        {clock, city_name, date_text, before, after, taken, other});
}

} // namespace horavia
