/*
 * Checks how the country, zone and city tables are read from their text files, how the cities are
 * written back, and how a city file is protected from being overwritten. Most tests put bytes in a
 * folder, point app_state's app_dir at it, call a loader, and compare the tables, the messages
 * shown and the files left behind. The flag cities_loaded links loading to saving: a load that
 * fails leaves it false, and a save then changes nothing. Keeping a damaged file comes after
 * loading and before the first save. The last tests check the conversion between file units and
 * pixels.
 */
#include "data/data_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/errors.h"
#include "support/error_of.h"
#include "support/fakes.h"
#include "support/temp_dir.h"

namespace horavia {
namespace {

namespace fs = std::filesystem;
using testing::fake_messages;
using testing::read_bytes;
using testing::temp_dir;
using testing::write_bytes;

// A file position runs from 0 to 10000 across the map whatever its size in pixels. With both
// extents odd, the middle value 5000 falls on 218.5 and 145.5, so this map also exercises the
// rounding of halves.
constexpr map_size standard_map{437, 291};
// File units and pixels are the same numbers on this map, so tests of the
// number line can state file values directly.
constexpr map_size identity_map{10000, 10000};

// The closing slash is needed because the result goes straight into app_dir, and file names are
// appended to app_dir without a separator.
std::string case_dir(const std::string& name) {
    return std::string(HORAVIA_TEST_DATA_DIR) + "/" + name + "/";
}

using city_row = std::tuple<std::string, std::int32_t, std::int32_t, std::int32_t, std::int32_t>;
using zone_row = std::tuple<std::string, std::int32_t, int, std::int32_t>;

// Copies the first city_count entries into tuples, which gtest can compare and print. What lies in
// the table beyond the count is not looked at, so leftovers there do not fail a test. The field
// order has to match the rows written out by hand in the cases.
std::vector<city_row> cities_of(const tables& t) {
    std::vector<city_row> rows;
    for (std::int32_t i = 0; i < t.city_count; ++i) {
        const city_rec& c = t.city_table[i];
        rows.emplace_back(c.name, c.zone_ind, c.country_ind, c.x, c.y);
    }
    return rows;
}

// The zone counterpart of cities_of, again bounded by the count. The rule is held as an int in the
// row, so a failed comparison prints it as a number.
std::vector<zone_row> zones_of(const tables& t) {
    std::vector<zone_row> rows;
    for (std::int32_t i = 0; i < t.zone_count; ++i) {
        const zone_rec& z = t.zone_table[i];
        rows.emplace_back(z.name, z.offset, z.dst_rule, z.extra);
    }
    return rows;
}

std::vector<std::string> countries_of(const tables& t) {
    // The name table is longer than what is loaded, so the range ends at country_count and not at
    // the end of the table.
    return {t.country_names.begin(), t.country_names.begin() + t.country_count};
}

// Joins kind and text of each message in the order shown, so one comparison checks the number,
// kind, order and wording together. Expected texts therefore start with "message: ".
std::vector<std::string> texts_of(const fake_messages& m) {
    std::vector<std::string> texts;
    for (const auto& e : m.shown)
        texts.push_back(e.what + ": " + e.text);
    return texts;
}

using testing::io_error_kind_of;

// As the map object loads the user's cities: a damaged file is kept first.
void load_and_keep(app_state& state, fake_messages& messages) {
    load_cities(state, messages, standard_map);
    // The order matters: load_cities notes the damage in state.damaged_city_file, and this call
    // acts on the note. A save placed between the two would replace the damaged bytes before a
    // copy of them exists.
    keep_damaged_city_file(state, messages);
}

// --- reading the three files -------------------------------------------------

std::string fixture(const std::string& dir, const char* name = "city.dat") {
    // Reads raw bytes, so CR, Ctrl-Z and bytes above 127 reach the parser as stored. The calls in
    // the case lists run while gtest builds the parameters, before the first test body starts.
    return read_bytes(case_dir(dir) + name);
}

struct cities_case {
    const char* label;
    std::string bytes;
    std::vector<city_row> cities; // positions in pixels of the standard map
    // The parse passed over part of the file or read it otherwise than the
    // save writes it back.
    bool lossy;
    // gtest finds this friend through the argument's type and prints the label. Without it a
    // failing case would be printed as a dump of the object's bytes.
    friend void PrintTo(const cities_case& c, std::ostream* os) { *os << c.label; }
};

class parse_cities_test : public ::testing::TestWithParam<cities_case> {};

// Parses bytes held in memory into a fresh table, with no folder or app_state involved. No message
// may appear even for lossy input: the parser reports the loss in its result and leaves telling
// the user to others.
TEST_P(parse_cities_test, reads_these_cities) {
    tables t;
    fake_messages messages;
    const city_parse report = parse_cities(GetParam().bytes, t, messages, standard_map);
    EXPECT_EQ(cities_of(t), GetParam().cities);
    EXPECT_EQ(report.lossy, GetParam().lossy);
    EXPECT_FALSE(report.limit_reached);
    EXPECT_TRUE(messages.shown.empty());
}

const std::vector<city_row> alpha_beta = {{"Alpha", 7, 12, 218, 73}, {"Beta", 3, 45, 109, 12}};
// One complete record with its closing CR LF, so cases can append a second record or an end mark
// directly.
const std::string alpha_line = "Alpha\r\n    7    12    5000    2500\r\n";

// Lossy is about content, not layout: numbers spread over lines and tabs are read in full and
// count as no loss, and neither does a wholly blank record. A name with some or all of its numbers
// missing does count, with the missing ones read as 0. Ctrl-Z counts only when something other
// than end marks and line ends follows it.
INSTANTIATE_TEST_SUITE_P(
    data_files, parse_cities_test,
    ::testing::Values(
        cities_case{"ending_with_crlf", fixture("cities_crlf_end"), alpha_beta, false},
        cities_case{"last_line_without_crlf", fixture("cities_no_final_crlf"), alpha_beta, false},
        cities_case{"blank_line_after_the_last_city_is_one_more_city",
                    fixture("cities_blank_trailing_line"),
                    {alpha_beta[0], alpha_beta[1], {"", 0, 0, 0, 0}},
                    false},
        cities_case{"empty_file_is_one_blank_city", fixture("empty"), {{"", 0, 0, 0, 0}}, false},
        cities_case{
            "numbers_laid_out_otherwise", "Alpha\r\n7\t12\r\n 5000\r\n2500\r\n", {alpha_beta[0]}, false},
        cities_case{
            "a_ctrl_z_that_ends_the_file_exactly", alpha_line + "\x1a\x1a\r\n", {alpha_beta[0]}, false},
        cities_case{"lf_only_line_ends_read_as_one_long_name",
                    fixture("lf_only"),
                    {{"Alpha\n    7    12    5000    2500\nBeta\n    3    45    2500     400\n", 0, 0, 0, 0}},
                    true},
        cities_case{"nothing_after_ctrl_z_is_read", fixture("ctrl_z"), {alpha_beta[0]}, true},
        cities_case{"text_behind_the_numbers", "Alpha\r\n7 12 5000 2500 old x\r\n", {alpha_beta[0]}, true},
        cities_case{"numbers_missing_at_the_end", "Alpha\r\n7 12 5000", {{"Alpha", 7, 12, 218, 0}}, true},
        cities_case{"a_name_without_numbers_at_the_end",
                    alpha_line + "Beta",
                    {alpha_beta[0], {"Beta", 0, 0, 0, 0}},
                    true},
        // 31 zeros and "71": the first 32 characters read as 7, the "1" as the next number.
        cities_case{"a_number_word_cut_at_32_characters",
                    "Alpha\r\n" + std::string(31, '0') + "71 12 5000\r\n",
                    {{"Alpha", 7, 1, 1, 146}},
                    true},
        // 4990 is 218.06 pixels; 5000 is 218.5 and 145.5, rounded to the even pixel.
        cities_case{"positions_become_pixels",
                    fixture("cities_positions"),
                    {{"Corner", 0, 0, 437, 291},
                     {"Origin", 0, 0, 0, 0},
                     {"Border", 0, 0, 218, 145},
                     {"Half", 0, 0, 218, 146},
                     {"Off map", 0, 0, -437, 582}},
                    false}),
    [](const auto& row) { return std::string(row.param.label); });

// Goes through the file this time: the name city.dat is appended to app_dir, and success has to
// set cities_loaded, which a later save depends on.
TEST(data_files, load_cities_reads_the_users_city_file) {
    app_state state;
    fake_messages messages;
    state.app_dir = case_dir("cities_crlf_end");
    load_cities(state, messages, standard_map);
    EXPECT_EQ(cities_of(state.data), alpha_beta);
    EXPECT_TRUE(state.cities_loaded);
    EXPECT_TRUE(messages.shown.empty());
}

// The fixture has one zone for each layout. The rule is cut to 8 bits: 257 is 256 + 1 and leaves
// 1, while -1 has all its low bits set and leaves 255.
TEST(data_files, zone_lines_take_three_numbers_however_they_are_laid_out) {
    app_state state;
    fake_messages messages;
    state.app_dir = case_dir("zones_forms");
    load_zones(state, messages);
    const std::vector<zone_row> expected = {
        {"Zone A", -100, 1, 7},   // text behind the numbers is ignored
        {"Zone B", -100, 1, 7},   // numbers split over two lines, a tab between
        {"Zone C", 35, 1, -1},    // 257: the rule keeps the low 8 bits
        {"Zone D", 0, 255, 0},    // -1 likewise
        {"(UTC) Zone E", 0, 2, 0} // last line without CR LF
    };
    EXPECT_EQ(zones_of(state.data), expected);
    EXPECT_TRUE(messages.shown.empty());
}

// An empty file still yields one entry, because the loader reads a name before it can notice the
// end. The count is thus 1 and not 0, and the absent numbers read as 0.
TEST(data_files, empty_zone_file_is_one_blank_zone) {
    app_state state;
    fake_messages messages;
    state.app_dir = case_dir("empty");
    load_zones(state, messages);
    EXPECT_EQ(zones_of(state.data), (std::vector<zone_row>{{"", 0, 0, 0}}));
}

struct countries_case {
    const char* label;
    const char* dir;
    std::vector<std::string> names;
    friend void PrintTo(const countries_case& c, std::ostream* os) { *os << c.label; }
};

class load_countries_test : public ::testing::TestWithParam<countries_case> {};

// Compares names only, since a country entry is a single line with no numbers behind it. The
// entry's position in the file is the index that cities refer to.
TEST_P(load_countries_test, loads_these_names) {
    app_state state;
    fake_messages messages;
    state.app_dir = case_dir(GetParam().dir);
    load_countries(state, messages);
    EXPECT_EQ(countries_of(state.data), GetParam().names);
}

// Ctrl-Z ends the text even in the middle of a line, so the name begun before it is kept as "Ger".
// In the last case each hex escape is followed by a letter that is no hex digit; a letter from a
// to f there would be taken into the escape and change the byte.
INSTANTIATE_TEST_SUITE_P(
    data_files, load_countries_test,
    ::testing::Values(
        countries_case{"empty_file_is_one_blank_country", "empty", {""}},
        countries_case{"ctrl_z_ends_the_file_inside_a_name", "ctrl_z", {"France", "Ger"}},
        countries_case{"lf_only_line_ends_read_as_one_name", "lf_only", {"France\nItaly\n"}},
        countries_case{"bytes_above_127_are_kept", "round_trip", {"Z\xfcrich land", "C\xf4te d\x92Ivoire"}}),
    [](const auto& row) { return std::string(row.param.label); });

// --- table limits --------------------------------------------------------------

enum class table_kind { countries, zones, cities };

struct limit_case {
    const char* label;
    table_kind kind;
    int entries;          // good entries in the file
    // Proves that reading stops at the limit: had the loader gone on, the first of these entries
    // would raise invalid_numeric instead of letting the test finish.
    int unreadable_after; // entries after them whose numbers are not numbers
    // The table count expected after the load, which is the capacity once the file holds that many
    // entries or more. It has to be at least 1, as the test looks at entry count - 1.
    std::int32_t count;
    std::vector<std::string> messages;
    friend void PrintTo(const limit_case& c, std::ostream* os) { *os << c.label; }
};

// Entry i is named "<kind> <i>"; an unreadable entry would stop the load with
// an error if the loader read on past a full table.
std::string table_file(table_kind kind, int entries, int unreadable_after) {
    std::string out;
    for (int i = 0; i < entries + unreadable_after; ++i) {
        // Good entries come first. With entries 100 and unreadable_after 3, numbers 0 to 99 are
        // good and 100 to 102 are not. Countries have no numbers to spoil, so the flag has no
        // effect on them.
        const bool good = i < entries;
        const std::string n = std::to_string(i);
        switch (kind) {
        case table_kind::countries:
            out += "Country " + n + "\r\n";
            break;
        case table_kind::zones:
            out += "Zone " + n + "\r\n" + (good ? "-10 0 0" : "x y z") + "\r\n";
            break;
        case table_kind::cities:
            // Good lines as the save writes them: only what the limit drops calls for a copy.
            out += "City " + n + "\r\n" + (good ? "    0     0       0       0" : "x y z w") + "\r\n";
            break;
        }
    }
    return out;
}

class table_limit_test : public ::testing::TestWithParam<limit_case> {};

// Writes a generated file for one of the three tables, loads it, and checks the count, the message
// and the last entry kept. The names carry their own index, so the last one shows that no entry
// was skipped or shifted on the way.
TEST_P(table_limit_test, stops_at_the_capacity_with_its_message) {
    const limit_case& c = GetParam();
    temp_dir dir;
    app_state state;
    fake_messages messages;
    state.app_dir = dir.dir();
    std::string last_name;
    std::vector<std::string> expected = c.messages;
    switch (c.kind) {
    case table_kind::countries:
        write_bytes(dir.file("country.dat"), table_file(c.kind, c.entries, c.unreadable_after));
        load_countries(state, messages);
        EXPECT_EQ(state.data.country_count, c.count);
        last_name = state.data.country_names[c.count - 1];
        break;
    case table_kind::zones:
        write_bytes(dir.file("zones.dat"), table_file(c.kind, c.entries, c.unreadable_after));
        load_zones(state, messages);
        EXPECT_EQ(state.data.zone_count, c.count);
        last_name = state.data.zone_table[c.count - 1].name;
        break;
    case table_kind::cities:
        write_bytes(dir.file("city.dat"), table_file(c.kind, c.entries, c.unreadable_after));
        load_cities(state, messages, standard_map);
        EXPECT_EQ(state.data.city_count, c.count);
        EXPECT_TRUE(state.cities_loaded);
        last_name = state.data.city_table[c.count - 1].name;
        // Only load_cities runs here, so the damage is noted in the state but not yet copied or
        // reported. That is why the expected messages hold the limit text alone. A file of exactly
        // 100 cities loses nothing and must leave the note empty.
        EXPECT_EQ(state.damaged_city_file.has_value(), c.unreadable_after > 0)
            << "the cities the limit drops";
        break;
    }
    EXPECT_EQ(texts_of(messages), expected);
    // The entry that filled the table is kept.
    EXPECT_EQ(last_name.substr(last_name.find(' ') + 1), std::to_string(c.count - 1));
}

const std::vector<std::string> countries_msg = {"message: Countries limit reached!"};
const std::vector<std::string> zones_msg = {"message: Time Zones limit reached!"};
const std::vector<std::string> cities_msg = {"message: Cities limit reached!"};

// Each table is tried past, at and just below its capacity of 90, 240 or 100. The message comes
// when the table becomes full, not when something is dropped: exactly 90 zones already show it and
// 89 do not.
INSTANTIATE_TEST_SUITE_P(
    data_files, table_limit_test,
    ::testing::Values(limit_case{"zones_95", table_kind::zones, 90, 5, 90, zones_msg},
                      limit_case{"zones_exactly_90", table_kind::zones, 90, 0, 90, zones_msg},
                      limit_case{"zones_89", table_kind::zones, 89, 0, 89, {}},
                      limit_case{"countries_241", table_kind::countries, 241, 0, 240, countries_msg},
                      limit_case{"countries_exactly_240", table_kind::countries, 240, 0, 240, countries_msg},
                      limit_case{"countries_239", table_kind::countries, 239, 0, 239, {}},
                      limit_case{"cities_103", table_kind::cities, 100, 3, 100, cities_msg},
                      limit_case{"cities_exactly_100", table_kind::cities, 100, 0, 100, cities_msg},
                      limit_case{"cities_99", table_kind::cities, 99, 0, 99, {}}),
    [](const auto& row) { return std::string(row.param.label); });

// --- failed loads ---------------------------------------------------------------

struct error_case {
    const char* label;
    std::string dir;
    table_kind kind;
    io_error_kind error;
    friend void PrintTo(const error_case& c, std::ostream* os) { *os << c.label; }
};

class load_error_test : public ::testing::TestWithParam<error_case> {};

// Each table starts out holding an earlier load, which must not survive as if
// it were the file's content.
TEST_P(load_error_test, raises_the_error_and_leaves_the_count_0) {
    const error_case& c = GetParam();
    app_state state;
    fake_messages messages;
    state.data.country_count = 3;
    state.data.zone_count = 3;
    state.data.city_count = 3;
    // Set beforehand so that the failed load has to clear it. If it stayed true, a later save
    // would write the emptied table over the user's file.
    state.cities_loaded = true;
    state.app_dir = c.dir;
    // The loaders differ in their parameters, so each is wrapped in a closure of the same shape,
    // and count points at the field it fills. The code below can then treat the three tables
    // alike.
    std::function<void()> load;
    std::int32_t* count = nullptr;
    switch (c.kind) {
    case table_kind::countries:
        load = [&] { load_countries(state, messages); };
        count = &state.data.country_count;
        break;
    case table_kind::zones:
        load = [&] { load_zones(state, messages); };
        count = &state.data.zone_count;
        break;
    case table_kind::cities:
        load = [&] { load_cities(state, messages, standard_map); };
        count = &state.data.city_count;
        break;
    }
    try {
        load();
        // Records a failure without leaving the test, so the checks on the count and the flag
        // after the handler still run.
        ADD_FAILURE() << "no error";
    } catch (const io_error& e) {
        EXPECT_EQ(e.kind(), c.error);
        // The user is told where to look, for a bad number as for a missing file.
        static const char* const names[] = {"country.dat", "zones.dat", "city.dat"};
        // The enumerator serves as the index, so the names must stand in the order in which
        // table_kind declares countries, zones and cities. A new kind needs its name added at the
        // same place.
        EXPECT_EQ(e.file(), c.dir + names[static_cast<int>(c.kind)]);
    }
    EXPECT_EQ(*count, 0);
    if (c.kind == table_kind::cities) {
        EXPECT_FALSE(state.cities_loaded);
    }
    EXPECT_TRUE(messages.shown.empty());
}

// A folder that does not exist, so the loaders meet a missing file without any set-up.
const std::string nowhere = case_dir("errors/no_such_folder");

// The first four files exist but hold a word that is no 32-bit number, which must stop the load
// with invalid_numeric instead of being read as 0 or cut to fit. The other three cover a missing
// file for each table.
INSTANTIATE_TEST_SUITE_P(
    data_files, load_error_test,
    ::testing::Values(
        error_case{"digits_and_a_letter_in_a_zone", case_dir("errors/bad_zone_number"), table_kind::zones,
                   io_error_kind::invalid_numeric},
        error_case{"zone_number_beyond_32_bits", case_dir("errors/too_big"), table_kind::zones,
                   io_error_kind::invalid_numeric},
        error_case{"letter_o_for_zero_in_a_city", case_dir("errors/bad_city_number"), table_kind::cities,
                   io_error_kind::invalid_numeric},
        error_case{"thirty_three_digit_word", case_dir("errors/long_word"), table_kind::cities,
                   io_error_kind::invalid_numeric},
        error_case{"missing_country_file", nowhere, table_kind::countries, io_error_kind::file_not_found},
        error_case{"missing_zone_file", nowhere, table_kind::zones, io_error_kind::file_not_found},
        error_case{"missing_city_file", nowhere, table_kind::cities, io_error_kind::file_not_found}),
    [](const auto& row) { return std::string(row.param.label); });

// A portable copy without its data: the report names the file looked for
// last and, under it, the program's own folder, looked in first.
TEST(data_files, missing_data_of_a_copy_says_where_it_was_looked_for_first) {
    // The two rounds cover both loaders: the first has no data folder at all, the second has the
    // folder and its country file but no zone file.
    for (const bool zones : {false, true}) {
        temp_dir dir;
        app_state state;
        fake_messages messages;
        state.app_dir = dir.dir() + "share/horavia/";
        state.data_not_beside = dir.dir() + "bin/";
        if (zones) {
            fs::create_directories(state.app_dir);
            write_bytes(state.app_dir + "country.dat", "Alba\r\n");
        }
        const char* name = zones ? "zones.dat" : "country.dat";
        try {
            zones ? load_zones(state, messages) : load_countries(state, messages);
            ADD_FAILURE() << "no error";
        } catch (const io_error& e) {
            EXPECT_EQ(e.kind(), io_error_kind::file_not_found);
            // The error carries both places separately: file() is the path tried last, and hint()
            // is the sentence about the program's own folder. io_error_detail joins them with a
            // line feed, which the last check fixes.
            EXPECT_EQ(e.file(), state.app_dir + name);
            EXPECT_EQ(e.hint(), msg_data_not_beside(dir.dir() + "bin/"));
            EXPECT_EQ(io_error_detail(e),
                      state.app_dir + name + "\n" + msg_data_not_beside(dir.dir() + "bin/"));
        }
    }
}

// Something named city.dat exists, so file_not_found would mislead the user; the error has its own
// kind. As with other failed loads the flag stays false.
TEST(data_files, a_folder_in_place_of_the_city_file_is_no_file) {
    temp_dir dir;
    fs::create_directory(dir.path() / "city.dat");
    app_state state;
    fake_messages messages;
    state.app_dir = dir.dir();
    EXPECT_EQ(io_error_kind_of([&] { load_cities(state, messages, standard_map); }),
              io_error_kind::not_a_file);
    EXPECT_FALSE(state.cities_loaded);
}

TEST(data_files, after_a_failed_load_the_city_file_is_never_replaced) {
    temp_dir dir;
    const std::string stored = read_bytes(case_dir("errors/bad_city_number") + "city.dat");
    write_bytes(dir.file("city.dat"), stored);
    app_state state;
    fake_messages messages;
    state.app_dir = dir.dir();
    EXPECT_EQ(io_error_kind_of([&] { load_cities(state, messages, standard_map); }),
              io_error_kind::invalid_numeric);
    // The load stopped at the bad number, so the table does not hold the user's list. This save
    // has to do nothing, and the bytes on disk must remain those written above.
    save_cities(state, standard_map);
    EXPECT_EQ(read_bytes(dir.file("city.dat")), stored);
}

TEST(data_files, cities_never_loaded_are_never_written) {
    temp_dir dir;
    app_state state;
    state.app_dir = dir.dir();
    // The table is filled by hand and cities_loaded is not touched, so a non-empty table alone is
    // not enough to make a save create the file.
    state.data.city_table[0] = {"Unsaved", 0, 0, 1, 1};
    state.data.city_count = 1;
    save_cities(state, standard_map);
    EXPECT_FALSE(fs::exists(dir.path() / "city.dat"));
}

// --- indices outside the tables ----------------------------------------------------

// Reference files the user never edits may come damaged; the cities must not
// pay for it. Their indices stay as read and go back to the file unchanged.
TEST(data_files, damaged_reference_files_leave_the_city_file_byte_for_byte) {
    const std::string shipped_dir = HORAVIA_SHIPPED_DIR;
    for (const char* damaged : {"country.dat", "zones.dat"}) {
        temp_dir dir;
        for (const char* name : {"country.dat", "zones.dat", "city.dat"})
            write_bytes(dir.file(name), read_bytes(shipped_dir + "/" + name));
        // Emptied after the copying, so that one file is damaged and the other two are intact in
        // each round.
        write_bytes(dir.file(damaged), ""); // one blank entry
        app_state state;
        fake_messages messages;
        state.app_dir = dir.dir();
        load_countries(state, messages);
        load_zones(state, messages);
        load_and_keep(state, messages);
        save_cities(state, standard_map);
        EXPECT_EQ(read_bytes(dir.file("city.dat")), read_bytes(shipped_dir + "/city.dat"))
            << "with an empty " << damaged;
        EXPECT_TRUE(messages.shown.empty());
    }
}

TEST(data_files, indices_outside_the_tables_stay_as_read_and_read_as_blank_entries) {
    app_state state;
    fake_messages messages;
    state.app_dir = case_dir("cities_crlf_end"); // Alpha in zone 7 and country 12
    // The counts are set directly, without loading the two files, to put Alpha's zone 7 and
    // country 12 past the ends. The stored indices must not be clamped, because a save would then
    // write the clamped values; only the lookups give a blank entry.
    state.data.zone_count = 2;
    state.data.country_count = 3;
    load_cities(state, messages, standard_map);
    EXPECT_EQ(cities_of(state.data), alpha_beta);
    EXPECT_EQ(zone_of_city(state.data, 0).name, "");
    EXPECT_EQ(country_at(state.data, state.data.city_table[0].country_ind), "");
    EXPECT_TRUE(messages.shown.empty());
}

// --- keeping a damaged city file ---------------------------------------------------

struct damage_case {
    const char* label;
    std::string bytes;
    int limit_messages; // "Cities limit reached!" at each load
    friend void PrintTo(const damage_case& c, std::ostream* os) { *os << c.label; }
};

// Uses the column widths of a save, so nothing but the number of cities can make the list count as
// damaged.
std::string many_cities(int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += "City " + std::to_string(i) + "\r\n    0     0       0       0\r\n";
    return out;
}

// The same cities with their numbers one blank apart, as a hand-written list has them.
std::string respaced(const std::string& cities) {
    std::string out;
    for (std::size_t i = 0; i < cities.size(); ++i) {
        // Keeps a blank only between two words: one that follows another blank or a line feed is
        // dropped, as is one at the very start. "    0     0" becomes "0 0", while the single
        // blank in "City 5" stays. Testing i first keeps the look at the previous character inside
        // the string.
        if (cities[i] != ' ' || (i > 0 && cities[i - 1] != ' ' && cities[i - 1] != '\n'))
            out += cities[i];
    }
    return out;
}

class damaged_city_file_test : public ::testing::TestWithParam<damage_case> {};

// The first save would make the loss permanent: the file as it was is kept
// first, the user is told where, and later loads and saves leave that copy be.
TEST_P(damaged_city_file_test, is_kept_beside_before_anything_replaces_it) {
    temp_dir dir;
    const std::string damaged = GetParam().bytes;
    write_bytes(dir.file("city.dat"), damaged);
    app_state state;
    fake_messages messages;
    state.app_dir = dir.dir();
    load_and_keep(state, messages);
    EXPECT_TRUE(state.cities_loaded);
    // The limit message, if any, comes during the load and the notice about the copy after it.
    // With 103 cities that makes 1 + 1 = 2 messages, the notice being the last.
    ASSERT_EQ(messages.shown.size(), 1u + GetParam().limit_messages);
    EXPECT_EQ(messages.shown.back().text, msg_damaged_city_file_kept(dir.file("city.dat.bak")));
    EXPECT_EQ(read_bytes(dir.file("city.dat.bak")), damaged);

    save_cities(state, standard_map);
    // Shows that the save really replaced the damaged file; otherwise the copy would not be put to
    // the test.
    EXPECT_NE(read_bytes(dir.file("city.dat")), damaged);
    fake_messages later;
    load_and_keep(state, later);
    save_cities(state, standard_map);
    // The saved file is whole, so no second notice appears. A list cut to 100 cities still fills
    // the table, however, and repeats its limit message on each load.
    EXPECT_EQ(later.shown.size(), static_cast<std::size_t>(GetParam().limit_messages));
    EXPECT_EQ(read_bytes(dir.file("city.dat.bak")), damaged);
    EXPECT_FALSE(fs::exists(dir.path() / "city.dat.bak2"));
}

// In the case cut short, "25" is itself a valid number and raises no error. The loss is noticed
// because the fourth number is missing, which tells this file from one that was meant to end
// there.
INSTANTIATE_TEST_SUITE_P(
    data_files, damaged_city_file_test,
    ::testing::Values(damage_case{"ctrl_z_in_the_middle", fixture("ctrl_z"), 0},
                      damage_case{"lf_only_line_ends", fixture("lf_only"), 0},
                      damage_case{"more_than_100_cities", many_cities(103), 1},
                      damage_case{"101_hand_spaced_cities", respaced(many_cities(101)), 1},
                      damage_case{"a_number_cut_short", alpha_line + "Beta\r\n    3    45    25", 0},
                      damage_case{"text_behind_the_numbers", "Alpha\r\n7 12 5000 2500 Paris\r\n", 0}),
    [](const auto& row) { return std::string(row.param.label); });

// A full table of 100 loses nothing, however it is laid out: only the limit
// message shows, and no copy is made.
TEST(data_files, exactly_100_cities_need_no_copy_however_they_are_spaced) {
    // The last two lists end in blank lines or a Ctrl-Z. Behind a full table these are no lost
    // city, though in a shorter list a blank line would be read as one more.
    for (const std::string& list : {many_cities(100), respaced(many_cities(100)),
                                    respaced(many_cities(100)) + "\r\n \r\n", many_cities(100) + "\x1a"}) {
        temp_dir dir;
        write_bytes(dir.file("city.dat"), list);
        app_state state;
        fake_messages messages;
        state.app_dir = dir.dir();
        load_and_keep(state, messages);
        EXPECT_EQ(state.data.city_count, 100);
        EXPECT_EQ(texts_of(messages), std::vector<std::string>{"message: Cities limit reached!"});
        EXPECT_FALSE(fs::exists(dir.path() / "city.dat.bak"));
    }
}

// A copy from an earlier damage may hold the only good version: it is never
// replaced, and the same damage twice makes no second copy.
TEST(data_files, a_copy_never_replaces_an_earlier_one) {
    temp_dir dir;
    // The first copy name is taken by different content, so the new copy must move on to
    // city.dat.bak2.
    write_bytes(dir.file("city.dat.bak"), "the good list\r\n");
    write_bytes(dir.file("city.dat"), fixture("ctrl_z"));
    app_state state;
    fake_messages messages;
    state.app_dir = dir.dir();
    load_and_keep(state, messages);
    EXPECT_EQ(read_bytes(dir.file("city.dat.bak")), "the good list\r\n");
    EXPECT_EQ(read_bytes(dir.file("city.dat.bak2")), fixture("ctrl_z"));
    EXPECT_EQ(texts_of(messages),
              std::vector<std::string>{"message: " + msg_damaged_city_file_kept(dir.file("city.dat.bak2"))});

    fake_messages again;
    // Nothing was saved in between, so the same bytes are found damaged again. They match the copy
    // in city.dat.bak2, and this match is what prevents both a third copy and a second notice.
    load_and_keep(state, again); // the file is as damaged as before
    EXPECT_TRUE(again.shown.empty()) << "the user was told already";
    EXPECT_FALSE(fs::exists(dir.path() / "city.dat.bak3"));
}

TEST(data_files, a_damaged_city_file_that_cannot_be_copied_is_never_replaced) {
    temp_dir dir;
    fs::create_directory(dir.path() / "app");
    write_bytes(dir.file("app/city.dat"), fixture("ctrl_z"));
    // An immutable folder accepts no new entries, so the copy cannot be created, while city.dat in
    // it can still be read. Where the flag cannot be set the test would prove nothing and is
    // skipped.
    testing::immutable_guard locked(dir.file("app"));
    if (!locked.active())
        GTEST_SKIP() << "cannot set the immutable flag here";
    app_state state;
    fake_messages messages;
    state.app_dir = dir.file("app") + "/";
    load_and_keep(state, messages);
    EXPECT_EQ(texts_of(messages),
              std::vector<std::string>{std::string("message: ") + msg_damaged_city_file_left});
    // The load itself succeeded, but keeping the copy failed, so the flag is taken back. It is
    // what makes the save below leave the only version of the damaged file alone.
    EXPECT_FALSE(state.cities_loaded);
    save_cities(state, standard_map);
    EXPECT_EQ(read_bytes(dir.file("app/city.dat")), fixture("ctrl_z"));
}

// --- another program on the same file -----------------------------------------------

// The bytes a save writes for `bytes` read in the standard map.
std::string format_cities_of(const std::string& bytes) {
    tables t;
    fake_messages quiet;
    parse_cities(bytes, t, quiet, standard_map);
    return format_cities(t, standard_map);
}

// The cities as this run loaded them from `seen`, changed here when
// `changed_here`; meanwhile the file on disk became `now`.
struct city_seen_case {
    const char* label;
    std::string seen;
    std::string now;
    bool changed_here;
    std::deque<dialog_answer> answers;
    // Whether the user must be asked, which is expected only when the cities changed both here and
    // on disk.
    bool asked;
    // Whether the file ends up with this run's cities. When false, the content written by the
    // other program has to remain.
    bool replaced;
    friend void PrintTo(const city_seen_case& c, std::ostream* os) { *os << c.label; }
};

class city_seen_test : public ::testing::TestWithParam<city_seen_case> {};

// Plays two programs in a fixed order: load, change here, change on disk, then save. The other
// program's write must come after the load, as the load is what fixes the content this run has
// seen.
TEST_P(city_seen_test, a_save_never_overwrites_changes_it_has_not_seen) {
    const city_seen_case& c = GetParam();
    temp_dir dir;
    write_bytes(dir.file("city.dat"), c.seen);
    app_state state;
    fake_messages messages;
    state.app_dir = dir.dir();
    load_cities(state, messages, standard_map);
    if (c.changed_here)
        state.data.city_table[0].name = "Mine";
    // Taken before the save, since this is the exact text expected either in city.dat or, if the
    // other side wins, in the copy beside it.
    const std::string mine = format_cities(state.data, standard_map);
    write_bytes(dir.file("city.dat"), c.now);
    messages.answers = c.answers;
    save_cities_once_seen(state, messages, standard_map);
    EXPECT_EQ(!messages.shown.empty(), c.asked);
    if (c.asked) {
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].what, "warning");
        EXPECT_NE(messages.shown[0].text.find("Another program has changed \"city.dat\""), std::string::npos);
        // The side not kept is beside the file.
        EXPECT_EQ(read_bytes(dir.file("city.dat.bak")), c.replaced ? c.now : mine);
    }
    EXPECT_EQ(read_bytes(dir.file("city.dat")), c.replaced ? mine : c.now);
}

// Adds a city to the text loaded at first, so it is a real change of the list and not a mere
// change of layout. It is built from alpha_line, which must be defined further up to be
// initialized first.
const std::string theirs = alpha_line + "Theirs\r\n    1     1       0       0\r\n";
// Positions off the pixel grid: any save rewrites them as their pixels' values.
const std::string off_grid = "Alpha\r\n    7    12    2000    2500\r\n";

// A change is judged by the cities, not by the bytes. The off-grid record goes from 2000 to pixel
// 87 and back to 1991, and from 2500 to 73 and back to 2509: the text differs but the pixels
// agree, so nobody is asked. The respaced case shows the same for this run's side. With no answer
// given, the outcome is that of "no".
INSTANTIATE_TEST_SUITE_P(
    data_files, city_seen_test,
    ::testing::Values(
        city_seen_case{"untouched_file_is_saved", alpha_line, alpha_line, true, {}, false, true},
        city_seen_case{"changed_there_only_keeps_theirs", alpha_line, theirs, false, {}, false, false},
        city_seen_case{"respaced_as_read_and_changed_there_keeps_theirs",
                       "Alpha\r\n7 12 5000 2500\r\n",
                       theirs,
                       false,
                       {},
                       false,
                       false},
        // Another window that changed only its settings wrote the same cities on the grid.
        city_seen_case{
            "rounded_there_is_no_change", off_grid, format_cities_of(off_grid), true, {}, false, true},
        city_seen_case{
            "changed_on_both_sides_the_default_keeps_theirs", alpha_line, theirs, true, {}, true, false},
        city_seen_case{"changed_on_both_sides_and_no_keeps_theirs",
                       alpha_line,
                       theirs,
                       true,
                       {dialog_answer::no},
                       true,
                       false},
        city_seen_case{"changed_on_both_sides_and_yes_saves_mine",
                       alpha_line,
                       theirs,
                       true,
                       {dialog_answer::yes},
                       true,
                       true}),
    [](const auto& row) { return std::string(row.param.label); });

// --- writing "city.dat" ----------------------------------------------------------------

tables table_of(const std::vector<city_row>& rows) {
    tables t;
    for (const auto& [name, zone, country, x, y] : rows)
        t.city_table[t.city_count++] = {name, zone, country, x, y};
    return t;
}

// The fields are right-aligned in 5, 6, 8 and 8 columns, so 12 is written with four blanks before
// it and 400 with five. The identity map keeps the conversion to file units out of the expected
// text.
TEST(data_files, format_writes_names_and_number_lines_of_fixed_widths) {
    const tables t = table_of({{"Alpha", 7, 12, 5000, 2500}, {"Beta", 3, 45, 2500, 400}});
    EXPECT_EQ(format_cities(t, identity_map), "Alpha\r\n"
                                              "    7    12    5000    2500\r\n"
                                              "Beta\r\n"
                                              "    3    45    2500     400\r\n");
}

// No cities means no bytes at all, not a blank line. The way back is not symmetric: an empty file
// is read as one blank city.
TEST(data_files, format_of_no_cities_is_empty) {
    EXPECT_EQ(format_cities(tables{}, standard_map), "");
}

struct field_case {
    const char* label;
    city_row city; // positions in file units (identity map)
    std::string number_line;
    friend void PrintTo(const field_case& c, std::ostream* os) { *os << c.label; }
};

class full_field_test : public ::testing::TestWithParam<field_case> {};

// A number that fills its field would run into the one before it and read
// back as one wrong number; a separating blank keeps the file readable.
TEST_P(full_field_test, is_written_apart_and_reads_back_exactly) {
    const tables t = table_of({GetParam().city});
    const std::string text = format_cities(t, identity_map);
    EXPECT_EQ(text, std::get<0>(GetParam().city) + "\r\n" + GetParam().number_line + "\r\n");

    temp_dir dir;
    write_bytes(dir.file("city.dat"), text);
    app_state state;
    fake_messages messages;
    state.app_dir = dir.dir();
    load_cities(state, messages, identity_map);
    EXPECT_EQ(cities_of(state.data), std::vector<city_row>{GetParam().city});
}

// A country of 123456 takes up all 6 columns and would join the zone to read as 1123456, so a
// blank is added and the line grows by one. The zone needs none, having nothing before it on the
// line. The minimum is written as a subtraction because 2147483648 does not fit an int literal.
INSTANTIATE_TEST_SUITE_P(
    data_files, full_field_test,
    ::testing::Values(
        field_case{"just_below_the_widths", {"c", 1, 12345, 1234567, -123456}, "    1 12345 1234567 -123456"},
        field_case{"country_fills", {"c", 1, 123456, 10, 20}, "    1 123456      10      20"},
        field_case{"x_fills", {"c", 1, 2, 12345678, 3}, "    1     2 12345678       3"},
        field_case{"negative_y_fills", {"c", 1, 2, 3, -1234567}, "    1     2       3 -1234567"},
        field_case{"zone_fills_at_the_line_start", {"c", 12345, 2, 3, 4}, "12345     2       3       4"},
        field_case{"all_at_the_32_bit_minimum",
                   {"c", -2147483647 - 1, -2147483647 - 1, -2147483647 - 1, -2147483647 - 1},
                   "-2147483648 -2147483648 -2147483648 -2147483648"}),
    [](const auto& row) { return std::string(row.param.label); });

// A raw Ctrl-Z in a name would end the file for the next load and lose the cities behind it, and a
// CR could break the name line. One blank replaces each, so the name keeps its length and the
// third city is still read.
TEST(data_files, cr_and_ctrl_z_in_a_name_are_written_as_blanks_so_later_cities_survive) {
    const tables t =
        table_of({{"Bad\rName", 1, 2, 3, 4}, {"Stop\x1aHere", 5, 6, 7, 8}, {"Last", 0, 0, 0, 0}});
    temp_dir dir;
    write_bytes(dir.file("city.dat"), format_cities(t, identity_map));
    app_state state;
    fake_messages messages;
    state.app_dir = dir.dir();
    load_cities(state, messages, identity_map);
    EXPECT_EQ(
        cities_of(state.data),
        (std::vector<city_row>{{"Bad Name", 1, 2, 3, 4}, {"Stop Here", 5, 6, 7, 8}, {"Last", 0, 0, 0, 0}}));
}

// A stored value becomes the value of its pixel: 4990 is read as 218, written as 4989.
TEST(data_files, saving_writes_positions_back_as_the_file_value_of_their_pixel) {
    temp_dir dir;
    fs::copy_file(case_dir("cities_positions") + "city.dat", dir.file("city.dat"));
    app_state state;
    fake_messages messages;
    state.app_dir = dir.dir();
    load_cities(state, messages, standard_map);
    save_cities(state, standard_map);
    EXPECT_EQ(read_bytes(dir.file("city.dat")), "Corner\r\n    0     0   10000   10000\r\n"
                                                "Origin\r\n    0     0       0       0\r\n"
                                                "Border\r\n    0     0    4989    4983\r\n"
                                                "Half\r\n    0     0    4989    5017\r\n"
                                                "Off map\r\n    0     0  -10000   20000\r\n");
}

TEST(data_files, load_save_load_keeps_the_file_byte_for_byte_including_high_bytes) {
    temp_dir dir;
    const std::string stored = read_bytes(case_dir("round_trip") + "city.dat");
    write_bytes(dir.file("city.dat"), stored);
    app_state state;
    fake_messages messages;
    state.app_dir = dir.dir();
    load_cities(state, messages, standard_map);
    const std::vector<city_row> first = cities_of(state.data);
    // Confirms that the fixture was really read, before the two loads are compared with each
    // other.
    ASSERT_EQ(first.size(), 4u);

    save_cities(state, standard_map);
    EXPECT_EQ(read_bytes(dir.file("city.dat")), stored);
    // Loads into the same state again, so the count has to start over; entries added behind the
    // first four would fail the comparison.
    load_cities(state, messages, standard_map);
    EXPECT_EQ(cities_of(state.data), first);
}

// --- position conversions ------------------------------------------------------------

struct conversion_case {
    const char* label;
    std::int32_t value;
    int extent;
    std::int32_t result;
    friend void PrintTo(const conversion_case& c, std::ostream* os) { *os << c.label; }
};

class file_to_pixel_test : public ::testing::TestWithParam<conversion_case> {};
// A second fixture class is needed because a case list is tied to a class: with one class, each
// list would run through both conversions.
class pixel_to_file_test : public ::testing::TestWithParam<conversion_case> {};

TEST_P(file_to_pixel_test, converts) {
    EXPECT_EQ(file_to_pixel(GetParam().value, GetParam().extent), GetParam().result);
}
TEST_P(pixel_to_file_test, converts) {
    EXPECT_EQ(pixel_to_file(GetParam().value, GetParam().extent), GetParam().result);
}

// The pixel is value * extent / 10000, with halves going to the even neighbour: 7500 * 2 / 10000 =
// 1.5 gives 2, and 2500 * 2 / 10000 = 0.5 gives 0. In the last case the product is far beyond
// 64-bit-free 32-bit range, and the result is held at the largest 32-bit value instead of
// wrapping.
INSTANTIATE_TEST_SUITE_P(
    data_files, file_to_pixel_test,
    ::testing::Values(conversion_case{"full_width", 10000, 437, 437}, conversion_case{"origin", 0, 437, 0},
                      conversion_case{"pixel_218", 4989, 437, 218},
                      conversion_case{"just_past_pixel_218", 4990, 437, 218},
                      conversion_case{"half_rounds_down_to_even", 5000, 437, 218},
                      conversion_case{"half_rounds_up_to_even", 7500, 2, 2},
                      conversion_case{"quarter_half_to_zero", 2500, 2, 0},
                      conversion_case{"negative_half_to_even", -5000, 437, -218},
                      conversion_case{"beyond_32_bits_is_held", 2147483647, 2147483647, 2147483647}),
    [](const auto& row) { return std::string(row.param.label); });

INSTANTIATE_TEST_SUITE_P(
    data_files, pixel_to_file_test,
    ::testing::Values(conversion_case{"pixel_218", 218, 437, 4989},
                      conversion_case{"full_width", 437, 437, 10000}, conversion_case{"origin", 0, 437, 0},
                      conversion_case{"half_rounds_down_to_even", 1, 32, 312},
                      conversion_case{"half_rounds_up_to_even", 3, 32, 938},
                      conversion_case{"no_extent", 5, 0, 0}, conversion_case{"negative_extent", 5, -3, 0},
                      conversion_case{"beyond_32_bits_is_held", -2147483647, 1, -2147483647 - 1}),
    [](const auto& row) { return std::string(row.param.label); });

TEST(data_files, every_pixel_of_the_map_survives_save_and_load) {
    for (const int extent : {standard_map.width, standard_map.height}) {
        // The end is included because a position on the far edge, file value 10000, is the pixel
        // equal to the extent.
        for (std::int32_t p = 0; p <= extent; ++p) {
            // Rounding moves the stored value by at most half a file unit, which is 437 / 20000 or
            // about 0.02 pixel on the wider side, so the way back lands on the same pixel. This
            // relies on extents up to 10000: at 20000, pixel 1 would be stored as 0 and come back
            // as 0.
            const std::int32_t stored = pixel_to_file(p, extent);
            ASSERT_EQ(file_to_pixel(stored, extent), p) << "pixel " << p << " of " << extent;
        }
    }
}

} // namespace
} // namespace horavia
