/*
 * Checks the translation of country and time zone names under two settings: German with the built
 * catalogue, and no language with a directory that does not exist. Locale and translation belong
 * to the whole process, so the fixture sets both before each table row and resets them after it.
 * One test body serves all rows, a flag choosing the country or the zone lookup.
 */
#include "data/shown_names.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "platform/translation.h"

namespace horavia {
namespace {

struct shown_case {
    const char* name;
    bool zone;
    const char* english;
    const char* german;
};

// Under German, with the built catalogue of names, as a German user sees them.
class shown_names_test : public ::testing::TestWithParam<shown_case> {
protected:
    void SetUp() override {
        // A skip here leaves SetUp at once and the row's body does not run, but GoogleTest still
        // calls TearDown.
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
            GTEST_SKIP() << "no de_DE.UTF-8 locale here";
        start_translation("de", HORAVIA_LOCALE_DIR);
    }
    void TearDown() override {
        start_translation("", HORAVIA_LOCALE_DIR);
        std::setlocale(LC_ALL, "C");
    }
};

TEST_P(shown_names_test, german_where_the_catalogue_has_it) {
    const shown_case& c = GetParam();
    EXPECT_EQ(c.zone ? shown_zone_name(c.english) : shown_country_name(c.english), c.german);
}

// A name the catalogue lacks comes back as given, so Atlantis and My Town have the same text in
// both columns. A zone's offset in brackets stays and the text after it is translated:
// "(UTC+01:00) Central Europe" ends in the same Mitteleuropa as the bare name gives.
INSTANTIATE_TEST_SUITE_P(
    names, shown_names_test,
    ::testing::Values(shown_case{"country", false, "Germany", "Deutschland"},
                      shown_case{"country_short_form", false, "Russia", "Russland"},
                      shown_case{"country_unknown", false, "Atlantis", "Atlantis"},
                      shown_case{"country_empty", false, "", ""},
                      shown_case{"zone_after_its_offset", true, "(UTC+01:00) Central Europe",
                                 "(UTC+01:00) Mitteleuropa"},
                      shown_case{"zone_places", true, "(UTC+03:00) Moscow, St. Petersburg, Minsk",
                                 "(UTC+03:00) Moskau, Sankt Petersburg, Minsk"},
                      // A zone row the user wrote: what the catalogue lacks stays as written.
                      shown_case{"zone_unknown", true, "(UTC+01:00) My Town", "(UTC+01:00) My Town"},
                      shown_case{"zone_without_offset", true, "Central Europe", "Mitteleuropa"},
                      shown_case{"zone_offset_alone", true, "(UTC+01:00) ", "(UTC+01:00) "},
                      shown_case{"zone_empty", true, "", ""}),
    [](const ::testing::TestParamInfo<shown_case>& row) { return std::string(row.param.name); });

TEST(shown_names, english_keeps_the_stored_names) {
    start_translation("", "/nonexistent/");
    EXPECT_EQ(shown_country_name("Germany"), "Germany");
    EXPECT_EQ(shown_zone_name("(UTC+01:00) Central Europe"), "(UTC+01:00) Central Europe");
}

} // namespace
} // namespace horavia
