#include "timecalc/daylight.h"

namespace horavia {

dst_window dst_window_of_year(int year) {
    return {static_cast<std::uint16_t>(last_sunday(3, year) + 300),
            static_cast<std::uint16_t>(last_sunday(10, year) + 1000)};
}

void set_dst_window(app_state& state, const clock_service& clock) {
    // The window belongs to the year the program started in and is not moved
    // when a run crosses into the next year.
    const dst_window w = dst_window_of_year(clock.now().year);
    state.clocks.dst_start = w.start;
    state.clocks.dst_end = w.end;
}

bool dst_applies(std::uint8_t dst_rule, std::int32_t date, std::uint16_t dst_start, std::uint16_t dst_end) {
    // The 16-bit window values widen without sign; the date stays signed.
    const std::int32_t start = dst_start;
    const std::int32_t end = dst_end;
    switch (dst_rule) {
    case 0:
        return start <= date && date < end; // northern: inside the window
    case 1:
        return date < start || date >= end; // southern: outside it
    default:
        return false; // standard time all year
    }
}

bias_result zone_bias(const zone_rec& zone, civil_date date, dst_window window) {
    const bool dst = dst_applies(zone.dst_rule, date_number(date), window.start, window.end);
    // 64-bit on the way so that an absurd offset from the zone file wraps
    // instead of overflowing.
    std::int64_t bias = static_cast<std::int64_t>(zone.offset) * 6;
    if (dst)
        bias -= 60;
    return {static_cast<std::int32_t>(bias), dst};
}

bias_result fixed_rule_bias(const zone_rec& zone, civil_date date) {
    return zone_bias(zone, date, dst_window_of_year(date.year));
}

} // namespace horavia
