/*
 * Tests the reading of typed phrases such as "next friday 9am", which goes in two steps: the text
 * is first split into its parts, then those parts are placed against a given moment to yield a
 * date, a time and perhaps a UTC instant. The moment is handed in, so no result depends on the
 * machine's clock. Good phrases pass through when_of, which turns an error or a leftover city into
 * nullopt, while bad ones are held to the whole text of their error message. The last test goes
 * the other way and writes a local time as ISO text.
 */
#include "timecalc/time_phrase.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "support/civil_date_print.h"

namespace horavia {
namespace {

// Wednesday 10 March 2027, 23:30 at the city, which is 22:30 UTC there (UTC+1).
const phrase_now late_wednesday{civil_date{2027, 3, 10}, 23 * 60 + 30,
                                days_from_civil(2027, 3, 10) * 1440 + 22 * 60 + 30};

// Runs both steps. A leftover city counts as failure here because a phrase with an unread tail
// would still yield a day and a time, and a table row could then pass although part of its text
// was not understood.
std::optional<phrase_when> when_of(const std::string& text, const phrase_now& now = late_wednesday) {
    const phrase_reading r = read_time_phrase(text);
    if (!r.error.empty() || !r.phrase.city.empty())
        return std::nullopt;
    return phrase_when_at(r.phrase, now);
}

// Expected value for a phrase that names a wall-clock time without an offset: the UTC instant
// stays empty. wall(2027, 3, 11, 15, 0) holds 15 * 60 = 900 minutes.
phrase_when wall(int y, int m, int d, int h, int min) {
    return phrase_when{civil_date{y, m, d}, h * 60 + min, std::nullopt};
}

// One row: the name becomes the suffix of the test's name, so it must be unique in its table and
// hold nothing but letters, digits and underscores.
struct phrase_case {
    const char* name;
    const char* text;
    phrase_when when;
};

// googletest finds this overload through the argument's namespace and prints the phrase in place
// of the raw bytes of the struct.
void PrintTo(const phrase_case& c, std::ostream* os) {
    *os << c.text;
}

class time_phrase_test : public ::testing::TestWithParam<phrase_case> {};

// Rows that count from now, such as "in 45 minutes", expect an empty date and 0 minutes, since the
// UTC instant alone carries their result. Rows with an offset expect both forms: 16:00-05:00 keeps
// 960 as its minutes, and its instant is 960 + 300 = 1260 minutes into the UTC day, or 21:00.
TEST_P(time_phrase_test, means_the_day_and_time_a_person_means) {
    const std::optional<phrase_when> got = when_of(GetParam().text);
    // Stops the test before got is dereferenced below. The phrase is read a second time because
    // when_of drops the error text; with a leftover city that text tells which word was taken for
    // it.
    ASSERT_TRUE(got) << GetParam().text << ": " << read_time_phrase(GetParam().text).error;
    // The fields are compared one by one so that a failure tells whether the day, the time or the
    // instant is wrong.
    EXPECT_EQ(got->date, GetParam().when.date) << GetParam().text;
    EXPECT_EQ(got->minutes, GetParam().when.minutes) << GetParam().text;
    // Compares two optionals, so a plain wall-clock phrase that wrongly gained an instant fails as
    // surely as one with a wrong instant. For +0530 the offset is subtracted: 960 - 330 = 630, or
    // 10:30 UTC.
    EXPECT_EQ(got->utc_minutes, GetParam().when.utc_minutes) << GetParam().text;
}

// Today is Wednesday 10 March 2027, 23:30: "tomorrow" and a time just after
// midnight cross into Thursday, the end of the month and of the year are
// reached by days typed.
INSTANTIATE_TEST_SUITE_P(
    phrases, time_phrase_test,
    ::testing::Values(
        phrase_case{"tomorrow_3pm", "tomorrow 3pm", wall(2027, 3, 11, 15, 0)},
        phrase_case{"3pm_tomorrow", "3pm tomorrow", wall(2027, 3, 11, 15, 0)},
        phrase_case{"tomorrow_after_midnight", "tomorrow 0:15", wall(2027, 3, 11, 0, 15)},
        phrase_case{"yesterday_9", "yesterday 9", wall(2027, 3, 9, 9, 0)},
        phrase_case{"9_yesterday", "9 Yesterday", wall(2027, 3, 9, 9, 0)},
        phrase_case{"today_noon", "today noon", wall(2027, 3, 10, 12, 0)},
        phrase_case{"midnight_today", "midnight today", wall(2027, 3, 10, 0, 0)},
        phrase_case{"tomorrow_keeps_now", "tomorrow", wall(2027, 3, 11, 23, 30)},
        phrase_case{"bare_time_is_today", "21:30", wall(2027, 3, 10, 21, 30)},
        phrase_case{"half_of_day_apart", "9:30 pm", wall(2027, 3, 10, 21, 30)},
        phrase_case{"12_am_is_midnight", "12am tomorrow", wall(2027, 3, 11, 0, 0)},
        phrase_case{"now", "now", wall(2027, 3, 10, 23, 30)},
        phrase_case{"weekday_today", "wednesday 9am", wall(2027, 3, 10, 9, 0)},
        phrase_case{"9am_weekday", "9am Wednesday", wall(2027, 3, 10, 9, 0)},
        phrase_case{"weekday_coming", "friday 9am", wall(2027, 3, 12, 9, 0)},
        phrase_case{"weekday_across_sunday", "mon 9:00", wall(2027, 3, 15, 9, 0)},
        phrase_case{"weekday_alone_is_midnight", "friday", wall(2027, 3, 12, 0, 0)},
        phrase_case{"next_weekday_today", "next wednesday 9am", wall(2027, 3, 17, 9, 0)},
        phrase_case{"next_friday", "next friday 9am", wall(2027, 3, 12, 9, 0)},
        phrase_case{"9am_next_friday", "9am next Friday", wall(2027, 3, 12, 9, 0)},
        phrase_case{"last_wednesday", "last wednesday 9", wall(2027, 3, 3, 9, 0)},
        phrase_case{"last_tuesday", "last tue 9", wall(2027, 3, 9, 9, 0)},
        phrase_case{"iso_date_time", "2027-12-31T23:59", wall(2027, 12, 31, 23, 59)},
        phrase_case{"iso_date_then_time", "2027-12-31 23:59", wall(2027, 12, 31, 23, 59)},
        phrase_case{"time_then_iso_date", "11:59 pm 2027-12-31", wall(2027, 12, 31, 23, 59)},
        phrase_case{"day_month_is_next", "5-3 9am", wall(2028, 3, 5, 9, 0)},
        phrase_case{"iso_with_z", "2027-03-28T01:30Z",
                    phrase_when{civil_date{2027, 3, 28}, 90, days_from_civil(2027, 3, 28) * 1440 + 90}},
        phrase_case{
            "iso_with_offset", "2027-03-10T16:00:30-05:00",
            phrase_when{civil_date{2027, 3, 10}, 960, days_from_civil(2027, 3, 10) * 1440 + 960 + 300}},
        phrase_case{
            "iso_with_compact_offset", "2027-03-10T16:00+0530",
            phrase_when{civil_date{2027, 3, 10}, 960, days_from_civil(2027, 3, 10) * 1440 + 960 - 330}},
        phrase_case{"in_minutes", "in 45 minutes",
                    phrase_when{civil_date{}, 0, late_wednesday.utc_minutes + 45}},
        phrase_case{"in_an_hour_across_midnight", "in 1 hour",
                    phrase_when{civil_date{}, 0, late_wednesday.utc_minutes + 60}},
        phrase_case{"in_days", "IN 2 days", phrase_when{civil_date{}, 0, late_wednesday.utc_minutes + 2880}}),
    [](const auto& row) { return std::string(row.param.name); });

// The instant in this moment is 0 because these phrases give wall-clock results, which carry no
// instant; the date is what the weekday is counted from.
TEST(time_phrase, a_weekday_counts_from_the_day_given) {
    // On a Saturday, "sunday" is tomorrow and "next saturday" a week on; at the year's end both roll over.
    const phrase_now saturday{civil_date{2027, 12, 25}, 600, 0};
    EXPECT_EQ(when_of("sunday 9", saturday), wall(2027, 12, 26, 9, 0));
    // "next" on the same weekday skips today and goes a full seven days on: 25 December + 7 = 1
    // January 2028.
    EXPECT_EQ(when_of("next saturday 9", saturday), wall(2028, 1, 1, 9, 0));
    // Without "next" the weekday may be today, even when the time has gone by: it is 10:00 (600
    // minutes) and 9:00 today is still the answer.
    EXPECT_EQ(when_of("saturday 9", saturday), wall(2027, 12, 25, 9, 0));
    // "last" looks strictly back: the Sunday before Saturday 25 December is six days earlier, the
    // 19th.
    EXPECT_EQ(when_of("last sunday 9", saturday), wall(2027, 12, 19, 9, 0));
}

// The reader cannot tell a city from a misspelt word, so it fills in both the city and an error. A
// caller must look at the city before it takes the error as final.
TEST(time_phrase, a_trailing_city_is_kept_as_typed) {
    const phrase_reading r = read_time_phrase("tomorrow 5pm New York");
    EXPECT_EQ(r.phrase.city, "New York");
    EXPECT_EQ(r.phrase.minutes, 17 * 60);
    // day is empty when no day was typed, so it is asserted before it is dereferenced.
    ASSERT_TRUE(r.phrase.day);
    EXPECT_EQ(r.phrase.day->what, phrase_day::kind::tomorrow);
    // Should the tail name no city, this is why.
    EXPECT_EQ(r.error, "'New' in 'tomorrow 5pm New York' is no day word");
    EXPECT_EQ(read_time_phrase("5pm Tokyo").phrase.city, "Tokyo");
}

// Where a time is asked for, a text that is only what may be a city is no
// time: no city holding "x" (Mexico) may answer for it. A phrase that reads
// something before its tail keeps the tail for the cities.
TEST(time_phrase, a_wanted_time_is_more_than_a_city) {
    // The common end of the message, kept in one place because each of the three texts below
    // differs just in the word quoted before it.
    const char* hint = "is no time: use now, H:MM or HH:MM from 0:00 to 23:59, an hour (9, 21), or 1:00 to "
                       "12:59 or an hour with am or pm";
    // The row " Tokyo " pairs a padded text with a bare word: blanks around the input do not show
    // up in the message.
    for (const auto& [text, word] :
         {std::pair<std::string, std::string>{"x", "x"}, {"Tokyo", "Tokyo"}, {" Tokyo ", "Tokyo"}}) {
        const phrase_reading r = read_time_wanted(text);
        EXPECT_EQ(r.error, "'" + word + "' " + hint) << text;
        EXPECT_EQ(r.phrase.city, "");
    }
    // Two unknown words get the day-word message instead of the time hint, but the city is cleared
    // all the same.
    const phrase_reading two = read_time_wanted("New York");
    EXPECT_EQ(two.error, "'New' in 'New York' is no day word");
    EXPECT_EQ(two.phrase.city, "");
    // Once a time has been read, the tail is kept as a possible city, just as read_time_phrase
    // keeps it.
    const phrase_reading tail = read_time_wanted("5pm Porto");
    EXPECT_EQ(tail.phrase.city, "Porto");
    EXPECT_EQ(tail.phrase.minutes, 17 * 60);
    EXPECT_EQ(read_time_wanted("tomorrow 3pm").error, "");
}

// One bad text with the full message it must give, compared to the last character: a change of
// wording in the reader has to be made here too.
struct error_case {
    const char* name;
    const char* text;
    const char* error;
};

void PrintTo(const error_case& c, std::ostream* os) {
    *os << c.text;
}

class time_phrase_error_test : public ::testing::TestWithParam<error_case> {};

// The messages quote the smallest part that failed. When that part is the whole input it stands
// alone, as in "'25:00' is no time"; otherwise the input follows, as in "'25:00' in 'tomorrow
// 25:00'".
TEST_P(time_phrase_error_test, names_the_part_not_understood) {
    EXPECT_EQ(read_time_phrase(GetParam().text).error, GetParam().error);
}

// Some rows pin which of several possible complaints wins: "next week" is blamed on "next", which
// lacks its weekday, and "13 pm" is quoted whole, with the half of the day as part of the time.
INSTANTIATE_TEST_SUITE_P(
    errors, time_phrase_error_test,
    ::testing::Values(
        error_case{"misspelt_day", "nxt friday", "'nxt' in 'nxt friday' is no day word"},
        error_case{"word_alone", "teatime", "'teatime' is no day word"},
        error_case{"bad_time", "tomorrow 25:00",
                   "'25:00' in 'tomorrow 25:00' is no time: use now, H:MM or HH:MM from 0:00 to 23:59, an "
                   "hour (9, 21), or 1:00 to 12:59 or an hour with am or pm"},
        error_case{"bad_time_alone", "25:00",
                   "'25:00' is no time: use now, H:MM or HH:MM from 0:00 to 23:59, an hour (9, 21), or 1:00 "
                   "to 12:59 or an hour with am or pm"},
        error_case{"pm_past_12", "13 pm",
                   "'13 pm' is no time: use now, H:MM or HH:MM from 0:00 to 23:59, an hour (9, 21), or 1:00 "
                   "to 12:59 or an hour with am or pm"},
        error_case{"no_such_day", "31-02 9am",
                   "'31-02' in '31-02 9am' is no day: use DAY-MONTH (its next occurrence), DAY-MONTH-YEAR or "
                   "YEAR-MONTH-DAY, as 10-3, 10-3-2027 or 2027-03-10"},
        error_case{"next_without_weekday", "next week",
                   "'next' in 'next week' needs a weekday after it, as in 'next friday'"},
        error_case{"two_days", "tomorrow friday 9",
                   "'friday' in 'tomorrow friday 9' names a second day: give one"},
        error_case{"two_times", "9am 10am", "'10am' in '9am 10am' names a second time: give one"},
        error_case{"in_without_number", "in two hours",
                   "'in two hours' needs a whole number after 'in', as in 'in 2 hours'"},
        error_case{"in_bad_unit", "in 2 weeks",
                   "'weeks' in 'in 2 weeks' is no unit: use minutes, hours or days, as in 'in 2 hours'"},
        error_case{"in_with_day", "tomorrow in 2 hours",
                   "'in 2 hours' in 'tomorrow in 2 hours' counts from now: give it without a day or a time"},
        error_case{"bad_offset", "2027-03-10T16:00+25:00",
                   "'+25:00' in '2027-03-10T16:00+25:00' is no offset: use Z, +HH:MM or -HH:MM, as in "
                   "2027-03-10T16:00+01:00"},
        error_case{
            "iso_without_year", "10-03T16:00",
            "'10-03T16:00' is no date and time: use YEAR-MONTH-DAYTHH:MM, as in 2027-03-10T16:00, with "
            "Z or an offset where it is one"},
        error_case{"blank", "  ", "no time or day was given"}),
    [](const auto& row) { return std::string(row.param.name); });

// The time and the offset are both in minutes. -240 gives -04:00, and 345 = 5 * 60 + 45 gives
// +05:45; an offset of 0 is written +00:00, not Z. The seconds are written as 00.
TEST(time_phrase, writes_local_times_with_their_offset) {
    EXPECT_EQ(iso_local_text(civil_date{2027, 3, 10}, 16 * 60, -240), "2027-03-10T16:00:00-04:00");
    EXPECT_EQ(iso_local_text(civil_date{2027, 3, 10}, 5, 0), "2027-03-10T00:05:00+00:00");
    EXPECT_EQ(iso_local_text(civil_date{2027, 3, 10}, 0, 345), "2027-03-10T00:00:00+05:45");
}

} // namespace
} // namespace horavia
