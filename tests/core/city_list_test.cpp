/*
 * Covers what can be done to the city table as a list: deleting the current city, asking before
 * that, making a city the home base and pulling stray indices back into range. The functions share
 * the table and the two indices in s.sel, one for the home city and one for the current city.
 * Deleting shifts later rows down, so the tests watch that both indices still name the right
 * cities.
 */
#include "data/city_list.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace horavia {
namespace {

// The indices are taken as given, even outside the table, so that tests can start from a bad
// state.
app_state with_cities(const std::vector<std::string>& names, std::int32_t home, std::int32_t curr) {
    app_state s;
    for (const std::string& n : names)
        s.data.city_table[static_cast<std::size_t>(s.data.city_count++)] = {n, 1, 2, 10, 20};
    s.sel.home_city_ind = home;
    s.sel.curr_city_ind = curr;
    return s;
}

std::vector<std::string> names_of(const app_state& s) {
    std::vector<std::string> out;
    for (std::int32_t i = 0; i < s.data.city_count; ++i)
        out.push_back(s.data.city_table[static_cast<std::size_t>(i)].name);
    return out;
}

struct delete_case {
    const char* row;
    std::vector<std::string> before;
    // Indices into before, while home_after and curr_after index the table as it stands after the
    // call.
    std::int32_t home;
    std::int32_t curr;
    bool deleted;
    std::vector<std::string> after;
    std::int32_t home_after;
    std::int32_t curr_after;
};

class delete_city_test : public ::testing::TestWithParam<delete_case> {};

// The home index follows its city, and the current index designates the
// deleted city's place or, past the end, the last city.
TEST_P(delete_city_test, keeps_the_order_and_both_indices_on_real_cities) {
    const delete_case& c = GetParam();
    app_state s = with_cities(c.before, c.home, c.curr);
    EXPECT_EQ(delete_city(s), c.deleted);
    EXPECT_EQ(names_of(s), c.after);
    EXPECT_EQ(s.sel.home_city_ind, c.home_after);
    EXPECT_EQ(s.sel.curr_city_ind, c.curr_after);
    // Comparing names proves that the home index still means the same city, whatever its number.
    // It is limited to real deletions because refused rows may hold a home index outside before,
    // such as 3 with a single city.
    if (c.deleted) {
        EXPECT_EQ(s.data.city_table[static_cast<std::size_t>(s.sel.home_city_ind)].name,
                  c.before[static_cast<std::size_t>(c.home)]);
    }
}

const std::vector<std::string> five{"A", "B", "C", "D", "E"};

// In middle_before_home, C at 2 goes, so home E moves from 4 to 3 and index 2 now names D. In
// last_entry, row 4 is gone and the current index falls back to 3. The row one_city_is_kept has
// home 3 and current 0, so the refusal there comes from the table's size and not from the home
// city rule.
INSTANTIATE_TEST_SUITE_P(
    rows, delete_city_test,
    ::testing::Values(delete_case{"middle_before_home", five, 4, 2, true, {"A", "B", "D", "E"}, 3, 2},
                      delete_case{"middle_after_home", five, 0, 2, true, {"A", "B", "D", "E"}, 0, 2},
                      delete_case{"just_before_home", five, 3, 2, true, {"A", "B", "D", "E"}, 2, 2},
                      delete_case{"first_entry", five, 2, 0, true, {"B", "C", "D", "E"}, 1, 0},
                      delete_case{"last_entry", five, 0, 4, true, {"A", "B", "C", "D"}, 0, 3},
                      delete_case{
                          "last_entry_home_just_before", five, 3, 4, true, {"A", "B", "C", "D"}, 3, 3},
                      delete_case{"two_cities_leave_the_home_city", {"A", "B"}, 1, 0, true, {"B"}, 0, 0},
                      delete_case{"one_city_is_kept", {"A"}, 3, 0, false, {"A"}, 3, 0},
                      delete_case{"home_city_is_kept", five, 2, 2, false, five, 2, 2},
                      delete_case{"current_outside_the_table", five, 0, 7, false, five, 0, 7}),
    [](const ::testing::TestParamInfo<delete_case>& p) { return std::string(p.param.row); });

TEST(delete_city_prompt_test, refuses_the_home_city_and_asks_for_any_other) {
    app_state s = with_cities({"Home", "S\xe3o Paulo"}, 0, 0);
    // Builds the text without deleting. The refusal depends on the current index being equal to
    // the home index.
    delete_prompt p = delete_city_prompt(s);
    EXPECT_TRUE(p.refused);
    EXPECT_EQ(p.text, "Cannot delete home city!");

    s.sel.curr_city_ind = 1;
    p = delete_city_prompt(s);
    EXPECT_FALSE(p.refused);
    EXPECT_EQ(p.text, "Do you really want to delete S\u00e3o Paulo ?"); // the table's byte shown as UTF-8
}

TEST(set_home_base_test, makes_the_current_city_home_and_names_it) {
    app_state s = with_cities({"A", "Z\xfcrich", "C"}, 0, 1);
    home_base_change h = set_home_base(s);
    // The home index from before the change, so the caller still knows which city was home.
    EXPECT_EQ(h.old_home_ind, 0);
    EXPECT_EQ(h.notice, "Z\u00fcrich is now home base.");
    EXPECT_EQ(s.sel.home_city_ind, 1);

    // Again on the city that already is home: unchanged, and still said.
    h = set_home_base(s);
    EXPECT_EQ(h.old_home_ind, 1);
    EXPECT_EQ(h.notice, "Z\u00fcrich is now home base.");
    EXPECT_EQ(s.sel.home_city_ind, 1);
}

TEST(bring_indices_into_table_test, moves_each_index_to_the_nearest_end) {
    // With five cities, -3 becomes 0 and 200 becomes 4.
    app_state s = with_cities(five, -3, 200);
    bring_indices_into_table(s);
    EXPECT_EQ(s.sel.home_city_ind, 0);
    EXPECT_EQ(s.sel.curr_city_ind, 4);

    // An empty table has no valid index. Both become 0, not -1, which a clamp to count - 1 would
    // give.
    app_state empty = with_cities({}, 5, -1);
    bring_indices_into_table(empty);
    EXPECT_EQ(empty.sel.home_city_ind, 0);
    EXPECT_EQ(empty.sel.curr_city_ind, 0);
}

} // namespace
} // namespace horavia
