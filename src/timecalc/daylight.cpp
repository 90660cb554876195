#include "timecalc/daylight.h"

#include "timecalc/calendar.h"

namespace horavia {

void set_dst_window(app_state& state, const clock_service& clock) {
    // The window belongs to the year the program started in and is not moved
    // when a run crosses into the next year.
    const int year = clock.now().year;
    state.clocks.dst_start = static_cast<std::uint16_t>(last_sunday(3, year) + 300);
    state.clocks.dst_end = static_cast<std::uint16_t>(last_sunday(10, year) + 1000);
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

bias_result zone_bias(const app_state& state, bool here, std::int32_t date) {
    const std::int32_t city_ind = here ? state.sel.home_city_ind : state.sel.curr_city_ind;
    const zone_rec& zone = zone_of_city(state.data, city_ind);
    const bool dst = dst_applies(zone.dst_rule, date, state.clocks.dst_start, state.clocks.dst_end);
    // 64-bit on the way so that an absurd offset from the zone file wraps
    // instead of overflowing.
    std::int64_t bias = static_cast<std::int64_t>(zone.offset) * 6;
    if (dst)
        bias -= 60;
    return {static_cast<std::int32_t>(bias), dst};
}

} // namespace horavia
