#include "data/city_catalogue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <utility>

#include "data/data_files.h"
#include "data/tables.h"
#include "platform/file_io.h"
#include "platform/text_fold.h"

namespace horavia {

namespace {

constexpr std::string_view magic = "Horavia cities 1";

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

std::array<std::string_view, 8> fields_of(std::string_view line, const line_reader& in) {
    std::array<std::string_view, 8> fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::size_t tab = line.find('\t');
        if ((tab == std::string_view::npos) != (i + 1 == fields.size()))
            in.fail();
        fields[i] = line.substr(0, tab);
        line.remove_prefix(tab == std::string_view::npos ? line.size() : tab + 1);
    }
    return fields;
}

// How many letters and digits the typed text holds once folded.
std::size_t letters_in(std::string_view folded) {
    return static_cast<std::size_t>(std::count_if(folded.begin(), folded.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    }));
}

} // namespace

city_catalogue city_catalogue::parse(const std::string& bytes, const std::string& file_name) {
    line_reader in(bytes, file_name);
    if (in.next() != magic)
        in.fail();
    city_catalogue cat;
    cat.regions_ = read_list(in);
    cat.tz_names_ = read_list(in);
    const std::size_t n = in.count();
    cat.cities_.reserve(n);
    cat.folded_.reserve(n);
    const map_size map;
    for (std::size_t i = 0; i < n; ++i) {
        const auto f = fields_of(in.next(), in);
        catalogue_city c;
        c.name = std::string(f[0]);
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
        cat.folded_.push_back(fold_cp1252(c.name));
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
    return {index,         c.name,     regions_[static_cast<std::size_t>(c.region)],
            c.country_ind, c.zone_ind, tz_names_[static_cast<std::size_t>(c.tz)],
            c.x,           c.y,        c.population};
}

std::vector<catalogue_match> city_catalogue::find(std::string_view text, std::size_t limit) const {
    const std::string wanted = fold_utf8(text);
    if (letters_in(wanted) < catalogue_min_letters || limit == 0)
        return {};
    // Cities run from the largest down, so the first found of each kind are
    // the largest of that kind. A small city named exactly as typed may come
    // last of all, so the scan goes on to the end.
    std::vector<std::int32_t> whole, start, inner;
    for (std::size_t i = 0; i < folded_.size() && whole.size() < limit; ++i) {
        const std::string& name = folded_[i];
        const std::size_t at = name.find(wanted);
        if (at == std::string::npos)
            continue;
        auto& kind = at != 0 ? inner : name.size() == wanted.size() ? whole : start;
        if (kind.size() < limit)
            kind.push_back(static_cast<std::int32_t>(i));
    }
    std::vector<catalogue_match> found;
    for (const auto* kind : {&whole, &start, &inner})
        for (const std::int32_t i : *kind)
            if (found.size() < limit)
                found.push_back(match_of(i));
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

} // namespace horavia
