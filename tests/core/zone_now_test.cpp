#include "timecalc/zone_now.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "timecalc/tz_source.h"

namespace horavia {
namespace {

tables zone_tables() {
    tables t;
    t.zone_count = 3;
    // The first number is the standard offset in tenths of an hour, positive to the west: 50 goes
    // with UTC-5 and -90 with UTC+9.
    t.zone_table[0] = {"(UTC-05:00) Eastern Time", 50, 0, 0};
    t.zone_table[1] = {"(UTC+01:00) Berlin", -10, 0, 0};
    t.zone_table[2] = {"(UTC+09:00) Tokyo", -90, 2, 0};
    return t;
}

// One city in each zone, city i in zone i.
app_state zone_cities() {
    app_state state;
    state.data = zone_tables();
    state.data.city_count = 3;
    state.data.city_table[0] = {"New York", 0, 0, 1, 1};
    state.data.city_table[1] = {"Berlin", 1, 0, 2, 2};
    state.data.city_table[2] = {"Tokyo", 2, 0, 3, 3};
    return state;
}

// The offset is in seconds east of UTC, so -14400 is UTC-4. The milliseconds are a fixed 250, not
// zero, so that a conversion that drops them fails the comparison.
local_time at(int y, int mo, int d, int h, int mi, int s, std::optional<std::int32_t> offset) {
    local_time t{y, mo, d, h, mi, s, 250};
    t.utc_offset = offset;
    return t;
}

struct now_case {
    const char* name;
    local_time system;
    std::int32_t zone;
    bool system_zone;
    local_time expected; // utc_offset not compared
};

class now_at_city_fixed_test : public ::testing::TestWithParam<now_case> {};

TEST_P(now_at_city_fixed_test, is_the_system_time_in_its_zone_and_shifted_utc_elsewhere) {
    const now_case& c = GetParam();
    app_state state = zone_cities();
    state.system_zone.is_system[static_cast<std::size_t>(c.zone)] = c.system_zone;
    const local_time got = now_at_city(state, c.zone, c.system);
    EXPECT_EQ(got.year, c.expected.year);
    EXPECT_EQ(got.month, c.expected.month);
    EXPECT_EQ(got.day, c.expected.day);
    EXPECT_EQ(got.hour, c.expected.hour);
    EXPECT_EQ(got.minute, c.expected.minute);
    EXPECT_EQ(got.second, c.expected.second);
    EXPECT_EQ(got.millisecond, c.expected.millisecond);
}

// This is 12:15:30 UTC. Berlin in July is two hours ahead, hence 14:15:30 below; the New York row
// gives 12:15 - 5 h + 1 h = 8:15, the system's own reading.
const auto ny_july = at(2026, 7, 10, 8, 15, 30, -14400);
const auto ny_mid_march = at(2026, 3, 15, 8, 15, 30, -14400); // real summer time, before the fixed window

INSTANTIATE_TEST_SUITE_P(
    fixed_rule, now_at_city_fixed_test,
    ::testing::Values(
        now_case{"home_keeps_the_system_offset", ny_july, 0, false, ny_july},
        now_case{"berlin_on_a_new_york_computer", ny_july, 1, false, at(2026, 7, 10, 14, 15, 30, {})},
        now_case{"tokyo_next_day", at(2026, 7, 10, 20, 0, 0, -14400), 2, false, at(2026, 7, 11, 9, 0, 0, {})},
        // The fixed window starts on 29 March; the system's own zone still reads its own clock.
        now_case{"system_zone_before_the_fixed_window", ny_mid_march, 0, true, ny_mid_march},
        now_case{"same_zone_not_named_before_the_window", ny_mid_march, 0, false,
                 at(2026, 3, 15, 7, 15, 30, {})},
        // Berlin's fixed change falls at the start of its standard day, 29 March 2026.
        now_case{"berlin_the_evening_before_the_change", at(2026, 3, 28, 22, 30, 0, 0), 1, false,
                 at(2026, 3, 28, 23, 30, 0, {})},
        now_case{"berlin_just_past_the_change", at(2026, 3, 28, 23, 30, 0, 0), 1, false,
                 at(2026, 3, 29, 1, 30, 0, {})},
        // A year's end moves the window's year with it.
        now_case{"new_year_in_tokyo", at(2026, 12, 31, 16, 0, 0, 0), 2, false, at(2027, 1, 1, 1, 0, 0, {})},
        now_case{"clock_without_offset_is_taken_as_it_is", at(2026, 7, 10, 8, 15, 30, std::nullopt), 2, false,
                 at(2026, 7, 10, 8, 15, 30, std::nullopt)}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(now_at_city_exact_test, follows_the_database_across_new_yorks_spring_change) {
    app_state state = zone_cities();
    state.exact_zones.source = system_tz_source();
    if (!state.exact_zones.source || state.exact_zones.source->find_zone("America/New_York") == no_tz_zone)
        GTEST_SKIP() << "no system zoneinfo";
    state.exact_zones.ids[0] = state.exact_zones.source->find_zone("America/New_York");
    state.settings.exact_dst = true;
    // 8 March 2026: 2:00 EST becomes 3:00 EDT at 07:00 UTC.
    const local_time before = now_at_city(state, 0, at(2026, 3, 8, 6, 59, 0, 0));
    EXPECT_EQ(before.hour, 1);
    EXPECT_EQ(before.minute, 59);
    EXPECT_EQ(before.utc_offset, -18000);
    const local_time after = now_at_city(state, 0, at(2026, 3, 8, 7, 0, 0, 0));
    EXPECT_EQ(after.hour, 3);
    EXPECT_EQ(after.minute, 0);
    EXPECT_EQ(after.utc_offset, -14400);
    // Under the fixed rule the same zone is still on standard time until 29 March.
    state.settings.exact_dst = false;
    EXPECT_EQ(now_at_city(state, 0, at(2026, 3, 8, 7, 0, 0, 0)).hour, 2);
}

TEST(now_at_city_test, takes_the_system_zone_from_the_zone_names) {
    app_state state = zone_cities();
    note_system_zone(state, "America/New_York", {"America/New_York", "Europe/Berlin"});
    EXPECT_TRUE(state.system_zone.is_system[0]);
    EXPECT_FALSE(state.system_zone.is_system[1]);
    EXPECT_EQ(now_at_city(state, 0, ny_mid_march).hour, 8);
    EXPECT_EQ(now_at_city(state, 1, ny_mid_march).hour, 13); // Berlin before its window: UTC+1
}

// Kathmandu keeps a zone row of Tokyo here: only its own zone tells its time.
TEST(now_at_city_test, a_city_s_own_zone_tells_its_time_under_the_exact_rule) {
    app_state state;
    state.data = zone_tables();
    state.data.city_count = 1;
    state.data.city_table[0] = {"Kathmandu", 2, 0, 1, 1};
    state.data.city_table[0].tz_name = "Asia/Kathmandu";
    state.exact_zones.source = system_tz_source();
    if (!state.exact_zones.source || state.exact_zones.source->find_zone("Asia/Kathmandu") == no_tz_zone)
        GTEST_SKIP() << "no system zoneinfo";
    const local_time utc_noon = at(2026, 7, 10, 12, 0, 0, 0);
    EXPECT_EQ(now_at_city(state, 0, utc_noon).hour, 21); // the fixed rule: the Tokyo row
    state.settings.exact_dst = true;
    // No id is set for the Tokyo row, so this answer has to come from the city's tz_name: 12:00 +
    // 5:45 = 17:45, and 20700 s is 5 h 45 min.
    const local_time there = now_at_city(state, 0, utc_noon);
    EXPECT_EQ(there.hour, 17);
    EXPECT_EQ(there.minute, 45);
    EXPECT_EQ(there.utc_offset, 20700);
}

} // namespace
} // namespace horavia
