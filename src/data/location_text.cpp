/*
 * Joins a city's shown name, zone and country into one UTF-8 line, and refreshes the copy in
 * clock_labels only when the city behind it changes.
 */
#include "data/location_text.h"

#include <utility>

#include "data/shown_names.h"
#include "platform/text_codec.h"

namespace horavia {

std::string location_text(const tables& t, std::int32_t city_ind) {
    const city_rec& city = city_at(t, city_ind);
    std::string text = shown_city_name(city);
    text += ", ";
    text += shown_zone_name(cp1252_to_utf8(zone_at(t, city.zone_ind).name));
    text += ", ";
    text += shown_country_name(cp1252_to_utf8(country_at(t, city.country_ind)));
    return text;
}

bool follow_location(clock_labels& labels, const tables& t, std::int32_t city_ind) {
    const city_rec& city = city_at(t, city_ind);
    if (labels.location_city_ind == city_ind && labels.location_city == city)
        return false;
    // The index and record are stored before the texts are compared, so an edit that leaves the
    // text alike does not cause a rebuild on every later call.
    labels.location_city_ind = city_ind;
    labels.location_city = city;
    std::string text = location_text(t, city_ind);
    if (text == labels.location)
        return false;
    labels.location = std::move(text);
    ++labels.location_changes;
    return true;
}

} // namespace horavia
