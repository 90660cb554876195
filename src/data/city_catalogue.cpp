#include "data/city_catalogue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <utility>

#include "data/data_files.h"
#include "data/tables.h"
#include "platform/file_io.h"
#include "platform/text_codec.h"
#include "platform/text_fold.h"

namespace horavia {

namespace {

constexpr std::string_view magic_cp1252 = "Horavia cities 1";
constexpr std::string_view magic = "Horavia cities 2";
constexpr char other_names_separator = ',';

// Walks the file line by line, counting lines for the error text.
class line_reader {
public:
    line_reader(const std::string& bytes, const std::string& file_name)
        : bytes_(bytes), file_name_(file_name) {}

    std::string_view next() {
        const std::size_t end = pos_ < bytes_.size() ? bytes_.find('\n', pos_) : std::string::npos;
        if (end == std::string::npos)
            fail_after(); // every line ends in LF, the last one too: a cut file ends early
        const std::string_view line(bytes_.data() + pos_, end - pos_);
        pos_ = end + 1;
        ++line_;
        return line;
    }

    bool at_end() const { return pos_ == bytes_.size(); }

    // The line last read is no part of a catalogue.
    [[noreturn]] void fail() const { fail_at(line_); }
    // The file should go on, or end, after the line last read.
    [[noreturn]] void fail_after() const { fail_at(line_ + 1); }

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
    const std::string& bytes_;
    const std::string& file_name_;
    [[noreturn]] void fail_at(std::size_t line) const {
        throw catalogue_error("The city catalogue \"" + file_name_ + "\" is damaged at line " +
                              std::to_string(line));
    }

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
        if ((tab == std::string_view::npos) != (i + 1 == count))
            in.fail();
        fields[i] = line.substr(0, tab);
        line.remove_prefix(tab == std::string_view::npos ? line.size() : tab + 1);
    }
    return fields;
}

// How many letters and digits the typed text holds once folded by
// fold_utf8_all_scripts: a character of another script counts as one.
// Letters and digits of a folded text: ASCII capitals and digits, and each
// character beyond ASCII (by its first byte) but the combining marks
// U+0300..U+036F (CC 80 .. CD AF), which a name spelt with them carries on
// top of a letter already counted.
std::size_t letters_in(std::string_view folded) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < folded.size(); ++i) {
        const char c = folded[i];
        const auto u = static_cast<unsigned char>(c);
        const auto next = i + 1 < folded.size() ? static_cast<unsigned char>(folded[i + 1]) : 0u;
        const bool mark = u == 0xCC || (u == 0xCD && next < 0xB0);
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || (u >= 0xC0 && !mark))
            ++n;
    }
    return n;
}

// How a name holds the text: 0 equal to it, 1 beginning with it, 2 further in.
enum class match_kind : std::uint8_t { whole, start, inner, none };

match_kind kind_in(std::string_view name, std::string_view wanted) {
    const std::size_t at = name.find(wanted);
    if (at == std::string_view::npos)
        return match_kind::none;
    return at != 0 ? match_kind::inner : name.size() == wanted.size() ? match_kind::whole : match_kind::start;
}

struct other_match {
    std::int32_t city = 0;
    match_kind kind = match_kind::none;
    std::size_t name = 0; // which of the city's other names, counted from 0
};

// Every city whose other names hold the text, in catalogue order, each with
// its best such name (the first at equal rank). `text` holds the folded other
// names of all cities, a city's joined by commas and ended by a line end;
// `starts` the place where each city's begin.
std::vector<other_match> other_matches(std::string_view text, const std::vector<std::size_t>& starts,
                                       std::string_view wanted) {
    std::vector<other_match> found;
    // One pass over all the names at once: far fewer calls than one search a city.
    for (std::size_t at = text.find(wanted); at != std::string_view::npos; at = text.find(wanted, at + 1)) {
        const std::size_t name_start = text.find_last_of(",\n", at) + 1; // npos + 1 is 0
        const std::size_t name_end = text.find_first_of(",\n", at);
        if (name_end < at + wanted.size())
            continue; // spans two names
        const auto city = static_cast<std::int32_t>(std::upper_bound(starts.begin(), starts.end(), at) -
                                                    starts.begin() - 1);
        const match_kind kind = name_start != at                         ? match_kind::inner
                                : name_end - name_start == wanted.size() ? match_kind::whole
                                                                         : match_kind::start;
        if (found.empty() || found.back().city != city)
            found.push_back({city, match_kind::none, 0});
        other_match& m = found.back();
        if (kind < m.kind) {
            m.kind = kind;
            m.name = static_cast<std::size_t>(
                std::count(text.begin() + static_cast<std::ptrdiff_t>(starts[static_cast<std::size_t>(city)]),
                           text.begin() + static_cast<std::ptrdiff_t>(at), ','));
        }
    }
    return found;
}

std::string nth_name(std::string_view joined, std::size_t n) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < n; ++i)
        start = joined.find(other_names_separator, start) + 1;
    return std::string(joined.substr(start, joined.find(other_names_separator, start) - start));
}

// A name or region as "city.dat" stores it.
std::string stored(std::string_view field, bool utf8) {
    return utf8 ? utf8_to_cp1252(std::string(field)) : std::string(field);
}

} // namespace

city_catalogue city_catalogue::parse(const std::string& bytes, const std::string& file_name) {
    line_reader in(bytes, file_name);
    const std::string_view first = in.next();
    const bool utf8 = first == magic;
    if (!utf8 && first != magic_cp1252)
        in.fail();
    city_catalogue cat;
    cat.regions_ = read_list(in);
    if (utf8) {
        for (std::string& region : cat.regions_)
            region = stored(region, true);
    }
    cat.tz_names_ = read_list(in);
    const std::size_t n = in.count();
    cat.cities_.reserve(n);
    cat.folded_.reserve(n);
    cat.other_starts_.reserve(n);
    const map_size map;
    for (std::size_t i = 0; i < n; ++i) {
        const auto f = fields_of(in.next(), utf8 ? most_fields : most_fields - 1, in);
        catalogue_city c;
        c.name = stored(f[0], utf8);
        c.region = in.number<std::int32_t>(f[1], 0, static_cast<std::int32_t>(cat.regions_.size()) - 1);
        c.country_ind = in.number<std::int32_t>(f[2], 0, max_countries - 1);
        c.zone_ind = in.number<std::int32_t>(f[3], 0, max_zones - 1);
        c.tz = in.number<std::int32_t>(f[4], 0, static_cast<std::int32_t>(cat.tz_names_.size()) - 1);
        c.population = in.number<std::int64_t>(f[5], 0,
                                               cat.cities_.empty() ? std::numeric_limits<std::int64_t>::max()
                                                                   : cat.cities_.back().population);
        c.x = in.number<std::int32_t>(f[6], 0, map.width - 1);
        c.y = in.number<std::int32_t>(f[7], 0, map.height - 1);
        if (c.name.empty() || c.name.find_first_of("\r\x1a") != std::string::npos)
            in.fail(); // "city.dat" could not hold it
        c.other_names = std::string(f[8]);
        cat.folded_.push_back(fold_cp1252(c.name));
        cat.other_starts_.push_back(cat.folded_other_.size());
        cat.folded_other_ += fold_utf8_all_scripts(c.other_names);
        cat.folded_other_ += '\n';
        cat.cities_.push_back(std::move(c));
    }
    if (!in.at_end())
        in.fail_after();
    return cat;
}

city_catalogue city_catalogue::load(const std::string& path) {
    const std::optional<std::string> bytes = read_file_at_most(path, catalogue_max_bytes);
    const std::string name = path.substr(path.find_last_of('/') + 1);
    if (!bytes)
        throw catalogue_error("The city catalogue \"" + name + "\" is too large to be one");
    return parse(*bytes, name);
}

catalogue_match city_catalogue::match_of(std::int32_t index) const {
    const catalogue_city& c = cities_.at(static_cast<std::size_t>(index));
    return {index,
            c.name,
            regions_[static_cast<std::size_t>(c.region)],
            c.country_ind,
            c.zone_ind,
            tz_names_[static_cast<std::size_t>(c.tz)],
            c.x,
            c.y,
            c.population,
            {}};
}

bool catalogue_searchable(std::string_view text) {
    return letters_in(fold_utf8_all_scripts(text)) >= catalogue_min_letters;
}

std::vector<catalogue_match> city_catalogue::find(std::string_view text, std::size_t limit) const {
    const std::string wanted = fold_utf8(text);
    const std::string wanted_other = fold_utf8_all_scripts(text);
    if (!catalogue_searchable(text) || limit == 0)
        return {};
    // A text with a comma would be found across two other names.
    const bool search_other = wanted_other.find(other_names_separator) == std::string::npos;
    // Cities run from the largest down, so the first found of each kind are
    // the largest of that kind. A small city named exactly as typed may come
    // last of all, so the scan goes on to the end.
    struct hit {
        std::int32_t city;
        std::int32_t other; // which other name, -1 for the name itself
    };
    std::array<std::vector<hit>, 3> kinds;
    const std::vector<other_match> others = search_other && wanted_other.find('\n') == std::string::npos
                                                ? other_matches(folded_other_, other_starts_, wanted_other)
                                                : std::vector<other_match>{};
    auto other = others.begin();
    for (std::size_t i = 0; i < folded_.size() && kinds[0].size() < limit; ++i) {
        hit h{static_cast<std::int32_t>(i), -1};
        match_kind kind = kind_in(folded_[i], wanted);
        if (other != others.end() && other->city == h.city) {
            if (other->kind < kind) {
                kind = other->kind;
                h.other = static_cast<std::int32_t>(other->name);
            }
            ++other;
        }
        if (kind == match_kind::none)
            continue;
        auto& list = kinds[static_cast<std::size_t>(kind)];
        if (list.size() < limit)
            list.push_back(h);
    }
    std::vector<catalogue_match> found;
    for (const auto& list : kinds) {
        for (const hit& h : list) {
            if (found.size() == limit)
                return found;
            found.push_back(match_of(h.city));
            if (h.other >= 0)
                found.back().matched_name = nth_name(cities_[static_cast<std::size_t>(h.city)].other_names,
                                                     static_cast<std::size_t>(h.other));
        }
    }
    return found;
}

namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

bool holds(const std::string& folded, std::string_view key_utf8) {
    const std::string key = fold_utf8(trimmed(key_utf8));
    return key.empty() || folded.find(key) != std::string::npos;
}

} // namespace

std::optional<catalogue_match> catalogue_city_named(const city_catalogue& cat, const tables& t,
                                                    std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t at = text.find(','); parts.size() < 2 && at != std::string_view::npos;
         at = text.find(',')) {
        parts.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    parts.push_back(text);
    if (parts.size() > 3)
        return std::nullopt;
    const std::string_view name = trimmed(parts.front());
    const std::string_view region = parts.size() == 3 ? parts[1] : std::string_view();
    const std::string_view country = parts.size() >= 2 ? parts.back() : std::string_view();
    const std::string whole = fold_utf8(name);
    const std::string whole_other = fold_utf8_all_scripts(name);
    // Every whole-name match comes before the others, the largest first; a
    // city's own name counts before the names it is also known by.
    const std::vector<catalogue_match> found = cat.find(name, cat.cities().size());
    for (const bool own : {true, false}) {
        for (const catalogue_match& m : found) {
            const bool named = m.matched_name.empty() ? fold_cp1252(m.name) == whole
                                                      : fold_utf8_all_scripts(m.matched_name) == whole_other;
            if (!named)
                break;
            if (m.matched_name.empty() != own)
                continue;
            const std::string country_name = m.country_ind >= 0 && m.country_ind < t.country_count
                                                 ? fold_cp1252(country_at(t, m.country_ind))
                                                 : std::string();
            if (holds(country_name, country) && holds(fold_cp1252(m.region), region))
                return m;
        }
    }
    return std::nullopt;
}

namespace {

// "NAME", "NAME, COUNTRY" or "NAME, REGION, COUNTRY", as catalogue_city_named splits them.
struct named_parts {
    std::string_view name;
    std::string_view region;
    std::string_view country;
};

named_parts parts_of(std::string_view text) {
    named_parts p;
    const std::size_t first = text.find(',');
    p.name = trimmed(text.substr(0, first));
    if (first == std::string_view::npos)
        return p;
    const std::string_view rest = text.substr(first + 1);
    const std::size_t second = rest.find(',');
    p.country = second == std::string_view::npos ? rest : rest.substr(second + 1);
    if (second != std::string_view::npos)
        p.region = rest.substr(0, second);
    return p;
}

// "PORTO ALEGRE" begins with "PORTO" as a word; "PORTOBELLO" does not.
bool begins_with_word(const std::string& folded, const std::string& word) {
    if (folded.size() <= word.size() || folded.compare(0, word.size(), word) != 0)
        return false;
    const char next = folded[word.size()];
    return !((next >= 'A' && next <= 'Z') || (next >= '0' && next <= '9'));
}

} // namespace

std::vector<catalogue_match> catalogue_cities_named(const city_catalogue& cat, const tables& t,
                                                    std::string_view text) {
    const std::optional<catalogue_match> named = catalogue_city_named(cat, t, text);
    if (!named)
        return {};
    std::vector<catalogue_match> found{*named};
    const named_parts parts = parts_of(text);
    const std::string whole = fold_utf8(parts.name);
    if (named->matched_name.empty() || begins_with_word(fold_cp1252(named->name), whole))
        return found;
    for (const catalogue_match& m : cat.find(parts.name, cat.cities().size())) {
        if (m.index == named->index || !begins_with_word(fold_cp1252(m.name), whole))
            continue;
        const std::string country_name = m.country_ind >= 0 && m.country_ind < t.country_count
                                             ? fold_cp1252(country_at(t, m.country_ind))
                                             : std::string();
        if (holds(country_name, parts.country) && holds(fold_cp1252(m.region), parts.region))
            found.push_back(m);
    }
    return found;
}

const city_catalogue& lazy_catalogue::get(const std::string& path) {
    if (!loaded_ || path != path_) {
        loaded_.reset();
        loaded_ = city_catalogue::load(path);
        path_ = path;
    }
    return *loaded_;
}

void lazy_catalogue::let_go() {
    if (holders_ > 0)
        --holders_;
    release_unless_held();
}

void lazy_catalogue::release_unless_held() {
    if (holders_ == 0)
        loaded_.reset();
}

} // namespace horavia
