/*
 * Tests how the home city is found, from the system's zone name up to the whole first start.
 * system_zone_name is fed places in a temporary folder, and choose_home_city gets a small table
 * with hand-made clues, so neither depends on the machine. The first start then runs on the
 * shipped lists and the installed zone database, with a fake clock giving zone and date. An answer
 * is an index into the city table, with 0, London, when nothing fits, and the first start may
 * append a city to that table.
 */
#include "timecalc/home_city.h"

#include "map/first_start_city.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "data/data_files.h"
#include "platform/system_zone.h"
#include "support/fakes.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "timecalc/exact_dst.h"

namespace horavia {
namespace {

using testing::temp_dir;
using testing::write_bytes;

// ---- the system's zone name -------------------------------------------------

struct zone_name_case {
    const char* name;
    // Unset and empty differ: nullopt lets the link and the file answer, while an empty string
    // means UTC.
    std::optional<std::string> tz;
    const char* link_target; // "" no link
    const char* timezone_text;
    const char* expected;
};

class system_zone_name_test : public ::testing::TestWithParam<zone_name_case> {};

TEST_P(system_zone_name_test, reads_tz_then_the_link_then_the_file) {
    const zone_name_case& c = GetParam();
    temp_dir dir;
    system_zone_places places;
    places.tz_variable = c.tz;
    places.localtime_link = (dir.path() / "localtime").string();
    places.timezone_file = (dir.path() / "timezone").string();
    // A symlink may point at nothing, so these rows need no zoneinfo installed. With an empty
    // target no link is made at all.
    if (*c.link_target != '\0')
        std::filesystem::create_symlink(c.link_target, places.localtime_link);
    if (*c.timezone_text != '\0')
        write_bytes(places.timezone_file, c.timezone_text);
    EXPECT_EQ(system_zone_name(places), c.expected);
}

// The first row fills all three sources with different zones, so only their order can give New
// York. A path gives what follows "zoneinfo/": "/usr/share/zoneinfo/Asia/Kolkata" becomes
// "Asia/Kolkata". A link without that part, "/etc/some_copy", leaves the answer to the text file,
// where the first line counts without its trailing blank and CR.
INSTANTIATE_TEST_SUITE_P(
    places, system_zone_name_test,
    ::testing::Values(
        zone_name_case{"tz_name", std::string("America/New_York"), "/usr/share/zoneinfo/Europe/Berlin",
                       "Asia/Tokyo\n", "America/New_York"},
        zone_name_case{"tz_with_colon", std::string(":Europe/Paris"), "", "", "Europe/Paris"},
        zone_name_case{"tz_path", std::string("/usr/share/zoneinfo/Asia/Kolkata"), "", "", "Asia/Kolkata"},
        zone_name_case{"tz_empty_is_utc", std::string(""), "/usr/share/zoneinfo/Europe/Berlin", "", "UTC"},
        zone_name_case{"tz_unset_absolute_link", std::nullopt, "/usr/share/zoneinfo/Europe/Berlin", "",
                       "Europe/Berlin"},
        zone_name_case{"relative_link", std::nullopt, "../usr/share/zoneinfo/America/Sao_Paulo", "",
                       "America/Sao_Paulo"},
        zone_name_case{"link_elsewhere_then_file", std::nullopt, "/etc/some_copy", "Australia/Sydney \r\n",
                       "Australia/Sydney"},
        // Longer than a first guess at its length: read whole, not cut.
        zone_name_case{"long_link", std::nullopt,
                       "/opt/a-folder-name-of-some-length/another-folder-name-of-some-length/"
                       "yet-another-folder-name-of-some-length/and-one-more-folder-name-of-some-length/"
                       "and-the-last-folder-name-of-some-length/usr/local/lib/horavia-test/share/zoneinfo/"
                       "America/Argentina/Buenos_Aires",
                       "", "America/Argentina/Buenos_Aires"},
        zone_name_case{"no_link_file_only", std::nullopt, "", "Africa/Nairobi\nignored\n", "Africa/Nairobi"},
        zone_name_case{"nothing", std::nullopt, "", "", ""}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- the first start's home city ---------------------------------------------

// City 0 is London, as the shipped list starts; the others sit in their zones.
tables small_tables() {
    tables t;
    t.zone_count = 5;
    // The first number after a zone's name is its offset in tenths of an hour with the sign turned
    // round: UTC-05:00 is 50, UTC+09:00 is -90.
    t.zone_table[0] = {"(UTC+00:00) London", 0, 0, 0};
    t.zone_table[1] = {"(UTC-05:00) Eastern Time", 50, 0, 0};
    t.zone_table[2] = {"(UTC+09:00) Tokyo", -90, 2, 0};
    t.zone_table[3] = {"(UTC-03:00) Brasilia", 30, 2, 0};
    t.zone_table[4] = {"(UTC+01:00) Berlin", -10, 0, 0};
    t.city_count = 6;
    // The first number after a city's name is its row in zone_table, so Toronto and New York share
    // zone 1. The tests expect cities by their index here, so a new city belongs at the end.
    t.city_table[0] = {"London", 0, 0, 1, 1};
    t.city_table[1] = {"Toronto", 1, 0, 2, 2};
    t.city_table[2] = {"New York", 1, 0, 3, 3};
    t.city_table[3] = {"Tokyo", 2, 0, 4, 4};
    t.city_table[4] = {"S\xe3o Paulo", 3, 0, 5, 5}; // Windows-1252 ã
    t.city_table[5] = {"Berlin", 4, 0, 6, 6};
    // Both cities sit in zone 1, which the tests below name America/New_York. Names of their own
    // let a row tell a city's own zone from the name its zone line gives.
    t.city_table[1].tz_name = "America/Toronto";
    t.city_table[2].tz_name = "America/Indiana/Indianapolis"; // as "city.tz" may give it
    return t;
}

struct home_case {
    const char* name;
    const char* system_zone;
    // Seconds east of UTC, so -18000 is five hours behind; nullopt when the system's offset is
    // unknown.
    std::optional<std::int32_t> system_offset;
    std::int32_t expected;
};

class choose_home_city_test : public ::testing::TestWithParam<home_case> {};

TEST_P(choose_home_city_test, picks_by_zone_line_then_city_name_then_offset) {
    const home_case& c = GetParam();
    const tables t = small_tables();
    home_city_clues clues;
    clues.system_zone = c.system_zone;
    clues.system_offset = c.system_offset;
    // zones.tz names only three zones; Brasilia and Berlin have no line.
    clues.zone_names = {"Europe/London", "America/New_York", "Asia/Tokyo"};
    // Zones 3 and 4 have no offset here, so São Paulo and Berlin can be found only by name.
    // Berlin's row gives 3600 and still expects city 5.
    const std::map<std::int32_t, std::int32_t> offsets = {{0, 0}, {1, -18000}, {2, 32400}};
    clues.zone_offset = [&offsets](std::int32_t z) -> std::optional<std::int32_t> {
        const auto it = offsets.find(z);
        // The explicit optional is needed: nullopt and a plain integer have no common type for the
        // conditional.
        return it == offsets.end() ? std::nullopt : std::optional<std::int32_t>(it->second);
    };
    EXPECT_EQ(choose_home_city(t, clues), c.expected);
}

// Rows pair a clue with the index it must give. Detroit matches no name, but -18000 is the offset
// of zone 1, whose first city is Toronto, hence 1 and not New York's 2. Seoul's 32400 leads to
// zone 2 and Tokyo in the same way. Chatham's 49500 fits no zone, so the answer falls back to 0.
INSTANTIATE_TEST_SUITE_P(clues, choose_home_city_test,
                         ::testing::Values(
                             // Toronto has its own zone, so New York's zone line gives New York.
                             home_case{"zone_line_names_it", "America/New_York", -18000, 2},
                             home_case{"zone_line_before_city_name", "Asia/Tokyo", std::nullopt, 3},
                             home_case{"own_zone_before_zone_line", "America/Toronto", -18000, 1},
                             home_case{"city_part_with_accents_optional", "America/Sao_Paulo", -10800, 4},
                             home_case{"city_part_of_a_zone_without_line", "Europe/Berlin", 3600, 5},
                             home_case{"offset_only", "America/Detroit", -18000, 1},
                             home_case{"offset_of_tokyo", "Asia/Seoul", 32400, 3},
                             home_case{"nothing_matches", "Pacific/Chatham", 49500, 0},
                             home_case{"no_zone_no_offset", "", std::nullopt, 0},
                             home_case{"no_zone_but_offset", "", -18000, 1}),
                         [](const auto& row) { return std::string(row.param.name); });

// With the database the rules decide: a city whose rules differ is never
// taken, one of the zone's own country first.
TEST(choose_home_city, keeps_the_rules_and_prefers_the_country) {
    tables t = small_tables();
    t.city_table[3].country_ind = 9; // Tokyo in Japan
    home_city_clues clues;
    // The position is the zone's row, so Berlin, in zone 4, is on Europe/Paris in this test.
    clues.zone_names = {"Europe/London", "America/New_York", "Asia/Tokyo", "America/Sao_Paulo",
                        "Europe/Paris"};
    // Takes the database's place: it says whether a zone keeps the same rules as the system's.
    clues.keeps_system_rules = [](const std::string& tz) {
        return tz == "Asia/Tokyo" || tz == "Europe/Paris";
    };
    clues.system_zone = "Asia/Seoul";
    // Tokyo and Berlin both pass the rules here, Berlin through Europe/Paris, and Tokyo is
    // expected.
    EXPECT_EQ(choose_home_city(t, clues), 3);
    clues.system_zone = "Europe/Berlin"; // Berlin is listed, on Paris's rules
    // The city part of the name now decides: Berlin wins although Tokyo passes too and stands
    // earlier in the list.
    EXPECT_EQ(choose_home_city(t, clues), 5);
    clues.keeps_system_rules = [](const std::string& tz) { return tz == "Asia/Tokyo"; };
    clues.system_zone = "Europe/Berlin"; // named so, but on other rules: not taken
    // Berlin's zone line, Europe/Paris, no longer passes, so the matching name does not help and
    // Tokyo is the only city left.
    EXPECT_EQ(choose_home_city(t, clues), 3);
    clues.keeps_system_rules = [](const std::string&) { return false; };
    // With every zone refused the answer is still a valid index, city 0.
    EXPECT_EQ(choose_home_city(t, clues), 0);
}

// ---- the first start on the shipped data and the system's zoneinfo ----------

const std::string shipped_dir = std::string(HORAVIA_SHIPPED_DIR) + "/";

struct first_start_case {
    const char* name;
    const char* system_zone; // "" none: the bare copy of copied_file is /etc/localtime
    // A path below "/usr/share/zoneinfo"; "" leaves no localtime file in the temporary folder.
    const char* copied_file;
    const char* city;    // Windows-1252
    const char* tz_name; // its zone as the exact rule reads it
    bool added;          // not in the shipped list
    // Null, the default, skips the country check, so rows may leave it out.
    const char* country = nullptr;
};

class first_start_test : public ::testing::TestWithParam<std::tuple<first_start_case, int>> {
protected:
    // The expected cities rest on real zone rules, so a machine without them skips the test. A
    // source that cannot find Europe/Berlin counts as none. A skip in SetUp keeps the test body
    // from running.
    void SetUp() override {
        const std::shared_ptr<const tz_source> source = system_tz_source();
        if (!source || source->find_zone("Europe/Berlin") == no_tz_zone)
            GTEST_SKIP() << "no system zoneinfo";
    }
};

TEST_P(first_start_test, names_the_zones_own_city) {
    const auto& [c, month] = GetParam();
    temp_dir dir;
    app_state state;
    state.app_dir = shipped_dir;
    testing::fake_messages messages;
    load_countries(state, messages);
    load_zones(state, messages);
    load_cities(state, messages, map_size{});
    // Taken before the first start runs, since that may add a city. An added city must then stand
    // at exactly this index.
    const std::int32_t listed = state.data.city_count;
    testing::fake_clock clock;
    clock.zone = c.system_zone;
    clock.time = {2027, month, 15, 12, 0, 0};
    clock.time.utc_offset = 0; // the instant matters, not its reading
    first_start_places places;
    // Points into the temporary folder, so the localtime of the machine running the test cannot
    // change the result.
    places.localtime = dir.file("localtime");
    // The copy is a plain file, not a link, so no path gives the zone's name away and its content
    // has to identify it.
    if (*c.copied_file != '\0')
        write_bytes(places.localtime,
                    testing::read_bytes(std::string("/usr/share/zoneinfo/") + c.copied_file));
    const std::int32_t home = first_start_home_city(state, clock, system_tz_source, places);
    // Both bounds are asserted, which ends the test on a bad index before city_at uses it.
    ASSERT_GE(home, 0);
    ASSERT_LT(home, state.data.city_count);
    EXPECT_EQ(city_at(state.data, home).name, c.city);
    EXPECT_EQ(listed_city_zone(state.data, load_zone_names(state.app_dir), home), c.tz_name);
    // An added city raises the count by one and is the home itself; a listed one leaves the count
    // alone and has an index below the old count. The two checks together rule out a city added
    // but not chosen.
    EXPECT_EQ(state.data.city_count, listed + (c.added ? 1 : 0));
    EXPECT_EQ(home == listed, c.added);
    if (c.country) {
        EXPECT_EQ(state.data.country_names[static_cast<std::size_t>(city_at(state.data, home).country_ind)],
                  c.country);
    }
}

// Combine runs each of the 13 rows in January and in July, 26 tests, so the choice must hold in
// both halves of the year. An old name is resolved for the zone, as Asia/Calcutta gives
// Asia/Kolkata, while Europe/Kiev still names its city "Kiev".
INSTANTIATE_TEST_SUITE_P(
    zones, first_start_test,
    ::testing::Combine(
        ::testing::Values(
            first_start_case{"berlin", "Europe/Berlin", "", "Berlin", "Europe/Berlin", true, "Germany"},
            first_start_case{"madrid", "Europe/Madrid", "", "Madrid", "Europe/Madrid", true},
            first_start_case{"rome", "Europe/Rome", "", "Rome", "Europe/Rome", true},
            first_start_case{"toronto", "America/Toronto", "", "Toronto", "America/Toronto", true},
            first_start_case{"london_listed", "Europe/London", "", "London", "Europe/London", false},
            first_start_case{"new_york_listed", "America/New_York", "", "New York", "America/New_York",
                             false},
            first_start_case{"old_name_kiev", "Europe/Kiev", "", "Kiev", "Europe/Kyiv", true},
            first_start_case{"old_name_calcutta", "Asia/Calcutta", "", "Kolkata", "Asia/Kolkata", true},
            first_start_case{"old_name_us_eastern", "US/Eastern", "", "New York", "America/New_York", false},
            // No city of its own: a listed city of its rules.
            first_start_case{"posix_zone_est5edt", "EST5EDT", "", "New York", "America/New_York", false},
            first_start_case{"posix_rule", "CET-1CEST,M3.5.0,M10.5.0/3", "", "Paris", "Europe/Paris", false},
            // Too small a place for the catalogue: the zone table's.
            first_start_case{"zone_the_catalogue_lacks", "Pacific/Chatham", "", "Chatham", "Pacific/Chatham",
                             true},
            first_start_case{"bare_copied_file", "", "Asia/Kolkata", "Kolkata", "Asia/Kolkata", true}),
        ::testing::Values(1, 7)),
    [](const auto& row) {
        // Any month but 1 is called "_july". A third month needs its own name here, as two rows
        // with one name are refused.
        return std::string(std::get<0>(row.param).name) +
               (std::get<1>(row.param) == 1 ? "_january" : "_july");
    });

// Without "zones.tz" the list alone decides, as it always did, and nothing is added.
TEST(first_start_home_city_test, without_zone_names_the_list_alone_decides) {
    temp_dir dir;
    app_state state;
    state.data = small_tables();
    // The folder is empty, so there is no "zones.tz" to load.
    state.app_dir = dir.path().string() + "/";
    testing::fake_clock clock;
    clock.zone = "Asia/Tokyo";
    clock.time.utc_offset = 32400;
    // Tokyo is in the list under the zone's own city part, so no zone line is needed.
    EXPECT_EQ(first_start_home_city(state, clock, system_tz_source), 3);
    clock.zone = "Asia/Seoul";
    // The source gives a null pointer, as where no database exists. No city is called Seoul, and
    // although the clock still has Tokyo's offset of 32400, the answer is city 0.
    EXPECT_EQ(first_start_home_city(state, clock, [] { return std::shared_ptr<const tz_source>(); }), 0);
    EXPECT_EQ(state.data.city_count, 6);
}

} // namespace
} // namespace horavia
