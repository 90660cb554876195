#pragma once
// The answers of --convert and --plan as one JSON object, for scripts: the
// keys are fixed (the man page lists them), nothing depends on the locale,
// times are ISO 8601 with their offset and instants end in "Z".

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_session.h"
#include "timecalc/phrase_moment.h"
#include "timecalc/planner.h"
#include "timecalc/shown_moment.h"
#include "timecalc/world_clocks.h"

namespace horavia {

// `s` as a JSON string, quotes included; the bytes are UTF-8.
std::string json_string(const std::string& s);

// One conversion: the --from city and each --to city at the moment, and how
// a time the clocks skip or repeat at the --from city was read.
std::string convert_json(const command_session& session, const std::vector<std::int32_t>& targets,
                         const std::vector<shown_moment>& moments, const std::optional<wall_change>& change);

// One plan of the day for `cities` (the first is the --from city).
std::string plan_json(const command_session& session, const std::vector<std::int32_t>& cities,
                      const plan_request& request, const day_plan& plan);

// The World Clocks at one instant: the home city's row first, then each pinned clock.
std::string clocks_json(const command_session& session, std::int64_t utc_minutes,
                        const std::vector<clock_row>& rows);

} // namespace horavia
