/*
 * Pins down, for each listed io_error_kind, the exact text that an io_error built from it carries,
 * so that changed wording or two mixed-up kinds fail under the name of the kind.
 */
#include "platform/errors.h"

#include <gtest/gtest.h>

#include <string>

namespace horavia {
namespace {

struct text_case {
    const char* name;
    io_error_kind kind;
    const char* text; // exactly what the error report shows before its "."
};

class io_error_text_test : public ::testing::TestWithParam<text_case> {};

TEST_P(io_error_text_test, carries_its_kind_and_the_fixed_text) {
    const io_error e(GetParam().kind);
    EXPECT_EQ(e.kind(), GetParam().kind);
    // EXPECT_STREQ compares the characters; EXPECT_EQ on two const char pointers would compare
    // addresses.
    EXPECT_STREQ(e.what(), GetParam().text);
}

// Nothing here walks the enumeration, so a new kind is tested once it has a row. The first field
// becomes part of the test's name and must be unique, with letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    kinds, io_error_text_test,
    ::testing::Values(text_case{"file_not_found", io_error_kind::file_not_found, "File not found"},
                      text_case{"invalid_numeric", io_error_kind::invalid_numeric, "Invalid numeric input"},
                      text_case{"access_denied", io_error_kind::access_denied, "File access denied"},
                      text_case{"disk_full", io_error_kind::disk_full, "Disk full"},
                      text_case{"not_a_file", io_error_kind::not_a_file, "Not a regular file"},
                      text_case{"file_too_large", io_error_kind::file_too_large, "File too large"},
                      text_case{"folder_not_found", io_error_kind::folder_not_found, "Folder not found"},
                      text_case{"folder_not_owned", io_error_kind::folder_not_owned,
                                "Folder belongs to another user"},
                      text_case{"folder_open_to_others", io_error_kind::folder_open_to_others,
                                "Folder may be changed by other users"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace horavia
