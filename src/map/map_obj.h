#pragma once
// The map object: loading and saving the tables, picking the current city,
// stepping between cities and drawing the markers and the lock indicator.
//
// It holds references to the state, the services and the map's surface, and
// the map's size, which scales the file's positions and places the lock word; the
// tables and every index live in app_state. Markers are drawn straight onto
// the map's surface.

#include <cstdint>

#include "data/app_state.h"
#include "data/data_files.h"
#include "platform/canvas.h"
#include "platform/services.h"

namespace horavia {

enum class arrow_dir : std::uint8_t { up = 0, right = 1, down = 2, left = 3 };

class map_obj {
public:
    map_obj(app_state& state, const services& sv, canvas& surface, map_size size);
    virtual ~map_obj() = default;

    map_obj(const map_obj&) = delete;
    map_obj& operator=(const map_obj&) = delete;

    // This year's daylight-saving window, then the countries, zones and cities.
    // Throws io_error; the tables read so far stay, and "city.dat" is then
    // never written back. A city file read in part is kept beside it first
    // (keep_damaged_city_file).
    void load_tables();
    // Writes "city.dat" back (only after a complete load), never over changes
    // another program made meanwhile without asking (save_cities_once_seen).
    // Throws io_error.
    void save_cities();

    // The city nearest to curr_pos, the first in table order among equals; 0 with no cities.
    std::int32_t get_nearest_city_ind() const;
    // curr_pos := the nearest city (Manhattan distance) in that direction from
    // the current city, or the current city's own position when there is none.
    void set_curr_pos_via_arrow(std::uint8_t direction);
    // Makes the city nearest to curr_pos current, writes the location line
    // and moves the current marker when the city changed. The clocks are the
    // update pass's to compute (timecalc/shown_moment.h), after this.
    void snap_to_city();

    void draw_location(std::int32_t city_ind);
    // Puts the map's own pixels back under the city's marker (the surface's
    // backdrop), and draws the home marker again where the wipe cut into it;
    // leaves the home city's own marker alone.
    void wipe_location(std::int32_t city_ind);
    // "Locked" on its box, or the box alone that hides it; with day and night
    // on the hidden word is the backdrop (the shaded map) under its box.
    void draw_lock_indicator(bool locked);

    map_size size() const { return size_; }

private:
    void marker(std::int32_t city_ind, rgb pen, rgb brush);

    app_state& state_;
    const services& sv_;
    canvas& surface_;
    map_size size_;
};

// The lock word's font: the layout was drawn for Arial, whose metric twin is Liberation Sans.
inline constexpr const char* lock_font_family = "Arial";
inline constexpr int lock_font_points = 16;
inline constexpr const char* lock_text = "Locked";

} // namespace horavia
