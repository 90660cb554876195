/*
 * Tells whether a BMP file is long enough for the pixels its headers announce, so that a cut-off
 * file can be told from a whole one. Sizes are computed from the header fields without decoding
 * anything, and other formats pass unexamined.
 */
#include "platform/picture_file.h"

#include <cstdint>
#include <cstdlib>

namespace horavia {

namespace {

// Little-endian, built from unsigned bytes so that values from 0x80 up are not sign-extended. The
// caller must have checked that the bytes exist.
std::uint32_t u16_at(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8;
}

std::uint32_t u32_at(std::string_view b, std::size_t at) {
    return u16_at(b, at) | u16_at(b, at + 2) << 16;
}

constexpr std::size_t file_header_size = 14;
constexpr std::uint32_t core_header_size = 12; // the oldest form: 16-bit width and height

// Compression kinds whose rows are plain: size follows from width, height and depth.
bool rows_are_plain(std::uint32_t compression) {
    return compression == 0 || compression == 3 || compression == 6;
}

} // namespace

bool picture_complete(std::string_view bytes) {
    if (bytes.size() < 2 || bytes.substr(0, 2) != "BM")
        return true;
    if (bytes.size() < file_header_size + 4)
        return false;
    const std::uint64_t pixels_at = u32_at(bytes, 10);
    const std::uint32_t info_size = u32_at(bytes, file_header_size);
    if (info_size < core_header_size || bytes.size() < file_header_size + info_size)
        return false;

    std::uint64_t width = 0, height = 0, depth = 0, compression = 0, image_size = 0;
    if (info_size == core_header_size) {
        width = u16_at(bytes, 18);
        height = u16_at(bytes, 20);
        depth = u16_at(bytes, 24);
    } else {
        if (info_size < 24)
            return false;
        width = static_cast<std::uint64_t>(std::llabs(static_cast<std::int32_t>(u32_at(bytes, 18))));
        // The height is negative when rows are stored top down. Widening before llabs lets even
        // -2147483648 have a magnitude.
        height = static_cast<std::uint64_t>(std::llabs(static_cast<std::int32_t>(u32_at(bytes, 22))));
        depth = u16_at(bytes, 28);
        compression = info_size >= 24 + 4 ? u32_at(bytes, 30) : 0;
        image_size = info_size >= 24 + 8 ? u32_at(bytes, 34) : 0;
    }
    std::uint64_t needed = 0;
    if (rows_are_plain(compression)) {
        // Rows are padded to 4 bytes: 10 pixels of 24 bits are 240 bits, so 32 bytes.
        const std::uint64_t row_bytes = (width * depth + 31) / 32 * 4;
        // Dividing instead of multiplying keeps huge header values from overflowing the product
        // below.
        if (height != 0 && row_bytes > bytes.size() / height)
            return false; // more pixels than the file has bytes
        needed = row_bytes * height;
    } else {
        needed = image_size; // 0 where the writer did not say: the decoder decides
    }
    return bytes.size() >= pixels_at + needed;
}

} // namespace horavia
