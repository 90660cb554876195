/*
 * Turns tab-separated lines into pinned clocks and back, and loads and saves them by what the
 * state records. Loading fills pinned_clocks_state with the clocks, the bytes they came from and,
 * when some lines failed, a second copy of those bytes. Both ways of writing consult that state
 * first: leave_alone stops them, and damaged bytes are copied beside the file before it is
 * replaced. A load therefore comes before a save, which compares against the bytes in seen.
 */
#include "data/pinned_clocks_file.h"

#include <utility>

#include "data/user_file.h"
#include "platform/errors.h"
#include "platform/number.h"

namespace horavia {

namespace {

// The loop runs one step past the end so that the last field is pushed too: "a", two tabs and "b"
// give "a", "" and "b", and an empty line gives one empty field. The views point into the line,
// which must outlive them.
std::vector<std::string_view> split_tabs(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i == line.size() || line[i] == '\t') {
            fields.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    return fields;
}

// A zone name as the database spells one: no blanks, no control characters.
bool looks_like_zone(std::string_view name) {
    if (name.empty() || name.size() > 128)
        return false;
    for (const char c : name) {
        if (static_cast<unsigned char>(c) <= ' ' || c == '\x7f')
            return false;
    }
    return true;
}

std::optional<pinned_clock> clock_of_line(std::string_view line) {
    const std::vector<std::string_view> f = split_tabs(line);
    if (f.size() != 6)
        return std::nullopt;
    const std::optional<std::int32_t> x = parse_int32(f[4]);
    const std::optional<std::int32_t> y = parse_int32(f[5]);
    // Only the label and the country may be empty. The map bounds are exclusive: x runs from 0 to
    // 436 and y from 0 to 290.
    if (f[1].empty() || !looks_like_zone(f[3]) || !x || !y || *x < 0 || *x >= 437 || *y < 0 || *y >= 291)
        return std::nullopt;
    return pinned_clock{
        clean_clock_text(f[0]), clean_clock_text(f[1]), clean_clock_text(f[2]), std::string(f[3]), *x, *y};
}

std::string notice_of(const std::string& path, const pinned_clocks_parse& parsed) {
    if (parsed.not_ours)
        return tr_fill("\"%1\" is not a file of pinned clocks; Horavia leaves it as it is and pins no clocks "
                       "there in this run.",
                       {path});
    if (parsed.damaged_lines.empty())
        return {};
    const std::size_t count = parsed.damaged_lines.size();
    std::string lines = std::to_string(parsed.damaged_lines.front());
    for (std::size_t i = 1; i < count; ++i) {
        const std::string next = std::to_string(parsed.damaged_lines[i]);
        lines = i + 1 == count ? tr_fill("%1 and %2", {lines, next}) : tr_fill("%1, %2", {lines, next});
    }
    return fill_text(
        tr_plural("Line %1 of \"%2\" could not be read as pinned clocks and is left out; the file "
                  "as it was is kept beside it before it is next written.",
                  "Lines %1 of \"%2\" could not be read as pinned clocks and are left out; the "
                  "file as it was is kept beside it before it is next written.",
                  count),
        {lines, path});
}

} // namespace

// Each control byte becomes one blank, so inner runs keep their length. The unsigned cast lets
// UTF-8 bytes from 0x80 up pass; as signed chars they would compare below ' ' and be blanked.
std::string clean_clock_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
        out += static_cast<unsigned char>(c) < ' ' || c == '\x7f' ? ' ' : c;
    const std::size_t first = out.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

pinned_clocks_parse parse_pinned_clocks(std::string_view content) {
    pinned_clocks_parse parsed;
    std::size_t line_no = 0;
    std::size_t start = 0;
    // Empty content never enters the loop, so it parses as no clocks rather than as a foreign
    // file.
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string_view::npos)
            end = content.size();
        std::string_view line = content.substr(start, end - start);
        start = end + 1;
        // Counted before blank lines are skipped, so that the number in the notice matches the
        // line in an editor.
        ++line_no;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line_no == 1) {
            if (line != pinned_clocks_first_line) {
                parsed.not_ours = true;
                return parsed;
            }
            continue;
        }
        if (line.find_first_not_of(" \t") == std::string_view::npos)
            continue; // a blank line holds no clock and loses none
        std::optional<pinned_clock> c = clock_of_line(line);
        // A good line past the limit is listed as damaged too, which makes the loader keep the
        // file's bytes before a save drops that clock.
        if (!c || parsed.clocks.size() >= max_pinned_clocks)
            parsed.damaged_lines.push_back(line_no);
        else
            parsed.clocks.push_back(std::move(*c));
    }
    return parsed;
}

std::string format_pinned_clocks(const std::vector<pinned_clock>& clocks) {
    std::string out = std::string(pinned_clocks_first_line) + '\n';
    for (const pinned_clock& c : clocks) {
        out += clean_clock_text(c.label) + '\t' + clean_clock_text(c.city) + '\t' +
               clean_clock_text(c.country) + '\t' + clean_clock_text(c.tz_name) + '\t' + std::to_string(c.x) +
               '\t' + std::to_string(c.y) + '\n';
    }
    return out;
}

pinned_clocks_state load_pinned_clocks(const std::string& path) {
    pinned_clocks_state state;
    state.read = true;
    if (no_file_at(path))
        return state; // the usual case, told without an exception
    std::optional<std::string> bytes;
    try {
        bytes = read_file_at_most(path, pinned_clocks_max_bytes);
    } catch (const io_error& e) {
        state.leave_alone = true;
        state.notice = tr_fill("\"%1\": %2; Horavia leaves it as it is in this run.", {path, e.what()});
        return state;
    }
    if (!bytes) {
        state.leave_alone = true;
        state.notice =
            tr_fill("\"%1\" is too large to be a file of pinned clocks; Horavia leaves it as it is "
                    "in this run.",
                    {path});
        return state;
    }
    pinned_clocks_parse parsed = parse_pinned_clocks(*bytes);
    state.notice = notice_of(path, parsed);
    if (parsed.not_ours) {
        state.leave_alone = true;
        return state;
    }
    state.clocks = std::move(parsed.clocks);
    if (!parsed.damaged_lines.empty())
        state.damaged = *bytes;
    state.seen = std::move(bytes);
    return state;
}

void write_pinned_clocks(pinned_clocks_state& state, const std::string& path) {
    if (state.leave_alone)
        return;
    if (state.damaged) {
        // The bytes are let go only once the copy is made: if keep_copy_beside throws, they stay
        // in the state for the next attempt.
        keep_copy_beside(path, *state.damaged);
        state.damaged.reset();
    }
    std::string bytes = format_pinned_clocks(state.clocks);
    replace_file(path, bytes);
    state.seen = std::move(bytes);
}

namespace {

// Reformats the parsed clocks so that line ends, blank lines or padding do not count as a change.
// A missing file gives "none", which differs from a file without clocks, whose form is the first
// line alone.
std::string pinned_meaning(const file_content& bytes) {
    if (!bytes)
        return "none";
    return format_pinned_clocks(parse_pinned_clocks(*bytes).clocks);
}

} // namespace

bool save_pinned_clocks(pinned_clocks_state& state, const std::string& path, message_service& messages) {
    if (state.leave_alone)
        return false;
    if (state.damaged) {
        keep_copy_beside(path, *state.damaged);
        state.damaged.reset();
    }
    user_file_save file;
    file.path = path;
    file.name = pinned_clocks_file_name;
    file.ours_called = tr_text("the clocks shown here");
    file.seen = state.seen;
    const std::string ours = format_pinned_clocks(state.clocks);
    // The clocks are the whole file, so its present content is ignored. The lambda holds ours by
    // reference, so ours must outlive the call to save_user_file.
    file.compose = [&ours](const file_content&) { return ours; };
    file.meaning = pinned_meaning;
    file.ours_at_start = pinned_meaning(state.seen);
    const user_file_saved saved = save_user_file(file, messages);
    if (saved.outcome != save_outcome::kept_theirs) {
        state.seen = saved.now;
        return false;
    }
    state = load_pinned_clocks(path);
    return true;
}

} // namespace horavia
