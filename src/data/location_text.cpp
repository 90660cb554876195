#include "data/location_text.h"

#include "platform/text_codec.h"

namespace horavia {

std::string location_text(const tables& t, std::int32_t city_ind) {
    const city_rec& city = city_at(t, city_ind);
    std::string text = cp1252_to_utf8(city.name);
    text += ", ";
    text += cp1252_to_utf8(zone_at(t, city.zone_ind).name);
    text += ", ";
    text += cp1252_to_utf8(country_at(t, city.country_ind));
    return text;
}

} // namespace horavia
