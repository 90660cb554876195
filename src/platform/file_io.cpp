#include "platform/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/falloc.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/errors.h"

namespace horavia {

namespace {

bool is_disk_full(int err) {
    return err == ENOSPC || err == EDQUOT;
}

// Reading knows three outcomes: the file is not there, the disk gave up, or
// the file may not be read (a directory, missing permission, anything else).
[[noreturn]] void throw_read_error(int err, const std::string& path) {
    if (err == ENOENT || err == ENOTDIR)
        throw io_error(io_error_kind::file_not_found, path);
    if (is_disk_full(err))
        throw io_error(io_error_kind::disk_full, path);
    throw io_error(io_error_kind::access_denied, path);
}

// Writing knows four: the disk is full, the folder to write in is not there,
// the name is taken by something that is no file, or the file may not be
// replaced.
[[noreturn]] void throw_write_error(int err, const std::string& path) {
    if (is_disk_full(err))
        throw io_error(io_error_kind::disk_full, path);
    if (err == ENOENT || err == ENOTDIR)
        throw io_error(io_error_kind::folder_not_found, path);
    if (err == EISDIR)
        throw io_error(io_error_kind::not_a_file, path);
    throw io_error(io_error_kind::access_denied, path);
}

// Owns a file descriptor so that every early exit closes it.
class fd_guard {
public:
    explicit fd_guard(int fd = -1) : fd_(fd) {}
    fd_guard(const fd_guard&) = delete;
    fd_guard& operator=(const fd_guard&) = delete;
    ~fd_guard() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    void reset(int fd) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

// Writes everything from `offset` on, or returns the errno that stopped it (0 on success).
int write_all(int fd, std::string_view data, off_t offset) {
    while (!data.empty()) {
        const ssize_t n = ::pwrite(fd, data.data(), data.size(), offset);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
        offset += n;
    }
    return 0;
}

std::string directory_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string name_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a path names once symbolic links are followed; it need not exist.
// A loop of links is refused.
std::string resolve_links(const std::string& link) {
    std::string path = link;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        std::vector<char> buffer(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        for (;;) {
            const ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
            if (n < 0)
                throw_write_error(errno, link);
            if (static_cast<std::size_t>(n) < buffer.size()) {
                buffer.resize(static_cast<std::size_t>(n));
                break;
            }
            buffer.resize(buffer.size() * 2);
        }
        std::string target(buffer.begin(), buffer.end());
        path = (!target.empty() && target.front() == '/') ? target : directory_of(path) + "/" + target;
    }
    throw_write_error(ELOOP, link);
}

// So that the rename itself survives a crash; a failure here changes nothing
// the caller could act on.
void sync_directory(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

constexpr std::string_view temp_marker = ".tmp.";
constexpr std::size_t temp_suffix_length = 6;

std::string random_suffix() {
    static constexpr std::string_view alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937_64 generator{std::random_device{}() ^ static_cast<std::uint64_t>(::getpid())};
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string s;
    for (std::size_t i = 0; i < temp_suffix_length; ++i)
        s += alphabet[pick(generator)];
    return s;
}

// Hidden, and named after the file it replaces, so that it can be told apart
// from every file of the user's: ".city.dat.tmp.Ab3xQ9".
std::string temp_path(const std::string& dir, const std::string& target_name) {
    return dir + "/." + target_name + std::string(temp_marker) + random_suffix();
}

// Giving an unnamed file a name goes through /proc; without it, every
// temporary file is a named one from the start.
bool can_name_unnamed_files() {
    static const bool ok = ::access("/proc/self/fd", X_OK) == 0;
    return ok;
}

// The new content on its way to its place. It starts unnamed where the file
// system allows (a kill then leaves nothing behind) and is named only just
// before the rename. It holds a lock while it lives, so that another save's
// clean-up never takes it for an orphan.
class temp_file {
public:
    temp_file(const std::string& dir, const std::string& target_name, mode_t mode, temp_file_start start)
        : dir_(dir), target_name_(target_name) {
        if (start == temp_file_start::unnamed_where_possible && can_name_unnamed_files()) {
            fd_.reset(::open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
            if (fd_.get() >= 0) {
                ::flock(fd_.get(), LOCK_EX | LOCK_NB);
                return;
            }
            if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
                error_ = errno;
                return;
            }
        }
        for (int tries = 0; tries < 100; ++tries) {
            std::string path = temp_path(dir, target_name);
            fd_.reset(::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, mode));
            if (fd_.get() >= 0) {
                ::flock(fd_.get(), LOCK_EX | LOCK_NB);
                path_ = std::move(path);
                return;
            }
            if (errno != EEXIST) {
                error_ = errno;
                return;
            }
        }
        error_ = EEXIST;
    }
    temp_file(const temp_file&) = delete;
    temp_file& operator=(const temp_file&) = delete;
    ~temp_file() {
        if (!path_.empty())
            ::unlink(path_.c_str());
    }

    int fd() const { return fd_.get(); }
    // The errno that stopped the creation, 0 when the file is there.
    int error() const { return error_; }

    // Gives an unnamed file its temporary name; 0 or the errno.
    int name() {
        if (!path_.empty())
            return 0;
        for (int tries = 0; tries < 100; ++tries) {
            std::string path = temp_path(dir_, target_name_);
            const int err = link_to(path);
            if (err == 0) {
                path_ = std::move(path);
                return 0;
            }
            if (err != EEXIST)
                return err;
        }
        return EEXIST;
    }

    // Renames the file over `target`; 0 or the errno.
    int rename_over(const std::string& target) {
        if (const int err = name(); err != 0)
            return err;
        if (::rename(path_.c_str(), target.c_str()) != 0)
            return errno;
        path_.clear();
        return 0;
    }

    // Gives the file the name `target`, which must not exist; 0 or the errno (EEXIST when taken).
    int link_as(const std::string& target) {
        if (path_.empty())
            return link_to(target);
        if (::link(path_.c_str(), target.c_str()) == 0)
            return 0;
        if (errno == EEXIST)
            return EEXIST;
        // File systems without hard links can still rename without replacing.
        if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0)
            return errno;
        path_.clear();
        return 0;
    }

private:
    int link_to(const std::string& path) const {
        const std::string self = "/proc/self/fd/" + std::to_string(fd_.get());
        return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
    }

    std::string dir_;
    std::string target_name_;
    fd_guard fd_;
    std::string path_; // empty while unnamed, and once renamed
    int error_ = 0;
};

// Temporary files of a save that was killed before its rename. One that
// another running save still holds is locked and stays.
void remove_stale_temp_files(const std::string& dir, const std::string& target_name) {
    DIR* d = ::opendir(dir.c_str());
    if (d == nullptr)
        return;
    while (const dirent* entry = ::readdir(d)) {
        if (!is_temp_file_name(entry->d_name, target_name))
            continue;
        const std::string path = dir + "/" + entry->d_name;
        fd_guard fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        struct stat st {};
        if (fd.get() >= 0 && ::fstat(fd.get(), &st) == 0 && S_ISREG(st.st_mode) &&
            ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.c_str());
    }
    ::closedir(d);
}

void write_and_flush(int fd, const std::string& content, const std::string& path) {
    if (const int err = write_all(fd, content, 0); err != 0)
        throw_write_error(err, path);
    if (::fsync(fd) != 0)
        throw_write_error(errno, path);
}

// Space first, so that a full disk is found before a byte of the old content
// is gone; file systems that cannot reserve space go straight on.
void write_in_place(int fd, const std::string& content, const std::string& path) {
    const auto size = static_cast<off_t>(content.size());
    if (size > 0 && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size) != 0 && is_disk_full(errno))
        throw_write_error(errno, path);
    if (const int err = write_all(fd, content, 0); err != 0)
        throw_write_error(err, path);
    if (::ftruncate(fd, size) != 0)
        throw_write_error(errno, path);
    if (::fsync(fd) != 0)
        throw_write_error(errno, path);
}

// A folder the user may not change, or a file mounted over: the file can
// only be written where it stands.
bool needs_in_place(int err) {
    return err == EACCES || err == EPERM || err == EROFS || err == EBUSY;
}

mode_t new_file_mode() {
    return 0666; // the kernel takes the umask off
}

} // namespace

bool is_temp_file_name(const std::string& name, const std::string& target) {
    const std::size_t prefix = 1 + target.size() + temp_marker.size();
    if (name.size() != prefix + temp_suffix_length || name[0] != '.' ||
        name.compare(1, target.size(), target) != 0 ||
        name.compare(1 + target.size(), temp_marker.size(), temp_marker) != 0)
        return false;
    for (std::size_t i = prefix; i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

bool no_file_at(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) != 0 && errno == ENOENT;
}

std::string read_whole_file(const std::string& path) {
    std::optional<std::string> content = read_file_at_most(path, max_file_bytes);
    if (!content)
        throw io_error(io_error_kind::file_too_large, path);
    return std::move(*content);
}

opened_file::opened_file(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        throw_read_error(errno, path);
    if (!S_ISREG(st.st_mode))
        throw io_error(io_error_kind::not_a_file, path);
    fd_guard fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0)
        throw_read_error(errno, path);
    if (::fstat(fd.get(), &st) != 0)
        throw_read_error(errno, path);
    if (!S_ISREG(st.st_mode))
        throw io_error(io_error_kind::not_a_file, path);
    size_ = static_cast<std::uintmax_t>(st.st_size);
    fd_ = fd.release();
}

opened_file::~opened_file() {
    if (fd_ >= 0)
        ::close(fd_);
}

std::optional<std::string> read_file_at_most(const std::string& path, std::size_t max_bytes) {
    const opened_file file(path);
    if (file.size() > max_bytes)
        return std::nullopt;
    // Read straight into the result, sized from the file's own size: most
    // files are a few kilobytes, and a buffer of its own to clear and copy
    // from would cost more than the reading. The one byte more shows a file
    // that grew, as does a file in /proc, whose size reads as 0.
    std::string content(static_cast<std::size_t>(file.size()) + 1, '\0');
    std::size_t have = 0;
    for (;;) {
        if (have == content.size()) {
            if (have > max_bytes) // one that grows while it is read
                return std::nullopt;
            content.resize(std::min(std::max(have * 2, std::size_t{4096}), max_bytes + 1));
        }
        const ssize_t n = ::read(file.fd(), content.data() + have, content.size() - have);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw_read_error(errno, path);
        }
        if (n == 0)
            break;
        have += static_cast<std::size_t>(n);
    }
    if (have > max_bytes)
        return std::nullopt;
    content.resize(have);
    return content;
}

void replace_file(const std::string& path, const std::string& content, temp_file_start start) {
    const std::string target = resolve_links(path);

    // Opening the old file for writing asks the one question that matters:
    // may this user change it? The rename alone would only ask the folder.
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        throw_write_error(errno, path);
    fd_guard old_fd;
    if (exists) {
        if (!S_ISREG(old.st_mode))
            throw_write_error(EISDIR, path);
        old_fd.reset(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        if (old_fd.get() < 0)
            throw_write_error(errno, path);
    }

    const std::string dir = directory_of(target);
    const std::string name = name_of(target);
    remove_stale_temp_files(dir, name);

    temp_file temp(dir, name, exists ? 0600 : new_file_mode(), start);
    if (temp.error() != 0) {
        if (exists && needs_in_place(temp.error())) {
            write_in_place(old_fd.get(), content, path);
            return;
        }
        throw_write_error(temp.error(), path);
    }
    if (exists) {
        // Owner first: changing it may clear mode bits that the chmod then restores.
        [[maybe_unused]] const int ignored = ::fchown(temp.fd(), old.st_uid, old.st_gid);
        if (::fchmod(temp.fd(), old.st_mode & 07777) != 0)
            throw_write_error(errno, path);
    }
    write_and_flush(temp.fd(), content, path);
    if (const int err = temp.rename_over(target); err != 0) {
        if (exists && needs_in_place(err)) {
            write_in_place(old_fd.get(), content, path);
            return;
        }
        throw_write_error(err, path);
    }
    sync_directory(dir);
}

bool create_new_file(const std::string& path, const std::string& content, temp_file_start start,
                     std::optional<unsigned> mode) {
    const std::string dir = directory_of(path);
    temp_file temp(dir, name_of(path), mode ? 0600 : new_file_mode(), start);
    if (temp.error() != 0)
        throw_write_error(temp.error(), path);
    if (mode && ::fchmod(temp.fd(), static_cast<mode_t>(*mode & 0777)) != 0)
        throw_write_error(errno, path);
    write_and_flush(temp.fd(), content, path);
    const int err = temp.link_as(path);
    if (err == EEXIST)
        return false;
    if (err != 0)
        throw_write_error(err, path);
    sync_directory(dir);
    return true;
}

namespace {

constexpr int last_copy_number = 99;

std::string name_of_copy(const std::string& path, int n) {
    return path + ".bak" + (n == 1 ? std::string() : std::to_string(n));
}

// A copy beside `path` that holds exactly `content` already.
std::optional<std::string> existing_copy(const std::string& path, const std::string& content) {
    for (int n = 1; n <= last_copy_number; ++n) {
        const std::string name = name_of_copy(path, n);
        struct stat st {};
        if (::lstat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
            static_cast<std::size_t>(st.st_size) != content.size())
            continue;
        try {
            if (read_whole_file(name) == content)
                return name;
        } catch (const io_error&) {
            // Unreadable: not the copy looked for.
        }
    }
    return std::nullopt;
}

} // namespace

std::string copy_name_beside(const std::string& path, const std::string& content) {
    if (std::optional<std::string> found = existing_copy(path, content))
        return *found;
    for (int n = 1; n <= last_copy_number; ++n) {
        const std::string name = name_of_copy(path, n);
        struct stat st {};
        if (::lstat(name.c_str(), &st) != 0 && errno == ENOENT)
            return name;
    }
    return name_of_copy(path, last_copy_number);
}

kept_copy keep_copy_beside(const std::string& path, const std::string& content) {
    if (std::optional<std::string> found = existing_copy(path, content))
        return {*found, false};
    // The copy may be read by whoever may read the file, and by nobody else;
    // when the file has gone meanwhile, by its owner alone.
    struct stat original {};
    const unsigned mode = ::stat(path.c_str(), &original) == 0 ? (original.st_mode & 0777) : 0600;
    for (int n = 1; n <= last_copy_number; ++n) {
        const std::string name = name_of_copy(path, n);
        struct stat st {};
        // A name taken meanwhile, by another program, leaves create_new_file false: the next one then.
        if (::lstat(name.c_str(), &st) != 0 && errno == ENOENT &&
            create_new_file(name, content, temp_file_start::unnamed_where_possible, mode))
            return {name, true};
    }
    throw_write_error(EEXIST, name_of_copy(path, last_copy_number));
}

} // namespace horavia
