/*
 * Checks the helpers for typed text: padding a lone hour or minute character to two, writing a day
 * number for editing, and turning a month name into its number. The month lookup compares the text
 * with twelve names passed in by the caller, so English, German and French names can be tried
 * without touching the process's locale. Its result is 1 to 12, or 0 when no name matches.
 */
#include "timecalc/entry_text.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace horavia {
namespace {

// ---- padded_clock_text -----------------------------------------------------

struct pad_case {
    const char* name;
    const char* text;
    // While minutes are edited the pad is a zero on both kinds of clock. hrs24 matters for hours:
    // a lone 7 becomes " 7" on the 12-hour clock and "07" on the 24-hour one.
    bool minutes_edit;
    bool hrs24;
    const char* padded;
};

class padded_clock_text_test : public ::testing::TestWithParam<pad_case> {};

TEST_P(padded_clock_text_test, pads_one_character_to_two) {
    const pad_case& c = GetParam();
    EXPECT_EQ(padded_clock_text(c.text, c.minutes_edit, c.hrs24), c.padded);
}

// Just a text of one character is changed. " 7" keeps its blank even on the 24-hour clock, and an
// empty text stays empty instead of turning into a zero.
INSTANTIATE_TEST_SUITE_P(cases, padded_clock_text_test,
                         ::testing::Values(pad_case{"hours_12h_get_a_blank", "7", false, false, " 7"},
                                           pad_case{"hours_24h_get_a_zero", "7", false, true, "07"},
                                           pad_case{"minutes_12h_get_a_zero", "5", true, false, "05"},
                                           pad_case{"minutes_24h_get_a_zero", "0", true, true, "00"},
                                           pad_case{"two_characters_stay", "12", false, false, "12"},
                                           pad_case{"padded_stays", " 7", false, true, " 7"},
                                           pad_case{"empty_stays", "", true, false, ""}),
                         [](const auto& row) { return std::string(row.param.name); });

// Days take a blank, not a zero, so the text is two characters wide on both sides of the step from
// 9 to 10.
TEST(day_edit_text_test, puts_a_blank_before_a_single_digit) {
    EXPECT_EQ(day_edit_text(1), " 1");
    EXPECT_EQ(day_edit_text(9), " 9");
    EXPECT_EQ(day_edit_text(10), "10");
    EXPECT_EQ(day_edit_text(31), "31");
}

// ---- month_of_name ---------------------------------------------------------

const std::array<std::string, 12> english{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// UTF-8 names as a German and a French locale give them.
const std::array<std::string, 12> german{"Jan", "Feb", "M\xc3\xa4r", "Apr", "Mai", "Jun",
                                         "Jul", "Aug", "Sep",        "Okt", "Nov", "Dez"};
// The last name is split into two literals because a hex escape takes in as many hex digits as
// follow, and the "c" after \xa9 would be read as one more.
const std::array<std::string, 12> french{"janv.",
                                         "f\xc3\xa9vr.",
                                         "mars",
                                         "avr.",
                                         "mai",
                                         "juin",
                                         "juil.",
                                         "ao\xc3\xbbt",
                                         "sept.",
                                         "oct.",
                                         "nov.",
                                         "d\xc3\xa9"
                                         "c."};
// Two months sharing a name: the later one wins.
const std::array<std::string, 12> doubled{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Jan"};

struct month_case {
    const char* name;
    const std::array<std::string, 12>* names;
    const char* text;
    int month;
};

class month_of_name_test : public ::testing::TestWithParam<month_case> {};

TEST_P(month_of_name_test, takes_a_whole_name_in_any_ascii_case) {
    const month_case& c = GetParam();
    EXPECT_EQ(month_of_name(c.text, *c.names), c.month) << c.text;
}

// ASCII letters are folded and other bytes must match as they are. "M\xc3\xa4R" finds month 3
// because just the R differs in case, while \xc3\x84, the capital umlaut, differs from \xc3\xa4
// and gives 0. Both "Fe" and "Febr" fail, as neither a beginning nor a longer text counts. In the
// doubled list "jan" fits months 1 and 12, and 12 is returned.
INSTANTIATE_TEST_SUITE_P(cases, month_of_name_test,
                         ::testing::Values(month_case{"as_shown", &english, "Feb", 2},
                                           month_case{"capitals", &english, "FEB", 2},
                                           month_case{"small_letters", &english, "feb", 2},
                                           month_case{"partial_name", &english, "Fe", 0},
                                           month_case{"longer_than_the_name", &english, "Febr", 0},
                                           month_case{"no_month", &english, "Foo", 0},
                                           month_case{"umlaut_in_its_own_case", &german, "M\xc3\xa4R", 3},
                                           month_case{"umlaut_not_folded", &german, "M\xc3\x84R", 0},
                                           month_case{"name_with_a_full_stop", &french, "JANV.", 1},
                                           month_case{"later_equal_name_wins", &doubled, "jan", 12}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace horavia
