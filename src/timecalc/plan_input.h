#pragma once
// What a person types for the planner: a day with its year and working hours.

#include <optional>
#include <string>

#include "timecalc/planner.h"

namespace horavia {

// "25-10" (DAY-MONTH, in default_year), "25-10-2026" (DAY-MONTH-YEAR) or
// "2026-10-25" (YEAR-MONTH-DAY); days and months of one or two digits, years
// of four. None for anything else or a day the calendar lacks (29-02-2027).
std::optional<civil_date> parse_plan_date(const std::string& text, int default_year);

// "9-17", "8:30-17:30", "09:00-18:00": from a whole or H:MM hour up to a later
// one, 24 the latest ("22-24"). None for anything else, an end at or before
// the start among it.
std::optional<day_span> parse_working_hours(const std::string& text);

} // namespace horavia
