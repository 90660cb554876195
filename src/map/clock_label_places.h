#pragma once
// Where the clock times stand on the map: beside each pinned city's marker,
// inside the map, clear of each other's labels and of the markers.
//
// Each label tries the places around its marker in a fixed order (right,
// left, above, below, then the four corners), first next to the marker and
// then in rings further out, and takes the first that lies wholly inside the
// map and touches no label placed before it and no marker; where none does,
// the one overlapping least, kept inside the map.

#include <vector>

#include "data/app_state.h"

namespace horavia {

struct label_rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const label_rect&, const label_rect&) = default;
};

bool overlaps(const label_rect& a, const label_rect& b);

// `also_clear` are other markers the labels keep clear of (the home city's).
// `sizes[i]` is the size of the label of the marker at `points[i]`; the map
// is map_width x map_height pixels; markers are `marker_radius` around their point.
std::vector<label_rect> place_clock_labels(const std::vector<map_point>& points,
                                           const std::vector<label_rect>& sizes, int map_width,
                                           int map_height, int marker_radius = 3,
                                           const std::vector<map_point>& also_clear = {});

} // namespace horavia
