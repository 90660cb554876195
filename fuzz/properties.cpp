/*
 * Turns arbitrary bytes into input for the data file parsers, the settings document, the two
 * searches and the time zone reader, and returns an empty text when the result holds up or a short
 * description of what broke. The usual path is to parse the bytes, test ranges and counts, and
 * compare the result with a second, deliberately plain implementation kept here. The city, country
 * and zone checks also write the table out and load it again, which must give the same table.
 * Nothing is kept between calls, so a fault depends on the bytes alone. The plain versions are
 * worth something as long as they stay independent: one that called the code under test would
 * repeat its mistakes.
 */
#include "fuzz/properties.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "data/city_catalogue.h"
#include "data/city_search.h"
#include "data/data_files.h"
#include "platform/errors.h"
#include "platform/ini_file.h"
#include "platform/text_codec.h"
#include "platform/text_fold.h"
#include "timecalc/tzif_file.h"

namespace horavia::fuzz {
namespace {

// Reading, the expected pixel positions and saving in the city check must share one size, or the
// same file position would land on different pixels.
constexpr map_size standard_map{437, 291};

// Stands in for the dialogs so that a parse can run unattended, and counts them. The count runs on
// over later parses with the same object, so a check must compare it before it loads its written
// text back.
class counting_messages final : public message_service {
public:
    int shown = 0;
    void show_message(const std::string&) override { ++shown; }
    void show_error(const std::string&) override { ++shown; }
    // Answers ok at once whatever the buttons are, so no caller waits for a person.
    dialog_answer ask(dialog_kind, const std::string&, dialog_buttons) override {
        ++shown;
        return dialog_answer::ok;
    }
};

using city_row = std::tuple<std::string, std::int32_t, std::int32_t, std::int32_t, std::int32_t>;

// Takes the rows below city_count and leaves the unused rest of the table out. As tuples, two
// tables compare by name, both indexes and both coordinates in one step.
std::vector<city_row> cities_of(const tables& t) {
    std::vector<city_row> rows;
    for (std::int32_t i = 0; i < t.city_count; ++i) {
        const city_rec& c = t.city_table[static_cast<std::size_t>(i)];
        rows.emplace_back(c.name, c.zone_ind, c.country_ind, c.x, c.y);
    }
    return rows;
}

// Tells whether the end-of-file mark cuts off something a person would miss. Blanks, control
// characters and further Ctrl-Z bytes do not count: "A", Ctrl-Z, CR LF gives false, while "A",
// Ctrl-Z, "B" gives true.
bool has_text_after_ctrl_z(const std::string& bytes) {
    const std::size_t z = bytes.find('\x1a');
    if (z == std::string::npos)
        return false;
    // The cast to unsigned makes bytes from 0x80 up count as text; as a signed char they would be
    // negative and pass for blanks.
    return std::any_of(bytes.begin() + static_cast<std::ptrdiff_t>(z), bytes.end(),
                       [](char c) { return c != '\x1a' && static_cast<unsigned char>(c) > 0x20; });
}

// An io_error of the one kind a parse may raise, or its text as a fault.
template <typename F> std::string parse_or_numeric_error(F parse, bool& failed) {
    // Reset on entry, because callers use the same flag for a second parse.
    failed = false;
    try {
        parse();
    } catch (const io_error& e) {
        // Set for an io_error of either sort, but a bad number alone returns no fault: the caller
        // decides whether it was justified. Exceptions of other types pass through.
        failed = true;
        if (e.kind() != io_error_kind::invalid_numeric)
            return std::string("parse failed with ") + e.what();
    }
    return "";
}

// --- a second reader of the file rules ----------------------------------------------

// The text-file rules written out once more, plainly and apart from
// text_reader, so that the two can be held against each other on any input.
class reference_reader {
public:
    explicit reference_reader(const std::string& bytes) {
        const std::size_t z = bytes.find('\x1a');
        // Without a Ctrl-Z, z is npos and substr takes the whole input.
        data_ = bytes.substr(0, z);
        if (z != std::string::npos && has_text_after_ctrl_z(bytes))
            lost_ = true;
    }
    bool at_end() const { return pos_ >= data_.size(); }
    bool lost() const { return lost_; }
    // Looks ahead from the current position without moving it.
    bool rest_blank() const {
        return std::all_of(data_.begin() + static_cast<std::ptrdiff_t>(pos_), data_.end(), separator);
    }
    int missing() const { return missing_; }

    // Reads up to a CR and keeps leading blanks, unlike number(). A lone LF does not end the line:
    // "Bonn", LF, "Ulm", CR is one name with the LF inside, and is marked as lossy.
    std::string name() {
        std::string n;
        while (pos_ < data_.size() && data_[pos_] != '\r')
            n += data_[pos_++];
        if (n.find('\n') != std::string::npos)
            lost_ = true;
        past_line_end();
        return n;
    }
    // Empty when the word is no 32-bit integer.
    std::optional<std::int32_t> number() {
        while (pos_ < data_.size() && separator(data_[pos_]))
            ++pos_;
        // Running out of data is not a bad number: the value is 0 and the gap is counted, so that
        // the caller can tell a short last record from a blank end.
        if (pos_ >= data_.size()) {
            ++missing_;
            return 0;
        }
        std::string word;
        // A word is cut at 32 characters and its rest stays for the next call. Thirty-two zeros
        // followed by "5" read as 0, set lost_, and leave 5 as the next number.
        while (pos_ < data_.size() && !separator(data_[pos_]) && word.size() < 32)
            word += data_[pos_++];
        if (pos_ < data_.size() && !separator(data_[pos_]))
            lost_ = true;
        std::size_t at = 0;
        bool negative = false;
        // The word has at least one character here, since the skipping above stopped at a byte
        // that is no separator.
        if (word[0] == '+' || word[0] == '-') {
            negative = word[0] == '-';
            at = 1;
        }
        // A sign with no digit behind it is refused.
        if (at == word.size())
            return std::nullopt;
        long long v = 0;
        for (; at < word.size(); ++at) {
            if (word[at] < '0' || word[at] > '9')
                return std::nullopt;
            v = v * 10 + (word[at] - '0');
            // Testing after each digit keeps v far from overflowing. The bound is one above the
            // largest positive value so that -2147483648 gets through; the test after the sign is
            // applied then refuses +2147483648.
            if (v > 2147483648LL)
                return std::nullopt;
        }
        v = negative ? -v : v;
        if (v > 2147483647LL)
            return std::nullopt;
        return static_cast<std::int32_t>(v);
    }
    // Drops what follows the last number on its line, and marks it lost if it is more than
    // separators. As number() skips CR and LF like blanks, this is the line where the last number
    // stood, not necessarily the one after the name.
    void rest_of_line() {
        while (pos_ < data_.size() && data_[pos_] != '\r') {
            if (!separator(data_[pos_]))
                lost_ = true;
            ++pos_;
        }
        past_line_end();
    }

private:
    static bool separator(char c) { return static_cast<unsigned char>(c) <= 0x20; }
    // Takes CR or CR LF as one line end, and does nothing at the end of the data.
    void past_line_end() {
        if (pos_ < data_.size() && data_[pos_] == '\r') {
            ++pos_;
            if (pos_ < data_.size() && data_[pos_] == '\n')
                ++pos_;
        }
    }

    // Holds the bytes before the first Ctrl-Z, or all of them if there is none.
    std::string data_;
    std::size_t pos_ = 0;
    // Once set it stays set: it speaks for the whole file, not for one record.
    bool lost_ = false;
    // A running total; a caller takes the difference over one record.
    int missing_ = 0;
};

// After a numeric error, rows holds the cities before the bad one and lossy has not been worked
// out, so numeric_error has to be looked at first.
struct reference_cities {
    bool numeric_error = false;
    bool lossy = false;
    std::vector<city_row> rows; // positions still in file units
};

// Reads records of a name line and four numbers until the data ends or the table is full. The end
// is tested after a record, so even empty input gives one city, with an empty name and four zeros.
reference_cities read_cities_plainly(const std::string& bytes) {
    reference_cities out;
    reference_reader in(bytes);
    bool missing = false;
    for (;;) {
        const int missing_before = in.missing();
        std::string name = in.name();
        std::int32_t n[4] = {};
        for (std::int32_t& v : n) {
            const std::optional<std::int32_t> got = in.number();
            if (!got) {
                out.numeric_error = true;
                return out;
            }
            v = *got;
        }
        in.rest_of_line();
        const int m = in.missing() - missing_before;
        const bool blank = std::all_of(name.begin(), name.end(),
                                       [](char c) { return static_cast<unsigned char>(c) <= 0x20; });
        // A record with a blank name and none of its numbers is just the blank end of the file.
        // "Rome" as the last line has m = 4 too, but its name is not blank, so its numbers count
        // as missing.
        if (m > 0 && !(m == 4 && blank))
            missing = true;
        // The record is kept even when numbers were missing, with 0 in their place.
        out.rows.emplace_back(std::move(name), n[0], n[1], n[2], n[3]);
        if (out.rows.size() == static_cast<std::size_t>(max_cities)) {
            // Behind a full table, anything but blank lines is cities left out.
            missing = missing || !in.rest_blank();
            break;
        }
        if (in.at_end())
            break;
    }
    out.lossy = in.lost() || missing;
    return out;
}

// --- settings ------------------------------------------------------------------

struct text_line {
    std::string text;
    // Kept with the text so that a changed line end shows up as a changed line; empty for a last
    // line that lacks one.
    std::string end;
    friend bool operator==(const text_line&, const text_line&) = default;
};

// Lines end at CR LF, LF or CR; written out apart from ini_document on purpose.
std::vector<text_line> lines_of(const std::string& s) {
    // A line end closes a line and does not open another: "a" CR LF gives one line, and an empty
    // text gives none.
    std::vector<text_line> lines;
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t j = i;
        while (j < s.size() && s[j] != '\r' && s[j] != '\n')
            ++j;
        std::string end;
        if (j < s.size()) {
            // CR LF has to be taken as a pair, or it would count as two lines and upset the count
            // of added lines.
            end = (s[j] == '\r' && j + 1 < s.size() && s[j + 1] == '\n') ? "\r\n" : std::string(1, s[j]);
        }
        lines.push_back({s.substr(i, j - i), end});
        // Moves on by at least one byte: when the text is empty, the line has an end.
        i = j + end.size();
    }
    return lines;
}

// Strips blanks and tabs alone. The result points into the caller's text and must not outlive it.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Compares as the settings look names up: blanks around them are ignored, and so is the case of a
// to z. Bytes outside ASCII have to be identical.
bool same_name(std::string_view a, std::string_view b) {
    a = trimmed(a);
    b = trimmed(b);
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto up = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; };
               return up(x) == up(y);
           });
}

// Every (section, key) the text names, as a reader of it would look them up.
std::vector<std::pair<std::string, std::string>> keys_named_in(const std::string& content) {
    // Keys before the first header are listed under an empty section. A key named twice is listed
    // twice, which does no harm as both probes look up the same name.
    std::vector<std::pair<std::string, std::string>> keys;
    std::string section;
    for (const text_line& l : lines_of(content)) {
        const std::string_view t = trimmed(l.text);
        if (!t.empty() && t.front() == '[') {
            const std::size_t close = t.find(']');
            // For "[ab]" the bracket is found at 3, so two characters are taken from position 1. A
            // header without a closing bracket gives the rest of the line.
            section = std::string(trimmed(t.substr(1, close == std::string_view::npos ? t.npos : close - 1)));
            continue;
        }
        const std::size_t eq = t.find('=');
        if (!t.empty() && t.front() != ';' && eq != std::string_view::npos)
            keys.emplace_back(section, std::string(trimmed(t.substr(0, eq))));
    }
    return keys;
}

// Gives exactly the asked number of strings. With four parts, "a" NUL "b" becomes "a", "b" and two
// empty ones; with more NULs than needed, the last part keeps the surplus ones.
std::vector<std::string> split_at_nul(const std::string& bytes, std::size_t parts) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (out.size() + 1 < parts) {
        const std::size_t nul = bytes.find('\0', start);
        if (nul == std::string::npos)
            break;
        out.push_back(bytes.substr(start, nul - start));
        start = nul + 1;
    }
    out.push_back(start <= bytes.size() ? bytes.substr(start) : std::string());
    out.resize(parts);
    return out;
}

// The new text is the old one with one line changed, or with lines added at
// one place (the line before them may gain the line end it lacked).
std::string one_place_changed(const std::vector<text_line>& before, const std::vector<text_line>& after) {
    // Matches equal lines from the front and then from the back; what remains between is the place
    // that changed. The lines compare with their ends, so a line end altered elsewhere is noticed
    // too.
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head])
        ++head;
    std::size_t tail = 0;
    // The back stops where the front ended, so that no line is counted twice. From A, B to A, A, B
    // the front takes one line and the back one, leaving none changed and one added.
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    const std::size_t changed_before = before.size() - head - tail;
    const std::size_t changed_after = after.size() - head - tail;
    if (after.size() == before.size())
        return changed_before <= 1 ? "" : "more than one line changed";
    if (after.size() < before.size() || after.size() > before.size() + 2)
        return "lines went missing or too many were added";
    // The old lines are all still there, so the one or two extra lines stand together in one
    // place.
    if (changed_before == 0)
        return "";
    // The last old line lacked a line end and got one, then the new lines follow.
    if (changed_before == 1 && head + 1 == before.size() && before[head].end.empty() &&
        after[head].text == before[head].text && !after[head].end.empty() && changed_after >= 2)
        return "";
    return "an old line changed where lines were added";
}

// The settings' integer rule, written out plainly: blanks around, then a
// decimal with an optional sign that fits in 32 bits, or "$" / "0x" and up to
// 32 bits of hexadecimal, wrapped into the signed range.
std::optional<std::int32_t> profile_int_plainly(std::string_view text) {
    text = trimmed(text);
    // Stays unset in the decimal branch, which returns by itself. A sign is looked for in that
    // branch alone, so "-$5" ends there and is refused.
    std::string_view hex;
    if (!text.empty() && text.front() == '$')
        hex = text.substr(1);
    else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        hex = text.substr(2);
    else {
        const bool negative = !text.empty() && text.front() == '-';
        if (!text.empty() && (text.front() == '-' || text.front() == '+'))
            text.remove_prefix(1);
        if (text.empty() ||
            !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        // Leading zeros go first so that the length test counts digits that matter; one is kept so
        // that "000" still reads as 0.
        while (text.size() > 1 && text.front() == '0')
            text.remove_prefix(1);
        // Ten digits at most reach std::stoll, which therefore cannot throw for range; the exact
        // 32-bit limits are tested after it.
        if (text.size() > 10)
            return std::nullopt;
        const long long v = std::stoll(std::string(text)) * (negative ? -1 : 1);
        if (v < -2147483648LL || v > 2147483647LL)
            return std::nullopt;
        return static_cast<std::int32_t>(v);
    }
    while (hex.size() > 1 && hex.front() == '0')
        hex.remove_prefix(1);
    // The digits are checked before std::stoul sees them, since it would also take blanks, a sign
    // or another "0x". Eight digits are the 32 bits, and a bare "$" or "0x" is refused.
    if (hex.empty() || hex.size() > 8 || !std::all_of(hex.begin(), hex.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        }))
        return std::nullopt;
    // Goes through the unsigned type to wrap: "$FFFFFFFF" gives -1 and "0x80000000" gives
    // -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(std::stoul(std::string(hex), nullptr, 16)));
}

} // namespace

// Parses the bytes, holds the result against the plain reader, then saves the table and loads it
// back. A file with a bad number is a valid outcome, provided that both readers object and the
// table is left empty.
std::string check_city_file(const std::string& bytes) {
    tables first;
    counting_messages messages;
    city_parse report;
    bool failed = false;
    if (std::string fault = parse_or_numeric_error(
            [&] { report = parse_cities(bytes, first, messages, standard_map); }, failed);
        !fault.empty())
        return fault;
    if (failed) {
        if (!read_cities_plainly(bytes).numeric_error)
            return "the parser finds a bad number the plain reader took";
        return first.city_count == 0 ? "" : "a failed parse left cities in the table";
    }
    if (first.city_count < 1 || first.city_count > max_cities)
        return "city count out of range";
    // The one message a parse may show is that of a full table, so the flag, the count and the
    // number of messages must tell the same story.
    if (report.limit_reached != (first.city_count == max_cities) ||
        messages.shown != (report.limit_reached ? 1 : 0))
        return "limit report and message disagree with the count";
    if (has_text_after_ctrl_z(bytes) && !report.lossy)
        return "text after a Ctrl-Z not reported as lost";
    {
        // Both readers agree on every city (positions compared in pixels) and on what was lost.
        const reference_cities plain = read_cities_plainly(bytes);
        // The counterpart of the test after a failed parse: together they make both readers refuse
        // the same files.
        if (plain.numeric_error)
            return "the plain reader finds a bad number the parser took";
        std::vector<city_row> expected;
        // The plain rows are still in file units, while the table holds pixels, so they are
        // converted before the comparison.
        for (const auto& [name, zone, country, x, y] : plain.rows)
            expected.emplace_back(name, zone, country, file_to_pixel(x, standard_map.width),
                                  file_to_pixel(y, standard_map.height));
        if (expected != cities_of(first))
            return "the parser and the plain reader read different cities";
        if (plain.lossy != report.lossy)
            return "the parser and the plain reader disagree on what was lost";
    }

    const std::string saved = format_cities(first, standard_map);
    tables second;
    city_parse again;
    if (std::string fault = parse_or_numeric_error(
            [&] { again = parse_cities(saved, second, messages, standard_map); }, failed);
        !fault.empty() || failed)
        return "the saved file does not load: " + fault;
    // Positions went from pixels to file units and back, so this also shows that the rounding of
    // the two conversions returns to the same pixel.
    if (cities_of(second) != cities_of(first))
        return "the saved file loads back to another table";
    // Same bytes again: a saved file never calls for a copy of itself at the next start.
    if (format_cities(second, standard_map) != saved)
        return "saving again gives other bytes";
    return "";
}

// Has no plain reader to compare with; it relies on the limits and on writing the names back. The
// parse is not wrapped either, as no numbers are read: an exception here leaves the check.
std::string check_country_file(const std::string& bytes) {
    tables first;
    counting_messages messages;
    parse_countries(bytes, first, messages);
    if (first.country_count < 1 || first.country_count > max_countries)
        return "country count out of range";
    if (messages.shown != (first.country_count == max_countries ? 1 : 0))
        return "limit message disagrees with the count";
    std::string written;
    for (std::int32_t i = 0; i < first.country_count; ++i) {
        const std::string& name = first.country_names[static_cast<std::size_t>(i)];
        // These bytes would end the name or the file when written back. A lone LF is let through,
        // and the comparison below has to find it again in the name.
        if (name.find('\r') != std::string::npos || name.find('\x1a') != std::string::npos)
            return "a name holds a line or file end";
        written += name + "\r\n";
    }
    tables second;
    parse_countries(written, second, messages);
    // Also shows that the line end after the last name does not add an empty country.
    if (second.country_count != first.country_count)
        return "the names load back to another count";
    for (std::int32_t i = 0; i < first.country_count; ++i) {
        if (second.country_names[static_cast<std::size_t>(i)] !=
            first.country_names[static_cast<std::size_t>(i)])
            return "a name loads back otherwise";
    }
    return "";
}

// Works like the country check, with the numeric error of the city check added: a refused file
// must leave no zones behind.
std::string check_zone_file(const std::string& bytes) {
    tables first;
    counting_messages messages;
    bool failed = false;
    if (std::string fault = parse_or_numeric_error([&] { parse_zones(bytes, first, messages); }, failed);
        !fault.empty())
        return fault;
    if (failed)
        return first.zone_count == 0 ? "" : "a failed parse left zones in the table";
    if (first.zone_count < 1 || first.zone_count > max_zones)
        return "zone count out of range";
    if (messages.shown != (first.zone_count == max_zones ? 1 : 0))
        return "limit message disagrees with the count";
    std::string written;
    for (std::int32_t i = 0; i < first.zone_count; ++i) {
        const zone_rec& z = first.zone_table[static_cast<std::size_t>(i)];
        if (z.name.find('\r') != std::string::npos)
            return "a name holds a line end";
        // Written by hand in the layout the parser expects, a name line and then three numbers on
        // one line, so the check does not depend on a writer.
        written += z.name + "\r\n" + std::to_string(z.offset) + " " + std::to_string(z.dst_rule) + " " +
                   std::to_string(z.extra);
        // Line ends stand between zones, with none after the last.
        if (i + 1 < first.zone_count)
            written += "\r\n";
    }
    tables second;
    if (std::string fault = parse_or_numeric_error([&] { parse_zones(written, second, messages); }, failed);
        !fault.empty() || failed)
        return "the written zones do not load: " + fault;
    if (second.zone_count != first.zone_count)
        return "the written zones load back to another count";
    for (std::int32_t i = 0; i < first.zone_count; ++i) {
        const zone_rec& a = first.zone_table[static_cast<std::size_t>(i)];
        const zone_rec& b = second.zone_table[static_cast<std::size_t>(i)];
        if (a.name != b.name || a.offset != b.offset || a.dst_rule != b.dst_rule || a.extra != b.extra)
            return "a zone loads back otherwise";
    }
    return "";
}

// Splits the input at NUL into a settings text, a section, a key and a value, writes the value,
// and checks that it reads back and that nothing else moved.
std::string check_settings_write(const std::string& bytes) {
    const std::vector<std::string> parts = split_at_nul(bytes, 4);
    const std::string& content = parts[0];
    const std::string& section = parts[1];
    const std::string& key = parts[2];
    const std::string& value = parts[3];

    std::int32_t read = 0;
    const bool is_int = parse_profile_int(value, read);
    const std::optional<std::int32_t> plain = profile_int_plainly(value);
    // The numbers are compared only when both sides took the text; what read holds after a refusal
    // does not matter.
    if (is_int != plain.has_value() || (is_int && read != *plain))
        return "the integer reader and the plain rule disagree on \"" + value + "\"";

    const ini_document before(content);
    // A document that is merely loaded must keep line ends, comments and odd lines byte for byte.
    if (before.content() != content)
        return "reading and writing back changes the bytes";
    std::vector<std::pair<std::string, std::string>> probes = keys_named_in(content);
    // The written key is added to those the text names, so a new key is probed as well; the loop
    // below skips it by name.
    probes.emplace_back(section, key);
    std::vector<std::string> old_values;
    // Read before the write, as the values to hold the other keys against.
    for (const auto& [s, k] : probes)
        old_values.push_back(before.read_string(s, k));

    ini_document after = before;
    if (!after.write_string(section, key, value))
        return after.content() == content ? "" : "a refused write changed the text";
    // Parsed afresh from the written text, so that a value right in memory but wrong in the text
    // is caught.
    const ini_document reread(after.content());
    if (after.read_string(section, key) != value || reread.read_string(section, key) != value)
        return "the written value does not read back";
    for (std::size_t i = 0; i < probes.size(); ++i) {
        const auto& [s, k] = probes[i];
        // A probe naming the written key in another case or with blanks around it is the same key,
        // and its value may change.
        if (same_name(s, section) && same_name(k, key))
            continue;
        if (after.read_string(s, k) != old_values[i] || reread.read_string(s, k) != old_values[i])
            return "another key changed: [" + s + "] " + k;
    }
    return one_place_changed(lines_of(content), lines_of(after.content()));
}

// Builds small tables from the bytes and compares find_city with a scan of the cities in order.
// The first three bytes give the start and the two table sizes; behind them come, split at NUL,
// the typed text, countries, zones and cities.
std::string check_city_search(const std::string& bytes) {
    if (bytes.size() < 3)
        return "";
    // Read as signed, so that starts from -128 to 127 occur, also ones before the table.
    const auto start = static_cast<std::int32_t>(static_cast<signed char>(bytes[0]));
    // The remainder keeps the count from 0 to max_countries, which the array can hold.
    const int countries = static_cast<unsigned char>(bytes[1]) % (max_countries + 1);
    const int zones = static_cast<unsigned char>(bytes[2]) % (max_zones + 1);
    std::vector<std::string> parts;
    std::size_t at = 3;
    for (;;) {
        const std::size_t nul = bytes.find('\0', at);
        // At least one part is added even when nothing follows the three bytes, so taking the
        // typed text from parts[0] is in range.
        parts.push_back(bytes.substr(at, nul == std::string::npos ? std::string::npos : nul - at));
        if (nul == std::string::npos)
            break;
        at = nul + 1;
    }
    tables t;
    std::size_t p = 0;
    const std::string text = parts[p++];
    // The count grows with the parts actually used, so too few parts give a smaller table instead
    // of unnamed entries.
    for (; t.country_count < countries && p < parts.size(); ++p)
        t.country_names[static_cast<std::size_t>(t.country_count++)] = parts[p];
    for (; t.zone_count < zones && p < parts.size(); ++p)
        t.zone_table[static_cast<std::size_t>(t.zone_count++)].name = parts[p];
    for (; t.city_count < max_cities && p < parts.size(); ++p) {
        const std::string& part = parts[p];
        city_rec& c = t.city_table[static_cast<std::size_t>(t.city_count++)];
        // Signed bytes give indexes that may be negative or past the tables. The bytes 01, FF,
        // "Bonn" make a city called Bonn with zone 1 and country -1, which counts as having no
        // country name.
        c.zone_ind = part.size() > 0 ? static_cast<signed char>(part[0]) : 0;
        c.country_ind = part.size() > 1 ? static_cast<signed char>(part[1]) : 0;
        c.name = part.size() > 2 ? part.substr(2) : std::string();
    }

    const auto fold = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; });
    const std::string typed = fold_utf8(text);
    // What the search cannot fold in a name is a marker that nothing typed may fold to.
    if (typed.find(fold_unknown_in_name) != std::string::npos)
        return "the typed text folds to the marker of a character the search cannot fold";
    const auto matches = [&](std::int32_t i) {
        const city_rec& c = t.city_table[static_cast<std::size_t>(i)];
        const std::string zone = c.zone_ind >= 0 && c.zone_ind < t.zone_count
                                     ? t.zone_table[static_cast<std::size_t>(c.zone_ind)].name
                                     : std::string();
        const std::string country = c.country_ind >= 0 && c.country_ind < t.country_count
                                        ? t.country_names[static_cast<std::size_t>(c.country_ind)]
                                        : std::string();
        // Joined without a gap, so a match may run across the parts: "nnce" is found in "Bonn"
        // followed by "CET".
        const std::string joined = c.name + zone + country;
        // std::search finds an empty text at the very start, so without this every city would
        // match.
        if (text.empty())
            return false;
        if (std::search(joined.begin(), joined.end(), text.begin(), text.end(),
                        [&](char a, char b) { return fold(a) == fold(b); }) != joined.end())
            return true;
        // A text of ASCII alone also matches the names with their accents left out.
        return plain && fold_cp1252(joined).find(typed) != std::string::npos;
    };
    // Stays -1 when no city matches, the same answer find_city is held to. A start before the
    // table counts as 0.
    std::int32_t expected = -1;
    for (std::int32_t i = std::max(start, 0); i < t.city_count && expected < 0; ++i) {
        if (matches(i))
            expected = i;
    }
    const std::int32_t found = find_city(t, start, text);
    if (found != expected)
        return "found " + std::to_string(found) + ", the first match is " + std::to_string(expected);
    // The start is itself included in the search, so starting at the match has to return it.
    if (found >= 0 && find_city(t, found, text) != found)
        return "searching again from the match finds another city";
    return "";
}

namespace {

std::string at_text(std::int64_t t) {
    return " at " + std::to_string(t);
}

// A wall-clock time's reading agrees with the offsets at the instants it names.
std::string check_local_reading(const tzif_zone& zone, std::int64_t local) {
    // Taking an offset from a wall-clock time gives the UTC instant it would name; the reading is
    // right if that offset is in force there.
    const tz_local r = zone.at_local(local);
    switch (r.what) {
    case tz_local::kind::unique:
        if (zone.at_utc(local - r.first.utc_offset).utc_offset != r.first.utc_offset)
            return "a unique wall-clock time names an instant of another offset" + at_text(local);
        break;
    case tz_local::kind::repeated:
        // With clocks going back from +2 h to +1 h at 01:00 UTC, 02:30 names both 00:30 and 01:30
        // UTC, and each must have its own offset. The first reading is the earlier instant, hence
        // the larger offset.
        if (zone.at_utc(local - r.first.utc_offset).utc_offset != r.first.utc_offset ||
            zone.at_utc(local - r.second.utc_offset).utc_offset != r.second.utc_offset)
            return "a repeated wall-clock time names an instant of another offset" + at_text(local);
        if (r.first.utc_offset <= r.second.utc_offset)
            return "a repeated wall-clock time without the clocks going back" + at_text(local);
        break;
    case tz_local::kind::skipped:
        if (r.first.utc_offset >= r.second.utc_offset)
            return "a skipped wall-clock time without the clocks going forward" + at_text(local);
        // With clocks going forward from +1 h to +2 h at 01:00 UTC, 02:30 less 1 h is 01:30 UTC,
        // already at +2 h, and less 2 h is 00:30 UTC, still at +1 h. Neither offset fits, which is
        // what makes the time skipped.
        if (zone.at_utc(local - r.first.utc_offset).utc_offset == r.first.utc_offset ||
            zone.at_utc(local - r.second.utc_offset).utc_offset == r.second.utc_offset)
            return "a skipped wall-clock time names an instant" + at_text(local);
        break;
    }
    return "";
}

} // namespace

// Tests first that the parsed zone is consistent in itself, then asks it for offsets at chosen
// instants. The order matters: the later steps index types by change_types and rely on the tests
// before them.
std::string check_tzif_file(const std::string& bytes) {
    const tzif_result r = parse_tzif(bytes);
    const tzif_zone& z = r.zone;
    if (!r.ok()) {
        if (!z.types.empty() || !z.change_times.empty() || z.rule)
            return std::string("a refused file (") + tzif_problem_text(r.problem) +
                   ") hands on part of a zone";
        return "";
    }
    if (z.types.empty())
        return "accepted without a local time type";
    if (z.change_types.size() != z.change_times.size())
        return "changes and their types differ in number";
    for (std::size_t i = 0; i < z.change_times.size(); ++i) {
        // Strictly rising, so equal times are refused too: two changes at one instant would leave
        // the offset there undecided.
        if (i > 0 && z.change_times[i] <= z.change_times[i - 1])
            return "changes out of order";
        if (z.change_types[i] >= z.types.size())
            return "a change names a type past the types";
    }
    for (const tzif_type& t : z.types) {
        // An abbreviation is a position in one shared block and runs to the next NUL, so the
        // position must lie inside and a NUL must follow it.
        if (t.abbreviation >= z.abbreviations.size() ||
            z.abbreviations.find('\0', t.abbreviation) == std::string::npos)
            return "an abbreviation outside the abbreviations";
    }

    // Offset and daylight flag are kept as pairs, so that an answer mixing the offset of one type
    // with the flag of another is caught.
    std::vector<std::pair<std::int32_t, bool>> allowed;
    for (const tzif_type& t : z.types)
        allowed.emplace_back(t.utc_offset, t.dst);
    // A negative saving read the rearguard way turns a type's flag.
    for (std::size_t i = 0; i < z.change_dst.size() && i < z.change_types.size(); ++i)
        allowed.emplace_back(z.types[z.change_types[i]].utc_offset, z.change_dst[i] != 0);
    if (z.rule) {
        // With a negative saving the flags swap: the rule's standard offset counts as daylight
        // time and its other offset does not.
        allowed.emplace_back(z.rule->std_offset, z.rule_saving_negative);
        allowed.emplace_back(z.rule->dst_offset, !z.rule_saving_negative);
    }
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int64_t>::max();
    std::vector<std::int64_t> instants = {lowest, lowest + 1, -1, 0, 1, 2208988800, highest - 1, highest};
    // The first 200 changes are enough and keep a run short. The second on either side is added
    // where it exists, since an off-by-one at a change shows there.
    for (std::size_t i = 0; i < z.change_times.size() && i < 200; ++i) {
        const std::int64_t t = z.change_times[i];
        instants.push_back(t);
        if (t > lowest)
            instants.push_back(t - 1);
        if (t < highest)
            instants.push_back(t + 1);
    }
    if (!z.change_times.empty()) {
        // Where the rule takes over, and the years after it.
        const std::int64_t last = z.change_times.back();
        // Weekly steps, 159 of them, reach 1106 days past the last change, so they meet the rule's
        // changes in several years.
        for (std::int64_t step = 0; step < 3 * 53 && last < highest - 86400 * 3 * 366; ++step)
            instants.push_back(last + step * 7 * 86400 + 3599);
    }
    for (std::int64_t t : instants) {
        const tz_offset o = z.at_utc(t);
        if (std::find(allowed.begin(), allowed.end(), std::make_pair(o.utc_offset, o.dst)) == allowed.end())
            return "an offset that is none of the file's" + at_text(t);
        (void)z.abbreviation_at(t);
        // Wall-clock readings well inside the ends of time, where no
        // instant they name overflows: the wall clock at the instant, and
        // half an hour before, in a gap or an overlap when t is a change.
        constexpr std::int64_t far = std::int64_t{1} << 60;
        if (t > -far && t < far) {
            const std::int64_t wall = t + o.utc_offset;
            for (std::int64_t local : {wall, wall - 1800}) {
                const std::string fault = check_local_reading(z, local);
                if (!fault.empty())
                    return fault;
            }
        } else {
            (void)z.at_local(t); // still an answer, never a crash
        }
    }
    return "";
}

namespace {

// Tests what the searches take for granted: the zone index and the cities agree, indexes stay
// below their tables, and the cities run from the largest population down.
std::string catalogue_fields_fault(const city_catalogue& cat) {
    const catalogue_view& v = cat.view();
    std::vector<int> under_zone(static_cast<std::size_t>(cat.size()));
    for (std::uint32_t z = 0; z < v.tz_count(); ++z) {
        for (std::uint32_t k = v.tz_first(z); k < v.tz_first(z + 1); ++k) {
            // The bound comes first because the city is looked up in the same condition, and
            // under_zone is indexed by the same number right after.
            if (v.tz_city(k) >= v.city_count() || v.city(v.tz_city(k)).tz != static_cast<std::int32_t>(z))
                return "the zone index lists a city under another zone";
            ++under_zone[v.tz_city(k)];
        }
    }
    const map_size map;
    for (std::int32_t i = 0; i < cat.size(); ++i) {
        const catalogue_city c = cat.city(i);
        // Zero means the index left the city out, and more than one that it lists it twice.
        if (under_zone[static_cast<std::size_t>(i)] != 1)
            return "the zone index does not hold a city once";
        // Population may stay equal but not rise from one city to the next, which puts cities of
        // equal population side by side.
        if (c.name.empty() || c.region >= static_cast<std::int32_t>(v.region_count()) ||
            c.tz >= static_cast<std::int32_t>(v.tz_count()) || c.country_ind >= max_countries ||
            c.zone_ind >= max_zones || c.x >= map.width || c.y >= map.height ||
            (i > 0 && c.population > cat.city(i - 1).population))
            return "a city's field lies outside what it indexes";
    }
    return "";
}

// find, worked out the plain way: every name of every city, its best kind.
std::vector<std::pair<std::int32_t, std::string>> plain_find(const city_catalogue& cat,
                                                             const std::string& typed) {
    const std::string wanted = fold_utf8_all_scripts(typed);
    const catalogue_view& v = cat.view();
    // Three lists, best kind first: 0 is the whole name, 1 its beginning, 2 a place further
    // inside. Kind 3, no match, has no list.
    std::vector<std::vector<std::pair<std::int32_t, std::string>>> kinds(3);
    if (!catalogue_searchable(typed))
        return {};
    // The loop has no step of its own: the inner loop moves k over the names of one city. This
    // needs a city's names to stand together, or the city would be reported twice.
    for (std::uint32_t k = 0; k < v.name_count();) {
        const std::uint32_t city = v.name_city(k);
        int best = 3;
        std::string shown;
        for (; k < v.name_count() && v.name_city(k) == city; ++k) {
            // The city's own name comes from its record in code page 1252, the others are UTF-8
            // already; both are brought to UTF-8 before folding.
            const std::string_view own =
                v.name_list(k) == own_name_list ? v.city(city).name : std::string_view();
            const std::string name =
                fold_utf8_all_scripts(v.name_list(k) == own_name_list ? cp1252_to_utf8(std::string(own))
                                                                      : std::string(v.name_shown(k)));
            const std::size_t at = name.find(wanted);
            const int kind = at == std::string::npos ? 3 : at > 0 ? 2 : name.size() == wanted.size() ? 0 : 1;
            // Strictly better, so among names of the same kind the first one stands. The text
            // shown stays empty for the city's own name.
            if (kind < best) {
                best = kind;
                shown = v.name_list(k) == own_name_list ? "" : std::string(v.name_shown(k));
            }
        }
        if (best < 3)
            kinds[static_cast<std::size_t>(best)].emplace_back(static_cast<std::int32_t>(city), shown);
    }
    // Of each kind the first ones found; among those, where neighbours have
    // the same population, the ones found by their own name first.
    std::vector<std::pair<std::int32_t, std::string>> all;
    for (auto& list : kinds) {
        // Cut before the reordering below: a city beyond the limit must not move up into the list
        // by a tie.
        if (list.size() > catalogue_find_limit)
            list.resize(catalogue_find_limit);
        // An insertion pass: a city found by its own name moves ahead of neighbours of equal
        // population found by another name, and stops at the first that differs. Cities of the
        // same standing keep their order.
        for (std::size_t i = 1; i < list.size(); ++i)
            for (std::size_t j = i; j > 0; --j) {
                const bool tie = v.city(list[j].first).population == v.city(list[j - 1].first).population;
                if (!tie || !list[j].second.empty() || list[j - 1].second.empty())
                    break;
                std::swap(list[j], list[j - 1]);
            }
        all.insert(all.end(), list.begin(), list.end());
    }
    if (all.size() > catalogue_find_limit)
        all.resize(catalogue_find_limit);
    return all;
}

} // namespace

// Takes the typed text up to the first NUL and the catalogue file after it. A refused file is a
// good outcome; an accepted one must have sound fields and give the same finds as the plain
// search.
std::string check_catalogue_file(const std::string& bytes) {
    const std::size_t nul = bytes.find('\0');
    const std::string typed = bytes.substr(0, nul);
    std::optional<city_catalogue> cat;
    try {
        // Without a NUL the whole input is the typed text and the catalogue is empty.
        cat = city_catalogue::parse(nul == std::string::npos ? std::string() : bytes.substr(nul + 1));
    } catch (const catalogue_error&) {
        return "";
    }
    if (std::string fault = catalogue_fields_fault(*cat); !fault.empty())
        return fault;
    // The stored folds are the file's word: the plain search trusts those of
    // the shipped file only, so here each name is folded again, and a file
    // whose folds are not its names' is searched as it stands.
    const catalogue_view& v = cat->view();
    for (std::uint32_t k = 0; k < v.name_count(); ++k) {
        const std::string shown = v.name_list(k) == own_name_list
                                      ? cp1252_to_utf8(std::string(v.city(v.name_city(k)).name))
                                      : std::string(v.name_shown(k));
        // One byte stands between a name and the next start, hence the - 1: starts at 0 and 7 give
        // a name of 6 bytes.
        const std::string_view stored =
            v.folded().substr(v.name_start(k), v.name_start(k + 1) - 1 - v.name_start(k));
        if (fold_utf8_all_scripts(shown) != stored)
            return "";
    }
    std::vector<std::pair<std::int32_t, std::string>> found;
    for (const catalogue_match& m : cat->find(typed))
        found.emplace_back(m.index, m.matched_name);
    // Compares order, length and the name shown for a match, not merely which cities were found.
    if (found != plain_find(*cat, typed))
        return "find differs from a plain search over every name";
    return "";
}

} // namespace horavia::fuzz
