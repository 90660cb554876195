#pragma once
// The lengths of a day that the clocks, the zone rules, the planner and the
// map count in.

#include <cstdint>

namespace horavia {

inline constexpr std::int64_t seconds_per_minute = 60;
inline constexpr std::int64_t seconds_per_hour = 3600;
inline constexpr std::int64_t minutes_per_day = 1440;
inline constexpr std::int64_t seconds_per_day = 86400;

} // namespace horavia
