/*
 * Finds where the sun stands overhead at a given UTC minute and darkens map pixels by the night
 * level its altitude gives, from 0 for day to night_levels. The shading splits the sine of the
 * altitude into a part for each row and a cosine for each column, so a pixel costs one
 * multiplication and one addition. The latitudes are worked out once at construction; set_sun does
 * the rest and must be called before levels are read or pictures shaded, and again whenever the
 * sun has moved.
 */
#include "map/day_night.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "timecalc/calendar.h"
#include "timecalc/time_units.h"

namespace horavia {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double radians_per_degree = pi / 180.0;

// Kept as sines so that a pixel's sine of altitude can be compared without an arcsine.
// levels_per_sine is computed from these two at start-up in the order of definition, so it has to
// stay below them.
const double sin_sunset = std::sin(sunset_altitude * radians_per_degree);
const double sin_dusk = std::sin(civil_dusk_altitude * radians_per_degree);
// Night levels per unit of the sine of the altitude below the sunset.
const double levels_per_sine = night_levels / (sin_sunset - sin_dusk);

// Cuts the fraction off; callers add 0.5 beforehand, which makes it rounding. The limits are
// tested before the cast, as daylight gives values far below 0.
int clamp_level(double v) {
    if (v < 1.0)
        return 0;
    if (v >= night_levels)
        return night_levels;
    return static_cast<int>(v);
}

// Full night keeps about two fifths of the light and a little blue, so that
// land, sea, coasts and borders stay apart.
constexpr int night_keep = 120;    // of 256, at full night
constexpr int night_blue_add = 12; // at full night

// Tables by level, rounded to the nearest by adding half of night_levels. Level 0 gives keep 256
// and blue 0, no change at all; the last gives 120 and 12.
struct level_colours {
    std::array<std::uint32_t, night_levels + 1> keep{};
    std::array<std::uint32_t, night_levels + 1> blue{};
    level_colours() {
        for (int l = 0; l <= night_levels; ++l) {
            keep[l] =
                static_cast<std::uint32_t>(256 - ((256 - night_keep) * l + night_levels / 2) / night_levels);
            blue[l] = static_cast<std::uint32_t>((night_blue_add * l + night_levels / 2) / night_levels);
        }
    }
};

const level_colours& colours() {
    static const level_colours c;
    return c;
}

// Each channel is scaled in 256ths and alpha is kept. At full night a channel of 200 becomes 200 *
// 120 / 256 = 93, and blue 93 + 12 = 105. The limit of 255 keeps the added blue from carrying into
// green.
std::uint32_t shade_word(std::uint32_t px, int level, const level_colours& c) {
    const std::uint32_t k = c.keep[level];
    const std::uint32_t r = (((px >> 16) & 0xffu) * k) >> 8;
    const std::uint32_t g = (((px >> 8) & 0xffu) * k) >> 8;
    const std::uint32_t b = std::min<std::uint32_t>(((px & 0xffu) * k >> 8) + c.blue[level], 255u);
    return (px & 0xff000000u) | (r << 16) | (g << 8) | b;
}

} // namespace

// floor_div keeps the minute of the day within 0 to 1439 for times before the epoch too: minute -1
// is minute 1439 of day -1.
sun_point subsolar_point(std::int64_t utc_minutes) {
    const std::int64_t days = floor_div(utc_minutes, minutes_per_day);
    const double minute_of_day = static_cast<double>(utc_minutes - days * minutes_per_day);
    const std::int64_t year = civil_date_of_days(days).year;
    const std::int64_t year_start = days_from_civil(year, 1, 1);
    const double year_length = static_cast<double>(days_from_civil(year + 1, 1, 1) - year_start);
    // The fraction of the year, as an angle, counted from noon of 1 January.
    const double g = 2 * pi / year_length *
                     (static_cast<double>(days - year_start) + (minute_of_day / 60.0 - 12.0) / 24.0);
    const double equation_of_time = // minutes
        229.18 * (0.000075 + 0.001868 * std::cos(g) - 0.032077 * std::sin(g) - 0.014615 * std::cos(2 * g) -
                  0.040849 * std::sin(2 * g));
    const double declination = // radians
        0.006918 - 0.399912 * std::cos(g) + 0.070257 * std::sin(g) - 0.006758 * std::cos(2 * g) +
        0.000907 * std::sin(2 * g) - 0.002697 * std::cos(3 * g) + 0.00148 * std::sin(3 * g);
    // The sun crosses a meridian at local apparent noon: four minutes per degree.
    double lon = -(minute_of_day - 720.0 + equation_of_time) / 4.0;
    // Brought into -180 up to but not including 180. Minute 1439 with an equation of time of 16
    // gives -183.75; adding 180 leaves -3.75, fmod keeps the sign, and the added 360 leads to
    // 176.25.
    lon = std::fmod(lon + 180.0, 360.0);
    if (lon < 0)
        lon += 360.0;
    return {declination / radians_per_degree, lon - 180.0};
}

// The clamp is for rounding, which may push the sum just past 1 with the sun overhead, where asin
// would give no number.
double sun_altitude(sun_point sun, geo_point place) {
    const double lat = place.lat * radians_per_degree;
    const double dec = sun.lat * radians_per_degree;
    const double hour = (place.lon - sun.lon) * radians_per_degree;
    const double s = std::sin(lat) * std::sin(dec) + std::cos(lat) * std::cos(dec) * std::cos(hour);
    return std::asin(std::clamp(s, -1.0, 1.0)) / radians_per_degree;
}

// Level 0 at the sunset altitude and above, night_levels at the dusk altitude and below, in even
// steps of the sine between them.
int night_level(double altitude_deg) {
    return clamp_level((sin_sunset - std::sin(altitude_deg * radians_per_degree)) * levels_per_sine + 0.5);
}

// The level is clamped because it indexes the colour tables. The alpha put in is dropped again on
// return.
rgb night_colour(rgb c, int level) {
    const std::uint32_t px = 0xff000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
    const std::uint32_t out = shade_word(px, std::clamp(level, 0, night_levels), colours());
    return {static_cast<std::uint8_t>(out >> 16), static_cast<std::uint8_t>(out >> 8),
            static_cast<std::uint8_t>(out)};
}

// Shade l of colour i lands at i * shades_per_colour + l, the numbering shade_indices writes.
// Changing one means changing the other.
std::vector<std::uint32_t> night_palette(const std::vector<std::uint32_t>& palette) {
    const level_colours& c = colours();
    std::vector<std::uint32_t> shades;
    shades.reserve(palette.size() * shades_per_colour);
    for (const std::uint32_t colour : palette) {
        for (int l = 0; l < shades_per_colour; ++l)
            shades.push_back(l == 0 ? colour : shade_word(colour, l, c));
    }
    return shades;
}

// Negative sizes become 0 and leave nothing to shade. Each row takes the latitude at its middle,
// scaled to the map: with 100 rows on a height of 400, row 0 reads y = 2.
day_night_shading::day_night_shading(map_size map, int cols, int rows)
    : cols_(std::max(cols, 0)), rows_(std::max(rows, 0)), lat_sin_(rows_), lat_cos_(rows_), hour_cos_(cols_),
      row_base_(rows_), row_slope_(rows_) {
    const map_projection projection(map);
    for (int j = 0; j < rows_; ++j) {
        const double lat = projection.lat_at((j + 0.5) * map.height / rows_) * radians_per_degree;
        lat_sin_[j] = std::sin(lat);
        lat_cos_[j] = std::cos(lat);
    }
}

// All the trigonometry for one position of the sun, done per column and per row instead of per
// pixel. The projection is made at the grid's own size, so i + 0.5 is the middle of column i.
void day_night_shading::set_sun(sun_point sun) {
    const map_projection projection(map_size{cols_, rows_});
    for (int i = 0; i < cols_; ++i)
        hour_cos_[i] = std::cos((projection.lon_at(i + 0.5) - sun.lon) * radians_per_degree);
    const double dec = sun.lat * radians_per_degree;
    const double dec_sin = std::sin(dec);
    const double dec_cos = std::cos(dec);
    // sin(altitude) = lat_sin * dec_sin + lat_cos * dec_cos * hour_cos, turned into levels.
    for (int j = 0; j < rows_; ++j) {
        // The half added here is what rounds in clamp_level, so readers of the base must not add
        // it again.
        row_base_[j] = (sin_sunset - lat_sin_[j] * dec_sin) * levels_per_sine + 0.5;
        row_slope_[j] = -lat_cos_[j] * dec_cos * levels_per_sine;
    }
}

// Neither index is checked; both must lie within the grid.
int day_night_shading::level(int col, int row) const {
    return clamp_level(row_base_[row] + row_slope_[row] * hour_cos_[col]);
}

// Strides count pixels, not bytes. Each pixel is read before its own place is written, so src and
// dst may be the same picture with the same stride.
void day_night_shading::shade(const std::uint32_t* src, std::ptrdiff_t src_stride, std::uint32_t* dst,
                              std::ptrdiff_t dst_stride) const {
    const level_colours& c = colours();
    for (int j = 0; j < rows_; ++j) {
        const std::uint32_t* in = src + j * src_stride;
        std::uint32_t* out = dst + j * dst_stride;
        const double base = row_base_[j];
        const double slope = row_slope_[j];
        for (int i = 0; i < cols_; ++i) {
            const int l = clamp_level(base + slope * hour_cos_[i]);
            out[i] = l == 0 ? in[i] : shade_word(in[i], l, c);
        }
    }
}

// The result must fit in 8 bits, so source indices have to stay below 256 / shades_per_colour. The
// picture is then to be shown with the palette from night_palette.
void day_night_shading::shade_indices(const std::uint8_t* src, std::ptrdiff_t src_stride, std::uint8_t* dst,
                                      std::ptrdiff_t dst_stride) const {
    for (int j = 0; j < rows_; ++j) {
        const std::uint8_t* in = src + j * src_stride;
        std::uint8_t* out = dst + j * dst_stride;
        const double base = row_base_[j];
        const double slope = row_slope_[j];
        for (int i = 0; i < cols_; ++i)
            out[i] = static_cast<std::uint8_t>(in[i] * shades_per_colour +
                                               clamp_level(base + slope * hour_cos_[i]));
    }
}

} // namespace horavia
