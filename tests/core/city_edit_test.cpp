/*
 * Checks how the add and edit city dialogs turn typed texts and list choices into a stored city.
 * Opening a dialog gives the texts to show; choosing a country, zone or catalogue city changes a
 * memory that outlives the dialog; confirming combines the typed texts with that memory and writes
 * one table row. The tests therefore open, choose and confirm on the same state and memory, in
 * that order. Unusable text raises an error, while a full table or a missing current city gives no
 * index; in both cases the table stays as it was.
 */
#include "data/city_edit.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>

#include "support/error_of.h"

namespace horavia {
namespace {

using testing::error_of;

constexpr map_size map{437, 291};

// Eight countries and ten zones, names ending in their index; two cities.
class city_edit_test : public ::testing::Test {
protected:
    app_state s;
    city_dialog_state memory; // what the dialog remembers between openings

    // Also called by hand in store_typed_test. It appends its cities at city_count, so the state
    // has to be reset first, or they would land behind the ones already there.
    void SetUp() override {
        for (int i = 0; i < 8; ++i)
            s.data.country_names[static_cast<std::size_t>(i)] = "Country " + std::to_string(i);
        // Split into two literals because a hex escape takes in every hex digit that follows:
        // "\xf1a" would be read as one escape, not as a byte and the letter a.
        s.data.country_names[5] = "Espa\xf1"
                                  "a"; // a Windows-1252 byte
        s.data.country_count = 8;
        for (int i = 0; i < 10; ++i)
            s.data.zone_table[static_cast<std::size_t>(i)] = {"Zone " + std::to_string(i), 0, 2, 0};
        s.data.zone_count = 10;
        // The number after the name is the zone and the next one the country: Alpha has zone 1 and
        // country 2, as store_typed_test checks.
        add({"Alpha", 1, 2, 30, 40});
        add({"Beta", 5, 5, 100, 200});
    }
    void add(const city_rec& c) { s.data.city_table[static_cast<std::size_t>(s.data.city_count++)] = c; }
    // Also used on the row just past city_count, where an empty name shows that nothing was
    // written.
    const city_rec& city(std::int32_t i) const { return s.data.city_table[static_cast<std::size_t>(i)]; }
    // OK on a dialog whose edits still hold what they were opened with.
    std::optional<std::int32_t> ok_as_shown(city_dialog_mode mode, const city_fields& f) {
        // Only the three texts are passed on. The labels are not, so country and zone can reach
        // the new row only through the memory.
        return confirm_city_fields(s, memory, mode, {f.name, f.x_text, f.y_text}, map);
    }
};

TEST_F(city_edit_test, first_add_of_the_run_stores_the_placeholder_with_country_and_zone_0) {
    const city_fields f = init_add_fields(s, memory);
    EXPECT_EQ(f.caption, "Horavia - Add City");
    EXPECT_EQ(f.country_label, "???");
    EXPECT_EQ(f.zone_label, "???");
    EXPECT_EQ(f.name, "???");
    EXPECT_EQ(f.x_text, "0"); // no pointer move over the map yet
    EXPECT_EQ(f.y_text, "0");

    EXPECT_EQ(ok_as_shown(city_dialog_mode::add, f), 2);
    EXPECT_EQ(s.data.city_count, 3);
    EXPECT_EQ(city(2).name, "???");
    EXPECT_EQ(city(2).country_ind, 0);
    EXPECT_EQ(city(2).zone_ind, 0);
    EXPECT_EQ(memory.sel_country_name, "Country 0");
    EXPECT_EQ(memory.sel_zone_name, "Zone 0");
}

TEST_F(city_edit_test, the_first_add_of_a_run_shows_the_last_pointer_position_and_no_names) {
    s.sel.last_mouse_pos = {120, 80};
    const city_fields f = init_add_fields(s, memory);
    EXPECT_EQ(f.x_text, "120");
    EXPECT_EQ(f.y_text, "80");
    EXPECT_EQ(f.country_label, "???");
    EXPECT_EQ(f.zone_label, "???");
}

TEST_F(city_edit_test, stored_choices_are_shown_and_stored_again_by_the_next_add) {
    EXPECT_EQ(choose_country(s, memory, 4), "Country 4");
    EXPECT_EQ(choose_zone(s, memory, 9), "Zone 9");
    ASSERT_EQ(confirm_city_fields(s, memory, city_dialog_mode::add, {"???", "120", "80"}, map), 2);
    EXPECT_EQ(city(2).country_ind, 4);
    EXPECT_EQ(city(2).zone_ind, 9);
    EXPECT_EQ(city(2).x, 120);
    EXPECT_EQ(city(2).y, 80);

    const city_fields f = init_add_fields(s, memory);
    EXPECT_EQ(f.country_label, "Country 4");
    EXPECT_EQ(f.zone_label, "Zone 9");
    ASSERT_EQ(ok_as_shown(city_dialog_mode::add, f), 3);
    EXPECT_EQ(city(3).country_ind, 4);
    EXPECT_EQ(city(3).zone_ind, 9);
}

// What the add dialog shows is what its OK stores, also after an opening
// that stored nothing.
TEST_F(city_edit_test, add_labels_follow_the_last_choice_even_when_it_was_not_stored) {
    choose_country(s, memory, 3);
    choose_zone(s, memory, 7);
    ok_as_shown(city_dialog_mode::add, init_add_fields(s, memory));

    s.sel.curr_city_ind = 1;
    // Opening alone copies Beta's country 5 and zone 5 into the memory, replacing the 3 and 7
    // chosen before, so even a cancelled edit changes what the next add shows and stores.
    init_edit_fields(s, memory); // opened for editing Beta, then cancelled
    city_fields f = init_add_fields(s, memory);
    EXPECT_EQ(f.country_label, "Espa\u00f1a");
    EXPECT_EQ(f.zone_label, "Zone 5");

    choose_zone(s, memory, 8); // a choice in a dialog that was cancelled
    f = init_add_fields(s, memory);
    EXPECT_EQ(f.zone_label, "Zone 8");
    ASSERT_EQ(ok_as_shown(city_dialog_mode::add, f), 3);
    EXPECT_EQ(city(3).country_ind, 5);
    EXPECT_EQ(city(3).zone_ind, 8);
}

TEST_F(city_edit_test, a_choice_outside_the_list_is_ignored) {
    choose_country(s, memory, 3);
    // With eight countries the last index is 7, so 8 is the first one refused. A refused choice
    // returns nothing and leaves the earlier one in the memory.
    EXPECT_EQ(choose_country(s, memory, 8), std::nullopt);
    EXPECT_EQ(choose_zone(s, memory, -1), std::nullopt);
    EXPECT_EQ(memory.sel_country_ind, 3);
    EXPECT_EQ(memory.sel_zone_ind, 0);
}

TEST_F(city_edit_test, edit_shows_the_current_city_and_ok_without_change_stores_it_again) {
    s.sel.curr_city_ind = 1;
    const city_fields f = init_edit_fields(s, memory);
    EXPECT_EQ(f.caption, "Horavia - Edit City");
    EXPECT_EQ(f.country_label, "Espa\u00f1a");
    EXPECT_EQ(f.zone_label, "Zone 5");
    EXPECT_EQ(f.name, "Beta");
    EXPECT_EQ(f.x_text, "100");
    EXPECT_EQ(f.y_text, "200");

    // A copy, not a reference: city() refers to the table row that OK writes, and a reference
    // would compare that row with itself.
    const city_rec before = city(1);
    EXPECT_EQ(ok_as_shown(city_dialog_mode::edit, f), 1);
    EXPECT_EQ(s.data.city_count, 2);
    EXPECT_EQ(city(1).name, before.name);
    EXPECT_EQ(city(1).country_ind, before.country_ind);
    EXPECT_EQ(city(1).zone_ind, before.zone_ind);
    EXPECT_EQ(city(1).x, before.x);
    EXPECT_EQ(city(1).y, before.y);
    EXPECT_EQ(memory.sel_country_name, "Espa\xf1"
                                       "a");
    EXPECT_EQ(memory.sel_zone_name, "Zone 5");
}

TEST_F(city_edit_test, edit_stores_a_new_name_country_zone_and_place) {
    s.sel.curr_city_ind = 0;
    init_edit_fields(s, memory);
    choose_country(s, memory, 6);
    choose_zone(s, memory, 2);
    ASSERT_EQ(confirm_city_fields(s, memory, city_dialog_mode::edit, {" Gamma ", "-5", "300"}, map), 0);
    EXPECT_EQ(city(0).name, " Gamma "); // as typed
    EXPECT_EQ(city(0).country_ind, 6);
    EXPECT_EQ(city(0).zone_ind, 2);
    EXPECT_EQ(city(0).x, -5);
    EXPECT_EQ(city(0).y, 300);
}

TEST_F(city_edit_test, the_hundredth_city_is_the_last) {
    // Fills rows 2 to 98, so the next add takes the last index, 99. The add after that has valid
    // texts too, so the full table is the only reason for its empty result, which comes without an
    // error.
    while (s.data.city_count < 99)
        add({"Filler", 0, 0, 1, 1});
    EXPECT_FALSE(city_table_full(s.data));
    EXPECT_EQ(confirm_city_fields(s, memory, city_dialog_mode::add, {"Last", "1", "2"}, map), 99);
    EXPECT_TRUE(city_table_full(s.data));
    EXPECT_EQ(confirm_city_fields(s, memory, city_dialog_mode::add, {"One more", "1", "2"}, map),
              std::nullopt);
    EXPECT_EQ(s.data.city_count, 100);
    EXPECT_EQ(city(99).name, "Last");
}

TEST_F(city_edit_test, edit_without_a_current_city_stores_nothing) {
    // Two cities have the indexes 0 and 1, so 2 is the first that refers to none.
    s.sel.curr_city_ind = 2;
    EXPECT_EQ(confirm_city_fields(s, memory, city_dialog_mode::edit, {"X", "1", "2"}, map), std::nullopt);
    EXPECT_EQ(city(2).name, "");
}

TEST_F(city_edit_test, list_items_are_the_tables_in_order) {
    const std::vector<std::string> countries = country_list_items(s.data);
    ASSERT_EQ(countries.size(), 8u);
    EXPECT_EQ(countries[0], "Country 0");
    EXPECT_EQ(countries[5], "Espa\u00f1a");
    EXPECT_EQ(countries[7], "Country 7");
    const std::vector<std::string> zones = zone_list_items(s.data);
    ASSERT_EQ(zones.size(), 10u);
    EXPECT_EQ(zones[9], "Zone 9");
}

// One typed value per row; the others hold valid text.
struct typed_case {
    const char* row;
    typed_city typed;
    const char* error; // nullptr: stored
    std::string name_bytes;
    std::int32_t x;
    std::int32_t y;
};

typed_case stored(const char* row, typed_city typed, std::string bytes, std::int32_t x, std::int32_t y) {
    return {row, std::move(typed), nullptr, std::move(bytes), x, y};
}
// The name bytes and the place are fillers: once error is set, the test compares against the
// untouched fixture instead.
typed_case refused(const char* row, typed_city typed, const char* error) {
    return {row, std::move(typed), error, "", 0, 0};
}

// Takes the fixture as its test base and adds only the parameter interface; TestWithParam would
// bring in a second ::testing::Test base.
class store_typed_test : public city_edit_test, public ::testing::WithParamInterface<typed_case> {};

// A failure at any step leaves the city, the count and the remembered names as
// they were, whether adding or editing.
TEST_P(store_typed_test, stores_valid_values_and_refuses_the_rest_whole) {
    const typed_case& c = GetParam();
    for (const city_dialog_mode mode : {city_dialog_mode::add, city_dialog_mode::edit}) {
        // The pass for add may have stored a row, so the edit pass starts from a fresh table. The
        // memory is not reset with it, which is why the choices are made anew.
        s = app_state{};
        SetUp();
        s.sel.curr_city_ind = 0;
        choose_country(s, memory, 3);
        choose_zone(s, memory, 7);
        // A marker that is no country's name, set after the choices, so that a refused confirm
        // which still touched the memory would show.
        memory.sel_country_name = "before";
        const std::int32_t index = mode == city_dialog_mode::add ? 2 : 0;
        if (c.error == nullptr) {
            ASSERT_EQ(confirm_city_fields(s, memory, mode, c.typed, map), index);
            EXPECT_EQ(city(index).name, c.name_bytes);
            EXPECT_EQ(city(index).x, c.x);
            EXPECT_EQ(city(index).y, c.y);
            EXPECT_EQ(city(index).country_ind, 3);
            continue;
        }
        EXPECT_EQ(error_of([&] { confirm_city_fields(s, memory, mode, c.typed, map); }), c.error);
        EXPECT_EQ(s.data.city_count, 2);
        EXPECT_EQ(city(0).name, "Alpha");
        EXPECT_EQ(city(0).country_ind, 2);
        EXPECT_EQ(city(0).zone_ind, 1);
        EXPECT_EQ(city(0).x, 30);
        EXPECT_EQ(city(2).name, "");
        EXPECT_EQ(memory.sel_country_name, "before");
    }
}

// Values are checked in the order name, x, y, and the first bad one is reported: "x" before "y",
// and a name outside Windows-1252 before a bad x. Being off the map is no reason to refuse; the
// limits lie much further out, with x -93845035 stored and 93845036 refused, y 62491774 stored and
// -62491775 refused. Control characters in a name are replaced one for one, so "\r\n" leaves two
// blanks.
INSTANTIATE_TEST_SUITE_P(
    rows, store_typed_test,
    ::testing::Values(
        stored("plain", {"Oslo", "120", "80"}, "Oslo", 120, 80),
        stored("blanks_before_x", {"Oslo", "  120", "+80"}, "Oslo", 120, 80),
        refused("blank_after_x", {"Oslo", "120 ", "80"}, "'120 ' is not a valid integer value"),
        refused("letter_in_x", {"Oslo", "1a2", "80"}, "'1a2' is not a valid integer value"),
        refused("empty_y", {"Oslo", "120", ""}, "'' is not a valid integer value"),
        refused("x_reported_before_y", {"Oslo", "x", "y"}, "'x' is not a valid integer value"),
        refused("beyond_32_bits", {"Oslo", "2147483648", "0"}, "'2147483648' is not a valid integer value"),
        stored("off_the_map_but_kept_by_the_file", {"Oslo", "-93845035", "62491774"}, "Oslo", -93845035,
               62491774),
        refused("x_too_far_for_the_file", {"Oslo", "93845036", "0"},
                "X 93845036 is too far off the map to be stored (the map runs from 0 to 437)"),
        refused("y_too_far_for_the_file", {"Oslo", "0", "-62491775"},
                "Y -62491775 is too far off the map to be stored (the map runs from 0 to 291)"),
        stored("windows_1252_letters", {"Z\u00fcrich \u20ac\u2019", "1", "2"}, "Z\xfcrich \x80\x92", 1, 2),
        refused("letter_outside_windows_1252", {"\u039athens", "1", "2"},
                "The character '\u039a' cannot be stored in a city name"),
        refused("name_checked_before_x", {"\u6771\u4eac", "bad", "2"},
                "The character '\u6771' cannot be stored in a city name"),
        refused("emoji", {"Rio \U0001F30E", "1", "2"},
                "The character '\U0001F30E' cannot be stored in a city name"),
        stored("empty_name", {"", "1", "2"}, "", 1, 2),
        // Pasted from several lines: the file could not keep the name on one line.
        stored("line_breaks_and_ctrl_z_become_blanks", {"New\nYork\r\nCity\x1a", "1", "2"}, "New York  City ",
               1, 2)),
    [](const ::testing::TestParamInfo<typed_case>& p) { return std::string(p.param.row); });

} // namespace
} // namespace horavia

// ---- a catalogue city chosen in the find field --------------------------------------

namespace horavia {
namespace {

// Country 5 and zone 7 both exist in the fixture's tables, so the rows of this match can be taken
// as they are.
catalogue_match porto() {
    catalogue_match m;
    m.name = "Porto";
    m.region = "Porto";
    m.country_ind = 5;
    m.zone_ind = 7;
    m.tz_name = "Europe/Lisbon";
    m.x = 189;
    m.y = 97;
    return m;
}

TEST_F(city_edit_test, a_catalogue_city_fills_the_fields_and_brings_its_own_zone) {
    init_add_fields(s, memory);
    // The tz name is not among the returned texts. It waits in the memory beside the zone row
    // until OK stores both, and the next init_add_fields clears it while zone 7 stays remembered.
    const city_fields f = choose_catalogue_city(s, memory, porto());
    EXPECT_EQ(f.country_label, "Espa\u00f1a");
    EXPECT_EQ(f.zone_label, "Zone 7");
    EXPECT_EQ(f.name, "Porto");
    EXPECT_EQ(f.x_text, "189");
    EXPECT_EQ(f.y_text, "97");
    ASSERT_EQ(ok_as_shown(city_dialog_mode::add, f), 2);
    EXPECT_EQ(city(2).country_ind, 5);
    EXPECT_EQ(city(2).zone_ind, 7);
    EXPECT_EQ(city(2).tz_name, "Europe/Lisbon");
    EXPECT_EQ(city(2).x, 189);

    // The next add starts without it, whatever zone it remembers.
    ASSERT_EQ(ok_as_shown(city_dialog_mode::add, init_add_fields(s, memory)), 3);
    EXPECT_EQ(city(3).zone_ind, 7);
    EXPECT_EQ(city(3).tz_name, "");
}

// The user may still change what the catalogue filled in.
TEST_F(city_edit_test, typed_changes_keep_the_own_zone_a_zone_row_chosen_by_hand_drops_it) {
    init_add_fields(s, memory);
    choose_catalogue_city(s, memory, porto());
    choose_country(s, memory, 3);
    // Choosing row 7 again keeps the tz name, since it still belongs to that row; choosing row 8
    // further down drops it. Changes to the name, country or place do not affect it.
    choose_zone(s, memory, 7); // the same row again
    ASSERT_EQ(confirm_city_fields(s, memory, city_dialog_mode::add, {"Oporto", "190", "96"}, map), 2);
    EXPECT_EQ(city(2).name, "Oporto");
    EXPECT_EQ(city(2).country_ind, 3);
    EXPECT_EQ(city(2).tz_name, "Europe/Lisbon");

    init_add_fields(s, memory);
    choose_catalogue_city(s, memory, porto());
    choose_zone(s, memory, 8);
    ASSERT_EQ(ok_as_shown(city_dialog_mode::add, {"", "", "", "Porto", "189", "97"}), 3);
    EXPECT_EQ(city(3).zone_ind, 8);
    EXPECT_EQ(city(3).tz_name, "");
}

TEST_F(city_edit_test, editing_keeps_the_own_zone_unless_the_zone_row_changes) {
    s.data.city_table[1].tz_name = "Europe/Madrid";
    s.sel.curr_city_ind = 1;
    ok_as_shown(city_dialog_mode::edit, init_edit_fields(s, memory));
    EXPECT_EQ(city(1).tz_name, "Europe/Madrid");

    // These texts are from before the zone choice, which does no harm: OK takes the zone from the
    // memory, where it is now 6.
    const city_fields f = init_edit_fields(s, memory);
    choose_zone(s, memory, 6);
    ok_as_shown(city_dialog_mode::edit, f);
    EXPECT_EQ(city(1).zone_ind, 6);
    EXPECT_EQ(city(1).tz_name, "");
}

// A catalogue made for other tables: its rows are not taken, nor its zone.
TEST_F(city_edit_test, a_catalogue_city_with_rows_outside_the_tables_leaves_them) {
    init_add_fields(s, memory);
    choose_zone(s, memory, 4);
    catalogue_match m = porto();
    // The fixture has 8 countries and 10 zones, so neither row exists. The name is still filled
    // in, but the tz name is left out together with the zone row it belongs to.
    m.country_ind = 200;
    m.zone_ind = 60;
    const city_fields f = choose_catalogue_city(s, memory, m);
    EXPECT_EQ(f.name, "Porto");
    EXPECT_EQ(memory.sel_zone_ind, 4);
    EXPECT_EQ(memory.sel_tz_name, "");
}

// A repeat is the same name with the same zone row and own zone.
TEST_F(city_edit_test, a_listed_city_is_found_by_name_and_zone) {
    s.data.city_table[1].tz_name = "Europe/Lisbon";
    struct row {
        const char* typed;
        std::int32_t zone;
        const char* tz;
        std::optional<std::int32_t> listed;
    };
    // Beta in zone 5 repeats row 1 only with "Europe/Lisbon"; with an empty tz name it is a
    // different city. Names must agree exactly, so "alpha" and "Alpha " with a blank behind it are
    // both new. The Cyrillic letter cannot be written in Windows-1252, and that gives no match
    // rather than an error.
    for (const row& r : {row{"Alpha", 1, "", 0}, row{"Beta", 5, "Europe/Lisbon", 1}, row{"Beta", 5, "", {}},
                         row{"Alpha", 3, "", {}}, row{"alpha", 1, "", {}}, row{"Alpha ", 1, "", {}},
                         row{"\u041c", 1, "", {}}}) {
        memory.sel_zone_ind = r.zone;
        memory.sel_tz_name = r.tz;
        EXPECT_EQ(listed_duplicate(s.data, memory, r.typed), r.listed) << r.typed << " " << r.zone;
    }
    EXPECT_EQ(msg_duplicate_city(s.data, 0),
              "Alpha is already in the list with the zone Zone 1. Add it again?");
}

} // namespace
} // namespace horavia
