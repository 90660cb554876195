#pragma once
// A picture of few colours held as one byte a pixel: the map picture has a
// handful (sea, land, coasts), and kept at 32 bits a pixel it would take four
// times the memory for the very same pixels.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace horavia {

inline constexpr std::size_t max_palette_colours = 256;

// Gives each pixel of a width x height picture the index of its colour in the
// returned palette (the colours in the order they first appear) and writes
// the indices to `to`. Pixels are 32-bit values compared whole; `from_stride`
// counts pixels from one row to the next, `to_stride` bytes. A picture of more
// than max_palette_colours colours gives nothing, `to` then holding any bytes.
std::optional<std::vector<std::uint32_t>> index_pixels(const std::uint32_t* from, std::ptrdiff_t from_stride,
                                                       int width, int height, std::uint8_t* to,
                                                       std::ptrdiff_t to_stride);

} // namespace horavia
