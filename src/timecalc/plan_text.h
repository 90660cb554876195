#pragma once
// The planner's texts, shared by the command line and the Plan dialog so
// that both say the same. Names come in as UTF-8, texts go out as UTF-8.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/services.h"
#include "timecalc/planner.h"

namespace horavia {

// "09:05" in 24-hour form, "9:05 am" in 12-hour form (12:00 am is midnight).
std::string plan_clock_text(std::int32_t minutes, bool hrs24);

// A span of hours: "08:00–18:00", or "8:00 am–6:00 pm" in 12-hour form.
std::string plan_hours_text(const day_span& hours, bool hrs24 = true);

// Whether the database decides some zone of the request: its "exact" daylight saving.
bool plan_uses_exact_rule(const plan_request& request);

// The plan's heading: "Wed 10 Mar 2027 at London, exact daylight saving"
// ("fixed" where no zone of it is the database's), at the first city.
std::string plan_heading_text(const plan_request& request, const std::string& first_name,
                              const locale_service& locale);

// "working", "waking", "night".
const char* hour_kind_word(hour_kind kind);

// "" on the planned day, else " (+1)", " (-1)", ...
std::string day_shift_text(int day_shift);

// One instant at every city, names[i] for cells[i]:
// "16:00 New York = 22:00 Berlin = 06:00 Tokyo (+1)".
std::string plan_moment_text(const std::vector<plan_cell>& cells, const std::vector<std::string>& names,
                             bool hrs24);

// A span at every city, shifted by the day of its start:
// "12:00–18:00 London = 08:00–14:00 New York".
std::string plan_span_text(const day_plan& plan, const row_span& span, const std::vector<std::string>& names,
                           bool hrs24);

// The answer in words: "All working: 12:00–18:00 London = 08:00–14:00 New York"
// (spans joined by "; "), or "No hour when all are working; the best:
// 07:00 London = 16:00 Tokyo".
std::string plan_summary_text(const day_plan& plan, const std::vector<std::string>& names, bool hrs24);

// "Wed 10 Mar 2027", with the locale's short names.
std::string plan_date_text(const civil_date& date, const locale_service& locale);

// The line to copy for one row, each city's offset beside its time so that a
// pasted line is never ambiguous, dated at the first city:
// "16:00 New York (UTC−4) = 22:00 Berlin (UTC+2), Wed 10 Mar 2027" (meeting_line).
std::string plan_hour_line(const day_plan& plan, std::size_t row, const std::vector<std::string>& names,
                           bool hrs24, const locale_service& locale);

} // namespace horavia
