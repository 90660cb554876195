#pragma once
// The one way every file the user keeps is saved: "city.dat", "city.tz",
// "Horavia.ini", and any file added later (the pinned clocks, say). A file
// that joins describes itself with a user_file_save and calls
// save_user_file; it then gets, as the others do:
//  - no write that changes nothing: bytes equal to the file's are not written;
//  - the change check: another program (another Horavia on the same files,
//    an editor) that changed the file since this run read it is never
//    overwritten unseen. Both sides are compared by what they mean, not by
//    their bytes, so a layout or a rounding that only rewrites the same
//    content (a position off the pixel grid, 2000 becoming 1993) is no change;
//  - where both sides changed it, one question whose default button keeps
//    the other program's file; whichever is chosen, the side not kept goes
//    to a ".bak" copy beside the file (keep_copy_beside), and the question
//    says where;
//  - the same errors, naming the file, for a file that cannot be read back
//    or written (io_error), reported by the caller's error report.

#include <functional>
#include <optional>
#include <string>

#include "platform/services.h"

namespace horavia {

// A content as read; none when there was no file.
using file_content = std::optional<std::string>;

struct user_file_save {
    std::string path;
    // The file's name as the question shows it ("city.dat").
    std::string name;
    // What is written, as the question calls it ("the cities shown here").
    std::string ours_called;
    // The file as this run last read or wrote it.
    file_content seen;
    // The bytes this run writes, given the file as it is now: a file whose
    // other lines are not this run's (the settings) builds on them.
    std::function<std::string(const file_content& now)> compose;
    // What a content means, such that two contents that say the same thing
    // are equal. A content that cannot be parsed means its bytes.
    std::function<std::string(const file_content& bytes)> meaning;
    // The meaning of what this run would have written just after it read the
    // file: what it writes now differs from it only where this run changed something.
    std::string ours_at_start;
    // Writes the bytes in one step (replace_file when not given). Throws.
    std::function<void(const std::string& bytes)> write;
};

enum class save_outcome {
    unchanged,   // the file already held these bytes: nothing written
    written,     // this run's content is in the file
    kept_theirs, // another program's change stays: this run changed nothing there, or the
                 // same, or the user kept it (this run's side then in a ".bak" copy)
};

struct user_file_saved {
    save_outcome outcome = save_outcome::unchanged;
    bool asked = false;
    // The file's content afterwards, for the next save's `seen`.
    file_content now;
};

// Reads the file now (a missing one is no error), decides and writes as
// above. Throws io_error naming the file when it cannot be read back, when a
// ".bak" copy cannot be made (nothing is then replaced), or when the write fails.
user_file_saved save_user_file(const user_file_save& file, message_service& messages);

// The question for a file changed on both sides; Yes replaces it. An empty
// `theirs_copy`: the other program removed the file.
std::string msg_user_file_changed(const user_file_save& file, const std::string& theirs_copy,
                                  const std::string& ours_copy);

} // namespace horavia
