/*
 * Pins two ways of looking up a city in the tables. find_city returns the first index at or after
 * a start whose name, zone and country, joined without separators, contain the text, or -1;
 * calling it again from one past the last match walks through the rest. cities_named_by returns
 * its matches all at once, prefers whole names to parts and takes a country after a comma. Stored
 * names are Windows-1252, and matching folds ASCII case and lets accents be left out.
 */
#include "data/city_search.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace horavia {
namespace {

// Four cities; a fifth entry lies beyond the count and must never be found.
tables search_tables() {
    tables t;
    t.zone_table[0] = {"GMT", 0, 0, 0};
    t.zone_table[1] = {"CET", -10, 0, 0};
    t.zone_count = 2;
    t.country_names[0] = "United Kingdom";
    t.country_names[1] = "France";
    t.country_names[2] = "Switzerland";
    t.country_count = 3;
    t.city_table[0] = {"London", 0, 0, 10, 10};
    t.city_table[1] = {"Paris", 1, 1, 20, 20};
    t.city_table[2] = {"Z\xfcrich", 1, 2, 30, 30}; // Windows-1252 u umlaut
    t.city_table[3] = {"Lyon", 1, 1, 40, 40};
    t.city_table[4] = {"Ghost", 0, 0, 50, 50};
    t.city_count = 4;
    return t;
}

struct search_case {
    const char* name;
    std::string text;
    // The index the search begins at; found is the index expected back, or -1 for no match.
    std::int32_t start;
    std::int32_t found;
};

class find_city_test : public ::testing::TestWithParam<search_case> {};

TEST_P(find_city_test, finds_the_first_match_from_the_start) {
    const search_case& c = GetParam();
    EXPECT_EQ(find_city(search_tables(), c.start, c.text), c.found);
}

// Paris is searched as "pariscetfrance", which is why "isce" and "cetfr" find it, while "london
// gmt", with a space, misses "londongmtunited kingdom". Case folds for ASCII letters only, so byte
// FC finds Zürich but its capital DC does not. A negative start counts as 0, and one at or past
// the count of 4 gives -1.
INSTANTIATE_TEST_SUITE_P(
    texts, find_city_test,
    ::testing::Values(search_case{"small_letters_find_the_name", "lon", 0, 0},
                      search_case{"capitals_find_the_same", "LONDON", 0, 0},
                      search_case{"first_of_two_matches", "france", 0, 1},
                      search_case{"next_match_after_the_last", "france", 2, 3},
                      search_case{"start_on_a_match_finds_it", "france", 3, 3},
                      search_case{"no_more_matches", "france", 4, -1},
                      search_case{"across_name_and_zone", "isce", 0, 1},
                      search_case{"across_zone_and_country", "cetfr", 0, 1},
                      search_case{"across_all_three", "nGMTu", 0, 0},
                      search_case{"separator_is_not_part_of_it", "london gmt", 0, -1},
                      search_case{"non_ascii_same_case", "\xfc", 0, 2},
                      search_case{"non_ascii_other_case_misses", "\xdc", 0, -1},
                      search_case{"ascii_folds_around_non_ascii", "Z\xfcRICH", 0, 2},
                      search_case{"utf8_text_misses_stored_bytes", "z\xc3\xbc", 0, -1},
                      search_case{"accent_left_out_finds_the_name", "zurich", 0, 2},
                      search_case{"accent_left_out_in_capitals", "ZURICH", 0, 2},
                      search_case{"accent_left_out_from_a_later_start", "zur", 3, -1},
                      search_case{"empty_text_matches_nothing", "", 0, -1},
                      search_case{"longer_than_any_city", "londongmtunited kingdomx", 0, -1},
                      search_case{"entries_beyond_the_count_are_not_searched", "ghost", 0, -1},
                      search_case{"start_at_the_count", "lon", 4, -1},
                      search_case{"start_far_past_the_table", "lon", 5000, -1},
                      search_case{"negative_start_is_the_first_city", "lon", -3, 0}),
    [](const auto& row) { return std::string(row.param.name); });

// Texts without accents find the accented names in their place in the
// table: Next goes through every match in table order, as it always has.
TEST(find_city, accent_free_matches_take_their_place_in_the_table_order) {
    tables t;
    t.zone_table[0] = {"BRT", 30, 1, 0};
    t.zone_count = 1;
    t.country_names[0] = "Brazil";
    t.country_names[1] = "S\xe3o Tom\xe9 and Pr\xedncipe";
    t.country_count = 2;
    t.city_table[0] = {"Sao Luis", 0, 0, 10, 10};
    t.city_table[1] = {"S\xe3o Paulo", 0, 0, 20, 20};
    t.city_table[2] = {"Bel\xe9m", 0, 0, 30, 30};
    t.city_table[3] = {"Santana", 0, 1, 40, 40};
    t.city_count = 4;
    auto all_found = [&t](const std::string& text) {
        std::vector<std::int32_t> found;
        // Starting at i + 1 keeps a match from being found again; after a match in the last city
        // the start equals city_count, and the -1 ends the loop.
        for (std::int32_t i = find_city(t, 0, text); i >= 0; i = find_city(t, i + 1, text))
            found.push_back(i);
        return found;
    };
    // City 3 is Santana, which matches through its country, São Tomé and Príncipe, not through its
    // name.
    EXPECT_EQ(all_found("sao"), (std::vector<std::int32_t>{0, 1, 3}));
    EXPECT_EQ(all_found("sao paulo"), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(all_found("belem"), (std::vector<std::int32_t>{2}));
    // An accent in the text has to be matched as typed, so Sao Luis in row 0 drops out.
    EXPECT_EQ(all_found("S\xe3o"), (std::vector<std::int32_t>{1, 3})); // typed with the accent: as before
    EXPECT_EQ(all_found("S\xc3O"), (std::vector<std::int32_t>{}));     // other case beyond ASCII: as before
}

// The fold stands for a character it cannot fold by a marker byte; a typed
// control character of that value found every city with such a character.
TEST(find_city, a_typed_control_character_never_matches_a_character_the_search_cannot_fold) {
    tables t;
    t.city_table[0] = {"10\xb0 East", 0, 0, 0, 0}; // the degree sign, which the fold does not know
    // The literal is split because B is a hexadecimal digit: written in one piece, the escape
    // would take it in as part of the character's value.
    t.city_table[1] = {"A\x02"
                       "B",
                       0, 0, 0, 0}; // the control character itself, stored
    t.city_count = 2;
    // Only the stored control character matches; row 0 would be returned first if the degree sign
    // could match it.
    EXPECT_EQ(find_city(t, 0, "\x02"), 1);
    EXPECT_EQ(find_city(t, 0, "\x01"), -1);
    // cities_named_by finds nothing for this byte, not even the city that stores it.
    EXPECT_EQ(cities_named_by(t, "\x02"), std::vector<std::int32_t>{});
    EXPECT_EQ(cities_named_by(t, "10\x01 east"), std::vector<std::int32_t>{});
}

TEST(find_city, a_city_naming_no_zone_or_country_is_searched_by_its_name) {
    tables t = search_tables();
    t.city_table[1].zone_ind = 70; // past zone_count
    t.city_table[1].country_ind = -1;
    EXPECT_EQ(find_city(t, 0, "paris"), 1);
    // With the zone left out, the city would be searched as "parisfrance" if its country still
    // counted; the miss shows that the country is left out too.
    EXPECT_EQ(find_city(t, 0, "parisfrance"), -1);
}

struct named_case {
    const char* name;
    std::string text;
    std::vector<std::int32_t> found;
};

class cities_named_by_test : public ::testing::TestWithParam<named_case> {};

TEST_P(cities_named_by_test, prefers_whole_names_to_parts) {
    tables t = search_tables();
    t.city_table[4] = {"Lyon", 0, 0, 60, 60}; // a second Lyon, and "Lyonnais" containing the name
    t.city_table[5] = {"Lyonnais", 1, 1, 70, 70};
    t.city_table[6] = {"St. John's", 1, 0, 80, 80};
    // Raising the count from 4 to 7 is what lets rows 4 to 6 be found. The two Lyons differ in
    // zone and country, so the comma cases can tell them apart.
    t.city_count = 7;
    EXPECT_EQ(cities_named_by(t, GetParam().text), GetParam().found);
}

// "lyon" is the whole name in rows 3 and 4, so Lyonnais in row 5 is dropped, while "france" is no
// city's whole name and gives each row holding it. Before a comma a part is enough: "o, france"
// keeps Lyon and Lyonnais but not Paris, which has no o. A country that fits no match gives an
// empty result instead of falling back to the name alone. UTF-8 text finds Zürich here, whereas
// find_city misses it.
INSTANTIATE_TEST_SUITE_P(texts, cities_named_by_test,
                         ::testing::Values(named_case{"part_of_one_name", "aris", {1}},
                                           named_case{"part_of_a_zone_name", "gmt", {0, 4}},
                                           named_case{"several_part_matches", "france", {1, 3, 5}},
                                           named_case{"whole_name_beats_longer_names", "lyon", {3, 4}},
                                           named_case{"whole_name_in_capitals", "LONDON", {0}},
                                           named_case{"non_ascii_whole_name", "z\xc3\xbcrich", {2}},
                                           named_case{"accents_optional", "Zurich", {2}},
                                           named_case{"punctuation_optional", "St Johns", {6}},
                                           named_case{"punctuation_as_stored", "st. john's", {6}},
                                           named_case{"name_and_country", "Lyon, France", {3}},
                                           named_case{"name_and_other_country", "lyon,united kingdom", {4}},
                                           named_case{"country_part_only_filters", "o, france", {3, 5}},
                                           named_case{"name_in_no_such_country", "Lyon, Canada", {}},
                                           named_case{"no_match", "atlantis", {}},
                                           named_case{"empty_text", "", {}}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace horavia
