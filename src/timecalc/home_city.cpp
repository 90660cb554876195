/*
 * Chooses a city by trying clues from the surest to the loosest: names first, then the present
 * offset. first_start_home_city gathers the clues and hands choose_home_city a callback for zone
 * offsets, so the database is opened only if the search reaches offsets. The callback shares the
 * local clues, time and source by reference, so it must not outlive that call.
 */
#include "timecalc/home_city.h"

#include <exception>
#include <memory>
#include <string_view>

#include "platform/text_fold.h"
#include "timecalc/calendar.h"
#include "timecalc/tzif_file.h"

namespace horavia {
namespace {

constexpr std::int64_t seconds_per_day = 86400;

// "America/Argentina/Buenos_Aires" gives "Buenos Aires".
std::string city_part(std::string_view zone) {
    const std::size_t slash = zone.rfind('/');
    std::string part(slash == std::string_view::npos ? zone : zone.substr(slash + 1));
    for (char& c : part) {
        if (c == '_')
            c = ' ';
    }
    return part;
}

// The offset is seconds east of UTC, so it is taken off: 12:00 at -18000 gives 17:00 UTC.
std::int64_t utc_seconds_of(const local_time& t, std::int32_t offset) {
    return days_from_civil(t.year, t.month, t.day) * seconds_per_day + t.hour * 3600 + t.minute * 60 +
           t.second - offset;
}

} // namespace

std::int32_t choose_home_city(const tables& data, const home_city_clues& clues) {
    if (!clues.system_zone.empty()) {
        for (std::int32_t i = 0; i < data.city_count; ++i) {
            if (city_at(data, i).tz_name == clues.system_zone)
                return i;
        }
        // A separate pass, so that a city's own zone wins even over an earlier city matched
        // through its zone row.
        for (std::int32_t i = 0; i < data.city_count; ++i) {
            const std::int32_t z = city_at(data, i).zone_ind;
            if (z >= 0 && static_cast<std::size_t>(z) < clues.zone_names.size() &&
                clues.zone_names[static_cast<std::size_t>(z)] == clues.system_zone)
                return i;
        }
        const std::string part = fold_utf8(city_part(clues.system_zone));
        // An empty part, as from a name ending in a slash, would equal a city with an empty name,
        // so it skips the search.
        for (std::int32_t i = 0; i < data.city_count && !part.empty(); ++i) {
            if (fold_cp1252(city_at(data, i).name) == part)
                return i;
        }
    }
    if (clues.system_offset && clues.zone_offset) {
        for (std::int32_t i = 0; i < data.city_count; ++i) {
            // The system offset holds a value here, so a zone that answers none never matches.
            if (clues.zone_offset(city_at(data, i).zone_ind) == clues.system_offset)
                return i;
        }
    }
    return 0;
}

std::int32_t first_start_home_city(const app_state& state, const clock_service& clock,
                                   const tz_source_opener& open) {
    home_city_clues clues;
    // Read once, so that all zones are compared at the same instant.
    const local_time now = clock.now();
    try {
        clues.system_zone = clock.zone_name();
    } catch (const std::exception&) {
        // Without a zone name the choice rests on the offset alone.
        clues.system_zone.clear();
    }
    clues.zone_names = load_zone_names(state.app_dir);
    clues.system_offset = now.utc_offset;
    std::shared_ptr<const tz_source> source;
    bool opened = false;
    clues.zone_offset = [&](std::int32_t zone_ind) -> std::optional<std::int32_t> {
        if (!opened) {
            // Set before the attempt, so a failed open is not tried again for every city.
            opened = true;
            try {
                source = open();
            } catch (const std::exception&) {
                source = nullptr;
            }
        }
        if (!source || !now.utc_offset || zone_ind < 0 ||
            static_cast<std::size_t>(zone_ind) >= clues.zone_names.size())
            return std::nullopt;
        const std::string& name = clues.zone_names[static_cast<std::size_t>(zone_ind)];
        if (!is_zone_name(name))
            return std::nullopt;
        const std::int32_t id = source->find_zone(name);
        if (id == no_tz_zone)
            return std::nullopt;
        return source->at_utc(id, utc_seconds_of(now, *now.utc_offset)).utc_offset;
    };
    return choose_home_city(state.data, clues);
}

} // namespace horavia
