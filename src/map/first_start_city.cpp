/*
 * Chooses the city a first start opens with, going from exact matches to looser ones. The system's
 * zone name and present offset go into one set of clues, which gains a rule comparison once the
 * zone's offsets can be computed, and a country once a catalogue or table place is found. The list
 * is searched first, then the catalogue, then the zone table, and the last choice from the list
 * uses whatever clues were gathered. Helpers that meet an exception return an empty result, which
 * sends control on to the next step.
 */
#include "map/first_start_city.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "data/city_edit.h"
#include "map/map_projection.h"
#include "platform/file_io.h"
#include "platform/text_codec.h"
#include "timecalc/calendar.h"
#include "timecalc/home_city.h"
#include "timecalc/posix_tz_rule.h"
#include "timecalc/time_units.h"
#include "timecalc/tzif_file.h"
#include "timecalc/zone_tables.h"

namespace horavia {

namespace {

// A clock that throws counts as one that names no zone, so the caller goes on to compare the bytes
// of the localtime file.
std::string system_zone_of(const clock_service& clock) {
    try {
        return clock.zone_name();
    } catch (const std::exception&) {
        return {};
    }
}

std::string file_bytes(const std::string& path) {
    try {
        return read_file_at_most(path, longest_zone_file).value_or("");
    } catch (const std::exception&) {
        return {};
    }
}

// The pointer is borrowed from state.catalogue; null makes the caller skip the steps that add a
// city.
const city_catalogue* catalogue_of(app_state& state) {
    try {
        return &state.catalogue.get(catalogue_file_path(state));
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Adds the city as Add City would, with a dialog memory of its own, so that
// the dialog's own memory is untouched.
std::optional<std::int32_t> add_city(app_state& state, const catalogue_match& city) {
    city_dialog_state memory;
    try {
        const city_fields f = choose_catalogue_city(state, memory, city);
        return confirm_city_fields(state, memory, city_dialog_mode::add, {f.name, f.x_text, f.y_text},
                                   map_size{});
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The zone table's place as a city: its zone's city part at its coordinates,
// in the country of the catalogue city nearest to it on the map, on the zone row that
// keeps its rules (else the one whose offset now is nearest).
std::optional<catalogue_match>
place_as_city(const app_state& state, const zone_place& place, const city_catalogue& cat,
              const home_city_clues& clues,
              const std::function<std::optional<std::int32_t>(std::int32_t)>& offset_of_row,
              std::int32_t system_offset) {
    catalogue_match m;
    m.name = utf8_to_cp1252(zone_city_part(place.zone));
    m.tz_name = place.zone;
    const map_projection projection{map_size{}};
    const map_xy xy = projection.project({place.lon, place.lat});
    // A latitude at a pole projects to an infinite y, which lround cannot turn into a number, so
    // the place is given up before rounding.
    if (!std::isfinite(xy.x) || !std::isfinite(xy.y))
        return std::nullopt;
    const map_size size{};
    // Rounding can reach the width itself: on a map 1000 wide, 999.6 becomes 1000 and the
    // remainder brings it to column 0, the same meridian. Rows do not wrap, so y is clamped
    // instead.
    m.x = static_cast<std::int32_t>(std::lround(xy.x)) % size.width;
    m.y = std::clamp(static_cast<std::int32_t>(std::lround(xy.y)), 0, size.height - 1);
    double nearest = 1e18;
    for (std::int32_t i = 0; i < cat.size(); ++i) {
        const catalogue_city c = cat.city(i);
        // The map's east and west edges are one meridian: Chatham's nearest towns are across it.
        const double across = std::abs(c.x - m.x);
        // On a map 1000 wide, columns 2 and 997 are 995 apart one way and 5 across the edge, so dx
        // is 5.
        const double dx = std::min(across, size.width - across);
        const double dy = c.y - m.y;
        if (dx * dx + dy * dy < nearest) {
            nearest = dx * dx + dy * dy;
            m.country_ind = c.country_ind;
        }
    }
    std::optional<std::int32_t> row;
    std::int32_t best = 1 << 30;
    // The first row that keeps the system's rules ends the search and replaces a row picked by
    // offset. Until then the smallest offset difference leads, and the earlier row wins a tie.
    // keeps_system_rules must be set by now, since calling an empty std::function throws.
    for (std::int32_t z = 0; z < state.data.zone_count; ++z) {
        if (static_cast<std::size_t>(z) < clues.zone_names.size() &&
            !clues.zone_names[static_cast<std::size_t>(z)].empty() &&
            clues.keeps_system_rules(clues.zone_names[static_cast<std::size_t>(z)])) {
            row = z;
            break;
        }
        const std::optional<std::int32_t> offset = offset_of_row(z);
        if (offset && std::abs(*offset - system_offset) < best) {
            best = std::abs(*offset - system_offset);
            row = z;
        }
    }
    if (!row)
        return std::nullopt;
    m.zone_ind = *row;
    return m;
}

} // namespace

std::int32_t first_start_home_city(app_state& state, const clock_service& clock, const tz_source_opener& open,
                                   const first_start_places& places) {
    const std::string folder = places.zoneinfo.empty() ? default_zoneinfo_folder() : places.zoneinfo;
    const local_time now = clock.now();
    const std::string named = system_zone_of(clock);
    const std::vector<zone_place> zone_places = read_zone_places(folder);
    const zone_links links = zone_links::read(folder);
    home_city_clues clues;
    // The localtime file is read only when the clock named nothing; a name goes through the links,
    // so that later comparisons use the current one.
    clues.system_zone = named.empty() ? zone_with_bytes(folder, zone_places, file_bytes(places.localtime))
                                      : links.current(named);
    clues.zone_names = load_zone_names(state.app_dir);
    clues.system_offset = now.utc_offset;

    // Owns the database for the whole function: the lambdas below hold bare pointers to it, so it
    // must outlive their last call.
    std::shared_ptr<const tz_source> source;
    bool opened = false;
    auto database = [&]() -> const tz_source* {
        if (!opened) {
            // Set before the call, so an opener that throws is not tried again and later calls get
            // null.
            opened = true;
            try {
                source = open();
            } catch (const std::exception&) {
                source = nullptr;
            }
        }
        return source.get();
    };
    // Gives nothing without a database or a present offset, for a row outside the names, or for a
    // name the database lacks.
    auto offset_of_row = [&](std::int32_t zone_ind) -> std::optional<std::int32_t> {
        const tz_source* db = database();
        if (!db || !now.utc_offset || zone_ind < 0 ||
            static_cast<std::size_t>(zone_ind) >= clues.zone_names.size())
            return std::nullopt;
        const std::string& name = clues.zone_names[static_cast<std::size_t>(zone_ind)];
        const std::int32_t id = is_zone_name(name) ? db->find_zone(name) : no_tz_zone;
        if (id == no_tz_zone)
            return std::nullopt;
        return db->at_utc(id, utc_seconds_of(now)).utc_offset;
    };
    clues.zone_offset = offset_of_row;

    // The system zone's offsets: its file, else the rule its name spells ("EST5EDT", "CET-1CEST,...").
    zone_offset_at system_rules;
    if (!clues.zone_names.empty() && !clues.system_zone.empty() && database()) {
        const tz_source* db = database();
        const std::int32_t id =
            is_zone_name(clues.system_zone) ? db->find_zone(clues.system_zone) : no_tz_zone;
        if (id != no_tz_zone) {
            system_rules = [db, id](std::int64_t t) { return db->at_utc(id, t); };
        } else if (const std::optional<posix_tz_rule> rule = parse_posix_tz_rule(clues.system_zone)) {
            // The rule is copied into the closure because the parsed one ends with this if
            // statement.
            system_rules = [r = *rule](std::int64_t t) { return posix_offset_at(r, t); };
        }
    }
    if (!system_rules)
        return choose_home_city(state.data, clues); // the list alone, as it always did

    const std::int64_t from = utc_seconds_of(now);
    // Answers are kept by zone name, as several rows or cities may share one. The shared pointer
    // lets copies of the std::function use the same map.
    auto known = std::make_shared<std::map<std::string, bool>>();
    clues.keeps_system_rules = [db = database(), system_rules, from, known](const std::string& tz) {
        const auto it = known->find(tz);
        if (it != known->end())
            return it->second;
        const std::int32_t id = is_zone_name(tz) ? db->find_zone(tz) : no_tz_zone;
        const bool same = id != no_tz_zone &&
                          same_rules(
                              system_rules, [db, id](std::int64_t t) { return db->at_utc(id, t); }, from);
        known->emplace(tz, same);
        return same;
    };

    // A listed city with exactly this zone name wins before any looser match, the first in table
    // order.
    for (std::int32_t i = 0; i < state.data.city_count; ++i) {
        if (city_at(state.data, i).tz_name == clues.system_zone)
            return i;
    }
    if (const std::optional<std::int32_t> listed_named = listed_zone_city(state.data, clues))
        return *listed_named;
    if (const city_catalogue* cat = places.may_add ? catalogue_of(state) : nullptr) {
        std::optional<catalogue_match> city = catalogue_city_of_zone(*cat, links, clues.system_zone);
        if (city) {
            // Set before the list is searched and kept for the last choice, which still sees the
            // country when adding fails.
            clues.country_ind = city->country_ind;
            if (const std::optional<std::int32_t> listed = listed_catalogue_city(state.data, clues, *city))
                return *listed;
        } else if (const std::optional<zone_place> place = place_of_zone(zone_places, clues.system_zone)) {
            // Without a present offset offset_of_row gives nothing for any row, so the 0 is
            // compared with nothing.
            city = place_as_city(state, *place, *cat, clues, offset_of_row, now.utc_offset.value_or(0));
            if (city)
                clues.country_ind = city->country_ind;
        }
        // Keeps out a city whose zone or country index lies past the end of the loaded tables.
        if (city && city->zone_ind < state.data.zone_count && city->country_ind < state.data.country_count) {
            if (const std::optional<std::int32_t> added = add_city(state, *city))
                return *added;
        }
    }
    return choose_home_city(state.data, clues);
}

} // namespace horavia
