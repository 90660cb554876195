#pragma once
// A file read in place: its pages mapped read-only, so that nothing is
// copied at open, only the pages used are ever resident, and all of them go
// back to the system at once when the mapping ends.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace horavia {

class mapped_file {
public:
    // Maps a regular file whole, refused as read_file_at_most refuses it;
    // nothing when it holds more than max_bytes. Where the file system
    // cannot map it, its bytes are read instead. Throws io_error naming
    // `path`: "File not found", "File access denied", "Not a regular file".
    static std::optional<mapped_file> open(const std::string& path, std::size_t max_bytes);

    mapped_file(const mapped_file&) = delete;
    mapped_file& operator=(const mapped_file&) = delete;
    mapped_file(mapped_file&& other) noexcept;
    mapped_file& operator=(mapped_file&& other) noexcept;
    ~mapped_file();

    // The bytes; they stay where they are for the life of the object.
    std::string_view bytes() const { return {data_, size_}; }

private:
    mapped_file() = default;
    void release() noexcept;

    const char* data_ = nullptr;
    std::size_t size_ = 0;
    bool mapped_ = false; // else data_ is read_ (an empty file maps nothing)
    std::string read_;
};

} // namespace horavia
