#pragma once
// The window's entry point. The window lives in a private shared library that
// the program loads only when a window is wanted, so that the command line
// never loads the toolkit. This header is plain C++: the program includes it
// without Qt.

namespace horavia {

// The name under which the library exports window_main.
inline constexpr const char* window_main_symbol = "horavia_window_main";

// Runs the main window until it closes and returns the exit status. argv holds
// the program's name and the toolkit's own options only, null-terminated.
using window_main_fn = int (*)(int argc, char* argv[]);

} // namespace horavia

extern "C" int horavia_window_main(int argc, char* argv[]);
