// The planner's texts: clock times in both forms, the line to copy, and the
// answer in words with and without hours where all are working.

#include "timecalc/plan_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fakes.h"

namespace horavia {
namespace {

const plan_zone new_york{50, 0, no_tz_zone};
const plan_zone berlin{-10, 0, no_tz_zone};
const plan_zone tokyo{-90, 2, no_tz_zone};

// Wednesday 10 March 2027, under the fixed rule: all on standard time.
day_plan plan_of(std::vector<plan_zone> zones) {
    plan_request r;
    r.date = {2027, 3, 10};
    r.zones = std::move(zones);
    return plan_day(r);
}

TEST(plan_clock_text, both_forms) {
    EXPECT_EQ(plan_clock_text(0, true), "00:00");
    EXPECT_EQ(plan_clock_text(545, true), "09:05");
    EXPECT_EQ(plan_clock_text(1439, true), "23:59");
    EXPECT_EQ(plan_clock_text(0, false), "12:00 am");
    EXPECT_EQ(plan_clock_text(545, false), "9:05 am");
    EXPECT_EQ(plan_clock_text(750, false), "12:30 pm");
    EXPECT_EQ(plan_clock_text(780, false), "1:00 pm");
    EXPECT_EQ(plan_clock_text(1440, true), "24:00"); // the end of the day
    EXPECT_EQ(plan_clock_text(1440, false), "12:00 am");
}

TEST(plan_hour_line, names_every_city_and_the_first_citys_date) {
    testing::fake_locale locale;
    const day_plan two = plan_of({new_york, berlin});
    EXPECT_EQ(plan_hour_line(two, 16, {"New York", "Berlin"}, true, locale),
              "16:00 New York (UTC\u22125) = 22:00 Berlin (UTC+1), Wed 10 Mar 2027");
    const day_plan three = plan_of({new_york, berlin, tokyo});
    EXPECT_EQ(plan_hour_line(three, 16, {"New York", "Berlin", "Tokyo"}, false, locale),
              "4:00 pm New York (UTC\u22125) = 10:00 pm Berlin (UTC+1) = 6:00 am Tokyo (UTC+9) (+1), Wed 10 "
              "Mar 2027");
}

TEST(plan_summary_text, the_hours_where_all_are_working) {
    EXPECT_EQ(plan_summary_text(plan_of({new_york, berlin}), {"New York", "Berlin"}, true),
              "All working: 08:00\u201312:00 New York = 14:00\u201318:00 Berlin");
    EXPECT_EQ(plan_summary_text(plan_of({berlin, new_york}), {"Berlin", "New York"}, false),
              "All working: 2:00 pm\u20136:00 pm Berlin = 8:00 am\u201312:00 pm New York");
}

TEST(plan_summary_text, no_common_hour_names_the_best) {
    EXPECT_EQ(plan_summary_text(plan_of({new_york, tokyo}), {"New York", "Tokyo"}, true),
              "No hour when all are working; the best: 17:00 New York = 07:00 Tokyo (+1)");
}

TEST(plan_summary_text, spans_are_shifted_by_the_day_they_start_on) {
    // Tokyo's working morning is Honolulu's afternoon of the day before.
    const plan_zone honolulu{100, 2, no_tz_zone};
    EXPECT_EQ(plan_summary_text(plan_of({honolulu, tokyo}), {"Honolulu", "Tokyo"}, true),
              "All working: 13:00\u201318:00 Honolulu = 08:00\u201313:00 Tokyo (+1)");
}

// Working hours of the whole day: the span ends at 24:00, not at the 00:00 it began.
TEST(plan_summary_text, a_span_to_the_end_of_the_day_ends_at_24) {
    plan_request r;
    r.date = {2027, 3, 10};
    r.zones = {berlin, berlin};
    r.working = {0, 24 * 60};
    EXPECT_EQ(plan_summary_text(plan_day(r), {"Berlin", "Paris"}, true),
              "All working: 00:00\u201324:00 Berlin = 00:00\u201324:00 Paris");
    // The day of New York's: 06:00 in Berlin to 06:00 the next morning.
    r.zones = {new_york, berlin};
    EXPECT_EQ(plan_summary_text(plan_day(r), {"New York", "Berlin"}, true),
              "All working: 00:00\u201324:00 New York = 06:00\u201306:00 Berlin");
}

} // namespace
} // namespace horavia
