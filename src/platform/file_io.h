#pragma once
// Whole-file reading and safe replacement, with the program's error texts.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace horavia {

// A file opened for reading as every reader here opens one: only a regular
// file is opened at all (a FIFO would wait for a writer, a device might never
// end), and it is checked again once open, in case it was swapped meanwhile.
// Owns the descriptor. Throws io_error naming `path`: "File not found", "File
// access denied", "Not a regular file".
class opened_file {
public:
    explicit opened_file(const std::string& path);
    opened_file(const opened_file&) = delete;
    opened_file& operator=(const opened_file&) = delete;
    ~opened_file();

    int fd() const { return fd_; }
    // In bytes, as the open file said; a file in /proc says 0.
    std::uintmax_t size() const { return size_; }

private:
    int fd_ = -1;
    std::uintmax_t size_ = 0;
};

// No data file, settings file or map picture comes near this size; a larger
// one is a mistake (a disk image in its place, a file that never ends), and
// reading it would only eat memory.
inline constexpr std::size_t max_file_bytes = std::size_t{64} * 1024 * 1024;

// Reads a regular file whole. Anything else in its place (a folder, a FIFO,
// a device, a link to one) is refused without waiting or reading from it.
// Every error names `path`. Throws io_error: "File not found", "File access
// denied", "Not a regular file", "File too large" (more than max_file_bytes).
std::string read_whole_file(const std::string& path);
// The same for a file that must not exceed max_bytes: nothing when it does,
// and reading stops as soon as the file has shown itself larger. Throws as
// read_whole_file otherwise.
std::optional<std::string> read_file_at_most(const std::string& path, std::size_t max_bytes);

// True when nothing is at `path` (nor a link that leads to nothing there):
// the usual state of a file the program writes only at its first exit, told
// without the cost of an exception. A caller still handles file_not_found
// from the read that follows, for a file removed in between.
bool no_file_at(const std::string& path);

// How the temporary file of a save starts. Where the file system and /proc
// allow, it is unnamed until just before its rename, so a kill leaves nothing
// behind; elsewhere, and always with `named`, it is a hidden file named after
// its target from the start, which a failed save removes and the next save
// removes after a kill. Tests take the named way on any file system.
enum class temp_file_start { unnamed_where_possible, named };

// Replaces the file's content in one step, so that a failure or a kill at any
// moment leaves either the old or the new content, whole:
//  - a symbolic link is followed, and the file it leads to is replaced in its
//    own folder; the link stays a link;
//  - the content goes to a temporary file in that folder, is flushed to disk
//    and renamed over the file; the replacement keeps the file's permission
//    bits (and its owner, where allowed);
//  - a file the user may not write fails with "File access denied", even in a
//    folder that would allow the rename;
//  - a folder that takes no new file, around a file that may be written, gets
//    the file rewritten in place (space reserved first, then written, cut to
//    length and flushed): not proof against a kill, but the only way to save
//    there;
//  - temporary files that an earlier, killed save left beside the file are
//    removed first.
// Throws io_error naming `path`: "File access denied", "Disk full".
void replace_file(const std::string& path, const std::string& content,
                  temp_file_start start = temp_file_start::unnamed_where_possible);

// Creates `path` holding `content`, never replacing anything: the file
// appears whole or not at all. Returns false, writing nothing, when the name
// is taken. Its permission bits are `mode` exactly when given, else the
// usual ones for a new file (0666 less the umask). Throws io_error naming
// `path`: "File access denied", "Disk full".
bool create_new_file(const std::string& path, const std::string& content,
                     temp_file_start start = temp_file_start::unnamed_where_possible,
                     std::optional<unsigned> mode = std::nullopt);

// A copy of a file's old content, kept where a save will not reach it.
struct kept_copy {
    std::string path;      // where the copy is
    bool made_now = false; // false: that file held exactly this content already
};

// Keeps `content` beside `path` under the first free name of path + ".bak",
// ".bak2", ".bak3" ... ".bak99", unless one of those names holds exactly this
// content already. An existing copy is never replaced: a copy of a good file
// from an earlier damage stays whole however often damage comes again. A new
// copy gets the permission bits of the file at `path`, so that nobody may
// read the copy who may not read the file.
// Throws io_error: "File access denied" (also when all names are taken),
// "Disk full".
kept_copy keep_copy_beside(const std::string& path, const std::string& content);

// The name keep_copy_beside would give a copy of `content` now, for a
// question that says where each side of it will go. Never throws.
std::string copy_name_beside(const std::string& path, const std::string& content);

// Whether `name` (no folder) is a temporary file that replace_file makes for
// a file named `target` (no folder).
bool is_temp_file_name(const std::string& name, const std::string& target);

} // namespace horavia
