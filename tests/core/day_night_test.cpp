/*
 * Tests the map's day and night shading step by step, from projection and sun position up to
 * shaded pixels. A UTC minute count goes through subsolar_point() to a sun_point, set_sun() hands
 * that to a day_night_shading, and level() then gives each pixel a darkness from 0 for day to
 * night_levels for full night. The tests set the sun before they read levels or shade. Early tests
 * compare with fixed tables; later ones use the already tested functions as reference, so a fault
 * low down can fail several tests at once.
 */
#include "map/day_night.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "map/map_projection.h"
#include "timecalc/calendar.h"

namespace horavia {
namespace {

// Minutes on the day count of days_from_civil(): 14:46 adds 14 * 60 + 46 = 886 to the day's start.
// Nothing is range-checked here, so the tables must give real dates and times.
std::int64_t utc(int year, int month, int day, int hour, int minute) {
    return days_from_civil(year, month, day) * 1440 + hour * 60 + minute;
}

// ---- the projection, against the picture generator's own numbers ------------

struct projection_case {
    // Becomes the suffix of the generated test name, so it must be unique within its table and
    // hold only letters, digits and underscores.
    const char* name;
    // Longitude comes first in the braces, then latitude: London is {-0.1278, 51.5074}.
    geo_point place;
    map_xy pixel;
};

class projection_test : public ::testing::TestWithParam<projection_case> {};

TEST_P(projection_test, matches_the_generator_and_goes_back) {
    const projection_case& c = GetParam();
    const map_projection p;
    const map_xy xy = p.project(c.place);
    EXPECT_NEAR(xy.x, c.pixel.x, 1e-6);
    EXPECT_NEAR(xy.y, c.pixel.y, 1e-6);
    // Starts from the table's pixel, not from xy, so an error in project() cannot be cancelled by
    // the same error in unproject().
    const geo_point back = p.unproject(c.pixel);
    EXPECT_NEAR(back.lat, c.place.lat, 1e-6);
    // The remainder makes -180 and 180 count as equal, which the two cases on the map's left edge
    // need.
    EXPECT_NEAR(std::remainder(back.lon - c.place.lon, 360.0), 0.0, 1e-6);
}

// Longitude 0 falls at x = 218.5, and each degree is 437 / 360 = 1.214 pixels: Tokyo gives 218.5 +
// 139.69 * 1.214 = 388.07. The equator is at y = 201.8 and not half-way down, because the map
// reaches 83.7° north but only 59° south.
INSTANTIATE_TEST_SUITE_P(
    map, projection_test,
    ::testing::Values(projection_case{"greenwich_on_the_equator", {0.0, 0.0}, {218.5, 201.79656691845733}},
                      projection_case{"london", {-0.1278, 51.5074}, {218.344865, 128.61022030148249}},
                      projection_case{"tokyo", {139.69, 35.69}, {388.0681388888889, 155.36445829459572}},
                      projection_case{"sydney", {151.21, -33.87}, {402.0521388888889, 245.53863517068933}},
                      projection_case{"north_west_corner", {-180.0, 83.71014235149599}, {0.0, 0.0}},
                      projection_case{"south_edge", {-180.0, -59.0}, {0.0, 291.0}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(projection, longitude_wraps_onto_the_map) {
    const map_projection p;
    // The 180th meridian belongs to the left edge, x = 0, and not to x = 437, which would be one
    // column past the last.
    EXPECT_NEAR(p.project({180.0, 0.0}).x, 0.0, 1e-9);
    EXPECT_NEAR(p.project({-190.0, 0.0}).x, p.project({170.0, 0.0}).x, 1e-9);
}

// ---- the subsolar point -------------------------------------------------------

struct subsolar_case {
    const char* name;
    std::int64_t when;
    // East is positive. The sun moves 15° west an hour from about 0° at 12:00 UTC, so 14:46 gives
    // -41.5°; the equation of time then moves it to the -39.62° in the table.
    double lat, lon; // almanac values, degrees
    double tolerance;
};

class subsolar_test : public ::testing::TestWithParam<subsolar_case> {};

TEST_P(subsolar_test, agrees_with_the_almanac) {
    const subsolar_case& c = GetParam();
    const sun_point s = subsolar_point(c.when);
    EXPECT_NEAR(s.lat, c.lat, c.tolerance);
    // One tolerance serves both angles. The longitude difference is wrapped first, as midnight
    // puts the sun beside the 180th meridian, where the sign may flip.
    EXPECT_NEAR(std::remainder(s.lon - c.lon, 360.0), 0.0, c.tolerance);
}

// Declination and the equation of time of the almanac: the solstices, the
// March equinox at its instant, and both extremes of the equation of time
// (the sun a quarter of an hour late in February, early in November). The
// series were fitted to the calendar of decades ago: near the equinoxes,
// where the declination moves fastest, they stray by up to half a degree.
INSTANTIATE_TEST_SUITE_P(
    sun, subsolar_test,
    ::testing::Values(
        subsolar_case{"june_solstice_noon", utc(2026, 6, 21, 12, 0), 23.44, 0.43, 0.3},
        subsolar_case{"december_solstice_evening", utc(2026, 12, 21, 18, 0), -23.44, -90.42, 0.3},
        subsolar_case{"march_equinox", utc(2026, 3, 20, 14, 46), 0.0, -39.62, 0.5},
        subsolar_case{"sun_late_in_february", utc(2026, 2, 11, 12, 0), -14.05, 3.55, 0.4},
        subsolar_case{"sun_early_in_november", utc(2026, 11, 3, 12, 0), -15.22, -4.10, 0.4},
        subsolar_case{"leap_year_new_year_midnight", utc(2024, 1, 1, 0, 0), -23.03, -179.22, 0.4},
        subsolar_case{"before_1970", utc(1969, 6, 21, 12, 0), 23.44, 0.40, 0.4}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- day and night at places, through the tables a repaint uses ---------------

enum class sky { day, night, all_day_row };

// For all_day_row only the latitude counts, since the whole map row is checked; day and night look
// at the single pixel under the place.
struct place_case {
    const char* name;
    std::int64_t when;
    double lon, lat;
    sky expected;
};

// Works only for a shading of 437 by 291 pixels, because project() gives unscaled map pixels. The
// casts cut to the pixel that holds the point, so the place must lie on the map: a latitude south
// of -59 would give a row past the last.
int level_at(const day_night_shading& s, double lon, double lat) {
    const map_xy xy = map_projection().project({lon, lat});
    return s.level(static_cast<int>(xy.x), static_cast<int>(xy.y));
}

class place_test : public ::testing::TestWithParam<place_case> {};

TEST_P(place_test, is_lit_as_expected) {
    const place_case& c = GetParam();
    day_night_shading s(map_size{}, 437, 291);
    s.set_sun(subsolar_point(c.when));
    switch (c.expected) {
    case sky::day:
        EXPECT_EQ(level_at(s, c.lon, c.lat), 0);
        break;
    // Demands the darkest level, so a place still in twilight fails as night just as it fails as
    // day.
    case sky::night:
        EXPECT_EQ(level_at(s, c.lon, c.lat), night_levels);
        break;
    // At 70° north in June the sun's lowest altitude is 70 + 23.44 - 90 = 3.44°, so no column of
    // that row may be shaded. The row depends on latitude alone, hence the arbitrary longitude 0.
    case sky::all_day_row: {
        const int row = static_cast<int>(map_projection().project({0.0, c.lat}).y);
        for (int col = 0; col < s.cols(); ++col)
            ASSERT_EQ(s.level(col, row), 0) << "column " << col;
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(
    map, place_test,
    ::testing::Values(
        place_case{"june_noon_equator_at_the_middle", utc(2026, 6, 21, 12, 0), 0.0, 0.0, sky::day},
        place_case{"june_noon_left_edge", utc(2026, 6, 21, 12, 0), -179.5, 0.0, sky::night},
        place_case{"june_noon_right_edge", utc(2026, 6, 21, 12, 0), 179.5, 0.0, sky::night},
        place_case{"june_noon_arctic_all_day", utc(2026, 6, 21, 12, 0), 0.0, 70.0, sky::all_day_row},
        place_case{"june_noon_greenland_all_day", utc(2026, 6, 21, 12, 0), 0.0, 83.0, sky::all_day_row},
        place_case{"june_noon_south_edge_at_the_back", utc(2026, 6, 21, 12, 0), 180.0, -58.0, sky::night},
        place_case{"june_midnight_north_cape", utc(2026, 6, 21, 0, 0), 25.8, 71.2, sky::day},
        place_case{"december_midnight_sydney", utc(2026, 12, 21, 0, 0), 151.2, -33.9, sky::day},
        place_case{"december_evening_new_york", utc(2026, 12, 21, 23, 0), -74.0, 40.7, sky::night}),
    [](const auto& row) { return std::string(row.param.name); });

// The longitudes along one map row where the shading starts (day to dusk) or
// ends, walking east across the whole map.
std::vector<double> edges_along(const day_night_shading& s, int row) {
    const map_projection p;
    std::vector<double> lons;
    for (int col = 0; col < s.cols(); ++col) {
        // Column 0 is compared with the last column, treating the row as a ring. An edge on the
        // map's seam is therefore found too, and the number of edges is even, or zero when the row
        // is all lit or all shaded.
        const int prev = s.level((col + s.cols() - 1) % s.cols(), row);
        // Only the change between zero and non-zero counts, so the steps inside the twilight band
        // add no edges.
        if ((prev == 0) != (s.level(col, row) == 0))
            lons.push_back(p.lon_at(col));
    }
    return lons;
}

// The shorter way round, from 0 to 180: 179 and -179 are 2 apart, not 358.
double lon_gap(double a, double b) {
    return std::abs(std::remainder(a - b, 360.0));
}

// At 18:00 the sun stands near -90.42°, so a quarter turn to each side gives -0.42° and 179.58°,
// the middle and the edge of the map.
TEST(terminator, december_evening_crosses_the_equator_at_the_left_edge_and_the_middle) {
    day_night_shading s(map_size{}, 437, 291);
    s.set_sun(subsolar_point(utc(2026, 12, 21, 18, 0)));
    const int equator = static_cast<int>(map_projection().project({0.0, 0.0}).y);
    const std::vector<double> edges = edges_along(s, equator);
    ASSERT_EQ(edges.size(), 2U);
    // Edges come in column order, and the one near 180° may fall on either side of the seam, first
    // or last in the list. Closeness to longitude 0 tells them apart.
    const double middle = lon_gap(edges[0], 0.0) < lon_gap(edges[1], 0.0) ? edges[0] : edges[1];
    const double edge = middle == edges[0] ? edges[1] : edges[0];
    // Within two degrees: the sunset's 0.83° plus a pixel's 0.82°.
    EXPECT_LT(lon_gap(middle, 0.0), 2.0) << middle;
    EXPECT_LT(lon_gap(edge, 180.0), 2.0) << edge;
    // Noon over the Americas, midnight over Asia.
    EXPECT_EQ(level_at(s, -90.0, 0.0), 0);
    EXPECT_EQ(level_at(s, 90.0, 0.0), night_levels);
}

TEST(terminator, equinox_lies_a_quarter_turn_from_the_subsolar_point) {
    const sun_point sun = subsolar_point(utc(2026, 3, 20, 14, 46));
    day_night_shading s(map_size{}, 437, 291);
    s.set_sun(sun);
    const map_projection p;
    for (const double lat : {-50.0, -30.0, 0.0, 30.0, 60.0}) {
        const std::vector<double> edges = edges_along(s, static_cast<int>(p.project({0.0, lat}).y));
        ASSERT_EQ(edges.size(), 2U) << lat;
        for (const double e : edges) {
            const double from_sun = lon_gap(e, sun.lon);
            // The gap widens with latitude: at 60° the sunset's 0.83° becomes 0.83 / cos 60° =
            // 1.66° of longitude, and a pixel adds 0.82°. The rest of the 3° leaves room for a
            // declination that is not exactly 0.
            EXPECT_NEAR(from_sun, 90.0, 3.0) << "latitude " << lat << ", edge at " << e;
        }
    }
}

// ---- twilight and the tables --------------------------------------------------

TEST(twilight, darkens_from_sunset_to_civil_dusk) {
    EXPECT_EQ(night_level(45.0), 0);
    EXPECT_EQ(night_level(0.0), 0);
    EXPECT_EQ(night_level(sunset_altitude + 0.01), 0);
    EXPECT_NEAR(night_level((sunset_altitude + civil_dusk_altitude) / 2), night_levels / 2, 1);
    EXPECT_EQ(night_level(civil_dusk_altitude), night_levels);
    EXPECT_EQ(night_level(-60.0), night_levels);
    int last = 0;
    // Sweeps from above sunset to below civil dusk in small steps, so a level that dips anywhere
    // in the band is caught, not just wrong end values.
    for (double alt = 1.0; alt > -8.0; alt -= 0.05) {
        const int l = night_level(alt);
        ASSERT_GE(l, last) << alt;
        last = l;
    }
}

// The row and column tables give what the sun's altitude at each pixel's
// centre gives, at the map's own pixels and at a scaled screen's.
class tables_test : public ::testing::TestWithParam<int> {};

TEST_P(tables_test, agree_with_the_altitude_at_every_pixel_centre) {
    const int scale = GetParam();
    const map_size map;
    day_night_shading s(map, map.width * scale, map.height * scale);
    const map_projection p;
    for (const std::int64_t when :
         {utc(2026, 6, 21, 12, 0), utc(2026, 12, 21, 18, 0), utc(2026, 9, 23, 3, 17)}) {
        const sun_point sun = subsolar_point(when);
        s.set_sun(sun);
        // Counts reference levels strictly between day and full night, over dawn and dusk
        // together. Requiring more than 4 a row on average makes a jump straight from 0 to
        // night_levels fail.
        int twilight = 0;
        for (int row = 0; row < s.rows(); ++row) {
            for (int col = 0; col < s.cols(); ++col) {
                // Dividing by the scale turns screen pixels back into map pixels: at scale 2,
                // columns 0 and 1 have their centres at x = 0.25 and 0.75. Without the half, the
                // reference would be taken at pixel corners.
                const geo_point place = p.unproject({(col + 0.5) / scale, (row + 0.5) / scale});
                const int expected = night_level(sun_altitude(sun, place));
                // One level of slack allows for rounding where the altitude lies close to a step.
                ASSERT_NEAR(s.level(col, row), expected, 1) << col << ", " << row;
                twilight += expected > 0 && expected < night_levels;
            }
        }
        // A soft band, not a hard line: the band is some degrees wide everywhere.
        EXPECT_GT(twilight, 4 * s.rows()) << when;
    }
}

INSTANTIATE_TEST_SUITE_P(scale, tables_test, ::testing::Values(1, 2));

// ---- colours ------------------------------------------------------------------

TEST(night_colour, keeps_the_map_colours_apart_and_darker) {
    const std::vector<rgb> palette = {{128, 128, 64}, {0, 255, 255}, {64, 64, 32}, {96, 96, 48}};
    std::vector<rgb> night;
    for (const rgb c : palette) {
        EXPECT_EQ(night_colour(c, 0), c);
        const rgb n = night_colour(c, night_levels);
        // Full night must bring the channel sum to about half: {128, 128, 64} sums to 320, so its
        // night colour must stay below 190.
        EXPECT_LT(n.r + n.g + n.b, (c.r + c.g + c.b) / 2 + 30);
        // Compares with the night colours found so far, so each pair is checked once. {128, 128,
        // 64} and {96, 96, 48} are 80 apart by day and must stay more than 20 apart at night.
        for (const rgb other : night)
            EXPECT_GT(std::abs(n.r - other.r) + std::abs(n.g - other.g) + std::abs(n.b - other.b), 20);
        night.push_back(n);
    }
}

TEST(shade, leaves_day_pixels_alone_and_darkens_the_rest_by_their_level) {
    const int cols = 437, rows = 291;
    day_night_shading s(map_size{}, cols, rows);
    s.set_sun(subsolar_point(utc(2026, 12, 21, 18, 0)));
    std::vector<std::uint32_t> src(static_cast<std::size_t>(cols) * rows);
    // The multiplier is odd, so the low 24 bits differ for every pixel of this picture, and a
    // pixel read from the wrong place shows up as a wrong colour.
    for (std::size_t i = 0; i < src.size(); ++i)
        src[i] = 0xff000000u | static_cast<std::uint32_t>((i * 2654435761u) & 0xffffffu);
    // Row stride wider than a row, as an image's scan lines may be.
    std::vector<std::uint32_t> dst(static_cast<std::size_t>(cols + 3) * rows, 0u);
    // Strides are counted in pixels, not bytes: the source has 437 to a row and the target 440.
    s.shade(src.data(), cols, dst.data(), cols + 3);
    int shaded = 0;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const std::uint32_t in = src[static_cast<std::size_t>(row) * cols + col];
            const std::uint32_t out = dst[static_cast<std::size_t>(row) * (cols + 3) + col];
            // The casts keep the low byte after each shift, so 0xff808040 splits into 128, 128 and
            // 64 and the alpha byte drops out.
            const rgb c{static_cast<std::uint8_t>(in >> 16), static_cast<std::uint8_t>(in >> 8),
                        static_cast<std::uint8_t>(in)};
            const rgb n = night_colour(c, s.level(col, row));
            ASSERT_EQ(out, 0xff000000u | (std::uint32_t{n.r} << 16) | (std::uint32_t{n.g} << 8) | n.b)
                << col << ", " << row;
            shaded += out != in;
        }
        // The first padding word after the row must still hold its initial 0.
        ASSERT_EQ(dst[static_cast<std::size_t>(row) * (cols + 3) + cols], 0u) << "wrote past row " << row;
    }
    // At this instant the map has both day and night, so neither an untouched picture nor one
    // changed everywhere may pass.
    EXPECT_GT(shaded, 0);
    EXPECT_LT(shaded, cols * rows);
}

// A picture of few colours shaded at a byte a pixel reads back, through its
// night palette, as the same picture shaded at four bytes a pixel.
TEST(shade_indices, reads_back_through_the_night_palette_as_the_full_colour_shading) {
    const int cols = 437, rows = 291;
    const std::vector<std::uint32_t> palette = {0xff808040u, 0xff00ffffu, 0xff404020u, 0xff606030u,
                                                0xffffffffu, 0xff000000u, 0xff00ff00u};
    ASSERT_LE(palette.size(), static_cast<std::size_t>(max_shaded_colours));
    day_night_shading s(map_size{}, cols, rows);
    s.set_sun(subsolar_point(utc(2026, 12, 21, 18, 0)));
    std::vector<std::uint8_t> indices(static_cast<std::size_t>(cols) * rows);
    std::vector<std::uint32_t> words(indices.size());
    for (std::size_t i = 0; i < indices.size(); ++i) {
        // Shifts before taking the remainder, which scatters the seven colours over the picture:
        // pixel 1 gives 20737779 % 7 = 6, the last palette entry.
        indices[i] = static_cast<std::uint8_t>((i * 2654435761u >> 7) % palette.size());
        words[i] = palette[indices[i]];
    }
    std::vector<std::uint32_t> expected(words.size());
    // The reference comes from shade(), whose own test checks it against night_colour().
    s.shade(words.data(), cols, expected.data(), cols);
    // Row stride wider than a row, as an image's scan lines may be.
    std::vector<std::uint8_t> shaded(static_cast<std::size_t>(cols + 5) * rows, 0xee);
    s.shade_indices(indices.data(), cols, shaded.data(), cols + 5);
    const std::vector<std::uint32_t> night = night_palette(palette);
    ASSERT_EQ(night.size(), palette.size() * shades_per_colour);
    // An index is one byte, so the night palette can have at most 256 entries; with 7 colours that
    // allows up to 36 shades for each.
    ASSERT_LE(night.size(), 256u);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const std::uint8_t index = shaded[static_cast<std::size_t>(row) * (cols + 5) + col];
            // Must stop the test before night[index] is read, as an index past the end would read
            // outside the vector. The order of entries in the palette is not assumed, only that
            // index and palette agree.
            ASSERT_LT(index, night.size()) << col << ", " << row;
            ASSERT_EQ(night[index], expected[static_cast<std::size_t>(row) * cols + col])
                << col << ", " << row;
        }
        // The padding was filled with 0xee and not 0, so that a stray index 0 written there would
        // be noticed.
        ASSERT_EQ(shaded[static_cast<std::size_t>(row) * (cols + 5) + cols], 0xee)
            << "wrote past row " << row;
    }
}

} // namespace
} // namespace horavia
