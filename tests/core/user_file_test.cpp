// The one save of every file the user keeps: nothing written that changes
// nothing, another program's change never replaced unseen, and the side not
// kept beside the file.

#include "data/user_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/errors.h"
#include "support/fakes.h"
#include "support/temp_dir.h"

namespace horavia {
namespace {

namespace fs = std::filesystem;
using testing::fake_messages;
using testing::read_bytes;
using testing::temp_dir;
using testing::write_bytes;

// Blanks mean nothing in these files: "A B" says what "AB" says.
std::string without_blanks(const file_content& bytes) {
    // A missing file and an empty one must not mean the same, so the first gives "none" and the
    // second "". A file whose own text is "none" would compare equal to a missing one, so keep
    // that text out of the cases.
    if (!bytes)
        return "none";
    std::string s = *bytes;
    // std::remove only moves the kept characters forward and returns their new end; erase then
    // cuts off the leftover tail.
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

// One three-way situation: `seen` is the common starting point, `now` the other side's change and
// `ours` this side's. The rows of the table give their values in the order of these fields.
struct save_case {
    const char* label;
    file_content seen; // as this run read it
    file_content now;  // as another program left it meanwhile
    std::string ours;  // what this run writes now; it would have written `seen` at its start
    // Answers queued for the dialog. Left empty, a question that is still asked gets the default,
    // which keeps their file.
    std::deque<dialog_answer> answers;
    save_outcome outcome;
    bool asked;
    file_content after; // the file afterwards
    file_content copy;  // the ".bak" beside it
    // GoogleTest finds this friend through the argument's type and prints the label when a case
    // fails.
    friend void PrintTo(const save_case& c, std::ostream* os) { *os << c.label; }
};

class user_file_test : public ::testing::TestWithParam<save_case> {};

TEST_P(user_file_test, saves_unless_another_program_changed_the_file) {
    const save_case& c = GetParam();
    temp_dir dir;
    const std::string path = dir.file("mine.txt");
    // An empty `now` leaves the path without a file in the new directory, which is how a removal
    // by the other program is set up.
    if (c.now)
        write_bytes(path, *c.now);
    // Counting the calls tells a file left alone from one rewritten with the same bytes, which its
    // contents alone could not show.
    int writes = 0;
    user_file_save file;
    file.path = path;
    file.name = "mine.txt";
    file.ours_called = "mine";
    file.seen = c.seen;
    file.compose = [&c](const file_content&) { return c.ours; };
    file.meaning = without_blanks;
    // This is a meaning, not raw bytes. With "A" at the start and "A " now, both sides reduce to
    // "A", so nothing changed here and their "T" stays without a question.
    file.ours_at_start = without_blanks(c.seen);
    file.write = [&](const std::string& bytes) {
        ++writes;
        write_bytes(path, bytes);
    };
    fake_messages messages;
    messages.answers = c.answers;
    const user_file_saved saved = save_user_file(file, messages);
    EXPECT_EQ(saved.outcome, c.outcome);
    EXPECT_EQ(saved.asked, c.asked);
    EXPECT_EQ(messages.shown.size(), c.asked ? 1u : 0u);
    // Saving our version beside the file must not pass through this callback: the kept_theirs
    // cases that expect a copy still expect zero writes.
    EXPECT_EQ(writes, c.outcome == save_outcome::written ? 1 : 0);
    EXPECT_EQ(fs::exists(path) ? file_content(read_bytes(path)) : std::nullopt, c.after);
    // The result has to report what is really on disk, including no file at all after a kept
    // removal.
    EXPECT_EQ(saved.now, c.after);
    const std::string copy = path + ".bak";
    EXPECT_EQ(fs::exists(copy) ? file_content(read_bytes(copy)) : std::nullopt, c.copy);
}

// In the layout case "A B" and "AB" both mean "AB", so the other program counts as having changed
// nothing and "C" is written unasked. A closing {} means that no ".bak" may appear.
INSTANTIATE_TEST_SUITE_P(
    cases, user_file_test,
    ::testing::Values(
        save_case{"the_same_bytes_write_nothing", "A", "A", "A", {}, save_outcome::unchanged, false, "A", {}},
        save_case{"untouched_there_is_saved", "A", "A", "B", {}, save_outcome::written, false, "B", {}},
        save_case{"a_layout_only_change_there_is_no_change",
                  "A B",
                  "AB",
                  "C",
                  {},
                  save_outcome::written,
                  false,
                  "C",
                  {}},
        save_case{
            "unchanged_here_keeps_theirs", "A", "T", "A ", {}, save_outcome::kept_theirs, false, "T", {}},
        save_case{"the_same_change_on_both_sides_keeps_theirs",
                  "A",
                  "M",
                  "M ",
                  {},
                  save_outcome::kept_theirs,
                  false,
                  "M",
                  {}},
        save_case{"changed_on_both_sides_the_default_keeps_theirs_and_ours_beside",
                  "A",
                  "T",
                  "M",
                  {},
                  save_outcome::kept_theirs,
                  true,
                  "T",
                  "M"},
        save_case{"changed_on_both_sides_yes_keeps_theirs_beside",
                  "A",
                  "T",
                  "M",
                  {dialog_answer::yes},
                  save_outcome::written,
                  true,
                  "M",
                  "T"},
        save_case{"removed_there_and_changed_here_the_default_keeps_it_removed",
                  "A",
                  std::nullopt,
                  "M",
                  {},
                  save_outcome::kept_theirs,
                  true,
                  std::nullopt,
                  "M"},
        save_case{"made_there_while_none_was_read_asks",
                  std::nullopt,
                  "T",
                  "M",
                  {dialog_answer::yes},
                  save_outcome::written,
                  true,
                  "M",
                  "T"}),
    [](const auto& row) { return std::string(row.param.label); });

// Start, file and composed text all differ in meaning, which forces the question. With no answer
// queued the default applies, and since ".bak" is already taken, both the wording and the copy
// must use ".bak2".
TEST(user_file, the_question_says_where_each_side_goes_and_that_no_keeps_theirs) {
    temp_dir dir;
    const std::string path = dir.file("city.dat");
    write_bytes(path, "theirs");
    write_bytes(path + ".bak", "an older copy");
    user_file_save file;
    file.path = path;
    file.name = "city.dat";
    file.ours_called = "the cities shown here";
    file.seen = "read";
    file.compose = [](const file_content&) { return std::string("mine"); };
    file.meaning = without_blanks;
    file.ours_at_start = "read";
    fake_messages messages;
    save_user_file(file, messages);
    // A fatal check, because shown[0] below would be out of range if no question came.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].what, "warning");
    EXPECT_EQ(
        messages.shown[0].text,
        "Another program has changed \"city.dat\" since Horavia read it. Replace it with the cities shown "
        "here?\n" +
            path + "\n\nYes replaces it and keeps the other program's version as " + path +
            ".bak2.\nNo (the default) leaves the file as the other program saved it and keeps the cities "
            "shown here as " +
            path + ".bak2.");
    EXPECT_EQ(read_bytes(path), "theirs");
    EXPECT_EQ(read_bytes(path + ".bak2"), "mine");
    EXPECT_EQ(read_bytes(path + ".bak"), "an older copy");
}

// Without the other side's copy nothing is replaced: the file stays theirs.
TEST(user_file, no_copy_of_theirs_no_replacement) {
    temp_dir dir;
    const std::string path = dir.file("mine.txt");
    write_bytes(path, "theirs");
    // Directories occupy ".bak", then ".bak2" up to ".bak99"; the first name carries no number. No
    // copy can be written under any of them.
    for (int n = 1; n <= 99; ++n)
        fs::create_directory(path + ".bak" + (n == 1 ? std::string() : std::to_string(n)));
    user_file_save file;
    file.path = path;
    file.name = "mine.txt";
    file.ours_called = "mine";
    file.seen = "read";
    file.compose = [](const file_content&) { return std::string("mine"); };
    file.meaning = without_blanks;
    file.ours_at_start = "read";
    fake_messages messages;
    // Yes asks for the replacement, so the only thing that can stop it is the failed copy. The
    // copy therefore has to come before the write.
    messages.answers = {dialog_answer::yes};
    EXPECT_THROW(save_user_file(file, messages), io_error);
    EXPECT_EQ(read_bytes(path), "theirs");
}

} // namespace
} // namespace horavia
