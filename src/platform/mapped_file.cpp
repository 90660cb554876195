#include "platform/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <utility>

#include "platform/errors.h"
#include "platform/file_io.h"

namespace horavia {

namespace {

[[noreturn]] void throw_open_error(int err, const std::string& path) {
    throw io_error(
        err == ENOENT || err == ENOTDIR ? io_error_kind::file_not_found : io_error_kind::access_denied, path);
}

} // namespace

std::optional<mapped_file> mapped_file::open(const std::string& path, std::size_t max_bytes) {
    // As read_file_at_most: a FIFO or a device is never opened, and the
    // check is made again on what was opened.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        throw_open_error(errno, path);
    if (!S_ISREG(st.st_mode))
        throw io_error(io_error_kind::not_a_file, path);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        throw_open_error(errno, path);
    const bool stated = ::fstat(fd, &st) == 0;
    const int stat_errno = errno;
    if (!stated || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (!stated)
            throw_open_error(stat_errno, path);
        throw io_error(io_error_kind::not_a_file, path);
    }
    if (static_cast<std::uintmax_t>(st.st_size) > max_bytes) {
        ::close(fd);
        return std::nullopt;
    }
    mapped_file file;
    const auto size = static_cast<std::size_t>(st.st_size);
    void* at = size == 0 ? MAP_FAILED : ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd); // the mapping keeps the file open
    if (at != MAP_FAILED) {
        file.data_ = static_cast<const char*>(at);
        file.size_ = size;
        file.mapped_ = true;
        return file;
    }
    std::optional<std::string> read = read_file_at_most(path, max_bytes);
    if (!read)
        return std::nullopt;
    file.read_ = std::move(*read);
    file.data_ = file.read_.data();
    file.size_ = file.read_.size();
    return file;
}

mapped_file::mapped_file(mapped_file&& other) noexcept {
    *this = std::move(other);
}

mapped_file& mapped_file::operator=(mapped_file&& other) noexcept {
    if (this != &other) {
        release();
        mapped_ = other.mapped_;
        size_ = other.size_;
        read_ = std::move(other.read_);
        data_ = mapped_ ? other.data_ : read_.data();
        other.data_ = nullptr;
        other.size_ = 0;
        other.mapped_ = false;
    }
    return *this;
}

mapped_file::~mapped_file() {
    release();
}

void mapped_file::release() noexcept {
    if (mapped_)
        ::munmap(const_cast<char*>(data_), size_);
    mapped_ = false;
    data_ = nullptr;
    size_ = 0;
    read_.clear();
    read_.shrink_to_fit();
}

} // namespace horavia
