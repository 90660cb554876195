#pragma once
// The world's cities that "cities.cat" lists, for finding a city to add by name.
//
// The file is made by tools/make_shipped_data.py and ships beside the other
// data, in the compact form of catalogue_format.h, which is mapped and read in
// place: nothing is parsed or folded when it opens, and only the pages a use
// touches come into memory. A catalogue in text (catalogue_text.h) is read
// too, into the same form in memory.
//
// Nothing here is read at start: the program opens the file on first use
// (lazy_catalogue), so a missing or damaged catalogue costs the rest of the
// program nothing.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/catalogue_format.h"
#include "data/tables.h"
#include "platform/errors.h"

namespace horavia {

inline constexpr const char* catalogue_file_name = "cities.cat";
// The shipped file is about 1.6 MB; anything this much larger is no catalogue.
inline constexpr std::size_t catalogue_max_bytes = 16 * 1024 * 1024;
inline constexpr std::size_t catalogue_find_limit = 20;
inline constexpr std::size_t catalogue_min_letters = 2;

// Whether a typed text (UTF-8) holds enough to look for: catalogue_min_letters
// letters or digits, of any script, once folded as the catalogue folds names.
// Blanks, punctuation and marks alone search nothing.
bool catalogue_searchable(std::string_view text);

// One city found, with everything the city dialog fills in.
struct catalogue_match {
    std::int32_t index = 0; // the city's place in the catalogue
    std::string name;       // Windows-1252
    std::string region;     // Windows-1252; empty where the city has none
    std::int32_t country_ind = 0;
    std::int32_t zone_ind = 0;
    std::string tz_name; // IANA zone, such as "Europe/Lisbon"
    std::int32_t x = 0;  // map pixels
    std::int32_t y = 0;
    std::int64_t population = 0;
    std::string matched_name; // UTF-8: the other name the text was found in; "" for the name itself
};

class city_catalogue {
public:
    // Either form. Throws catalogue_error naming `file_name` where the bytes
    // are no catalogue.
    static city_catalogue parse(std::string bytes, const std::string& file_name = catalogue_file_name);
    // Throws io_error for a file that cannot be read, catalogue_error for one
    // larger than catalogue_max_bytes or damaged.
    static city_catalogue load(const std::string& path);

    std::int32_t size() const { return static_cast<std::int32_t>(view_.city_count()); }
    catalogue_city city(std::int32_t index) const { return view_.city(static_cast<std::uint32_t>(index)); }
    // The records, the zone index and the names, as the file holds them.
    const catalogue_view& view() const { return view_; }

    // The cities whose name or one of whose other names holds `text` (UTF-8,
    // as typed), accents and case ignored; nothing for fewer than
    // catalogue_min_letters letters or digits. A name equal to the text comes
    // first, then names that begin with it, then names that hold it further
    // in; within each, the largest population first and, at equal
    // population, catalogue order. A city counts once, by its best name (its
    // own name before another at the same rank), and a match by another name
    // carries that name. At most `limit` matches.
    std::vector<catalogue_match> find(std::string_view text, std::size_t limit = catalogue_find_limit) const;

    catalogue_match match_of(std::int32_t index) const;

private:
    struct storage;
    city_catalogue(std::shared_ptr<const storage> bytes, const std::string& file_name);

    // Where view_ points: it stays put when the catalogue moves, and a copy shares it.
    std::shared_ptr<const storage> bytes_;
    catalogue_view view_;
};

// The catalogue city a person names on the command line: "NAME",
// "NAME, COUNTRY" or "NAME, REGION, COUNTRY" (UTF-8; accents and case aside),
// NAME being its own name or another it is known by, whole; COUNTRY and REGION
// need only be part of the country's name in the tables and of the region.
// The largest such city; nothing where none is so named.
std::optional<catalogue_match> catalogue_city_named(const city_catalogue& cat, const tables& t,
                                                    std::string_view text);

// The catalogue cities a command-line text names, as catalogue_city_named
// finds them: that city alone, or none. But a city found only by another
// name ("Porto" is also Santana's, in Brazil) is one of several where cities
// of the same country and region have own names that begin with the text as
// a word ("Porto Alegre", "Porto Velho"): then it comes first, they follow,
// largest first, and the caller asks the user to choose. A city whose own
// name so begins ("Frankfurt" for "Frankfurt am Main") stays alone.
std::vector<catalogue_match> catalogue_cities_named(const city_catalogue& cat, const tables& t,
                                                    std::string_view text);

// Reads the catalogue at the first get(), keeps it for the rest of the run
// (read again only for another path). A failed read is thrown to that caller
// (io_error, catalogue_error) and tried again at the next get().
//
// The find fields open at a time hold it: when the last one lets go, the
// catalogue's mapping goes with it, so that a closed dialog leaves nothing
// behind; the next find maps it again.
class lazy_catalogue {
public:
    bool loaded() const { return loaded_.has_value(); }
    const city_catalogue& get(const std::string& path);

    void hold() { ++holders_; }
    void let_go();
    // For a use that holds nothing (the first start's home city): drops what
    // was read unless a holder is still using it.
    void release_unless_held();

private:
    std::string path_;
    std::optional<city_catalogue> loaded_;
    int holders_ = 0;
};

} // namespace horavia
