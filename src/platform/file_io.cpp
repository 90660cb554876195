#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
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
[[noreturn]] void throw_read_error(int err) {
    if (err == ENOENT || err == ENOTDIR)
        throw io_error(io_error_kind::file_not_found);
    if (is_disk_full(err))
        throw io_error(io_error_kind::disk_full);
    throw io_error(io_error_kind::access_denied);
}

// Writing knows two: the disk is full, or the file may not be replaced.
[[noreturn]] void throw_write_error(int err) {
    throw io_error(is_disk_full(err) ? io_error_kind::disk_full : io_error_kind::access_denied);
}

// Owns a file descriptor so that every early exit closes it.
class fd_guard {
public:
    explicit fd_guard(int fd) : fd_(fd) {}
    fd_guard(const fd_guard&) = delete;
    fd_guard& operator=(const fd_guard&) = delete;
    ~fd_guard() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now and reports the close's own error (0 when none).
    int close_now() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// Removes the temporary file unless the rename has taken it over.
class temp_guard {
public:
    explicit temp_guard(std::string path) : path_(std::move(path)) {}
    temp_guard(const temp_guard&) = delete;
    temp_guard& operator=(const temp_guard&) = delete;
    ~temp_guard() {
        if (!path_.empty())
            ::unlink(path_.c_str());
    }
    void release() { path_.clear(); }

private:
    std::string path_;
};

// Writes everything or returns the errno that stopped it (0 on success).
int write_all(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// The replacement keeps the permission bits of the file it replaces; a new
// file gets what creating it plainly would have given it.
mode_t mode_for(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0)
        return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

std::string directory_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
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

} // namespace

std::string read_whole_file(const std::string& path) {
    fd_guard fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0)
        throw_read_error(errno);
    std::string content;
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw_read_error(errno);
        }
        if (n == 0)
            break;
        content.append(buffer.data(), static_cast<std::size_t>(n));
    }
    return content;
}

void replace_file(const std::string& path, const std::string& content) {
    const mode_t mode = mode_for(path);
    std::string temp_path = path + ".XXXXXX";
    fd_guard fd(::mkstemp(temp_path.data()));
    if (fd.get() < 0)
        throw_write_error(errno);
    temp_guard temp(temp_path);

    if (::fchmod(fd.get(), mode) != 0)
        throw_write_error(errno);
    if (const int err = write_all(fd.get(), content); err != 0)
        throw_write_error(err);
    if (::fsync(fd.get()) != 0)
        throw_write_error(errno);
    if (const int err = fd.close_now(); err != 0)
        throw_write_error(err);
    if (::rename(temp_path.c_str(), path.c_str()) != 0)
        throw_write_error(errno);
    temp.release();
    sync_directory(directory_of(path));
}

} // namespace horavia
