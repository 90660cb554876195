/*
 * Checks how one UTC instant becomes a list of clock rows, and how those rows become text. The
 * helpers build the inputs: an instant in seconds, a home clock with its own offset, pinned clocks
 * that name a zone, and one zone database shared by the tests. world_clock_rows puts the home row
 * at index 0 and the pinned rows after it in the order given, so the tests read a pinned result
 * from index 1 on. The last test passes such rows on to the text functions with a fake locale.
 * Expected values come from the system's real zone data, so the tests that use it fail where it is
 * not installed.
 */
#include "timecalc/world_clocks.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/fakes.h"

namespace horavia {
namespace {

// The source is fetched once, on the first call, and the static pointer keeps it alive so that the
// returned reference stays valid between tests. A null result is kept as well, so each later call
// throws again, and GoogleTest reports the exception as a failure of the test that called.
const tz_source& database() {
    static const std::shared_ptr<const tz_source> source = system_tz_source();
    if (!source)
        throw std::runtime_error("the system's zoneinfo (Debian package tzdata) is needed");
    return *source;
}

// Turns a UTC calendar time into seconds since the start of 1970. For 4 January 2027, 13:05, the
// day number is 20822, so (20822 * 24 + 13) * 3600 + 5 * 60 gives 1799067900. The arguments are
// not range-checked here.
std::int64_t utc(int year, int month, int day, int hour, int minute) {
    return (days_from_civil(year, month, day) * 24 + hour) * 3600 + minute * 60;
}

// Home at offset 0, as London keeps it in winter. A home clock carries its offset itself, so this
// one stays at UTC even in the July row case, where only the pinned row is checked.
const home_clock london_home{"London", "United Kingdom", 0, false, "Europe/London"};

// An empty label is allowed: the row then shows the city as its label.
pinned_clock pin(const std::string& label, const std::string& city, const std::string& tz) {
    return {label, city, "", tz, 0, 0};
}

// One instant, seen from a home clock, with all that is expected of a single pinned row. The date,
// minutes and band are local to the pinned zone, not to UTC or home.
struct row_case {
    const char* name;
    std::int64_t utc_seconds;
    home_clock home;
    const char* tz;
    civil_date date;
    // Minutes since local midnight: 14 * 60 + 5 is 845, shown as 14:05.
    std::int32_t minutes;
    // Days from the home clock's date to the pinned clock's date; the UTC date plays no part. At
    // 10:30 UTC on 4 January, Kiritimati has 00:30 on the 5th and Pago Pago 23:30 on the 3rd,
    // which gives -2.
    int day_shift;
    // Seconds to add to UTC, negative to the west, with summer time already included: New York in
    // July is -4 * 3600, not -5 * 3600.
    std::int32_t offset;
    // Empty for zones that the database names only by a number, such as Kathmandu or Istanbul; the
    // offset says that already.
    const char* abbreviation;
    bool dst;
    // Depends on the weekday as well as the hour, both taken in the pinned zone. 03:00 UTC on
    // Monday 4 January is still Sunday 19:00 in Los Angeles.
    hour_kind band;
};

// The two change_day cases stand on either side of New York's jump to summer time. At 06:59 UTC
// the clock shows 01:59 EST, and one minute later 03:00 EDT, so an offset chosen by calendar day
// instead of by instant would fail one of them.
class world_clock_row_test : public ::testing::TestWithParam<row_case> {};

TEST_P(world_clock_row_test, pinned_row_at_the_instant) {
    const row_case& c = GetParam();
    const std::vector<clock_row> rows =
        world_clock_rows(c.utc_seconds, c.home, {pin("", "X", c.tz)}, &database());
    // Stops the case here if the pinned row is missing, because rows[1] would then be read out of
    // range.
    ASSERT_EQ(rows.size(), 2U);
    const clock_row& r = rows[1];
    EXPECT_TRUE(r.zone_known);
    EXPECT_EQ(r.date, c.date);
    EXPECT_EQ(r.minutes, c.minutes);
    EXPECT_EQ(r.day_shift, c.day_shift);
    EXPECT_EQ(r.utc_offset, c.offset);
    EXPECT_EQ(r.abbreviation, c.abbreviation);
    EXPECT_EQ(r.dst, c.dst);
    EXPECT_EQ(r.band, c.band);
}

// At UTC+14 this home is 25 hours ahead of Pago Pago at UTC-11. That is more than a day, so from
// 10:00 to 11:00 UTC their dates lie two days apart.
const home_clock kiritimati_home{"Kiritimati", "", 14 * 3600, false, "Pacific/Kiritimati"};

// 4 January 2027 is a Monday.
INSTANTIATE_TEST_SUITE_P(rows, world_clock_row_test,
                         ::testing::Values(row_case{"berlin_winter",
                                                    utc(2027, 1, 4, 13, 5),
                                                    london_home,
                                                    "Europe/Berlin",
                                                    {2027, 1, 4},
                                                    14 * 60 + 5,
                                                    0,
                                                    3600,
                                                    "CET",
                                                    false,
                                                    hour_kind::working},
                                           row_case{"new_york_summer",
                                                    utc(2027, 7, 5, 13, 5),
                                                    london_home,
                                                    "America/New_York",
                                                    {2027, 7, 5},
                                                    9 * 60 + 5,
                                                    0,
                                                    -4 * 3600,
                                                    "EDT",
                                                    true,
                                                    hour_kind::working},
                                           row_case{"across_the_date_line_forwards",
                                                    utc(2027, 1, 4, 23, 30),
                                                    london_home,
                                                    "Pacific/Kiritimati",
                                                    {2027, 1, 5},
                                                    13 * 60 + 30,
                                                    1,
                                                    14 * 3600,
                                                    "",
                                                    false,
                                                    hour_kind::working},
                                           row_case{"across_the_date_line_two_days_back",
                                                    utc(2027, 1, 4, 10, 30),
                                                    kiritimati_home,
                                                    "Pacific/Pago_Pago",
                                                    {2027, 1, 3},
                                                    23 * 60 + 30,
                                                    -2,
                                                    -11 * 3600,
                                                    "SST",
                                                    false,
                                                    hour_kind::night},
                                           row_case{"yesterday_in_los_angeles",
                                                    utc(2027, 1, 4, 3, 0),
                                                    london_home,
                                                    "America/Los_Angeles",
                                                    {2027, 1, 3},
                                                    19 * 60,
                                                    -1,
                                                    -8 * 3600,
                                                    "PST",
                                                    false,
                                                    hour_kind::waking},
                                           row_case{"half_hour",
                                                    utc(2027, 1, 4, 12, 0),
                                                    london_home,
                                                    "Asia/Kolkata",
                                                    {2027, 1, 4},
                                                    17 * 60 + 30,
                                                    0,
                                                    5 * 3600 + 1800,
                                                    "IST",
                                                    false,
                                                    hour_kind::working},
                                           row_case{"quarter_hour_numeric",
                                                    utc(2027, 1, 4, 12, 0),
                                                    london_home,
                                                    "Asia/Kathmandu",
                                                    {2027, 1, 4},
                                                    17 * 60 + 45,
                                                    0,
                                                    5 * 3600 + 2700,
                                                    "",
                                                    false,
                                                    hour_kind::working},
                                           row_case{"quarter_hour_summer_numeric",
                                                    utc(2027, 1, 4, 0, 0),
                                                    london_home,
                                                    "Pacific/Chatham",
                                                    {2027, 1, 4},
                                                    13 * 60 + 45,
                                                    0,
                                                    13 * 3600 + 2700,
                                                    "",
                                                    true,
                                                    hour_kind::working},
                                           row_case{"numeric_abbreviation",
                                                    utc(2027, 1, 4, 12, 0),
                                                    london_home,
                                                    "Europe/Istanbul",
                                                    {2027, 1, 4},
                                                    15 * 60,
                                                    0,
                                                    3 * 3600,
                                                    "",
                                                    false,
                                                    hour_kind::working},
                                           row_case{"change_day_before",
                                                    utc(2027, 3, 14, 6, 59),
                                                    london_home,
                                                    "America/New_York",
                                                    {2027, 3, 14},
                                                    60 + 59,
                                                    0,
                                                    -5 * 3600,
                                                    "EST",
                                                    false,
                                                    hour_kind::night},
                                           row_case{"change_day_after",
                                                    utc(2027, 3, 14, 7, 0),
                                                    london_home,
                                                    "America/New_York",
                                                    {2027, 3, 14},
                                                    3 * 60,
                                                    0,
                                                    -4 * 3600,
                                                    "EDT",
                                                    true,
                                                    hour_kind::night},
                                           row_case{"southern_summer",
                                                    utc(2027, 1, 4, 0, 0),
                                                    london_home,
                                                    "Australia/Adelaide",
                                                    {2027, 1, 4},
                                                    10 * 60 + 30,
                                                    0,
                                                    10 * 3600 + 1800,
                                                    "ACDT",
                                                    true,
                                                    hour_kind::working}),
                         [](const ::testing::TestParamInfo<row_case>& row) {
                             // GoogleTest builds the test's name from this, so each row needs a
                             // unique name made of letters, digits and underscores only.
                             return std::string(row.param.name);
                         });

// The home row's time comes from the offset in home_clock, while the database only supplies a
// name, and only when its offset agrees.
TEST(world_clock_rows, home_row_first_keeps_the_here_clocks_offset) {
    // Under the fixed rule New York keeps summer time from the last Sunday
    // of March only: on 20 March the Here clock is on standard time while
    // the database says EDT, so the row shows no name it does not keep.
    const home_clock fixed{"New York", "United States", -5 * 3600, false, "America/New_York"};
    // No pins still gives one row, the home clock. 14:00 UTC less five hours is 09:00, though the
    // database would make it 10:00.
    const std::vector<clock_row> rows = world_clock_rows(utc(2027, 3, 20, 14, 0), fixed, {}, &database());
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_TRUE(rows[0].home);
    EXPECT_EQ(rows[0].label, "New York");
    EXPECT_EQ(rows[0].minutes, 9 * 60);
    EXPECT_EQ(rows[0].utc_offset, -5 * 3600);
    EXPECT_EQ(rows[0].abbreviation, "");

    // The same zone, now at the offset the database has for that day. 13:00 UTC less four hours is
    // again 09:00, but this time the name and the summer time flag appear.
    const home_clock exact{"New York", "United States", -4 * 3600, true, "America/New_York"};
    // Copies the row, since the vector is a temporary that is gone at the end of this statement; a
    // plain reference into it would dangle.
    const clock_row r = world_clock_rows(utc(2027, 3, 20, 13, 0), exact, {}, &database())[0];
    EXPECT_EQ(r.abbreviation, "EDT");
    EXPECT_TRUE(r.dst);
    EXPECT_EQ(r.minutes, 9 * 60);
}

// Pins are not merged by zone or city: three for Berlin give three rows, in the order they were
// pinned. The one without a label falls back to its city.
TEST(world_clock_rows, same_zone_twice_keeps_both_labels_in_order) {
    const std::vector<pinned_clock> pins = {pin("Mum", "Berlin", "Europe/Berlin"),
                                            pin("", "Berlin", "Europe/Berlin"),
                                            pin("Office", "Berlin", "Europe/Berlin")};
    const std::vector<clock_row> rows =
        world_clock_rows(utc(2027, 1, 4, 13, 5), london_home, pins, &database());
    ASSERT_EQ(rows.size(), 4U);
    EXPECT_EQ(rows[1].label, "Mum");
    EXPECT_EQ(rows[2].label, "Berlin");
    EXPECT_EQ(rows[3].label, "Office");
    // Starts at 1 to pass over the home row, which stands at 13:05 while each Berlin row is an
    // hour ahead.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_FALSE(rows[i].home);
        EXPECT_EQ(rows[i].minutes, 14 * 60 + 5);
    }
}

// A zone that cannot be found must not drop its row, or the rows would no longer line up with the
// pins. The row stays, marked unknown.
TEST(world_clock_rows, unknown_zone_and_no_database) {
    const std::vector<pinned_clock> pins = {pin("Nowhere", "Atlantis", "Europe/Atlantis")};
    const clock_row r = world_clock_rows(utc(2027, 1, 4, 13, 5), london_home, pins, &database())[1];
    EXPECT_FALSE(r.zone_known);
    // The name is kept as it was given, because the text for an unknown zone shows it.
    EXPECT_EQ(r.tz_name, "Europe/Atlantis");
    // A null database is a valid argument. Pinned rows become unknown, while the home row needs
    // only its own offset: 13:05 UTC at offset 0 stays 13:05.
    const std::vector<clock_row> none = world_clock_rows(utc(2027, 1, 4, 13, 5), london_home, pins, nullptr);
    EXPECT_FALSE(none[1].zone_known);
    EXPECT_EQ(none[0].abbreviation, ""); // the home row still shows its time
    EXPECT_EQ(none[0].minutes, 13 * 60 + 5);
}

TEST(world_clock_rows, band_uses_the_working_hours_given) {
    const std::vector<pinned_clock> pins = {pin("", "Berlin", "Europe/Berlin")};
    // 17:45 in Berlin on a Monday: working until 18:00, waking with work ending at 17:00.
    EXPECT_EQ(world_clock_rows(utc(2027, 1, 4, 16, 45), london_home, pins, &database())[1].band,
              hour_kind::working);
    // The hours are a start and an end in minutes since midnight. 17:45 is minute 1065, before the
    // usual end at 1080 but past the 1020 given here.
    EXPECT_EQ(
        world_clock_rows(utc(2027, 1, 4, 16, 45), london_home, pins, &database(), {9 * 60, 17 * 60})[1].band,
        hour_kind::waking);
    // Sunday noon is no working hour.
    EXPECT_EQ(world_clock_rows(utc(2027, 1, 3, 11, 0), london_home, pins, &database())[1].band,
              hour_kind::waking);
}

TEST(world_clock_texts, offsets_abbreviations_and_lines) {
    // A zero offset has no sign or number.
    EXPECT_EQ(utc_offset_text(0), "UTC");
    EXPECT_EQ(utc_offset_text(3600), "UTC+1");
    // The sign belongs to the whole offset: -12600 seconds is three and a half hours back, so it
    // reads -3:30. Whole hours, as in the line above, show no minutes.
    EXPECT_EQ(utc_offset_text(-(3 * 3600 + 1800)), "UTC-3:30");
    EXPECT_EQ(utc_offset_text(5 * 3600 + 2700), "UTC+5:45");
    EXPECT_TRUE(is_real_abbreviation("CET"));
    EXPECT_FALSE(is_real_abbreviation("+03"));
    EXPECT_FALSE(is_real_abbreviation("-0330"));
    EXPECT_FALSE(is_real_abbreviation(""));
    // Minute 0 is 12 am and minute 725 is 12:05 pm, so the twelve-hour form has no hour 0. Only
    // the 24-hour form pads the hour to two digits.
    EXPECT_EQ(row_time_text(0, false), "12:00 am");
    EXPECT_EQ(row_time_text(12 * 60 + 5, false), "12:05 pm");
    EXPECT_EQ(row_time_text(9 * 60 + 5, true), "09:05");

    testing::fake_locale locale;
    const std::vector<pinned_clock> pins = {pin("Mum", "Berlin", "Europe/Berlin"),
                                            pin("", "New York", "America/New_York"),
                                            pin("Far", "Pago Pago", "Pacific/Pago_Pago")};
    // Home in summer must be given with the hour already added and the flag set; 12:05 UTC then
    // shows as 13:05, and the name BST fits the offset.
    const home_clock london_summer{"London", "United Kingdom", 3600, true, "Europe/London"};
    const std::vector<clock_row> rows =
        world_clock_rows(utc(2027, 7, 5, 12, 5), london_summer, pins, &database());
    EXPECT_EQ(row_line(rows[0], true, locale), "London, home, 13:05, Today, UTC+1, BST, summer time");
    // A pin with its own label shows the city after it. The New York pin below has none, so its
    // city appears once, as the label.
    EXPECT_EQ(row_line(rows[1], true, locale), "Mum, Berlin, 14:05, Today, UTC+2, CEST, summer time");
    EXPECT_EQ(row_line(rows[2], false, locale), "New York, 8:05 am, Today, UTC-4, EDT, summer time");
    // 12:05 UTC less eleven hours is 01:05 on the same date as home, hence Today. With no summer
    // time in force the line ends at the abbreviation.
    EXPECT_EQ(row_line(rows[3], true, locale), "Far, Pago Pago, 01:05, Today, UTC-11, SST");
    // The same pins in January: Berlin drops to UTC+1 and CET, and the summer time part goes away.
    const std::vector<clock_row> winter =
        world_clock_rows(utc(2027, 1, 4, 13, 5), london_home, pins, &database());
    EXPECT_EQ(row_line(winter[1], true, locale), "Mum, Berlin, 14:05, Today, UTC+1, CET");
    const clock_row far_back = world_clock_rows(utc(2027, 1, 4, 10, 30), kiritimati_home,
                                                {pin("", "Pago Pago", "Pacific/Pago_Pago")}, &database())[1];
    // Two days from home the text is a date, not a relative word like Today.
    EXPECT_EQ(row_day_text(far_back, locale), "3 Jan");
    // With an unknown zone there is no local time to show, so the line ends with the zone's name
    // instead of time, day and offset. The instant does not matter here, and 0 will do.
    const clock_row unknown =
        world_clock_rows(0, london_home, {pin("Mum", "Atlantis", "X/Y")}, &database())[1];
    EXPECT_EQ(row_line(unknown, true, locale), "Mum, Atlantis, zone X/Y unknown");
}

} // namespace
} // namespace horavia
