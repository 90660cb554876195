#include "data/location_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/app_state.h"

namespace horavia {
namespace {

tables two_cities() {
    tables t;
    t.country_names[0] = "Land";
    t.country_count = 1;
    t.zone_table[0] = {"Zone A", 0, 2, 0};
    t.zone_table[1] = {"Zone B", -100, 2, 0};
    t.zone_count = 2;
    t.city_table[0] = {"Alpha", 0, 0, 10, 10};
    t.city_table[1] = {"Beta", 1, 0, 20, 20};
    t.city_count = 2;
    return t;
}

// Each row: a change between two builds of the line for a city, and what the
// line then says; a count of changes that rises only when its text did.
struct follow_case {
    const char* name;
    std::function<void(tables&)> change;
    std::int32_t city_ind; // of the second build; the first is for city 0
    std::string text;
    bool changed;
};

class follow_location_test : public ::testing::TestWithParam<follow_case> {};

TEST_P(follow_location_test, rebuilds_the_line_when_the_city_or_its_record_changes) {
    const follow_case& c = GetParam();
    tables t = two_cities();
    clock_labels labels;
    ASSERT_TRUE(follow_location(labels, t, 0));
    EXPECT_EQ(labels.location, "Alpha, Zone A, Land");
    const std::uint32_t changes = labels.location_changes;

    c.change(t);
    EXPECT_EQ(follow_location(labels, t, c.city_ind), c.changed);
    EXPECT_EQ(labels.location, c.text);
    EXPECT_EQ(labels.location_changes, changes + (c.changed ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(
    rows, follow_location_test,
    ::testing::Values(
        follow_case{"same_city", [](tables&) {}, 0, "Alpha, Zone A, Land", false},
        follow_case{"another_city", [](tables&) {}, 1, "Beta, Zone B, Land", true},
        follow_case{"renamed", [](tables& tab) { tab.city_table[0].name = "Alpha Nova"; }, 0,
                    "Alpha Nova, Zone A, Land", true},
        follow_case{"zone_changed", [](tables& tab) { tab.city_table[0].zone_ind = 1; }, 0,
                    "Alpha, Zone B, Land", true},
        // Moved on the map, it still reads the same: nothing to show anew.
        follow_case{"moved", [](tables& tab) { tab.city_table[0].x = 30; }, 0, "Alpha, Zone A, Land", false},
        // Deleted: the index now lies past the table's end and reads as a blank record.
        follow_case{"deleted", [](tables& tab) { tab.city_count = 0; }, 0, ", Zone A, Land", true},
        // A city of another index with the same names shows the same line.
        follow_case{"same_names_elsewhere",
                    [](tables& tab) {
                        tab.city_table[1] = {"Alpha", 0, 0, 40, 40};
                    },
                    1, "Alpha, Zone A, Land", false}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace horavia
