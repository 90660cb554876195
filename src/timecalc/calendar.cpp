/*
 * Converts dates to day numbers counted from 1 January 1970 and back, and builds weekdays,
 * instants and the search for a day's next occurrence on top. Both conversions count years from 1
 * March, which puts the leap day last, and work in 400-year blocks of 146097 days. The functions
 * share no state. Some carry out-of-range months and days, others reject them with an exception,
 * an empty optional or 0, so callers must know which kind they use.
 */
#include "timecalc/calendar.h"

#include <cstdint>

#include "platform/errors.h"
#include "platform/services.h"
#include "timecalc/time_units.h"

namespace horavia {

// Rounding towards minus infinity, so that years before 1 and days before
// 1970 land on the right weekday too.
std::int64_t floor_div(std::int64_t a, std::int64_t b) {
    // C++ division drops the fraction towards zero: -1 / 7 gives 0 with remainder -1, and the step
    // down makes it -1.
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

std::int32_t date_number(civil_date d) {
    return d.month * 100 + d.day;
}

civil_date checked_date(int year, std::int32_t date) {
    const std::int32_t month = date / 100;
    const std::int32_t day = date % 100;
    if (month < 1 || month > 12 || day < 1 || day > month_length(2000, month))
        throw date_error(tr_text("Invalid date"));
    // 229 passes for 2027 as well, so the result may be a day that year lacks; is_real_date tells.
    return {year, month, day};
}

namespace {

// days_from_civil for a month of 1..12.
std::int64_t days_from_civil_month(std::int64_t y, std::int64_t m, std::int64_t d) {
    // January and February count as the last months of the year before.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = floor_div(y, 400);
    const std::int64_t yoe = y - era * 400;                                  // 0..399
    // The fraction yields the days before each month counted from March: 0 for March, 155 / 5 = 31
    // for April, 308 / 5 = 61 for May.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1; // 0..365 for real days
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;          // 0..146096
    // 719468 is the number of days from 1 March of year 0 to 1 January 1970, which has era 4 and
    // doe 135080: 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

} // namespace

std::int64_t days_from_civil(std::int64_t year, std::int64_t month, std::int64_t day) {
    // Counting months from 0 lets floor_div carry them: month 13 becomes January of the next year,
    // month 0 December of the year before.
    const std::int64_t m0 = month - 1;
    return days_from_civil_month(year + floor_div(m0, 12), m0 - floor_div(m0, 12) * 12 + 1, day);
}

civil_date civil_date_of_days(std::int64_t days) {
    const std::int64_t z = days + 719468;
    const std::int64_t era = floor_div(z, 146097);
    const std::int64_t doe = z - era * 146097;                                      // 0..146096
    // Takes the leap days out before dividing by 365. The last term matters only on the final day
    // of a block: 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365; // 0..399
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);               // 0..365, from 1 March
    // Inverse of the month formula above: day 30 gives 152 / 153 = 0, March, and day 31 gives 157
    // / 153 = 1, April.
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t y = era * 400 + yoe + (m <= 2 ? 1 : 0);
    return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

std::int64_t utc_seconds_of(const local_time& t) {
    // The offset is subtracted because it is what local time is ahead of UTC: 12:00 at +3600 is
    // 11:00 UTC.
    return days_from_civil(t.year, t.month, t.day) * seconds_per_day + t.hour * seconds_per_hour +
           t.minute * seconds_per_minute + t.second - t.utc_offset.value_or(0);
}

int weekday_of(int year, int month, int day) {
    const std::int64_t days = days_from_civil(year, month, day);
    // 1 January 1970 was a Thursday (5 when Sunday is 1).
    std::int64_t w = (days + 4) % 7;
    // The remainder keeps the sign of a day before 1970: 27 December 1969 is day -5, which gives
    // -1, then 6, and so 7, Saturday.
    if (w < 0)
        w += 7;
    return static_cast<int>(w) + 1;
}

std::uint16_t last_sunday(std::uint16_t month, int year) {
    // Starting at 31 is right only for a 31-day month: weekday_of carries, so 31 April would be
    // judged as 1 May.
    std::uint16_t day = 31;
    while (day > 1 && weekday_of(year, month, day) != 1)
        --day;
    return day;
}

month_day previous_day(month_day d, std::uint16_t year) {
    if (d.day > 1)
        return {d.month, static_cast<std::uint16_t>(d.day - 1)};
    const std::uint16_t month = d.month == 1 ? 12 : static_cast<std::uint16_t>(d.month - 1);
    return {month, static_cast<std::uint16_t>(month_length(year, month))};
}

month_day next_day(month_day d, std::uint16_t year) {
    if (d.day < month_length(year, d.month))
        return {d.month, static_cast<std::uint16_t>(d.day + 1)};
    return {d.month == 12 ? std::uint16_t{1} : static_cast<std::uint16_t>(d.month + 1), 1};
}

bool is_leap_year(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int month_length(int year, int month) {
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && is_leap_year(year) ? 29 : lengths[month - 1];
}

bool is_real_date(const civil_date& d) {
    return d.year >= 1 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
           d.day <= month_length(d.year, d.month);
}

std::optional<civil_date> next_occurrence(civil_date today, int month, int day) {
    // Testing against a leap year lets 29 February through and turns away days like 31 April, for
    // which the loop below would run on to the year 9999.
    if (month < 1 || month > 12 || day < 1 || day > month_length(2000, month))
        return std::nullopt;
    int year = today.year;
    // From 1 March 2096, 29 February starts at 2097 and the loop passes 2100, no leap year, to
    // reach 2104.
    if (month < today.month || (month == today.month && day < today.day))
        ++year;
    // Only 29 February waits, and never more than eight years (1896 to 1904).
    while (year <= 9999 && !is_real_date({year, month, day}))
        ++year;
    if (year < 1 || year > 9999)
        return std::nullopt;
    return civil_date{year, month, day};
}

int year_of_month(civil_date today, int month) {
    // Unlike next_occurrence this ignores the day: the current month stays in this year even when
    // the day wanted has passed.
    return month < today.month ? today.year + 1 : today.year;
}

} // namespace horavia
