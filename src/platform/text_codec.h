#pragma once
// The data files are single-byte Windows-1252 text; everything shown is UTF-8.

#include <string>

namespace horavia {

std::string cp1252_to_utf8(const std::string& bytes);
// Characters with no Windows-1252 form become '?'. Invalid UTF-8 becomes '?'.
std::string utf8_to_cp1252(const std::string& utf8);

} // namespace horavia
