#include "platform/services.h"

#include <cstdint>

namespace horavia {

namespace {

// Division rounding towards minus infinity, so that years before 1 and days
// before 1970 land on the right weekday too.
std::int64_t floor_div(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Days from 1 January 1970 to the given proleptic Gregorian date; month must be 1..12.
std::int64_t days_from_civil(std::int64_t y, std::int64_t m, std::int64_t d) {
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = floor_div(y, 400);
    const std::int64_t yoe = y - era * 400;                                  // 0..399
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1; // 0..365 for real days
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;          // 0..146096
    return era * 146097 + doe - 719468;
}

} // namespace

int weekday_of(int year, int month, int day) {
    // A month outside 1..12 carries into the year, a day outside the month
    // into the next or previous months, so every input has an answer.
    std::int64_t y = year;
    std::int64_t m0 = static_cast<std::int64_t>(month) - 1;
    y += floor_div(m0, 12);
    m0 -= floor_div(m0, 12) * 12;
    const std::int64_t days = days_from_civil(y, m0 + 1, day);
    // 1 January 1970 was a Thursday (5 when Sunday is 1).
    std::int64_t w = (days + 4) % 7;
    if (w < 0)
        w += 7;
    return static_cast<int>(w) + 1;
}

} // namespace horavia
