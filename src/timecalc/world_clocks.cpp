/*
 * Turns one UTC instant into the rows of a clock list and into the words that describe a row.
 * home_clock_of gathers the home city's names, offset and zone; world_clock_rows takes these with
 * the pinned clocks and a zone source. It works out the home day first, because the day shift of a
 * pinned clock is counted from it. The text functions then need only a finished row or its values,
 * and row_line joins them into one line. No state is kept between calls.
 */
#include "timecalc/world_clocks.h"

#include <cstdlib>

#include "data/shown_names.h"
#include "platform/text_codec.h"
#include "platform/translation.h"
#include "timecalc/home_city.h"
#include "timecalc/time_diff.h"
#include "timecalc/time_units.h"

namespace horavia {

namespace {

// Holds the day number beside the date, so that two places can be compared by subtraction across
// the ends of months and years.
struct local_day {
    civil_date date;
    std::int32_t minutes = 0;
    std::int64_t days = 0;
};

local_day local_of(std::int64_t utc_seconds, std::int32_t utc_offset) {
    const std::int64_t local = utc_seconds + utc_offset;
    local_day d;
    // Rounding down puts an instant before 1970 on the right day: a local time of -3600 gives day
    // -1 and leaves 82800 seconds, so 1380 minutes or 23:00. Plain division would give day 0 and a
    // negative time.
    d.days = floor_div(local, seconds_per_day);
    d.date = civil_date_of_days(d.days);
    d.minutes = static_cast<std::int32_t>((local - d.days * seconds_per_day) / 60);
    return d;
}

void fill_time(clock_row& row, const local_day& here, std::int64_t home_days, const day_span& working) {
    row.date = here.date;
    row.minutes = here.minutes;
    // 1 January seen from 31 December is +1, since day numbers are subtracted and not dates. The
    // home row passes its own day number and gets 0.
    row.day_shift = static_cast<int>(here.days - home_days);
    row.band = minute_kind(here.date, here.minutes, working);
}

std::string two_digits(std::int32_t v) {
    return (v < 10 ? "0" : "") + std::to_string(v);
}

} // namespace

bool is_real_abbreviation(const std::string& abbreviation) {
    // Without this test an empty string would pass the loop untouched and count as letters only.
    if (abbreviation.empty())
        return false;
    for (const char c : abbreviation) {
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return false;
    }
    return true;
}

std::vector<clock_row> world_clock_rows(std::int64_t utc_seconds, const home_clock& home,
                                        const std::vector<pinned_clock>& clocks, const tz_source* source,
                                        day_span working) {
    std::vector<clock_row> rows;
    rows.reserve(clocks.size() + 1);

    const local_day home_day = local_of(utc_seconds, home.utc_offset);
    clock_row first;
    first.label = home.city;
    first.city = home.city;
    first.country = home.country;
    first.tz_name = home.tz_name;
    first.home = true;
    first.utc_offset = home.utc_offset;
    first.dst = home.dst;
    fill_time(first, home_day, home_day.days, working);
    // The home zone's own name only where it keeps the Here clock's offset:
    // under the fixed rule the two can differ for some weeks of the year.
    if (source != nullptr && !home.tz_name.empty()) {
        const std::int32_t id = source->find_zone(home.tz_name);
        // The id is tested first, so at_utc is asked only about a zone that was found. With 3600
        // for the home clock and 7200 from the database the abbreviation stays empty, and the row
        // shows no name for an offset it does not have.
        if (id != no_tz_zone && source->at_utc(id, utc_seconds).utc_offset == home.utc_offset) {
            const std::string abbr = source->abbreviation_at(id, utc_seconds);
            if (is_real_abbreviation(abbr))
                first.abbreviation = abbr;
        }
    }
    rows.push_back(std::move(first));

    for (const pinned_clock& c : clocks) {
        clock_row row;
        row.label = shown_label(c);
        row.city = c.city;
        row.country = c.country;
        row.tz_name = c.tz_name;
        // A null source and a zone the source lacks end in the same id, so the one test below
        // covers both.
        const std::int32_t id = source == nullptr ? no_tz_zone : source->find_zone(c.tz_name);
        if (id == no_tz_zone) {
            row.zone_known = false;
            // An unknown clock still gets its row, which keeps the rows in step with the pinned
            // clocks. Its date, time and offset stay at their defaults, so zone_known must be
            // tested before they are read.
            rows.push_back(std::move(row));
            continue;
        }
        const tz_offset off = source->at_utc(id, utc_seconds);
        row.utc_offset = off.utc_offset;
        row.dst = off.dst;
        // The shift counts from the home day and not from the UTC day: at 23:00 UTC a home one
        // hour east is already on the next day, so a clock on UTC gets -1.
        fill_time(row, local_of(utc_seconds, off.utc_offset), home_day.days, working);
        const std::string abbr = source->abbreviation_at(id, utc_seconds);
        if (is_real_abbreviation(abbr))
            row.abbreviation = abbr;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string utc_offset_text(std::int32_t seconds) {
    if (seconds == 0)
        return "UTC";
    // The sign is taken off before the division, so both parts come out positive: -12600 seconds
    // is 210 minutes, then 3 and 30, written "UTC-3:30".
    const std::int32_t minutes = std::abs(seconds) / 60;
    std::string s = seconds < 0 ? "UTC-" : "UTC+";
    s += std::to_string(minutes / 60);
    if (minutes % 60 != 0)
        s += ':' + two_digits(minutes % 60);
    return s;
}

std::string row_time_text(std::int32_t minutes, bool hrs24) {
    const std::int32_t h = minutes / 60;
    const std::int32_t m = minutes % 60;
    if (hrs24)
        return two_digits(h) + ':' + two_digits(m);
    // Hours 0 and 12 both leave 0 and are written as 12: minute 5 reads "12:05 am" and minute 725
    // "12:05 pm".
    const std::int32_t h12 = h % 12 == 0 ? 12 : h % 12;
    return fill_text(h < 12 ? tr_context("12-hour clock", "%1 am") : tr_context("12-hour clock", "%1 pm"),
                     {std::to_string(h12) + ':' + two_digits(m)});
}

std::string row_day_text(const clock_row& row, const locale_service& locale) {
    return day_word_on(row.day_shift, row.date, locale);
}

const char* band_text(hour_kind band) {
    switch (band) {
    case hour_kind::working:
        return tr_text("Working hours");
    case hour_kind::waking:
        return tr_text("Waking hours");
    case hour_kind::night:
        // Night shares the return after the switch, which also gives a string for a value outside
        // the three kinds.
        break;
    }
    return tr_text("Night");
}

std::string row_line(const clock_row& row, bool hrs24, const locale_service& locale) {
    std::string line = row.label;
    if (row.home)
        line += tr_text(", home");
    // The home row's label is its city, so the name is not said twice there. The second test
    // avoids a comma with nothing after it.
    if (row.city != row.label && !row.city.empty())
        line += ", " + row.city;
    // This return must come before the time is added: an unknown row still holds minute 0 and
    // would read as midnight.
    if (!row.zone_known)
        return line + fill_text(tr_text(", zone %1 unknown"), {row.tz_name});
    line += ", " + row_time_text(row.minutes, hrs24) + ", " + row_day_text(row, locale) + ", " +
            utc_offset_text(row.utc_offset);
    if (!row.abbreviation.empty())
        line += ", " + row.abbreviation;
    if (row.dst)
        line += tr_text(", summer time");
    return line;
}

home_clock home_clock_of(const tables& data, std::int32_t city_ind, const shown_moment& moment,
                         const std::vector<std::string>& zone_names) {
    const city_rec& home = city_at(data, city_ind);
    home_clock h;
    h.city = shown_city_name(home);
    h.country = cp1252_to_utf8(country_at(data, home.country_ind));
    // The bias counts minutes west of UTC and the row seconds east, so the sign turns: a bias of
    // -120 becomes 7200.
    h.utc_offset = -moment.here.bias * 60;
    h.dst = moment.here.dst;
    h.tz_name = listed_city_zone(data, zone_names, city_ind);
    return h;
}

} // namespace horavia
