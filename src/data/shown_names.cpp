/*
 * Picks the text shown for countries, zones and cities: a look-up through tr_name, or a city's
 * local name when its language is the current one.
 */
#include "data/shown_names.h"

#include "platform/text_codec.h"
#include "platform/translation.h"

namespace horavia {

std::string shown_country_name(const std::string& english) {
    return english.empty() ? english : std::string(tr_name("country", english.c_str()));
}

std::string shown_zone_name(const std::string& english) {
    // In "(UTC+01:00) Central Europe" the find gives 10, so the first 12 characters stay and the
    // rest is looked up; a name without this prefix is looked up whole.
    const std::size_t words = english.starts_with('(') ? english.find(") ") : std::string::npos;
    if (words == std::string::npos)
        return english.empty() ? english : std::string(tr_name("zone", english.c_str()));
    const std::string place = english.substr(words + 2);
    return english.substr(0, words + 2) +
           (place.empty() ? place : std::string(tr_name("zone", place.c_str())));
}

std::string shown_city_name(const city_rec& city) {
    if (!city.local_name.empty() && city.local_language == current_ui_language())
        return city.local_name;
    return cp1252_to_utf8(city.name);
}

} // namespace horavia
