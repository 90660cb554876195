#include "data/city_names.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "platform/file_io.h"
#include "platform/text_fold.h"
#include "platform/translation.h"

namespace horavia {

namespace {

constexpr std::string_view magic = "Horavia city names 1";

[[noreturn]] void damaged(const std::string& file_name, std::size_t line) {
    throw city_names_error(
        tr_fill("The city names \"%1\" are damaged at line %2", {file_name, std::to_string(line)}));
}

// Walks the file line by line, counting lines for the error text.
class line_reader {
public:
    line_reader(const std::string& bytes, const std::string& file_name)
        : bytes_(bytes), file_name_(file_name) {}

    std::string_view next() {
        const std::size_t end = pos_ < bytes_.size() ? bytes_.find('\n', pos_) : std::string::npos;
        if (end == std::string::npos)
            fail_at(line_ + 1); // every line ends in LF, the last one too: a cut file ends early
        const std::string_view line(bytes_.data() + pos_, end - pos_);
        pos_ = end + 1;
        ++line_;
        return line;
    }

    bool at_end() const { return pos_ == bytes_.size(); }
    std::size_t line() const { return line_; }
    [[noreturn]] void fail() const { fail_at(line_); }
    [[noreturn]] void fail_at(std::size_t line) const { damaged(file_name_, line); }

    std::size_t number(std::string_view word, std::size_t high) const {
        std::size_t value = 0;
        const auto [end, err] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (word.empty() || err != std::errc() || end != word.data() + word.size() || value > high)
            fail();
        return value;
    }

private:
    const std::string& bytes_;
    const std::string& file_name_;
    std::size_t pos_ = 0;
    std::size_t line_ = 0;
};

// Well-formed UTF-8 with no control character: what the list can show as it is.
bool showable(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F)
            return false;
        const std::size_t extra = c < 0x80             ? 0
                                  : (c & 0xE0) == 0xC0 ? 1
                                  : (c & 0xF0) == 0xE0 ? 2
                                  : (c & 0xF8) == 0xF0 ? 3
                                                       : 4;
        if (extra == 4 || (c >= 0x80 && c < 0xC2) || i + extra >= text.size())
            return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += extra + 1;
    }
    return true;
}

std::string_view nth(const std::string& joined, const std::vector<std::uint32_t>& starts, std::size_t i) {
    const std::size_t start = starts[i];
    return std::string_view(joined).substr(start, joined.find('\n', start) - start);
}

} // namespace

std::string city_names_file_name(std::string_view language) {
    return "cities." + std::string(language) + ".names";
}

name_match name_match_of(std::string_view name, std::string_view wanted) {
    const std::size_t at = name.find(wanted);
    if (at == std::string_view::npos)
        return name_match::none;
    return at != 0 ? name_match::inner : name.size() == wanted.size() ? name_match::whole : name_match::start;
}

city_names city_names::parse(const std::string& bytes, const std::string& file_name) {
    line_reader in(bytes, file_name);
    if (in.next() != magic)
        in.fail();
    city_names names;
    names.language_ = std::string(in.next());
    if (names.language_.empty() || !showable(names.language_))
        in.fail();
    names.catalogue_cities_ = in.number(in.next(), std::numeric_limits<std::int32_t>::max());
    // A count larger than the lines the file could hold is damage, not a reason to allocate.
    const std::size_t n = in.number(in.next(), bytes.size());
    names.rows_.reserve(n);
    names.starts_.reserve(n);
    names.folded_starts_.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::string_view line = in.next();
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos)
            in.fail();
        const std::size_t row = in.number(line.substr(0, tab), names.catalogue_cities_);
        const std::string_view name = line.substr(tab + 1);
        if (row >= names.catalogue_cities_ ||
            (!names.rows_.empty() && row <= std::size_t(names.rows_.back())) || name.empty() ||
            !showable(name))
            in.fail();
        names.rows_.push_back(static_cast<std::int32_t>(row));
        names.starts_.push_back(static_cast<std::uint32_t>(names.names_.size()));
        names.names_.append(name).push_back('\n');
        names.folded_starts_.push_back(static_cast<std::uint32_t>(names.folded_.size()));
        names.folded_.append(fold_utf8_all_scripts(name)).push_back('\n');
    }
    if (!in.at_end())
        in.fail_at(in.line() + 1);
    return names;
}

city_names city_names::load(const std::string& path) {
    const std::optional<std::string> bytes = read_file_at_most(path, city_names_max_bytes);
    const std::string name = path.substr(path.find_last_of('/') + 1);
    if (!bytes)
        throw city_names_error(tr_fill("The city names \"%1\" are too large to be such", {name}));
    city_names names = parse(*bytes, name);
    // A file copied under another language's name would name the cities in the wrong language.
    if (city_names_file_name(names.language_) != name)
        damaged(name, 2);
    return names;
}

std::string_view city_names::name_of(std::int32_t row) const {
    const auto it = std::lower_bound(rows_.begin(), rows_.end(), row);
    if (it == rows_.end() || *it != row)
        return {};
    return nth(names_, starts_, static_cast<std::size_t>(it - rows_.begin()));
}

std::vector<city_names::hit> city_names::find(std::string_view text) const {
    const std::string wanted = fold_utf8_all_scripts(text);
    std::vector<hit> found;
    if (wanted.empty() || wanted.find('\n') != std::string::npos)
        return found;
    // One pass over all the names at once, as the catalogue searches its other names.
    const std::string_view all(folded_);
    for (std::size_t at = all.find(wanted); at != std::string_view::npos; at = all.find(wanted, at + 1)) {
        const std::size_t name_start = at == 0 ? 0 : all.rfind('\n', at - 1) + 1; // npos + 1 is 0
        const std::size_t name_end =
            all.find('\n', at); // the text holds no line end: no match spans two names
        const auto i = static_cast<std::size_t>(
            std::upper_bound(folded_starts_.begin(), folded_starts_.end(), name_start) -
            folded_starts_.begin() - 1);
        if (!found.empty() && found.back().row == rows_[i])
            continue; // the first place in a name is its best
        found.push_back({rows_[i], name_match_of(all.substr(name_start, name_end - name_start), wanted)});
    }
    return found;
}

const city_names& lazy_city_names::get(const std::string& path, std::size_t catalogue_cities) {
    if (!loaded_ || path != path_) {
        loaded_.reset();
        city_names read = city_names::load(path);
        if (read.catalogue_cities() != catalogue_cities) {
            const std::string name = path.substr(path.find_last_of('/') + 1);
            throw city_names_error(tr_fill("The city names \"%1\" belong to another city catalogue", {name}));
        }
        loaded_ = std::move(read);
        path_ = path;
    }
    return *loaded_;
}

} // namespace horavia
