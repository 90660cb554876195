// Exact daylight saving from the system's time-zone database: whole passes of
// calc_time_diff at instants whose answer the tz rules fix, the fall-back to
// the fixed rule, and reading and resolving "zones.tz".

#include "timecalc/exact_dst.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "data/data_files.h"
#include "platform/errors.h"
#include "support/error_of.h"
#include "support/fakes.h"
#include "support/temp_dir.h"
#include "timecalc/shown_moment.h"
#include "timecalc/time_diff.h"

namespace horavia {
namespace {

using testing::error_of;
using testing::fake_world;
using testing::temp_dir;
using testing::write_bytes;

// Whether zone row zone_ind takes its bias from the database (whatever the setting).
bool decided_by_database(const app_state& state, std::int32_t zone_ind) {
    // The setting is not looked at here, so a true answer means that a name was resolved for the
    // row, not that a pass will use it.
    return zone_tz_id(&state.exact_zones, state.data, zone_ind) != no_tz_zone;
}

// One city per zone, city i in zone i. The offsets and rules are the shipped
// ones, which only matter where the fixed rule decides.
enum zone_ind : std::int32_t { ny, lon, syd, lhi, ktm, utc, ny_unnamed, south_unnamed, zone_total };

// Position ties a name to its zone: entry i belongs to row i of the zone table, so the order must
// follow the enumeration above. The last two rows have no name and stay with the fixed rule.
const std::vector<std::string> fixture_names = {"America/New_York",
                                                "Europe/London",
                                                "Australia/Sydney",
                                                "Australia/Lord_Howe",
                                                "Asia/Kathmandu",
                                                "Etc/UTC",
                                                "",
                                                ""};

class exact_dst_test : public ::testing::Test {
protected:
    app_state state;
    fake_world world;

    void SetUp() override {
        // The second value is the offset in tenths of an hour, positive to the west, and the third
        // is the fixed rule. Tenths cannot hold every zone: Kathmandu's 5:45 becomes -58, which is
        // 348 minutes instead of 345, and the tests use that difference to tell which rule
        // decided.
        const zone_rec zones[zone_total] = {
            {"(UTC-05:00) Eastern Time (US & Canada)", 50, 0, 0},
            {"(UTC+00:00) London, Dublin, Lisbon", 0, 0, 0},
            {"(UTC+10:00) Canberra, Melbourne, Sydney, Hobart", -100, 1, 0},
            {"(UTC+10:30) Lord Howe Island", -105, 2, 0},
            {"(UTC+05:45) Kathmandu (clock 3 min fast)", -58, 2, 0},
            {"(UTC+00:00) Coordinated Universal Time", 0, 2, 0},
            {"Eastern, no tz name", 50, 0, 0},
            {"South, no tz name", -100, 1, 0},
        };
        // Giving each city the index of its zone lets the tests use one enumerator for both, as in
        // pass(ny, lon, ...) for cities and decided_by_database(state, ny) for a zone row.
        for (std::int32_t i = 0; i < zone_total; ++i) {
            state.data.zone_table[i] = zones[i];
            state.data.city_table[i] = {"City " + std::to_string(i), i, 0, i, i};
        }
        state.data.zone_count = zone_total;
        state.data.city_count = zone_total;
        set_year(2026);
    }

    // The clock's year, and the fixed window that a start in that year computes.
    void set_year(int year) {
        world.clock.time = {year, 6, 15, 9, 0, 0};
        // The window is written by hand instead of being computed, and just 2025 is told apart:
        // every other year gets the dates of 2026. A case in a further year needs its own window
        // here if the fixed rule decides in it.
        state.clocks.dst_start = year == 2025 ? 330 : 329;
        state.clocks.dst_end = year == 2025 ? 1026 : 1025;
    }

    // Call this after SetUp has filled the zone table and before a pass that should use the
    // database. The ASSERT macros need a void function and leave only this helper when they fail,
    // so the calling test still runs on to its own checks.
    void resolve_fixture_names() {
        const std::shared_ptr<const tz_source> source = system_tz_source();
        ASSERT_NE(source, nullptr) << "the system's zoneinfo (Debian package tzdata) is needed";
        const exact_zone_report report = resolve_zone_names(state, source, fixture_names);
        ASSERT_TRUE(report.empty()) << exact_zone_message(state.data, report);
    }

    // Sets up one complete selection and runs the calculation on it. Both date and t belong to the
    // active clock, so with here_active false they are read as the day and time at curr. The
    // results are left in state.clocks, where the next call overwrites them.
    void pass(std::int32_t home, std::int32_t curr, bool here_active, std::int32_t date, std::int32_t t) {
        state.sel.home_city_ind = home;
        state.sel.curr_city_ind = curr;
        state.clocks.here_active = here_active;
        state.clocks.display_date = date;
        calc_time_diff(state, world.sv, t);
    }
};

// Minutes since midnight, the unit of all clock times and differences here: hm(2, 30) is 150.
constexpr std::int32_t hm(std::int32_t hours, std::int32_t minutes) {
    return hours * 60 + minutes;
}

// ---- whole passes with the option on -------------------------------------------

struct instant_case {
    const char* name;
    int year;
    std::int32_t home, curr;
    bool here_active;
    std::int32_t date; // the displayed date: the day at the active clock's city
    std::int32_t t;    // the active clock, minutes
    // There time minus Here time whichever clock is active: London at home and New York in winter
    // give -300.
    std::int32_t time_diff;
    std::int32_t other_clock; // minutes on the other clock (24-hour)
    bool here_dst, there_dst;
    const char* there_day; // first word of the There weekday label; "" while the There clock is active
};

// GoogleTest finds this overload through the parameter's namespace and prints the case's name in a
// failure, where it would otherwise dump the bytes of the struct.
void PrintTo(const instant_case& c, std::ostream* os) {
    *os << c.name;
}

class exact_instant_test : public exact_dst_test, public ::testing::WithParamInterface<instant_case> {};

TEST_P(exact_instant_test, converts_through_one_instant) {
    const instant_case& c = GetParam();
    resolve_fixture_names();
    state.settings.exact_dst = true;
    set_year(c.year);
    // Emptied so that the check on there_dow means something when the There clock is active: those
    // rows expect "", which holds only if the pass leaves that label alone.
    state.clocks.labels.here_dow = state.clocks.labels.there_dow = "";
    pass(c.home, c.curr, c.here_active, c.date, c.t);

    EXPECT_EQ(state.clocks.time_diff, c.time_diff);
    // The difference is added when the Here clock is active and taken away when the There clock
    // is, wrapping at midnight. From Here, 20:00 + 240 minutes gives 0:00; from There, 2:30 -
    // (-300) gives 7:30.
    const clock_value other = shift_time(c.t, state.clocks.time_diff, c.here_active, true);
    EXPECT_EQ(other.hours * 60 + other.minutes, c.other_clock);
    EXPECT_EQ(state.clocks.labels.here_dst_visible, c.here_dst);
    EXPECT_EQ(state.clocks.labels.there_dst_visible, c.there_dst);
    // When the label has no space, find returns npos and substr keeps the whole text, so an empty
    // label compares as "" without a special case.
    EXPECT_EQ(state.clocks.labels.there_dow.substr(0, state.clocks.labels.there_dow.find(' ')), c.there_day);
}

// The difference runs from the time as typed, even if that time does not exist. At 02:30 on 8
// March New York shows daylight saving, yet the difference to London is 300 and not 240: the
// instant is 07:30 UTC, London reads 7:30, and 7:30 - 2:30 is five hours. A repeated time such as
// 01:30 on 1 November takes the earlier, summer reading, 05:30 UTC, hence 240.
INSTANTIATE_TEST_SUITE_P(
    tz_rules, exact_instant_test,
    ::testing::Values(
        // New York and London in 2026: the US moves on 8 March at 02:00 EST
        // (07:00 UTC), Europe on 29 March at 01:00 UTC; back on 25 October at
        // 01:00 UTC and on 1 November at 02:00 EDT (06:00 UTC).
        instant_case{"ny_lon_2026_0307_both_standard", 2026, ny, lon, true, 307, hm(12, 0), 300, hm(17, 0),
                     false, false, "Today"},
        instant_case{"ny_lon_2026_0308_0159_last_minute_of_est", 2026, ny, lon, true, 308, hm(1, 59), 300,
                     hm(6, 59), false, false, "Today"},
        // 02:30 does not exist that day: it moves forward by the gap, 03:30 summer time, 07:30 UTC.
        instant_case{"ny_lon_2026_0308_0230_skipped_moves_forward", 2026, ny, lon, true, 308, hm(2, 30), 300,
                     hm(7, 30), true, false, "Today"},
        instant_case{"ny_ny_2026_0308_0230_reads_0330_at_the_other_end", 2026, ny, ny, true, 308, hm(2, 30),
                     60, hm(3, 30), true, true, "Today"},
        instant_case{"ny_lon_2026_0308_0300_first_minute_of_edt", 2026, ny, lon, true, 308, hm(3, 0), 240,
                     hm(7, 0), true, false, "Today"},
        instant_case{"ny_lon_2026_0320_us_summer_europe_winter", 2026, ny, lon, true, 320, hm(12, 0), 240,
                     hm(16, 0), true, false, "Today"},
        instant_case{"ny_lon_2026_0328_2000_london_still_winter", 2026, ny, lon, true, 328, hm(20, 0), 240,
                     hm(0, 0), true, false, "Tomorrow"},
        instant_case{"ny_lon_2026_0328_2100_london_changed_at_0100_utc", 2026, ny, lon, true, 328, hm(21, 0),
                     300, hm(2, 0), true, true, "Tomorrow"},
        instant_case{"ny_lon_2026_1024_2030_london_still_summer", 2026, ny, lon, true, 1024, hm(20, 30), 300,
                     hm(1, 30), true, true, "Tomorrow"},
        instant_case{"ny_lon_2026_1024_2130_london_back_in_winter", 2026, ny, lon, true, 1024, hm(21, 30),
                     240, hm(1, 30), true, false, "Tomorrow"},
        instant_case{"ny_lon_2026_1101_0130_repeated_takes_the_earlier", 2026, ny, lon, true, 1101, hm(1, 30),
                     240, hm(5, 30), true, false, "Today"},
        instant_case{"ny_lon_2026_1101_0230_after_the_change", 2026, ny, lon, true, 1101, hm(2, 30), 300,
                     hm(7, 30), false, false, "Today"},
        // 2025: the US on 9 March and 2 November, Europe on 30 March.
        instant_case{"ny_lon_2025_0309_0159_last_minute_of_est", 2025, ny, lon, true, 309, hm(1, 59), 300,
                     hm(6, 59), false, false, "Today"},
        instant_case{"ny_lon_2025_0309_0300_first_minute_of_edt", 2025, ny, lon, true, 309, hm(3, 0), 240,
                     hm(7, 0), true, false, "Today"},
        instant_case{"ny_lon_2025_0330_both_summer", 2025, ny, lon, true, 330, hm(12, 0), 300, hm(17, 0),
                     true, true, "Today"},
        instant_case{"ny_lon_2025_1102_0130_repeated_takes_the_earlier", 2025, ny, lon, true, 1102, hm(1, 30),
                     240, hm(5, 30), true, false, "Today"},
        // The There clock active: its time is New York's on the displayed date.
        instant_case{"there_ny_2026_0308_0230_skipped", 2026, lon, ny, false, 308, hm(2, 30), -300, hm(7, 30),
                     false, true, ""},
        instant_case{"there_ny_2026_1101_0130_repeated", 2026, lon, ny, false, 1101, hm(1, 30), -240,
                     hm(5, 30), false, true, ""},
        // Sydney in 2026: back to standard time on 5 April at 03:00 AEDT (16:00
        // UTC on the 4th), on to summer time on 4 October at 02:00 AEST (16:00
        // UTC on the 3rd). London is on summer time all through.
        instant_case{"lon_syd_2026_0404_1200_sydney_summer", 2026, lon, syd, true, 404, hm(12, 0), 600,
                     hm(22, 0), true, true, "Today"},
        instant_case{"lon_syd_2026_0404_1800_sydney_winter", 2026, lon, syd, true, 404, hm(18, 0), 540,
                     hm(3, 0), true, false, "Tomorrow"},
        instant_case{"lon_syd_2026_1003_1200_sydney_winter", 2026, lon, syd, true, 1003, hm(12, 0), 540,
                     hm(21, 0), true, false, "Today"},
        instant_case{"lon_syd_2026_1003_1800_sydney_summer", 2026, lon, syd, true, 1003, hm(18, 0), 600,
                     hm(4, 0), true, true, "Tomorrow"},
        instant_case{"there_syd_2026_0405_0230_repeated_takes_the_earlier", 2026, lon, syd, false, 405,
                     hm(2, 30), 600, hm(16, 30), true, true, ""},
        instant_case{"there_syd_2026_1004_0230_skipped_moves_forward", 2026, lon, syd, false, 1004, hm(2, 30),
                     540, hm(17, 30), true, true, ""},
        // Lord Howe saves 30 minutes: +11:00 in summer, +10:30 in winter; back
        // on 5 April 2026 at 02:00 (15:00 UTC on the 4th), on again on 4
        // October at 02:00, skipping to 02:30.
        instant_case{"utc_lhi_2026_0115_summer_11h", 2026, utc, lhi, true, 115, hm(0, 0), 660, hm(11, 0),
                     false, true, "Today"},
        instant_case{"utc_lhi_2026_0701_winter_10h30", 2026, utc, lhi, true, 701, hm(0, 0), 630, hm(10, 30),
                     false, false, "Today"},
        instant_case{"utc_lhi_2026_0404_1459_last_summer_minute", 2026, utc, lhi, true, 404, hm(14, 59), 660,
                     hm(1, 59), false, true, "Tomorrow"},
        instant_case{"utc_lhi_2026_0404_1500_back_to_0130", 2026, utc, lhi, true, 404, hm(15, 0), 630,
                     hm(1, 30), false, false, "Tomorrow"},
        instant_case{"there_lhi_2026_1004_0215_skipped_half_hour", 2026, utc, lhi, false, 1004, hm(2, 15),
                     630, hm(15, 45), false, true, ""},
        // Kathmandu's 5:45 to the minute, where the fixed rule's tenths give 5:48.
        instant_case{"utc_ktm_2025_0615_5h45", 2025, utc, ktm, true, 615, hm(12, 0), 345, hm(17, 45), false,
                     false, "Today"},
        instant_case{"there_ktm_2026_0101_0010_is_new_years_eve_in_utc", 2026, utc, ktm, false, 101,
                     hm(0, 10), 345, hm(18, 25), false, false, ""},
        // A zone without a name keeps the fixed window (2026: 29 March to 25
        // October), on its own day at the instant the named city gives.
        instant_case{"lon_unnamed_2026_0320_fixed_rule_not_yet_summer", 2026, lon, ny_unnamed, true, 320,
                     hm(12, 0), -300, hm(7, 0), false, false, "Today"},
        instant_case{"lon_ny_2026_0320_the_same_with_the_name", 2026, lon, ny, true, 320, hm(12, 0), -240,
                     hm(8, 0), false, true, "Today"},
        instant_case{"lon_unnamed_2026_0701_fixed_rule_summer", 2026, lon, ny_unnamed, true, 701, hm(12, 0),
                     -300, hm(7, 0), true, true, "Today"},
        instant_case{"unnamed_lon_2026_1024_2030_london_still_summer", 2026, ny_unnamed, lon, true, 1024,
                     hm(20, 30), 300, hm(1, 30), true, true, "Tomorrow"},
        instant_case{"unnamed_lon_2026_1024_2130_london_back_in_winter", 2026, ny_unnamed, lon, true, 1024,
                     hm(21, 30), 240, hm(1, 30), true, false, "Tomorrow"}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- the option off, or nothing named: exactly the fixed rule ------------------

struct fixed_case {
    const char* name;
    std::int32_t home, curr;
    bool here_active;
    std::int32_t date, t;
};

void PrintTo(const fixed_case& c, std::ostream* os) {
    *os << c.name;
}

class fixed_rule_test : public exact_dst_test, public ::testing::WithParamInterface<fixed_case> {
protected:
    // A copy of what a pass wrote. It is needed because the tests run several passes on one state,
    // and each overwrites the results of the one before.
    struct outcome {
        std::int32_t time_diff;
        clock_labels labels;
    };
    // The labels are reset first, so a label that a pass does not write compares as blank and not
    // as a leftover from the previous run. Names resolved earlier stay in the state; only the
    // setting changes.
    outcome run(bool exact_dst) {
        state.settings.exact_dst = exact_dst;
        state.clocks.labels = {};
        const fixed_case& c = GetParam();
        pass(c.home, c.curr, c.here_active, c.date, c.t);
        return {state.clocks.time_diff, state.clocks.labels};
    }
    static void expect_same(const outcome& a, const outcome& b) {
        EXPECT_EQ(a.time_diff, b.time_diff);
        EXPECT_EQ(a.labels.here_dst_visible, b.labels.here_dst_visible);
        EXPECT_EQ(a.labels.there_dst_visible, b.labels.there_dst_visible);
        EXPECT_EQ(a.labels.here_dow, b.labels.here_dow);
        EXPECT_EQ(a.labels.there_dow, b.labels.there_dow);
    }
};

// The same pass runs before and after the names are resolved. Equal outcomes show that resolving
// has no effect of its own as long as the setting is off.
TEST_P(fixed_rule_test, option_off_ignores_the_names) {
    const outcome before = run(false); // nothing resolved yet: the fixed rule alone
    resolve_fixture_names();
    expect_same(run(false), before);
}

// The order matters: the first two runs need a state without resolved names. The third runs with
// names in place and is compared only if neither city is decided by the database, since one named
// city is enough to change the answer.
TEST_P(fixed_rule_test, option_on_without_any_name_is_the_fixed_rule) {
    const outcome before = run(false);
    expect_same(run(true), before); // the option on, but no "zones.tz" was read
    resolve_fixture_names();
    const fixed_case& c = GetParam();
    if (!decided_by_database(state, c.home) && !decided_by_database(state, c.curr))
        expect_same(run(true), before);
}

// The three unnamed_pair rows are the ones that reach the last comparison of the test above; in
// the others at least one city has a resolved name. Dates and times are chosen near window edges,
// midnight and the year's end, where the other side may stand on another day.
INSTANTIATE_TEST_SUITE_P(
    cases, fixed_rule_test,
    ::testing::Values(
        fixed_case{"ny_lon_0320_fixed_window_not_open", ny, lon, true, 320, hm(12, 0)},
        fixed_case{"ny_lon_1025_2330_next_day_outside", ny, lon, true, 1025, hm(23, 30)},
        fixed_case{"ktm_tenths_of_an_hour", utc, ktm, true, 615, hm(12, 0)},
        fixed_case{"there_active_sydney", lon, syd, false, 405, hm(2, 30)},
        fixed_case{"unnamed_pair_inside_window", ny_unnamed, south_unnamed, true, 701, hm(20, 0)},
        fixed_case{"unnamed_pair_there_active", ny_unnamed, south_unnamed, false, 1026, hm(1, 0)},
        fixed_case{"unnamed_pair_new_years_eve", south_unnamed, ny_unnamed, true, 1231, hm(23, 0)}),
    [](const auto& row) { return std::string(row.param.name); });

// The difference is the Here bias minus the There bias. New York's offset 50 gives 300 and
// London's 0 gives 0, so 300 remains where the database would say 240. Kathmandu's -58 gives 0 -
// (-348) = 348 in place of 345.
TEST_F(exact_dst_test, option_off_keeps_the_fixed_answers_for_named_zones) {
    resolve_fixture_names();
    pass(ny, lon, true, 320, hm(12, 0));
    EXPECT_EQ(state.clocks.time_diff, 300); // the fixed window opens on 29 March
    EXPECT_FALSE(state.clocks.labels.here_dst_visible);
    pass(utc, ktm, true, 615, hm(12, 0));
    EXPECT_EQ(state.clocks.time_diff, 348);
}

TEST_F(exact_dst_test, an_impossible_date_fails_as_before_and_changes_nothing) {
    resolve_fixture_names();
    state.settings.exact_dst = true;
    // An arbitrary marker that no real pass is expected to leave here, so finding it again shows
    // that the failed pass stored nothing.
    state.clocks.time_diff = 123;
    // 230 is 30 February, a day that exists in no year. 229 would not do: in a common year it is
    // accepted and read as 1 March.
    EXPECT_EQ(error_of<date_error>([&] { pass(ny, lon, true, 230, hm(12, 0)); }), "Invalid date");
    EXPECT_EQ(state.clocks.time_diff, 123);
    // 431 is 31 April. The inner function is called directly this time, to show that it rejects
    // the date itself and does not lean on calc_time_diff for that.
    state.clocks.display_date = 431;
    EXPECT_THROW(clocks_moment(state, 2026, 0), date_error);
}

// ---- over values: two zones, no selection -------------------------------------

TEST_F(exact_dst_test, the_value_form_converts_between_any_two_zones_under_the_rules_given) {
    resolve_fixture_names();
    state.settings.exact_dst = true;
    // The selection names other cities: the value form must not read it.
    state.sel.home_city_ind = utc;
    state.sel.curr_city_ind = ktm;
    // City i stands in zone i.
    const auto moment = [this](std::int32_t from, std::int32_t to, std::int32_t t, bool exact) {
        // The lambda takes the choice of rule as a flag and turns it into a pointer: the resolved
        // zones for the exact rule, null for the fixed one. The setting in state.settings is not
        // handed over, so the request alone decides.
        moment_request r;
        r.home_city = from;
        r.other_city = to;
        r.date = {2026, 3, 8};
        r.t = t;
        r.exact = exact ? &state.exact_zones : nullptr;
        return moment_shown(state.data, r);
    };

    // 02:30 on 8 March 2026 is skipped in New York: 03:30 summer time, 07:30 in London.
    const shown_moment there = moment(ny, lon, hm(2, 30), true);
    // From 02:30 to 07:30 is 300 minutes, although New York counts as being on summer time at that
    // instant.
    EXPECT_EQ(there.diff, 300);
    EXPECT_TRUE(there.here.dst);
    EXPECT_FALSE(there.there.dst);
    // And from London later that day, when New York has changed.
    const shown_moment back = moment(lon, ny, hm(12, 0), true);
    // 12:00 in London is 12:00 UTC on that day, hence 08:00 in New York, four hours behind.
    EXPECT_EQ(back.diff, -240);
    EXPECT_TRUE(back.there.dst);
    // Across midnight into the next day at the other zone.
    EXPECT_EQ(moment(ny, lon, hm(22, 0), true).day_shift, 1);

    // Without the database's zones, the fixed window (not yet open on 8 March).
    EXPECT_EQ(moment(ny, lon, hm(2, 30), false).diff, 300);
}

// ---- "zones.tz" -----------------------------------------------------------------

struct names_case {
    const char* name;
    std::string content;
    std::vector<std::string> names;
};

void PrintTo(const names_case& c, std::ostream* os) {
    *os << c.name;
}

class parse_names_test : public ::testing::TestWithParam<names_case> {};

// Blank lines have to survive as empty names. The position of a line is the row of its zone, so
// dropping one would shift every later name to the wrong zone.
TEST_P(parse_names_test, reads_one_name_a_line) {
    EXPECT_EQ(parse_zone_names(GetParam().content), GetParam().names);
}

// A final line break adds no extra name, and a last line without one still counts. The text with
// \x1a is split into two literals because a hex escape takes in every hex digit after it, and the
// A of Asia is one.
INSTANTIATE_TEST_SUITE_P(
    files, parse_names_test,
    ::testing::Values(
        names_case{"empty", "", {}},
        names_case{
            "crlf_as_shipped", "Europe/London\r\n\r\nAsia/Tokyo\r\n", {"Europe/London", "", "Asia/Tokyo"}},
        names_case{"lf_only", "Europe/London\n\nAsia/Tokyo\n", {"Europe/London", "", "Asia/Tokyo"}},
        names_case{"cr_only", "Europe/London\rAsia/Tokyo", {"Europe/London", "Asia/Tokyo"}},
        names_case{"blanks_around_a_name", " \tEurope/London \r\n  \r\n", {"Europe/London", ""}},
        names_case{"ctrl_z_ends_the_text",
                   "Europe/London\r\n\x1a"
                   "Asia/Tokyo\r\n",
                   {"Europe/London", ""}}),
    [](const auto& row) { return std::string(row.param.name); });

// Five lines too many go in and exactly max_zones names come out, so a name's index stays within
// the zone table however long the file is.
TEST(parse_names, keeps_no_more_lines_than_the_zone_table_holds) {
    std::string content;
    for (int i = 0; i < max_zones + 5; ++i)
        content += "Etc/UTC\r\n";
    EXPECT_EQ(parse_zone_names(content).size(), static_cast<std::size_t>(max_zones));
}

// Knows every name it is asked, and remembers the questions.
class recording_source final : public tz_source {
public:
    // Mutable because the tz_source methods are const, while this class has to write down each
    // question from inside them.
    mutable std::vector<std::string> asked;
    mutable std::vector<std::int64_t> asked_local;
    std::int32_t find_zone(std::string_view name) const override {
        // The view is turned into a string of its own here, since the characters it points to may
        // be gone by the time the test looks.
        asked.emplace_back(name);
        // Every name gets the id 0. That is a valid id, distinct from no_tz_zone, so the zone
        // counts as decided by the database.
        return 0;
    }
    // The answers are default values: these tests look at which questions arrive, not at the times
    // that come out.
    tz_offset at_utc(std::int32_t, std::int64_t) const override { return {}; }
    tz_local at_local(std::int32_t, std::int64_t local_seconds) const override {
        asked_local.push_back(local_seconds);
        return {};
    }
};

TEST_F(exact_dst_test, the_date_is_read_in_the_given_year_and_a_missing_leap_day_is_1_march) {
    const auto source = std::make_shared<recording_source>();
    resolve_zone_names(state, source, {"Some/Zone"});
    state.settings.exact_dst = true;
    // Home and current city are the same, yet each call below leaves one entry in asked_local:
    // only the active clock's side is asked by local time.
    state.sel.home_city_ind = state.sel.curr_city_ind = 0;
    // The result of clocks_moment is dropped on purpose, as only the recorded question counts. The
    // year comes in as an argument and may differ from that of the fixture's clock.
    const auto at = [this](int year, std::int32_t date, std::int32_t t) {
        state.clocks.display_date = date;
        clocks_moment(state, year, t);
    };
    at(2026, 101, hm(0, 0));
    at(2028, 229, hm(0, 0));
    at(2026, 229, hm(12, 0));
    state.sel.home_city_ind = state.sel.curr_city_ind = 1; // zone 1 has no name: never asked
    at(2026, 301, hm(12, 0));
    // The seconds count from 1970 as if the local time were UTC. From 1 January to 1 March 2026
    // are 59 days: 1767225600 + 59 * 86400 + 43200 = 1772366400, which is noon on 1 March.
    EXPECT_EQ(source->asked_local, (std::vector<std::int64_t>{1767225600,    // 2026-01-01 00:00
                                                              1835395200,    // 2028-02-29 00:00
                                                              1772366400})); // 2026-03-01 12:00
}

// The source would accept any name, so the rejections must come from the check made before it is
// asked. The rows try a climb out of the folder, an absolute path, a space and an empty part; only
// the last name is well formed.
TEST_F(exact_dst_test, a_name_that_is_no_zone_name_is_never_asked_and_is_reported) {
    const auto source = std::make_shared<recording_source>();
    const std::vector<std::string> names = {"../../etc/passwd", "/usr/share/zoneinfo/UTC", "America/New York",
                                            "Europe//London", "Europe/London"};
    const exact_zone_report report = resolve_zone_names(state, source, names);
    EXPECT_EQ(source->asked, std::vector<std::string>{"Europe/London"});
    // An ASSERT, because the lines after it index into the list and must not run on a shorter one.
    ASSERT_EQ(report.unknown.size(), 4u);
    EXPECT_EQ(report.unknown[0], (unknown_zone_name{0, "../../etc/passwd", ""}));
    EXPECT_EQ(report.unknown[3], (unknown_zone_name{3, "Europe//London", ""}));
    EXPECT_TRUE(decided_by_database(state, 4));
}

// ---- a city's own zone ("city.tz") ------------------------------------------------

// The city in the UTC zone row is given an own zone; London is the home city.
// 15 July 2026 at 12:00 on the active clock.
struct own_zone_case {
    const char* name;
    const char* own_zone;
    // Becomes the setting for the pass and the null or non-null zones pointer for the value form.
    bool exact_on;
    bool here_active;
    std::int32_t time_diff; // There = Here + time_diff
    bool there_dst;
};

void PrintTo(const own_zone_case& c, std::ostream* os) {
    *os << c.name;
}

class own_zone_test : public exact_dst_test, public ::testing::WithParamInterface<own_zone_case> {};

TEST_P(own_zone_test, a_city_with_its_own_zone_uses_it_under_the_exact_rule) {
    const own_zone_case& c = GetParam();
    resolve_fixture_names();
    state.settings.exact_dst = c.exact_on;
    // Set after the zone names were resolved, so the pass has to take up the city's zone by
    // itself. The zone row still carries its resolved "Etc/UTC", which is what the city falls back
    // to.
    state.data.city_table[utc].tz_name = c.own_zone;
    pass(lon, utc, c.here_active, 715, hm(12, 0));
    EXPECT_EQ(state.clocks.time_diff, c.time_diff);
    EXPECT_EQ(state.clocks.labels.there_dst_visible, c.there_dst);
    // Holds in every row: on 15 July London is on summer time under the database and under the
    // fixed window alike.
    EXPECT_TRUE(state.clocks.labels.here_dst_visible);

    // The command line's and the planner's value form take the same zone.
    if (c.here_active) {
        // Filled by position, so the values must stay in the order of the struct's members. The
        // city's zone comes in through state.data, the database through the last pointer.
        const moment_request r{lon,       utc,  {2026, 7, 15},
                               hm(12, 0), true, c.exact_on ? &state.exact_zones : nullptr};
        EXPECT_EQ(moment_shown(state.data, r).diff, c.time_diff);
    }
}

// London's bias is -60 in July. Lisbon's is the same, so the difference is 0; Kathmandu's is -345,
// and -60 + 345 = 285; the UTC row's is 0, which leaves -60. A name that cannot be used, and the
// setting being off, both lead back to that last figure.
INSTANTIATE_TEST_SUITE_P(
    cities, own_zone_test,
    ::testing::Values(own_zone_case{"lisbon_keeps_london_time", "Europe/Lisbon", true, true, 0, true},
                      own_zone_case{"kathmandu", "Asia/Kathmandu", true, true, 285, false},
                      own_zone_case{"kathmandu_there_active", "Asia/Kathmandu", true, false, 285, false},
                      own_zone_case{"none_takes_the_zone_row", "", true, true, -60, false},
                      own_zone_case{"unknown_name_takes_the_zone_row", "Mars/Olympus_Mons", true, true, -60,
                                    false},
                      own_zone_case{"a_path_is_never_asked", "../../../etc/passwd", true, true, -60, false},
                      own_zone_case{"exact_rule_off_ignores_it", "Asia/Kathmandu", false, true, -60, false}),
    [](const auto& row) { return std::string(row.param.name); });

class zones_file_test : public exact_dst_test {
protected:
    temp_dir dir;
    void SetUp() override {
        // GoogleTest calls only the most derived SetUp. Without this line the zone and city tables
        // would stay empty and the names in the files would have no rows to belong to.
        exact_dst_test::SetUp();
        state.app_dir = dir.dir();
    }
};

TEST_F(zones_file_test, an_unknown_name_is_reported_once_naming_the_zone) {
    // The line decides the zone, not the name: London's name stands fourth and so goes to row 3,
    // Lord Howe. Row 1 gets the unknown name and row 2 the blank line.
    write_bytes(dir.file("zones.tz"), "America/New_York\r\nMars/Olympus_Mons\r\n\r\nEurope/London\r\n");
    const exact_zone_report report = init_exact_zones(state);
    ASSERT_FALSE(report.no_database);
    EXPECT_EQ(report.unknown, (std::vector<unknown_zone_name>{{1, "Mars/Olympus_Mons", ""}}));
    EXPECT_EQ(
        exact_zone_message(state.data, report),
        "The time-zone database does not know \"Mars/Olympus_Mons\", the name \"zones.tz\" gives for the "
        "zone \"(UTC+00:00) London, Dublin, Lisbon\"; that zone keeps the fixed daylight-saving rule.");
    EXPECT_TRUE(decided_by_database(state, 0));
    EXPECT_FALSE(decided_by_database(state, 1));
    EXPECT_FALSE(decided_by_database(state, 2));
    EXPECT_TRUE(decided_by_database(state, 3));

    // The state remembers that the file was dealt with, so the user is told once. The same file
    // still holds the unknown name, yet this report is empty.
    const exact_zone_report again = init_exact_zones(state);
    EXPECT_TRUE(again.empty());
    EXPECT_EQ(exact_zone_message(state.data, again), "");
    EXPECT_TRUE(decided_by_database(state, 0)); // the second call keeps what the first resolved
}

// Two unknown names switch the message from its one-sentence form to a heading with a line for
// each. Row 1 lies between them with a known name and must not be mentioned.
TEST_F(zones_file_test, several_unknown_names_make_one_message_with_a_line_each) {
    write_bytes(dir.file("zones.tz"), "Nowhere/One\r\nEurope/London\r\nNowhere/Two\r\n");
    const std::string text = exact_zone_message(state.data, init_exact_zones(state));
    EXPECT_EQ(text,
              "The time-zone database does not know the names \"zones.tz\" gives for these zones; they keep "
              "the fixed daylight-saving rule:\n"
              "\"(UTC-05:00) Eastern Time (US & Canada)\": \"Nowhere/One\"\n"
              "\"(UTC+10:00) Canberra, Melbourne, Sydney, Hobart\": \"Nowhere/Two\"");
}

// Passed as the opener that init_exact_zones calls to get its source; a null source means that
// there is no database.
std::shared_ptr<const tz_source> no_database() {
    return nullptr;
}

TEST_F(zones_file_test, no_file_means_no_names_no_message_and_no_database) {
    int opened = 0;
    // The opener counts its calls, which shows that the database is opened only on demand: without
    // a name to look up, the count stays at 0.
    const exact_zone_report report = init_exact_zones(state, [&opened] {
        ++opened;
        return system_tz_source();
    });
    EXPECT_TRUE(report.empty());
    EXPECT_EQ(opened, 0);
    state.settings.exact_dst = true;
    pass(ny, lon, true, 320, hm(12, 0));
    EXPECT_EQ(state.clocks.time_diff, 300); // the fixed rule
}

TEST_F(zones_file_test, a_file_of_empty_lines_opens_no_database) {
    // The third line holds two spaces and is trimmed to nothing, so it counts as unnamed like the
    // others and gives no reason to open the database.
    write_bytes(dir.file("zones.tz"), "\r\n\r\n  \r\n");
    int opened = 0;
    EXPECT_TRUE(init_exact_zones(state, [&opened] {
                    ++opened;
                    return system_tz_source();
                }).empty());
    EXPECT_EQ(opened, 0);
}

TEST_F(zones_file_test, names_without_a_database_say_so_once_and_keep_the_fixed_rule) {
    write_bytes(dir.file("zones.tz"), "America/New_York\r\nEurope/London\r\n");
    const exact_zone_report report = init_exact_zones(state, no_database);
    EXPECT_TRUE(report.no_database);
    EXPECT_EQ(exact_zone_message(state.data, report), "The system's time-zone database cannot be read, so "
                                                      "every zone keeps the fixed daylight-saving rule.");
    state.settings.exact_dst = true;
    pass(ny, lon, true, 320, hm(12, 0));
    EXPECT_EQ(state.clocks.time_diff, 300);
    // The database is still missing at this second call, but the report is empty because the
    // notice has already been given for this state.
    EXPECT_TRUE(init_exact_zones(state, no_database).empty());
}

TEST_F(zones_file_test, a_folder_in_place_of_the_file_is_no_file) {
    // The name exists but cannot be read as a file. It has to count as absent, with no exception
    // and no message.
    std::filesystem::create_directory(dir.file("zones.tz"));
    EXPECT_TRUE(init_exact_zones(state).empty());
    EXPECT_FALSE(decided_by_database(state, ny));
}

// Without any name in "zones.tz" the database is still opened for a city's own zone.
TEST_F(zones_file_test, a_city_with_its_own_zone_opens_the_database) {
    state.data.city_table[utc].tz_name = "Europe/Lisbon";
    EXPECT_TRUE(init_exact_zones(state).empty());
    // An ASSERT, as the two city lookups below would say little about own zones if no source had
    // been opened.
    ASSERT_NE(state.exact_zones.source, nullptr);
    // The zone row itself stays undecided. Only city_tz_id sees the own zone, so other cities in
    // the same row would keep the fixed rule.
    EXPECT_FALSE(decided_by_database(state, utc));
    EXPECT_NE(city_tz_id(&state.exact_zones, state.data, utc), no_tz_zone);
    EXPECT_EQ(city_tz_id(&state.exact_zones, state.data, lon), no_tz_zone);
}

TEST_F(zones_file_test, names_past_the_loaded_zones_are_ignored) {
    // With one zone loaded, the second line has no row. Its unknown name is dropped before any
    // lookup and therefore goes unreported.
    state.data.zone_count = 1;
    write_bytes(dir.file("zones.tz"), "America/New_York\r\nMars/Olympus_Mons\r\n");
    EXPECT_TRUE(init_exact_zones(state).empty());
    EXPECT_TRUE(decided_by_database(state, 0));
    EXPECT_FALSE(decided_by_database(state, 1));
}

// A zoneinfo folder of the system's files where some are damaged: those
// zones keep the fixed rule and the notice names each with its damage.
TEST_F(zones_file_test, a_damaged_zone_file_keeps_the_fixed_rule_and_is_named) {
    const std::string folder = dir.file("zoneinfo");
    std::filesystem::create_directories(folder + "/America");
    std::filesystem::create_directories(folder + "/Europe");
    std::filesystem::create_directories(folder + "/Australia");
    const std::string new_york = testing::read_bytes("/usr/share/zoneinfo/America/New_York");
    // Makes sure that half of the file is still longer than the 44-byte TZif header, so that the
    // cut falls in the data and the fault found is a short file.
    ASSERT_GT(new_york.size(), 100u);
    write_bytes(folder + "/America/New_York", new_york.substr(0, new_york.size() / 2));
    std::filesystem::copy_file("/usr/share/zoneinfo/Europe/London", folder + "/Europe/London");
    // Opening a FIFO for reading normally waits until someone writes to it, so code that did not
    // look at the file type would hang here.
    ASSERT_EQ(::mkfifo((folder + "/Australia/Sydney").c_str(), 0644), 0);
    // Reading /dev/zero never reaches an end, so a read of the whole file would not finish either.
    // The link carries a valid zone name and is turned down for what it leads to.
    std::filesystem::create_symlink("/dev/zero", folder + "/Australia/Lord_Howe");
    write_bytes(dir.file("zones.tz"),
                "America/New_York\r\nEurope/London\r\nAustralia/Sydney\r\nAustralia/Lord_Howe\r\n");

    const exact_zone_report report =
        init_exact_zones(state, [&folder] { return zoneinfo_tz_source(folder); });
    // The entries come in the order of the zone rows. London, the one intact file, is missing from
    // the list, so damage in its neighbours does not cost it its zone.
    EXPECT_EQ(report.unknown,
              (std::vector<unknown_zone_name>{{ny, "America/New_York", "the zone file is cut short"},
                                              {syd, "Australia/Sydney", "not a regular file"},
                                              {lhi, "Australia/Lord_Howe", "not a regular file"}}));
    EXPECT_EQ(
        exact_zone_message(state.data, report),
        "The time-zone database does not know, or cannot read, the names \"zones.tz\" gives for these "
        "zones; they keep the fixed daylight-saving rule:\n"
        "\"(UTC-05:00) Eastern Time (US & Canada)\": \"America/New_York\" (the zone file is cut short)\n"
        "\"(UTC+10:00) Canberra, Melbourne, Sydney, Hobart\": \"Australia/Sydney\" (not a regular file)\n"
        "\"(UTC+10:30) Lord Howe Island\": \"Australia/Lord_Howe\" (not a regular file)");
    EXPECT_FALSE(decided_by_database(state, ny));
    EXPECT_TRUE(decided_by_database(state, lon));

    // 20 March 2026: the fixed window is shut for New York, London is in winter time.
    state.settings.exact_dst = true;
    pass(ny, lon, true, 320, hm(12, 0));
    // The two rules mix in one pass. New York gives 300 under the fixed window, which opens on 29
    // March, and London 0 from the database. With an intact New York file the answer would be 240.
    EXPECT_EQ(state.clocks.time_diff, 300);
    EXPECT_FALSE(state.clocks.labels.here_dst_visible);
}

TEST_F(zones_file_test, one_damaged_zone_file_has_a_sentence_of_its_own) {
    const std::string folder = dir.file("zoneinfo");
    std::filesystem::create_directories(folder + "/America");
    // The magic and 60 blanks make 65 bytes, more than the header needs, so the version byte is
    // what fails and not the length.
    write_bytes(folder + "/America/New_York", "TZif9" + std::string(60, ' ')); // a header of no known version
    write_bytes(dir.file("zones.tz"), "America/New_York\r\n");
    const exact_zone_report report =
        init_exact_zones(state, [&folder] { return zoneinfo_tz_source(folder); });
    EXPECT_EQ(
        exact_zone_message(state.data, report),
        "The zone file of \"America/New_York\", the name \"zones.tz\" gives for the zone \"(UTC-05:00) "
        "Eastern Time (US & Canada)\", cannot be used: an unknown zone file version; that zone keeps the "
        "fixed daylight-saving rule.");
}

// A city's own zone (from "city.tz") whose zone file is damaged: the city
// keeps its zone row, and the notice names the zone, the file and the fault.
TEST_F(zones_file_test, a_damaged_zone_file_of_a_cities_own_zone_is_named) {
    const std::string folder = dir.file("zoneinfo");
    std::filesystem::create_directories(folder + "/Europe");
    std::filesystem::create_directories(folder + "/Asia");
    const std::string lisbon = testing::read_bytes("/usr/share/zoneinfo/Europe/Lisbon");
    write_bytes(folder + "/Europe/Lisbon", lisbon.substr(0, lisbon.size() / 2));
    // No city names Tokyo yet, so the first report must not mention this file. It comes into play
    // with the second state below.
    ASSERT_EQ(::mkfifo((folder + "/Asia/Tokyo").c_str(), 0644), 0);
    state.data.city_table[utc].tz_name = "Europe/Lisbon";
    const auto open = [&folder] { return zoneinfo_tz_source(folder); };

    const exact_zone_report report = init_exact_zones(state, open);
    // Damage to a city's own zone goes into a list apart from the zone rows, because the message
    // names another file and another fallback for it.
    EXPECT_EQ(report.damaged_cities,
              (std::vector<damaged_city_zone>{{utc, "Europe/Lisbon", "the zone file is cut short"}}));
    EXPECT_EQ(
        exact_zone_message(state.data, report),
        "The zone file of \"Europe/Lisbon\", the zone \"city.tz\" gives for the city \"" +
            state.data.city_table[utc].name +
            "\", cannot be used: the zone file is cut short; that city keeps the daylight-saving rule of "
            "its zone row.");
    EXPECT_EQ(city_tz_id(&state.exact_zones, state.data, utc), no_tz_zone);
    EXPECT_TRUE(init_exact_zones(state, open).empty()); // once a run

    // The copy keeps Lisbon as the own zone of the UTC city. Clearing exact_zones also clears the
    // mark that the notice was given, so the same damage is reported afresh, now beside Tokyo's.
    app_state again = state;
    again.exact_zones = {};
    again.data.city_table[lon].tz_name = "Asia/Tokyo";
    again.data.city_table[ny].tz_name = "America/Unknown"; // one the database lacks is no damage
    // The second line names a zone that the folder lacks, so the message gets a part about
    // "zones.tz" as well. One such zone takes the singular sentence, two damaged cities the plural
    // heading, with a blank line between the parts.
    write_bytes(dir.file("zones.tz"), "\r\nEurope/Madrid\r\n");
    const exact_zone_report both = init_exact_zones(again, open);
    const std::string text = exact_zone_message(again.data, both);
    EXPECT_NE(text.find("\"zones.tz\" gives for the zone"), std::string::npos) << text;
    EXPECT_NE(text.find("\n\nThe zone files of the zones \"city.tz\" gives for these cities cannot be used; "
                        "they keep the daylight-saving rules of their zone rows:\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(": \"Europe/Lisbon\" (the zone file is cut short)"), std::string::npos) << text;
    EXPECT_NE(text.find(": \"Asia/Tokyo\" (not a regular file)"), std::string::npos) << text;
    // A name that is simply absent from the folder leaves its city on the zone row without a word,
    // unlike one whose file is there but damaged.
    EXPECT_EQ(text.find("America/Unknown"), std::string::npos) << text;
}

TEST_F(zones_file_test, a_zoneinfo_folder_that_is_no_folder_is_no_database) {
    write_bytes(dir.file("zones.tz"), "Europe/London\r\n");
    // The path exists but is a plain file, so a check for mere existence would not be enough to
    // tell that there is no database.
    write_bytes(dir.file("not_a_folder"), "");
    const std::string file = dir.file("not_a_folder");
    EXPECT_TRUE(init_exact_zones(state, [&file] { return zoneinfo_tz_source(file); }).no_database);
}

// The generator's names must all be known to the database the program asks.
TEST(shipped_zone_names, name_every_shipped_zone_and_all_resolve) {
    app_state state;
    testing::fake_messages messages;
    state.app_dir = std::string(HORAVIA_SHIPPED_DIR) + "/";
    // Has to come before init_exact_zones, which ignores names beyond the loaded zones: with no
    // zones loaded nothing would be looked up and the empty report would prove nothing.
    load_zones(state, messages);
    const std::vector<std::string> names = load_zone_names(state.app_dir);
    // A file with too few lines would raise no report, because zones without a name quietly keep
    // the fixed rule. Comparing the counts catches that.
    ASSERT_EQ(names.size(), static_cast<std::size_t>(state.data.zone_count));
    const exact_zone_report report = init_exact_zones(state);
    EXPECT_TRUE(report.empty()) << exact_zone_message(state.data, report);
    // A blank line in the middle passes both the count and the empty report, so each row is also
    // asked whether the database really decides it.
    for (std::int32_t i = 0; i < state.data.zone_count; ++i)
        EXPECT_TRUE(decided_by_database(state, i)) << state.data.zone_table[i].name;
}

} // namespace
} // namespace horavia
