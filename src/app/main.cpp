// Horavia: a desktop world clock.
//
// The program itself is the command line over the core; the window and the
// toolkit are loaded only when a window is wanted, so that --convert, --plan,
// --help and --version start as quickly as any command-line tool.

#include <dlfcn.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/convert.h"
#include "cli/plan.h"
#include "gui/app/window_main.h"
#include "platform/app_paths.h"

namespace {

int run_window(int argc, char* argv[]) {
    const std::string file = horavia::window_library_file(horavia::executable_dir());
    // Lazy binding, as the loader gives an executable linked with the toolkit:
    // binding every toolkit symbol up front costs a start some 2 million
    // instructions for functions the window never calls. A missing library
    // still fails here, before any window is made.
    void* lib = ::dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (lib == nullptr) {
        std::fprintf(stderr, "horavia: cannot open the window: %s\n", ::dlerror());
        return 1;
    }
    void* sym = ::dlsym(lib, horavia::window_main_symbol);
    if (sym == nullptr) {
        std::fprintf(stderr, "horavia: cannot open the window: %s\n", ::dlerror());
        return 1;
    }
    // The library stays loaded to the end: the toolkit's exit handlers live in it.
    return reinterpret_cast<horavia::window_main_fn>(sym)(argc, argv);
}

} // namespace

int main(int argc, char* argv[]) {
    const horavia::command_line cl =
        horavia::parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
    switch (cl.what) {
    // Help and version are answers too: one that never reached its reader
    // (a full disk, a closed output) is no success.
    case horavia::command_line::action::show_help:
        std::fputs(horavia::help_text().c_str(), stdout);
        return horavia::finish_output(horavia::exit_converted);
    case horavia::command_line::action::show_version:
        std::fputs(horavia::version_text().c_str(), stdout);
        return horavia::finish_output(horavia::exit_converted);
    case horavia::command_line::action::convert:
        return horavia::run_convert_command(cl.convert); // no toolkit, no display, no file written
    case horavia::command_line::action::plan:
        return horavia::run_plan_command(cl.plan); // the same: no toolkit, display or file
    case horavia::command_line::action::fail:
        std::fputs(horavia::usage_error_text(cl.error).c_str(), stderr);
        return 2;
    case horavia::command_line::action::run_window:
        break;
    }
    // The toolkit sees only its own options.
    std::vector<char*> qt_argv{argv[0]};
    std::vector<std::string> qt_args = cl.qt_args;
    for (std::string& a : qt_args)
        qt_argv.push_back(a.data());
    qt_argv.push_back(nullptr);
    int qt_argc = static_cast<int>(qt_argv.size()) - 1;
    return run_window(qt_argc, qt_argv.data());
}
