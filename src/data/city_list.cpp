#include "data/city_list.h"

#include <algorithm>
#include <utility>

#include "data/shown_names.h"
#include "platform/text_codec.h"
#include "platform/translation.h"

namespace horavia {

namespace {

std::string city_name_utf8(const app_state& state, std::int32_t city_ind) {
    return shown_city_name(city_at(state.data, city_ind));
}

} // namespace

delete_prompt delete_city_prompt(const app_state& state) {
    if (state.sel.curr_city_ind == state.sel.home_city_ind)
        return {true, tr_text(msg_cannot_delete_home)};
    return {false, fill_text(tr_text("Do you really want to delete %1 ?"),
                             {city_name_utf8(state, state.sel.curr_city_ind)})};
}

bool delete_city(app_state& state) {
    tables& t = state.data;
    const std::int32_t d = state.sel.curr_city_ind;
    if (t.city_count < 2 || d < 0 || d >= t.city_count || d == state.sel.home_city_ind)
        return false;
    const auto first = t.city_table.begin();
    // With five cities and d = 1, rows 2 to 4 move to 1 to 3, each whole, so a city's own zone
    // travels with it. A home index of 3 then has to become 2.
    std::move(first + d + 1, first + t.city_count, first + d);
    --t.city_count;
    if (state.sel.home_city_ind > d)
        --state.sel.home_city_ind;
    // Needed when the last row went: a current index of 4 with four cities left becomes 3.
    bring_indices_into_table(state);
    return true;
}

home_base_change set_home_base(app_state& state) {
    const std::int32_t old = state.sel.home_city_ind;
    state.sel.home_city_ind = state.sel.curr_city_ind;
    return {old, tr_fill("%1 is now home base.", {city_name_utf8(state, state.sel.curr_city_ind)})};
}

std::optional<std::string> city_list_change_refusal(const app_state& state) {
    if (state.cities_loaded)
        return std::nullopt;
    return tr_text("The city list cannot be changed: it was not read in full, so Horavia leaves its file as "
                   "it is and would lose the change at exit.") +
           std::string("\n") + city_file_path(state);
}

void bring_indices_into_table(app_state& state) {
    // Without the floor of 0 an empty table would give std::clamp an upper bound of -1, below its
    // lower bound.
    const std::int32_t last = std::max(state.data.city_count - 1, 0);
    state.sel.home_city_ind = std::clamp(state.sel.home_city_ind, 0, last);
    state.sel.curr_city_ind = std::clamp(state.sel.curr_city_ind, 0, last);
}

} // namespace horavia
