#pragma once
// Converting between a clock's controls and minutes after midnight, in the
// 12- or 24-hour presentation; preset tags; the title text.

#include <cstdint>
#include <string>

#include "platform/services.h"
#include "timecalc/time_diff.h"

namespace horavia {

inline constexpr std::int32_t tag_now = -1;

// The time a clock shows, from its hours and minutes texts and, in 12-hour
// mode, whether it shows the afternoon (pm); 24-hour mode ignores pm. Throws
// convert_error for a text that is no whole number.
std::int32_t time_from_clock_texts(const std::string& hrs_text, const std::string& mins_text, bool pm,
                                   bool hrs24_mode);
// The same for the input clock as it shows now (clock_state::here_active).
std::int32_t input_clock_minutes(const clock_state& clocks);

// A preset's hours, minutes and half of the day; tag_now takes the clock's time.
clock_value clock_value_for_tag(std::int32_t tag, const clock_service& clock, bool hrs24_mode);
// The same with Now at `now` (the time at the clock's city).
clock_value clock_value_for_tag(std::int32_t tag, const local_time& now, bool hrs24_mode);

// The title text for a clock value: " 9:05 am", "1430 hrs".
std::string title_for(std::int32_t hours, std::int32_t minutes, bool am, bool hrs24_mode);

// The edit text for an up-down position: padded to two characters with "0"
// in 24-hour mode or for a minutes up-down (max above 24), else with a blank.
std::string edit_text_for(std::int32_t position, std::int32_t max, bool hrs24_mode);

} // namespace horavia
