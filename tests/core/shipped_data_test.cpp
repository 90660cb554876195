// The data files that ship beside the program, read through the program's own
// loaders: they must load without a limit message, hold indices that stay
// inside their tables, and survive the first load and save byte for byte.
// The map picture must be a plain 24-bit BMP whose sea is the colour the
// program hides the lock indicator with.

#include "data/data_files.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/city_catalogue.h"
#include "platform/text_codec.h"
#include "platform/text_fold.h"
#include "support/fakes.h"
#include "support/file_bytes.h"

namespace horavia {
namespace {

using testing::fake_messages;
using testing::read_bytes;

const std::string shipped_dir = std::string(HORAVIA_SHIPPED_DIR) + "/";

class shipped_data_test : public ::testing::Test {
protected:
    app_state state;
    fake_messages messages;
    map_size size; // the standard 437 x 291 map area

    void SetUp() override {
        state.app_dir = shipped_dir;
        load_countries(state, messages);
        load_zones(state, messages);
        load_cities(state, messages, size);
    }
};

TEST_F(shipped_data_test, loads_every_file_below_its_limit_without_a_message) {
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(state.cities_loaded);
    // A table that is full shows its limit message at every start, and a full
    // city table leaves the user no room to add a city.
    EXPECT_GT(state.data.country_count, 0);
    EXPECT_LT(state.data.country_count, max_countries);
    EXPECT_GT(state.data.zone_count, 0);
    EXPECT_LT(state.data.zone_count, max_zones);
    EXPECT_GT(state.data.city_count, 0);
    EXPECT_LT(state.data.city_count, max_cities);
    // A new user adds at least 30 cities of their own before the table is full.
    EXPECT_LE(state.data.city_count, max_cities - 30);
}

TEST_F(shipped_data_test, no_entry_is_the_blank_one_a_trailing_empty_line_would_add) {
    const tables& t = state.data;
    EXPECT_FALSE(t.country_names[t.country_count - 1].empty());
    EXPECT_FALSE(t.zone_table[t.zone_count - 1].name.empty());
    EXPECT_FALSE(t.city_table[t.city_count - 1].name.empty());
}

TEST_F(shipped_data_test, every_city_names_a_loaded_zone_and_country_and_lies_on_the_map) {
    const tables& t = state.data;
    for (int i = 0; i < t.city_count; ++i) {
        const city_rec& city = t.city_table[i];
        SCOPED_TRACE(city.name);
        EXPECT_GE(city.zone_ind, 0);
        EXPECT_LT(city.zone_ind, t.zone_count);
        EXPECT_GE(city.country_ind, 0);
        EXPECT_LT(city.country_ind, t.country_count);
        EXPECT_GE(city.x, 0);
        EXPECT_LE(city.x, size.width);
        EXPECT_GE(city.y, 0);
        EXPECT_LE(city.y, size.height);
    }
}

TEST_F(shipped_data_test, every_zone_has_a_real_offset_and_one_of_the_three_rules) {
    const tables& t = state.data;
    for (int i = 0; i < t.zone_count; ++i) {
        const zone_rec& zone = t.zone_table[i];
        SCOPED_TRACE(zone.name);
        EXPECT_GE(zone.offset, -140); // UTC+14:00
        EXPECT_LE(zone.offset, 120);  // UTC-12:00
        EXPECT_LE(zone.dst_rule, 2);  // 0 northern, 1 southern, 2 none
    }
}

TEST_F(shipped_data_test, first_load_and_save_give_back_city_dat_byte_for_byte) {
    EXPECT_EQ(format_cities(state.data, size), read_bytes(shipped_dir + "city.dat"));
}

// Every catalogue city must be one the dialog can store as it stands: its rows
// inside the shipped tables, a name "city.dat" reads back whole.
TEST_F(shipped_data_test, the_catalogue_reads_and_every_city_fits_the_shipped_tables) {
    const city_catalogue cat = city_catalogue::load(catalogue_file_path(state));
    ASSERT_GT(cat.size(), 20000);
    for (std::int32_t i = 0; i < cat.size(); ++i) {
        const catalogue_city c = cat.city(i);
        ASSERT_LT(c.country_ind, state.data.country_count) << c.name;
        ASSERT_LT(c.zone_ind, state.data.zone_count) << c.name;
        ASSERT_EQ(c.name.find_first_of("\r\n\x1a"), std::string_view::npos) << c.name;
    }
}

// The generator folds the names as the program folds what is typed: every
// stored fold is the program's own fold of the name shown.
TEST_F(shipped_data_test, the_catalogue_stores_every_name_folded_as_the_program_folds_it) {
    const city_catalogue cat = city_catalogue::load(catalogue_file_path(state));
    const catalogue_view& v = cat.view();
    ASSERT_GT(v.name_count(), static_cast<std::uint32_t>(cat.size()));
    for (std::uint32_t k = 0; k < v.name_count(); ++k) {
        const std::string shown = v.name_list(k) == own_name_list
                                      ? cp1252_to_utf8(std::string(v.city(v.name_city(k)).name))
                                      : std::string(v.name_shown(k));
        ASSERT_EQ(v.folded().substr(v.name_start(k), v.name_start(k + 1) - 1 - v.name_start(k)),
                  fold_utf8_all_scripts(shown))
            << shown;
    }
}

const city_rec& shipped_city(const tables& t, const std::string& name) {
    for (int i = 0; i < t.city_count; ++i)
        if (t.city_table[i].name == name)
            return t.city_table[i];
    throw std::runtime_error("no shipped city " + name);
}

// The first city the catalogue finds for a typed name, which must be that very city.
catalogue_match first_found(const city_catalogue& cat, const std::string& typed, const std::string& name) {
    const std::vector<catalogue_match> found = cat.find(typed);
    if (found.empty() || found.front().name != name)
        throw std::runtime_error("the catalogue does not find " + name + " first for " + typed);
    return found.front();
}

TEST_F(shipped_data_test,
       the_catalogue_finds_porto_in_portugal_on_lisbons_zone_west_of_madrid_north_of_lisbon) {
    const city_catalogue cat = city_catalogue::load(catalogue_file_path(state));
    const catalogue_match porto = first_found(cat, "porto", "Porto");
    EXPECT_EQ(porto.region, "Porto");
    EXPECT_EQ(state.data.country_names[porto.country_ind], "Portugal");
    EXPECT_EQ(porto.tz_name, "Europe/Lisbon");
    // The row of London, Dublin and Lisbon, which keep the same time all year.
    EXPECT_EQ(porto.zone_ind, shipped_city(state.data, "London").zone_ind);
    const catalogue_match lisbon = first_found(cat, "lisbon", "Lisbon");
    EXPECT_EQ(lisbon.zone_ind, porto.zone_ind);
    EXPECT_LT(porto.y, lisbon.y);
    EXPECT_LE(std::abs(porto.x - lisbon.x), 2);
    EXPECT_LT(porto.x, first_found(cat, "madrid", "Madrid").x);
}

struct other_name_case {
    const char* name;
    std::string typed; // UTF-8
    std::string city;  // Windows-1252
};

class shipped_other_names_test : public ::testing::TestWithParam<other_name_case> {};

// The names people type for cities the catalogue keeps under another name
// find that city first.
TEST_P(shipped_other_names_test, find_the_city_first) {
    app_state state;
    state.app_dir = shipped_dir;
    static const city_catalogue cat = city_catalogue::load(catalogue_file_path(state));
    const std::vector<catalogue_match> found = cat.find(GetParam().typed);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front().name, GetParam().city);
    EXPECT_FALSE(found.front().matched_name.empty());
}

INSTANTIATE_TEST_SUITE_P(
    names, shipped_other_names_test,
    ::testing::Values(other_name_case{"kyiv", "kyiv", "Kiev"},
                      other_name_case{"muenchen", "m\u00fcnchen", "Munich"},
                      other_name_case{"bombay", "bombay", "Mumbai"},
                      other_name_case{"xian", "xian",
                                      "Xi\x92"
                                      "an"},
                      other_name_case{"moskva_cyrillic", "\u043c\u043e\u0441\u043a\u0432\u0430", "Moscow"},
                      other_name_case{"tokyo_kanji", "\u6771\u4eac", "Tokyo"},
                      other_name_case{"lisboa", "lisboa", "Lisbon"}),
    [](const ::testing::TestParamInfo<other_name_case>& p) { return std::string(p.param.name); });

// The map picture, decoded just far enough to look at its pixels.
struct bmp_view {
    std::string bytes;

    std::uint32_t u32(std::size_t pos) const {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes.at(pos))) |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes.at(pos + 1))) << 8 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes.at(pos + 2))) << 16 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes.at(pos + 3))) << 24;
    }
    std::uint16_t u16(std::size_t pos) const {
        return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes.at(pos)) |
                                          static_cast<unsigned char>(bytes.at(pos + 1)) << 8);
    }
    int width() const { return static_cast<int>(u32(18)); }
    int height() const { return static_cast<int>(u32(22)); } // positive: rows stored bottom-up
    struct rgb {
        int r, g, b;
    };
    // Pixel (x, y) with y counted from the top, as on the screen.
    rgb at(int x, int y) const {
        const std::size_t row_size = (static_cast<std::size_t>(width()) * 3 + 3) / 4 * 4;
        const std::size_t pos =
            u32(10) + static_cast<std::size_t>(height() - 1 - y) * row_size + static_cast<std::size_t>(x) * 3;
        return {static_cast<unsigned char>(bytes.at(pos + 2)), static_cast<unsigned char>(bytes.at(pos + 1)),
                static_cast<unsigned char>(bytes.at(pos))};
    }
};

// The map's land; the hidden "Locked" word lies under an aqua (0, 255, 255) box.
constexpr int land_r = 128, land_g = 128, land_b = 64;

class shipped_map_test : public ::testing::Test {
protected:
    bmp_view map{read_bytes(shipped_dir + "world.bmp")};
};

TEST_F(shipped_map_test, is_an_uncompressed_24_bit_bmp_the_size_of_the_map_area) {
    ASSERT_GE(map.bytes.size(), 54u);
    EXPECT_EQ(map.bytes.substr(0, 2), "BM");
    EXPECT_EQ(map.u16(28), 24); // bits per pixel
    EXPECT_EQ(map.u32(30), 0u); // no compression
    EXPECT_EQ(map.width(), map_size{}.width);
    EXPECT_EQ(map.height(), map_size{}.height);
    const std::size_t row_size = (static_cast<std::size_t>(map.width()) * 3 + 3) / 4 * 4;
    EXPECT_EQ(map.bytes.size(), map.u32(10) + row_size * static_cast<std::size_t>(map.height()));
}

TEST_F(shipped_map_test, is_sea_or_land_coloured_with_no_blend_between_them) {
    ASSERT_EQ(map.width(), map_size{}.width);
    ASSERT_EQ(map.height(), map_size{}.height);
    int land = 0, sea = 0, odd = 0;
    for (int y = 0; y < map.height(); ++y) {
        for (int x = 0; x < map.width(); ++x) {
            const bmp_view::rgb p = map.at(x, y);
            if (p.r == 0 && p.g == 255 && p.b == 255) {
                ++sea;
            } else if (p.r == land_r && p.g == land_g && p.b == land_b) {
                ++land;
            } else if (p.r > land_r || p.g > land_g || p.b > land_b) {
                ++odd; // lines darker than the land are fine; anything lighter is a blend
            }
        }
    }
    EXPECT_GT(land, 0);
    EXPECT_GT(sea, 0);
    EXPECT_EQ(odd, 0);
}

TEST_F(shipped_map_test, is_sea_under_the_lock_indicator) {
    ASSERT_EQ(map.width(), map_size{}.width);
    ASSERT_EQ(map.height(), map_size{}.height);
    // Bottom centre: "Locked" is centred on x 240, within the lowest 40 rows.
    for (int y = map.height() - 40; y < map.height(); ++y) {
        for (int x = 200; x < 280; ++x) {
            const bmp_view::rgb p = map.at(x, y);
            ASSERT_TRUE(p.r == 0 && p.g == 255 && p.b == 255) << "land at " << x << ", " << y;
        }
    }
}

} // namespace
} // namespace horavia
