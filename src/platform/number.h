#pragma once
// Number conversions as the clock and date edits need them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace horavia {

// Leading blanks are skipped; then an optional sign and decimal digits that fit
// in 32 bits, and nothing else. Throws convert_error with the text
// "'<text>' is not a valid integer value".
std::int32_t str_to_int(const std::string& text);

// The whole of `text` as a decimal integer with an optional "+" or "-" that
// fits in 32 bits; nothing is skipped. Empty when it is anything else.
std::optional<std::int32_t> parse_int32(std::string_view text);

} // namespace horavia
