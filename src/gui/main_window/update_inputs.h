#pragma once
// What one pass of update_time reads: the current and home cities, the date
// and the clocks as shown, the settings that pick the rule, and the system's
// clock to the minute (today at the home city gives the displayed date its year). The same
// inputs give the same pass, whose every write would leave the screen as it
// is; a pointer move that finds them unchanged can stop there. All of it is
// read from the program state, none from a control.

#include <cstdint>
#include <optional>

#include "data/app_state.h"
#include "platform/services.h"

namespace horavia {

// The system's clock without its seconds.
struct clock_minute {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    std::optional<std::int32_t> utc_offset;
    bool operator==(const clock_minute&) const = default;
};
clock_minute minute_of(const local_time& now);

struct update_inputs {
    clock_minute system_minute;
    std::int32_t curr_city_ind = -1;
    std::int32_t home_city_ind = -1;
    std::int32_t city_count = 0;
    city_rec curr_city;
    city_rec home_city;
    std::int32_t display_date = 0;
    bool here_active = true;
    bool hrs24_mode = false;
    bool exact_dst = false;
    bool day_night = false;
    clock_shown here;
    clock_shown there;
    bool operator==(const update_inputs&) const = default;
};

// The inputs of a pass that makes `curr_city_ind` current, read from `state`.
update_inputs inputs_of_pass(const app_state& state, const clock_minute& system_minute,
                             std::int32_t curr_city_ind, std::int32_t display_date);

// Whether a pass over the same city would read exactly `last`: compared in
// place, field by field, without copying a city or a text.
bool same_inputs(const update_inputs& last, const app_state& state, const clock_minute& system_minute,
                 std::int32_t curr_city_ind, std::int32_t display_date);

} // namespace horavia
