/*
 * Runs place_clock_labels over sets of map points and checks the rectangles it returns, one for
 * each point. The parameterised test takes every layout through the same strict checks: inside the
 * map, apart from each other, clear of the markers. The last test piles thirty points on one spot
 * and asks for less, since there the labels may overlap.
 */
#include "map/clock_label_places.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace horavia {
namespace {

// The size is exclusive: the last pixel is 436 across and 290 down, which the corner points below
// use.
constexpr int map_w = 437;
constexpr int map_h = 291;

struct places_case {
    const char* name;
    std::vector<map_point> points;
};

class clock_label_places_test : public ::testing::TestWithParam<places_case> {};

// Labels of 34 x 14 pixels, as "14:05" in the map's small font.
TEST_P(clock_label_places_test, labels_stay_inside_and_clear_of_each_other_and_the_markers) {
    const std::vector<map_point>& points = GetParam().points;
    const std::vector<label_rect> sizes(points.size(), label_rect{0, 0, 34, 14});
    const std::vector<label_rect> rects = place_clock_labels(points, sizes, map_w, map_h);
    // Stops the test here on a mismatch, because the loops index points with the positions of
    // rects.
    ASSERT_EQ(rects.size(), points.size());
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const label_rect& r = rects[i];
        EXPECT_GE(r.left, 0) << i;
        EXPECT_GE(r.top, 0) << i;
        EXPECT_LE(r.left + r.width, map_w) << i;
        EXPECT_LE(r.top + r.height, map_h) << i;
        for (std::size_t j = 0; j < rects.size(); ++j) {
            if (j != i) {
                EXPECT_FALSE(overlaps(r, rects[j])) << i << " and " << j;
            }
            // A 7 x 7 square centred on the point: 200, 150 gives 197 to 203 and 147 to 153. The
            // label's own marker counts too, so j == i is not skipped here.
            const label_rect marker{points[j].x - 3, points[j].y - 3, 7, 7};
            EXPECT_FALSE(overlaps(r, marker)) << "label " << i << " over marker " << j;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    places, clock_label_places_test,
    ::testing::Values(
        places_case{"one_in_the_open", {{200, 150}}},
        places_case{"at_each_edge_and_corner",
                    {{0, 0}, {436, 0}, {0, 290}, {436, 290}, {218, 0}, {0, 145}, {436, 145}, {218, 290}}},
        // Berlin, Paris, London, Madrid, Rome, Vienna, Amsterdam, Lisbon on the shipped map.
        places_case{"eight_in_europe",
                    {{227, 62}, {212, 70}, {207, 62}, {200, 85}, {228, 82}, {236, 70}, {214, 60}, {191, 86}}},
        places_case{"the_same_city_twice", {{227, 62}, {227, 62}}}),
    [](const ::testing::TestParamInfo<places_case>& row) { return std::string(row.param.name); });

TEST(clock_label_places, crowded_beyond_room_still_keeps_every_label_inside_the_map) {
    // An unshifted label would not fit: 430 + 34 is 464, past 437, and 285 + 14 is 299, past 291.
    std::vector<map_point> points(30, map_point{430, 285});
    const std::vector<label_rect> rects =
        place_clock_labels(points, std::vector<label_rect>(30, {0, 0, 34, 14}), map_w, map_h);
    for (const label_rect& r : rects) {
        EXPECT_GE(r.left, 0);
        EXPECT_LE(r.left + r.width, map_w);
        EXPECT_LE(r.top + r.height, map_h);
    }
}

} // namespace
} // namespace horavia
