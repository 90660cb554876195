#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/errors.h"
#include "support/child_process.h"
#include "support/error_of.h"
#include "support/temp_dir.h"

namespace horavia {
namespace {

namespace fs = std::filesystem;
using testing::error_of;
using testing::read_bytes;
using testing::temp_dir;
using testing::write_bytes;

// Each test gets a folder of its own; files are written and read as raw bytes
// so line ends are seen exactly.
class ini_file_test : public ::testing::Test {
protected:
    temp_dir tmp;
    const fs::path dir = tmp.path();

    std::string file(const std::string& name = "Horavia.ini") const { return tmp.file(name); }
};

// ---- integers -------------------------------------------------------------

struct int_case {
    const char* name;
    const char* text; // the value as it stands in the file, after "Key="
    std::int32_t expected;
};

constexpr std::int32_t def = -77;

class read_integer_test : public ini_file_test, public ::testing::WithParamInterface<int_case> {};

TEST_P(read_integer_test, reads_the_value_or_the_default) {
    write_bytes(file(), std::string("[Params]\r\nKey=") + GetParam().text + "\r\n");
    EXPECT_EQ(ini_file(file()).read_integer("Params", "Key", def), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    texts, read_integer_test,
    ::testing::Values(
        int_case{"decimal", "5", 5}, int_case{"negative", "-3", -3}, int_case{"plus_sign", "+12", 12},
        int_case{"dollar_hex", "$1F", 31}, int_case{"zero_x_hex", "0x05", 5},
        int_case{"upper_zero_x_hex", "0X1f", 31}, int_case{"word", "yes", def}, int_case{"empty", "", def},
        int_case{"blanks_around", " 7 ", 7}, int_case{"too_large", "99999999999", def},
        int_case{"int32_max", "2147483647", 2147483647}, int_case{"one_past_int32_max", "2147483648", def},
        int_case{"int32_min", "-2147483648", -2147483647 - 1},
        int_case{"hex_wraps_to_negative", "$FFFFFFFF", -1}, int_case{"hex_past_32_bits", "$100000000", def},
        int_case{"dollar_alone", "$", def}, int_case{"zero_x_alone", "0x", def},
        int_case{"sign_before_hex", "-$1F", def}, int_case{"trailing_letter", "5x", def},
        int_case{"inner_blank", "1 2", def}, int_case{"sign_alone", "-", def}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ini_file_test, booleans_are_non_zero_integers_and_fall_back_to_the_default) {
    write_bytes(file(), "[Params]\r\nHints=yes\r\nLocked=0\r\nHint Form=2\r\n");
    const ini_file ini(file());
    EXPECT_TRUE(ini.read_bool("Params", "Hints", true));
    EXPECT_FALSE(ini.read_bool("Params", "Hints", false));
    EXPECT_FALSE(ini.read_bool("Params", "Locked", true));
    EXPECT_TRUE(ini.read_bool("Params", "Hint Form", false));
    EXPECT_TRUE(ini.read_bool("Params", "Missing", true));
}

// ---- reading ----------------------------------------------------------------

TEST_F(ini_file_test, reading_ignores_case_blanks_comments_and_other_sections) {
    write_bytes(file(), "Loose=1\r\n"
                        "[Other]\r\n"
                        "Home City Index=8\r\n"
                        "  [ params ]  \r\n"
                        "; Home City Index=9\r\n"
                        "  home city INDEX   =  3  \r\n"
                        "Home City Index=4\r\n"
                        "Name = New York\r\n");
    const ini_file ini(file());
    EXPECT_EQ(ini.read_integer("Params", "Home City Index", -1), 3) << "first of two keys wins";
    EXPECT_EQ(ini.read_string("PARAMS", "name"), "New York");
    EXPECT_EQ(ini.read_integer("Other", "Home City Index", -1), 8);
    EXPECT_EQ(ini.read_string("Params", "Loose"), "") << "lines before any section belong to none";
    EXPECT_EQ(ini.read_string("Params", "Missing"), "");
    EXPECT_EQ(ini.read_string("Nowhere", "Name"), "");
}

TEST_F(ini_file_test, long_values_are_cut_to_1023_characters) {
    write_bytes(file(), "[S]\r\nK=" + std::string(1500, 'v') + "\r\n");
    EXPECT_EQ(ini_file(file()).read_string("S", "K"), std::string(1023, 'v'));
}

TEST_F(ini_file_test, a_file_with_lf_line_ends_reads_like_one_with_cr_lf) {
    write_bytes(file(), "[Params]\nHints=0\nLocked=1");
    const ini_file ini(file());
    EXPECT_FALSE(ini.read_bool("Params", "Hints", true));
    EXPECT_TRUE(ini.read_bool("Params", "Locked", false));
}

// Old Mac editors end lines with CR alone.
TEST_F(ini_file_test, cr_alone_ends_a_line_and_added_lines_keep_it) {
    write_bytes(file(), "[Params]\rHints=0\rLocked=1\r\n[Other]\rX=2");
    ini_file ini(file());
    EXPECT_FALSE(ini.read_bool("Params", "Hints", true));
    EXPECT_TRUE(ini.read_bool("Params", "Locked", false));
    EXPECT_EQ(ini.read_string("Other", "X"), "2");
    ini.write_bool("Params", "Hint Form", true);
    EXPECT_EQ(read_bytes(file()), "[Params]\rHints=0\rLocked=1\r\nHint Form=1\r[Other]\rX=2");
}

TEST_F(ini_file_test, a_missing_file_reads_as_empty) {
    const ini_file ini(file("absent.ini"));
    EXPECT_EQ(ini.read_string("Params", "Hints"), "");
    EXPECT_EQ(ini.read_integer("Params", "Home City Index", 0), 0);
    EXPECT_TRUE(ini.read_bool("Params", "Hints", true));
    EXPECT_FALSE(fs::exists(file("absent.ini"))) << "reading creates nothing";
}

// ---- writing ----------------------------------------------------------------

TEST_F(ini_file_test, settings_written_into_a_new_file) {
    ini_file ini(file());
    ini.write_bool("Params", "Hints", true);
    ini.write_integer("Params", "Home City Index", 0);
    ini.write_integer("Params", "Current City Index", 5);
    ini.write_bool("Params", "Locked", true);
    ini.write_bool("Params", "Hint Form", true);
    EXPECT_EQ(
        read_bytes(file()),
        "[Params]\r\nHints=1\r\nHome City Index=0\r\nCurrent City Index=5\r\nLocked=1\r\nHint Form=1\r\n");
}

TEST_F(ini_file_test, replacing_a_value_leaves_every_other_line_as_it_was) {
    const std::string before = "; Horavia settings\r\n"
                               "[Window]\r\n"
                               "Left = 10\r\n"
                               "\r\n"
                               "[params]\r\n"
                               "  HINTS = yes  \r\n"
                               "Current City Index=0x05\r\n"
                               "; keep me\r\n"
                               "Extra=\t tabbed \r\n"
                               "\r\n";
    write_bytes(file(), before);
    ini_file ini(file());
    ini.write_bool("Params", "Hints", false);
    ini.write_integer("PARAMS", "current city index", 7);
    EXPECT_EQ(read_bytes(file()), "; Horavia settings\r\n"
                                  "[Window]\r\n"
                                  "Left = 10\r\n"
                                  "\r\n"
                                  "[params]\r\n"
                                  "  HINTS = 0\r\n"
                                  "Current City Index=7\r\n"
                                  "; keep me\r\n"
                                  "Extra=\t tabbed \r\n"
                                  "\r\n");
    EXPECT_EQ(ini_file(file()).read_integer("Params", "Current City Index", -1), 7);
}

TEST_F(ini_file_test, a_missing_key_goes_at_the_end_of_its_section_above_trailing_blank_lines) {
    write_bytes(file(), "[Params]\r\n"
                        "Hints=1\r\n"
                        "\r\n"
                        "; the window\r\n"
                        "[Window]\r\n"
                        "Left=3\r\n");
    ini_file ini(file());
    ini.write_bool("Params", "Locked", true);
    ini.write_integer("Window", "Top", 4);
    EXPECT_EQ(read_bytes(file()), "[Params]\r\n"
                                  "Hints=1\r\n"
                                  "Locked=1\r\n"
                                  "\r\n"
                                  "; the window\r\n"
                                  "[Window]\r\n"
                                  "Left=3\r\n"
                                  "Top=4\r\n");
}

TEST_F(ini_file_test, a_missing_section_is_added_at_the_end_in_the_files_own_line_ends) {
    write_bytes(file(), "[Window]\nLeft=3"); // LF line ends, no line end on the last line
    ini_file ini(file());
    ini.write_bool("Params", "Hints", true);
    ini.write_integer("Params", "Home City Index", 2);
    EXPECT_EQ(read_bytes(file()), "[Window]\nLeft=3\n[Params]\nHints=1\nHome City Index=2\n");
}

TEST_F(ini_file_test, a_value_written_in_the_middle_keeps_a_last_line_without_line_end) {
    write_bytes(file(), "[Params]\r\nHints=1\r\n[Window]\r\nLeft=3");
    ini_file ini(file());
    ini.write_bool("Params", "Hints", false);
    ini.write_bool("Params", "Locked", true);
    EXPECT_EQ(read_bytes(file()), "[Params]\r\nHints=0\r\nLocked=1\r\n[Window]\r\nLeft=3");
}

TEST_F(ini_file_test, written_values_read_back_in_a_new_object) {
    ini_file ini(file());
    ini.write_string("Params", "City", "São Paulo");
    ini.write_integer("Params", "Home City Index", -12);
    ini.write_integer("Params", "Current City Index", -2147483647 - 1);
    ini.write_bool("Params", "Locked", false);
    ini.write_string("Params", "City", "Lima"); // a second write replaces the first

    const ini_file again(file());
    EXPECT_EQ(again.read_string("Params", "City"), "Lima");
    EXPECT_EQ(again.read_integer("Params", "Home City Index", 0), -12);
    EXPECT_EQ(again.read_integer("Params", "Current City Index", 0), -2147483647 - 1);
    EXPECT_FALSE(again.read_bool("Params", "Locked", true));
    // The writer's own view agrees with the file.
    EXPECT_EQ(ini.read_string("Params", "City"), "Lima");
}

TEST_F(ini_file_test, only_the_first_of_duplicate_keys_is_replaced) {
    write_bytes(file(), "[Params]\r\nHints=1\r\nHints=1\r\n");
    ini_file ini(file());
    ini.write_bool("Params", "Hints", false);
    EXPECT_EQ(read_bytes(file()), "[Params]\r\nHints=0\r\nHints=1\r\n");
    EXPECT_FALSE(ini_file(file()).read_bool("Params", "Hints", true));
}

// All keys of a save land in one replacement of the file: the same text as
// one write after the other, and nothing at all when any of them is refused.
TEST_F(ini_file_test, several_values_are_written_together_or_not_at_all) {
    const std::string before = "; mine\r\n[Params]\r\nLocked=0\r\n\r\n[Window]\r\nLeft=3\r\n";
    write_bytes(file(), before);
    write_bytes(file("one_by_one.ini"), before);
    ini_file together(file());
    together.write_values("Params", {{"Hints", "1"}, {"Home City Index", "4"}, {"Locked", "1"}});
    ini_file one_by_one(file("one_by_one.ini"));
    one_by_one.write_string("Params", "Hints", "1");
    one_by_one.write_string("Params", "Home City Index", "4");
    one_by_one.write_string("Params", "Locked", "1");
    EXPECT_EQ(read_bytes(file()), read_bytes(file("one_by_one.ini")));

    const std::string written = read_bytes(file());
    EXPECT_EQ(error_of([&] {
                  together.write_values("Params", {{"Hints", "0"}, {"Bad\nKey", "1"}, {"Locked", "0"}});
              }),
              "Unable to write to " + file());
    EXPECT_EQ(read_bytes(file()), written);
    EXPECT_EQ(together.read_string("Params", "Hints"), "1") << "the object keeps what the file holds";
}

// Root may write any file; the test runs the write as a user who may not.
TEST_F(ini_file_test, a_read_only_file_is_reported_and_kept) {
    fs::permissions(dir, fs::perms::all);
    const std::string before = "[Params]\r\nHints=1\r\n";
    write_bytes(file(), before);
    fs::permissions(file(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string answer = testing::in_child(testing::become_unprivileged, [&] {
        ini_file ini(file());
        return error_of([&] { ini.write_bool("Params", "Hints", false); });
    });
    EXPECT_EQ(answer, "Unable to write to " + file());
    EXPECT_EQ(read_bytes(file()), before);
}

TEST_F(ini_file_test, a_failed_write_reports_the_path_and_loses_nothing) {
    const fs::path settings_dir = dir / "app";
    fs::create_directories(settings_dir);
    const std::string path = (settings_dir / "Horavia.ini").string();
    const std::string before = "[Params]\r\nHints=1\r\n; mine\r\n";
    write_bytes(path, before);
    ini_file ini(path);

    // The folder goes away under the program's feet: the write cannot land.
    fs::rename(settings_dir, dir / "moved");
    EXPECT_EQ(error_of([&] { ini.write_bool("Params", "Locked", true); }), "Unable to write to " + path);
    fs::rename(dir / "moved", settings_dir);

    EXPECT_EQ(read_bytes(path), before);
    EXPECT_EQ(ini.read_string("Params", "Locked"), "") << "the failed value is not kept";
    ini.write_bool("Params", "Hints", false);
    EXPECT_EQ(read_bytes(path), "[Params]\r\nHints=0\r\n; mine\r\n");
}

TEST_F(ini_file_test, a_path_in_a_missing_folder_cannot_be_written) {
    const std::string path = file("no such folder/Horavia.ini");
    ini_file ini(path);
    EXPECT_EQ(error_of([&] { ini.write_integer("Params", "Home City Index", 1); }),
              "Unable to write to " + path);
    EXPECT_FALSE(fs::exists(dir / "no such folder"));
}

TEST_F(ini_file_test, a_folder_in_place_of_the_file_is_left_alone) {
    fs::create_directories(dir / "Horavia.ini" / "inside");
    ini_file ini(file());
    EXPECT_EQ(error_of([&] { ini.write_bool("Params", "Hints", true); }), "Unable to write to " + file());
    EXPECT_TRUE(fs::is_directory(dir / "Horavia.ini" / "inside"));
}

struct bad_write {
    const char* name;
    const char* section;
    const char* key;
    std::string value;
};

class bad_write_test : public ini_file_test, public ::testing::WithParamInterface<bad_write> {};

// Names and values that would come back as something else are refused, and
// the file stays as it was.
TEST_P(bad_write_test, is_refused_and_the_file_is_untouched) {
    const std::string before = "[Params]\r\nHints=1\r\n";
    write_bytes(file(), before);
    ini_file ini(file());
    EXPECT_EQ(error_of([&] { ini.write_string(GetParam().section, GetParam().key, GetParam().value); }),
              "Unable to write to " + file());
    EXPECT_EQ(read_bytes(file()), before);
}

INSTANTIATE_TEST_SUITE_P(names, bad_write_test,
                         ::testing::Values(bad_write{"line_break_in_value", "Params", "Hints", "1\r\n[Evil]"},
                                           bad_write{"line_break_in_key", "Params", "A\nB", "1"},
                                           bad_write{"line_break_in_section", "Par\rams", "Hints", "1"},
                                           bad_write{"equals_in_key", "Params", "A=B", "1"},
                                           bad_write{"empty_key", "Params", "  ", "1"},
                                           bad_write{"comment_key", "Params", ";Hints", "1"},
                                           bad_write{"bracket_in_section", "Par]ams", "Hints", "1"},
                                           bad_write{"blank_before_value", "Params", "Hints", " 1"},
                                           bad_write{"tab_after_value", "Params", "Hints", "1\t"},
                                           bad_write{"value_longer_than_read", "Params", "Hints",
                                                     std::string(1024, '1')}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace horavia
