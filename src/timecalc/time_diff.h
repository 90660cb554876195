#pragma once
// The time difference between the home city and the current city, the date at
// the current city and the weekday labels of both clocks.

#include <cstdint>

#include "data/app_state.h"
#include "platform/services.h"

namespace horavia {

// Sets state.clocks.time_diff from the active clock's time t (minutes after
// midnight), both daylight-saving labels and, while the Here clock is active,
// both weekday labels. Throws date_error when state.clocks.display_date names no day of
// the year 2000; nothing but the current city's index has changed by then.
void calc_time_diff(app_state& state, const services& sv, std::int32_t t);

// The current city's date (month * 100 + day) when the active clock shows t on
// state.clocks.display_date, from the standard offsets alone. Throws date_error.
std::int32_t other_city_date(const app_state& state, std::int32_t t);

// Writes both weekday labels for a day offset of -1, 0 or +1, unless the
// There clock is active.
void set_day_labels(app_state& state, const services& sv, int day_offset);

struct clock_value {
    std::uint16_t hours = 0;
    std::uint16_t minutes = 0;
    bool am = true;
    friend bool operator==(const clock_value&, const clock_value&) = default;
};

// The other clock's value: t shifted by diff (by -diff when the There clock is
// active), reduced into one day, in the 12- or 24-hour presentation.
clock_value shift_time(std::int32_t t, std::int32_t diff, bool here_active, bool hrs24_mode);

} // namespace horavia
