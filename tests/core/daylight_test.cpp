/*
 * Checks the fixed daylight-saving rule in three steps: the window computed from a clock's year,
 * the yes-or-no decision for one date, and the bias in minutes that a city ends up with. Dates are
 * integers of month times 100 plus day, so 330 is 30 March and comparing two integers compares two
 * days of one year. The first two parts call one function each; the last fills an app_state with
 * two zones and two cities and goes through clocks_moment, so window, rule, offset and city lookup
 * are tested together.
 */
#include "timecalc/daylight.h"

#include <gtest/gtest.h>

#include <string>

#include "support/fakes.h"
#include "timecalc/shown_moment.h"

namespace horavia {
namespace {

// ---- set_dst_window --------------------------------------------------------

struct window_case {
    int year;
    std::uint16_t start, end;
};

class dst_window_test : public ::testing::TestWithParam<window_case> {};

TEST_P(dst_window_test, runs_from_last_sunday_of_march_to_last_sunday_of_october) {
    const window_case& c = GetParam();
    testing::fake_clock clock;
    // Late on New Year's Eve: still the starting year's window.
    clock.time = {c.year, 12, 31, 23, 59, 59};
    app_state state;
    set_dst_window(state, clock);
    EXPECT_EQ(state.clocks.dst_start, c.start);
    EXPECT_EQ(state.clocks.dst_end, c.end);
}

// The rows take the end from 1025 to 1031, the earliest and latest days on which a last Sunday of
// October can fall, and 2024 puts the March change on the 31st, again the latest possible day.
INSTANTIATE_TEST_SUITE_P(years, dst_window_test,
                         ::testing::Values(window_case{2023, 326, 1029}, window_case{2024, 331, 1027},
                                           window_case{2025, 330, 1026}, window_case{2026, 329, 1025},
                                           window_case{2027, 328, 1031}),
                         [](const auto& row) { return "y" + std::to_string(row.param.year); });

// ---- dst_applies -----------------------------------------------------------

struct rule_case {
    const char* name;
    std::uint8_t rule;
    std::int32_t date;
    bool applies;
};

class dst_rule_test : public ::testing::TestWithParam<rule_case> {};

// The window is closed at its start and open at its end: rule 0 applies for 330 <= date < 1026,
// rule 1 on the other days. No hour is passed in, so a change day counts as one whole.
TEST_P(dst_rule_test, decides_on_the_whole_day) {
    const rule_case& c = GetParam();
    EXPECT_EQ(dst_applies(c.rule, c.date, 330, 1026), c.applies);
}

// The rows sit on both sides of each edge, 329 and 330, then 1025 and 1026. Rule 1 has to hold
// before the start or from the end onward, which takes in both 101 and 1231.
INSTANTIATE_TEST_SUITE_P(
    window_2025, dst_rule_test,
    ::testing::Values(
        rule_case{"north_first_day_inside", 0, 330, true}, rule_case{"north_midsummer", 0, 701, true},
        rule_case{"north_last_day_inside", 0, 1025, true}, rule_case{"north_day_before", 0, 329, false},
        rule_case{"north_end_day_outside", 0, 1026, false}, rule_case{"north_new_years_eve", 0, 1231, false},
        rule_case{"south_new_year", 1, 101, true}, rule_case{"south_day_before_window", 1, 329, true},
        rule_case{"south_end_day", 1, 1026, true}, rule_case{"south_new_years_eve", 1, 1231, true},
        rule_case{"south_first_day_of_window", 1, 330, false},
        rule_case{"south_last_day_of_window", 1, 1025, false}, rule_case{"rule_2_inside", 2, 701, false},
        rule_case{"rule_2_outside", 2, 101, false}, rule_case{"rule_255_outside", 255, 101, false}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- a city's bias -----------------------------------------------------------

// Home city 0 and current city 1, each in its own zone.
class zone_bias_test : public ::testing::Test {
protected:
    app_state state;

    void SetUp() override {
        state.clocks.dst_start = 330;
        state.clocks.dst_end = 1026;
        state.data.zone_count = 2;
        state.data.city_table[0] = {"Home", 0, 0, 10, 10};
        state.data.city_table[1] = {"There", 1, 0, 20, 20};
        state.data.city_count = 2;
        state.sel.home_city_ind = 0;
        state.sel.curr_city_ind = 1;
    }
    // Offsets count tenths of an hour, positive to the west, so 50 means UTC-5. Call this before
    // bias(), which reads the rows.
    void set_zones(zone_rec home, zone_rec there) {
        state.data.zone_table[0] = home;
        state.data.zone_table[1] = there;
    }
    // The home city's (here) or the current city's bias when the Here clock shows noon on `date` in 2025.
    bias_result bias(bool here, std::int32_t date) {
        state.clocks.display_date = date;
        const shown_moment m = clocks_moment(state, 2025, 12 * 60);
        return here ? m.here : m.there;
    }
};

struct bias_case {
    const char* name;
    std::int32_t offset;
    std::uint8_t rule;
    std::int32_t date;
    std::int32_t bias;
    bool dst;
};

// WithParamInterface adds the parameter without a second ::testing::Test base; TestWithParam would
// bring one in beside the fixture's own.
class zone_bias_value_test : public zone_bias_test, public ::testing::WithParamInterface<bias_case> {};

TEST_P(zone_bias_value_test, is_six_times_the_offset_less_an_hour_of_daylight_saving) {
    const bias_case& c = GetParam();
    // The other zone's 999 would give a bias of 5994, so reading the wrong row cannot pass
    // unnoticed.
    set_zones({"Home", c.offset, c.rule, 0}, {"Other", 999, 2, 0});
    const bias_result r = bias(true, c.date);
    EXPECT_EQ(r.bias, c.bias);
    EXPECT_EQ(r.dst, c.dst);
}

// In the first row -100 * 6 = -600, and the hour of daylight saving makes it -660. In the second
// 55 * 6 = 330 stays as it is, because 1231 lies outside the window.
INSTANTIATE_TEST_SUITE_P(offsets, zone_bias_value_test,
                         ::testing::Values(bias_case{"east_ten_hours_in_summer", -100, 0, 701, -660, true},
                                           bias_case{"west_five_and_a_half_hours_in_winter", 55, 0, 1231, 330,
                                                     false},
                                           bias_case{"greenwich_southern_summer", 0, 1, 101, -60, true},
                                           bias_case{"no_rule_never_shifts", 50, 2, 701, 300, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(zone_bias_test, each_side_reads_its_own_city) {
    set_zones({"North", -10, 0, 0}, {"Plain", 50, 2, 0});

    const bias_result here = bias(true, 701);
    EXPECT_EQ(here.bias, -120);
    EXPECT_TRUE(here.dst);

    const bias_result there = bias(false, 701);
    EXPECT_EQ(there.bias, 300);
    EXPECT_FALSE(there.dst);
}

TEST_F(zone_bias_test, daylight_saving_ends_on_the_last_sunday_of_october) {
    set_zones({"North", 0, 0, 0}, {"Plain", 0, 2, 0});
    EXPECT_TRUE(bias(true, 1025).dst);
    EXPECT_FALSE(bias(true, 1026).dst);
}

TEST_F(zone_bias_test, damaged_indices_read_a_blank_entry_instead_of_crashing) {
    // Both rows hold offset 40, so 240 below proves that a zone row was read, and 0 that the blank
    // entry was.
    set_zones({"Home", 40, 2, 0}, {"There", 40, 2, 0});
    // A city naming no zone gets offset 0 (and no daylight saving on 1 January).
    state.data.city_table[1].zone_ind = -3;
    EXPECT_EQ(bias(false, 101).bias, 0);
    state.data.city_table[1].zone_ind = max_zones;
    EXPECT_EQ(bias(false, 101).bias, 0);

    // A city index far outside the city table reads the blank city, which
    // stands in zone 0 (offset 40, no daylight saving), not past the table.
    state.sel.curr_city_ind = 5000;
    state.sel.home_city_ind = -1;
    const bias_result there = bias(false, 701);
    EXPECT_EQ(there.bias, 240);
    EXPECT_FALSE(there.dst);
    const bias_result here = bias(true, 701);
    EXPECT_EQ(here.bias, 240);
    EXPECT_FALSE(here.dst);
}

} // namespace
} // namespace horavia
