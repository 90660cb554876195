#pragma once
// The texts of the city dialog's find field: how it lists a catalogue city
// and what it says when the catalogue cannot help.

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "data/app_state.h"
#include "data/city_catalogue.h"
#include "data/city_names.h"
#include "data/tables.h"
#include "platform/translation.h"

namespace horavia {

inline constexpr const char* msg_no_catalogue_city = tr_noop("No city of the catalogue has that name.");

// "Porto, Porto, Portugal" (UTF-8): the name, the region where the city has
// one, and the country as the tables name it (left out where the row is
// outside them), in the user's language (shown_country_name). A city found
// by another name shows it after its own:
// "Munich (München), Bavaria, Germany"; so does its name in the user's
// language, `local_name` (UTF-8, "" for none), with the other name it was
// found by where that is another: "Moscow (Moskau / Москва)".
std::string catalogue_item_text(const tables& t, const catalogue_match& city,
                                std::string_view local_name = {});

// A city Find lists: the catalogue's match, and the city's name in the
// user's language where there is one.
struct found_city {
    catalogue_match city;
    std::string local_name; // UTF-8; "" for none
};

// The catalogue's find (city_catalogue::find, the same ranks and order),
// with the cities' names in the user's language found as well: a city
// counts once, by the best of its names, and a city found by its name in
// the user's language carries no other matched name. `names` may be null
// (English, or no names file), and must belong to `cat`.
std::vector<found_city> find_cities(const city_catalogue& cat, const city_names* names, std::string_view text,
                                    std::size_t limit = catalogue_find_limit);

// The names of the catalogue's cities in `language` for Find ("" for
// English, which reads nothing), read once beside the catalogue into
// `state.city_names`. Null where there are none: under English, and where
// the file cannot be read, when `failure` is set to why (UTF-8) and Find
// goes on with the catalogue's own names.
const city_names* find_city_names(app_state& state, const city_catalogue& cat, const std::string& language,
                                  std::string& failure);

// What the city dialog fills in and "city.dat" stores for a city Find
// listed (Windows-1252): its name in the user's language where
// Windows-1252 holds every letter of it ("München", "Londres"), else the
// catalogue's own ("Tokyo" for 東京).
std::string stored_city_name(const found_city& found);

// One line for a catalogue that cannot be read (UTF-8), from what
// lazy_catalogue::get threw: the file's error for an io_error, the damage for
// a catalogue_error.
std::string catalogue_notice(const std::exception& error);

} // namespace horavia
