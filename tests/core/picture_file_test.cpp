/*
 * Checks whether a picture's bytes are all there, judged by what its bitmap header promises. The
 * helpers build tiny bitmaps field by field, and the rows then cut them short or alter a field.
 * Data that is not a bitmap counts as complete.
 */
#include "platform/picture_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/file_io.h"

namespace horavia {
namespace {

// Low byte first, as bitmap headers store numbers. It overwrites bytes already in the string and
// does not grow it, so the buffer must have its full size beforehand.
void put_u16(std::string& b, std::size_t at, std::uint32_t v) {
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

void put_u32(std::string& b, std::size_t at, std::uint32_t v) {
    put_u16(b, at, v & 0xFFFF);
    put_u16(b, at + 2, v >> 16);
}

// A bitmap with a 40-byte header: 3 x 2 pixels of 24 bits, rows padded to 12 bytes.
std::string small_bitmap(std::int32_t height = 2, std::uint32_t compression = 0,
                         std::uint32_t image_size = 0) {
    // 54 is the 14-byte file header plus the 40-byte one. Three pixels take 9 bytes, padded to 12,
    // so two rows make a file of 78 bytes.
    std::string b(54 + 12 * 2, '\0');
    b[0] = 'B';
    b[1] = 'M';
    put_u32(b, 2, static_cast<std::uint32_t>(b.size()));
    put_u32(b, 10, 54);
    put_u32(b, 14, 40);
    put_u32(b, 18, 3);
    // A negative height means rows stored top down; the cast keeps its bit pattern, so -2 is
    // written as FFFFFFFE.
    put_u32(b, 22, static_cast<std::uint32_t>(height));
    put_u16(b, 26, 1);
    put_u16(b, 28, 24);
    put_u32(b, 30, compression);
    put_u32(b, 34, image_size);
    return b;
}

// The oldest header: 12 bytes, 16-bit sizes; 8 x 1 pixels of 1 bit with a two-colour palette.
std::string core_bitmap() {
    // The palette takes 2 x 3 bytes, and the single row one byte padded to 4. The file size field
    // stays zero, yet the picture must count as whole.
    std::string b(14 + 12 + 6 + 4, '\0');
    b[0] = 'B';
    b[1] = 'M';
    put_u32(b, 10, 14 + 12 + 6);
    put_u32(b, 14, 12);
    put_u16(b, 18, 8);
    put_u16(b, 20, 1);
    put_u16(b, 22, 1);
    put_u16(b, 24, 1);
    return b;
}

// The smallest cuts end inside the headers, the largest drops a single byte.
TEST(picture_complete, the_shipped_map_is_whole_and_any_cut_of_it_is_not) {
    const std::string map = read_whole_file(std::string(HORAVIA_SHIPPED_DIR) + "/world.bmp");
    EXPECT_TRUE(picture_complete(map));
    for (const std::size_t keep :
         {std::size_t{2}, std::size_t{13}, std::size_t{20}, std::size_t{54}, map.size() / 2, map.size() - 1})
        EXPECT_FALSE(picture_complete(map.substr(0, keep))) << keep << " bytes kept";
}

struct picture_case {
    const char* name;
    std::string bytes;
    bool complete;
};

class picture_complete_test : public ::testing::TestWithParam<picture_case> {};

TEST_P(picture_complete_test, tells_whole_from_cut) {
    EXPECT_EQ(picture_complete(GetParam().bytes), GetParam().complete);
}

// The cut at 54 + 12 + 11 = 77 is one byte short. With 7FFFFFFF rows of 12 bytes the product does
// not fit in 32 bits. Compressed data is measured by its stated size, 24 present against 25
// claimed; a stated size of 0 gives nothing to measure against and passes.
INSTANTIATE_TEST_SUITE_P(
    bitmaps, picture_complete_test,
    ::testing::Values(picture_case{"whole", small_bitmap(), true},
                      picture_case{"last_row_cut", small_bitmap().substr(0, 54 + 12 + 11), false},
                      picture_case{"top_down_rows_count_the_same", small_bitmap(-2), true},
                      picture_case{"top_down_cut", small_bitmap(-2).substr(0, 60), false},
                      picture_case{"more_rows_than_bytes", small_bitmap(0x7FFFFFFF), false},
                      picture_case{"header_cut", small_bitmap().substr(0, 30), false},
                      picture_case{"oldest_header_whole", core_bitmap(), true},
                      picture_case{"oldest_header_cut", core_bitmap().substr(0, core_bitmap().size() - 1),
                                   false},
                      picture_case{"compressed_with_its_size", small_bitmap(2, 1, 24), true},
                      picture_case{"compressed_cut_below_its_size", small_bitmap(2, 1, 25), false},
                      picture_case{"compressed_without_a_size", small_bitmap(2, 1, 0), true},
                      picture_case{"not_a_bitmap", std::string("\x89PNG\r\n\x1a\n", 8), true}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace horavia
