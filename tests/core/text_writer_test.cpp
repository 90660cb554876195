#include "platform/text_writer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>

namespace horavia {
namespace {

// The commands print years, counts and indices through the writer: every
// width and sign must come out as a stream would print it.
TEST(text_writer, prints_text_characters_and_whole_numbers_of_every_width) {
    string_writer w;
    w << "year " << 2026 << ", " << std::int32_t{-40} << ' ' << std::size_t{3} << " cities; "
      << std::numeric_limits<std::int64_t>::min() << ' ' << std::numeric_limits<std::uint64_t>::max() << ' '
      << std::int16_t{-7} << '\n';
    EXPECT_EQ(w.text(), "year 2026, -40 3 cities; -9223372036854775808 18446744073709551615 -7\n");
}

} // namespace
} // namespace horavia
