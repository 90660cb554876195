#pragma once
// Whole files as raw bytes for tests, so line ends and Ctrl-Z are seen exactly.

#include <fstream>
#include <iterator>
#include <string>

namespace horavia::testing {

// Replaces the file's content; false when it cannot be written.
inline bool write_bytes(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    out.close();
    return !out.fail();
}

// The file's content; "" when it cannot be read.
inline std::string read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace horavia::testing
