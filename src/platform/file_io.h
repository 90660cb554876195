#pragma once
// Whole-file reading and safe replacement, with the program's error texts.

#include <string>

namespace horavia {

// Throws io_error: "File not found", "File access denied".
std::string read_whole_file(const std::string& path);

// Writes `content` to a temporary file beside `path` and renames it over
// `path`, so the old file stays whole when anything fails.
// Throws io_error: "File access denied", "Disk full".
void replace_file(const std::string& path, const std::string& content);

} // namespace horavia
