/*
 * Cuts the text of a profile file into lines and joins them again, with lookup and editing by
 * section and key in between. The constructor stores a line's text apart from its line end, and
 * content() puts the same pieces back together, so an unedited document comes out identical.
 * read_string and write_string both walk the lines from the top, let section_of and key_value_of
 * classify them, and settle on the first matching key line. parse_profile_int uses none of this
 * state and turns a text into a number.
 */
#include "platform/ini_file.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/ascii.h"
#include "platform/text_file.h"

namespace horavia {

namespace {

constexpr std::size_t max_value_length = 1023;
// Stands for "no line found yet" in write_string; no real line index reaches this value.
constexpr std::size_t none = static_cast<std::size_t>(-1);

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ascii_upper(a[i]) != ascii_upper(b[i]))
            return false;
    }
    return true;
}

// The section name of a "[Name]" line; a header without its "]" runs to the line's end.
std::optional<std::string_view> section_of(std::string_view text) {
    text = trim_blanks(text);
    if (text.empty() || text.front() != '[')
        return std::nullopt;
    text.remove_prefix(1);
    // What follows the "]" is dropped: "[Map] x" opens section "Map".
    const std::size_t close = text.find(']');
    if (close != std::string_view::npos)
        text = text.substr(0, close);
    return trim_blanks(text);
}

bool is_comment(std::string_view text) {
    text = trim_blanks(text);
    return !text.empty() && text.front() == ';';
}

// Splits a "key=value" line; comments, headers and lines without "=" are no key lines.
bool key_value_of(std::string_view text, std::string_view& key, std::string_view& value) {
    // Headers are ruled out before "=" is looked for, so "[a=b]" opens a section and sets no key.
    if (is_comment(text) || section_of(text))
        return false;
    // The first "=" splits the line: "a=b=c" gives key "a" and value "b=c". Both results are views
    // into the line's text and hold only while that text is unchanged.
    const std::size_t eq = text.find('=');
    if (eq == std::string_view::npos)
        return false;
    key = trim_blanks(text.substr(0, eq));
    value = trim_blanks(text.substr(eq + 1));
    return !key.empty();
}

bool has_line_break(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

// Mirrors the parsers above, so that what is written reads back the same: a "]" would end the
// section name early, a "=" would end the key early, and a leading ";" or "[" would turn the line
// into a comment or a header. The test for an empty key comes before k.front(), which needs a
// character.
bool writable_names(std::string_view section, std::string_view key, std::string_view value) {
    const std::string_view k = trim_blanks(key);
    return !has_line_break(section) && !has_line_break(key) && !has_line_break(value) &&
           trim_blanks(value).size() == value.size() && value.size() <= max_value_length &&
           section.find(']') == std::string_view::npos && !k.empty() &&
           k.find('=') == std::string_view::npos && k.front() != ';' && k.front() != '[';
}

// Up to 32 bits, wrapped into the signed range as the classic profile reader does.
bool parse_hex(std::string_view digits, std::int32_t& value) {
    if (digits.empty())
        return false;
    std::uint64_t v = 0;
    for (char c : digits) {
        const int d = hex_digit(c);
        if (d < 0)
            return false;
        v = v * 16 + static_cast<std::uint64_t>(d);
        // Checked after each digit, so v never grows past 36 bits and a long run of digits cannot
        // overflow it. Leading zeros do no harm.
        if (v > 0xFFFFFFFFu)
            return false;
    }
    // "$80000000" arrives here as 2147483648 and becomes -2147483648.
    value = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
    return true;
}

bool parse_decimal(std::string_view text, std::int32_t& value) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return false;
    // The negative side reaches one further, so 2147483648 passes after "-" but fails without it.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
        if (v > limit)
            return false;
    }
    value = static_cast<std::int32_t>(negative ? -v : v);
    return true;
}

} // namespace

// The prefix is looked for before any sign, so "-$10" goes to parse_decimal and fails at the "$".
// On failure `value` keeps what it held.
bool parse_profile_int(const std::string& text, std::int32_t& value) {
    const std::string_view s = trim_blanks(text);
    if (!s.empty() && s.front() == '$')
        return parse_hex(s.substr(1), value);
    if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X'))
        return parse_hex(s.substr(2), value);
    return parse_decimal(s, value);
}

ini_document::ini_document(const std::string& content) {
    std::size_t start = 0;
    bool eol_seen = false;
    while (start < content.size()) {
        const std::size_t stop = content.find_first_of("\r\n", start);
        // A last line without a line end is kept with an empty one. A text that does end in a line
        // break gets no extra empty line, because the loop stops once start reaches the size.
        if (stop == std::string::npos) {
            lines_.push_back({content.substr(start), ""});
            break;
        }
        // CR LF counts as one line end, a CR before anything else as a whole one. "a\r\n\nb"
        // becomes "a" with CR LF, an empty line with LF, and "b" with no end.
        const bool crlf = content[stop] == '\r' && stop + 1 < content.size() && content[stop + 1] == '\n';
        const std::size_t end_length = crlf ? 2 : 1;
        lines_.push_back({content.substr(start, stop - start), content.substr(stop, end_length)});
        if (!eol_seen) {
            eol_ = lines_.back().end;
            eol_seen = true;
        }
        start = stop + end_length;
    }
}

std::string ini_document::read_string(const std::string& section, const std::string& key) const {
    const std::string_view want_section = trim_blanks(section);
    const std::string_view want_key = trim_blanks(key);
    bool inside = false;
    for (const line& l : lines_) {
        if (const auto name = section_of(l.text)) {
            // Decided anew at each header, so a section that appears twice is searched in both
            // places. Lines above the first header belong to no section.
            inside = same_name(*name, want_section);
            continue;
        }
        std::string_view k, v;
        if (inside && key_value_of(l.text, k, v) && same_name(k, want_key)) {
            return std::string(v.substr(0, max_value_length));
        }
    }
    return {};
}

bool ini_document::write_string(const std::string& section, const std::string& key,
                                const std::string& value) {
    // Comes before any change, so a refused write leaves the lines as they were.
    if (!writable_names(section, key, value))
        return false;
    const std::string_view want_section = trim_blanks(section);
    const std::string_view want_key = trim_blanks(key);

    // Where the key stands, else where the first section of that name ends:
    // after its last line that is neither blank nor a comment, so trailing
    // blank lines (and a comment that introduces the next section) stay below.
    std::size_t key_line = none;
    std::size_t section_line = none;
    std::size_t insert_at = none;
    bool inside = false;
    bool in_first = false; // inside the first section of that name
    for (std::size_t i = 0; i < lines_.size() && key_line == none; ++i) {
        const std::string& text = lines_[i].text;
        if (const auto name = section_of(text)) {
            inside = same_name(*name, want_section);
            // True for the first match alone, since section_line is set right below. A later
            // section of the same name is still searched for the key but no longer moves
            // insert_at.
            in_first = inside && section_line == none;
            if (in_first) {
                section_line = i;
                insert_at = i + 1;
            }
            continue;
        }
        if (!inside)
            continue;
        std::string_view k, v;
        if (key_value_of(text, k, v) && same_name(k, want_key))
            key_line = i;
        if (in_first && !trim_blanks(text).empty() && !is_comment(text))
            insert_at = i + 1;
    }

    if (key_line != none) {
        // Keep everything up to the value as it stands: the key's own spelling
        // and the blanks around "=".
        std::string& text = lines_[key_line].text;
        // The "=" is certain to be there, as key_value_of accepted this line. Everything behind
        // the blanks after it gives way to the new value: "Zoom = 5" set to 7 becomes "Zoom = 7".
        std::size_t value_start = text.find('=') + 1;
        while (value_start < text.size() && is_blank(text[value_start]))
            ++value_start;
        text.resize(value_start);
        text += value;
        return true;
    }
    std::vector<line> added;
    if (section_line == none) {
        std::string header(1, '[');
        header += want_section;
        header += ']';
        added.push_back({header, eol_});
    }
    added.push_back({std::string(want_key) + "=" + value, eol_});
    const std::size_t at = section_line == none ? lines_.size() : insert_at;
    // Without a line end here the added text would run on from the last line, as in "a=1b=2".
    if (at == lines_.size() && !lines_.empty() && lines_.back().end.empty())
        lines_.back().end = eol_;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), added.begin(), added.end());
    return true;
}

std::string ini_document::content() const {
    std::string out;
    for (const line& l : lines_) {
        out += l.text;
        out += l.end;
    }
    return out;
}

} // namespace horavia
