/*
 * Checks that json_string quotes its text, escapes quotes, backslashes and control characters, and
 * leaves UTF-8 bytes as they are.
 */
#include "cli/json_answer.h"

#include <gtest/gtest.h>

namespace horavia {
namespace {

TEST(json_answer, strings_escape_what_json_needs_and_keep_utf8) {
    EXPECT_EQ(json_string("S\xC3\xA3o Paulo"), "\"S\xC3\xA3o Paulo\"");
    EXPECT_EQ(json_string("a \"b\" \\ c"), "\"a \\\"b\\\" \\\\ c\"");
    EXPECT_EQ(json_string(std::string("x\n\t\x01y", 5)), "\"x\\n\\t\\u0001y\"");
}

} // namespace
} // namespace horavia
