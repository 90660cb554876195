/*
 * Saves a file by weighing three contents: the bytes on disk now, those this run last saw and
 * those it wants to write. The disk is read once, before compose runs, and the comparisons and
 * copies that follow use that one reading. Equal bytes end the save early, and a file that still
 * means what was seen is written without a question.
 */
#include "data/user_file.h"

#include "platform/errors.h"
#include "platform/file_io.h"

namespace horavia {

namespace {

// Other read errors are rethrown: returning none for them would make an unreadable file look
// removed.
file_content read_now(const std::string& path) {
    if (no_file_at(path))
        return std::nullopt;
    try {
        return read_whole_file(path);
    } catch (const io_error& e) {
        if (e.kind() == io_error_kind::file_not_found) // removed in between
            return std::nullopt;
        throw;
    }
}

} // namespace

std::string msg_user_file_changed(const user_file_save& file, const std::string& theirs_copy,
                                  const std::string& ours_copy) {
    const std::string yes =
        theirs_copy.empty()
            ? std::string(tr_text("Yes saves it again."))
            : tr_fill("Yes replaces it and keeps the other program's version as %1.", {theirs_copy});
    return tr_fill("Another program has changed \"%1\" since Horavia read it. Replace it with %2?",
                   {file.name, file.ours_called}) +
           "\n" + file.path + "\n\n" + yes + "\n" +
           tr_fill("No (the default) leaves the file as the other program saved it and keeps %1 as %2.",
                   {file.ours_called, ours_copy});
}

user_file_saved save_user_file(const user_file_save& file, message_service& messages) {
    const file_content now = read_now(file.path);
    const std::string ours = file.compose(now);
    const auto write = [&] {
        if (file.write)
            file.write(ours);
        else
            replace_file(file.path, ours);
    };
    user_file_saved result;
    if (now == ours) {
        result.now = now;
        return result;
    }
    const std::string now_means = file.meaning(now);
    // Different bytes alone are not enough: if seen and now differ only in layout, their meanings
    // match, this is false and the write goes ahead unasked.
    const bool theirs_changed = now != file.seen && now_means != file.meaning(file.seen);
    const std::string ours_means = file.meaning(ours);
    if (!theirs_changed) {
        write();
        result.outcome = save_outcome::written;
        result.now = ours;
        return result;
    }
    // Set ahead for both early returns below; only a Yes replaces these values, after the write
    // has succeeded.
    result.now = now;
    result.outcome = save_outcome::kept_theirs;
    // Nothing of this run's to lose, or the same change made there.
    if (ours_means == file.ours_at_start || ours_means == now_means)
        return result;

    result.asked = true;
    // Both names are needed before the answer because the question shows them, though at most one
    // copy is then made.
    const std::string theirs_copy = now ? copy_name_beside(file.path, *now) : std::string();
    const std::string ours_copy = copy_name_beside(file.path, ours);
    const dialog_answer answer =
        messages.ask(dialog_kind::warning, msg_user_file_changed(file, theirs_copy, ours_copy),
                     dialog_buttons::yes_no_default_no);
    if (answer != dialog_answer::yes) {
        keep_copy_beside(file.path, ours);
        return result;
    }
    // The other side first: without its copy, nothing is replaced.
    if (now)
        keep_copy_beside(file.path, *now);
    write();
    result.outcome = save_outcome::written;
    result.now = ours;
    return result;
}

} // namespace horavia
