/*
 * Turns a catalogue in text into a catalogue_source, which write_compact_catalogue can then lay
 * out in the compact form. Data is read strictly forward: the magic line picks the encoding and
 * the field count, then come the regions, the tz zones and the cities, whose indices are checked
 * against the two lists already read. One line_reader carries the position and the line number
 * through all of it, so that whichever check refuses the input, the error names the line. Parsing
 * stops at the first such error and no partial catalogue is returned.
 */
#include "data/catalogue_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <vector>

#include "data/data_files.h"
#include "data/tables.h"
#include "platform/text_codec.h"
#include "platform/translation.h"

namespace horavia {

namespace {

constexpr std::string_view magic_cp1252 = "Horavia cities 1";
constexpr std::string_view magic = "Horavia cities 2";
constexpr char other_names_separator = ',';

// Walks the file line by line, counting lines for the error text.
class line_reader {
public:
    // Both the bytes and the file name are held by reference, so they must outlive the reader; the
    // views next() gives point into the bytes.
    line_reader(std::string_view bytes, const std::string& file_name)
        : bytes_(bytes), file_name_(file_name) {}

    std::string_view next() {
        const std::size_t end = pos_ < bytes_.size() ? bytes_.find('\n', pos_) : std::string_view::npos;
        if (end == std::string_view::npos)
            fail_after(); // every line ends in LF, the last one too: a cut file ends early
        const std::string_view line = bytes_.substr(pos_, end - pos_);
        pos_ = end + 1;
        // Counted only once the line is complete: fail() then names the line just returned, and
        // fail_after() the one that should have followed.
        ++line_;
        return line;
    }

    bool at_end() const { return pos_ == bytes_.size(); }

    // The line last read is no part of a catalogue.
    [[noreturn]] void fail() const { fail_at(line_); }
    // The file should go on, or end, after the line last read.
    [[noreturn]] void fail_after() const { fail_at(line_ + 1); }

    // The whole word must be a plain decimal number within low..high, both included: "", "+5", "12
    // " and a value too large for T are all refused.
    template <typename T> T number(std::string_view word, T low, T high) const {
        T value{};
        const auto [end, err] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (word.empty() || err != std::errc() || end != word.data() + word.size() || value < low ||
            value > high)
            fail();
        return value;
    }

    std::size_t count() {
        // A count larger than the lines the file could hold is damage, not a reason to allocate.
        return number<std::size_t>(next(), 0, bytes_.size());
    }

private:
    [[noreturn]] void fail_at(std::size_t line) const {
        throw catalogue_error(
            tr_fill("The city catalogue \"%1\" is damaged at line %2", {file_name_, std::to_string(line)}));
    }

    std::string_view bytes_;
    const std::string& file_name_;
    std::size_t pos_ = 0;
    std::size_t line_ = 0;
};

std::vector<std::string> read_list(line_reader& in) {
    const std::size_t n = in.count();
    std::vector<std::string> list;
    list.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        list.emplace_back(in.next());
    return list;
}

constexpr std::size_t most_fields = 9;

// The line's fields; the ninth stays empty in a file of `count` 8.
std::array<std::string_view, most_fields> fields_of(std::string_view line, std::size_t count,
                                                    const line_reader& in) {
    std::array<std::string_view, most_fields> fields;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t tab = line.find('\t');
        // A tab must follow every field but the last, so 9 fields need exactly 8 tabs. Both a
        // missing tab and one too many end here.
        if ((tab == std::string_view::npos) != (i + 1 == count))
            in.fail();
        fields[i] = line.substr(0, tab);
        line.remove_prefix(tab == std::string_view::npos ? line.size() : tab + 1);
    }
    return fields;
}

// A name or region as "city.dat" stores it.
std::string stored(std::string_view field, bool utf8) {
    return utf8 ? utf8_to_cp1252(std::string(field)) : std::string(field);
}

std::string_view first_line(std::string_view bytes) {
    return bytes.substr(0, bytes.find('\n'));
}

} // namespace

// Compares the entire first line, so compact bytes, whose magic ends in 3, are not taken for text.
bool is_catalogue_text(std::string_view bytes) {
    const std::string_view first = first_line(bytes);
    return first == magic || first == magic_cp1252;
}

catalogue_source parse_catalogue_text(std::string_view bytes, const std::string& file_name) {
    line_reader in(bytes, file_name);
    const std::string_view first = in.next();
    const bool utf8 = first == magic;
    if (!utf8 && first != magic_cp1252)
        in.fail();
    catalogue_source cat;
    cat.regions = read_list(in);
    if (utf8) {
        for (std::string& region : cat.regions)
            region = stored(region, true);
    }
    cat.tz_names = read_list(in);
    const std::size_t n = in.count();
    cat.cities.reserve(n);
    const map_size map;
    // The compact form holds regions and tz zones in 16 bits, populations in 32.
    const auto below = [&in](std::string_view word, std::size_t size) {
        return static_cast<std::uint32_t>(in.number<std::int64_t>(
            word, 0, static_cast<std::int64_t>(std::min<std::size_t>(size, 0x10000)) - 1));
    };
    for (std::size_t i = 0; i < n; ++i) {
        const auto f = fields_of(in.next(), utf8 ? most_fields : most_fields - 1, in);
        catalogue_entry c;
        c.name = stored(f[0], utf8);
        c.region = below(f[1], cat.regions.size());
        c.country_ind = in.number<std::uint32_t>(f[2], 0, max_countries - 1);
        c.zone_ind = in.number<std::uint32_t>(f[3], 0, max_zones - 1);
        c.tz = below(f[4], cat.tz_names.size());
        // Keeps the order find() relies on: a city may have at most the population of the one
        // before it, equal ones included. The first has only the 32-bit limit.
        c.population = in.number<std::uint32_t>(f[5], 0,
                                                cat.cities.empty() ? std::numeric_limits<std::uint32_t>::max()
                                                                   : cat.cities.back().population);
        c.x = in.number<std::uint32_t>(f[6], 0, map.width - 1);
        c.y = in.number<std::uint32_t>(f[7], 0, map.height - 1);
        if (c.name.empty() || c.name.find_first_of("\r\x1a") != std::string::npos)
            in.fail(); // "city.dat" could not hold it
        // Empty names between commas are skipped: "Kyiv,,Kiev," gives two names. In the older form
        // f[8] is empty and the loop never runs.
        for (std::string_view other = f[8]; !other.empty();) {
            const std::size_t comma = other.find(other_names_separator);
            if (comma != 0)
                c.other_names.push_back({other_name_list, std::string(other.substr(0, comma))});
            other.remove_prefix(comma == std::string_view::npos ? other.size() : comma + 1);
        }
        cat.cities.push_back(std::move(c));
    }
    // Anything after the last counted city, even a blank line, is refused, which catches a city
    // count that is too low.
    if (!in.at_end())
        in.fail_after();
    return cat;
}

} // namespace horavia
