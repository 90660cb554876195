/*
 * Drives the map against an in-memory state and a canvas that records its drawing calls as text,
 * so markers and the lock word are checked by exact box, colour and order. Tests place cities by
 * hand, set the position in state.sel.curr_pos, call a step and read the state or surface.calls.
 * An arrow step moves the position to a city; snap_to_city turns a position into the current city,
 * with its zone, country, location line and markers. Recorded calls pile up within a test, so a
 * later step is checked after a clear or by its index.
 */
#include "map/map_obj.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fakes.h"
#include "support/recording_canvas.h"
#include "timecalc/shown_moment.h"

namespace horavia {
namespace {

using testing::fake_world;
using testing::recording_canvas;

// A small world: two zones, two countries, cities placed by hand.
class map_obj_test : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so these three must stand above the map
    // that is handed them.
    app_state state;
    fake_world world;
    recording_canvas surface;
    // Built before SetUp fills the tables, so the tests rely on the map reading the state afresh
    // at each call.
    map_obj map{state, world.sv, surface, map_size{437, 291}};

    void SetUp() override {
        state.data.country_names[0] = "Land";
        state.data.country_names[1] = "Other";
        state.data.country_count = 2;
        state.data.zone_table[0] = {"Zone A", 0, 2, 0};
        state.data.zone_table[1] = {"Zone B", -100, 2, 0};
        state.data.zone_count = 2;
        state.clocks.dst_start = 330;
        state.clocks.dst_end = 1026;
        state.clocks.display_date = 615;
    }
    // Appends a record, so the first city added has index 0 and the next 1, and the tests name
    // cities by that order. The arguments put the place before zone and country, while the record
    // wants it last.
    void add_city(const std::string& name, int x, int y, int zone = 0, int country = 0) {
        state.data.city_table[state.data.city_count++] = {name, zone, country, x, y};
    }
};

TEST_F(map_obj_test, nearest_city_prefers_the_earlier_of_two_at_equal_distance) {
    add_city("West", 100, 100);
    add_city("East", 120, 100);
    // Both cities are 10 away here and the lower index wins; one step further on, West is 11 away
    // and East 9.
    state.sel.curr_pos = {110, 100};
    EXPECT_EQ(map.get_nearest_city_ind(), 0);
    state.sel.curr_pos = {111, 100};
    EXPECT_EQ(map.get_nearest_city_ind(), 1);
}

// A tie goes to the lower index at distance 0 as well, so Twin is passed over. The step left from
// Far reaches the shared place, and the lookup there gives index 0 again.
TEST_F(map_obj_test, of_two_cities_at_one_place_only_the_first_can_become_current) {
    add_city("First", 50, 50);
    add_city("Twin", 50, 50);
    add_city("Far", 200, 50);
    state.sel.curr_pos = {50, 50};
    EXPECT_EQ(map.get_nearest_city_ind(), 0);
    state.sel.curr_city_ind = 2;
    map.set_curr_pos_via_arrow(3);
    EXPECT_EQ(state.sel.curr_pos, (map_point{50, 50}));
    EXPECT_EQ(map.get_nearest_city_ind(), 0);
}

// With no city to measure, the lookup still returns 0 and not a negative mark for none, so the
// result alone does not tell whether there is a city.
TEST_F(map_obj_test, nearest_city_of_an_empty_table_is_entry_zero) {
    state.sel.curr_pos = {10, 10};
    EXPECT_EQ(map.get_nearest_city_ind(), 0);
}

struct arrow_case {
    const char* name;
    std::uint8_t direction;
    map_point expected;
};

// The fixture comes from one base and the row from the other, so each row starts with a fresh
// world.
class arrow_test : public map_obj_test, public ::testing::WithParamInterface<arrow_case> {};

// From (100, 100): one city 6 right and 6 up, one 10 straight up, one on the
// right-hand diagonal 10/10 down, one far left.
TEST_P(arrow_test, steps_to_the_nearest_city_by_manhattan_distance_in_the_quarter_plane) {
    add_city("Start", 100, 100);
    add_city("Diagonal up-right", 106, 94);
    add_city("Straight up", 100, 90);
    add_city("Diagonal down-right", 110, 110);
    add_city("Far left", 20, 100);
    state.sel.curr_city_ind = 0;
    state.sel.curr_pos = {300, 250}; // the pointer has wandered off; the step starts at the city
    map.set_curr_pos_via_arrow(GetParam().direction);
    EXPECT_EQ(state.sel.curr_pos, GetParam().expected);
}

// A city belongs to a direction when its offset that way is at least as large as its sideways
// offset. Up compares 10 with 6 + 6 = 12, though in a straight line the diagonal city is nearer,
// at about 8.5. Right compares 12 with 10 + 10 = 20. Code 7 is no direction, yet the position
// still goes from (300, 250) back to the start city.
INSTANTIATE_TEST_SUITE_P(directions, arrow_test,
                         ::testing::Values(arrow_case{"up_prefers_manhattan_10_over_12", 0, {100, 90}},
                                           arrow_case{"right_takes_the_diagonal_city_nearest", 1, {106, 94}},
                                           arrow_case{"down_takes_a_city_on_the_diagonal", 2, {110, 110}},
                                           arrow_case{"left_reaches_far", 3, {20, 100}},
                                           arrow_case{"unknown_code_stays_put", 7, {100, 100}}),
                         [](const auto& row) { return std::string(row.param.name); });

// Offsets of 10 and 10 lie on the border of two quarters, and the border counts for both. If
// either comparison were strict, one of the two keys could not reach such a city.
TEST_F(map_obj_test, a_city_on_the_diagonal_is_a_candidate_both_ways) {
    add_city("Start", 100, 100);
    add_city("Up-right", 110, 90);
    state.sel.curr_city_ind = 0;
    map.set_curr_pos_via_arrow(0);
    EXPECT_EQ(state.sel.curr_pos, (map_point{110, 90}));
    map.set_curr_pos_via_arrow(1);
    EXPECT_EQ(state.sel.curr_pos, (map_point{110, 90}));
}

// The position is put on the current city before the search, so it ends there when nothing lies
// above.
TEST_F(map_obj_test, a_step_with_no_city_that_way_keeps_the_current_city_position) {
    add_city("Start", 100, 100);
    add_city("Below", 100, 150);
    state.sel.curr_city_ind = 0;
    map.set_curr_pos_via_arrow(0);
    EXPECT_EQ(state.sel.curr_pos, (map_point{100, 100}));
}

TEST_F(map_obj_test, snap_moves_the_markers_only_when_the_city_changes) {
    add_city("Home", 100, 100, 0, 0);
    add_city("Away", 200, 100, 1, 1);
    state.sel.home_city_ind = 0;
    state.sel.curr_city_ind = 0;

    state.sel.curr_pos = {195, 104};
    map.snap_to_city();
    calc_time_diff(state, world.sv, 600);
    EXPECT_EQ(state.sel.curr_city_ind, 1);
    EXPECT_EQ(state.sel.curr_zone_ind, 1);
    EXPECT_EQ(state.sel.curr_country_ind, 1);
    EXPECT_EQ(state.clocks.time_diff, 600);
    EXPECT_EQ(state.clocks.labels.location, "Away, Zone B, Other");
    // The old current city was the home city: its marker stays; the new one is drawn black.
    ASSERT_EQ(surface.calls.size(), 1u);
    // The box reaches 3 to each side of the city: 200 - 3 = 197 and 100 + 3 = 103.
    EXPECT_EQ(surface.calls[0], "ellipse 197,97,203,103 pen white brush black");

    // Without the clear, the ellipse of the first snap would be counted here. (205, 98) is still
    // nearest to Away, so nothing is drawn.
    surface.calls.clear();
    state.sel.curr_pos = {205, 98};
    map.snap_to_city();
    EXPECT_TRUE(surface.calls.empty());
    EXPECT_EQ(state.clocks.labels.location, "Away, Zone B, Other");

    state.sel.curr_pos = {101, 101};
    map.snap_to_city();
    // The old marker is wiped before the new one is drawn; the other way round, a wipe close by
    // could cut into the new marker. Home is green even as the current city.
    ASSERT_EQ(surface.calls.size(), 2u);
    EXPECT_EQ(surface.calls[0], "restore 197,97,203,103");
    EXPECT_EQ(surface.calls[1], "ellipse 97,97,103,103 pen white brush green");
}

// The byte F4 becomes C3 B4 and E3 becomes C3 A3. snap_to_city builds the line by itself, without
// calc_time_diff.
TEST_F(map_obj_test, location_line_shows_names_from_the_single_byte_files_as_utf8) {
    state.data.country_names[0] = "C\xf4te d'Ivoire";
    add_city("S\xe3o Paulo", 10, 10);
    state.sel.curr_pos = {10, 10};
    map.snap_to_city();
    EXPECT_EQ(state.clocks.labels.location, "S\xc3\xa3o Paulo, Zone A, C\xc3\xb4te d'Ivoire");
}

// Zone 57 lies past the two zones and country -4 below the first; both names come back empty while
// the separators stay.
TEST_F(map_obj_test, a_damaged_zone_or_country_index_reads_a_blank_entry) {
    add_city("Broken", 10, 10, 57, -4);
    state.sel.curr_pos = {10, 10};
    map.snap_to_city();
    calc_time_diff(state, world.sv, 0);
    EXPECT_EQ(state.clocks.labels.location, "Broken, , ");
    EXPECT_EQ(state.clocks.time_diff, 0);
}

TEST_F(map_obj_test, wipe_leaves_the_home_marker_alone) {
    add_city("Home", 100, 100);
    add_city("Away", 200, 100);
    state.sel.home_city_ind = 0;
    map.wipe_location(0);
    EXPECT_TRUE(surface.calls.empty());
    map.wipe_location(1);
    EXPECT_EQ(surface.calls, std::vector<std::string>{"restore 197,97,203,103"});
}

// The map's own pixels come back under a wiped marker, also where it overlapped
// the home marker: that one is drawn again over them.
TEST_F(map_obj_test, a_wipe_that_cuts_into_the_home_marker_draws_it_again) {
    add_city("Home", 100, 100);
    add_city("Near", 105, 95);
    // This box begins at 106 - 3 = 103, just where home's ends. Touching edges are no overlap, so
    // home is not drawn again, whereas Near's box, from 102 across and down to 98, cuts into it.
    add_city("Just clear", 106, 100);
    state.sel.home_city_ind = 0;
    map.wipe_location(1);
    EXPECT_EQ(surface.calls, (std::vector<std::string>{"restore 102,92,108,98",
                                                       "ellipse 97,97,103,103 pen white brush green"}));
    surface.calls.clear();
    map.wipe_location(2);
    EXPECT_EQ(surface.calls, std::vector<std::string>{"restore 103,97,109,103"});
}

TEST_F(map_obj_test, lock_word_is_centred_on_x_240_near_the_bottom) {
    surface.extent = {68, 24};
    map.draw_lock_indicator(true);
    EXPECT_EQ(surface.font_family, "Arial");
    EXPECT_EQ(surface.font_points, 16);
    // round(437 * 0.55) = 240, less 34; 291 - round(24 * 1.5) = 255.
    EXPECT_EQ(surface.calls.at(0), "text 206,255 Locked in navy on aqua");
    // The word is hidden by writing it again in the background's colour, which works only if both
    // calls reach the same place.
    map.draw_lock_indicator(false);
    EXPECT_EQ(surface.calls.at(1), "text 206,255 Locked in aqua on aqua");
}

// The box that hides the word is the sea's colour, which shows on a night
// sea: with day and night on the backdrop (the shaded map) hides it instead.
// The locked word stays as it is.
TEST_F(map_obj_test, with_day_and_night_the_hidden_word_is_the_backdrop_under_its_box) {
    state.settings.day_night = true;
    surface.extent = {68, 24};
    map.draw_lock_indicator(false);
    map.draw_lock_indicator(true);
    // The restored box is the word's own: 206 + 68 = 274 and 255 + 24 = 279.
    const std::vector<std::string> expected = {"restore 206,255,274,279",
                                               "text 206,255 Locked in navy on aqua"};
    EXPECT_EQ(surface.calls, expected);
}

// Rounding halves up would make 34.5 into 35 and put the second word at 256.
TEST_F(map_obj_test, lock_word_height_rounds_halves_to_even) {
    surface.extent = {69, 25}; // 25 * 1.5 = 37.5 -> 38; 69 div 2 = 34
    map.draw_lock_indicator(true);
    EXPECT_EQ(surface.calls.at(0), "text 206,253 Locked in navy on aqua");
    surface.extent = {68, 23}; // 34.5 -> 34
    map.draw_lock_indicator(true);
    EXPECT_EQ(surface.calls.at(1), "text 206,257 Locked in navy on aqua");
}

} // namespace
} // namespace horavia
