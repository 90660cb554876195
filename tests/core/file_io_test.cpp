/*
 * Exercises the file reading and writing functions against a real Linux file system, checking both
 * the result and what is left in the folder afterwards. A typical test builds its files in a
 * temp_dir, makes one call, then compares the bytes, the error kind, the permissions and the
 * sorted directory listing. Situations that would disturb the whole test process, such as failing
 * writes, dropped privileges or a read that may hang, run through in_child, and the string it
 * brings back is checked in the parent. Tests that need a mount or the immutable flag skip
 * themselves where the system refuses. The closing parameterised group repeats the main promises
 * for both values of temp_file_start.
 */
#include "platform/file_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "support/child_process.h"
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
    // The iterator gives entries in no specified order, so the names are sorted to compare equal
    // to a fixed list. Hidden names are included, which is what lets a forgotten .city.dat.tmp
    // file show up; subfolders are named but not entered.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Mixes CR LF, a lone LF, a lone CR, Ctrl-Z, NUL and 0xff, so that any text translation or C
// string handling changes it. The literal is split because \x1a followed by e would be taken as
// one longer hex escape. The length must be given: 9 bytes before the split and 4 after make 13,
// while a constructor without it would stop at the NUL after 10. Change the count together with
// the text.
const std::string binary_content = std::string("a\r\nb\nc\rd\x1a"
                                               "e\0f\xff",
                                               13);

TEST(read_whole_file, returns_every_byte_including_ctrl_z_and_nul) {
    temp_dir dir;
    write_bytes(dir.file("city.dat"), binary_content);
    EXPECT_EQ(read_whole_file(dir.file("city.dat")), binary_content);
}

// Files around the limit, and past the sizes a first read would take at once.
TEST(read_file_at_most, returns_the_whole_file_up_to_the_limit_and_nothing_past_it) {
    // One file size against one limit. A file exactly as long as the limit is still read: 10 bytes
    // at limit 10 give the content, 11 bytes at limit 10 give an empty optional rather than the
    // first 10 bytes.
    struct row {
        std::size_t size;
        std::size_t limit;
        // Whether content is expected back, which holds exactly when size <= limit.
        bool read;
    };
    const row rows[] = {{0, 0, true},           {0, 10, true},          {10, 10, true},
                        {11, 10, false},        {100000, 100000, true}, {100001, 100000, false},
                        {300000, 1000000, true}};
    temp_dir dir;
    for (const row& r : rows) {
        // Filled with the repeating alphabet so that blocks joined in the wrong order show up. A
        // block of 4096 bytes, for instance, is 157 alphabets and 14 letters, so its neighbour
        // starts at a different letter.
        std::string content(r.size, '\0');
        for (std::size_t i = 0; i < r.size; ++i)
            content[i] = static_cast<char>('a' + i % 26);
        write_bytes(dir.file("f"), content);
        const std::optional<std::string> got = read_file_at_most(dir.file("f"), r.limit);
        SCOPED_TRACE(std::to_string(r.size) + " bytes, at most " + std::to_string(r.limit));
        // Must be an ASSERT: it leaves the test before the optional is dereferenced below when
        // content was expected but none came.
        ASSERT_EQ(got.has_value(), r.read);
        if (r.read) {
            EXPECT_EQ(*got, content);
        }
    }
}

// A file of the kernel's tells a size of 0 and has more to read all the same.
TEST(read_file_at_most, reads_a_file_whose_size_reads_as_nothing) {
    // The limit of 1 MiB only has to be far above what the kernel writes here. The size reported
    // by stat cannot be used to decide how much to read, so the reader has to go on until the end
    // of the file.
    const std::optional<std::string> status = read_file_at_most("/proc/self/status", 1 << 20);
    ASSERT_TRUE(status.has_value());
    // rfind with position 0 can match only at the start, so this is a prefix test that does not
    // search the rest of the text.
    EXPECT_EQ(status->rfind("Name:", 0), 0u);
    // The text starts with the five bytes of "Name:" and goes on, so a limit of 5 is passed. A
    // reader that trusted the reported size of 0 would wrongly find the file within the limit.
    EXPECT_FALSE(read_file_at_most("/proc/self/status", 5).has_value());
}

TEST(read_whole_file, reports_why_it_cannot_read) {
    temp_dir dir;
    write_bytes(dir.file("plain"), "x");
    fs::create_directory(dir.path() / "folder");
    EXPECT_EQ(io_error_kind_of([&] { read_whole_file(dir.file("missing.dat")); }),
              io_error_kind::file_not_found);
    EXPECT_EQ(io_error_kind_of([&] { read_whole_file(dir.file("no_dir/city.dat")); }),
              io_error_kind::file_not_found);
    // Here a plain file stands where a folder is needed. The system reports that differently from
    // a missing name, yet for a reader both must come out as file_not_found.
    EXPECT_EQ(io_error_kind_of([&] { read_whole_file(dir.file("plain/city.dat")); }),
              io_error_kind::file_not_found);
    EXPECT_EQ(io_error_kind_of([&] { read_whole_file(dir.file("folder")); }), io_error_kind::not_a_file);
}

// What the error names, or "" when there is none.
template <typename F> std::string file_of_error(F action) {
    // Only io_error is caught; another exception type passes through and fails the calling test.
    // The empty string therefore means that the action finished, or that an io_error carried no
    // file name.
    try {
        action();
    } catch (const io_error& e) {
        return e.file();
    }
    return "";
}

// In place of a data file: things that never end, or never begin. None may
// be waited on or read into memory; each is refused with its name.
struct not_a_data_file_case {
    // Becomes the last part of the test's name, so it must be unique among the cases and hold only
    // letters, digits and underscores.
    const char* name;
    // A plain function pointer, so the lambdas given for it cannot capture anything; the path is
    // handed in because the temporary folder exists only once the test runs.
    void (*make)(const std::string& path);
    io_error_kind kind;
};

class not_a_data_file_test : public ::testing::TestWithParam<not_a_data_file_case> {};

TEST_P(not_a_data_file_test, is_refused_at_once_and_named) {
    temp_dir dir;
    const std::string path = dir.file("city.dat");
    GetParam().make(path);
    // A child, so that a read that waits for ever fails the test instead of hanging it.
    const std::string answer = testing::in_child([] { ::alarm(5); },
                                                 [&] {
                                                     try {
                                                         read_whole_file(path);
                                                         // Reached only if the read returned content, so the
                                                         // comparison below fails with a word that tells what
                                                         // happened.
                                                         return std::string("read");
                                                     } catch (const io_error& e) {
                                                         return std::string(e.what()) + " " + e.file();
                                                     }
                                                 });
    // Kind and name are checked in one string: the text for the expected kind, a space, then the
    // path as the caller gave it. For the two links this is the path of the link, not of the
    // device behind it.
    EXPECT_EQ(answer, std::string(io_error_text(GetParam().kind)) + " " + path);
}

INSTANTIATE_TEST_SUITE_P(
    cases, not_a_data_file_test,
    ::testing::Values(
        not_a_data_file_case{"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
                             io_error_kind::not_a_file},
        not_a_data_file_case{"link_to_an_endless_device",
                             [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
                             io_error_kind::not_a_file},
        not_a_data_file_case{"link_to_an_empty_device",
                             [](const std::string& p) { fs::create_symlink("/dev/null", p); },
                             io_error_kind::not_a_file},
        not_a_data_file_case{"folder", [](const std::string& p) { fs::create_directory(p); },
                             io_error_kind::not_a_file},
        not_a_data_file_case{"file_beyond_any_real_size",
                             [](const std::string& p) {
                                 // resize_file works only on a file that exists, so one byte is
                                 // written first and the file is then stretched.
                                 write_bytes(p, "x");
                                 fs::resize_file(p, max_file_bytes + 1); // sparse: no disk used
                             },
                             io_error_kind::file_too_large}),
    [](const auto& row) { return std::string(row.param.name); });

// Together with the case of max_file_bytes + 1 above, this pins the limit as inclusive. The file
// takes hardly any disk space, but the returned string really holds max_file_bytes bytes, so the
// test needs that much memory.
TEST(read_whole_file, reads_a_file_of_the_largest_size_allowed) {
    temp_dir dir;
    write_bytes(dir.file("world.bmp"), "x");
    fs::resize_file(dir.path() / "world.bmp", max_file_bytes);
    EXPECT_EQ(read_whole_file(dir.file("world.bmp")).size(), max_file_bytes);
}

// The user is told which file failed, for writing as for reading.
TEST(file_errors, name_the_file_they_are_about) {
    temp_dir dir;
    write_bytes(dir.file("city.dat"), "old");
    EXPECT_EQ(file_of_error([&] { read_whole_file(dir.file("gone.dat")); }), dir.file("gone.dat"));
    EXPECT_EQ(file_of_error([&] { replace_file(dir.file("gone/city.dat"), "x"); }),
              dir.file("gone/city.dat"));
    EXPECT_EQ(file_of_error([&] { create_new_file(dir.file("gone/city.dat.bak"), "x"); }),
              dir.file("gone/city.dat.bak"));
    // The writes fail only inside the child, so the parent can still write files and report. The
    // failure happens while new content is being written, yet the error must name city.dat as the
    // user knows it and not a temporary file.
    const std::string answer = testing::in_child(testing::make_disk_full, [&] {
        return file_of_error([&] { replace_file(dir.file("city.dat"), "new content"); });
    });
    EXPECT_EQ(answer, dir.file("city.dat"));
}

TEST(replace_file, creates_a_new_file_with_exactly_the_content) {
    temp_dir dir;
    replace_file(dir.file("city.dat"), binary_content);
    EXPECT_EQ(read_bytes(dir.file("city.dat")), binary_content);
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"city.dat"});
}

TEST(replace_file, replaces_a_longer_file_and_keeps_its_permissions) {
    temp_dir dir;
    // The old file is far longer than the new content: if it were overwritten without being cut,
    // 995 of the old bytes would follow "short". The mode 0640 set next differs from the usual
    // 0644, so a file given default permissions would be noticed.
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

// The same missing folder that reads as file_not_found is folder_not_found when writing, since for
// a save it is the folder that is lacking. The empty listing shows that the folder is not created
// on the way.
TEST(replace_file, a_missing_folder_is_folder_not_found) {
    temp_dir dir;
    EXPECT_EQ(io_error_kind_of([&] { replace_file(dir.file("gone/city.dat"), "x"); }),
              io_error_kind::folder_not_found);
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{});
}

TEST(replace_file, a_file_in_place_of_the_folder_is_folder_not_found) {
    temp_dir dir;
    write_bytes(dir.file("gone"), "kept");
    EXPECT_EQ(io_error_kind_of([&] { replace_file(dir.file("gone/city.dat"), "x"); }),
              io_error_kind::folder_not_found);
    EXPECT_EQ(read_bytes(dir.file("gone")), "kept");
}

TEST(replace_file, a_folder_in_place_of_the_file_is_left_alone) {
    temp_dir dir;
    fs::create_directory(dir.path() / "city.dat");
    // A file inside makes the folder non-empty, so the test also notices if its contents were
    // removed to make room for the new file.
    write_bytes(dir.file("city.dat/inside"), "kept");
    EXPECT_EQ(io_error_kind_of([&] { replace_file(dir.file("city.dat"), "x"); }), io_error_kind::not_a_file);
    EXPECT_EQ(read_bytes(dir.file("city.dat/inside")), "kept");
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"city.dat"});
}

// The rename over a file that may not be replaced fails after the temporary
// file was written: the old file stays whole and the temporary file goes.
TEST(replace_file, a_file_that_may_not_be_replaced_stays_whole) {
    temp_dir dir;
    write_bytes(dir.file("city.dat"), "old content\r\n");
    // The flag goes on after the content is written, since an immutable file takes no writes. The
    // guard is declared after dir and so is destroyed before it; a file that is still immutable
    // could not be deleted with the folder.
    immutable_guard locked(dir.file("city.dat"));
    // Setting the flag needs a privilege and a file system that supports it, so a refusal skips
    // the test instead of failing it.
    if (!locked.active())
        GTEST_SKIP() << "cannot set the immutable flag here";
    EXPECT_EQ(io_error_kind_of([&] { replace_file(dir.file("city.dat"), "new"); }),
              io_error_kind::access_denied);
    EXPECT_EQ(read_bytes(dir.file("city.dat")), "old content\r\n");
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"city.dat"});
}

// The folder takes no temporary file, but the file itself may be written:
// it is rewritten where it stands.
TEST(replace_file, a_folder_that_may_not_change_gets_the_file_rewritten_in_place) {
    temp_dir dir;
    fs::create_directory(dir.path() / "app");
    write_bytes(dir.file("app/city.dat"), std::string(100, 'o'));
    // In an immutable folder no name can be added, removed or renamed, but files already there can
    // still be written. The lock is on the subfolder, which leaves the temporary folder around it
    // alone.
    immutable_guard locked(dir.file("app"));
    if (!locked.active())
        GTEST_SKIP() << "cannot set the immutable flag here";
    // Rewriting in place must also cut the file: 100 old bytes become 3.
    replace_file(dir.file("app/city.dat"), "new");
    EXPECT_EQ(read_bytes(dir.file("app/city.dat")), "new");
    EXPECT_EQ(names_in(dir.path() / "app"), std::vector<std::string>{"city.dat"});
}

// --- as a user whose permissions apply ------------------------------------------

// The folder and its files as the test sets them up, then one save by a user
// without root's powers. Answers the error text, or "saved".
std::string save_as_other_user(const std::string& path, const std::string& content) {
    // Root passes the permission checks these tests are about, so the save runs in a child that
    // gives up its powers. The parent keeps its own and can still read and clean up. The error
    // comes back as text because the child's answer is a string.
    return testing::in_child(testing::become_unprivileged, [&] {
        const std::string err = testing::error_of<io_error>([&] { replace_file(path, content); });
        return err.empty() ? std::string("saved") : err;
    });
}

TEST(replace_file, a_read_only_file_in_a_writable_folder_is_access_denied) {
    temp_dir dir;
    // Opens the temporary folder to the other user, so that a refusal can come only from the
    // file's own mode. A rename needs write permission on the folder and not on the file, so it
    // alone would replace a read-only file.
    fs::permissions(dir.path(), fs::perms::all);
    write_bytes(dir.file("city.dat"), "old\r\n");
    fs::permissions(dir.file("city.dat"),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(save_as_other_user(dir.file("city.dat"), "new"), io_error_text(io_error_kind::access_denied));
    EXPECT_EQ(read_bytes(dir.file("city.dat")), "old\r\n");
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"city.dat"});
}

TEST(replace_file, a_writable_file_in_a_read_only_folder_is_saved_in_place) {
    temp_dir dir;
    write_bytes(dir.file("city.dat"), std::string(5000, 'o'));
    // 0777 without the three execute bits is 0666, so the other user may write the file itself.
    fs::permissions(dir.file("city.dat"), fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec &
                                              ~fs::perms::others_exec);
    // 0755: others may enter and list the folder but not create a temporary file in it. That
    // leaves writing into the existing file as the only way to save, again with a much shorter
    // content.
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    EXPECT_EQ(save_as_other_user(dir.file("city.dat"), "shorter"), "saved");
    EXPECT_EQ(read_bytes(dir.file("city.dat")), "shorter");
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"city.dat"});
}

TEST(replace_file, a_new_file_in_a_read_only_folder_is_access_denied) {
    temp_dir dir;
    // The folder is 0705 and city.dat does not exist, so there is neither room for a temporary
    // file nor an old file to rewrite in place.
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    EXPECT_EQ(save_as_other_user(dir.file("city.dat"), "new"), io_error_text(io_error_kind::access_denied));
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{});
}

// --- symbolic links ----------------------------------------------------------------

TEST(replace_file, a_symbolic_link_stays_and_its_target_gets_the_content) {
    temp_dir dir;
    fs::create_directory(dir.path() / "real");
    write_bytes(dir.file("real/cities.txt"), "old");
    // A relative target counts from the folder that holds the link, not from the working directory
    // of the process.
    fs::create_symlink("real/cities.txt", dir.path() / "city.dat");               // relative
    fs::create_symlink(dir.path() / "city.dat", dir.path() / "link_to_link.dat"); // absolute, two hops
    replace_file(dir.file("city.dat"), "new");
    // Goes from link_to_link.dat to city.dat and on to real/cities.txt. Stopping after one hop
    // would turn city.dat into a plain file and leave "new" in the target.
    replace_file(dir.file("link_to_link.dat"), "newer");
    EXPECT_TRUE(fs::is_symlink(dir.path() / "city.dat"));
    EXPECT_TRUE(fs::is_symlink(dir.path() / "link_to_link.dat"));
    EXPECT_EQ(read_bytes(dir.file("real/cities.txt")), "newer");
    // A temporary file made beside the target instead of beside the link would be left here, so
    // this folder is listed as well.
    EXPECT_EQ(names_in(dir.path() / "real"), std::vector<std::string>{"cities.txt"});
}

TEST(replace_file, a_dangling_link_gets_its_target_created) {
    temp_dir dir;
    // The target does not exist yet; the save has to create elsewhere.dat and not put a plain file
    // in place of the link.
    fs::create_symlink("elsewhere.dat", dir.path() / "city.dat");
    replace_file(dir.file("city.dat"), "new");
    EXPECT_TRUE(fs::is_symlink(dir.path() / "city.dat"));
    EXPECT_EQ(read_bytes(dir.file("elsewhere.dat")), "new");
}

TEST(replace_file, a_loop_of_links_is_access_denied) {
    temp_dir dir;
    fs::create_symlink("b.dat", dir.path() / "a.dat");
    fs::create_symlink("a.dat", dir.path() / "b.dat");
    // Following a.dat leads to b.dat and back without end, so there is no target to write. The
    // save must give up with an error and leave the links as they are.
    EXPECT_EQ(io_error_kind_of([&] { replace_file(dir.file("a.dat"), "x"); }), io_error_kind::access_denied);
    EXPECT_TRUE(fs::is_symlink(dir.path() / "a.dat"));
}

// --- leftovers of a killed save ---------------------------------------------------

TEST(replace_file, removes_what_a_killed_save_left_and_nothing_else) {
    temp_dir dir;
    // Near misses of the temporary name pattern: no leading dot, a suffix of three or seven
    // characters instead of six, another file's name, and a hyphen among the six. city.dat is
    // itself in the list, so after the save the expected listing is this list, sorted.
    const std::vector<std::string> users_files = {"city.dat",
                                                  "city.dat.backup",
                                                  "city.dat.tmp.abcdef",
                                                  ".city.dat.tmp.abc",
                                                  ".city.dat.tmp.abcdefg",
                                                  ".zones.dat.tmp.Abc123",
                                                  ".city.dat.tmp.ab-def"};
    for (const std::string& name : users_files)
        write_bytes(dir.file(name), "mine");
    write_bytes(dir.file(".city.dat.tmp.Ab3xQ9"), "left by a kill");
    write_bytes(dir.file(".city.dat.tmp.zzzzzz"), "left by another kill");
    replace_file(dir.file("city.dat"), "new");
    std::vector<std::string> expected = users_files;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names_in(dir.path()), expected);
    EXPECT_EQ(read_bytes(dir.file("city.dat.backup")), "mine");
}

// A save that runs at the same moment holds a lock on its temporary file.
TEST(replace_file, leaves_the_temporary_file_of_a_save_still_running) {
    temp_dir dir;
    const std::string running = dir.file(".city.dat.tmp.Run123");
    write_bytes(running, "being written");
    // A lock taken by flock belongs to the open file description, so it also stands against
    // another open of the same file in this very process. No second process is needed to play the
    // running save.
    const int fd = ::open(running.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    replace_file(dir.file("city.dat"), "new");
    EXPECT_TRUE(fs::exists(running));
    ::close(fd);
    // Closing the only descriptor released the lock, so the same file now counts as a leftover and
    // the next save removes it.
    replace_file(dir.file("city.dat"), "newer");
    EXPECT_FALSE(fs::exists(running));
}

TEST(replace_file, temporary_names_are_told_apart_from_the_users_files) {
    // The accepted form is a dot, the file's name, .tmp. and exactly six letters or digits. Each
    // line below breaks one part of it: the file's name, the dot, the length, the kind of
    // character, the middle word.
    EXPECT_TRUE(is_temp_file_name(".city.dat.tmp.Ab3xQ9", "city.dat"));
    EXPECT_FALSE(is_temp_file_name(".city.dat.tmp.Ab3xQ9", "zones.dat"));
    EXPECT_FALSE(is_temp_file_name("city.dat.tmp.Ab3xQ9", "city.dat"));
    EXPECT_FALSE(is_temp_file_name(".city.dat.tmp.Ab3xQ", "city.dat"));
    EXPECT_FALSE(is_temp_file_name(".city.dat.tmp.Ab3x.9", "city.dat"));
    EXPECT_FALSE(is_temp_file_name(".city.dat.bak.Ab3xQ9", "city.dat"));
}

// --- a full disk ------------------------------------------------------------------------

// A real full disk: a small tmpfs, filled up but for a few blocks.
TEST(replace_file, a_full_disk_keeps_the_old_file_and_reports_disk_full) {
    temp_dir dir;
    const std::string mnt = dir.file("small");
    fs::create_directory(mnt);
    if (::mount("tmpfs", mnt.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here";
    const std::string old(8 * 1024, 'o');
    write_bytes(mnt + "/city.dat", old);
    {
        // The inner scope closes the filler before the save starts. The loop runs until a write
        // fails, when the stream tests false. With 4096-byte blocks the 64k hold 16: the old file
        // has 2, so at most 14 go to the filler, and the 5 needed for the new content are not
        // there.
        std::ofstream filler(mnt + "/filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), block.size()))
            ;
    }
    const auto err = io_error_kind_of([&] { replace_file(mnt + "/city.dat", std::string(20 * 1024, 'n')); });
    // What the mount holds is gathered before it is unmounted, and the checks come afterwards; the
    // temporary folder cannot be removed while something is mounted in it.
    const std::string kept = read_bytes(mnt + "/city.dat");
    const std::vector<std::string> names = names_in(mnt);
    ::umount(mnt.c_str());
    EXPECT_EQ(err, io_error_kind::disk_full);
    EXPECT_EQ(kept, old);
    EXPECT_EQ(names, (std::vector<std::string>{"city.dat", "filler"}));
}

// Where no file system can be mounted, the kernel is told to fail the writes.
TEST(replace_file, writes_failing_with_enospc_keep_the_old_file_and_report_disk_full) {
    temp_dir dir;
    write_bytes(dir.file("city.dat"), "old");
    const std::string answer = testing::in_child(testing::make_disk_full, [&] {
        return testing::error_of<io_error>([&] { replace_file(dir.file("city.dat"), "new content"); });
    });
    EXPECT_EQ(answer, io_error_text(io_error_kind::disk_full));
    EXPECT_EQ(read_bytes(dir.file("city.dat")), "old");
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"city.dat"});
}

// --- files that must never be replaced ----------------------------------------------------

TEST(create_new_file, creates_the_file_whole) {
    temp_dir dir;
    EXPECT_TRUE(create_new_file(dir.file("city.dat.bak"), binary_content));
    EXPECT_EQ(read_bytes(dir.file("city.dat.bak")), binary_content);
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"city.dat.bak"});
}

TEST(create_new_file, never_replaces_a_file_or_follows_a_link) {
    temp_dir dir;
    write_bytes(dir.file("city.dat.bak"), "earlier");
    // The link points at nothing, so if it were followed the create would succeed and target.dat
    // would appear. The link's own name counts as taken, and a taken name gives false, not an
    // exception.
    fs::create_symlink("target.dat", dir.path() / "link.bak");
    EXPECT_FALSE(create_new_file(dir.file("city.dat.bak"), "later"));
    EXPECT_FALSE(create_new_file(dir.file("link.bak"), "later"));
    EXPECT_EQ(read_bytes(dir.file("city.dat.bak")), "earlier");
    EXPECT_FALSE(fs::exists(dir.path() / "target.dat"));
    EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"city.dat.bak", "link.bak"}));
}

TEST(create_new_file, gives_exactly_the_permissions_asked_for) {
    temp_dir dir;
    // A mask of 077 strips every bit for group and others: a plain create with 0644 would give
    // 0600. The exact mode must therefore be set apart from the mask. The mask belongs to the
    // whole process, so it is put back before the checks.
    const mode_t old_mask = ::umask(077);
    EXPECT_TRUE(create_new_file(dir.file("a.bak"), "x", temp_file_start::unnamed_where_possible, 0644u));
    EXPECT_TRUE(create_new_file(dir.file("b.bak"), "x", temp_file_start::named, 0600u));
    ::umask(old_mask);
    EXPECT_EQ(fs::status(dir.path() / "a.bak").permissions(), fs::perms(0644));
    EXPECT_EQ(fs::status(dir.path() / "b.bak").permissions(), fs::perms(0600));
}

// A copy must never let more people read the file's old content than the file did.
TEST(keep_copy_beside, takes_the_permissions_of_the_file) {
    for (const unsigned mode : {0600u, 0640u, 0644u}) {
        // A new folder for each mode keeps the copy of one round out of the next, so a copy is
        // made anew each time and its permissions come from this call.
        temp_dir dir;
        write_bytes(dir.file("city.dat"), "damaged");
        ::chmod(dir.file("city.dat").c_str(), mode);
        const kept_copy copy = keep_copy_beside(dir.file("city.dat"), "damaged");
        ASSERT_TRUE(copy.made_now);
        EXPECT_EQ(fs::status(copy.path).permissions(), fs::perms(mode)) << std::oct << mode;
    }
}

TEST(create_new_file, a_missing_folder_is_folder_not_found) {
    temp_dir dir;
    EXPECT_EQ(io_error_kind_of([&] { create_new_file(dir.file("gone/city.dat.bak"), "x"); }),
              io_error_kind::folder_not_found);
}

// --- both ways a temporary file can start -------------------------------------------------

// The names under which content was written in a folder while it was watched.
class write_watch {
public:
    // Non-blocking, so that reading an empty queue returns at once instead of waiting for another
    // write. A watch on a folder reports changes to the files in it along with their names.
    explicit write_watch(const std::string& dir) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ >= 0)
            ::inotify_add_watch(fd_, dir.c_str(), IN_MODIFY);
    }
    // The object owns the descriptor, and a copy would close it a second time.
    write_watch(const write_watch&) = delete;
    write_watch& operator=(const write_watch&) = delete;
    ~write_watch() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool ok() const { return fd_ >= 0; }
    // Empties the queue: events are kept from the moment the watch began until they are read here,
    // and a second call returns only what came later. A name can appear more than once.
    std::vector<std::string> written_names() const {
        std::vector<std::string> names;
        // Raw bytes are read as inotify_event records below, so the buffer needs that type's
        // alignment.
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            // With the queue empty, a non-blocking read returns -1, which is the normal way out of
            // the loop.
            if (n <= 0)
                return names;
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                if (e->len > 0)
                    names.emplace_back(e->name);
                // Records differ in length, and e->len counts the name with its padding zeros. A
                // 20-character temporary name with its NUL is padded to 32 bytes, so after a
                // 16-byte header the next record starts 48 bytes on.
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
    }

private:
    int fd_;
};

// Each TEST_P of this fixture runs once for either way of starting; GetParam() is passed on to the
// function under test.
class either_temp_file : public ::testing::TestWithParam<temp_file_start> {};

// The named way writes the content under the hidden temporary name; the
// unnamed way names the file only once it is written, so no content ever
// appears under a temporary name.
TEST_P(either_temp_file, writes_under_a_temporary_name_only_the_named_way) {
    temp_dir dir;
    write_bytes(dir.file("city.dat"), "old");
    // Started after the old file is written and before the save, so only the save's own writes are
    // recorded.
    const write_watch watch(dir.path().string());
    ASSERT_TRUE(watch.ok());
    replace_file(dir.file("city.dat"), "new", GetParam());
    std::vector<std::string> temps;
    for (const std::string& name : watch.written_names()) {
        if (is_temp_file_name(name, "city.dat"))
            temps.push_back(name);
    }
    // One entry is enough for the named way because inotify merges an event with an identical one
    // just before it that is still unread.
    EXPECT_EQ(temps.size(), GetParam() == temp_file_start::named ? 1u : 0u);
    EXPECT_EQ(read_bytes(dir.file("city.dat")), "new");
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"city.dat"});
}

TEST_P(either_temp_file, a_new_file_gets_the_usual_permissions_and_an_old_one_keeps_its_own) {
    temp_dir dir;
    // Fixes the mask so the expected mode does not depend on who runs the tests: 0666 without 022
    // is 0644 for the new file. The old file's 0640 must survive whatever the mask is.
    const mode_t mask = ::umask(022);
    replace_file(dir.file("new.dat"), binary_content, GetParam());
    write_bytes(dir.file("city.dat"), "old");
    ::chmod(dir.file("city.dat").c_str(), 0640);
    replace_file(dir.file("city.dat"), "new", GetParam());
    ::umask(mask);
    EXPECT_EQ(read_bytes(dir.file("new.dat")), binary_content);
    EXPECT_EQ(fs::status(dir.path() / "new.dat").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
    EXPECT_EQ(read_bytes(dir.file("city.dat")), "new");
    EXPECT_EQ(fs::status(dir.path() / "city.dat").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"city.dat", "new.dat"}));
}

// A named temporary file that could not be written whole is removed again.
TEST_P(either_temp_file, a_full_disk_keeps_the_old_file_and_leaves_no_temporary_file) {
    temp_dir dir;
    write_bytes(dir.file("city.dat"), "old");
    const temp_file_start start = GetParam();
    const std::string answer = testing::in_child(testing::make_disk_full, [&] {
        return testing::error_of<io_error>([&] { replace_file(dir.file("city.dat"), "new content", start); });
    });
    EXPECT_EQ(answer, io_error_text(io_error_kind::disk_full));
    EXPECT_EQ(read_bytes(dir.file("city.dat")), "old");
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"city.dat"});
}

TEST_P(either_temp_file, a_new_file_is_created_whole_and_a_taken_name_is_left_alone) {
    temp_dir dir;
    // The taken name is tried first and the free one second, so the final listing shows both that
    // the refused call left no temporary file and that the accepted one added just its own name.
    write_bytes(dir.file("city.dat.bak"), "earlier");
    EXPECT_FALSE(create_new_file(dir.file("city.dat.bak"), "later", GetParam()));
    EXPECT_TRUE(create_new_file(dir.file("city.dat.bak2"), binary_content, GetParam()));
    EXPECT_EQ(read_bytes(dir.file("city.dat.bak")), "earlier");
    EXPECT_EQ(read_bytes(dir.file("city.dat.bak2")), binary_content);
    EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"city.dat.bak", "city.dat.bak2"}));
}

INSTANTIATE_TEST_SUITE_P(file_io, either_temp_file,
                         ::testing::Values(temp_file_start::unnamed_where_possible, temp_file_start::named),
                         [](const ::testing::TestParamInfo<temp_file_start>& row) {
                             // Turns the parameter into a readable test name suffix, in place of
                             // the running number that would be used otherwise.
                             return std::string(row.param == temp_file_start::named ? "named" : "unnamed");
                         });

} // namespace
} // namespace horavia
