#pragma once
// What the shell completions ask the program: the city names that begin
// with what has been typed, one a line (UTF-8), from the user's list and,
// once two letters are typed, from the catalogue of the world's cities. An
// option the help does not list (--complete-cities), so that the completion
// scripts never read the data files themselves.

#include <string>

#include "platform/app_paths.h"
#include "platform/text_writer.h"

namespace horavia {

// The user's cities first, in list order, then the catalogue's, largest
// first, each name once; a name with a blank stays one line. Nothing is said
// on err for data that cannot be read: a completion offers what it can.
// Returns 0.
int run_complete_cities(const std::string& typed, const app_paths& paths, text_writer& out);

} // namespace horavia
