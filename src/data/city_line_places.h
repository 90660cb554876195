#pragma once
// Which city each line of a file kept beside "city.dat" belongs to. Such a
// line names the city it was written for, so that a "city.dat" saved without
// it never hands one city's line to another.

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace horavia {

// For each of `line_count` lines, the city of `city_count` it goes to, if
// any. A line that fits the city at its own place stays there, so that twins
// of one name keep theirs; every other line goes to the first city it fits
// that has no line yet.
std::vector<std::optional<std::size_t>>
place_city_lines(std::size_t line_count, std::size_t city_count,
                 const std::function<bool(std::size_t line, std::size_t city)>& fits);

} // namespace horavia
