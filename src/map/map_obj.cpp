#include "map/map_obj.h"

#include <cmath>
#include <cstdlib>

#include "data/city_local_names.h"
#include "data/location_text.h"
#include "timecalc/daylight.h"

namespace horavia {

map_obj::map_obj(app_state& state, const services& sv, canvas& surface, map_size size)
    : state_(state), sv_(sv), surface_(surface), size_(size) {}

void map_obj::load_tables() {
    set_dst_window(state_, sv_.clock);
    load_countries(state_, sv_.messages);
    load_zones(state_, sv_.messages);
    load_cities(state_, sv_.messages, size_);
    load_city_local_names(state_);
    keep_damaged_city_file(state_, sv_.messages);
    keep_dropped_city_local_names(state_, sv_.messages);
}

void map_obj::save_cities() {
    save_cities_once_seen(state_, sv_.messages, size_);
}

std::int32_t map_obj::get_nearest_city_ind() const {
    double best = 1000000000.0;
    std::int32_t result = 0;
    const tables& t = state_.data;
    for (std::int32_t i = 0; i < t.city_count; ++i) {
        // The squares are summed in 64 bits: a position typed far off the map
        // must not overflow into a wrong "nearest" city.
        const std::int64_t dx = std::int64_t{state_.sel.curr_pos.x} - t.city_table[i].x;
        const std::int64_t dy = std::int64_t{state_.sel.curr_pos.y} - t.city_table[i].y;
        const double d = std::sqrt(static_cast<double>(dx * dx + dy * dy));
        if (d < best) {
            best = d;
            result = i;
        }
    }
    return result;
}

namespace {

// Whether city (dx, dy) away from the current city lies in the quarter plane
// of a direction, diagonals included on both sides.
bool in_direction(std::uint8_t direction, std::int64_t dx, std::int64_t dy, std::int64_t ax,
                  std::int64_t ay) {
    switch (direction) {
    case 0:
        return dy < 0 && ay >= ax;
    case 1:
        return dx > 0 && ax >= ay;
    case 2:
        return dy > 0 && ay >= ax;
    case 3:
        return dx < 0 && ax >= ay;
    default:
        return false;
    }
}

} // namespace

void map_obj::set_curr_pos_via_arrow(std::uint8_t direction) {
    const tables& t = state_.data;
    const city_rec& from = city_at(t, state_.sel.curr_city_ind);
    std::int64_t best = 2147483647;
    map_point chosen{from.x, from.y};
    for (std::int32_t i = 0; i < t.city_count; ++i) {
        const city_rec& c = t.city_table[i];
        const std::int64_t dx = std::int64_t{c.x} - from.x;
        const std::int64_t dy = std::int64_t{c.y} - from.y;
        const std::int64_t ax = std::llabs(dx);
        const std::int64_t ay = std::llabs(dy);
        if (in_direction(direction, dx, dy, ax, ay) && ax + ay < best) {
            best = ax + ay;
            chosen = {c.x, c.y};
        }
    }
    state_.sel.curr_pos = chosen;
}

void map_obj::snap_to_city() {
    const std::int32_t old = state_.sel.curr_city_ind;
    state_.sel.curr_city_ind = get_nearest_city_ind();
    const city_rec& city = city_at(state_.data, state_.sel.curr_city_ind);
    state_.sel.curr_country_ind = city.country_ind;
    state_.sel.curr_zone_ind = city.zone_ind;
    follow_location(state_.clocks.labels, state_.data, state_.sel.curr_city_ind);
    if (state_.sel.curr_city_ind != old) {
        wipe_location(old);
        draw_location(state_.sel.curr_city_ind);
    }
}

void map_obj::marker(std::int32_t city_ind, rgb pen, rgb brush) {
    const city_rec& c = city_at(state_.data, city_ind);
    surface_.set_pen_colour(pen);
    surface_.set_brush_colour(brush);
    surface_.ellipse(c.x - 3, c.y - 3, c.x + 3, c.y + 3);
}

void map_obj::draw_location(std::int32_t city_ind) {
    marker(city_ind, colour_white, city_ind == state_.sel.home_city_ind ? colour_green : colour_black);
}

// Painting the marker over in one fixed colour left a disc of that colour
// wherever the map under it was another (the sea, a coast), so the map's own
// pixels are put back instead.
void map_obj::wipe_location(std::int32_t city_ind) {
    const std::int32_t home = state_.sel.home_city_ind;
    if (city_ind == home)
        return;
    const city_rec& c = city_at(state_.data, city_ind);
    surface_.restore_backdrop(c.x - 3, c.y - 3, c.x + 3, c.y + 3);
    const city_rec& h = city_at(state_.data, home);
    if (home >= 0 && home < state_.data.city_count && std::abs(h.x - c.x) < 6 && std::abs(h.y - c.y) < 6)
        draw_location(home);
}

void map_obj::draw_lock_indicator(bool locked) {
    surface_.set_brush_colour(colour_aqua);
    surface_.set_font(lock_font_family, lock_font_points, locked ? colour_navy : colour_aqua);
    const text_size ts = surface_.measure_text(lock_text);
    // Halves go to the even neighbour, as the layout was measured with.
    const int x = static_cast<int>(std::nearbyint(size_.width * 0.55)) - ts.width / 2;
    const int y = size_.height - static_cast<int>(std::nearbyint(ts.height * 1.5));
    // The hidden word is a box of the sea's colour, which shows on a night
    // sea: there the shaded picture itself hides it.
    if (!locked && state_.settings.day_night) {
        surface_.restore_backdrop(x, y, x + ts.width, y + ts.height);
        return;
    }
    surface_.text_out(x, y, lock_text);
}

} // namespace horavia
