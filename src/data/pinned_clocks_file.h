#pragma once
// "clocks.tsv": the World Clocks' pinned clocks, beside the user's "city.dat"
// and never touching it. UTF-8 text, one clock a line, in the window's order:
//
//     Horavia clocks 1
//     label <TAB> city <TAB> country <TAB> zone <TAB> x <TAB> y
//
// An empty label shows the city's name; zone is an IANA name
// ("Europe/Berlin"); x and y are pixels of the 437 x 291 map.
//
// Why this form: a line per clock, so that a damaged line costs that clock
// alone and a notice can name it; UTF-8, because labels are typed freely and
// pinned cities come from the whole catalogue, past what Windows-1252
// spells; tabs between fields, because no name holds one (labels are
// cleaned of them when typed and when written), so nothing needs quoting and
// the file reads and edits by hand; the first line says what the file is and
// which version of the form it holds.
//
// Reading never throws and never decides anything in "city.dat": a missing
// file is no clocks; a line that is no clock is left out and named in the
// notice, and the file as read is kept beside it (".bak") before the next
// save replaces it. A file with another first line, or too large to be one,
// is left alone for the run.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/pinned_clock.h"
#include "platform/file_io.h"
#include "platform/services.h"

namespace horavia {

inline constexpr const char* pinned_clocks_file_name = "clocks.tsv";
inline constexpr const char* pinned_clocks_first_line = "Horavia clocks 1";
// Two hundred clocks fit in some twenty kilobytes.
inline constexpr std::size_t pinned_clocks_max_bytes = 256 * 1024;
inline constexpr std::size_t max_pinned_clocks = 200;

struct pinned_clocks_parse {
    std::vector<pinned_clock> clocks;
    std::vector<std::size_t> damaged_lines; // 1-based lines that are no clock, or past max_pinned_clocks
    bool not_ours = false;                  // the first line is not pinned_clocks_first_line
};

// Lines end at LF (a CR before it is dropped).
pinned_clocks_parse parse_pinned_clocks(std::string_view content);

// The file's bytes for the clocks; tabs and line ends in a field become blanks.
std::string format_pinned_clocks(const std::vector<pinned_clock>& clocks);

// Tabs, line ends and other control characters in typed text become blanks;
// blanks at either end are dropped.
std::string clean_clock_text(std::string_view text);

// The pinned clocks as this run knows them, and what it knows of their file.
struct pinned_clocks_state {
    std::vector<pinned_clock> clocks;
    bool read = false;                  // the file was looked for
    std::optional<std::string> seen;    // the bytes this run last read or wrote; none: no file
    std::optional<std::string> damaged; // the file as read, when it held lines that are no clock
    bool leave_alone = false;           // not ours, unreadable or too large: never replaced
    std::string notice;                 // what the user should hear about the file; "" for nothing
};

// Reads `path` into a fresh state. Never throws.
pinned_clocks_state load_pinned_clocks(const std::string& path);

// Writes the clocks to `path` by safe replacement (replace_file), first
// keeping a damaged file's old bytes beside it; records what was written.
// Throws io_error. Does nothing for a file left alone.
void write_pinned_clocks(pinned_clocks_state& state, const std::string& path);

// The save after each change the user makes, through save_user_file as
// every file of the user's (data/user_file.h): where only the other program
// changed the file, its clocks are taken and nothing is written; where both
// did, the question (No, the default, takes the other program's clocks)
// decides, and the side not kept goes beside the file (".bak"). Returns true
// when state.clocks were replaced by the file's, so that the window shows
// them again. Throws io_error.
bool save_pinned_clocks(pinned_clocks_state& state, const std::string& path, message_service& messages);

} // namespace horavia
