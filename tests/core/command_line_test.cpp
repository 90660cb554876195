// The command line is read before any window exists: help, version and a
// wrong option must be answered without a display.

#include <gtest/gtest.h>

#include "cli/command_line.h"

using namespace horavia;
using action = command_line::action;

namespace {

struct cli_case {
    const char* name;
    std::vector<std::string> args;
    action what;
    std::vector<std::string> qt_args;
    const char* error;
};

class command_line_test : public ::testing::TestWithParam<cli_case> {};

TEST_P(command_line_test, reads_the_arguments) {
    const cli_case& c = GetParam();
    const command_line cl = parse_command_line(c.args);
    EXPECT_EQ(cl.what, c.what);
    EXPECT_EQ(cl.qt_args, c.qt_args);
    EXPECT_EQ(cl.error, c.error);
}

INSTANTIATE_TEST_SUITE_P(
    cases, command_line_test,
    ::testing::Values(
        cli_case{"nothing_starts_the_window", {}, action::run_window, {}, ""},
        cli_case{"help", {"--help"}, action::show_help, {}, ""},
        cli_case{"short_help_wins_over_what_follows", {"-h", "--bogus"}, action::show_help, {}, ""},
        cli_case{"version", {"--version"}, action::show_version, {}, ""},
        cli_case{"toolkit_option_with_value",
                 {"-platform", "offscreen"},
                 action::run_window,
                 {"-platform", "offscreen"},
                 ""},
        cli_case{
            "toolkit_option_with_equals", {"--style=Fusion"}, action::run_window, {"--style=Fusion"}, ""},
        cli_case{"toolkit_flag", {"-reverse"}, action::run_window, {"-reverse"}, ""},
        cli_case{"toolkit_option_missing_value",
                 {"-display"},
                 action::fail,
                 {"-display"},
                 "option '-display' needs a value"},
        cli_case{"unknown_option", {"--frobnicate"}, action::fail, {}, "unknown option '--frobnicate'"},
        cli_case{"stray_argument", {"london"}, action::fail, {}, "unexpected argument 'london'"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(command_line_texts, help_names_both_options_and_the_version_names_the_program) {
    EXPECT_NE(help_text().find("--help"), std::string::npos);
    EXPECT_NE(help_text().find("--version"), std::string::npos);
    EXPECT_EQ(version_text().rfind("horavia 1.02\n", 0), 0u);
    EXPECT_EQ(usage_error_text("unknown option '-x'"),
              "horavia: unknown option '-x'\nTry 'horavia --help' for more information.\n");
}

} // namespace
