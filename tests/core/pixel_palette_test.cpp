/*
 * Checks the reduction of 32-bit pixels to one-byte indices with a palette of at most 256 colours.
 * A picture is generated from a function of x and y, indexed, and read back through the palette,
 * so any consistent mapping of indices must reproduce it. Too many colours must give no palette at
 * all.
 */
#include "map/pixel_palette.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace horavia {
namespace {

struct palette_case {
    const char* name;
    int width;
    int height;
    std::function<std::uint32_t(int x, int y)> pixel;
    std::size_t colours; // 0: too many for a palette
};

class pixel_palette_test : public ::testing::TestWithParam<palette_case> {};

// Rows padded on both sides, so that a stride taken for the width shows.
TEST_P(pixel_palette_test, every_pixel_reads_back_through_its_index) {
    const palette_case& c = GetParam();
    const std::ptrdiff_t from_stride = c.width + 3;
    const std::ptrdiff_t to_stride = c.width + 5;
    // The filler is a colour none of the pictures uses, so reading the padding as pixels would add
    // an entry to the palette and spoil its size.
    std::vector<std::uint32_t> from(static_cast<std::size_t>(from_stride * c.height), 0xdeadbeef);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            from[static_cast<std::size_t>(y * from_stride + x)] = c.pixel(x, y);
    std::vector<std::uint8_t> to(static_cast<std::size_t>(to_stride * c.height), 0xee);

    const auto palette = index_pixels(from.data(), from_stride, c.width, c.height, to.data(), to_stride);
    // With no palette there is nothing to read back, and the content of the output is left
    // unchecked.
    if (c.colours == 0) {
        EXPECT_FALSE(palette.has_value());
        return;
    }
    ASSERT_TRUE(palette.has_value());
    EXPECT_EQ(palette->size(), c.colours);
    EXPECT_EQ((*palette)[0], c.pixel(0, 0)); // in the order they first appear
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            const std::uint8_t i = to[static_cast<std::size_t>(y * to_stride + x)];
            ASSERT_LT(i, palette->size());
            ASSERT_EQ((*palette)[i], c.pixel(x, y)) << x << "," << y;
        }
        // Nothing written past the row's own pixels.
        EXPECT_EQ(to[static_cast<std::size_t>(y * to_stride + c.width)], 0xee);
    }
}

// Colours that differ only in the byte above red are different pixels too.
std::uint32_t stripes(int x, int y) {
    // Gives three colours: a plain area left of x = 200, then diagonal stripes.
    return x < 200 ? 0xff00ffffu : (x + y) % 3 ? 0xff808040u : 0xff404020u;
}

// The grey picture runs through 256 values in four rows and repeats them, filling the index range
// 0 to 255 exactly. In the next one x * 7 differs for all 257 pixels, so the last pixel is the one
// too many.
INSTANTIATE_TEST_SUITE_P(
    pictures, pixel_palette_test,
    ::testing::Values(
        palette_case{"one_colour", 17, 5, [](int, int) { return 0xff102030u; }, 1},
        palette_case{"sea_land_and_coast", 437, 291, stripes, 3},
        palette_case{"same_rgb_other_top_byte", 4, 2,
                     [](int x, int) { return x % 2 ? 0x00102030u : 0xff102030u; }, 2},
        palette_case{"exactly_256_colours", 64, 16,
                     [](int x, int y) {
                         return 0xff000000u | static_cast<std::uint32_t>((y * 64 + x) % 256) * 0x010101u;
                     },
                     256},
        palette_case{"257_colours", 257, 1,
                     [](int x, int) { return 0xff000000u | static_cast<std::uint32_t>(x * 7); }, 0},
        palette_case{"a_gradient_of_thousands", 437, 291,
                     [](int x, int y) { return 0xff000000u | static_cast<std::uint32_t>(x << 8 | y); }, 0}),
    [](const ::testing::TestParamInfo<palette_case>& p) { return std::string(p.param.name); });

// An empty palette is a success and differs from the missing one that means too many colours.
TEST(pixel_palette, an_empty_picture_has_an_empty_palette) {
    const auto palette = index_pixels(nullptr, 0, 0, 0, nullptr, 0);
    ASSERT_TRUE(palette.has_value());
    EXPECT_TRUE(palette->empty());
}

} // namespace
} // namespace horavia
