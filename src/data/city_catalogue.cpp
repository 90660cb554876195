#include "data/city_catalogue.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "data/catalogue_text.h"
#include "data/tables.h"
#include "platform/mapped_file.h"
#include "platform/text_codec.h"
#include "platform/text_fold.h"
#include "platform/translation.h"

namespace horavia {

namespace {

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

// How a name holds the text: equal to it, beginning with it, further in.
enum class match_kind : std::uint8_t { whole, start, inner, none };

std::string_view file_name_of(const std::string& path) {
    return std::string_view(path).substr(path.find_last_of('/') + 1);
}

} // namespace

struct city_catalogue::storage {
    std::optional<mapped_file> mapped;
    std::string built; // a catalogue read from text, in the compact form
    std::string_view bytes() const { return mapped ? mapped->bytes() : std::string_view(built); }
};

city_catalogue::city_catalogue(std::shared_ptr<const storage> bytes, const std::string& file_name)
    : bytes_(std::move(bytes)), view_(catalogue_view::check(bytes_->bytes(), file_name)) {}

city_catalogue city_catalogue::parse(std::string bytes, const std::string& file_name) {
    auto held = std::make_shared<storage>();
    held->built = is_catalogue_text(bytes) ? write_compact_catalogue(parse_catalogue_text(bytes, file_name))
                                           : std::move(bytes);
    return city_catalogue(std::move(held), file_name);
}

city_catalogue city_catalogue::load(const std::string& path) {
    const std::string name(file_name_of(path));
    std::optional<mapped_file> file = mapped_file::open(path, catalogue_max_bytes);
    if (!file)
        throw catalogue_error(tr_fill("The city catalogue \"%1\" is too large to be one", {name}));
    if (is_catalogue_text(file->bytes()))
        return parse(std::string(file->bytes()), name);
    auto held = std::make_shared<storage>();
    held->mapped = std::move(file);
    return city_catalogue(std::move(held), name);
}

catalogue_match city_catalogue::match_of(std::int32_t index) const {
    if (index < 0 || index >= size())
        throw std::out_of_range("no such catalogue city");
    const catalogue_city c = city(index);
    return {index,
            std::string(c.name),
            std::string(view_.region(static_cast<std::uint32_t>(c.region))),
            c.country_ind,
            c.zone_ind,
            std::string(view_.tz_name(static_cast<std::uint32_t>(c.tz))),
            c.x,
            c.y,
            c.population,
            {}};
}

bool catalogue_searchable(std::string_view text) {
    return letters_in(fold_utf8_all_scripts(text)) >= catalogue_min_letters;
}

std::vector<catalogue_match> city_catalogue::find(std::string_view text, std::size_t limit) const {
    const std::string wanted = fold_utf8_all_scripts(text);
    if (letters_in(wanted) < catalogue_min_letters || limit == 0)
        return {};
    // The names run city by city from the largest down, so the first found
    // of each kind are the largest of that kind. A small city named exactly
    // as typed may come last of all, so the scan goes on to the end.
    struct hit {
        std::uint32_t city;
        std::uint32_t name;
        match_kind kind;
    };
    std::array<std::vector<hit>, 3> kinds;
    std::optional<hit> best; // the best name yet of the city being met
    const auto settle = [&] {
        if (best) {
            auto& list = kinds[static_cast<std::size_t>(best->kind)];
            if (list.size() < limit)
                list.push_back(*best);
        }
        best.reset();
    };
    const std::string_view all = view_.folded();
    std::uint32_t name = 0;
    for (std::size_t at = all.find(wanted); at != std::string_view::npos && kinds[0].size() < limit;) {
        name = view_.name_at(at, name);
        const std::size_t start = view_.name_start(name);
        const std::size_t end = view_.name_start(name + 1) - 1; // its line feed
        if (at + wanted.size() > end) {                         // runs into the next name
            at = all.find(wanted, at + 1);
            continue;
        }
        const match_kind kind = at != start                    ? match_kind::inner
                                : end - start == wanted.size() ? match_kind::whole
                                                               : match_kind::start;
        const std::uint32_t city = view_.name_city(name);
        if (best && best->city != city)
            settle();
        if (!best || kind < best->kind)
            best = hit{city, name, kind};
        // A name's first hit is its best: the next name then.
        at = all.find(wanted, end + 1);
    }
    settle();
    // At equal population a city found by its own name comes before one that
    // only goes by it: "London" before the City of London, which GeoNames
    // gives London's population. Only such a tie moves; else catalogue order.
    for (auto& list : kinds) {
        for (auto run = list.begin(); run != list.end();) {
            const std::int64_t people = view_.city(run->city).population;
            const auto run_end = std::find_if(
                run, list.end(), [&](const hit& h) { return view_.city(h.city).population != people; });
            std::stable_partition(run, run_end,
                                  [&](const hit& h) { return view_.name_list(h.name) == own_name_list; });
            run = run_end;
        }
    }
    std::vector<catalogue_match> found;
    for (const auto& list : kinds) {
        for (const hit& h : list) {
            if (found.size() == limit)
                return found;
            found.push_back(match_of(static_cast<std::int32_t>(h.city)));
            if (view_.name_list(h.name) != own_name_list)
                found.back().matched_name = std::string(view_.name_shown(h.name));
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
    const std::string whole = fold_utf8_all_scripts(name);
    // Every whole-name match comes before the others, the largest first; a
    // city's own name counts before the names it is also known by.
    const std::vector<catalogue_match> found = cat.find(name, static_cast<std::size_t>(cat.size()));
    for (const bool own : {true, false}) {
        for (const catalogue_match& m : found) {
            const bool named = fold_utf8_all_scripts(m.matched_name.empty() ? cp1252_to_utf8(m.name)
                                                                            : m.matched_name) == whole;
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
    for (const catalogue_match& m : cat.find(parts.name, static_cast<std::size_t>(cat.size()))) {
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
