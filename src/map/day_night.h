#pragma once
// Day and night on the map: where the sun stands at an instant, how high it
// is at a place, and the map picture darkened where it is night.
//
// Instants are whole minutes of UTC counted from 1970-01-01 00:00 UTC; the
// one the clocks show is shown_moment::utc_minutes (timecalc/shown_moment.h). The
// sun's place comes from the usual low-precision formulas (declination and
// equation of time as series in the fraction of the year), good to half a
// degree: finer than a map pixel (0.8° of longitude).
//
// The picture darkens from the moment the sun's upper edge sets (altitude
// -0.833°, refraction included) through civil twilight to full night at -6°,
// in night_levels steps. Daylight pixels are left exactly as they were.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/data_files.h"
#include "map/map_projection.h"
#include "platform/canvas.h"

namespace horavia {

// The point of the earth with the sun in its zenith, in degrees.
struct sun_point {
    double lat = 0.0; // the sun's declination
    double lon = 0.0; // -180 .. 180
};

// `utc_minutes` counts from 1 January 1970, 00:00 UTC, in the years an int holds.
sun_point subsolar_point(std::int64_t utc_minutes);

// The sun's altitude above the horizon at a place, in degrees (-90 .. 90).
double sun_altitude(sun_point sun, geo_point place);

inline constexpr double sunset_altitude = -0.833;
inline constexpr double civil_dusk_altitude = -6.0;
inline constexpr int night_levels = 32; // 0: day; night_levels: full night

// How dark the map is where the sun stands at this altitude: 0 .. night_levels.
int night_level(double altitude_deg);

// A pixel's colour at a night level; level 0 gives the colour itself.
rgb night_colour(rgb c, int level);

// Each colour of a palette (0xffRRGGBB words) at every night level, level 0
// first: the palette of a picture shaded by shade_indices. A picture of up to
// max_shaded_colours colours keeps its night at a byte a pixel.
inline constexpr int shades_per_colour = night_levels + 1;
inline constexpr int max_shaded_colours = 256 / shades_per_colour;
std::vector<std::uint32_t> night_palette(const std::vector<std::uint32_t>& palette);

// The shading of a grid of cols x rows pixels laid over the whole map (the
// map's own pixels, or more of them on a scaled screen). Latitude depends on
// the row alone and longitude on the column alone, so set_sun fills one table
// per row and one per column, and shading a pixel costs a multiply-add and a
// lookup: no trigonometry per pixel.
class day_night_shading {
public:
    day_night_shading(map_size map, int cols, int rows);

    void set_sun(sun_point sun);

    int cols() const { return cols_; }
    int rows() const { return rows_; }
    // Night level of the pixel at (col, row), both inside the grid.
    int level(int col, int row) const;

    // Pixels as 32-bit 0xffRRGGBB words, row after row, `stride` words apart.
    // dst may be src. Day pixels are copied unchanged.
    void shade(const std::uint32_t* src, std::ptrdiff_t src_stride, std::uint32_t* dst,
               std::ptrdiff_t dst_stride) const;
    // The same at a byte a pixel, for a picture of few colours: `src` holds
    // indices into a palette, and dst gets each index times
    // shades_per_colour plus the pixel's night level, an index into
    // night_palette(palette). dst may be src.
    void shade_indices(const std::uint8_t* src, std::ptrdiff_t src_stride, std::uint8_t* dst,
                       std::ptrdiff_t dst_stride) const;

private:
    int cols_;
    int rows_;
    std::vector<double> lat_sin_, lat_cos_; // per row, fixed by the projection
    std::vector<double> hour_cos_;          // per column: cosine of the sun's hour angle
    // Per row, the night level before clamping is row_base_ + row_slope_ * hour_cos_.
    std::vector<double> row_base_, row_slope_;
};

} // namespace horavia
