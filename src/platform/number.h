#pragma once
// Number conversions as the clock and date edits need them.

#include <cstdint>
#include <string>

namespace horavia {

// Leading blanks are skipped; then an optional sign and decimal digits that fit
// in 32 bits, and nothing else. Throws convert_error with the text
// "'<text>' is not a valid integer value".
std::int32_t str_to_int(const std::string& text);

} // namespace horavia
