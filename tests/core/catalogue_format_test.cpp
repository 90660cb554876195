// The compact catalogue: a damaged or cut file is refused with the byte where
// it goes wrong, never read outside itself, and a file on disk is mapped and
// found in as one read from text.

#include "data/catalogue_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/catalogue_text.h"
#include "data/city_catalogue.h"
#include "fuzz/properties.h"
#include "platform/mapped_file.h"
#include "support/error_of.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace horavia {
namespace {

using testing::error_of;
using testing::io_error_kind_of;
using testing::temp_dir;
using testing::write_bytes;

// Moscow, with two other names, is on zone 1; Porto, with one, and Braga on zone 0.
const std::string sample_text =
    "Horavia cities 2\n2\n\nNorte\n2\nEurope/Lisbon\nEurope/Moscow\n3\n"
    "Moscow\t0\t7\t3\t1\t12000000\t300\t80\tMoskva,\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA"
    "\xD0\xB2\xD0\xB0\n"
    "Porto\t1\t7\t3\t0\t250000\t200\t100\tOporto\n"
    "Braga\t1\t7\t3\t0\t190000\t201\t99\t\n";
// sample_text has to be defined above this line, because objects at namespace scope in one file
// are initialised in the order they stand.
const std::string sample = write_compact_catalogue(parse_catalogue_text(sample_text, "cities.cat"));

// Where the sections of `sample` begin: 3 cities, 2 regions, 2 zones, 2 lists, 6 names.
constexpr std::size_t cities_at = 48;
// 48 + 60 + 8 + 8 + 12 = 136. Another city, region or zone in sample_text, or a wider record,
// moves this and the offsets built on it, and the damage cases would then hit other bytes.
constexpr std::size_t tz_cities_at = cities_at + 3 * 20 + 2 * 4 + 2 * 4 + 3 * 4;
constexpr std::size_t name_starts_at = tz_cities_at + 3 * 4 + 2 * 4;
// The six names have seven starts, the extra one closing the last name, so the owners begin at 156
// + 28 = 184.
constexpr std::size_t name_owners_at = name_starts_at + 7 * 4;

// Takes the bytes by value, so sample itself stays as it is for the other cases. The low byte goes
// first on any machine: 4 is stored as 04 00 00 00. The four bytes from at on must exist, as
// operator[] does not check.
std::string with_u32(std::string bytes, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return bytes;
}

// Stores only the low 16 bits of v, low byte first: 437, or 0x1B5, becomes B5 01.
std::string with_u16(std::string bytes, std::size_t at, std::uint32_t v) {
    bytes[at] = static_cast<char>(v & 0xFF);
    bytes[at + 1] = static_cast<char>((v >> 8) & 0xFF);
    return bytes;
}

struct damage_case {
    const char* name;
    std::string bytes;
    std::size_t byte; // the byte the error names
};

class compact_damage_test : public ::testing::TestWithParam<damage_case> {};

TEST_P(compact_damage_test, names_the_file_and_byte) {
    // The whole message is compared, so both the name given to parse and the exact byte have to
    // appear in it.
    EXPECT_EQ(error_of<catalogue_error>([] { city_catalogue::parse(GetParam().bytes, "cities.cat"); }),
              "The city catalogue \"cities.cat\" is damaged at byte " + std::to_string(GetParam().byte));
}

// A cut file is expected to fail at its new length, 30 for the first 30 bytes. Extra bytes or
// counts that do not fit the size fail at byte 16, and a bad field at its own offset. Several
// values lie one past the limit: region 2 where only 0 and 1 exist, or 3 above the low byte of an
// owner where the last city is 2. The growing population gives Porto 13000000, more than Moscow's
// 12000000 before it, which breaks the order from largest to smallest.
INSTANTIATE_TEST_SUITE_P(
    cases, compact_damage_test,
    ::testing::Values(
        damage_case{"empty_file", "", 0}, damage_case{"other_file", "\x89PNG\r\n\x1a\n", 0},
        damage_case{"cut_in_the_header", sample.substr(0, 30), 30},
        damage_case{"cut_in_the_last_name", sample.substr(0, sample.size() - 1), sample.size() - 1},
        damage_case{"bytes_after_the_end", sample + "x", 16},
        damage_case{"counts_beyond_the_size", with_u32(sample, 20, 4), 16},
        damage_case{"counts_beyond_any_size", with_u32(sample, 36, 0xFFFFFFFF), 16},
        damage_case{"name_beyond_the_text", with_u32(sample, cities_at, 0x7FFFFFFF), cities_at},
        damage_case{"region_outside_its_list", with_u16(sample, cities_at + 4, 2), cities_at + 4},
        damage_case{"country_row_beyond_the_table", with_u16(sample, cities_at + 6, 240), cities_at + 6},
        damage_case{"zone_row_beyond_the_table", with_u16(sample, cities_at + 8, 90), cities_at + 8},
        damage_case{"tz_zone_outside_its_list", with_u16(sample, cities_at + 10, 2), cities_at + 10},
        damage_case{"x_off_the_map", with_u16(sample, cities_at + 12, 437), cities_at + 12},
        damage_case{"population_growing", with_u32(sample, cities_at + 20 + 16, 13000000),
                    cities_at + 20 + 16},
        // Braga listed under Moscow's zone, which it is not on.
        damage_case{"a_city_under_another_zone", with_u32(sample, tz_cities_at + 2 * 4, 2),
                    tz_cities_at + 2 * 4},
        damage_case{"names_out_of_order", with_u32(sample, name_starts_at + 4, 0), name_starts_at + 4},
        damage_case{"a_name_owned_by_no_city", with_u32(sample, name_owners_at + 4 * 5, 3u << 8),
                    name_owners_at + 4 * 5},
        damage_case{"a_name_in_no_list", with_u32(sample, name_owners_at, 2), name_owners_at}),
    [](const ::testing::TestParamInfo<damage_case>& p) { return std::string(p.param.name); });

// Any byte changed and any length cut: refused, or read as a catalogue that
// keeps every field in range and finds what a plain search finds.
TEST(compact_catalogue, every_changed_or_cut_byte_is_refused_or_read_whole) {
    for (std::size_t at = 0; at < sample.size(); ++at) {
        // The masks flip the lowest bit, the highest bit and all eight, so each byte is tried with
        // a small change, a large one and its complement.
        for (const int change : {0x01, 0x80, 0xFF}) {
            std::string damaged = sample;
            damaged[at] = static_cast<char>(damaged[at] ^ change);
            // The check takes a single string: the typed text, a zero byte, then the catalogue.
            // The zero has to come from std::string(1, '\0'), since a "\0" literal would add
            // nothing. An empty answer means the check had no complaint.
            for (const char* typed : {"po", "mo", "or"})
                ASSERT_EQ(fuzz::check_catalogue_file(typed + std::string(1, '\0') + damaged), "")
                    << "byte " << at << " ^ " << change << ", " << typed;
        }
        // Here at is a length. Every shorter prefix, the empty one included, must be refused,
        // whereas a changed byte may still leave a catalogue that can be read.
        EXPECT_NE(error_of<catalogue_error>([at] { city_catalogue::parse(sample.substr(0, at)); }), "") << at;
    }
}

TEST(compact_catalogue, a_file_on_disk_is_mapped_and_finds_as_its_text_does) {
    temp_dir dir;
    ASSERT_TRUE(write_bytes(dir.file("cities.cat"), sample));
    const city_catalogue mapped = city_catalogue::load(dir.file("cities.cat"));
    // The same parse takes the text form here and the compact form in the other tests.
    const city_catalogue text = city_catalogue::parse(sample_text);
    // "mosk" fits only the other name Moskva, as Moscow has a c there; the second entry is the
    // start of the Cyrillic name in small letters.
    for (const char* typed : {"mosk", "\xD0\xBC\xD0\xBE\xD1\x81", "port", "brag"}) {
        const auto a = mapped.find(typed);
        const auto b = text.find(typed);
        // The sizes must agree before b is indexed by a's length, so this has to be an ASSERT. The
        // test for empty keeps two searches that both find nothing from passing as equal.
        ASSERT_EQ(a.size(), b.size()) << typed;
        ASSERT_FALSE(a.empty()) << typed;
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].name, b[i].name);
            EXPECT_EQ(a[i].matched_name, b[i].matched_name);
        }
    }
    // The match gives the name as the catalogue writes it, with its capital, although small
    // letters were typed.
    EXPECT_EQ(mapped.find("\xD0\xBC\xD0\xBE\xD1\x81")[0].matched_name,
              "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0");
    // Cities are numbered from 0 in the order of the text, so 2 is Braga. Its region number 1
    // leads to Norte because the region list begins with an empty name.
    const catalogue_match braga = mapped.match_of(2);
    EXPECT_EQ(braga.name, "Braga");
    EXPECT_EQ(braga.region, "Norte");
    EXPECT_EQ(braga.tz_name, "Europe/Lisbon");
    EXPECT_EQ(braga.population, 190000);
    EXPECT_EQ(braga.x, 201);
    EXPECT_EQ(braga.y, 99);
}

// The zone index the first start uses: each zone's cities, largest first.
TEST(compact_catalogue, the_zone_index_lists_each_zones_cities_in_catalogue_order) {
    const city_catalogue cat = city_catalogue::parse(sample);
    const catalogue_view& v = cat.view();
    std::vector<std::vector<std::uint32_t>> zones(v.tz_count());
    for (std::uint32_t z = 0; z < v.tz_count(); ++z) {
        // A zone's cities run from its own start up to the next zone's, so tz_first must also
        // answer for tz_count(), one past the last zone.
        for (std::uint32_t k = v.tz_first(z); k < v.tz_first(z + 1); ++k)
            zones[z].push_back(v.tz_city(k));
    }
    // Zone 0 has Porto (1) before Braga (2), with 250000 people against 190000; zone 1 has only
    // Moscow (0).
    EXPECT_EQ(zones, (std::vector<std::vector<std::uint32_t>>{{1, 2}, {0}}));
}

TEST(mapped_file, refuses_what_no_file_read_takes) {
    temp_dir dir;
    // A missing file and a folder are errors that throw, while a file over the limit, further
    // down, gives no value.
    EXPECT_EQ(io_error_kind_of([&] { mapped_file::open(dir.file("none"), 100); }),
              io_error_kind::file_not_found);
    EXPECT_EQ(io_error_kind_of([&] { mapped_file::open(dir.path(), 100); }), io_error_kind::not_a_file);
    ASSERT_TRUE(write_bytes(dir.file("big"), std::string(101, 'x')));
    // The limit itself is allowed: 101 bytes are refused at 100 here and opened at 101 below.
    EXPECT_FALSE(mapped_file::open(dir.file("big"), 100));
    ASSERT_TRUE(write_bytes(dir.file("empty"), ""));
    // An empty file must still open and give empty bytes. It is a case of its own, because POSIX
    // mmap refuses a length of zero.
    EXPECT_EQ(mapped_file::open(dir.file("empty"), 100)->bytes(), "");
    std::optional<mapped_file> kept = mapped_file::open(dir.file("big"), 101);
    ASSERT_TRUE(kept);
    // The bytes must stay readable after the move, through the new owner; kept is not read again.
    const mapped_file moved = std::move(*kept);
    EXPECT_EQ(moved.bytes(), std::string(101, 'x'));
}

} // namespace
} // namespace horavia
