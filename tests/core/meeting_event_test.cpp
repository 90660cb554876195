/*
 * Checks how a meeting already worked out for several cities becomes text, as one line to read and
 * as a calendar file, along with the folding and escaping that a calendar needs. One fixed meeting
 * feeds both forms, and the calendar's summary must hold the same line. The other direction is
 * covered by reading a typed length into minutes.
 */
#include "timecalc/meeting_event.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/fakes.h"

namespace horavia {
namespace {

// 16:00 in New York on summer time is 22:00 in Berlin and 05:00 the next day in Tokyo.
meeting three_cities() {
    meeting m;
    // Both ends are counted in minutes in UTC: 20:00 plus 90 gives 21:30.
    m.start_utc = days_from_civil(2027, 3, 17) * 1440 + 20 * 60;
    m.end_utc = m.start_utc + 90;
    // Nothing here computes the local times, so they must be kept in step with start_utc by hand:
    // 20:00 less 240 minutes is 16:00, plus 60 is 21:00, and plus 330 is 01:30 on the 18th.
    m.clocks = {{"New York", {2027, 3, 17}, 16 * 60, -240, {2027, 3, 17}, 17 * 60 + 30, -240},
                {"Berlin", {2027, 3, 17}, 21 * 60, 60, {2027, 3, 17}, 22 * 60 + 30, 60},
                {"Mumbai", {2027, 3, 18}, 1 * 60 + 30, 330, {2027, 3, 18}, 3 * 60, 330}};
    return m;
}

TEST(meeting_event, the_line_names_each_citys_offset_and_the_first_citys_date) {
    testing::fake_locale locale;
    EXPECT_EQ(
        meeting_line(three_cities(), true, locale),
        "16:00 New York (UTC\u22124) = 21:00 Berlin (UTC+1) = 01:30 Mumbai (UTC+5:30) (+1), Wed 17 Mar 2027");
    EXPECT_EQ(meeting_offset_text(0), "UTC");
}

TEST(meeting_event, the_calendar_has_crlf_lines_of_at_most_75_octets) {
    testing::fake_locale locale;
    // The stamp is in seconds, unlike the meeting's minutes, and is passed in so that the result
    // can be compared.
    const std::string ics =
        meeting_calendar(three_cities(), true, locale, days_from_civil(2027, 1, 4) * 86400 + 8 * 3600 + 5,
                         "-//Horavia//Test//EN");
    // With position 0, rfind can match only at the very start, so this tests a prefix.
    EXPECT_EQ(ics.rfind("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Horavia//Test//EN\r\n", 0), 0U);
    EXPECT_NE(ics.find("\r\nDTSTART:20270317T200000Z\r\nDTEND:20270317T213000Z\r\n"), std::string::npos);
    EXPECT_NE(ics.find("\r\nDTSTAMP:20270104T080005Z\r\n"), std::string::npos);
    // Unfolded, the summary is the meeting line with its comma escaped.
    std::string unfolded = ics;
    // A fold is CR LF and a space, three characters, and may fall inside a text searched for
    // below.
    for (std::size_t at; (at = unfolded.find("\r\n ")) != std::string::npos;)
        unfolded.erase(at, 3);
    EXPECT_NE(unfolded.find("\r\nSUMMARY:16:00 New York (UTC\u22124) = 21:00 Berlin (UTC+1) = 01:30 Mumbai "
                            "(UTC+5:30) (+1)\\, Wed 17 Mar 2027\r\n"),
              std::string::npos)
        << unfolded;
    EXPECT_NE(
        unfolded.find("\r\nDESCRIPTION:New York: Wed 17 Mar 2027 16:00\u201317:30 (UTC\u22124)\\nBerlin: "),
        std::string::npos)
        << unfolded;
    // Walks the text still folded, as the limit holds for each piece without its CR LF.
    std::size_t start = 0;
    while (start < ics.size()) {
        const std::size_t end = ics.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "a line without CR LF at " << start;
        EXPECT_LE(end - start, 75U) << ics.substr(start, end - start);
        EXPECT_EQ(ics.substr(start, end - start).find('\n'), std::string::npos);
        start = end + 2;
    }
    // Saving the same meeting again gives the same event, which a calendar updates.
    EXPECT_EQ(ics,
              meeting_calendar(three_cities(), true, locale,
                               days_from_civil(2027, 1, 4) * 86400 + 8 * 3600 + 5, "-//Horavia//Test//EN"));
}

TEST(meeting_event, folding_never_splits_a_character) {
    // 73 octets of ASCII, then a three-octet minus sign that would cross the 75th.
    const std::string line = "SUMMARY:" + std::string(65, 'x') + "\u2212y";
    EXPECT_EQ(ics_folded(line), "SUMMARY:" + std::string(65, 'x') + "\r\n \u2212y\r\n");
    // Exactly 75 octets stay on one line; the 76th moves behind the space of a second. The
    // function adds the closing CR LF itself.
    EXPECT_EQ(ics_folded(std::string(75, 'a')), std::string(75, 'a') + "\r\n");
    EXPECT_EQ(ics_folded(std::string(76, 'a')), std::string(75, 'a') + "\r\n a\r\n");
}

// A backslash in the text is doubled, but those added before the comma and semicolon must not be
// escaped again.
TEST(meeting_event, text_values_are_escaped) {
    EXPECT_EQ(ics_escaped("a,b;c\\d\ne"), "a\\,b\\;c\\\\d\\ne");
}

struct length_case {
    const char* text;
    std::optional<std::int32_t> minutes;
};

class meeting_length_test : public ::testing::TestWithParam<length_case> {};

// The rows have no names, so the typed text is added to a failure.
TEST_P(meeting_length_test, reads_minutes_and_hours) {
    EXPECT_EQ(parse_meeting_length(GetParam().text), GetParam().minutes) << GetParam().text;
}

// 2H15 is 2 * 60 + 15 = 135. The upper limit is seven days, 7 * 1440 = 10080, itself allowed. Zero
// is refused, and so are 60 minutes beside an hour and a single digit after the colon.
INSTANTIATE_TEST_SUITE_P(cases, meeting_length_test,
                         ::testing::Values(length_case{"90", 90}, length_case{"30m", 30},
                                           length_case{"1h", 60}, length_case{"1h30m", 90},
                                           length_case{"2H15", 135}, length_case{"1:30", 90},
                                           length_case{"10080", 10080}, length_case{"10081", std::nullopt},
                                           length_case{"0", std::nullopt}, length_case{"1h60m", std::nullopt},
                                           length_case{"h", std::nullopt}, length_case{"1:5", std::nullopt},
                                           length_case{"", std::nullopt}, length_case{"-30", std::nullopt}));

} // namespace
} // namespace horavia
