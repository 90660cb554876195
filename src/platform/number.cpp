/*
 * Converts decimal text to 32-bit integers. parse_int32 does the strict parsing and answers
 * failure with an empty result; str_to_int skips leading blanks, hands it the rest and turns
 * failure into convert_error.
 */
#include "platform/number.h"

#include <cstddef>
#include <cstdint>

#include "platform/errors.h"

namespace horavia {

std::optional<std::int32_t> parse_int32(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    // Accumulated as a magnitude so that -2147483648 fits; the bound check on
    // every digit keeps any number of leading digits from overflowing.
    constexpr std::int64_t limit = std::int64_t{1} << 31;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit)
            return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // The loop lets a magnitude of 2147483648 through for the negative side; without a "-" it is
    // refused here.
    if (value > limit - 1)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::int32_t str_to_int(const std::string& text) {
    std::size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t'))
        ++start;
    const std::optional<std::int32_t> value = parse_int32(std::string_view(text).substr(start));
    // Blanks after the number fail too, as parse_int32 takes no blanks. The message quotes the
    // text with its leading blanks.
    if (!value)
        throw convert_error(tr_fill("'%1' is not a valid integer value", {text}));
    return *value;
}

} // namespace horavia
