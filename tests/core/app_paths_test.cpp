// Where the data and the user's own files live, for the tree, a portable copy
// and an installed program, with a stand-in for the file system.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "platform/app_paths.h"
#include "support/temp_dir.h"

using namespace horavia;

namespace {

struct paths_case {
    const char* name;
    const char* program_dir;
    bool data_beside;
    bool writable;
    std::map<std::string, std::string> env;
    app_paths expected;
};

class app_paths_test : public ::testing::TestWithParam<paths_case> {};

TEST_P(app_paths_test, chooses_the_folders) {
    const paths_case& c = GetParam();
    const path_probe probe{[&c](const char* name) -> const char* {
                               const auto it = c.env.find(name);
                               return it == c.env.end() ? nullptr : it->second.c_str();
                           },
                           [&c](const std::string& path) {
                               return c.data_beside && path == std::string(c.program_dir) + "/country.dat";
                           },
                           [&c](const std::string&) { return c.writable; }};
    const app_paths p = choose_app_paths(c.program_dir, probe);
    EXPECT_EQ(p.data_dir, c.expected.data_dir);
    EXPECT_EQ(p.cities_dir, c.expected.cities_dir);
    EXPECT_EQ(p.config_dir, c.expected.config_dir);
    EXPECT_EQ(p.per_user, c.expected.per_user);
}

const std::map<std::string, std::string> home_only{{"HOME", "/home/ann"}};

INSTANTIATE_TEST_SUITE_P(
    cases, app_paths_test,
    ::testing::Values(
        paths_case{"build_tree_keeps_everything_beside_the_program",
                   "/src/build/app",
                   true,
                   true,
                   home_only,
                   {"/src/build/app/", "/src/build/app/", "/src/build/app/", false}},
        paths_case{
            "read_only_portable_copy_keeps_its_data_and_moves_the_user_files",
            "/media/cd/horavia",
            true,
            false,
            home_only,
            {"/media/cd/horavia/", "/home/ann/.local/share/horavia/", "/home/ann/.config/horavia/", true}},
        paths_case{"installed_reads_share_and_writes_xdg",
                   "/usr/bin",
                   false,
                   false,
                   {{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "/data/ann"}, {"XDG_CONFIG_HOME", "/cfg/ann/"}},
                   {"/usr/share/horavia/", "/data/ann/horavia/", "/cfg/ann/horavia/", true}},
        paths_case{
            "installed_in_a_writable_prefix_still_uses_xdg",
            "/opt/h/bin/",
            false,
            true,
            home_only,
            {"/opt/h/share/horavia/", "/home/ann/.local/share/horavia/", "/home/ann/.config/horavia/", true}},
        paths_case{
            "relative_xdg_values_are_ignored",
            "/usr/bin",
            false,
            false,
            {{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "rel/data"}, {"XDG_CONFIG_HOME", ""}},
            {"/usr/share/horavia/", "/home/ann/.local/share/horavia/", "/home/ann/.config/horavia/", true}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(prepare_user_folders, seeds_the_city_list_once_byte_for_byte) {
    horavia::testing::temp_dir dir;
    app_paths p;
    p.data_dir = dir.dir() + "share/";
    p.cities_dir = dir.dir() + "data/horavia/";
    p.config_dir = dir.dir() + "config/horavia/";
    p.per_user = true;
    std::filesystem::create_directories(p.data_dir);
    const std::string shipped = "Alpha\r\n1\r\n2\r\n3\r\n4\r\n\x1a";
    horavia::testing::write_bytes(p.data_file("city.dat"), shipped);

    prepare_user_folders(p);
    EXPECT_EQ(horavia::testing::read_bytes(p.city_file()), shipped);
    EXPECT_TRUE(std::filesystem::is_directory(p.config_dir));

    horavia::testing::write_bytes(p.city_file(), "mine");
    prepare_user_folders(p); // a later start leaves the user's own list alone
    EXPECT_EQ(horavia::testing::read_bytes(p.city_file()), "mine");
}

} // namespace
