#pragma once
// The daylight-saving window and the zone bias of a city.
//
// One window a year, from the last Sunday of March up to (not including) the
// last Sunday of October of the year the program started in: northern zones
// (rule 0) keep daylight saving inside it, southern zones (rule 1) outside it.

#include <cstdint>

#include "data/app_state.h"
#include "platform/services.h"

namespace horavia {

// Sets state.clocks.dst_start and state.clocks.dst_end for the year of the clock's date.
void set_dst_window(app_state& state, const clock_service& clock);

// Whether a zone with this rule keeps daylight saving on `date` (month * 100 + day).
bool dst_applies(std::uint8_t dst_rule, std::int32_t date, std::uint16_t dst_start, std::uint16_t dst_end);

struct bias_result {
    std::int32_t bias; // minutes: UTC = local time + bias
    bool dst;          // daylight saving applies
};

// The bias of the home city (here true) or of the current city on `date`.
bias_result zone_bias(const app_state& state, bool here, std::int32_t date);

} // namespace horavia
