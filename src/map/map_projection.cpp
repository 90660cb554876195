/*
 * Converts between longitude and latitude and continuous map pixels on a Mercator map. The
 * constructor fixes the scale from the width and the north edge from the height, and both
 * directions use these two values.
 */
#include "map/map_projection.h"

#include <cmath>
#include <numbers>

namespace horavia {

namespace {

constexpr double degrees_per_radian = 180.0 / std::numbers::pi;

double mercator_y(double lat_deg) {
    return std::log(std::tan(std::numbers::pi / 4 + lat_deg / degrees_per_radian / 2));
}

} // namespace

// y_top_ is computed from pixels_per_radian_, so that member must stay declared before it.
map_projection::map_projection(map_size size)
    : size_(size), pixels_per_radian_(size.width / (2 * std::numbers::pi)),
      y_top_(mercator_y(map_south_edge_lat) + size.height / pixels_per_radian_) {}

map_xy map_projection::project(geo_point p) const {
    // Wraps any longitude into one turn from the west edge: 190 gives 370, then 10.
    double turn = std::fmod(p.lon - map_west_edge_lon, 360.0);
    if (turn < 0)
        turn += 360.0;
    return {turn * size_.width / 360.0, (y_top_ - mercator_y(p.lat)) * pixels_per_radian_};
}

geo_point map_projection::unproject(map_xy p) const {
    return {lon_at(p.x), lat_at(p.y)};
}

double map_projection::lon_at(double x) const {
    return map_west_edge_lon + x * 360.0 / size_.width;
}

double map_projection::lat_at(double y) const {
    return (2 * std::atan(std::exp(y_top_ - y / pixels_per_radian_)) - std::numbers::pi / 2) *
           degrees_per_radian;
}

} // namespace horavia
