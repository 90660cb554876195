// "city.tz", each city's own zone beside "city.dat": reading it line for line,
// falling back where it is missing, short or damaged, and keeping it in step
// with "city.dat" when the cities are saved and deleted.

#include "data/city_zones.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "cli/command_session.h"
#include "cli/convert.h"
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
    std::vector<std::string> zones;
    for (const city_zone_line& line : p.lines)
        zones.push_back(line.zone);
    EXPECT_EQ(zones, c.names);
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
    write_bytes(dir.file("city.tz"), "\r\nEurope/Madrid");
    load();
    EXPECT_EQ(tz_names(), (std::vector<std::string>{"", "Europe/Madrid", ""}));
    save();
    EXPECT_EQ(read_bytes(dir.file("city.tz")), "\r\nEurope/Madrid\t63\tMadrid\r\n\r\n");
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
    const std::string longer = "Europe/Lisbon\r\n\r\n\r\nEurope/Paris\r\n";
    write_bytes(dir.file("city.tz"), longer);
    load();
    EXPECT_EQ(tz_names(), (std::vector<std::string>{"Europe/Lisbon", "", ""}));
    save();
    EXPECT_EQ(read_bytes(dir.file("city.tz")), "Europe/Lisbon\t64\tLisbon\r\n\r\n\r\n");
    EXPECT_EQ(read_bytes(dir.file("city.tz.bak")), longer);
    save(); // a second save finds the copy it made
    EXPECT_FALSE(fs::exists(dir.path() / "city.tz.bak2"));
}

// Never replaced, and a zone that would go into it is not lost unsaid: the
// save reports the file's fault, by name, after "city.dat" is saved.
TEST_F(city_zones_file_test, a_file_too_large_to_be_one_is_ignored_and_never_replaced) {
    const std::string huge(city_zones_max_bytes + 1, 'A');
    write_bytes(dir.file("city.tz"), huge);
    load();
    EXPECT_EQ(tz_names(), (std::vector<std::string>{"", "", ""}));
    save(); // no city has a zone: nothing to say
    state.data.city_table[2].tz_name = "Europe/Lisbon";
    try {
        save();
        ADD_FAILURE() << "no error";
    } catch (const io_error& e) {
        EXPECT_EQ(e.kind(), io_error_kind::file_too_large);
        EXPECT_EQ(e.file(), dir.file("city.tz"));
    }
    EXPECT_EQ(read_bytes(dir.file("city.tz")), huge);
    EXPECT_EQ(read_bytes(dir.file("city.dat")), three_cities);
}

TEST_F(city_zones_file_test, a_city_with_its_own_zone_makes_the_file_line_for_line) {
    load();
    state.data.city_table[2].tz_name = "Europe/Lisbon";
    save();
    EXPECT_EQ(read_bytes(dir.file("city.tz")), "\r\n\r\nEurope/Lisbon\t64\tPorto\r\n");
    app_state again;
    again.app_dir = dir.dir();
    load_cities(again, messages, standard_map);
    EXPECT_EQ(again.data.city_table[2].tz_name, "Europe/Lisbon");
}

TEST_F(city_zones_file_test, stays_in_step_after_a_delete) {
    write_bytes(dir.file("city.tz"), "\r\nEurope/Madrid\r\nEurope/Lisbon\r\n");
    load();
    state.sel.home_city_ind = 0;
    state.sel.curr_city_ind = 1;
    ASSERT_TRUE(delete_city(state));
    save();
    EXPECT_EQ(read_bytes(dir.file("city.tz")), "\r\nEurope/Lisbon\t64\tPorto\r\n");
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
// as a file either) is the user's: no save replaces it, the save of
// "city.dat" goes through, and the zone that cannot be kept is reported.
TEST_F(city_zones_file_test, one_that_cannot_be_read_is_left_alone) {
    fs::create_directory(dir.path() / "city.tz");
    load();
    EXPECT_EQ(tz_names(), (std::vector<std::string>{"", "", ""}));
    state.data.city_table[1].tz_name = "Europe/Madrid";
    state.data.city_table[1].name = "Madrid, Spain";
    try {
        save();
        ADD_FAILURE() << "no error";
    } catch (const io_error& e) {
        EXPECT_EQ(e.kind(), io_error_kind::not_a_file);
        EXPECT_EQ(e.file(), dir.file("city.tz"));
    }
    EXPECT_TRUE(fs::is_directory(dir.path() / "city.tz"));
    EXPECT_NE(read_bytes(dir.file("city.dat")).find("Madrid, Spain"), std::string::npos);
}

// A line goes only to the city it names, whatever stands at its place.
TEST_F(city_zones_file_test, each_line_goes_to_the_city_it_names_and_the_rest_is_dropped_and_said) {
    write_bytes(dir.file("city.tz"), "Europe/Porto\t64\tPorto\r\n"   // Porto's, at Lisbon's place
                                     "Europe/Madrid\t63\tMadrid\r\n" // its own place
                                     "Europe/Lisbon\t63\tLisbon\r\n" // Lisbon's name, another zone row
                                     "Asia/Tokyo\t12\tTokyo\r\n");   // no such city
    load();
    EXPECT_EQ(tz_names(), (std::vector<std::string>{"", "Europe/Madrid", "Europe/Porto"}));
    ASSERT_EQ(state.city_zones.dropped.size(), 2u);
    keep_damaged_city_file(state, messages);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(
        messages.shown[0].text,
        "\"city.tz\" names the zones of cities that \"city.dat\" does not hold: Lisbon (Europe/Lisbon), "
        "Tokyo (Asia/Tokyo). Horavia leaves them out; the file as it was is kept as " +
            dir.file("city.tz.bak") + ".");
    save();
    EXPECT_EQ(read_bytes(dir.file("city.tz")),
              "\r\nEurope/Madrid\t63\tMadrid\r\nEurope/Porto\t64\tPorto\r\n");
}

// Two cities of one name and zone row: each keeps the line at its own place.
TEST_F(city_zones_file_test, twins_keep_their_own_lines) {
    write_bytes(dir.file("city.dat"), three_cities + "Porto\r\n   64   173    4325    3333\r\n");
    write_bytes(dir.file("city.tz"), "\r\n\r\nEurope/Porto\t64\tPorto\r\nAmerica/Sao_Paulo\t64\tPorto\r\n");
    load();
    EXPECT_EQ(tz_names(), (std::vector<std::string>{"", "", "Europe/Porto", "America/Sao_Paulo"}));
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

// "city.tz" has the change check of its own: another program's zones are
// never replaced unseen, and a run that changed no zone leaves them.
TEST_F(city_zones_file_test, another_programs_zones_are_kept_unless_the_user_says_otherwise) {
    const std::string ours_at_start = "\r\n\r\nEurope/Lisbon\t64\tPorto\r\n";
    const std::string theirs = "\r\n\r\nAtlantic/Azores\t64\tPorto\r\n";
    write_bytes(dir.file("city.tz"), ours_at_start);
    load();
    write_bytes(dir.file("city.tz"), theirs);
    save();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(read_bytes(dir.file("city.tz")), theirs);

    app_state both;
    both.app_dir = dir.dir();
    write_bytes(dir.file("city.tz"), ours_at_start);
    load_cities(both, messages, standard_map);
    both.data.city_table[1].tz_name = "Europe/Madrid";
    const std::string mine = format_city_zones(both.data);
    write_bytes(dir.file("city.tz"), theirs);
    save_cities_once_seen(both, messages, standard_map);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("Another program has changed \"city.tz\""), std::string::npos);
    EXPECT_EQ(read_bytes(dir.file("city.tz")), theirs); // the default
    EXPECT_EQ(read_bytes(dir.file("city.tz.bak")), mine);
}

TEST_F(city_zones_file_test, a_name_cannot_break_its_line) {
    load();
    state.data.city_table[0].tz_name = "Europe/Lisbon\r\nAsia/Tokyo";
    state.data.city_table[0].name = "Lis\nbon";
    EXPECT_EQ(format_city_zones(state.data), "Europe/Lisbon  Asia/Tokyo\t64\tLis bon\r\n\r\n\r\n");
}

// --- a kill at each step of the save -------------------------------------------

// London, Tokyo and Sydney on one zone row (UTC, no daylight saving), so that
// only each city's own zone in "city.tz" sets its clock under the exact rule.
const std::string three_far_cities = "London\r\n"
                                     "   30    74    5000    2500\r\n"
                                     "Tokyo\r\n"
                                     "   30   110    8800    3700\r\n"
                                     "Sydney\r\n"
                                     "   30    13    9100    6900\r\n";

struct kill_case {
    const char* label;
    std::string zones; // "city.tz" before the save
    save_point kill_at;
    bool killed;
    friend void PrintTo(const kill_case& c, std::ostream* os) { *os << c.label; }
};

class save_kill_test : public ::testing::TestWithParam<kill_case> {};

// Tokyo is deleted and the cities saved; the save is killed (the process
// ends on the spot, as a kill ends it) at one of its steps. A start then
// gives each city its own zone, and so does a conversion.
TEST_P(save_kill_test, leaves_every_city_on_its_own_zone) {
    const kill_case& c = GetParam();
    temp_dir dir;
    for (const char* name : {"country.dat", "zones.dat", "zones.tz"})
        fs::copy_file(std::string(HORAVIA_SHIPPED_DIR) + "/" + name, dir.path() / name);
    write_bytes(dir.file("city.dat"), three_far_cities);
    write_bytes(dir.file("city.tz"), c.zones);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        app_state state;
        fake_messages messages;
        state.app_dir = dir.dir();
        load_cities(state, messages, standard_map);
        state.sel.home_city_ind = 0;
        state.sel.curr_city_ind = 1;
        if (!delete_city(state))
            ::_exit(3);
        save_cities_once_seen(state, messages, standard_map, [&c](save_point p) {
            if (c.killed && p == c.kill_at)
                ::_exit(9);
        });
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    ASSERT_EQ(WEXITSTATUS(status), c.killed ? 9 : 0);

    const std::map<std::string, std::string> own = {
        {"London", "Europe/London"}, {"Tokyo", "Asia/Tokyo"}, {"Sydney", "Australia/Sydney"}};
    app_state started;
    fake_messages messages;
    started.app_dir = dir.dir();
    load_cities(started, messages, standard_map);
    ASSERT_GE(started.data.city_count, 2);
    for (std::int32_t i = 0; i < started.data.city_count; ++i) {
        const city_rec& city = started.data.city_table[i];
        EXPECT_EQ(city.tz_name, own.at(city.name)) << city.name;
    }

    const std::map<std::string, std::string> noon_in_london = {{"Tokyo", "= 21:00 Tokyo,"},
                                                               {"Sydney", "= 23:00 Sydney,"}};
    app_paths paths;
    paths.data_dir = paths.cities_dir = paths.config_dir = dir.dir();
    testing::fake_clock clock;
    testing::fake_locale locale;
    locale.hrs24 = true;
    for (std::int32_t i = 1; i < started.data.city_count; ++i) {
        const std::string name = started.data.city_table[i].name;
        session_options session;
        session.from = "London";
        session.date = "2027-01-15";
        session.exact_dst = true;
        convert_options options;
        options.time = "12:00";
        options.to = name;
        string_writer out;
        string_writer err;
        ASSERT_EQ(run_convert(session, options, paths, clock, locale, out, err), exit_converted)
            << err.text();
        EXPECT_NE(out.text().find(noon_in_london.at(name)), std::string::npos) << out.text();
    }
}

const std::string named_zones = "Europe/London\t30\tLondon\r\nAsia/Tokyo\t30\tTokyo\r\n"
                                "Australia/Sydney\t30\tSydney\r\n";
// As files written before lines named their cities hold them.
const std::string positional_zones = "Europe/London\r\nAsia/Tokyo\r\nAustralia/Sydney\r\n";

INSTANTIATE_TEST_SUITE_P(
    city_zones, save_kill_test,
    ::testing::Values(
        kill_case{"named_at_the_start", named_zones, save_point::start, true},
        kill_case{"named_before_city_dat", named_zones, save_point::before_city_file, true},
        kill_case{"named_between_the_files", named_zones, save_point::after_city_file, true},
        kill_case{"named_after_both", named_zones, save_point::after_zones_file, true},
        kill_case{"named_not_killed", named_zones, save_point::start, false},
        kill_case{"older_form_at_the_start", positional_zones, save_point::start, true},
        kill_case{"older_form_before_city_dat", positional_zones, save_point::before_city_file, true},
        kill_case{"older_form_between_the_files", positional_zones, save_point::after_city_file, true},
        kill_case{"older_form_after_both", positional_zones, save_point::after_zones_file, true},
        kill_case{"older_form_not_killed", positional_zones, save_point::start, false}),
    [](const auto& row) { return std::string(row.param.label); });

} // namespace
} // namespace horavia
