/*
 * Picks a city index for the system's time zone from the listed cities, and finds a zone's city in
 * the larger catalogue. choose_home_city tries its clues from strongest to weakest and takes the
 * first hit. City names are compared in folded form, and keeps_rules decides whether a candidate's
 * zone behaves like the system's.
 */
#include "timecalc/home_city.h"

#include <string_view>

#include "platform/text_fold.h"

namespace horavia {

// Takes what follows the last slash, or the whole name without one. Underscores become blanks so
// that the result can equal a city's name.
std::string zone_city_part(const std::string& zone) {
    const std::size_t slash = zone.rfind('/');
    std::string part(slash == std::string::npos ? zone : zone.substr(slash + 1));
    for (char& c : part) {
        if (c == '_')
            c = ' ';
    }
    return part;
}

std::string listed_city_zone(const tables& data, const std::vector<std::string>& zone_names,
                             std::int32_t city_ind) {
    const city_rec& c = city_at(data, city_ind);
    if (!c.tz_name.empty())
        return c.tz_name;
    // The names list may be shorter than the zone table, so a row past its end has no name.
    if (c.zone_ind >= 0 && static_cast<std::size_t>(c.zone_ind) < zone_names.size())
        return zone_names[static_cast<std::size_t>(c.zone_ind)];
    return {};
}

namespace {

// When the names differ this calls keeps_system_rules, which must then be set; callers test it
// first, as an empty std::function throws.
bool keeps_rules(const tables& data, const home_city_clues& clues, std::int32_t i) {
    const std::string tz = listed_city_zone(data, clues.zone_names, i);
    return !tz.empty() && (tz == clues.system_zone || clues.keeps_system_rules(tz));
}

} // namespace

std::optional<std::int32_t> listed_zone_city(const tables& data, const home_city_clues& clues) {
    const std::string part = fold_utf8(zone_city_part(clues.system_zone));
    // An empty city part must not search, or it would match a city with an empty name.
    for (std::int32_t i = 0; i < data.city_count && !part.empty(); ++i) {
        if (fold_cp1252(city_at(data, i).name) == part &&
            (!clues.keeps_system_rules || keeps_rules(data, clues, i)))
            return i;
    }
    return std::nullopt;
}

std::int32_t choose_home_city(const tables& data, const home_city_clues& clues) {
    if (!clues.system_zone.empty()) {
        // Each clue gets its own pass over all cities. In one joint loop, an early city with a
        // weak match would beat a later one with a strong match.
        for (std::int32_t i = 0; i < data.city_count; ++i) {
            if (city_at(data, i).tz_name == clues.system_zone)
                return i;
        }
        for (std::int32_t i = 0; i < data.city_count; ++i) {
            const std::int32_t z = city_at(data, i).zone_ind;
            // A city with its own zone is passed over here, since that zone overrides its row's.
            if (city_at(data, i).tz_name.empty() && z >= 0 &&
                static_cast<std::size_t>(z) < clues.zone_names.size() &&
                clues.zone_names[static_cast<std::size_t>(z)] == clues.system_zone)
                return i;
        }
        if (const std::optional<std::int32_t> named = listed_zone_city(data, clues))
            return *named;
    }
    if (clues.keeps_system_rules) {
        // The first pass admits only the system zone's country, the second any country.
        for (const bool same_country : {true, false}) {
            for (std::int32_t i = 0; i < data.city_count; ++i) {
                if ((!same_country || city_at(data, i).country_ind == clues.country_ind) &&
                    keeps_rules(data, clues, i))
                    return i;
            }
        }
        return 0;
    }
    if (clues.system_offset && clues.zone_offset) {
        for (std::int32_t i = 0; i < data.city_count; ++i) {
            // An unknown zone offset compares unequal to the known system offset, so it never
            // matches.
            if (clues.zone_offset(city_at(data, i).zone_ind) == clues.system_offset)
                return i;
        }
    }
    // Also the result for an empty list, so 0 does not prove that a city exists.
    return 0;
}

std::optional<std::int32_t> listed_catalogue_city(const tables& data, const home_city_clues& clues,
                                                  const catalogue_match& city) {
    const std::string name = fold_cp1252(city.name);
    for (std::int32_t i = 0; i < data.city_count; ++i) {
        // The search goes on after a namesake in another zone, as several cities may share a name.
        if (fold_cp1252(city_at(data, i).name) != name)
            continue;
        const std::string tz = listed_city_zone(data, clues.zone_names, i);
        if (tz == city.tz_name || (clues.keeps_system_rules && keeps_rules(data, clues, i)))
            return i;
    }
    return std::nullopt;
}

std::optional<catalogue_match> catalogue_city_of_zone(const city_catalogue& cat, const zone_links& links,
                                                      const std::string& zone) {
    // The zone index gives each tz zone's cities, largest first: only the
    // zone's own are looked at.
    const catalogue_view& v = cat.view();
    const std::string part = fold_utf8(zone_city_part(zone));
    std::optional<std::uint32_t> named;
    std::optional<std::uint32_t> largest;
    for (std::uint32_t z = 0; z < v.tz_count(); ++z) {
        // Old and new names may lead to the same current zone, so the loop does not stop at the
        // first match.
        if (links.current(std::string(v.tz_name(z))) != zone)
            continue;
        const std::uint32_t first = v.tz_first(z);
        const std::uint32_t last = v.tz_first(z + 1);
        // A lower city index counts as larger: of two zones whose first cities are 40 and 12, city
        // 12 wins.
        if (first < last && (!largest || v.tz_city(first) < *largest))
            largest = v.tz_city(first);
        // Indices rise within a zone, so the scan ends once none can beat the match held: with 12
        // held, a zone of 5, 20, 30 is read only at 5.
        for (std::uint32_t k = first; k < last && (!named || v.tz_city(k) < *named); ++k) {
            if (fold_cp1252(v.city(v.tz_city(k)).name) == part)
                named = v.tz_city(k);
        }
    }
    if (named)
        largest = named;
    if (!largest)
        return std::nullopt;
    catalogue_match m = cat.match_of(static_cast<std::int32_t>(*largest));
    // Replaces the catalogue's name for the zone, which may be an old one.
    m.tz_name = zone;
    return m;
}

} // namespace horavia
