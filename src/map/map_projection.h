#pragma once
// Where a map pixel lies on the earth, and back.
//
// The shipped world picture is Mercator with Greenwich in the middle, the
// same scale across and down, cut at 59° south so that its height fills the
// map area (the north edge then lies near 83.7° north). The generator of the
// picture places every coast and city with the same formulas, so the map's
// pixels and the program's longitudes and latitudes agree.
//
// Positions are continuous map pixels: x to the right and y downwards from the
// map area's top-left corner; pixel (i, j) covers [i, i+1) x [j, j+1), so its
// centre is (i + 0.5, j + 0.5). Angles are degrees, east and north positive.

#include "data/data_files.h"

namespace horavia {

struct geo_point {
    double lon = 0.0; // -180 .. 180
    double lat = 0.0; // -90 .. 90
};

struct map_xy {
    double x = 0.0;
    double y = 0.0;
};

inline constexpr double map_west_edge_lon = -180.0;
inline constexpr double map_south_edge_lat = -59.0;

class map_projection {
public:
    explicit map_projection(map_size size = {});

    // x wraps into [0, width); latitudes at the poles are off the map (infinite y).
    map_xy project(geo_point p) const;
    geo_point unproject(map_xy p) const;

    // The parts of unproject: longitude depends on x alone, latitude on y alone.
    double lon_at(double x) const;
    double lat_at(double y) const;

    map_size size() const { return size_; }

private:
    map_size size_;
    double pixels_per_radian_;
    double y_top_; // Mercator ordinate of the north edge, in radians
};

} // namespace horavia
