/*
 * Checks the conversions between what a clock shows and the values behind it. Hour and minute
 * texts become minutes after midnight, either directly or through whichever of the two clocks is
 * active, and bad texts raise convert_error. A tag becomes hours, minutes and a half of the day,
 * read from a fake clock when the tag asks for the present time. Numbers then go back to text as a
 * title or as a two-character edit field. Nearly all of it is table driven, with the 12-hour or
 * 24-hour mode as a column.
 */
#include "timecalc/clock_values.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/errors.h"
#include "support/error_of.h"
#include "support/fakes.h"

namespace horavia {
namespace {

using testing::error_of;

// Becomes part of a test name, so it may hold only letters, digits and underscores.
std::string bool_name(bool b) {
    return b ? "24h" : "12h";
}

// ---- time_from_clock_texts -----------------------------------------------------

struct texts_case {
    // Also the name of the generated test: letters, digits and underscores only, and unique within
    // its suite.
    const char* name;
    const char* hrs;
    const char* mins;
    // True means pm here, the reverse of the am flag in the tag and title tables below.
    bool pm;
    bool hrs24;
    std::int32_t minutes;
};

// The half of the day the am/pm button shows.
constexpr bool am_half = false;
constexpr bool pm_half = true;

class clock_texts_test : public ::testing::TestWithParam<texts_case> {};

TEST_P(clock_texts_test, give_minutes_after_midnight) {
    const texts_case& c = GetParam();
    EXPECT_EQ(time_from_clock_texts(c.hrs, c.mins, c.pm, c.hrs24), c.minutes);
}

// In 12-hour mode 12 counts as hour 0 of its half: 12:05 am is 5 and 12:05 pm is 12 * 60 + 5 =
// 725. Pm adds twelve hours to 1 through 11 but not to 13, so 13:00 pm stays 780. Empty hours mean
// 1 in 12-hour mode and 0 in 24-hour mode, while empty minutes are 0 in both. In 24-hour mode the
// half of the day has no effect.
INSTANTIATE_TEST_SUITE_P(
    clocks, clock_texts_test,
    ::testing::Values(texts_case{"twelve_am_is_midnight", "12", "05", am_half, false, 5},
                      texts_case{"twelve_pm_is_noon", "12", "05", pm_half, false, 725},
                      texts_case{"one_pm", "1", "00", pm_half, false, 780},
                      texts_case{"padded_hour_am", " 7", "07", am_half, false, 427},
                      texts_case{"eleven_fifty_nine_pm", "11", "59", pm_half, false, 1439},
                      texts_case{"empty_hours_am_is_one", "", "00", am_half, false, 60},
                      texts_case{"empty_hours_pm_is_one_pm", "", "00", pm_half, false, 780},
                      texts_case{"empty_minutes_are_zero", "3", "", am_half, false, 180},
                      texts_case{"thirteen_stays_in_12h", "13", "00", pm_half, false, 780},
                      texts_case{"thirteen_am_stays_thirteen", "13", "00", am_half, false, 780},
                      texts_case{"24h_empty_hours_is_zero", "", "", am_half, true, 0},
                      texts_case{"24h_last_minute", "23", "59", pm_half, true, 1439},
                      texts_case{"24h_ignores_am", "12", "00", am_half, true, 720},
                      texts_case{"24h_ignores_pm", "07", "30", pm_half, true, 450}),
    [](const auto& row) { return std::string(row.param.name); });

// The input clock is the one read: the Here clock's texts while it is active,
// the There clock's once that one is, each in the hour format of both.
TEST(input_clock_minutes, reads_the_active_clock_in_the_clocks_format) {
    // The first two checks rely on hrs24_mode starting out false: " 9", "15" and pm give 21 * 60 +
    // 15 = 1275.
    clock_state clocks;
    clocks.here_shown = {" 9", "15", pm_half};
    clocks.there_shown = {"11", "40", am_half};
    clocks.here_active = true;
    EXPECT_EQ(input_clock_minutes(clocks), 21 * 60 + 15);
    clocks.here_active = false;
    EXPECT_EQ(input_clock_minutes(clocks), 11 * 60 + 40);
    // The There clock is still the active one. With the mode switched, its am flag no longer turns
    // 12 into 0, so the result is 725 and not 5.
    clocks.hrs24_mode = true;
    clocks.there_shown = {"12", "05", am_half}; // midnight on a 12-hour clock
    EXPECT_EQ(input_clock_minutes(clocks), 12 * 60 + 5);
}

struct bad_texts_case {
    const char* name;
    const char* hrs;
    const char* mins;
    const char* message;
};

class bad_clock_texts_test : public ::testing::TestWithParam<bad_texts_case> {};

TEST_P(bad_clock_texts_test, fail_with_the_conversion_error) {
    const bad_texts_case& c = GetParam();
    // The minutes returned are of no interest; only the text of the convert_error is compared, and
    // it must quote the offending input exactly.
    EXPECT_EQ(error_of<convert_error>([&] { time_from_clock_texts(c.hrs, c.mins, am_half, false); }),
              c.message);
}

// A lone blank is an error although an empty text has a default and " 7" is read as 7. Trailing
// junk spoils the whole text: "5a" must not pass as 5.
INSTANTIATE_TEST_SUITE_P(
    texts, bad_clock_texts_test,
    ::testing::Values(bad_texts_case{"lone_blank_hours", " ", "00", "' ' is not a valid integer value"},
                      bad_texts_case{"letters_in_hours", "x", "00", "'x' is not a valid integer value"},
                      bad_texts_case{"trailing_junk_in_minutes", "9", "5a",
                                     "'5a' is not a valid integer value"}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- clock_value_for_tag ---------------------------------------------------------------

struct tag_case {
    const char* name;
    // The presets are written as hour times 100 on a 24-hour clock, so 1500 is three in the
    // afternoon; tag_now takes the time from the clock instead.
    std::int32_t tag;
    local_time now; // what the clock says; only read for tag_now
    bool hrs24;
    clock_value value;
};

class process_tag_test : public ::testing::TestWithParam<tag_case> {};

TEST_P(process_tag_test, gives_hours_minutes_and_half) {
    const tag_case& c = GetParam();
    testing::fake_clock clock;
    // Set for the presets as well, so a preset that wrongly read the clock would show 7:45 and
    // fail.
    clock.time = c.now;
    const clock_value v = clock_value_for_tag(c.tag, clock, c.hrs24);
    EXPECT_EQ(v.hours, c.value.hours);
    EXPECT_EQ(v.minutes, c.value.minutes);
    EXPECT_EQ(v.am, c.value.am);
}

constexpr local_time quarter_to_eight{2025, 6, 15, 7, 45, 0};

// The hour follows the mode but the half does not: 1500 gives 3 or 15, with am false both times.
// For the present time, 0:30 becomes 12:30 am, 12:59 keeps its 12, and 13:00 becomes 1. Seconds
// are cut off rather than rounded, so 23:59:59 stays 23:59 and does not roll over to midnight.
INSTANTIATE_TEST_SUITE_P(
    presets, process_tag_test,
    ::testing::Values(
        tag_case{"six_am", 600, quarter_to_eight, false, {6, 0, true}},
        tag_case{"nine_am", 900, quarter_to_eight, false, {9, 0, true}},
        tag_case{"noon_is_pm", 1200, quarter_to_eight, false, {12, 0, false}},
        tag_case{"three_pm", 1500, quarter_to_eight, false, {3, 0, false}},
        tag_case{"six_pm", 1800, quarter_to_eight, false, {6, 0, false}},
        tag_case{"six_am_24h", 600, quarter_to_eight, true, {6, 0, true}},
        tag_case{"three_pm_24h", 1500, quarter_to_eight, true, {15, 0, false}},
        tag_case{"six_pm_24h", 1800, quarter_to_eight, true, {18, 0, false}},
        tag_case{"now_half_past_midnight", tag_now, {2025, 6, 15, 0, 30, 0}, false, {12, 30, true}},
        tag_case{"now_12_59", tag_now, {2025, 6, 15, 12, 59, 0}, false, {12, 59, false}},
        tag_case{"now_13_00", tag_now, {2025, 6, 15, 13, 0, 0}, false, {1, 0, false}},
        tag_case{"now_half_past_midnight_24h", tag_now, {2025, 6, 15, 0, 30, 0}, true, {0, 30, true}},
        tag_case{"now_drops_seconds", tag_now, {2025, 6, 15, 23, 59, 59}, true, {23, 59, false}}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- title_for -----------------------------------------------------------------

struct title_case {
    const char* name;
    // The hour is given as it is to be shown: half past midnight comes in as 12 with am set in
    // 12-hour mode, and midnight as 0 in 24-hour mode.
    std::int32_t hours, minutes;
    bool am, hrs24;
    const char* title;
};

class title_test : public ::testing::TestWithParam<title_case> {};

TEST_P(title_test, pads_the_hour_with_a_blank_and_minutes_with_a_zero) {
    const title_case& c = GetParam();
    EXPECT_EQ(title_for(c.hours, c.minutes, c.am, c.hrs24), c.title);
}

// The 24-hour form has no colon, so the padding decides how it reads: hour 9 and minute 5 give "
// 9" and "05", hence " 905 hrs", and midnight gives " 000 hrs". There the am flag is ignored, as
// the 23:59 row shows.
INSTANTIATE_TEST_SUITE_P(titles, title_test,
                         ::testing::Values(title_case{"nine_oh_five_am", 9, 5, true, false, " 9:05 am"},
                                           title_case{"noon", 12, 0, false, false, "12:00 pm"},
                                           title_case{"half_past_midnight", 12, 30, true, false, "12:30 am"},
                                           title_case{"ten_ten_pm", 10, 10, false, false, "10:10 pm"},
                                           title_case{"nine_oh_five_24h", 9, 5, true, true, " 905 hrs"},
                                           title_case{"half_past_two_pm_24h", 14, 30, false, true,
                                                      "1430 hrs"},
                                           title_case{"midnight_24h", 0, 0, true, true, " 000 hrs"},
                                           title_case{"am_flag_ignored_24h", 23, 59, true, true, "2359 hrs"}),
                         [](const auto& row) { return std::string(row.param.name); });

// ---- edit_text_for -------------------------------------------------------------

struct edit_case {
    // The field's value and its upper limit; the limit is what tells an hour field from a minute
    // field.
    std::int32_t position, max;
    bool hrs24;
    const char* text;
};

class edit_text_test : public ::testing::TestWithParam<edit_case> {};

TEST_P(edit_text_test, pads_to_two_characters) {
    const edit_case& c = GetParam();
    EXPECT_EQ(edit_text_for(c.position, c.max, c.hrs24), c.text);
}

// A single digit gets a leading zero in 24-hour mode or when max is above 24, and a blank
// otherwise. So 7 of 12 is " 7" but 7 of 59 is "07", and the rows with 24 and 25 pin the boundary.
// Two-digit values stay as they are.
INSTANTIATE_TEST_SUITE_P(positions, edit_text_test,
                         ::testing::Values(edit_case{7, 12, false, " 7"}, // hours, 12-hour
                                           edit_case{7, 23, true, "07"},  // hours, 24-hour
                                           edit_case{0, 23, true, "00"},
                                           edit_case{7, 59, false, "07"}, // minutes, either mode
                                           edit_case{0, 59, false, "00"},
                                           edit_case{1, 24, false, " 1"}, // 24 is not above 24
                                           edit_case{1, 25, false, "01"}, edit_case{12, 12, false, "12"},
                                           edit_case{59, 59, true, "59"}),
                         [](const auto& row) {
                             // The rows carry no name, so one is built from all three inputs, such
                             // as p7_max23_24h. Two rows with the same inputs would clash.
                             return "p" + std::to_string(row.param.position) + "_max" +
                                    std::to_string(row.param.max) + "_" + bool_name(row.param.hrs24);
                         });

} // namespace
} // namespace horavia
