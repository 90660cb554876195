/*
 * Date and clock arithmetic for two cities, and the wording of their day labels. Minutes are
 * counted from a local midnight and may run below 0 or past 1439; floored division or a corrected
 * remainder brings them back into a day. set_day_labels joins the date and text helpers and is the
 * one function here that writes to the state.
 */
#include "timecalc/time_diff.h"
#include "platform/translation.h"
#include "timecalc/time_units.h"

#include <string>
#include <utility>

namespace horavia {

namespace {

constexpr std::uint16_t leap_year = 2000; // lets 29 February through

} // namespace

// Offsets are tenths of an hour with the sign of a bias, so times 6 gives minutes to add for UTC
// and subtract for the other zone. From offset 0 to -55 at t = 1200, raw is 1530, the next day.
// The year is carried by hand because the day steps are given a fixed leap year.
civil_date other_zone_date(const zone_rec& from, const zone_rec& to, civil_date from_date, std::int32_t t) {
    const std::int64_t raw = static_cast<std::int64_t>(t) + static_cast<std::int64_t>(from.offset) * 6 -
                             static_cast<std::int64_t>(to.offset) * 6;
    const month_day d{static_cast<std::uint16_t>(from_date.month), static_cast<std::uint16_t>(from_date.day)};
    month_day moved = d;
    int year = from_date.year;
    if (raw < 0) {
        moved = previous_day(d, leap_year);
        if (d.month == 1 && d.day == 1)
            --year;
    } else if (raw >= minutes_per_day) {
        moved = next_day(d, leap_year);
        if (d.month == 12 && d.day == 31)
            ++year;
    }
    return {year, moved.month, moved.day};
}

std::int32_t days_shifted(std::int64_t minutes) {
    // Floored so that -1 is the day before (-1); truncation would give 0. 1440 gives 1.
    return static_cast<std::int32_t>(floor_div(minutes, minutes_per_day));
}

civil_date date_plus_days(civil_date d, std::int64_t days) {
    return civil_date_of_days(days_from_civil(d.year, d.month, d.day) + days);
}

// Beyond one day either way the words would mislead, so the day and short month name are shown
// instead.
std::string day_word_on(std::int32_t day_shift, civil_date there, const locale_service& locale) {
    if (day_shift >= -1 && day_shift <= 1)
        return day_word(day_shift);
    return fill_text(tr_context("day and month", "%1 %2"),
                     {std::to_string(there.day), locale.short_month_name(there.month)});
}

// Looks only at the sign, so a shift of 2 would also read as tomorrow; day_word_on keeps such
// shifts away.
const char* day_word(std::int32_t day_shift) {
    return day_shift < 0 ? tr_text("Yesterday") : (day_shift > 0 ? tr_text("Tomorrow") : tr_text("Today"));
}

std::string day_label(std::int32_t day_shift, const std::string& weekday_name) {
    std::string label = day_word(day_shift);
    label += "  (";
    label += weekday_name;
    label += ')';
    return label;
}

void set_day_labels(app_state& state, const services& sv, civil_date home_date, int day_offset) {
    // With the There clock active the labels stay as making it active left them (empty).
    if (!state.clocks.here_active)
        return;
    // 29 February of a common year is the 1 March it stands for.
    const civil_date home = date_plus_days(home_date, 0);
    const civil_date other = date_plus_days(home, day_offset);
    std::string here = day_label(0, sv.locale.long_day_name(weekday_of(home.year, home.month, home.day)));
    std::string there = day_word_on(day_offset, other, sv.locale);
    there += "  (";
    there += sv.locale.long_day_name(weekday_of(other.year, other.month, other.day));
    there += ')';
    // Both texts are complete before either is stored, so an exception while building them leaves
    // the old pair in place.
    state.clocks.labels.here_dow = std::move(here);
    state.clocks.labels.there_dow = std::move(there);
}

// There is Here plus diff, so diff is subtracted when the There clock is the input. With t = 60,
// diff = 330 and There active, -270 wraps to 1170: 19:30, or 7:30 with am false.
clock_value shift_time(std::int32_t t, std::int32_t diff, bool here_active, bool hrs24_mode) {
    const std::int64_t d = here_active ? static_cast<std::int64_t>(diff) : -static_cast<std::int64_t>(diff);
    std::int64_t m = (static_cast<std::int64_t>(t) + d) % minutes_per_day;
    if (m < 0)
        m += minutes_per_day;
    clock_value v;
    std::int64_t hours = m / 60;
    v.minutes = static_cast<std::uint16_t>(m % 60);
    // Taken before the hour is folded to twelve: midnight becomes 12 with am true, while noon
    // stays 12 with am false.
    v.am = hours < 12;
    if (!hrs24_mode) {
        if (hours == 0) {
            hours = 12;
        } else if (hours > 12) {
            hours -= 12;
        }
    }
    v.hours = static_cast<std::uint16_t>(hours);
    return v;
}

} // namespace horavia
