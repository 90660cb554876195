// The moment the clocks show, over values: both biases, the difference,
// both clocks and days, and the instant, under both rules, on dates of other
// years than the one the program started in and on change days.

#include "timecalc/shown_moment.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "support/civil_date_print.h"
#include "timecalc/exact_dst.h"
#include "timecalc/time_diff.h"
#include "timecalc/tz_source.h"

namespace horavia {
namespace {

// City i stands in zone i; only the first three have a name for the database.
enum city : std::int32_t {
    // The order carries meaning: SetUp lists its zones in it, and the three database names it
    // resolves belong to the first three cities. A new city goes before city_total with a zone row
    // at the same place, or offsets land on the wrong city.
    london,
    new_york,
    tokyo,
    greenwich,
    east_ten,
    west_five_north,
    east_ten_south,
    greenwich_south,
    city_total
};

// Counts minutes from the day zero of days_from_civil, asking no clock and no zone. utc(2026, 1,
// 1, 1, 0) is 60 minutes into 1 January, the instant at which a clock five hours behind shows
// 20:00 on 31 December.
std::int64_t utc(int year, int month, int day, int hour, int minute) {
    return days_from_civil(year, month, day) * 1440 + hour * 60 + minute;
}

// A time of day as minutes since midnight: hm(23, 30) is 1410.
constexpr std::int32_t hm(std::int32_t hours, std::int32_t minutes) {
    return hours * 60 + minutes;
}

// One question and its full answer. In each row of the table here_minutes + diff equals day_shift
// * 1440 + there_minutes: 20:00 plus 600 minutes is 1800, one day and 06:00. A new row has to keep
// this sum.
struct moment_case {
    const char* name;
    // Indices into the city table; by SetUp each is also the index of the city's zone.
    std::int32_t home, other;
    // The date at Here, even when the There clock is the one set.
    civil_date date;
    // Read on the Here clock when here_active is true, else on the There clock. With There at
    // 02:00 and 540 minutes ahead, Here gets 120 - 540 = -420, which wraps to 1020, or 17:00.
    std::int32_t t;
    bool here_active;
    // True asks the zone database, false the fixed window. The two us_change_day rows differ in
    // this input alone: -240 minutes exact, -300 fixed.
    bool exact;
    // Minutes by which There is ahead of Here, daylight saving included; negative when There is
    // behind.
    std::int32_t diff;
    std::int32_t here_minutes, there_minutes;
    // Days from the date at Here to the date at There, not from the UTC date.
    std::int32_t day_shift;
    // The flag describes the instant reached, so it can disagree with the offset in diff. In the
    // gap row 02:30 is read with the winter offset, -300, and becomes 07:30 UTC; New York changed
    // at 07:00 UTC, so there_dst is true.
    bool here_dst, there_dst;
    // The same instant whichever clock was set. Tokyo's 06:00 on 21 June less 540 minutes is 21:00
    // UTC on 20 June.
    std::int64_t utc_minutes;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// moment_case. Without it a failing row is printed as raw bytes.
void PrintTo(const moment_case& c, std::ostream* os) {
    *os << c.name;
}

// The TEST_F tests below use this fixture too and have no parameter, so SetUp must not call
// GetParam.
class shown_moment_test : public ::testing::TestWithParam<moment_case> {
protected:
    // GoogleTest builds a new fixture for each test, so a city or clock changed by one test does
    // not reach the next.
    app_state state;

    void SetUp() override {
        // The first number is the offset in tenths of an hour, positive to the west: 50 is 300
        // minutes behind UTC, -100 is 600 ahead. The second is the daylight saving rule: 0
        // northern, 1 southern, 2 none.
        const zone_rec zones[city_total] = {
            {"London", 0, 0, 0},
            {"New York", 50, 0, 0},
            {"Tokyo", -90, 2, 0},
            {"Greenwich", 0, 2, 0},
            {"East ten", -100, 2, 0},
            {"West five, north", 50, 0, 0},
            {"East ten, south", -100, 1, 0},
            {"Greenwich, south", 0, 1, 0},
        };
        for (std::int32_t i = 0; i < city_total; ++i) {
            state.data.zone_table[i] = zones[i];
            state.data.city_table[i] = {zones[i].name, i, 0, i, i};
        }
        // Filling rows does not move the counts; both are set here, before the state goes to
        // resolve_zone_names.
        state.data.zone_count = state.data.city_count = city_total;
        // SetUp runs for the fixed rows as well, so without zoneinfo every test on this fixture
        // fails here and its body does not run.
        const std::shared_ptr<const tz_source> source = system_tz_source();
        ASSERT_NE(source, nullptr) << "the system's zoneinfo (Debian package tzdata) is needed";
        // The names pair with london, new_york and tokyo by position. The report must be empty, so
        // that the exact rows are compared only once all three names are resolved.
        const exact_zone_report report =
            resolve_zone_names(state, source, {"Europe/London", "America/New_York", "Asia/Tokyo"});
        ASSERT_TRUE(report.empty()) << exact_zone_message(state.data, report);
    }
};

TEST_P(shown_moment_test, gives_both_clocks_days_and_the_instant) {
    const moment_case& c = GetParam();
    // The last member chooses the rule: null for the fixed window, the resolved zones for the
    // database.
    const moment_request r{c.home, c.other,       c.date,
                           c.t,    c.here_active, c.exact ? &state.exact_zones : nullptr};
    const shown_moment m = moment_shown(state.data, r);
    EXPECT_EQ(m.diff, c.diff);
    EXPECT_EQ(m.here_minutes, c.here_minutes);
    EXPECT_EQ(m.there_minutes, c.there_minutes);
    EXPECT_EQ(m.day_shift, c.day_shift);
    // The date at Here is not compared with c.date, because 29 February 2026 comes back as 1
    // March. The expected instant below pins it instead.
    EXPECT_EQ(m.there_date, date_plus_days(m.here_date, c.day_shift));
    EXPECT_EQ(m.here.dst, c.here_dst);
    EXPECT_EQ(m.there.dst, c.there_dst);
    EXPECT_EQ(m.utc_minutes, c.utc_minutes);
}

// Under the fixed rule one window serves both hemispheres: northern zones save daylight inside it,
// southern ones outside. Its first day counts as inside, its last as outside. Each zone decides on
// its own date before the extra hour is added: greenwich_south stands at 23:30 on 29 March 2025,
// still outside, so it gains the hour and shows 00:30 on 30 March. On 25 October 2025 the northern
// zone is 300 - 60 = 240 minutes behind UTC and the southern one 600 + 60 = 660 ahead, which makes
// 900.
INSTANTIATE_TEST_SUITE_P(
    cases, shown_moment_test,
    ::testing::Values(
        // The fixed rule's window is the date's own year's: 2025 runs from
        // 30 March to 26 October, 2026 from 29 March to 25 October, 2027 from
        // 28 March to 31 October.
        moment_case{"east_ten_hours_tomorrow",
                    greenwich,
                    east_ten,
                    {2025, 12, 25},
                    hm(20, 0),
                    true,
                    false,
                    600,
                    hm(20, 0),
                    hm(6, 0),
                    1,
                    false,
                    false,
                    utc(2025, 12, 25, 20, 0)},
        moment_case{"west_ten_hours_yesterday",
                    east_ten,
                    greenwich,
                    {2025, 12, 25},
                    hm(5, 0),
                    true,
                    false,
                    -600,
                    hm(5, 0),
                    hm(19, 0),
                    -1,
                    false,
                    false,
                    utc(2025, 12, 24, 19, 0)},
        // The other zone's date, 26 October, is outside the window: southern summer there.
        moment_case{"other_zone_decides_on_its_own_date",
                    west_five_north,
                    east_ten_south,
                    {2025, 10, 25},
                    hm(20, 0),
                    true,
                    false,
                    900,
                    hm(20, 0),
                    hm(11, 0),
                    1,
                    true,
                    true,
                    utc(2025, 10, 26, 0, 0)},
        moment_case{"daylight_saving_alone_pushes_into_tomorrow",
                    greenwich,
                    greenwich_south,
                    {2025, 3, 29},
                    hm(23, 30),
                    true,
                    false,
                    60,
                    hm(23, 30),
                    hm(0, 30),
                    1,
                    false,
                    true,
                    utc(2025, 3, 29, 23, 30)},
        // Past New Year's Eve the southern zone is on 1 January, outside the window.
        moment_case{"into_the_new_year",
                    west_five_north,
                    east_ten_south,
                    {2025, 12, 31},
                    hm(20, 0),
                    true,
                    false,
                    960,
                    hm(20, 0),
                    hm(12, 0),
                    1,
                    false,
                    true,
                    utc(2026, 1, 1, 1, 0)},
        moment_case{"greenwich_noon",
                    greenwich,
                    tokyo,
                    {2026, 6, 21},
                    hm(12, 0),
                    true,
                    false,
                    540,
                    hm(12, 0),
                    hm(21, 0),
                    0,
                    false,
                    false,
                    utc(2026, 6, 21, 12, 0)},
        moment_case{"new_york_in_summer_time",
                    west_five_north,
                    greenwich,
                    {2026, 6, 21},
                    hm(8, 0),
                    true,
                    false,
                    240,
                    hm(8, 0),
                    hm(12, 0),
                    0,
                    true,
                    false,
                    utc(2026, 6, 21, 12, 0)},
        moment_case{"new_york_in_winter",
                    west_five_north,
                    greenwich,
                    {2026, 12, 21},
                    hm(8, 0),
                    true,
                    false,
                    300,
                    hm(8, 0),
                    hm(13, 0),
                    0,
                    false,
                    false,
                    utc(2026, 12, 21, 13, 0)},
        moment_case{"tokyo_morning_is_yesterday_in_utc",
                    tokyo,
                    greenwich,
                    {2026, 6, 21},
                    hm(6, 0),
                    true,
                    false,
                    -540,
                    hm(6, 0),
                    hm(21, 0),
                    -1,
                    false,
                    false,
                    utc(2026, 6, 20, 21, 0)},
        // There shows 9 pm where it is nine hours ahead: Here shows noon.
        moment_case{"there_clock_set",
                    greenwich,
                    tokyo,
                    {2026, 6, 21},
                    hm(21, 0),
                    false,
                    false,
                    540,
                    hm(12, 0),
                    hm(21, 0),
                    0,
                    false,
                    false,
                    utc(2026, 6, 21, 12, 0)},
        // 2 am there is 5 pm the day before here; the date is the home city's.
        moment_case{"there_clock_set_past_midnight_here",
                    greenwich,
                    tokyo,
                    {2026, 6, 21},
                    hm(2, 0),
                    false,
                    false,
                    540,
                    hm(17, 0),
                    hm(2, 0),
                    1,
                    false,
                    false,
                    utc(2026, 6, 21, 17, 0)},
        moment_case{"february_29_in_a_common_year_is_1_march",
                    greenwich,
                    tokyo,
                    {2026, 2, 29},
                    0,
                    true,
                    false,
                    540,
                    0,
                    hm(9, 0),
                    0,
                    false,
                    false,
                    utc(2026, 3, 1, 0, 0)},
        // A date in the next year keeps that year's window, not the one of the
        // year the program started in (2026: from 29 March).
        moment_case{"next_year_change_day_fixed",
                    london,
                    tokyo,
                    {2027, 3, 28},
                    hm(12, 0),
                    true,
                    false,
                    480,
                    hm(12, 0),
                    hm(20, 0),
                    0,
                    true,
                    false,
                    utc(2027, 3, 28, 11, 0)},
        moment_case{"next_year_day_before_the_change_fixed",
                    london,
                    tokyo,
                    {2027, 3, 27},
                    hm(12, 0),
                    true,
                    false,
                    540,
                    hm(12, 0),
                    hm(21, 0),
                    0,
                    false,
                    false,
                    utc(2027, 3, 27, 12, 0)},
        moment_case{"next_year_change_day_exact",
                    london,
                    tokyo,
                    {2027, 3, 28},
                    hm(12, 0),
                    true,
                    true,
                    480,
                    hm(12, 0),
                    hm(20, 0),
                    0,
                    true,
                    false,
                    utc(2027, 3, 28, 11, 0)},
        // New York changes on 14 March 2027, two weeks before the fixed window opens.
        moment_case{"us_change_day_exact",
                    london,
                    new_york,
                    {2027, 3, 14},
                    hm(12, 0),
                    true,
                    true,
                    -240,
                    hm(12, 0),
                    hm(8, 0),
                    0,
                    false,
                    true,
                    utc(2027, 3, 14, 12, 0)},
        moment_case{"us_change_day_fixed",
                    london,
                    new_york,
                    {2027, 3, 14},
                    hm(12, 0),
                    true,
                    false,
                    -300,
                    hm(12, 0),
                    hm(7, 0),
                    0,
                    false,
                    false,
                    utc(2027, 3, 14, 12, 0)},
        // The There clock set in New York at 02:30, which 14 March 2027 skips:
        // 03:30 summer time, 07:30 UTC.
        moment_case{"there_clock_in_the_gap_exact",
                    london,
                    new_york,
                    {2027, 3, 14},
                    hm(2, 30),
                    false,
                    true,
                    -300,
                    hm(7, 30),
                    hm(2, 30),
                    0,
                    false,
                    true,
                    utc(2027, 3, 14, 7, 30)}),
    [](const ::testing::TestParamInfo<moment_case>& row) { return std::string(row.param.name); });

// Local mean time kept to the second: the other clock shows the minute its
// wall clock reads, with that minute's day. La Paz kept -4:32:36 until 1931,
// Amsterdam +0:19:32 until 1937.
TEST_F(shown_moment_test, offsets_with_seconds_show_the_minute_the_clock_reads) {
    // Here is London in January 1930, on Greenwich time, so t is also the UTC time of day.
    struct row {
        const char* tz;
        civil_date date;
        std::int32_t t;
        std::int32_t there_minutes;
        std::int32_t day_shift;
    };
    // The seconds must be added before the minute is cut. La Paz at 04:32 is 23:59:24 the day
    // before; an offset cut to -4:32 would give midnight. Amsterdam at 12:00 is 12:19:32; an
    // offset rounded to 20 minutes would give 12:20. The rows on either side of midnight check
    // that the day turns with the minute shown.
    for (const row& r : {row{"America/La_Paz", {1930, 1, 15}, hm(0, 0), hm(19, 27), -1},
                         row{"America/La_Paz", {1930, 1, 15}, hm(4, 33), hm(0, 0), 0},
                         row{"America/La_Paz", {1930, 1, 15}, hm(4, 32), hm(23, 59), -1},
                         row{"Europe/Amsterdam", {1930, 1, 15}, hm(12, 0), hm(12, 19), 0},
                         row{"Europe/Amsterdam", {1930, 1, 15}, hm(23, 41), hm(0, 0), 1},
                         row{"Europe/Amsterdam", {1930, 1, 15}, hm(23, 40), hm(23, 59), 0}}) {
        // east_ten gets no database name in SetUp, so it can borrow one here. The name is set
        // after the zones were resolved and still has to count: the zone row's own ten hours would
        // show 10:00 for the first row. The system's zone data must hold the 1930 offsets of both
        // names.
        state.data.city_table[east_ten].tz_name = r.tz;
        const moment_request q{london, east_ten, r.date, r.t, true, &state.exact_zones};
        const shown_moment m = moment_shown(state.data, q);
        EXPECT_EQ(m.there_minutes, r.there_minutes) << r.tz << " " << r.t;
        EXPECT_EQ(m.day_shift, r.day_shift) << r.tz << " " << r.t;
    }
}

TEST_F(shown_moment_test, the_clocks_moment_is_read_from_the_state_in_the_year_given) {
    state.sel.home_city_ind = london;
    state.sel.curr_city_ind = tokyo;
    // Month times 100 plus day: 28 March, with the year passed in separately.
    state.clocks.display_date = 328;
    state.clocks.here_active = true;
    // The starting year's window (2026) must not count for a date in 2027.
    state.clocks.dst_start = 329;
    // The stored window, 29 March to 25 October, would put 28 March in winter and give 12:00 UTC
    // for 2027 as well.
    state.clocks.dst_end = 1025;
    // In 2027 the window opens on 28 March itself, so noon in London is 11:00 UTC. The same day in
    // 2026 is one day too early and stays at 12:00.
    EXPECT_EQ(clocks_moment(state, 2027, hm(12, 0)).utc_minutes, utc(2027, 3, 28, 11, 0));
    EXPECT_EQ(clocks_moment(state, 2026, hm(12, 0)).utc_minutes, utc(2026, 3, 28, 12, 0));
    // 30 February exists in no year and is refused with an exception, unlike 29 February, which
    // moment_shown carries over to 1 March in a common year.
    state.clocks.display_date = 230;
    EXPECT_THROW(clocks_moment(state, 2027, 0), date_error);
}

} // namespace
} // namespace horavia
