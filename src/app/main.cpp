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
#include "cli/commands.h"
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
    horavia::start_command_translation();
    const horavia::command_line cl =
        horavia::parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
    // Everything but the window answers without the toolkit, a display or a file written.
    if (cl.what != horavia::command_line::action::run_window)
        return horavia::run_command(cl);
    // The toolkit sees only its own options.
    std::vector<char*> qt_argv{argv[0]};
    std::vector<std::string> qt_args = cl.qt_args;
    for (std::string& a : qt_args)
        qt_argv.push_back(a.data());
    qt_argv.push_back(nullptr);
    int qt_argc = static_cast<int>(qt_argv.size()) - 1;
    return run_window(qt_argc, qt_argv.data());
}
