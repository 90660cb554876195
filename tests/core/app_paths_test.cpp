// Where the data and the user's own files live, for the tree, a portable copy
// and an installed program, with a stand-in for the file system; and which
// folders may hold the user's files.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "platform/app_paths.h"
#include "platform/errors.h"
#include "support/error_of.h"
#include "support/temp_dir.h"

using namespace horavia;

namespace {

namespace fs = std::filesystem;

// An empty folder string means that no folder could be worked out. The folders are compared as
// plain strings, so the trailing '/' counts.
struct expected_paths {
    std::string data_dir;
    std::string cities_dir;
    std::string config_dir;
    bool per_user = false;
};

// One imagined machine: the fields up to env feed the probe, and expected is what must come out.
// database_home stands last, with a default, so that a row may leave it out.
struct paths_case {
    const char* name;
    const char* program_dir;
    bool data_beside;
    // The answer for whatever folder the probe is asked about, since its lambda ignores the path.
    bool writable;
    std::map<std::string, std::string> env;
    expected_paths expected;
    // Differs from the /home/ann of the environment, so a result shows which source the home came
    // from. An empty string stands for a user who has no home there either.
    const char* database_home = "/home/db";
};

class app_paths_test : public ::testing::TestWithParam<paths_case> {};

TEST_P(app_paths_test, chooses_the_folders) {
    const paths_case& c = GetParam();
    // The callables go by position: environment lookup, file test, writable test, home in the user
    // database. A variable missing from env gives null, while one set to "" gives an empty string,
    // as getenv does; the rows use both. The pointer handed out points into c.env, which outlives
    // the probe.
    const path_probe probe{[&c](const char* name) -> const char* {
                               const auto it = c.env.find(name);
                               return it == c.env.end() ? nullptr : it->second.c_str();
                           },
                           [&c](const std::string& path) {
                               // The one file that exists here is country.dat in the program's
                               // folder. The match is exact, so a row with data_beside set must
                               // write program_dir without a trailing '/', or this path would hold
                               // two.
                               return c.data_beside && path == std::string(c.program_dir) + "/country.dat";
                           },
                           [&c](const std::string&) { return c.writable; },
                           [&c] { return std::string(c.database_home); }};
    const app_paths p = choose_app_paths(c.program_dir, probe);
    EXPECT_EQ(p.data_dir, c.expected.data_dir);
    EXPECT_EQ(p.cities_dir, c.expected.cities_dir);
    EXPECT_EQ(p.config_dir, c.expected.config_dir);
    // False in a single row, the one with the data beside the program and a writable folder;
    // either of these alone is not enough.
    EXPECT_EQ(p.per_user, c.expected.per_user);
    // A report of missing data says the program's own folder was looked in first.
    std::string own = c.program_dir;
    // program_dir comes with or without its slash: "/usr/bin" becomes "/usr/bin/", and
    // "/opt/h/bin/" stays as it is. back() needs a non-empty string, so a row must name a folder.
    if (own.back() != '/')
        own += '/';
    EXPECT_EQ(p.data_not_beside, c.data_beside ? "" : own);
}

// With HOME alone, the user's folders are the defaults below it, .local/share/horavia/ and
// .config/horavia/.
const std::map<std::string, std::string> home_only{{"HOME", "/home/ann"}};

// The last folder of the path gives way to lib/horavia, whatever it is called: "app" goes just as
// "bin" does. Trailing slashes have to be dropped first, even two of them, or "/src/build/app//"
// would lose an empty name and keep "app".
TEST(app_paths, the_window_library_is_in_lib_horavia_beside_the_program_folder) {
    EXPECT_EQ(window_library_file("/usr/bin"), "/usr/lib/horavia/libhoravia_window.so");
    EXPECT_EQ(window_library_file("/opt/h/bin/"), "/opt/h/lib/horavia/libhoravia_window.so");
    EXPECT_EQ(window_library_file("/src/build/app//"), "/src/build/lib/horavia/libhoravia_window.so");
}

// With country.dat beside the program the data is read there, otherwise from a share folder next
// to the program's: "/opt/h/bin/" gives "/opt/h/share/horavia/". The user's files stay beside the
// program when the data does and the folder is writable. Otherwise each folder is its XDG variable
// with "horavia/" added, if that value is an absolute path, and else the default below the home.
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
            {"/usr/share/horavia/", "/home/ann/.local/share/horavia/", "/home/ann/.config/horavia/", true}},
        // With HOME unset, a shared folder such as /tmp would let another
        // user prepare the folders: the user database knows the real home.
        paths_case{
            "home_unset_takes_the_user_database",
            "/usr/bin",
            false,
            false,
            {},
            {"/usr/share/horavia/", "/home/db/.local/share/horavia/", "/home/db/.config/horavia/", true}},
        paths_case{
            "home_relative_takes_the_user_database",
            "/usr/bin",
            false,
            false,
            {{"HOME", "ann"}},
            {"/usr/share/horavia/", "/home/db/.local/share/horavia/", "/home/db/.config/horavia/", true}},
        paths_case{"no_home_anywhere_leaves_the_folders_unset",
                   "/usr/bin",
                   false,
                   false,
                   {{"HOME", ""}},
                   {"/usr/share/horavia/", "", "", true},
                   ""},
        paths_case{"no_home_but_xdg_values_keep_them",
                   "/usr/bin",
                   false,
                   false,
                   {{"XDG_DATA_HOME", "/data/ann"}},
                   {"/usr/share/horavia/", "/data/ann/horavia/", "", true},
                   ""}),
    [](const auto& row) { return std::string(row.param.name); });

// Paths of an installed copy moved into the scratch folder. Just data_dir is created: the user's
// two folders are left for prepare_user_folders to make. The strings are joined without a
// separator, so dir.dir() has to end in '/'.
app_paths per_user_in(const horavia::testing::temp_dir& dir) {
    app_paths p;
    p.data_dir = dir.dir() + "share/";
    p.cities_dir = dir.dir() + "data/horavia/";
    p.config_dir = dir.dir() + "config/horavia/";
    p.per_user = true;
    std::filesystem::create_directories(p.data_dir);
    return p;
}

TEST(prepare_user_folders, seeds_the_city_list_once_byte_for_byte) {
    horavia::testing::temp_dir dir;
    const app_paths p = per_user_in(dir);
    // The CR LF line ends and the closing 0x1a byte would not survive a copy made line by line or
    // as text, so equality shows that the bytes were copied raw.
    const std::string shipped = "Alpha\r\n1\r\n2\r\n3\r\n4\r\n\x1a";
    horavia::testing::write_bytes(p.data_file("city.dat"), shipped);

    prepare_user_folders(p);
    EXPECT_EQ(horavia::testing::read_bytes(p.city_file()), shipped);
    EXPECT_TRUE(std::filesystem::is_directory(p.config_dir));

    // Unlike the shipped list in content and length, so a second copy over it would show.
    horavia::testing::write_bytes(p.city_file(), "mine");
    prepare_user_folders(p); // a later start leaves the user's own list alone
    EXPECT_EQ(horavia::testing::read_bytes(p.city_file()), "mine");
}

TEST(prepare_user_folders, makes_every_new_folder_private) {
    horavia::testing::temp_dir dir;
    // With no mask, the modes seen below are those prepare_user_folders sets itself; a mask of 077
    // would make even a careless 0777 look private. The mask belongs to the whole process, so it
    // is put back before the checks.
    const mode_t old_mask = ::umask(0);
    prepare_user_folders(per_user_in(dir));
    ::umask(old_mask);
    // The folders in between count too: "data" and "config" are made on the way to the ones asked
    // for and must be 0700 as well.
    for (const char* made : {"data", "data/horavia", "config", "config/horavia"})
        EXPECT_EQ(fs::status(dir.path() / made).permissions(), fs::perms::owner_all) << made;
}

// Only config_dir is missing while cities_dir is usable, so both must be looked at before the
// first folder is made; otherwise cities_dir would exist after the failure.
TEST(prepare_user_folders, without_a_home_folder_makes_nothing_and_says_so) {
    horavia::testing::temp_dir dir;
    app_paths p = per_user_in(dir);
    p.config_dir.clear();
    EXPECT_EQ(horavia::testing::error_of([&] { prepare_user_folders(p); }), msg_no_home_folder);
    EXPECT_FALSE(fs::exists(p.cities_dir));
}

// A folder for the user's files, or one above it, in a state another user
// could have left it in. Each is refused with the folder named.
struct folder_case {
    // Becomes part of the test's name, so it holds just letters, digits and underscores and is not
    // repeated.
    const char* name;
    const char* at_fault; // below the scratch folder
    // Runs after both folders are in place and private, and damages one thing below root.
    std::function<void(const fs::path& root)> spoil;
    io_error_kind kind;
    bool needs_root; // giving a folder to another user needs root
};

class private_folder_test : public ::testing::TestWithParam<folder_case> {};

// Each row starts from folders that exist already, so this covers the checks on what is found, not
// the making of new folders. The refusal must name the folder at fault, which may be a parent of
// the one wanted.
TEST_P(private_folder_test, refuses_a_folder_others_could_use) {
    const folder_case& c = GetParam();
    // The effective user decides whether chown may give a folder away, so that is the one asked
    // for. The skip leaves the test before anything is created.
    if (c.needs_root && ::geteuid() != 0)
        GTEST_SKIP() << "needs root to give a folder to another user";
    horavia::testing::temp_dir dir;
    const app_paths p = per_user_in(dir);
    fs::create_directories(p.cities_dir);
    fs::create_directories(p.config_dir);
    // create_directories takes its mode from the umask, which may let the group write. Setting
    // 0700 here keeps these two folders from being refused for a reason other than the row's own.
    fs::permissions(p.cities_dir, fs::perms::owner_all);
    fs::permissions(p.config_dir, fs::perms::owner_all);
    c.spoil(dir.path());
    try {
        prepare_user_folders(p);
        // FAIL records the failure and returns from the test, so the check after the handler runs
        // only when an io_error was caught.
        FAIL() << "accepted";
    } catch (const io_error& e) {
        EXPECT_EQ(e.kind(), c.kind);
        // Normalising evens out doubled slashes but keeps a trailing one, and "data" and "data/"
        // are different paths. So at_fault ends in '/', as the file named in the error must.
        EXPECT_EQ(fs::path(e.file()).lexically_normal(), (dir.path() / c.at_fault).lexically_normal());
    }
    EXPECT_FALSE(fs::exists(p.city_file()));
}

// An ASSERT needs a function that returns void, and it leaves just this helper: after a failed
// chown the test is marked as failed but still runs on.
void give_to_nobody(const fs::path& p) {
    ASSERT_EQ(::chown(p.c_str(), 65534, 65534), 0);
}

// Rows that call give_to_nobody set needs_root; the others change modes or entries the user owns.
// Folders above are covered because whoever may write to a parent can rename the private folder
// and put another in its place, whatever the mode of the folder itself.
INSTANTIATE_TEST_SUITE_P(
    cases, private_folder_test,
    ::testing::Values(folder_case{"another_users_folder", "data/horavia/",
                                  [](const fs::path& r) { give_to_nobody(r / "data/horavia"); },
                                  io_error_kind::folder_not_owned, true},
                      folder_case{
                          "a_folder_everyone_may_write", "config/horavia/",
                          [](const fs::path& r) { fs::permissions(r / "config/horavia", fs::perms::all); },
                          io_error_kind::folder_open_to_others, false},
                      folder_case{"a_folder_the_group_may_write", "data/horavia/",
                                  [](const fs::path& r) {
                                      // This is 0770: other users have no access at all, yet write
                                      // access for the group is enough for a refusal.
                                      fs::permissions(r / "data/horavia",
                                                      fs::perms::owner_all | fs::perms::group_all);
                                  },
                                  io_error_kind::folder_open_to_others, false},
                      folder_case{"another_user_owns_the_folder_above", "data/",
                                  [](const fs::path& r) { give_to_nobody(r / "data"); },
                                  io_error_kind::folder_not_owned, true},
                      folder_case{"everyone_may_replace_the_folder_above", "config/",
                                  [](const fs::path& r) { fs::permissions(r / "config", fs::perms::all); },
                                  io_error_kind::folder_open_to_others, false},
                      folder_case{"a_link_to_another_users_folder", "data/horavia/",
                                  [](const fs::path& r) {
                                      // The target is private in its mode, so its owner is the one
                                      // thing wrong with it. It is reached through the link, yet
                                      // the error names the link's place, data/horavia/, not
                                      // "theirs".
                                      fs::create_directory(r / "theirs");
                                      fs::permissions(r / "theirs", fs::perms::owner_all);
                                      give_to_nobody(r / "theirs");
                                      // The link needs the folder's name, so the folder goes
                                      // first; fs::remove takes away a directory only while it is
                                      // empty.
                                      fs::remove(r / "data/horavia");
                                      fs::create_directory_symlink(r / "theirs", r / "data/horavia");
                                  },
                                  io_error_kind::folder_not_owned, true},
                      folder_case{"a_file_in_the_folders_place", "config/horavia/",
                                  [](const fs::path& r) {
                                      // A plain file cannot take the name while the folder has it.
                                      // The error still names the place with a trailing '/', as
                                      // for a folder.
                                      fs::remove(r / "config/horavia");
                                      horavia::testing::write_bytes((r / "config/horavia").string(), "x");
                                  },
                                  io_error_kind::access_denied, false}),
    [](const auto& row) { return std::string(row.param.name); });

// Everyone may write to "shared", which alone is refused in the table above. The sticky bit makes
// the difference: in such a folder an entry can be renamed or removed only by its owner, the
// folder's owner or root, so "mine" cannot be exchanged by other users.
TEST(check_private_folder, takes_a_sticky_shared_folder_above_as_tmp_is) {
    horavia::testing::temp_dir dir;
    fs::create_directories(dir.path() / "shared/mine");
    fs::permissions(dir.path() / "shared", fs::perms::all | fs::perms::sticky_bit);
    fs::permissions(dir.path() / "shared/mine", fs::perms::owner_all);
    EXPECT_NO_THROW(check_private_folder(dir.file("shared/mine")));
}

// Two starts on the same files must meet under one bus name, however the
// folders are spelt; other files must not.
TEST(instance_name, is_one_per_set_of_files) {
    horavia::testing::temp_dir dir;
    fs::create_directories(dir.path() / "a");
    fs::create_directories(dir.path() / "b");
    // Another spelling of folder "a": the strings differ, so the name has to come from the folder
    // the path leads to.
    fs::create_directory_symlink(dir.path() / "a", dir.path() / "link");
    app_paths p;
    p.cities_dir = p.config_dir = dir.file("a") + "/";
    app_paths same = p;
    same.cities_dir = same.config_dir = dir.file("link") + "/";
    app_paths other = p;
    // cities_dir is still the same, so config_dir alone must be enough to change the name.
    other.config_dir = dir.file("b") + "/";
    const std::string name = instance_name(p);
    EXPECT_EQ(instance_name(same), name);
    EXPECT_NE(instance_name(other), name);
    // A valid bus name: dot-separated elements of letters, digits and '_', none starting with a digit.
    EXPECT_EQ(name.rfind("org.horavia.Horavia.files_", 0), 0u);
    // The part after the prefix has 16 characters however long the paths are. It may begin with a
    // digit, because it continues the element "files_" and does not start a new one.
    EXPECT_EQ(name.size(), std::string("org.horavia.Horavia.files_").size() + 16);
    EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_."),
              std::string::npos);
}

} // namespace
