#pragma once
// What an action throws: the text of an error of type E, or the kind of an
// io_error. Errors of other types pass through and fail the test on their own.

#include <optional>
#include <ostream>
#include <string>

#include "platform/errors.h"

namespace horavia {

// So that a failed comparison of kinds names them by their texts.
inline void PrintTo(io_error_kind kind, std::ostream* os) {
    *os << '"' << io_error_text(kind) << '"';
}

namespace testing {

// The text, or "" when the action throws none.
template <typename E = app_error, typename F> std::string error_of(F action) {
    try {
        action();
    } catch (const E& e) {
        return e.what();
    }
    return "";
}

// File errors are told apart by kind; none when the action throws none.
template <typename F> std::optional<io_error_kind> io_error_kind_of(F action) {
    try {
        action();
    } catch (const io_error& e) {
        return e.kind();
    }
    return std::nullopt;
}

} // namespace testing
} // namespace horavia
