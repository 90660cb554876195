// Folding for the city finder: accents dropped, letters in capitals, for
// stored Windows-1252 names and for typed UTF-8 alike.

#include "platform/text_fold.h"

#include <gtest/gtest.h>

#include <string>

namespace horavia {
namespace {

struct fold_case {
    const char* name;
    // One byte stands for one character here, so é is \xE9, while the UTF-8 field spells the same
    // letter \xC3\xA9.
    std::string cp1252;
    std::string utf8;
    std::string folded;
};

class text_fold_test : public ::testing::TestWithParam<fold_case> {};

TEST_P(text_fold_test, both_encodings_fold_alike) {
    EXPECT_EQ(fold_cp1252(GetParam().cp1252), GetParam().folded);
    EXPECT_EQ(fold_utf8(GetParam().utf8), GetParam().folded);
}

// The folded text can be longer than the name: ß becomes SS and Æ becomes AE. A hex escape takes
// in every hex digit that follows it, so a letter such as e after \x9F has to start a new literal
// or be written as \x65. Joining those pieces would change the bytes under test.
INSTANTIATE_TEST_SUITE_P(
    cases, text_fold_test,
    ::testing::Values(fold_case{"plain_ascii", "Porto", "Porto", "PORTO"},
                      fold_case{"acute_and_tilde", "S\xE3o Jos\xE9", "S\xC3\xA3o Jos\xC3\xA9", "SAO JOSE"},
                      fold_case{"sharp_s_and_ligatures", "Stra\xDF\x65 \xC6r\xF8",
                                "Stra\xC3\x9F"
                                "e \xC3\x86r\xC3\xB8",
                                "STRASSE AERO"},
                      fold_case{"cp1252_high_letters", "\x8A\x61\x62\x61\x63 \x9E",
                                "\xC5\xA0"
                                "abac \xC5\xBE",
                                "SABAC Z"},
                      fold_case{"typographic_apostrophe", "Vol\x92sk", "Vol\xE2\x80\x99sk", "VOL'SK"},
                      fold_case{"digits_and_punctuation_stay", "St. John's 2", "St. John's 2",
                                "ST. JOHN'S 2"}),
    [](const ::testing::TestParamInfo<fold_case>& p) { return std::string(p.param.name); });

// Ł, ź, ộ and Ș have no byte in Windows-1252, so only the UTF-8 fold can be given them. The ộ
// carries two marks and still comes out as a plain O.
TEST(text_fold, letters_beyond_windows_1252_fold_from_utf8) {
    EXPECT_EQ(fold_utf8("\xC5\x81\xC3\xB3\x64\xC5\xBA"), "LODZ");  // Łódź
    EXPECT_EQ(fold_utf8("H\xC3\xA0 N\xE1\xBB\x99i"), "HA NOI");    // Hà Nội
    EXPECT_EQ(fold_utf8("Cluj-Napoca \xC8\x98"), "CLUJ-NAPOCA S"); // Ș
}

// Neither side may match the other through characters the fold does not know.
TEST(text_fold, unknown_characters_never_match_each_other) {
    const std::string name = fold_cp1252("a\xB0"
                                         "b"); // the degree sign
    const std::string typed = fold_utf8("a\xD0\x96"
                                        "b"); // a Cyrillic letter
    // Each side has its own marker for what it cannot fold. With a shared one, the stored a°b and
    // the typed aЖb would fold to the same string and count as a match.
    EXPECT_EQ(name, std::string("A") + fold_unknown_in_name + "B");
    EXPECT_EQ(typed, std::string("A") + fold_unknown_in_text + "B");
    EXPECT_EQ(fold_utf8("a\xC3"), std::string("A") + fold_unknown_in_text); // cut UTF-8
    // The marker bytes themselves, typed or stored, are their side's marker.
    for (const char marker : {fold_unknown_in_name, fold_unknown_in_text}) {
        // A marker byte in the input must not pass through as it is: typing the name side's marker
        // gives the text side's marker, so typed text cannot imitate an unknown character of a
        // stored name.
        EXPECT_EQ(fold_utf8(std::string(1, marker)), std::string(1, fold_unknown_in_text));
        EXPECT_EQ(fold_cp1252(std::string(1, marker)), std::string(1, fold_unknown_in_name));
    }
}

struct script_case {
    const char* name;
    std::string small; // UTF-8, as typed
    std::string folded;
};

class all_scripts_fold_test : public ::testing::TestWithParam<script_case> {};

TEST_P(all_scripts_fold_test, keeps_other_scripts_in_one_case) {
    EXPECT_EQ(fold_utf8_all_scripts(GetParam().small), GetParam().folded);
}

// Latin and Greek lose their accents, but Cyrillic ё and ї keep their dots and only change case.
// Final sigma folds to the same capital as any sigma. The extended Cyrillic row needs both
// directions of pairing: U+04D9 goes down to the even U+04D8, but U+04C2 to the odd U+04C1.
INSTANTIATE_TEST_SUITE_P(
    cases, all_scripts_fold_test,
    ::testing::Values(script_case{"latin_as_fold_utf8", "M\u00fcnchen", "MUNCHEN"},
                      script_case{"russian", "\u043c\u043e\u0441\u043a\u0432\u0430 \u0451",
                                  "\u041c\u041e\u0421\u041a\u0412\u0410 \u0401"},
                      script_case{"ukrainian_yi", "\u043a\u0438\u0457\u0432", "\u041a\u0418\u0407\u0412"},
                      script_case{"cyrillic_extended_pairs", "\u04d9\u04af\u04c2", "\u04d8\u04ae\u04c1"},
                      script_case{"greek_accents_and_final_sigma", "\u03ac\u03b8\u03ae\u03bd\u03b1\u03c2",
                                  "\u0391\u0398\u0397\u039d\u0391\u03a3"},
                      script_case{"armenian", "\u0565\u0580", "\u0535\u0550"},
                      script_case{"han_unchanged", "\u6771\u4eac", "\u6771\u4eac"},
                      script_case{"invalid_utf8_is_the_marker", "a\xff",
                                  std::string("A") + fold_unknown_in_text}),
    [](const ::testing::TestParamInfo<script_case>& p) { return std::string(p.param.name); });

} // namespace
} // namespace horavia
