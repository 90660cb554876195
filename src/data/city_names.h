#pragma once
// The catalogue's cities named in the user's language ("Londres", "ロンドン"),
// from "cities.<language>.names" beside the catalogue.
//
// The files are made by tools/make_shipped_data.py from GeoNames' localised
// names, in the same run as the catalogue, one a language. UTF-8 text with
// LF line ends:
//
//     Horavia city names 1
//     de                the language, as the file is named after it
//     23461             the number of cities of the catalogue it was made for
//     N                 then N lines, one a city, split by a tab:
//     row  name
//
// row is the city's 0-based row of the catalogue, the rows rising from line
// to line; name holds no control character. Only cities whose name differs
// from the catalogue's own are listed.
//
// Nothing here is read under English: a file is opened for the language the
// program speaks, when the catalogue is, and goes with it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors.h"

namespace horavia {

// The shipped file is about 140 kB at most (Japanese).
inline constexpr std::size_t city_names_max_bytes = 4 * 1024 * 1024;

// "cities.de.names" for "de".
std::string city_names_file_name(std::string_view language);

// A names file that cannot be read as one, or that belongs to another
// catalogue: its text names the file, e.g. "The city names \"cities.de.names\"
// are damaged at line 7". A missing or unreadable file is an io_error instead.
class city_names_error : public app_error {
public:
    using app_error::app_error;
};

// How a name holds a typed text, best first.
enum class name_match : std::uint8_t { whole, start, inner, none };

// `wanted` (folded as the name is) in `name`: equal, at its start, further in, or not at all.
name_match name_match_of(std::string_view name, std::string_view wanted);

class city_names {
public:
    // Throws city_names_error naming `file_name` where the bytes are no names file.
    static city_names parse(const std::string& bytes, const std::string& file_name);
    // Throws io_error for a file that cannot be read, city_names_error for one
    // larger than city_names_max_bytes or damaged.
    static city_names load(const std::string& path);

    const std::string& language() const { return language_; }
    // The number of cities of the catalogue the file was made for.
    std::size_t catalogue_cities() const { return catalogue_cities_; }
    std::size_t size() const { return rows_.size(); }

    // The name of the catalogue's city at `row` (UTF-8); "" for one the file does not name.
    std::string_view name_of(std::int32_t row) const;

    struct hit {
        std::int32_t row = 0;
        name_match kind = name_match::none;
    };
    // Every city whose name here holds `text` (UTF-8, as typed), accents and
    // case ignored as the catalogue ignores them in other names, by row.
    std::vector<hit> find(std::string_view text) const;

private:
    std::string language_;
    std::size_t catalogue_cities_ = 0;
    std::vector<std::int32_t> rows_;
    // The names, and each folded, each ended by a line end; where each begins.
    std::string names_;
    std::vector<std::uint32_t> starts_;
    std::string folded_;
    std::vector<std::uint32_t> folded_starts_;
};

// Reads the names of one language at the first get(), keeps them until
// release(); a failed read is thrown to that caller and tried again at the
// next get().
class lazy_city_names {
public:
    bool loaded() const { return loaded_.has_value(); }
    // Throws as city_names::load does, and city_names_error where the file was
    // made for a catalogue of another number of cities than `catalogue_cities`.
    const city_names& get(const std::string& path, std::size_t catalogue_cities);
    void release() { loaded_.reset(); }

private:
    std::string path_;
    std::optional<city_names> loaded_;
};

} // namespace horavia
