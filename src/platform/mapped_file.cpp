/*
 * Offers a file's bytes as one view, backed by a memory mapping or else by a string holding the
 * bytes read. mapped_ records which of the two applies, and moving and releasing depend on it.
 */
#include "platform/mapped_file.h"

#include <sys/mman.h>

#include <cstdint>
#include <utility>

#include "platform/file_io.h"

namespace horavia {

std::optional<mapped_file> mapped_file::open(const std::string& path, std::size_t max_bytes) {
    std::optional<opened_file> opened;
    opened.emplace(path);
    if (opened->size() > max_bytes)
        return std::nullopt;
    mapped_file file;
    const auto size = static_cast<std::size_t>(opened->size());
    // mmap refuses a length of 0, and a file that reports size 0 may still have content, so it is
    // read instead.
    void* at = size == 0 ? MAP_FAILED : ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, opened->fd(), 0);
    opened.reset(); // the mapping keeps the file open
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
        // A short string keeps its characters inside the object, so the address must be taken anew
        // from this read_; a mapping's address survives the move.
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
    // Needs data_ and size_ as mapped, so it runs before they are cleared.
    if (mapped_)
        ::munmap(const_cast<char*>(data_), size_);
    mapped_ = false;
    data_ = nullptr;
    size_ = 0;
    read_.clear();
    read_.shrink_to_fit();
}

} // namespace horavia
