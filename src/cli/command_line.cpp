#include "cli/command_line.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace horavia {
namespace {

// The toolkit's own options that take a value, and those that do not. Both
// spellings, "-x" and "--x", are the toolkit's.
constexpr std::array<std::string_view, 9> toolkit_valued{
    "platform", "platformpluginpath", "platformtheme", "display", "style", "stylesheet",
    "session",  "qwindowgeometry",    "qwindowtitle"};
constexpr std::array<std::string_view, 3> toolkit_flags{"reverse", "widgetcount", "nograb"};

std::string_view option_name(std::string_view arg) {
    arg.remove_prefix(1);
    if (!arg.empty() && arg.front() == '-')
        arg.remove_prefix(1);
    return arg.substr(0, arg.find('='));
}

bool contains(const auto& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

} // namespace

command_line parse_command_line(const std::vector<std::string>& args) {
    command_line cl;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            cl.what = command_line::action::show_help;
            return cl;
        }
        if (arg == "--version" || arg == "-V") {
            cl.what = command_line::action::show_version;
            return cl;
        }
        if (arg.size() < 2 || arg.front() != '-') {
            cl.what = command_line::action::fail;
            cl.error = "unexpected argument '" + arg + "'";
            return cl;
        }
        const std::string_view name = option_name(arg);
        if (contains(toolkit_flags, name)) {
            cl.qt_args.push_back(arg);
            continue;
        }
        if (contains(toolkit_valued, name)) {
            cl.qt_args.push_back(arg);
            if (arg.find('=') == std::string::npos) {
                if (i + 1 >= args.size()) {
                    cl.what = command_line::action::fail;
                    cl.error = "option '" + arg + "' needs a value";
                    return cl;
                }
                cl.qt_args.push_back(args[++i]);
            }
            continue;
        }
        cl.what = command_line::action::fail;
        cl.error = "unknown option '" + arg + "'";
        return cl;
    }
    return cl;
}

std::string help_text() {
    return "Usage: horavia [OPTION]...\n"
           "A desktop world clock: a world map with city markers and two clocks, Here\n"
           "(your home city) and There (the city under the mouse pointer).\n"
           "\n"
           "  -h, --help       show this help and exit\n"
           "  -V, --version    show the version and exit\n"
           "\n"
           "The toolkit's own options (-platform NAME, -display NAME, -style NAME, ...)\n"
           "are passed on to it.\n"
           "\n"
           "Files: the city list \"city.dat\" and the settings \"Horavia.ini\" live beside\n"
           "the program when its folder is writable, otherwise in\n"
           "$XDG_DATA_HOME/horavia/ and $XDG_CONFIG_HOME/horavia/.\n";
}

std::string version_text() {
    return std::string("horavia ") + program_version +
           "\n"
           "Copyright (C) 2026 the Horavia developers.\n"
           "License MIT: see the LICENSE file. This is free software: you are free to\n"
           "change and redistribute it. There is NO WARRANTY, to the extent permitted by law.\n";
}

std::string usage_error_text(const std::string& error) {
    return "horavia: " + error + "\nTry 'horavia --help' for more information.\n";
}

} // namespace horavia
