#include "map/pixel_palette.h"

#include <array>

namespace horavia {

namespace {

// Open addressing over four times the palette's slots: a lookup ends after a
// probe or two, so a picture of 256 colours costs about what one of 4 does.
class colour_index {
public:
    // The colour's index, a new one when it is new; nothing once the palette is full.
    std::optional<std::uint8_t> find_or_add(std::uint32_t colour, std::vector<std::uint32_t>& palette) {
        std::size_t slot = (colour * 2654435761u) >> (32 - slot_bits);
        while (used_[slot]) {
            if (palette[index_[slot]] == colour)
                return index_[slot];
            slot = (slot + 1) & (slots - 1);
        }
        if (palette.size() == max_palette_colours)
            return std::nullopt;
        used_[slot] = true;
        index_[slot] = static_cast<std::uint8_t>(palette.size());
        palette.push_back(colour);
        return index_[slot];
    }

private:
    static constexpr int slot_bits = 10;
    static constexpr std::size_t slots = std::size_t{1} << slot_bits;
    static_assert(slots >= 4 * max_palette_colours);
    std::array<bool, slots> used_{};
    std::array<std::uint8_t, slots> index_{};
};

} // namespace

std::optional<std::vector<std::uint32_t>> index_pixels(const std::uint32_t* from, std::ptrdiff_t from_stride,
                                                       int width, int height, std::uint8_t* to,
                                                       std::ptrdiff_t to_stride) {
    std::vector<std::uint32_t> palette;
    colour_index index;
    // Neighbours mostly share a colour: the last one found is tried first.
    std::uint32_t last_colour = 0;
    std::uint8_t last_index = 0;
    bool have_last = false;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = from + y * from_stride;
        std::uint8_t* out = to + y * to_stride;
        for (int x = 0; x < width; ++x) {
            if (!have_last || row[x] != last_colour) {
                const std::optional<std::uint8_t> i = index.find_or_add(row[x], palette);
                if (!i)
                    return std::nullopt;
                last_colour = row[x];
                last_index = *i;
                have_last = true;
            }
            out[x] = last_index;
        }
    }
    return palette;
}

} // namespace horavia
