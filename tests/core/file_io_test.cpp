#include "platform/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "support/error_of.h"
#include "support/temp_dir.h"

namespace horavia {
namespace {

namespace fs = std::filesystem;
using testing::immutable_guard;
using testing::read_bytes;
using testing::temp_dir;
using testing::write_bytes;

using testing::io_error_kind_of;

// Nothing but the named files: no temporary file may be left behind.
std::vector<std::string> names_in(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

const std::string binary_content = std::string("a\r\nb\nc\rd\x1a"
                                               "e\0f\xff",
                                               13);

TEST(read_whole_file, returns_every_byte_including_ctrl_z_and_nul) {
    temp_dir dir;
    write_bytes(dir.file("city.dat"), binary_content);
    EXPECT_EQ(read_whole_file(dir.file("city.dat")), binary_content);
}

TEST(read_whole_file, reports_why_it_cannot_read) {
    temp_dir dir;
    write_bytes(dir.file("plain"), "x");
    fs::create_directory(dir.path() / "folder");
    EXPECT_EQ(io_error_kind_of([&] { read_whole_file(dir.file("missing.dat")); }),
              io_error_kind::file_not_found);
    EXPECT_EQ(io_error_kind_of([&] { read_whole_file(dir.file("no_dir/city.dat")); }),
              io_error_kind::file_not_found);
    EXPECT_EQ(io_error_kind_of([&] { read_whole_file(dir.file("plain/city.dat")); }),
              io_error_kind::file_not_found);
    EXPECT_EQ(io_error_kind_of([&] { read_whole_file(dir.file("folder")); }), io_error_kind::access_denied);
}

TEST(replace_file, creates_a_new_file_with_exactly_the_content) {
    temp_dir dir;
    replace_file(dir.file("city.dat"), binary_content);
    EXPECT_EQ(read_bytes(dir.file("city.dat")), binary_content);
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"city.dat"});
}

TEST(replace_file, replaces_a_longer_file_and_keeps_its_permissions) {
    temp_dir dir;
    write_bytes(dir.file("city.dat"), std::string(1000, 'x'));
    ::chmod(dir.file("city.dat").c_str(), 0640);
    replace_file(dir.file("city.dat"), "short");
    EXPECT_EQ(read_bytes(dir.file("city.dat")), "short");
    EXPECT_EQ(fs::status(dir.path() / "city.dat").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"city.dat"});
}

TEST(replace_file, empty_content_gives_an_empty_file) {
    temp_dir dir;
    write_bytes(dir.file("city.dat"), "old");
    replace_file(dir.file("city.dat"), "");
    EXPECT_TRUE(fs::exists(dir.path() / "city.dat"));
    EXPECT_EQ(fs::file_size(dir.path() / "city.dat"), 0u);
}

TEST(replace_file, a_missing_folder_is_access_denied) {
    temp_dir dir;
    EXPECT_EQ(io_error_kind_of([&] { replace_file(dir.file("gone/city.dat"), "x"); }),
              io_error_kind::access_denied);
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{});
}

TEST(replace_file, a_folder_in_place_of_the_file_is_left_alone) {
    temp_dir dir;
    fs::create_directory(dir.path() / "city.dat");
    write_bytes(dir.file("city.dat/inside"), "kept");
    EXPECT_EQ(io_error_kind_of([&] { replace_file(dir.file("city.dat"), "x"); }),
              io_error_kind::access_denied);
    EXPECT_EQ(read_bytes(dir.file("city.dat/inside")), "kept");
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"city.dat"});
}

// The rename over a file that may not be replaced fails after the temporary
// file was written: the old file stays whole and the temporary file goes.
TEST(replace_file, a_file_that_may_not_be_replaced_stays_whole) {
    temp_dir dir;
    write_bytes(dir.file("city.dat"), "old content\r\n");
    immutable_guard locked(dir.file("city.dat"));
    if (!locked.active())
        GTEST_SKIP() << "cannot set the immutable flag here";
    EXPECT_EQ(io_error_kind_of([&] { replace_file(dir.file("city.dat"), "new"); }),
              io_error_kind::access_denied);
    EXPECT_EQ(read_bytes(dir.file("city.dat")), "old content\r\n");
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"city.dat"});
}

// Here not even the temporary file can be created.
TEST(replace_file, a_folder_that_may_not_change_keeps_the_old_file) {
    temp_dir dir;
    fs::create_directory(dir.path() / "app");
    write_bytes(dir.file("app/city.dat"), "old content\r\n");
    immutable_guard locked(dir.file("app"));
    if (!locked.active())
        GTEST_SKIP() << "cannot set the immutable flag here";
    EXPECT_EQ(io_error_kind_of([&] { replace_file(dir.file("app/city.dat"), "new"); }),
              io_error_kind::access_denied);
    EXPECT_EQ(read_bytes(dir.file("app/city.dat")), "old content\r\n");
    EXPECT_EQ(names_in(dir.path() / "app"), std::vector<std::string>{"city.dat"});
}

} // namespace
} // namespace horavia
