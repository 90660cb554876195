// The rule at the end of a zone file: what it reads, and when it moves the
// clocks in years no file writes out.

#include "timecalc/posix_tz_rule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "timecalc/calendar.h"

namespace horavia {
namespace {

// Seconds for a time or an offset: hours(10, 30) is 37800. A negative value with minutes needs the
// minus outside, as in -hours(3, 30), since hours(-3, 30) would be two and a half hours back.
constexpr std::int32_t hours(std::int32_t h, std::int32_t m = 0) {
    return h * 3600 + m * 60;
}

// Seconds since 1970 for a UTC date and time. The day count is multiplied in 64 bits, which the
// cases in the year 1000000 need.
std::int64_t utc(std::int64_t y, int mo, int d, int h = 0, int mi = 0) {
    return days_from_civil(y, mo, d) * 86400 + h * 3600 + mi * 60;
}

// ---- reading -----------------------------------------------------------------

struct parse_case {
    const char* name;
    const char* text;
    // Seconds east of UTC, the reverse of the sign in the text: "EST5" is -18000.
    std::int32_t std_offset, dst_offset;
    posix_tz_day start, end;
};

void PrintTo(const parse_case& c, std::ostream* os) {
    *os << c.text;
}

using form = posix_tz_day::form;
// A day in the form Mm.w.d: month, week 1 to 5, weekday from 0 for Sunday. The default of 02:00 is
// what a rule means when it gives no time after a slash.
constexpr posix_tz_day mwd(std::int32_t m, std::int32_t w, std::int32_t d, std::int32_t time = hours(2)) {
    return {form::month_week, 0, m, w, d, time};
}

class parse_rule_test : public ::testing::TestWithParam<parse_case> {};

// Parses the text and compares each part. The assertion on has_value comes first because the later
// lines dereference the optional.
TEST_P(parse_rule_test, reads_offsets_and_days) {
    const parse_case& c = GetParam();
    const std::optional<posix_tz_rule> rule = parse_posix_tz_rule(c.text);
    ASSERT_TRUE(rule.has_value());
    EXPECT_EQ(rule->std_offset, c.std_offset);
    EXPECT_TRUE(rule->has_dst);
    EXPECT_EQ(rule->dst_offset, c.dst_offset);
    EXPECT_EQ(rule->start, c.start);
    EXPECT_EQ(rule->end, c.end);
}

// Summer time without an offset is one hour ahead of standard time: "IST-2IDT" gives 7200 and
// 10800. Seconds count too: "AAA+3:30:15" is -(12600 + 15) = -12615. Times may run from -167 to
// 167 hours, so a change can fall days away from the day named. For the two day-number forms the
// values 1, 1, 0 fill the month, week and weekday, which they do not use.
INSTANTIATE_TEST_SUITE_P(
    texts, parse_rule_test,
    ::testing::Values(
        parse_case{"london", "GMT0BST,M3.5.0/1,M10.5.0", 0, hours(1), mwd(3, 5, 0, hours(1)), mwd(10, 5, 0)},
        parse_case{"new_york", "EST5EDT,M3.2.0,M11.1.0", -hours(5), -hours(4), mwd(3, 2, 0), mwd(11, 1, 0)},
        parse_case{"no_days_takes_the_posix_default", "EST5EDT", -hours(5), -hours(4), mwd(3, 2, 0),
                   mwd(11, 1, 0)},
        parse_case{"lord_howe_half_hour_quoted_names", "<+1030>-10:30<+11>-11,M10.1.0,M4.1.0", hours(10, 30),
                   hours(11), mwd(10, 1, 0), mwd(4, 1, 0)},
        parse_case{"jerusalem_time_past_24h", "IST-2IDT,M3.4.4/26,M10.5.0", hours(2), hours(3),
                   mwd(3, 4, 4, hours(26)), mwd(10, 5, 0)},
        parse_case{"nuuk_negative_time", "<-02>2<-01>,M3.5.0/-1,M10.5.0/0", -hours(2), -hours(1),
                   mwd(3, 5, 0, -hours(1)), mwd(10, 5, 0, 0)},
        parse_case{"all_year_summer_julian_days",
                   "EST5EDT,0/0,J365/25",
                   -hours(5),
                   -hours(4),
                   {form::zero_based, 0, 1, 1, 0, 0},
                   {form::julian, 365, 1, 1, 0, hours(25)}},
        parse_case{"seconds_and_signed_offsets",
                   "AAA+3:30:15BBB-1,J60/-167,300/167:59:59",
                   -hours(3, 30) - 15,
                   hours(1),
                   {form::julian, 60, 1, 1, 0, -hours(167)},
                   {form::zero_based, 300, 1, 1, 0, hours(167, 59) + 59}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(parse_rule, a_zone_without_summer_time) {
    const std::optional<posix_tz_rule> rule = parse_posix_tz_rule("<+0545>-5:45");
    ASSERT_TRUE(rule.has_value());
    EXPECT_FALSE(rule->has_dst);
    // The angle brackets only quote the name and are not part of it.
    EXPECT_EQ(rule->std_name, "+0545");
    EXPECT_EQ(rule->std_offset, hours(5, 45));
    EXPECT_EQ(posix_offset_at(*rule, utc(2040, 7, 1)).utc_offset, hours(5, 45));
    // Without summer time there is nothing to change, so even a whole century gives an empty list.
    EXPECT_TRUE(posix_changes_between(*rule, utc(2000, 1, 1), utc(2100, 1, 1)).empty());
}

class bad_rule_test : public ::testing::TestWithParam<const char*> {};

TEST_P(bad_rule_test, is_no_rule) {
    EXPECT_EQ(parse_posix_tz_rule(GetParam()), std::nullopt);
}

// Each text breaks one point of the format: a name under three characters, an unclosed quote, a
// missing offset, a number just out of range (month 13, week 6, weekday 7, J0, J366, day 366, 168
// hours), only one of the two days, or characters left over at the end.
INSTANTIATE_TEST_SUITE_P(
    texts, bad_rule_test,
    ::testing::Values("", "GMT", "AB0", "<AB>0", "<+03", "<+0:3>-3", "GMT25", "GMT0:60", "GMT 0",
                      "GMT0BST,M3.5.0", "GMT0BST,M13.1.0,M10.5.0", "GMT0BST,M0.1.0,M10.5.0",
                      "GMT0BST,M3.6.0,M10.5.0", "GMT0BST,M3.0.0,M10.5.0", "GMT0BST,M3.5.7,M10.5.0",
                      "GMT0BST,J0,J365", "GMT0BST,J1,J366", "GMT0BST,366,1", "GMT0BST,M3.5.0/168,M10.5.0",
                      "GMT0BST,M3.5.0/1,M10.5.0x", "GMT0BST,M3.5.0/1,M10.5.0,", ":Europe/London",
                      "GMT0BST,M3.5.0/1:,M10.5.0", "GMT0BST-25,M3.5.0,M10.5.0", "GMT00000BST"));

// ---- the clocks in a year ----------------------------------------------------------

struct year_case {
    const char* name;
    const char* text;
    std::int64_t year;
    std::int64_t on, off; // the changes to summer time and back, as instants
    // Offsets in seconds east of UTC, on standard and on summer time.
    std::int32_t standard, summer;
};

void PrintTo(const year_case& c, std::ostream* os) {
    *os << c.name;
}

class rule_year_test : public ::testing::TestWithParam<year_case> {};

// Asks for all changes in one UTC year and then looks at the offset on both sides of each. The end
// of the range is the year's last second, which keeps out anything that falls on the next new
// year.
TEST_P(rule_year_test, changes_exactly_at_the_rules_instants) {
    const year_case& c = GetParam();
    const posix_tz_rule rule = parse_posix_tz_rule(c.text).value();
    const std::vector<std::int64_t> changes =
        posix_changes_between(rule, utc(c.year, 1, 1), utc(c.year + 1, 1, 1) - 1);
    // Changes come in order of time. In the south summer time ends in April and starts in October,
    // so off comes before on there.
    EXPECT_EQ(changes, (c.on < c.off ? std::vector<std::int64_t>{c.on, c.off}
                                     : std::vector<std::int64_t>{c.off, c.on}));
    // A change takes effect in its own second: one second earlier the old offset still holds.
    const tz_offset before_on = posix_offset_at(rule, c.on - 1);
    const tz_offset at_on = posix_offset_at(rule, c.on);
    const tz_offset before_off = posix_offset_at(rule, c.off - 1);
    const tz_offset at_off = posix_offset_at(rule, c.off);
    EXPECT_EQ(before_on.utc_offset, c.standard);
    EXPECT_FALSE(before_on.dst);
    EXPECT_EQ(at_on.utc_offset, c.summer);
    EXPECT_TRUE(at_on.dst);
    EXPECT_EQ(before_off.utc_offset, c.summer);
    EXPECT_EQ(at_off.utc_offset, c.standard);
    EXPECT_FALSE(at_off.dst);
    // 400 years on, the calendar and so the rule repeat to the second.
    const std::int64_t period = 146097LL * 86400;
    EXPECT_EQ(posix_offset_at(rule, c.on + period).utc_offset, c.summer);
    EXPECT_EQ(posix_offset_at(rule, c.on - 1 - 7 * period).utc_offset, c.standard);
}

// A rule's time is read on the clock in force before the change. New York starts at 02:00 on
// UTC-5, which is 07:00 UTC, and ends at 02:00 on UTC-4, which is 06:00 UTC. Sydney's 02:00 on 3
// October at UTC+10 is 16:00 UTC on the 2nd. In the leap year 2028 J60 is 1 March, and day 300,
// counted from zero, is 27 October.
INSTANTIATE_TEST_SUITE_P(
    rules, rule_year_test,
    ::testing::Values(year_case{"london_2040", "GMT0BST,M3.5.0/1,M10.5.0", 2040, utc(2040, 3, 25, 1),
                                utc(2040, 10, 28, 1), 0, hours(1)},
                      year_case{"new_york_2026", "EST5EDT,M3.2.0,M11.1.0", 2026, utc(2026, 3, 8, 7),
                                utc(2026, 11, 1, 6), -hours(5), -hours(4)},
                      // Southern: summer time from October into the next April.
                      year_case{"sydney_2100", "AEST-10AEDT,M10.1.0,M4.1.0/3", 2100, utc(2100, 10, 2, 16),
                                utc(2100, 4, 3, 16), hours(10), hours(11)},
                      year_case{"lord_howe_2040", "<+1030>-10:30<+11>-11,M10.1.0,M4.1.0", 2040,
                                utc(2040, 10, 6, 15, 30), utc(2040, 3, 31, 15), hours(10, 30), hours(11)},
                      // 26:00 on the fourth Thursday is 02:00 on the Friday after it.
                      year_case{"jerusalem_2040", "IST-2IDT,M3.4.4/26,M10.5.0", 2040, utc(2040, 3, 23, 0),
                                utc(2040, 10, 27, 23), hours(2), hours(3)},
                      // -1:00 on the last Sunday is 23:00 on the Saturday before it.
                      year_case{"nuuk_2040", "<-02>2<-01>,M3.5.0/-1,M10.5.0/0", 2040, utc(2040, 3, 25, 1),
                                utc(2040, 10, 28, 1), -hours(2), -hours(1)},
                      // A fifth week the month lacks means its last such weekday.
                      year_case{"fifth_sunday_of_a_four_sunday_month", "EST5EDT,M2.5.0,M11.5.0", 2026,
                                utc(2026, 2, 22, 7), utc(2026, 11, 29, 6), -hours(5), -hours(4)},
                      // Jn never counts 29 February, n does.
                      year_case{"julian_days_in_a_leap_year", "XST0XDT,J60,300", 2028, utc(2028, 3, 1, 2),
                                utc(2028, 10, 27, 1), 0, hours(1)},
                      year_case{"far_future", "GMT0BST,M3.5.0/1,M10.5.0", 1000000, utc(1000000, 3, 26, 1),
                                utc(1000000, 10, 29, 1), 0, hours(1)}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(rule_year, summer_time_all_year_never_falls_back) {
    const posix_tz_rule rule = parse_posix_tz_rule("EST5EDT,0/0,J365/25").value();
    // Summer time starts on 1 January at 00:00 standard time, 05:00 UTC, and ends 25 hours into 31
    // December on summer time, which is also 05:00 UTC on 1 January. The end of one year meets the
    // start of the next, and the instants chosen lie around and on that seam.
    for (std::int64_t t : {utc(2040, 1, 1, 0), utc(2040, 1, 1, 5), utc(2040, 7, 1), utc(2040, 12, 31, 23, 59),
                           utc(2041, 1, 1, 5), utc(2041, 1, 1, 6)}) {
        EXPECT_TRUE(posix_offset_at(rule, t).dst) << t;
        EXPECT_EQ(posix_offset_at(rule, t).utc_offset, -hours(4)) << t;
    }
}

TEST(rule_year, the_ends_of_time_have_an_answer) {
    const posix_tz_rule rule = parse_posix_tz_rule("GMT0BST,M3.5.0/1,M10.5.0").value();
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int64_t>::max();
    // The outermost 64-bit instants must be answered without overflow on the way to a year. Either
    // offset will do, since only a sensible answer is asked for.
    for (std::int64_t t : {lowest, lowest + 1, highest, highest - 1}) {
        const std::int32_t offset = posix_offset_at(rule, t).utc_offset;
        EXPECT_TRUE(offset == 0 || offset == hours(1)) << t;
    }
    // The full 64-bit range spans hundreds of billions of years with two changes in each, so the
    // function has to limit how many it lists.
    EXPECT_LE(posix_changes_between(rule, lowest, highest).size(), 3300u); // bounded, not endless
    for (std::int64_t t : posix_changes_between(rule, highest - 400LL * 366 * 86400, highest))
        EXPECT_LE(t, highest);
}

} // namespace
} // namespace horavia
