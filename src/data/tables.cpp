/*
 * Answers look-ups by index with references, into the caller's tables or to a static blank that
 * outlives the call, so no record is copied.
 */
#include "data/tables.h"

#include <cstddef>

namespace horavia {

namespace {

// With a count of 3, 0 to 2 pass while -1 and 3 fail; an empty table admits nothing.
bool inside(std::int32_t ind, std::int32_t count) {
    return ind >= 0 && ind < count;
}

} // namespace

const city_rec& city_at(const tables& t, std::int32_t city_ind) {
    static const city_rec blank{};
    return inside(city_ind, t.city_count) ? t.city_table[static_cast<std::size_t>(city_ind)] : blank;
}

const zone_rec& zone_at(const tables& t, std::int32_t zone_ind) {
    // A zone that is not there keeps universal time all year: no daylight saving.
    static const zone_rec blank{"", 0, 2, 0};
    return inside(zone_ind, t.zone_count) ? t.zone_table[static_cast<std::size_t>(zone_ind)] : blank;
}

const std::string& country_at(const tables& t, std::int32_t country_ind) {
    static const std::string blank;
    return inside(country_ind, t.country_count) ? t.country_names[static_cast<std::size_t>(country_ind)]
                                                : blank;
}

const zone_rec& zone_of_city(const tables& t, std::int32_t city_ind) {
    // A city index outside the table gives the blank city, whose zone_ind is 0, so zone 0 answers
    // if loaded.
    return zone_at(t, city_at(t, city_ind).zone_ind);
}

} // namespace horavia
