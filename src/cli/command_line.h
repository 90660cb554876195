#pragma once
// The program's command line, read before any window exists so that --help,
// --version and a wrong option work without a display.

#include <string>
#include <vector>

namespace horavia {

inline constexpr const char* program_version = "1.02";

struct command_line {
    enum class action { run_window, show_help, show_version, fail };
    action what = action::run_window;
    std::string error;                // for fail: one line, without the program name
    std::vector<std::string> qt_args; // the toolkit's own options, passed on to it
};

// Reads argv[1..]. Options of the toolkit's own (-platform NAME, -display
// NAME, -style NAME, ...) are collected for it; anything else unknown fails.
command_line parse_command_line(const std::vector<std::string>& args);

// The texts of --help and --version, each ending in a newline.
std::string help_text();
std::string version_text();

// What a wrong command line prints on standard error, with the usual hint.
std::string usage_error_text(const std::string& error);

} // namespace horavia
