#pragma once
// Keeping the city list: deleting the current city and making it the home
// city. The routines change app_state and return the texts the form puts to
// the user; the form shows them and paints the markers.

#include <cstdint>
#include <optional>
#include <string>

#include "data/app_state.h"
#include "platform/translation.h"

namespace horavia {

inline constexpr const char* msg_cannot_delete_home = tr_noop("Cannot delete home city!");

// Step one of Delete City. When `refused`, `text` is shown in a plain message
// box and nothing more happens; otherwise `text` is the Yes/No warning to put
// to the user (UTF-8), and only a Yes goes on to delete_city.
struct delete_prompt {
    bool refused = false;
    std::string text;
};
delete_prompt delete_city_prompt(const app_state& state);

// Removes the current city; the cities after it move one place down, in
// order. Nothing happens with fewer than two cities, with the current city
// outside the table, or when it is the home city. Afterwards home_city_ind
// still designates the home city, and curr_city_ind the place of the deleted
// city (the city that followed it), or the last city when it was the last.
// Returns whether a city was removed.
bool delete_city(app_state& state);

// Home Base: the current city becomes the home city. `old_home_ind` is the
// city whose home marker the form paints over; `notice` is the information
// to show (UTF-8).
struct home_base_change {
    std::int32_t old_home_ind = 0;
    std::string notice;
};
home_base_change set_home_base(app_state& state);

// While the city list cannot be saved (its load failed, or no copy of a
// damaged file could be kept), a change to it would be lost at exit without
// a word. Add City, Edit City, Delete City and Home Base then refuse with
// this text (UTF-8), which says why; none while the list can be saved.
std::optional<std::string> city_list_change_refusal(const app_state& state);

// Brings home_city_ind and curr_city_ind into the city table: an index below
// 0 becomes 0, one at or past the end the last city (0 with no cities).
void bring_indices_into_table(app_state& state);

} // namespace horavia
