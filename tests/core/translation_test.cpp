/*
 * Checks how the language of the texts is chosen from a locale name and a LANGUAGE list, and that
 * English, written as an empty string, leaves the texts as they are. The choice takes both values
 * as arguments, so the table needs no change to the environment.
 */
#include "platform/translation.h"

#include <gtest/gtest.h>

#include <string>

namespace horavia {
namespace {

// A null pointer means the value is not set at all. An empty expected language means English, for
// which no catalogue is used.
struct language_case {
    const char* name;
    const char* messages_locale;
    const char* language_env;
    const char* expected;
};

class ui_language_test : public ::testing::TestWithParam<language_case> {};

TEST_P(ui_language_test, follows_the_c_library_rule) {
    const language_case& c = GetParam();
    EXPECT_EQ(ui_language(c.messages_locale, c.language_env), c.expected);
}

// The codeset and modifier are dropped, and a country without its own catalogue falls back to the
// language: de_AT gives "de". In the list "sv:pt_BR:de", sv is passed over and pt_BR is taken
// before de is looked at. An empty LANGUAGE counts as unset.
INSTANTIATE_TEST_SUITE_P(
    rules, ui_language_test,
    ::testing::Values(language_case{"c_locale", "C", nullptr, ""},
                      // LANGUAGE counts for nothing under C, as in the C library.
                      language_case{"c_locale_ignores_language", "C", "de", ""},
                      language_case{"posix_locale", "POSIX", "fr", ""},
                      language_case{"c_utf8", "C.UTF-8", "ja", ""},
                      language_case{"no_locale", nullptr, nullptr, ""},
                      language_case{"us_english", "en_US.UTF-8", nullptr, ""},
                      language_case{"german", "de_DE.UTF-8", nullptr, "de"},
                      language_case{"austrian_german", "de_AT.UTF-8", nullptr, "de"},
                      language_case{"euro_modifier", "fr_FR@euro", nullptr, "fr"},
                      language_case{"brazilian", "pt_BR.UTF-8", nullptr, "pt_BR"},
                      // Only Brazilian Portuguese ships: Portugal's stays English.
                      language_case{"portugal", "pt_PT.UTF-8", nullptr, ""},
                      language_case{"japanese", "ja_JP.UTF-8", nullptr, "ja"},
                      language_case{"language_wins", "en_US.UTF-8", "it", "it"},
                      language_case{"empty_language", "es_ES.UTF-8", "", "es"},
                      // An entry without a catalogue is passed over, the next one wins.
                      language_case{"language_list", "en_US.UTF-8", "sv:pt_BR:de", "pt_BR"},
                      language_case{"english_first_passed_over", "de_DE.UTF-8", "en_GB:en:ja", "ja"},
                      // A list that names no catalogue leaves the texts English, not the locale's.
                      language_case{"language_without_catalogue", "de_DE.UTF-8", "en_GB:en", ""}),
    [](const ::testing::TestParamInfo<language_case>& row) { return std::string(row.param.name); });

TEST(translation, english_opens_no_catalogue_and_keeps_every_text) {
    // The folder does not exist, so the test would notice if English came to depend on files
    // there.
    start_translation("", "/nonexistent/");
    EXPECT_EQ(current_ui_language(), "");
    const char* today = "Today";
    // Between two char pointers EXPECT_EQ compares addresses, not letters, unlike the EXPECT_STREQ
    // checks below.
    EXPECT_EQ(tr_text(today), today);
    // The form is chosen by the count, but %n stays in the text: filling in the number is a
    // separate step.
    EXPECT_STREQ(tr_plural("%n city", "%n cities", 1), "%n city");
    EXPECT_STREQ(tr_plural("%n city", "%n cities", 2), "%n cities");
}

} // namespace
} // namespace horavia
