// "city.tz", each city's own zone beside "city.dat": reading it line for line,
// falling back where it is missing, short or damaged, and keeping it in step
// with "city.dat" when the cities are saved and deleted.

#include "data/city_zones.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/city_list.h"
#include "data/data_files.h"
#include "support/fakes.h"
#include "support/temp_dir.h"

namespace horavia {
namespace {

namespace fs = std::filesystem;
using testing::fake_messages;
using testing::read_bytes;
using testing::temp_dir;
using testing::write_bytes;

// Loading and saving get the same map size, so that places read from the file come back to the
// same numbers.
constexpr map_size standard_map{437, 291};

// Two lines a city: the name, then numbers that begin with the zone row, 64 for Porto. Tests
// compare the saved file with this text byte for byte, so the column widths and line ends matter.
const std::string three_cities = "Lisbon\r\n"
                                 "   64   173    4348    3436\r\n"
                                 "Madrid\r\n"
                                 "   63   195    4600    3402\r\n"
                                 "Porto\r\n"
                                 "   64   173    4325    3333\r\n";

struct parse_case {
    const char* name;
    std::string content;
    std::vector<std::string> names;
    // True when something other than blanks was dropped, so that writing the names back would lose
    // text.
    bool lossy;
};

class parse_city_zones_test : public ::testing::TestWithParam<parse_case> {};

TEST_P(parse_city_zones_test, reads_one_name_a_line) {
    const parse_case& c = GetParam();
    const city_zones_parse p = parse_city_zones(c.content);
    EXPECT_EQ(p.names, c.names);
    EXPECT_EQ(p.lossy, c.lossy);
}

// The text in last starts at the first line that no city can have, since max_cities lines come
// before it.
std::string hundred_and_one_lines(const std::string& last) {
    std::string s;
    for (int i = 0; i < max_cities; ++i)
        s += "Europe/Lisbon\r\n";
    return s + last;
}

// CR LF ends one line, not two, and CR or LF alone does so as well. An empty line is kept as an
// empty name, because the position of a line tells which city it belongs to. Ctrl-Z ends the text:
// nothing is lost if it comes last, but "C/D" after it is. Blank lines past the table do no harm,
// whereas a name there sets lossy. The literal is split after \x1a since the C that follows would
// be read as a hex digit.
INSTANTIATE_TEST_SUITE_P(
    lines, parse_city_zones_test,
    ::testing::Values(parse_case{"empty", "", {}, false},
                      parse_case{"crlf",
                                 "Europe/Lisbon\r\n\r\nEurope/Porto\r\n",
                                 {"Europe/Lisbon", "", "Europe/Porto"},
                                 false},
                      parse_case{"lf_and_cr_alone", "A/B\nC/D\rE/F", {"A/B", "C/D", "E/F"}, false},
                      parse_case{"blanks_around_a_name", "  Europe/Lisbon\t\r\n", {"Europe/Lisbon"}, false},
                      parse_case{"ctrl_z_ends_it",
                                 "A/B\r\n\x1a",
                                 {
                                     "A/B",
                                 },
                                 false},
                      parse_case{"text_after_ctrl_z_is_lost",
                                 "A/B\r\n\x1a"
                                 "C/D\r\n",
                                 {"A/B"},
                                 true},
                      parse_case{"blank_lines_past_the_table", hundred_and_one_lines("\r\n  \r\n"),
                                 std::vector<std::string>(max_cities, "Europe/Lisbon"), false},
                      parse_case{"a_name_past_the_table", hundred_and_one_lines("Europe/Madrid\r\n"),
                                 std::vector<std::string>(max_cities, "Europe/Lisbon"), true}),
    [](const auto& row) { return std::string(row.param.name); });

class city_zones_file_test : public ::testing::Test {
protected:
    temp_dir dir;
    app_state state;
    fake_messages messages;

    // Pointing app_dir at the temporary folder sends loads and saves there. The state is still
    // empty after this: a test first writes the "city.tz" it wants and then calls load().
    void SetUp() override {
        state.app_dir = dir.dir();
        write_bytes(dir.file("city.dat"), three_cities);
    }

    void load() { load_cities(state, messages, standard_map); }

    // One entry for each loaded city, with an empty string for a city that goes by its zone row.
    std::vector<std::string> tz_names() const {
        std::vector<std::string> names;
        for (std::int32_t i = 0; i < state.data.city_count; ++i)
            names.push_back(state.data.city_table[i].tz_name);
        return names;
    }

    // As at exit.
    void save() { save_cities_once_seen(state, messages, standard_map); }
};

TEST_F(city_zones_file_test, a_missing_file_leaves_every_city_to_its_zone_row_and_is_not_made) {
    load();
    ASSERT_EQ(state.data.city_count, 3);
    EXPECT_EQ(tz_names(), (std::vector<std::string>{"", "", ""}));
    save();
    EXPECT_EQ(read_bytes(dir.file("city.dat")), three_cities);
    // With no own zone in any city there is nothing to write, so saving does not create the file.
    EXPECT_FALSE(fs::exists(dir.path() / "city.tz"));
}

TEST_F(city_zones_file_test, a_shorter_file_names_the_first_cities_only) {
    // The empty first line belongs to Lisbon and the second to Madrid. Porto has no line and so no
    // own zone.
    write_bytes(dir.file("city.tz"), "\r\nEurope/Madrid");
    load();
    EXPECT_EQ(tz_names(), (std::vector<std::string>{"", "Europe/Madrid", ""}));
    save();
    // The save fills the file up to one line per city and ends each with CR LF, including the one
    // that had no line end.
    EXPECT_EQ(read_bytes(dir.file("city.tz")), "\r\nEurope/Madrid\r\n\r\n");
}

// The names only matter to the exact rule, which asks the database about each;
// here they are kept as they stand and nothing in "city.dat" moves.
TEST_F(city_zones_file_test, a_damaged_file_changes_nothing_in_the_cities) {
    // The length 12 has to be given because of the NUL at the third byte, where a plain literal
    // would end: 3 bytes, "garbage" and CR LF.
    const std::string damaged =
        std::string("\xff\xfe\0garbage\r\n", 12) + "../../etc/passwd\r\n" + std::string(300, 'x');
    write_bytes(dir.file("city.tz"), damaged);
    load();
    ASSERT_EQ(state.data.city_count, 3);
    EXPECT_EQ(state.data.city_table[2].name, "Porto");
    EXPECT_EQ(state.data.city_table[2].zone_ind, 64);
    // The second line goes to the second city as plain text, whatever it looks like.
    EXPECT_EQ(state.data.city_table[1].tz_name, "../../etc/passwd");
    save();
    EXPECT_EQ(read_bytes(dir.file("city.dat")), three_cities);
}

TEST_F(city_zones_file_test, names_past_the_cities_are_kept_beside_before_the_save) {
    // Four lines for three cities: the name on the fourth would vanish when the file is written
    // again.
    const std::string longer = "Europe/Lisbon\r\n\r\n\r\nEurope/Paris\r\n";
    write_bytes(dir.file("city.tz"), longer);
    load();
    EXPECT_EQ(tz_names(), (std::vector<std::string>{"Europe/Lisbon", "", ""}));
    save();
    EXPECT_EQ(read_bytes(dir.file("city.tz")), "Europe/Lisbon\r\n\r\n\r\n");
    EXPECT_EQ(read_bytes(dir.file("city.tz.bak")), longer);
    // The file now has just three lines, so there is nothing more to lose and no further copy is
    // made.
    save(); // a second save finds the copy it made
    EXPECT_FALSE(fs::exists(dir.path() / "city.tz.bak2"));
}

TEST_F(city_zones_file_test, a_file_too_large_to_be_one_is_ignored_and_never_replaced) {
    // One byte over the limit, the smallest size that is refused.
    const std::string huge(city_zones_max_bytes + 1, 'A');
    write_bytes(dir.file("city.tz"), huge);
    load();
    EXPECT_EQ(tz_names(), (std::vector<std::string>{"", "", ""}));
    // Gives the save something to write, so that the unchanged file below shows a refusal and not
    // merely a lack of changes.
    state.data.city_table[2].tz_name = "Europe/Lisbon";
    save();
    EXPECT_EQ(read_bytes(dir.file("city.tz")), huge);
    EXPECT_EQ(read_bytes(dir.file("city.dat")), three_cities);
}

TEST_F(city_zones_file_test, a_city_with_its_own_zone_makes_the_file_line_for_line) {
    load();
    state.data.city_table[2].tz_name = "Europe/Lisbon";
    save();
    EXPECT_EQ(read_bytes(dir.file("city.tz")), "\r\n\r\nEurope/Lisbon\r\n");
    // A second state that knows nothing but the files, to prove that the written line finds its
    // way back to the same city.
    app_state again;
    again.app_dir = dir.dir();
    load_cities(again, messages, standard_map);
    EXPECT_EQ(again.data.city_table[2].tz_name, "Europe/Lisbon");
}

TEST_F(city_zones_file_test, stays_in_step_after_a_delete) {
    write_bytes(dir.file("city.tz"), "\r\nEurope/Madrid\r\nEurope/Lisbon\r\n");
    load();
    // The home city cannot be deleted, so home is set to Lisbon and the current city to Madrid.
    state.sel.home_city_ind = 0;
    state.sel.curr_city_ind = 1;
    ASSERT_TRUE(delete_city(state));
    save();
    EXPECT_EQ(read_bytes(dir.file("city.tz")), "\r\nEurope/Lisbon\r\n");
    app_state again;
    again.app_dir = dir.dir();
    load_cities(again, messages, standard_map);
    ASSERT_EQ(again.data.city_count, 2);
    EXPECT_EQ(again.data.city_table[1].name, "Porto");
    EXPECT_EQ(again.data.city_table[1].tz_name, "Europe/Lisbon");
}

// Once there, the file follows every save, also when no city keeps its own
// zone any more, so that stale lines never name the wrong cities.
TEST_F(city_zones_file_test, an_existing_file_is_kept_in_step_when_no_city_names_a_zone) {
    write_bytes(dir.file("city.tz"), "Europe/Lisbon\r\n");
    load();
    // Removes the one own zone. If the save then skipped the file, its old first line would give
    // Lisbon the zone again on the next load.
    state.data.city_table[0].tz_name.clear();
    save();
    EXPECT_EQ(read_bytes(dir.file("city.tz")), "\r\n\r\n\r\n");
}

// Something there that cannot be read (here a folder, which root cannot read
// as a file either) is the user's: no save replaces it, and the save of
// "city.dat" goes through.
TEST_F(city_zones_file_test, one_that_cannot_be_read_is_left_alone) {
    // A folder under this name exists but cannot be opened as a file, which is a different case
    // from a missing one.
    fs::create_directory(dir.path() / "city.tz");
    load();
    EXPECT_EQ(tz_names(), (std::vector<std::string>{"", "", ""}));
    // Changes both a zone name and a city name, so that the save has a reason to write each of the
    // two files.
    state.data.city_table[1].tz_name = "Europe/Madrid";
    state.data.city_table[1].name = "Madrid, Spain";
    EXPECT_NO_THROW(save());
    EXPECT_TRUE(fs::is_directory(dir.path() / "city.tz"));
    // A failure with "city.tz" must not hold up the cities: the new name has arrived in
    // "city.dat".
    EXPECT_NE(read_bytes(dir.file("city.dat")).find("Madrid, Spain"), std::string::npos);
}

// Another program (another Horavia) saved its cities meanwhile and this run
// changed none: its "city.dat" is kept, and so is its "city.tz".
TEST_F(city_zones_file_test, is_kept_where_city_dat_is_kept) {
    write_bytes(dir.file("city.tz"), "\r\n\r\nEurope/Lisbon\r\n");
    load();
    const std::string theirs = three_cities + "Braga\r\n   64   173    4325    3333\r\n";
    // Written after load(), so the disk holds four cities while this state still has its three
    // unchanged ones.
    write_bytes(dir.file("city.dat"), theirs);
    write_bytes(dir.file("city.tz"), "\r\n\r\nEurope/Lisbon\r\nEurope/Lisbon\r\n");
    save();
    EXPECT_EQ(read_bytes(dir.file("city.dat")), theirs);
    // Writing three lines here would cut off the fourth, which belongs to the Braga that the other
    // program added.
    EXPECT_EQ(read_bytes(dir.file("city.tz")), "\r\n\r\nEurope/Lisbon\r\nEurope/Lisbon\r\n");
}

TEST_F(city_zones_file_test, a_name_cannot_break_its_line) {
    load();
    state.data.city_table[0].tz_name = "Europe/Lisbon\r\nAsia/Tokyo";
    EXPECT_EQ(format_city_zones(state.data), "Europe/Lisbon  Asia/Tokyo\r\n\r\n\r\n");
}

} // namespace
} // namespace horavia
