/*
 * Pairs lines with cities, each city used at most once: first by equal index, then each line left
 * over with the lowest free city that fits.
 */
#include "data/city_line_places.h"

namespace horavia {

std::vector<std::optional<std::size_t>>
place_city_lines(std::size_t line_count, std::size_t city_count,
                 const std::function<bool(std::size_t line, std::size_t city)>& fits) {
    std::vector<std::optional<std::size_t>> places(line_count);
    std::vector<bool> placed(city_count, false);
    for (std::size_t i = 0; i < line_count && i < city_count; ++i) {
        if (fits(i, i)) {
            places[i] = i;
            placed[i] = true;
        }
    }
    // Runs after the first pass has finished, so a displaced line cannot take a city from its own
    // line.
    for (std::size_t i = 0; i < line_count; ++i) {
        if (places[i])
            continue;
        for (std::size_t j = 0; j < city_count; ++j) {
            if (!placed[j] && fits(i, j)) {
                places[i] = j;
                placed[j] = true;
                break;
            }
        }
    }
    return places;
}

} // namespace horavia
