#pragma once
// `horavia --plan`: the hours of one day at the --from city beside the same
// instants at every --to city, each marked working, waking or night there, and
// the hours where all are working; from the same tables and daylight-saving
// rules as the window. It opens no window and writes no file.

#include <string>
#include <vector>

#include "cli/command_line.h"
#include "data/app_state.h"
#include "platform/app_paths.h"
#include "platform/services.h"
#include "platform/text_writer.h"
#include "timecalc/planner.h"

namespace horavia {

// The printed table, each line ending in a newline: a heading, the city
// names, one row per hour of the day (each city's time, "*" under daylight
// saving, its day shift and the hour's kind), a blank line and the answer in
// words. names[i] names the request's zone i (UTF-8).
std::string plan_table_text(const plan_request& request, const day_plan& plan,
                            const std::vector<std::string>& names, bool hrs24, const locale_service& locale);

// The whole command: the table on `out`; errors and notices on `err` as
// "horavia: ..." lines. `clock` gives today, from which a DAY-MONTH counts;
// `locale` the names and the default 12/24-hour form. Returns one of the exit
// statuses of cli/command_session.h.
int run_plan(const session_options& session, const plan_options& options, const app_paths& paths,
             const clock_service& clock, const locale_service& locale, text_writer& out, text_writer& err);

} // namespace horavia
