// The city catalogue: reading "cities.cat", refusing a damaged one with a
// clear error, and finding cities by a few letters of their name.

#include "data/city_catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/app_state.h"
#include "platform/text_codec.h"
#include "support/error_of.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace horavia {
namespace {

using testing::error_of;
using testing::io_error_kind_of;
using testing::temp_dir;
using testing::write_bytes;

// One line of an old-format catalogue, holding only the two values the cases vary; catalogue_of
// fills in the rest.
struct row {
    std::string name; // Windows-1252
    long long population;
};

// A catalogue of the given cities (largest first, as the generator writes
// them): each in region 1 ("Norte"), country 7, zone row 3, tz zone 0, at
// x = 10 + its place, y 20.
std::string catalogue_of(const std::vector<row>& rows) {
    std::string text =
        "Horavia cities 1\n2\n\nNorte\n1\nEurope/Lisbon\n" + std::to_string(rows.size()) + "\n";
    int i = 0;
    // The rows go in as given, so a caller must order them with populations that never grow from
    // one to the next; parse refuses a catalogue where one does.
    for (const row& r : rows)
        text += r.name + "\t1\t7\t3\t0\t" + std::to_string(r.population) + "\t" + std::to_string(10 + i++) +
                "\t20\n";
    return text;
}

// Three cities share 250000, which leaves the catalogue order to decide between them, and "Por" is
// both the smallest city and a whole name, so it can lead a list only by its rank.
const std::vector<row> sample_rows = {
    {"S\xE3o Paulo", 10000000}, {"Porto Alegre", 1400000}, {"Portland", 650000}, {"Porto", 250000},
    {"Oporto Norte", 250000},   {"Newport", 250000},       {"K\xF6ln", 1000},    {"Por", 10},
};

// Searches the sample and returns the names alone, still as Windows-1252 bytes. The catalogue is
// parsed at the first call and shared by the later ones; it is const, so no case can change it for
// the next.
std::vector<std::string> names_found(const std::string& typed, std::size_t limit = catalogue_find_limit) {
    static const city_catalogue sample = city_catalogue::parse(catalogue_of(sample_rows));
    std::vector<std::string> names;
    for (const catalogue_match& m : sample.find(typed, limit))
        names.push_back(m.name);
    return names;
}

struct find_case {
    // Becomes part of the test's name, where GoogleTest takes only letters, digits and
    // underscores, and it must be unique within the suite.
    const char* name;
    std::string typed; // UTF-8
    std::size_t limit;
    std::vector<std::string> found;
};

class catalogue_find_test : public ::testing::TestWithParam<find_case> {};

TEST_P(catalogue_find_test, finds_the_cities_in_order) {
    EXPECT_EQ(names_found(GetParam().typed, GetParam().limit), GetParam().found);
}

// Whole name first, then names that begin with the text, then names that hold
// it further in; largest first within each, catalogue order at equal size.
INSTANTIATE_TEST_SUITE_P(
    cases, catalogue_find_test,
    ::testing::Values(
        find_case{"prefix_largest_first", "porto", 20, {"Porto", "Porto Alegre", "Oporto Norte"}},
        find_case{"inner_text_after_prefixes",
                  "port",
                  20,
                  {"Porto Alegre", "Portland", "Porto", "Oporto Norte", "Newport"}},
        find_case{"ties_keep_catalogue_order",
                  "ort",
                  20,
                  {"Porto Alegre", "Portland", "Porto", "Oporto Norte", "Newport"}},
        find_case{"whole_name_before_larger_prefixes",
                  "por",
                  20,
                  {"Por", "Porto Alegre", "Portland", "Porto", "Oporto Norte", "Newport"}},
        find_case{"limit_keeps_the_best", "por", 3, {"Por", "Porto Alegre", "Portland"}},
        find_case{"case_ignored", "PORTLAND", 20, {"Portland"}},
        find_case{"accents_optional_when_typed_without", "sao paulo", 20, {"S\xE3o Paulo"}},
        find_case{"accents_optional_when_typed_with", "k\xC3\xB6ln", 20, {"K\xF6ln"}},
        find_case{"accent_typed_on_a_plain_name", "p\xC3\xB2rto a", 20, {"Porto Alegre"}},
        find_case{"one_letter_finds_nothing", "p", 20, {}}, find_case{"blanks_are_no_letters", " p ", 20, {}},
        find_case{"no_match", "xyz", 20, {}}),
    [](const ::testing::TestParamInfo<find_case>& p) { return std::string(p.param.name); });

struct searchable_case {
    const char* name;
    const char* text; // UTF-8, as typed
    bool searchable;
};

class catalogue_searchable_test : public ::testing::TestWithParam<searchable_case> {};

// The find field asks this before it looks: what counts is the text folded, as the names are.
TEST_P(catalogue_searchable_test, counts_folded_letters_and_digits) {
    EXPECT_EQ(catalogue_searchable(GetParam().text), GetParam().searchable);
}

// Folding comes before counting. The sharp s is one typed character but folds to "ss" and passes,
// while e with a combining accent is two code points and folds to one letter, so it fails. Blanks
// and punctuation add nothing: "p-." counts as one.
INSTANTIATE_TEST_SUITE_P(
    texts, catalogue_searchable_test,
    ::testing::Values(searchable_case{"two_letters", "po", true}, searchable_case{"one_letter", "p", false},
                      searchable_case{"one_letter_between_blanks", " p ", false},
                      searchable_case{"punctuation_does_not_count", "p-.", false},
                      searchable_case{"digits_count", "12", true},
                      searchable_case{"an_accented_letter_is_one", "\xc3\xa9", false},
                      searchable_case{"sharp_s_folds_to_two", "\xc3\x9f", true},
                      searchable_case{"letters_of_another_script", "\xd0\x9c\xd0\xbe", true},
                      searchable_case{"a_letter_and_a_combining_mark_are_one", "e\xcc\x81", false},
                      searchable_case{"greek_letters", "\xce\xb1\xcd\xb1", true},
                      searchable_case{"empty", "", false}),
    [](const auto& row) { return std::string(row.param.name); });

// The file holds region and tz zone as places in the header lists, and a match gives them as
// names, here 1 as "Norte" and 0 as "Europe/Lisbon". Country and zone row stay numbers.
TEST(city_catalogue, a_match_carries_everything_the_dialog_fills_in) {
    const city_catalogue cat = city_catalogue::parse(catalogue_of(sample_rows));
    const std::vector<catalogue_match> found = cat.find("porto a");
    ASSERT_EQ(found.size(), 1u);
    // The index counts from zero in catalogue order: Porto Alegre is the second row, so its index
    // is 1 and its x is 10 + 1 = 11.
    EXPECT_EQ(found[0].index, 1);
    EXPECT_EQ(found[0].name, "Porto Alegre");
    EXPECT_EQ(found[0].region, "Norte");
    EXPECT_EQ(found[0].country_ind, 7);
    EXPECT_EQ(found[0].zone_ind, 3);
    EXPECT_EQ(found[0].tz_name, "Europe/Lisbon");
    EXPECT_EQ(found[0].x, 11);
    EXPECT_EQ(found[0].y, 20);
    EXPECT_EQ(found[0].population, 1400000);
}

// A catalogue as the generator writes it now: UTF-8, each city with its other names.
struct named_row {
    std::string name; // UTF-8
    long long population;
    std::string other_names; // joined by commas
};

std::string utf8_catalogue_of(const std::vector<named_row>& rows) {
    std::string text = "Horavia cities 2\n1\nBayern\n1\nEurope/Berlin\n" + std::to_string(rows.size()) + "\n";
    for (const named_row& r : rows)
        text +=
            r.name + "\t0\t7\t3\t0\t" + std::to_string(r.population) + "\t10\t20\t" + r.other_names + "\n";
    return text;
}

// "Moskva" is another name of the largest city and the own name of the smallest, and "München" is
// another name of Munich but only the end of Garching's own, so own and other names compete for
// the same typed text.
const std::vector<named_row> named_rows = {
    {"Moscow", 10000000, "Moskau,Moskva,Москва"},
    {"Tokyo", 8000000, "Tokio,東京"},
    {"Munich", 1200000, "München,Monaco di Baviera"},
    {"Athens", 660000, "Athènes,Αθήνα"},
    {"Xi'an", 600000, "Sian,Xian"},
    {"Garching bei München", 17000, ""},
    {"Moskva", 100, ""},
};

struct other_case {
    const char* name;
    std::string typed; // UTF-8
    // Each match as its name (UTF-8) and, after a slash, the other name it was found by.
    std::vector<std::string> found;
};

class catalogue_other_names_test : public ::testing::TestWithParam<other_case> {};

TEST_P(catalogue_other_names_test, finds_cities_by_their_other_names) {
    static const city_catalogue cat = city_catalogue::parse(utf8_catalogue_of(named_rows));
    std::vector<std::string> found;
    // The two names differ in encoding: the own name comes as Windows-1252 and is converted, the
    // matched one is already UTF-8 and is added as it is. An empty matched_name means the city was
    // found by its own name, and then no slash is written.
    for (const catalogue_match& m : cat.find(GetParam().typed))
        found.push_back(cp1252_to_utf8(m.name) + (m.matched_name.empty() ? "" : "/" + m.matched_name));
    EXPECT_EQ(found, GetParam().found);
}

// A city is listed once, under its own name, ranked by the best name it was
// found by (another name counts as its own would, so the largest city comes
// first); its own name wins a tie within the city.
INSTANTIATE_TEST_SUITE_P(
    cases, catalogue_other_names_test,
    ::testing::Values(
        other_case{"accented_other_name_typed_plain", "munchen", {"Munich/München", "Garching bei München"}},
        other_case{"accented_other_name_typed_so", "münchen", {"Munich/München", "Garching bei München"}},
        other_case{"cyrillic_in_small_letters", "москва", {"Moscow/Москва"}},
        other_case{"cyrillic_begun", "МОС", {"Moscow/Москва"}},
        other_case{"greek_without_accents", "αθηνα", {"Athens/Αθήνα"}},
        other_case{"han_characters", "東京", {"Tokyo/東京"}},
        other_case{"another_name_ranks_as_an_own_one", "moskva", {"Moscow/Moskva", "Moskva"}},
        other_case{
            "own_name_before_another_of_the_same_rank", "mun", {"Munich", "Garching bei M\u00fcnchen"}},
        other_case{"own_name_matched_carries_no_other", "tokyo", {"Tokyo"}},
        other_case{"apostrophe_left_out", "xian", {"Xi'an/Xian"}},
        other_case{"inside_another_name", "baviera", {"Munich/Monaco di Baviera"}},
        other_case{"a_comma_never_spans_two_names", "moskau,moskva", {}},
        other_case{"one_han_character_is_too_few", "東", {}}),
    [](const ::testing::TestParamInfo<other_case>& p) { return std::string(p.param.name); });

// GeoNames gives the City of London London's population and the other name
// "London": typed "London", London itself must come first, whichever of the
// two the catalogue lists first.
TEST(catalogue_find, own_name_before_another_at_equal_population) {
    // Three cities have the same population, so size cannot decide between them. "London" is the
    // whole of a name for the first two, and the own name wins although it is listed later.
    // "London Colney" only begins with the text and comes after both.
    const city_catalogue cat = city_catalogue::parse(utf8_catalogue_of({
        {"City of London", 8900000, "London"},
        {"London", 8900000, "Londres"},
        {"London Colney", 8900000, ""},
        {"Londonderry", 83000, ""},
    }));
    std::vector<std::string> found;
    for (const catalogue_match& m : cat.find("london"))
        found.push_back(cp1252_to_utf8(m.name) + (m.matched_name.empty() ? "" : "/" + m.matched_name));
    EXPECT_EQ(found,
              (std::vector<std::string>{"London", "City of London/London", "London Colney", "Londonderry"}));
}

struct named_case {
    const char* name;
    std::string typed;              // UTF-8
    std::vector<std::string> found; // own names (UTF-8), the city chosen first
};

class catalogue_cities_named_test : public ::testing::TestWithParam<named_case> {};

TEST_P(catalogue_cities_named_test, another_name_gives_way_to_own_names_that_begin_with_it) {
    // No city's own name is "Porto" here: Santana is known by it, as in Brazil.
    static const city_catalogue cat = city_catalogue::parse(utf8_catalogue_of({
        {"Porto Alegre", 1400000, ""},
        {"Munich", 1200000, "München"},
        {"Frankfurt am Main", 650000, "Frankfurt"},
        {"Porto Velho", 300000, ""},
        {"Santana", 80000, "Porto,Pôrto"},
        {"Frankfurt (Oder)", 60000, ""},
        {"Portobello", 20000, ""},
    }));
    std::vector<std::string> found;
    for (const catalogue_match& m : catalogue_cities_named(cat, tables{}, GetParam().typed))
        found.push_back(cp1252_to_utf8(m.name));
    EXPECT_EQ(found, GetParam().found);
}

// Under "porto" Santana leads because that is the whole of its other name, and Porto Alegre and
// Porto Velho follow by size. Portobello starts with the same letters, but they do not end a word
// there, and it is left out. "frankfurt" is also the start of Frankfurt am Main's own name, and
// Frankfurt (Oder) is not listed beside it. A text that is nobody's whole name, such as "portob",
// gives an empty list.
INSTANTIATE_TEST_SUITE_P(
    cases, catalogue_cities_named_test,
    ::testing::Values(
        named_case{"other_name_among_own_beginnings", "porto", {"Santana", "Porto Alegre", "Porto Velho"}},
        named_case{"other_name_that_nothing_begins_with", "münchen", {"Munich"}},
        named_case{"other_name_that_begins_the_own_one", "frankfurt", {"Frankfurt am Main"}},
        named_case{"own_whole_name", "porto velho", {"Porto Velho"}},
        named_case{"own_name_begun_only", "portob", {}}),
    [](const ::testing::TestParamInfo<named_case>& p) { return std::string(p.param.name); });

// The ö that takes two bytes in the file comes back as the single byte F6, so a match holds the
// same bytes whichever format the catalogue had.
TEST(city_catalogue, a_utf8_catalogue_stores_names_as_city_dat_does) {
    const city_catalogue cat = city_catalogue::parse(utf8_catalogue_of({{"Köln", 1000000, ""}}));
    const catalogue_match m = cat.match_of(0);
    EXPECT_EQ(m.name, "K\xF6ln");
    EXPECT_EQ(m.region, "Bayern");
}

struct damage_case {
    const char* name;
    std::string bytes;
    int line; // the line the error names
};

class catalogue_damage_test : public ::testing::TestWithParam<damage_case> {};

TEST_P(catalogue_damage_test, names_the_file_and_line) {
    EXPECT_EQ(error_of<catalogue_error>([] { city_catalogue::parse(GetParam().bytes, "cities.cat"); }),
              "The city catalogue \"cities.cat\" is damaged at line " + std::to_string(GetParam().line));
}

const std::string good = catalogue_of({{"Porto", 250000}, {"Braga", 190000}});

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    cases, catalogue_damage_test,
    ::testing::Values(
        damage_case{"cut_in_the_last_line", good.substr(0, good.size() - 3), 9},
        damage_case{"cut_before_the_last_city", good.substr(0, good.find("Braga")), 9},
        damage_case{"bytes_after_the_last_city", good + "Lisbon\n", 10},
        damage_case{"region_outside_its_list", replaced(good, "Porto\t1", "Porto\t2"), 8},
        damage_case{"tz_zone_outside_its_list", replaced(good, "3\t0\t250000", "3\t1\t250000"), 8},
        damage_case{"zone_row_beyond_the_table", replaced(good, "7\t3\t0\t250000", "7\t90\t0\t250000"), 8},
        damage_case{"country_row_beyond_the_table",
                    replaced(good, "\t7\t3\t0\t250000", "\t240\t3\t0\t250000"), 8},
        damage_case{"x_off_the_map", replaced(good, "250000\t10", "250000\t437"), 8},
        damage_case{"negative_y", replaced(good, "250000\t10\t20", "250000\t10\t-1"), 8},
        damage_case{"population_growing", replaced(good, "190000", "260000"), 9},
        damage_case{"field_missing", replaced(good, "\t20\n", "\n"), 8},
        damage_case{"field_too_many", replaced(good, "\t20\n", "\t20\t5\n"), 8},
        damage_case{"letters_in_a_number", replaced(good, "190000", "19x000"), 9},
        damage_case{"empty_name", replaced(good, "Braga", ""), 9},
        damage_case{"count_beyond_the_file", replaced(good, "\n2\nPorto", "\n99999999\nPorto"), 7},
        damage_case{"other_names_missing_in_a_utf8_file",
                    replaced(utf8_catalogue_of({{"Porto", 250000, ""}}), "\t20\t\n", "\t20\n"), 7},
        damage_case{"other_names_in_an_old_file", replaced(good, "\t20\n", "\t20\tOporto\n"), 8}),
    [](const ::testing::TestParamInfo<damage_case>& p) { return std::string(p.param.name); });

// The text begins with a valid catalogue, and the filler alone is as long as the limit, so the
// total is over it by the length of good. The error speaks of size, not damage, and names the file
// without its folder.
TEST(city_catalogue, load_refuses_a_file_far_too_large_without_reading_it_all) {
    temp_dir dir;
    ASSERT_TRUE(write_bytes(dir.file("cities.cat"), good + std::string(catalogue_max_bytes, 'x')));
    EXPECT_EQ(error_of<catalogue_error>([&] { city_catalogue::load(dir.file("cities.cat")); }),
              "The city catalogue \"cities.cat\" is too large to be one");
}

// A file that is not there raises an io error and not a catalogue_error, so a caller can tell it
// from a damaged one.
TEST(city_catalogue, a_missing_file_is_a_file_error) {
    temp_dir dir;
    EXPECT_EQ(io_error_kind_of([&] { city_catalogue::load(dir.file("cities.cat")); }),
              io_error_kind::file_not_found);
}

// Nothing is read until the dialog asks; a failed read is tried again next time.
TEST(city_catalogue, the_lazy_catalogue_reads_at_first_use_and_retries_after_a_failure) {
    temp_dir dir;
    app_state state;
    state.app_dir = dir.dir();
    EXPECT_FALSE(state.catalogue.loaded());
    // The folder is still empty, so this read fails. It must leave loaded() false, since the get
    // after the file is written has to read again.
    EXPECT_EQ(io_error_kind_of([&] { state.catalogue.get(catalogue_file_path(state)); }),
              io_error_kind::file_not_found);
    EXPECT_FALSE(state.catalogue.loaded());
    ASSERT_TRUE(write_bytes(catalogue_file_path(state), good));
    EXPECT_EQ(state.catalogue.get(catalogue_file_path(state)).size(), 2);
    // Reading this text would fail as damaged, so a size of 2 below can only come from the
    // catalogue already in memory.
    ASSERT_TRUE(write_bytes(catalogue_file_path(state), "damaged"));
    EXPECT_EQ(state.catalogue.get(catalogue_file_path(state)).size(), 2); // kept, not read again
}

// Two find fields open, one closed: still there; both closed: gone, and read again when asked.
TEST(city_catalogue, the_lazy_catalogue_goes_when_its_last_holder_lets_go) {
    temp_dir dir;
    app_state state;
    state.app_dir = dir.dir();
    ASSERT_TRUE(write_bytes(catalogue_file_path(state), good));
    // Holders are counted: two holds need two let_go calls before the catalogue goes, and
    // release_unless_held does nothing in between.
    state.catalogue.hold();
    state.catalogue.hold();
    state.catalogue.get(catalogue_file_path(state));
    state.catalogue.let_go();
    state.catalogue.release_unless_held();
    EXPECT_TRUE(state.catalogue.loaded());
    state.catalogue.let_go();
    EXPECT_FALSE(state.catalogue.loaded());
    state.catalogue.let_go(); // one too many changes nothing
    // This get reads the file again without any holder, so the catalogue stays loaded until the
    // release call below drops it.
    EXPECT_EQ(state.catalogue.get(catalogue_file_path(state)).size(), 2);
    state.catalogue.release_unless_held();
    EXPECT_FALSE(state.catalogue.loaded());
}

} // namespace
} // namespace horavia
