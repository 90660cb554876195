#pragma once
// The text of the error of type E that an action throws, or "" when it throws
// none. Errors of other types pass through and fail the test on their own.

#include <string>

#include "platform/errors.h"

namespace horavia::testing {

template <typename E = app_error, typename F> std::string error_of(F action) {
    try {
        action();
    } catch (const E& e) {
        return e.what();
    }
    return "";
}

template <typename F> std::string io_error_of(F action) {
    return error_of<io_error>(action);
}

} // namespace horavia::testing
