/*
 * Places the labels one by one in the order of the points, scoring the candidate places around
 * each marker by what they would cover and keeping the cheapest. A label once placed is not moved
 * for a later one, so the order of the points decides who gets the better place. The result holds
 * places in that same order.
 */
#include "map/clock_label_places.h"

#include <algorithm>
#include <limits>

namespace horavia {

namespace {

// Zero for rectangles that merely share an edge: one from 0 to 10 and one starting at 10 give a
// width of 0.
int overlap_area(const label_rect& a, const label_rect& b) {
    const int w = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
    const int h = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

// For a marker radius of 3 the gaps run 5, 13, 21 and so on up to 61 pixels.
constexpr int max_rings = 8;
constexpr int ring_step = 8;

// The inner max keeps the clamp's upper bound from falling below 0 when a label is larger than the
// map; it then starts at 0.
label_rect inside(label_rect r, int map_width, int map_height) {
    r.left = std::clamp(r.left, 0, std::max(0, map_width - r.width));
    r.top = std::clamp(r.top, 0, std::max(0, map_height - r.height));
    return r;
}

} // namespace

bool overlaps(const label_rect& a, const label_rect& b) {
    return overlap_area(a, b) > 0;
}

std::vector<label_rect> place_clock_labels(const std::vector<map_point>& points,
                                           const std::vector<label_rect>& sizes, int map_width,
                                           int map_height, int marker_radius,
                                           const std::vector<map_point>& also_clear) {
    std::vector<label_rect> obstacles;
    std::vector<map_point> markers = points;
    markers.insert(markers.end(), also_clear.begin(), also_clear.end());
    // A square with the point in its middle: radius 3 gives 7 pixels a side.
    for (const map_point& p : markers)
        obstacles.push_back(
            {p.x - marker_radius, p.y - marker_radius, 2 * marker_radius + 1, 2 * marker_radius + 1});
    std::vector<label_rect> placed;
    for (std::size_t i = 0; i < points.size() && i < sizes.size(); ++i) {
        const map_point p = points[i];
        const int w = sizes[i].width;
        const int h = sizes[i].height;
        label_rect best{};
        int best_cost = std::numeric_limits<int>::max();
        // Rings ever further out: the nearest free place wins, so a label
        // leaves its marker only as far as the crowd makes it.
        for (int ring = 0; ring < max_rings && best_cost > 0; ++ring) {
            const int gap = marker_radius + 2 + ring * ring_step;
            const label_rect tries[] = {
                {p.x + gap, p.y - h / 2, w, h},     {p.x - gap - w, p.y - h / 2, w, h},
                {p.x - w / 2, p.y - gap - h, w, h}, {p.x - w / 2, p.y + gap, w, h},
                {p.x + gap, p.y - gap - h, w, h},   {p.x - gap - w, p.y - gap - h, w, h},
                {p.x + gap, p.y + gap, w, h},       {p.x - gap - w, p.y + gap, w, h},
            };
            for (const label_rect& t : tries) {
                const bool fits =
                    t.left >= 0 && t.top >= 0 && t.left + w <= map_width && t.top + h <= map_height;
                const label_rect r = inside(t, map_width, map_height);
                // Four a pixel makes overlap weigh most: one pixel covered beside the marker costs
                // 4, a place moved back inside in ring 2 costs 1 + 2 = 3.
                int cost = fits ? 0 : 1; // a place moved back inside counts only when all else is equal
                for (const label_rect& o : placed)
                    cost += 4 * overlap_area(r, o);
                for (const label_rect& o : obstacles)
                    cost += 4 * overlap_area(r, o);
                // Further rings pay for their distance only against overlaps.
                if (cost > 0)
                    cost += ring;
                // Strictly less, so among equals the place tried first stays.
                if (cost < best_cost) {
                    best_cost = cost;
                    best = r;
                }
                if (cost == 0)
                    break;
            }
        }
        placed.push_back(best);
    }
    return placed;
}

} // namespace horavia
