// The meeting planner over values: whole days of two or three zones under the
// exact and the fixed rule, the hours where all are working, the best hour
// when there are none, change days and the errors.

#include "timecalc/planner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "timecalc/tz_source.h"

namespace horavia {
namespace {

// A zone as the tests name it, usable under either rule. The name serves only the exact rule's
// database lookup, while offset and dst_rule go into every request. Offsets count tenths of an
// hour, positive to the west: New York's 50 is five hours behind UTC, Delhi's -55 is five and a
// half hours ahead.
struct named_zone {
    const char* tz_name; // asked of the system's database under the exact rule
    std::int32_t offset; // the shipped zones.dat values, for the fixed rule
    std::uint8_t dst_rule;
};

const named_zone london{"Europe/London", 0, 0};
// Under the fixed rule the 50 puts New York at 19:00 the day before when a London winter day
// starts. Under the exact rule the database id decides instead, so the same row gives 20:00 in
// late March.
const named_zone new_york{"America/New_York", 50, 0};
// Zones without summer time carry dst_rule 2, here and in the Delhi and Kathmandu rows.
const named_zone tokyo{"Asia/Tokyo", -90, 2};
const named_zone delhi{"Asia/Kolkata", -55, 2};
// 5:45 ahead is no whole number of tenths, so -58 is only near it. The planning cases use this
// zone under the exact rule, where the quarter hour comes from the database.
const named_zone kathmandu{"Asia/Kathmandu", -58, 2};
const named_zone sydney{"Australia/Sydney", -100, 1};

// Opens the system's database on first use and keeps it for the whole run. It is called from
// running tests and not from the case table, so a missing database fails the exact cases while the
// fixed ones still run.
const tz_source& database() {
    // The static pointer owns the database, so the plain address that request_for puts in a
    // request stays valid until the program ends.
    static const std::shared_ptr<const tz_source> source = system_tz_source();
    if (!source)
        throw std::runtime_error("the system's zoneinfo (Debian package tzdata) is needed");
    return *source;
}

// Builds the request for a case. With exact set it attaches the database and looks up each zone's
// id; otherwise the source keeps its default and each id is no_tz_zone. Zones keep their order,
// which matters because the first one sets the day that is planned.
plan_request request_for(const std::vector<named_zone>& zones, civil_date date, bool exact,
                         day_span working = default_working_hours) {
    plan_request r;
    r.date = date;
    r.working = working;
    if (exact)
        r.source = &database();
    for (const named_zone& z : zones) {
        const std::int32_t id = exact ? database().find_zone(z.tz_name) : no_tz_zone;
        // An unknown name must stop the test here. A zone with no_tz_zone is planned by the fixed
        // rule even when a source is set, so the case would otherwise compare fixed results with
        // exact expectations.
        if (exact && id == no_tz_zone)
            throw std::runtime_error(std::string("the database does not know ") + z.tz_name);
        r.zones.push_back({z.offset, z.dst_rule, id});
    }
    return r;
}

// Writes minutes after midnight as a 24-hour time: 545 gives 545 / 60 = 9 and 545 % 60 = 5, so
// "09:05". Nothing wraps at midnight, so 1440 would read "24:00"; a cell on the next day has to
// come with small minutes and a day shift.
std::string hhmm(std::int32_t minutes) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60, minutes % 60);
    return text;
}

// "08:00+1" for each zone, joined with " / ".
std::string cells_text(const std::vector<plan_cell>& cells) {
    std::string s;
    for (const plan_cell& c : cells) {
        if (!s.empty())
            s += " / ";
        s += hhmm(c.minutes);
        // The plus sign is added by hand because std::to_string writes only the minus: a shift of
        // 1 gives "+1", a shift of -1 gives "-1". A cell on the first zone's own date gets no
        // suffix.
        if (c.day_shift != 0)
            s += (c.day_shift > 0 ? "+" : "") + std::to_string(c.day_shift);
    }
    return s;
}

// "12:00-18:00 / 08:00-14:00": each zone's start and end of the span.
std::string span_text(const day_plan& plan, const row_span& span) {
    const std::vector<plan_cell>& from = plan.rows[span.first_row].cells;
    // The end of a span is the hour after its last row, so it can't be read from that row: an
    // overlap until 18:00 has 17:00 in its last row. cells_after supplies the cells for the moment
    // the span ends, in the same zone order as the first row.
    const std::vector<plan_cell>& to = cells_after(plan, span);
    std::string s;
    for (std::size_t i = 0; i < from.size(); ++i) {
        if (!s.empty())
            s += " / ";
        // Day shifts are left out here, so a span reads the same whichever day a zone is on. The
        // cases check the shift through the first and best rows instead.
        s += hhmm(from[i].minutes) + "-" + hhmm(to[i].minutes);
    }
    return s;
}

// Joins the spans of the overlap with "; ". No span gives an empty string, which is how a case
// says that there is no common working hour; a second, unexpected span would show up in the text
// and fail the comparison.
std::string overlap_text(const day_plan& plan) {
    std::string s;
    for (const row_span& span : plan.overlap)
        s += (s.empty() ? "" : "; ") + span_text(plan, span);
    return s;
}

// One day to plan and what must come out. The expected values are texts, so that a failure shows
// readable times, and each covers all zones of the case in request order.
struct plan_case {
    const char* name;
    std::vector<named_zone> zones;
    civil_date date;
    bool exact;
    day_span working;
    std::size_t rows;
    const char* first_row; // cells_text of the first row
    const char* overlap;   // overlap_text; "" for none
    const char* best;      // cells_text of the best row; "" when there is an overlap
};

// GoogleTest finds this by the type of its argument, so it has to stay in the same namespace as
// plan_case. It prints the case's name where the bytes of the struct would otherwise appear.
void PrintTo(const plan_case& c, std::ostream* os) {
    *os << c.name;
}

class plan_day_test : public ::testing::TestWithParam<plan_case> {};

// Runs one row of the table below: build the request, plan the day, then compare the row count,
// the first row, the overlap and the best row.
TEST_P(plan_day_test, plans_the_day) {
    const plan_case& c = GetParam();
    const day_plan plan = plan_day(request_for(c.zones, c.date, c.exact, c.working));
    // This has to be an assertion that stops the test, since front() on an empty plan is undefined
    // behaviour.
    ASSERT_EQ(plan.rows.size(), c.rows);
    EXPECT_EQ(cells_text(plan.rows.front().cells), c.first_row);
    EXPECT_EQ(overlap_text(plan), c.overlap);
    // best_row is optional and is expected to be empty whenever there is an overlap. A row's text
    // holds at least five characters for each zone, so comparing with "" really checks that no
    // best row was set.
    EXPECT_EQ(plan.best_row ? cells_text(plan.rows[*plan.best_row].cells) : "", c.best);
}

// Minutes after midnight, 540 to 1020. The default span runs from 08:00 to 18:00, so this shorter
// one moves both ends of an overlap.
constexpr day_span nine_to_five{9 * 60, 17 * 60};

// Overlaps follow from the distance between the clocks. On 20 March the exact rule has New York
// four hours behind, so its 08:00 is London's 12:00 and the overlap runs until London stops at
// 18:00; the fixed rule has five hours and starts at 13:00. On 25 October the fixed rule's first
// row still shows 20:00, because New York's own date is the 24th, a summer day; by noon in London
// both are on the 25th and five hours apart. Working hours until 15:30 end the overlap at 15:00,
// the last whole hour.
INSTANTIATE_TEST_SUITE_P(days, plan_day_test,
                         ::testing::Values(
                             // 20 March 2026, a Friday: New York has been on summer time since 8
                             // March, London changes on the 29th. The fixed rule keeps both on
                             // standard time until its window opens on the 29th.
                             plan_case{"london_new_york_0320_exact",
                                       {london, new_york},
                                       {2026, 3, 20},
                                       true,
                                       default_working_hours,
                                       24,
                                       "00:00 / 20:00-1",
                                       "12:00-18:00 / 08:00-14:00",
                                       ""},
                             plan_case{"london_new_york_0320_fixed",
                                       {london, new_york},
                                       {2026, 3, 20},
                                       false,
                                       default_working_hours,
                                       24,
                                       "00:00 / 19:00-1",
                                       "13:00-18:00 / 08:00-13:00",
                                       ""},
                             plan_case{"london_new_york_0320_exact_nine_to_five",
                                       {london, new_york},
                                       {2026, 3, 20},
                                       true,
                                       nine_to_five,
                                       24,
                                       "00:00 / 20:00-1",
                                       "13:00-17:00 / 09:00-13:00",
                                       ""},
                             plan_case{"london_new_york_0320_fixed_nine_to_five",
                                       {london, new_york},
                                       {2026, 3, 20},
                                       false,
                                       nine_to_five,
                                       24,
                                       "00:00 / 19:00-1",
                                       "14:00-17:00 / 09:00-12:00",
                                       ""},
                             // 1 July 2026, a Wednesday: both on summer time under either rule.
                             plan_case{"london_new_york_0701_exact",
                                       {london, new_york},
                                       {2026, 7, 1},
                                       true,
                                       default_working_hours,
                                       24,
                                       "00:00 / 19:00-1",
                                       "13:00-18:00 / 08:00-13:00",
                                       ""},
                             plan_case{"london_new_york_0701_fixed",
                                       {london, new_york},
                                       {2026, 7, 1},
                                       false,
                                       default_working_hours,
                                       24,
                                       "00:00 / 19:00-1",
                                       "13:00-18:00 / 08:00-13:00",
                                       ""},
                             // Nine hours apart: with work until 18:00 London's first working hour
                             // is Tokyo's last; from nine to five nothing overlaps, and the best
                             // hour is the earliest with nobody asleep.
                             plan_case{"london_tokyo_0115_one_hour",
                                       {london, tokyo},
                                       {2026, 1, 15},
                                       true,
                                       default_working_hours,
                                       24,
                                       "00:00 / 09:00",
                                       "08:00-09:00 / 17:00-18:00",
                                       ""},
                             plan_case{"london_tokyo_0115_nine_to_five_none",
                                       {london, tokyo},
                                       {2026, 1, 15},
                                       true,
                                       nine_to_five,
                                       24,
                                       "00:00 / 09:00",
                                       "",
                                       "07:00 / 16:00"},
                             // Half and quarter hours: a cell is working only when its whole hour
                             // is, so 17:30 in Delhi and 17:45 in Kathmandu end the overlap.
                             plan_case{"london_delhi_kathmandu_0320",
                                       {london, delhi, kathmandu},
                                       {2026, 3, 20},
                                       true,
                                       default_working_hours,
                                       24,
                                       "00:00 / 05:30 / 05:45",
                                       "08:00-12:00 / 13:30-17:30 / 13:45-17:45",
                                       ""},
                             plan_case{"delhi_first_0320",
                                       {delhi, london},
                                       {2026, 3, 20},
                                       true,
                                       default_working_hours,
                                       24,
                                       "00:00 / 18:30-1",
                                       "14:00-18:00 / 08:30-12:30",
                                       ""},
                             // Change days: London's real hours, and the fixed rule's whole day.
                             plan_case{"london_new_york_1025_exact_25_hours",
                                       {london, new_york},
                                       {2026, 10, 25},
                                       true,
                                       default_working_hours,
                                       25,
                                       "00:00 / 19:00-1",
                                       "",
                                       "11:00 / 07:00"},
                             plan_case{"london_new_york_1025_fixed_24_hours",
                                       {london, new_york},
                                       {2026, 10, 25},
                                       false,
                                       default_working_hours,
                                       24,
                                       "00:00 / 20:00-1",
                                       "",
                                       "12:00 / 07:00"},
                             plan_case{"london_0329_exact_23_hours",
                                       {london, new_york},
                                       {2026, 3, 29},
                                       true,
                                       default_working_hours,
                                       23,
                                       "00:00 / 20:00-1",
                                       "",
                                       "12:00 / 07:00"},
                             // Saturday 21 March 2026: nobody works; the best hour has everyone awake.
                             plan_case{"weekend_no_working_hours",
                                       {london, new_york},
                                       {2026, 3, 21},
                                       true,
                                       default_working_hours,
                                       24,
                                       "00:00 / 20:00-1",
                                       "",
                                       "11:00 / 07:00"},
                             // Each city works on its own weekdays: Monday morning in Sydney is
                             // Sunday in London, so only Sydney's last hour meets London's first.
                             plan_case{"sydney_monday_london_sunday",
                                       {sydney, london},
                                       {2026, 7, 6},
                                       true,
                                       default_working_hours,
                                       24,
                                       "00:00 / 15:00-1",
                                       "17:00-18:00 / 08:00-09:00",
                                       ""},
                             // Custom hours that end on the half hour.
                             plan_case{"custom_hours_to_half_past",
                                       {london, new_york},
                                       {2026, 7, 1},
                                       true,
                                       {9 * 60, 15 * 60 + 30},
                                       24,
                                       "00:00 / 19:00-1",
                                       "14:00-15:00 / 09:00-10:00",
                                       ""},
                             // The date line: Kiritimati is a day ahead of Honolulu, on its Saturday,
                             // so the best hour is one where only Honolulu works.
                             plan_case{"honolulu_kiritimati",
                                       {{"Pacific/Honolulu", 100, 2}, {"Pacific/Kiritimati", -140, 2}},
                                       {2026, 7, 17},
                                       true,
                                       default_working_hours,
                                       24,
                                       "00:00 / 00:00+1",
                                       "",
                                       "08:00 / 08:00+1"}),
                         [](const ::testing::TestParamInfo<plan_case>& row) {
                             // The name becomes part of the test's name, so a case may use only
                             // letters, digits and underscores, and no two cases may share a name.
                             return std::string(row.param.name);
                         });

// Rows follow real hours, not clock readings. On 25 October 2026 London shows 01:00 twice, so rows
// 1 and 2 both hold 60 minutes and only the dst flag and utc_seconds tell them apart; 23:00 then
// falls in row 24 instead of 23.
TEST(plan_day, change_day_rows_show_the_real_local_hours) {
    const day_plan back = plan_day(request_for({london, new_york}, {2026, 10, 25}, true));
    ASSERT_EQ(back.rows.size(), 25u);
    EXPECT_EQ(back.rows[1].cells[0].minutes, 60);
    EXPECT_TRUE(back.rows[1].cells[0].dst);
    EXPECT_EQ(back.rows[2].cells[0].minutes, 60);
    EXPECT_FALSE(back.rows[2].cells[0].dst);
    EXPECT_EQ(back.rows[24].cells[0].minutes, 23 * 60);
    EXPECT_EQ(back.rows[2].utc_seconds - back.rows[1].utc_seconds, 3600);
    // The ends are the cells at the moment the planned day is over: midnight on the 26th in
    // London, marked +1. New York is then at 20:00 on the 25th, four hours behind because its own
    // change comes a week later, and needs no shift.
    EXPECT_EQ(cells_text(back.ends), "00:00+1 / 20:00");

    const day_plan forward = plan_day(request_for({london}, {2026, 3, 29}, true));
    ASSERT_EQ(forward.rows.size(), 23u);
    // London goes from 01:00 straight to 02:00, so the second row already shows 120 minutes and
    // the day has 23 rows.
    EXPECT_EQ(forward.rows[1].cells[0].minutes, 120);
    EXPECT_TRUE(forward.rows[1].cells[0].dst);
}

TEST(plan_day, fixed_window_is_that_of_the_dates_year) {
    // The last Sunday of March is the 29th in 2026 and the 28th in 2027.
    const auto london_dst = [](civil_date d) {
        // The first row's first cell is London's midnight, so this tells which rule holds from the
        // very start of the date.
        return plan_day(request_for({london}, d, false)).rows[0].cells[0].dst;
    };
    EXPECT_FALSE(london_dst({2026, 3, 28}));
    // The fixed rule moves whole days: the date of the change counts as summer from its midnight,
    // not from 01:00.
    EXPECT_TRUE(london_dst({2026, 3, 29}));
    EXPECT_FALSE(london_dst({2027, 3, 27}));
    EXPECT_TRUE(london_dst({2027, 3, 28}));
    // In autumn the date of the change is already standard time from its midnight. The last Sunday
    // of October 2027 is the 31st, so the 30th is the last summer day.
    EXPECT_TRUE(london_dst({2027, 10, 30}));
    EXPECT_FALSE(london_dst({2027, 10, 31}));
}

TEST(plan_day, a_zone_without_a_database_id_keeps_the_fixed_rule) {
    // London keeps its database id and New York loses its own, so one plan mixes both rules. New
    // York is then on standard time on 20 March, five hours behind, and the overlap starts at
    // 13:00 as in the fixed case, not at 12:00.
    plan_request r = request_for({london, new_york}, {2026, 3, 20}, true);
    r.zones[1].tz_id = no_tz_zone;
    EXPECT_EQ(overlap_text(plan_day(r)), "13:00-18:00 / 08:00-13:00");
}

// Dates that do not exist are reported as date_error, while a request with no zones or with
// impossible working hours gives app_error. All these use the fixed rule, so no database is
// needed.
TEST(plan_day, wrong_requests_throw) {
    EXPECT_THROW(plan_day(request_for({london}, {2026, 2, 29}, false)), date_error);
    // 2100 divides by 100 but not by 400, so it has no 29 February; 2000 below divides by 400 and
    // does.
    EXPECT_THROW(plan_day(request_for({london}, {2100, 2, 29}, false)), date_error);
    EXPECT_THROW(plan_day(request_for({london}, {2026, 13, 1}, false)), date_error);
    EXPECT_NO_THROW(plan_day(request_for({london}, {2000, 2, 29}, false)));
    EXPECT_THROW(plan_day(request_for({}, {2026, 3, 20}, false)), app_error);
    // Working hours must not end before they begin, and the next line shows that they must not end
    // after 24:00: 25 * 60 is 1500, past 1440.
    EXPECT_THROW(plan_day(request_for({london}, {2026, 3, 20}, false, {18 * 60, 9 * 60})), app_error);
    EXPECT_THROW(plan_day(request_for({london}, {2026, 3, 20}, false, {9 * 60, 25 * 60})), app_error);
}

// Maps minutes on the first zone's clock to the index of the row that holds them. On the 25-hour
// day the index runs one ahead of the hour once 01:00 has come twice: 120 minutes is row 3, and
// 1439 is row 24.
TEST(plan_row_at, finds_the_clocks_hour) {
    const day_plan back = plan_day(request_for({london}, {2026, 10, 25}, true));
    EXPECT_EQ(plan_row_at(back, 0), 0u);
    EXPECT_EQ(plan_row_at(back, 90), 1u); // 01:30 twice: the earlier
    EXPECT_EQ(plan_row_at(back, 120), 3u);
    EXPECT_EQ(plan_row_at(back, 1439), 24u);
    // 1440 is the next day's midnight and belongs to no row, so valid minutes run from 0 to 1439.
    EXPECT_EQ(plan_row_at(back, 1440), std::nullopt);
    const day_plan forward = plan_day(request_for({london}, {2026, 3, 29}, true));
    EXPECT_EQ(plan_row_at(forward, 30), 0u);
    EXPECT_EQ(plan_row_at(forward, 90), 1u); // skipped: moved forward by the gap, to 02:30
    // 02:30 really exists on this day and lies in the row that starts at 02:00, the same row that
    // the skipped 01:30 is moved to.
    EXPECT_EQ(plan_row_at(forward, 150), 1u);
}

} // namespace
} // namespace horavia

namespace horavia {
namespace {

// A city's own zone ("city.tz") stands in its plan row under the exact rule;
// under the fixed rule, and without one, its zone row does.
TEST(city_plan_request, takes_a_city_s_own_zone_under_the_exact_rule) {
    app_state state;
    state.data.zone_count = 1;
    // Both cities use this single zone row. It gives them the offset -55, and no database id is
    // set up for it.
    state.data.zone_table[0] = {"(UTC+05:30) Chennai", -55, 2, 0};
    state.data.city_count = 2;
    state.data.city_table[0] = {"Delhi", 0, 0, 1, 1};
    state.data.city_table[1] = {"Kathmandu", 0, 0, 2, 2};
    // Only Kathmandu gets a zone of its own, so the two cities show the difference side by side.
    state.data.city_table[1].tz_name = "Asia/Kathmandu";
    // The state shares ownership of its source, so the database lives at least as long as this
    // state does.
    state.exact_zones.source = system_tz_source();
    ASSERT_NE(state.exact_zones.source, nullptr);
    const std::int32_t own = state.exact_zones.source->find_zone("Asia/Kathmandu");
    ASSERT_NE(own, no_tz_zone);

    // Kathmandu's own zone is named and known to the database, yet its id stays out of the request
    // while exact_dst is off.
    EXPECT_EQ(city_plan_request(state, {0, 1}, {2026, 7, 1}).zones[1].tz_id, no_tz_zone);
    state.settings.exact_dst = true;
    const plan_request r = city_plan_request(state, {0, 1}, {2026, 7, 1});
    // Delhi names no zone of its own and its zone row has no id, so it stays without one even
    // under the exact rule.
    EXPECT_EQ(r.zones[0].tz_id, no_tz_zone);
    EXPECT_EQ(r.zones[1].tz_id, own);
    // The offset still comes from the zone row. Only the id is replaced, so the row's values
    // remain for the fixed rule.
    EXPECT_EQ(r.zones[1].offset, -55);
}

} // namespace
} // namespace horavia
