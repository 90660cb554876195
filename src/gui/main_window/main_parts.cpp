// The parts of the main window and what they ask of it: the keyboard
// (keyboard_entry), the focus that follows the pointer (pointer_focus), the
// clocks (clock_pair), the city commands (city_commands), the menu bar
// (window_menus) and the World Clocks (world_clocks_link) change their own
// controls, and ask by signals for what needs the model or another part.
// Each request runs through the guard on its own.

#include "gui/main_window/city_commands.h"
#include "gui/main_window/clock_pair.h"
#include "gui/main_window/date_controls.h"
#include "gui/main_window/keyboard_entry.h"
#include "gui/main_window/main_form.h"
#include "gui/main_window/pointer_focus.h"
#include "gui/main_window/search_controls.h"
#include "gui/main_window/spoken_changes.h"
#include "gui/main_window/window_menus.h"
#include "gui/main_window/world_clocks_link.h"

#include <QLabel>
#include <QLineEdit>

namespace horavia {

// In this order: the keyboard's requests for the focus go to the focus
// part, and the World Clocks add their item to the city menu.
void main_form::wire_parts() {
    spoken_ = std::make_unique<spoken_changes>();
    focus_ = std::make_unique<pointer_focus>(
        clocks_->here(), clocks_->there(), *date_, *search_,
        std::vector<const QObject*>{info_panel_, location_label_, location_val_label_});
    connect(focus_.get(), &pointer_focus::clock_entered, this,
            [this](bool here) { clocks_->set_here_there(here); });
    connect(focus_.get(), &pointer_focus::pointer_over_panels, this,
            [this] { guarded([this] { form_mouse_move(); }); });
    connect(focus_.get(), &pointer_focus::buttons_released, this, [this] { buttons_released(); });

    entry_ = std::make_unique<keyboard_entry>(state_.clocks, sv_, clocks_->here(), clocks_->there(), *date_,
                                              search_->search_edit());
    // A typed time or date: the other clock follows, and a reader hears the There clock.
    const auto recompute = [this] {
        guarded([this] { update_time_spoken(city_pos(state_.sel.curr_city_ind)); });
    };
    connect(entry_.get(), &keyboard_entry::recompute_wanted, this, recompute);
    connect(entry_.get(), &keyboard_entry::arrow_pressed, this,
            [this](arrow_dir d) { guarded([this, d] { move_via_arrow(d); }); });
    connect(entry_.get(), &keyboard_entry::close_wanted, this, [this] { close(); });
    connect(entry_.get(), &keyboard_entry::city_menu_wanted, this, [this] { city_->open_menu_by_key(); });
    connect(entry_.get(), &keyboard_entry::search_next_wanted, this,
            [this] { guarded([this] { search_->search_button_click(); }); });
    connect(entry_.get(), &keyboard_entry::focus_wanted, focus_.get(), &pointer_focus::focus_control);
    connect(entry_.get(), &keyboard_entry::entry_typed, focus_.get(), &pointer_focus::forget_hover);
    connect(clocks_.get(), &clock_pair::preset_set, entry_.get(), &keyboard_entry::stop_typing);

    city_ = std::make_unique<city_commands>(this, state_, sv_, *map_obj_, *map_paint_box_);
    connect(city_.get(), &city_commands::current_city_deleted, this,
            [this] { guarded([this] { update_time(state_.sel.curr_pos); }); });

    connect(menus_.get(), &window_menus::exact_dst_toggled, this,
            [this] { guarded([this] { update_time(city_pos(state_.sel.curr_city_ind)); }); });
    connect(menus_.get(), &window_menus::day_night_wanted, this, [this] { day_night_itm_click(); });
    // The lock from the keyboard (Ctrl+L) or the Options menu: the same toggle as a
    // click, so a map saved as locked does not hold a user without a mouse.
    connect(menus_.get(), &window_menus::lock_wanted, this, [this] { map_paint_box_click(); });
    connect(menus_.get(), &window_menus::plan_wanted, this, [this] { plan_itm_click(); });

    world_ = std::make_unique<world_clocks_link>(this, state_, sv_, city_->menu(), *map_obj_, *map_paint_box_,
                                                 plan_memory_);
}

// Runs a pass the keyboard asked for; when the There city or its time
// changed, a reader hears it.
void main_form::update_time_spoken(map_point point) {
    const QString before = there_text(state_);
    update_time(point);
    if (const QString after = there_text(state_); after != before)
        spoken_->speak(after);
}

void main_form::move_via_arrow(arrow_dir direction) {
    if (state_.settings.map_locked)
        return;
    map_obj_->set_curr_pos_via_arrow(static_cast<std::uint8_t>(direction));
    update_time_spoken(state_.sel.curr_pos);
}

// The common end of pointer moves over the panels and the map: the date edits
// show the date again, typed clock values are normalised, and the focus goes
// to the search edit unless a button is held.
void main_form::form_mouse_move() {
    date_->refresh_date_edits();
    entry_->finish_typing();
    focus_->settle_focus();
}

// A button or up-down of the panels let go: both clocks follow, and the
// focus goes back to the search edit.
void main_form::buttons_released() {
    guarded([this] {
        update_time(city_pos(state_.sel.curr_city_ind));
        focus_->focus_search_edit();
    });
}

} // namespace horavia
