// The map's pointer, click and paint events, the day and night option, and
// the close button over its corner.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "gui/main_window/control_names.h"
#include "gui/main_window/main_form.h"
#include "gui/main_window/map_picture.h"
#include "gui/main_window/pointer_focus.h"
#include "gui/main_window/search_controls.h"
#include "gui/main_window/window_menus.h"
#include "gui/main_window/world_clocks_link.h"
#include "gui/widgets/paint_box.h"
#include "timecalc/clock_values.h"
#include "timecalc/shown_moment.h"

namespace horavia {

void main_form::wire_map_events() {
    map_paint_box_->set_paint_handler([this] { map_paint_box_paint(); });
    connect(map_paint_box_, &paint_box::mouse_moved, this,
            [this](int x, int y) { map_paint_box_mouse_move(x, y); });
    connect(map_paint_box_, &paint_box::clicked, this, [this] { map_paint_box_click(); });
    connect(close_bit_btn_, &QPushButton::clicked, this, [this] { close(); });
}

void main_form::map_paint_box_mouse_move(int x, int y) {
    guarded([this, x, y] {
        focus_->focus_search_edit();
        if (state_.settings.map_locked)
            return;
        if (!pass_would_repeat({x, y}))
            update_time({x, y});
        state_.sel.last_mouse_pos = {x, y};
        form_mouse_move();
    });
}

// A click locks or unlocks the map: while locked the pointer leaves the
// current city alone, the search edit is read-only and no right-button menu opens.
void main_form::map_paint_box_click() {
    state_.settings.map_locked = !state_.settings.map_locked;
    search_->search_edit()->setReadOnly(state_.settings.map_locked);
    map_obj_->draw_lock_indicator(state_.settings.map_locked);
    menus_->show_settings();
    name_map(*map_paint_box_, state_.settings.map_locked, location_val_label_->text());
}

void main_form::map_paint_box_paint() {
    picture_->paint();
    // Whatever the map shows by now (the picture, or the bare background) is
    // what a wiped marker gives back: draw anything that belongs to the map
    // itself before this line, and what lies over it after.
    if (world_)
        world_->draw_pinned_clocks();
    map_paint_box_->surface_canvas().keep_as_backdrop();
    map_obj_->draw_lock_indicator(state_.settings.map_locked);
    map_obj_->draw_location(state_.sel.home_city_ind);
    map_obj_->draw_location(state_.sel.curr_city_ind);
}

// The option shades the map for the instant the clocks show (map_picture).
void main_form::day_night_itm_click() {
    state_.settings.day_night = !state_.settings.day_night;
    menus_->show_settings();
    picture_->forget_shown_moment();
    if (state_.settings.day_night) {
        guarded([this] {
            const std::int32_t t = input_clock_minutes(state_.clocks);
            picture_->follow_shown_moment(clocks_moment(state_, state_.clocks.display_year, t).utc_minutes);
        });
    }
    picture_->day_night_changed();
}

} // namespace horavia
