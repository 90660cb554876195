// The catalogue's cities named in the user's language: reading
// "cities.<language>.names", refusing a damaged one or one made for another
// catalogue with a clear error, and finding cities by those names.

#include "data/city_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/error_of.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace horavia {
namespace {

using testing::error_of;
using testing::io_error_kind_of;
using testing::temp_dir;
using testing::write_bytes;

// Names for a catalogue of 6 cities: London, Munich, Moscow, Tokyo, ...
const std::string good = "Horavia city names 1\nde\n6\n3\n"
                         "1\tMünchen\n"
                         "2\tMoskau\n"
                         "5\tNeumünster am See\n";

// Rows 1, 2 and 5 of a catalogue of 6 cities have names in good, so size() is 3 while
// catalogue_cities() is 6.
TEST(city_names, reads_each_citys_name_by_its_row) {
    const city_names names = city_names::parse(good, "cities.de.names");
    EXPECT_EQ(names.language(), "de");
    EXPECT_EQ(names.catalogue_cities(), 6u);
    EXPECT_EQ(names.size(), 3u);
    EXPECT_EQ(names.name_of(1), "München");
    EXPECT_EQ(names.name_of(5), "Neumünster am See");
    EXPECT_EQ(names.name_of(0), ""); // a city whose name is the catalogue's own
    // Rows run from 0 to 5, so 6 is just past the end; it and -1 give an empty name instead of an
    // error.
    EXPECT_EQ(names.name_of(6), "");
    EXPECT_EQ(names.name_of(-1), "");
}

TEST(city_names, a_file_of_no_names_is_one) {
    // With a count of 0 the file may end right after its fourth line.
    EXPECT_EQ(city_names::parse("Horavia city names 1\nit\n6\n0\n", "cities.it.names").size(), 0u);
}

// Rows and kinds run in parallel: kinds[i] tells how the name of rows[i] holds the text.
struct find_case {
    const char* name;
    std::string typed;
    std::vector<std::int32_t> rows;
    std::vector<name_match> kinds;
};

class city_names_find_test : public ::testing::TestWithParam<find_case> {};

TEST_P(city_names_find_test, finds_by_row_with_how_the_name_holds_the_text) {
    static const city_names names = city_names::parse(good, "cities.de.names");
    std::vector<std::int32_t> rows;
    std::vector<name_match> kinds;
    for (const city_names::hit& h : names.find(GetParam().typed)) {
        rows.push_back(h.row);
        kinds.push_back(h.kind);
    }
    EXPECT_EQ(rows, GetParam().rows);
    EXPECT_EQ(kinds, GetParam().kinds);
}

// "mün" starts München in row 1 and lies inside Neumünster in row 5, giving start and inner. The
// text with a line end in it runs from the end of row 1's name into row 2's, and must not match
// though the two names are neighbours in the file.
INSTANTIATE_TEST_SUITE_P(
    cases, city_names_find_test,
    ::testing::Values(find_case{"whole_name", "Moskau", {2}, {name_match::whole}},
                      find_case{"accents_and_case_aside", "munchen", {1}, {name_match::whole}},
                      find_case{"start_and_inner", "mün", {1, 5}, {name_match::start, name_match::inner}},
                      find_case{"inner_at_the_end", "see", {5}, {name_match::inner}},
                      find_case{"not_across_two_names", "chen\nMos", {}, {}},
                      find_case{"nothing", "Paris", {}, {}}),
    [](const ::testing::TestParamInfo<find_case>& p) { return std::string(p.param.name); });

struct damage_case {
    const char* name;
    std::string bytes;
    int line;
};

class city_names_damage_test : public ::testing::TestWithParam<damage_case> {};

TEST_P(city_names_damage_test, names_the_file_and_line) {
    // GetParam() is static in GoogleTest, so the lambda can call it without capturing this.
    EXPECT_EQ(error_of<city_names_error>([] { city_names::parse(GetParam().bytes, "cities.de.names"); }),
              "The city names \"cities.de.names\" are damaged at line " + std::to_string(GetParam().line));
}

// Changes the first place where from occurs, in a copy of text. It has to occur: otherwise find
// gives npos and replace throws std::out_of_range. Some callers include the neighbouring line ends
// in from, so that a short text such as 6 hits the line they mean.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    cases, city_names_damage_test,
    ::testing::Values(damage_case{"empty_file", "", 1}, damage_case{"a_catalogue", "Horavia cities 2\n", 1},
                      damage_case{"no_language", replaced(good, "\nde\n", "\n\n"), 2},
                      damage_case{"cities_not_a_number", replaced(good, "\n6\n", "\nsix\n"), 3},
                      damage_case{"count_beyond_the_file", replaced(good, "\n3\n1\t", "\n99999999\n1\t"), 4},
                      damage_case{"cut_in_the_last_line", good.substr(0, good.size() - 3), 7},
                      damage_case{"a_name_missing", good.substr(0, good.find("5\t")), 7},
                      damage_case{"bytes_after_the_last_name", good + "6\tParis\n", 8},
                      damage_case{"no_tab", replaced(good, "2\tMoskau", "2 Moskau"), 6},
                      damage_case{"empty_name", replaced(good, "Moskau", ""), 6},
                      damage_case{"rows_not_rising", replaced(good, "2\tMoskau", "1\tMoskau"), 6},
                      damage_case{"row_beyond_the_catalogue", replaced(good, "5\tNeu", "6\tNeu"), 7},
                      damage_case{"negative_row", replaced(good, "1\tMünchen", "-1\tMünchen"), 5},
                      damage_case{"a_control_character", replaced(good, "Moskau", "Mos\rkau"), 6},
                      damage_case{"not_utf8", replaced(good, "München", "M\xFCnchen"), 5},
                      damage_case{"a_cut_character", replaced(good, "Moskau", "Moskau\xE3\x81"), 6}),
    [](const ::testing::TestParamInfo<damage_case>& p) { return std::string(p.param.name); });

TEST(city_names, load_refuses_a_file_named_for_another_language) {
    temp_dir dir;
    ASSERT_TRUE(write_bytes(dir.file("cities.fr.names"), good));
    EXPECT_EQ(error_of<city_names_error>([&] { city_names::load(dir.file("cities.fr.names")); }),
              "The city names \"cities.fr.names\" are damaged at line 2");
}

TEST(city_names, load_refuses_a_file_far_too_large_without_reading_it_all) {
    temp_dir dir;
    // The length of good is what takes the file over city_names_max_bytes. The message names no
    // line, unlike damage found while parsing.
    ASSERT_TRUE(write_bytes(dir.file("cities.de.names"), good + std::string(city_names_max_bytes, 'x')));
    EXPECT_EQ(error_of<city_names_error>([&] { city_names::load(dir.file("cities.de.names")); }),
              "The city names \"cities.de.names\" are too large to be such");
}

TEST(city_names, a_missing_file_is_a_file_error) {
    // A missing file raises a file error instead of city_names_error, so a caller can tell an
    // absent file from a damaged one.
    temp_dir dir;
    EXPECT_EQ(io_error_kind_of([&] { city_names::load(dir.file("cities.de.names")); }),
              io_error_kind::file_not_found);
}

// Rows of another catalogue would put one city's name on another city.
TEST(lazy_city_names, refuses_names_made_for_another_catalogue_and_retries_next_time) {
    temp_dir dir;
    ASSERT_TRUE(write_bytes(dir.file("cities.de.names"), good));
    lazy_city_names lazy;
    EXPECT_EQ(error_of<city_names_error>([&] { lazy.get(dir.file("cities.de.names"), 7); }),
              "The city names \"cities.de.names\" belong to another city catalogue");
    // A refused file leaves nothing loaded, so the next get reads it again and succeeds once the
    // expected count is 6, as the third line of good says.
    EXPECT_FALSE(lazy.loaded());
    EXPECT_EQ(lazy.get(dir.file("cities.de.names"), 6).name_of(2), "Moskau");
    EXPECT_TRUE(lazy.loaded());
    lazy.release();
    EXPECT_FALSE(lazy.loaded());
}

TEST(city_names, the_file_name_follows_the_language) {
    EXPECT_EQ(city_names_file_name("pt_BR"), "cities.pt_BR.names");
}

} // namespace
} // namespace horavia
