#pragma once
// The text of the io_error an action throws, or "" when it throws none.

#include <string>

#include "platform/errors.h"

namespace horavia::testing {

template <typename F> std::string io_error_of(F action) {
    try {
        action();
    } catch (const io_error& e) {
        return e.what();
    }
    return "";
}

} // namespace horavia::testing
