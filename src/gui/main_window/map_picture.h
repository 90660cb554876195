#pragma once
// What the map shows under its markers: the world picture, and with day and
// night on, that picture shaded for the instant the clocks show.
//
// Nothing of the shading runs while the option is off. On, it follows the
// update cycle: every pass works out the instant the clocks show, and the map
// is repainted only when that instant changed, so while the clocks follow the
// time it is repainted once a minute, at the timer's own ticks (in the
// background, its one wake-up a minute).

#include <QImage>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "map/day_night.h"

namespace horavia {

class map_obj;
class paint_box;
struct app_state;

class map_picture {
public:
    // `box` is the map's surface; the settings are the model's. All must
    // outlive the part.
    map_picture(paint_box& box, app_state& state, const map_obj& map);
    ~map_picture();

    map_picture(const map_picture&) = delete;
    map_picture& operator=(const map_picture&) = delete;

    // A picture that is missing, unreadable or cut short is no picture: the
    // map is painted without one, and nothing is said.
    void load(const std::string& path);
    bool has_picture() const { return world_bitmap_.has_value(); }

    // Lays the picture down, inside a full paint of the surface.
    void paint();
    // Shades for this instant (UTC minutes since 1970), which becomes the
    // shown instant, repainting the map when it moved.
    void follow_shown_moment(std::int64_t utc_minutes);
    // The instant the clocks show, which the map is shaded for: kept only
    // while the option is on; none before its first pass.
    std::optional<std::int64_t> shown_utc_minutes() const { return shown_utc_minutes_; }
    // Before the option changes: no instant is shown until one is followed.
    void forget_shown_moment() { shown_utc_minutes_.reset(); }
    // After the option changed (and any instant was followed): the pictures
    // go with it, and the map is laid down afresh when it shows no shading.
    void day_night_changed();

private:
    void draw_day_night_picture();
    void shade_night();
    void shade_indexed_night(); // a byte a pixel, through a palette of the day's colours at each level
    void drop_day_night_pictures();

    paint_box& box_;
    app_state& state_;
    const map_obj& map_;
    std::optional<QImage> world_bitmap_;
    // With day and night on: the map picture at the surface's pixels (the
    // world bitmap itself when it covers the surface at a byte a pixel), the
    // shading over it, and that picture shaded for the instant shaded_for_.
    QImage day_picture_;
    std::unique_ptr<day_night_shading> shading_;
    QImage night_picture_;
    std::optional<std::int64_t> shaded_for_;
    std::optional<std::int64_t> shown_utc_minutes_;
};

} // namespace horavia
