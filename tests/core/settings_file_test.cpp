/*
 * Checks both directions of "Horavia.ini": text read into settings, and a changed state saved over
 * a file that exists. The save tests share a fixture with a temporary folder, a list of the
 * messages shown and a program state. Each writes a file, loads it, notes the starting settings,
 * turns hints off and saves, then compares the file's raw bytes. The flag changes after the load
 * and the note, so the save has a difference to write.
 */
#include "data/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/child_process.h"
#include "support/error_of.h"
#include "support/fakes.h"
#include "support/temp_dir.h"

namespace horavia {
namespace {

namespace fs = std::filesystem;
using testing::error_of;
using testing::read_bytes;
using testing::temp_dir;
using testing::write_bytes;

TEST(settings_file, flags_are_non_zero_integers_and_fall_back_to_their_defaults) {
    const stored_settings s = read_stored_settings(
        ini_document("[Params]\r\nHints=yes\r\nLocked=0\r\nHint Form=2\r\nExact DST=$1\r\n"));
    EXPECT_TRUE(s.hints) << "no number: the default, on";
    EXPECT_FALSE(s.locked);
    EXPECT_TRUE(s.hint_form);
    EXPECT_TRUE(s.exact_dst);
    EXPECT_TRUE(s.exact_dst_stored);
    // No line names day/night, so its stored mark stays false and the flag reads off.
    EXPECT_FALSE(s.day_night_stored);
    EXPECT_FALSE(s.day_night);
}

class settings_save_test : public ::testing::Test {
protected:
    temp_dir dir;
    testing::fake_messages messages;
    app_state state;

    void SetUp() override {
        // The child process below gives up its rights and must still get into this folder. With
        // the folder open to all, a refused write comes from the file's own mode.
        fs::permissions(dir.path(), fs::perms::all);
        state.app_dir = dir.dir();
        state.cities_loaded = true;
        state.sel.home_city_ind = 2;
        state.settings.map_locked = true;
    }
    std::string file() const { return dir.file("Horavia.ini"); }
};

TEST_F(settings_save_test, writes_its_keys_and_keeps_every_other_line) {
    write_bytes(file(), "; mine\r\n[Window]\r\nLeft=3\r\n[Params]\r\nHints=1\r\nLocked=0\r\n");
    load_settings_file(state);
    note_settings_at_start(state);
    state.settings.hints_on = false;
    save_settings_file(state, messages);
    // Keys already in the file change where they stand; missing ones go to the end of [Params].
    // Locked=1 comes from the map_locked set in SetUp, though the loaded file held 0.
    EXPECT_EQ(read_bytes(file()), "; mine\r\n[Window]\r\nLeft=3\r\n[Params]\r\nHints=0\r\nLocked=1\r\n"
                                  "Home City Index=2\r\nCurrent City Index=0\r\nHint Form=1\r\n");
    EXPECT_TRUE(messages.shown.empty());
}

// Root may write any file; the save runs as a user who may not.
TEST_F(settings_save_test, a_read_only_file_is_reported_and_kept) {
    const std::string before = "[Params]\r\nHints=1\r\n";
    write_bytes(file(), before);
    fs::permissions(file(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string answer = testing::in_child(testing::become_unprivileged, [&] {
        load_settings_file(state);
        note_settings_at_start(state);
        state.settings.hints_on = false;
        return error_of([&] { save_settings_file(state, messages); });
    });
    EXPECT_EQ(answer, "Unable to write to " + file());
    EXPECT_EQ(read_bytes(file()), before);
}

} // namespace
} // namespace horavia
