#pragma once
// What a person types for the planner: working hours.

#include <optional>
#include <string>

#include "timecalc/planner.h"

namespace horavia {

// The day of a plan is read as every date with its year is:
// parse_typed_date and typed_date_on in typed_time.h.

// "9-17", "8:30-17:30", "09:00-18:00": from a whole or H:MM hour up to a later
// one, 24 the latest ("22-24"). None for anything else, an end at or before
// the start among it.
std::optional<day_span> parse_working_hours(const std::string& text);

} // namespace horavia
