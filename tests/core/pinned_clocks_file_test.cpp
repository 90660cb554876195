/*
 * Checks that a list of pinned clocks survives its file being written, read back, damaged, changed
 * by another instance or cut off during a write. A loaded state holds the clocks, the bytes they
 * were read from and a notice for the user. In the cases checked here, save_pinned_clocks returns
 * true when it has replaced the clocks in memory with the file's and false when it has written its
 * own, so a caller must expect its list to change. Each test that touches the disk works in its
 * own temporary folder.
 */
#include "data/pinned_clocks_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/fakes.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace horavia {
namespace {

using testing::read_bytes;
using testing::temp_dir;
using testing::write_bytes;

// Chosen to strain the format: Berlin stands twice and differs only by label, some labels and one
// country are empty, and two names are not plain ASCII. The tests below pick entries by index, so
// new ones belong at the end.
const std::vector<pinned_clock> five = {
    {"Mum", "Berlin", "Germany", "Europe/Berlin", 227, 62},
    {"", "São Paulo", "Brazil", "America/Sao_Paulo", 160, 190},
    {"Berlin office", "Berlin", "Germany", "Europe/Berlin", 227, 62},
    {"", "Kathmandu", "Nepal", "Asia/Kathmandu", 310, 95},
    {"", "東京", "", "Asia/Tokyo", 375, 90},
};

TEST(pinned_clocks_file, round_trip_keeps_order_labels_and_the_same_city_twice) {
    temp_dir dir;
    const std::string path = dir.file(pinned_clocks_file_name);
    pinned_clocks_state state;
    state.clocks = five;
    write_pinned_clocks(state, path);
    // The first line is 17 bytes with its LF; loading goes by this line to tell its own files from
    // others.
    EXPECT_EQ(read_bytes(path).substr(0, 17), "Horavia clocks 1\n");
    const pinned_clocks_state back = load_pinned_clocks(path);
    EXPECT_EQ(back.clocks, five);
    EXPECT_EQ(back.notice, "");
    EXPECT_FALSE(back.damaged);
    EXPECT_EQ(back.seen, read_bytes(path));
    EXPECT_EQ(shown_label(back.clocks[0]), "Mum");
    // An empty label falls back to the city's name.
    EXPECT_EQ(shown_label(back.clocks[1]), "São Paulo");
}

// Tabs part the fields and line ends part the clocks, so either one inside a label would break the
// record. Each becomes a space, and spaces at the ends of the label are dropped.
TEST(pinned_clocks_file, typed_tabs_and_line_ends_cannot_split_a_clock) {
    const std::vector<pinned_clock> odd = {{"  Mum\tand\nDad ", "Berlin", "Germany", "Europe/Berlin", 1, 2}};
    const pinned_clocks_parse back = parse_pinned_clocks(format_pinned_clocks(odd));
    ASSERT_EQ(back.clocks.size(), 1U);
    EXPECT_EQ(back.clocks[0].label, "Mum and Dad");
    EXPECT_TRUE(back.damaged_lines.empty());
}

TEST(pinned_clocks_file, missing_file_is_no_clocks_and_writes_nothing) {
    temp_dir dir;
    const pinned_clocks_state state = load_pinned_clocks(dir.file(pinned_clocks_file_name));
    EXPECT_TRUE(state.read);
    EXPECT_TRUE(state.clocks.empty());
    // No bytes were seen, which keeps a missing file apart from one that was read.
    EXPECT_FALSE(state.seen);
    EXPECT_EQ(state.notice, "");
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(pinned_clocks_file, damaged_lines_are_left_out_named_and_kept_beside_before_a_save) {
    temp_dir dir;
    const std::string path = dir.file(pinned_clocks_file_name);
    // Line ends are mixed on purpose, CR LF and LF, and the last line has none. The numbers in the
    // notice count the first line and the blank one, so the line with seven fields is 9 and not 8.
    const std::string bytes = "Horavia clocks 1\r\n"
                              "Mum\tBerlin\tGermany\tEurope/Berlin\t227\t62\r\n"
                              "too\tfew\tfields\n"                            // 3
                              "\tLima\tPeru\tAmerica/Lima\t437\t150\n"        // 4: x past the map
                              "\tLima\tPeru\tAmerica/Lima\t120\tabc\n"        // 5: y no number
                              "Nobody\t\tPeru\tAmerica/Lima\t120\t150\n"      // 6: no city
                              "\tLima\tPeru\tAmerica Lima\t120\t150\n"        // 7: no zone name
                              "\n"                                            // blank: no clock, no damage
                              "\tLima\tPeru\tAmerica/Lima\t120\t150\textra\n" // 9: a seventh field
                              "\tLima\tPeru\tAmerica/Lima\t120\t150";         // last line without LF
    write_bytes(path, bytes);
    pinned_clocks_state state = load_pinned_clocks(path);
    ASSERT_EQ(state.clocks.size(), 2U);
    EXPECT_EQ(state.clocks[0].label, "Mum");
    EXPECT_EQ(state.clocks[1].city, "Lima");
    EXPECT_EQ(state.notice,
              "Lines 3, 4, 5, 6, 7 and 9 of \"" + path +
                  "\" could not be read as pinned clocks and are left out; the file as it was is "
                  "kept beside it before it is next written.");
    testing::fake_messages messages;
    // Dropping Lima makes the list differ from what was loaded, which gives the save something to
    // write.
    state.clocks.pop_back();
    EXPECT_FALSE(save_pinned_clocks(state, path, messages));
    EXPECT_TRUE(messages.shown.empty());
    // The copy holds the old file byte for byte, damaged lines included, as the new file has only
    // the clocks that could be read.
    EXPECT_EQ(read_bytes(path + ".bak"), bytes);
    EXPECT_EQ(load_pinned_clocks(path).clocks, std::vector<pinned_clock>{state.clocks[0]});
}

TEST(pinned_clocks_file, another_first_line_is_left_alone) {
    temp_dir dir;
    const std::string path = dir.file(pinned_clocks_file_name);
    write_bytes(path, "my shopping list\nmilk\n");
    pinned_clocks_state state = load_pinned_clocks(path);
    EXPECT_TRUE(state.leave_alone);
    EXPECT_TRUE(state.clocks.empty());
    EXPECT_NE(state.notice.find("is not a file of pinned clocks"), std::string::npos);
    // Even with clocks to save, leave_alone keeps the file from being written over.
    state.clocks = five;
    testing::fake_messages messages;
    save_pinned_clocks(state, path, messages);
    EXPECT_EQ(read_bytes(path), "my shopping list\nmilk\n");
}

TEST(pinned_clocks_file, an_unknown_zone_is_kept_as_written) {
    // The zone database may lack a name this machine's does not know yet;
    // the clock stays pinned and its row says so.
    const pinned_clocks_parse p =
        parse_pinned_clocks("Horavia clocks 1\nThere\tAtlantis\t\tAtlantic/Atlantis\t100\t100\n");
    // The name is checked for its form and not looked up: America Lima with a space is damage in
    // the test above, while this unknown name passes and is written back unchanged.
    ASSERT_EQ(p.clocks.size(), 1U);
    EXPECT_EQ(p.clocks[0].tz_name, "Atlantic/Atlantis");
    EXPECT_EQ(format_pinned_clocks(p.clocks),
              "Horavia clocks 1\nThere\tAtlantis\t\tAtlantic/Atlantis\t100\t100\n");
}

TEST(pinned_clocks_file, another_instances_change_is_kept) {
    temp_dir dir;
    const std::string path = dir.file(pinned_clocks_file_name);
    pinned_clocks_state first;
    first.clocks = {five[0]};
    write_pinned_clocks(first, path);
    const std::string theirs = format_pinned_clocks({five[0], five[1]});

    // Only the other instance changed it: its clocks are taken, nothing written.
    pinned_clocks_state unchanged = load_pinned_clocks(path);
    // Written behind the back of the loaded state: the file now differs from what was loaded,
    // while the clocks in memory do not.
    write_bytes(path, theirs);
    testing::fake_messages messages;
    EXPECT_TRUE(save_pinned_clocks(unchanged, path, messages));
    EXPECT_EQ(unchanged.clocks, (std::vector<pinned_clock>{five[0], five[1]}));
    EXPECT_EQ(read_bytes(path), theirs);
    EXPECT_TRUE(messages.shown.empty());

    // Both changed it; the default takes theirs and keeps these clocks beside.
    write_pinned_clocks(first, path);
    // Loaded while the file holds one clock, so the clock pushed next is this side's change and
    // the write of theirs is the other side's.
    pinned_clocks_state mine = load_pinned_clocks(path);
    mine.clocks.push_back(five[3]);
    // Taken before the save, because the save replaces mine.clocks with the file's.
    const std::string mine_bytes = format_pinned_clocks(mine.clocks);
    write_bytes(path, theirs);
    EXPECT_TRUE(save_pinned_clocks(mine, path, messages));
    // One message in all: the first save, with a change on one side only, asked nothing.
    ASSERT_EQ(messages.shown.size(), 1U);
    EXPECT_NE(messages.shown[0].text.find("Another program has changed \"clocks.tsv\""), std::string::npos);
    EXPECT_EQ(mine.clocks, (std::vector<pinned_clock>{five[0], five[1]}));
    EXPECT_EQ(read_bytes(path), theirs);
    EXPECT_EQ(read_bytes(path + ".bak"), mine_bytes);

    // Yes writes these clocks and keeps theirs beside as a copy.
    mine.clocks.push_back(five[3]);
    write_bytes(path, format_pinned_clocks({five[4]}));
    messages.answers = {dialog_answer::yes};
    EXPECT_FALSE(save_pinned_clocks(mine, path, messages));
    EXPECT_EQ(load_pinned_clocks(path).clocks, mine.clocks);
    // The earlier copy still holds the name ending in .bak, so this one gets the next name and
    // neither is lost.
    EXPECT_EQ(read_bytes(path + ".bak2"), format_pinned_clocks({five[4]}));
}

// A child process writes two full lists in turn without end and is killed at a different moment in
// each round. Whatever the moment, the file must then read as one whole list, with no damage
// noticed.
TEST(pinned_clocks_file, a_kill_during_the_save_leaves_the_old_or_the_new_file_whole) {
    temp_dir dir;
    const std::string path = dir.file(pinned_clocks_file_name);
    std::vector<pinned_clock> a;
    std::vector<pinned_clock> b;
    for (int i = 0; i < static_cast<int>(max_pinned_clocks); ++i) {
        a.push_back({"a" + std::to_string(i), "Berlin", "Germany", "Europe/Berlin", i, i});
        b.push_back({"b" + std::to_string(i), "Lima", "Peru", "America/Lima", i, i});
    }
    pinned_clocks_state start;
    start.clocks = a;
    write_pinned_clocks(start, path);
    // The file is not reset between rounds, and a child may die before its first write, so either
    // list is a right answer. The waits run from 1000 to 1000 + 7 * 700 = 5900 microseconds.
    for (int round = 0; round < 8; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child never leaves this loop, so it cannot run on into the rest of the test; only
        // the signal ends it.
        if (child == 0) {
            pinned_clocks_state s;
            for (int i = 0;; ++i) {
                s.clocks = i % 2 == 0 ? b : a;
                write_pinned_clocks(s, path);
            }
        }
        ::usleep(static_cast<useconds_t>(1000 + round * 700));
        ::kill(child, SIGKILL);
        // The child must be reaped before the file is read, or it might still be writing.
        int status = 0;
        ::waitpid(child, &status, 0);
        const pinned_clocks_state after = load_pinned_clocks(path);
        EXPECT_EQ(after.notice, "");
        EXPECT_TRUE(after.clocks == a || after.clocks == b) << "round " << round;
    }
}

} // namespace
} // namespace horavia
