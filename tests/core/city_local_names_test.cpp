// "city.names", the names cities are shown by where "city.dat" cannot hold
// them: which line goes to which city, and what is never written.

#include "data/city_local_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/city_edit.h"
#include "data/data_files.h"
#include "data/shown_names.h"
#include "platform/translation.h"
#include "support/fakes.h"
#include "support/temp_dir.h"

namespace horavia {
namespace {

namespace fs = std::filesystem;
using testing::fake_messages;
using testing::read_bytes;
using testing::temp_dir;
using testing::write_bytes;

constexpr map_size standard_map{437, 291};

// London twice (two zone rows), then Tokyo.
tables three_cities() {
    tables t;
    t.city_table[0] = {"London", 20, 1, 0, 0};
    t.city_table[1] = {"London", 21, 1, 0, 0};
    t.city_table[2] = {"Tokyo", 70, 2, 0, 0};
    t.city_count = 3;
    return t;
}

struct match_case {
    const char* name;
    std::string content;
    std::vector<std::string> shown; // local_name of each city
};

class match_test : public ::testing::TestWithParam<match_case> {};

TEST_P(match_test, a_line_names_only_the_city_it_was_written_for) {
    tables t = three_cities();
    apply_city_local_names(t, parse_city_local_names(GetParam().content));
    std::vector<std::string> shown;
    for (std::int32_t i = 0; i < t.city_count; ++i)
        shown.push_back(t.city_table[static_cast<std::size_t>(i)].local_name);
    EXPECT_EQ(shown, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    lines, match_test,
    ::testing::Values(
        match_case{"at_its_place",
                   "20\tLondon\tja\tロンドン\r\n\r\n70\tTokyo\tja\t東京\r\n",
                   {"ロンドン", "", "東京"}},
        match_case{"lf_and_cr_line_ends",
                   "20\tLondon\tja\tロンドン\n\r70\tTokyo\tja\t東京",
                   {"ロンドン", "", "東京"}},
        // A city deleted without the file being saved: the lines move up, and still find theirs.
        match_case{"moved_up", "70\tTokyo\tja\t東京\r\n", {"", "", "東京"}},
        // The twin of the other zone row is not the city the line names.
        match_case{"twin_of_another_zone_row", "\r\n\r\n21\tLondon\tja\tロンドン\r\n", {"", "ロンドン", ""}},
        // Renamed by another program: the line fits no city and names none.
        match_case{"renamed_city", "20\tLondres\tja\tロンドン\r\n", {"", "", ""}},
        match_case{"stale_zone_row", "\r\n\r\n71\tTokyo\tja\t東京\r\n", {"", "", ""}},
        match_case{"one_city_one_line",
                   "20\tLondon\tja\tA\r\n20\tLondon\tja\tB\r\n20\tLondon\tja\tC\r\n",
                   {"A", "", ""}},
        match_case{"damaged_lines",
                   "20\tLondon\tja\r\n"             // a field short
                   "x\tLondon\tja\tロンドン\r\n"    // no zone row
                   "70\tTokyo\tja\t\r\n"            // no name
                   "70\tTokyo\tja\t\xe6\x9d\r\n"    // cut UTF-8
                   "70\tTokyo\tja\tTo\x01kyo\r\n"   // a control character
                   "70\tTokyo\tja\t東京\tmore\r\n", // a field too many
                   {"", "", ""}},
        match_case{"empty", "", {"", "", ""}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(shown_city_name_test, the_name_shows_only_in_its_own_language) {
    city_rec c{"London", 20, 1, 0, 0};
    c.local_name = "ロンドン";
    c.local_language = "ja";
    EXPECT_EQ(current_ui_language(), "");
    EXPECT_EQ(shown_city_name(c), "London");
    c.name = "M\xfcnchen";
    c.local_name.clear();
    EXPECT_EQ(shown_city_name(c), "München");
}

const std::string cities_file = "London\r\n   20     1    5000    5000\r\n"
                                "Tokyo\r\n   70     2    6000    5000\r\n";

class city_local_names_file_test : public ::testing::Test {
protected:
    temp_dir dir;
    app_state state;
    fake_messages messages;

    void SetUp() override {
        state.app_dir = dir.dir();
        write_bytes(dir.file("city.dat"), cities_file);
    }
    void load() {
        load_cities(state, messages, standard_map);
        load_city_local_names(state);
    }
};

// Under English the file is read but never shown nor written, even with a name to keep.
TEST_F(city_local_names_file_test, english_never_writes_the_file) {
    load();
    state.data.city_table[0].local_name = "ロンドン";
    state.data.city_table[0].local_language = "ja";
    save_cities_once_seen(state, messages, standard_map);
    EXPECT_FALSE(fs::exists(dir.path() / "city.names"));
}

// A file that is no text file of names (a folder) is never replaced, and shows no names.
TEST_F(city_local_names_file_test, an_unreadable_file_is_left_alone) {
    fs::create_directory(dir.path() / "city.names");
    load();
    EXPECT_TRUE(state.city_local_names.leave_alone);
    EXPECT_EQ(state.data.city_table[0].local_name, "");
    save_cities_once_seen(state, messages, standard_map);
    EXPECT_TRUE(fs::is_directory(dir.path() / "city.names"));
}

// The command line loads the cities alone: their stored names, and a save leaves the file as it was.
TEST_F(city_local_names_file_test, cities_loaded_without_it_never_touch_it) {
    const std::string names = "20\tLondon\tja\tロンドン\r\n";
    write_bytes(dir.file("city.names"), names);
    load_cities(state, messages, standard_map);
    EXPECT_EQ(state.data.city_table[0].local_name, "");
    save_cities_once_seen(state, messages, standard_map);
    EXPECT_EQ(read_bytes(dir.file("city.names")), names);
}

// Under Japanese a line whose city is gone is said once, the file as it
// was kept beside it, and the save then drops it; under English nothing is
// copied, said or written.
TEST_F(city_local_names_file_test, a_line_that_fits_no_city_is_kept_beside_and_said_once) {
    const std::string names = "20\tLondon\tja\tロンドン\r\n70\tOsaka\tja\t大阪\r\n";
    write_bytes(dir.file("city.names"), names);
    for (const bool japanese : {false, true}) {
        SCOPED_TRACE(japanese);
        messages.shown.clear();
        start_translation(japanese ? "ja" : "", HORAVIA_LOCALE_DIR);
        load();
        EXPECT_EQ(state.data.city_table[0].local_name, "ロンドン");
        keep_dropped_city_local_names(state, messages);
        save_cities_once_seen(state, messages, standard_map);
        start_translation("", HORAVIA_LOCALE_DIR);
        if (!japanese) {
            EXPECT_TRUE(messages.shown.empty());
            EXPECT_FALSE(fs::exists(dir.path() / "city.names.bak"));
            EXPECT_EQ(read_bytes(dir.file("city.names")), names);
            continue;
        }
        ASSERT_EQ(messages.shown.size(), std::size_t(1));
        EXPECT_NE(messages.shown[0].text.find("大阪 (Osaka)"), std::string::npos);
        EXPECT_EQ(read_bytes(dir.file("city.names.bak")), names);
        EXPECT_EQ(read_bytes(dir.file("city.names")), "20\tLondon\tja\tロンドン\r\n\r\n");
    }
}

TEST(format_city_local_names_test, one_line_a_city_read_back_as_written) {
    tables t = three_cities();
    t.city_table[1].local_name = "ロンドン";
    t.city_table[1].local_language = "ja";
    const std::string text = format_city_local_names(t);
    EXPECT_EQ(text, "\r\n21\tLondon\tja\tロンドン\r\n\r\n");
    tables back = three_cities();
    apply_city_local_names(back, parse_city_local_names(text));
    EXPECT_EQ(back.city_table[1].local_name, "ロンドン");
    EXPECT_EQ(back.city_table[1].local_language, "ja");
}

struct edit_case {
    const char* name;
    std::string typed;
    std::string stored;
    std::string local_name;
};

class edit_test : public ::testing::TestWithParam<edit_case> {};

// OK with the name as Find filled it in keeps both names; a name typed by hand is the city's only one.
TEST_P(edit_test, ok_keeps_the_filled_in_name_and_a_typed_one_replaces_it) {
    app_state state;
    state.data = three_cities();
    state.data.country_count = 3;
    state.data.zone_count = 80;
    state.data.city_table[0].local_name = "old";
    state.data.city_table[0].local_language = "ja";
    city_dialog_state memory;
    memory.sel_local_name = "ロンドン";
    memory.sel_local_language = "ja";
    memory.sel_stored_name = "London";
    confirm_city_fields(state, memory, city_dialog_mode::edit, {GetParam().typed, "10", "10"}, standard_map);
    const city_rec& c = state.data.city_table[0];
    EXPECT_EQ(c.name, GetParam().stored);
    EXPECT_EQ(c.local_name, GetParam().local_name);
    EXPECT_EQ(c.local_language, GetParam().local_name.empty() ? "" : "ja");
}

INSTANTIATE_TEST_SUITE_P(names, edit_test,
                         ::testing::Values(edit_case{"as_filled_in", "ロンドン", "London", "ロンドン"},
                                           edit_case{"typed_by_hand", "Londres", "Londres", ""},
                                           edit_case{"the_stored_name_typed", "London", "London", ""}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace horavia
