// The map's pointer, click and paint events, and the clock timer.

#include <QLineEdit>

#include "gui/main_window/main_form.h"
#include "gui/widgets/paint_box.h"

namespace horavia {

void main_form::map_paint_box_mouse_move(int x, int y) {
    guarded([this, x, y] {
        SearchEdit->setFocus();
        if (state_.settings.map_locked)
            return;
        update_time({x, y});
        state_.sel.last_mouse_pos = {x, y};
    });
}

void main_form::map_paint_box_click() {
    state_.settings.map_locked = !state_.settings.map_locked;
    SearchEdit->setReadOnly(state_.settings.map_locked);
    popup_enabled_ = !state_.settings.map_locked;
    map_obj_->draw_lock_indicator(state_.settings.map_locked);
}

void main_form::map_paint_box_paint() {
    if (world_bitmap_)
        MapPaintBox->draw_picture_stretched(*world_bitmap_);
    map_obj_->draw_lock_indicator(state_.settings.map_locked);
    map_obj_->draw_location(state_.sel.home_city_ind);
    map_obj_->draw_location(state_.sel.curr_city_ind);
}

void main_form::clock_timer_timer() {
    guarded([this] {
        const int seconds = sv_.clock.now().second;
        // In the background the clocks and the title follow only in the first
        // two seconds of each minute: enough to stay right, and nearly idle.
        if (!app_active_() && seconds * 1000 > ClockTimer.interval())
            return;
        if (state_.clocks.here_active && sv_.ticks.tick_ms() / 1000 > state_.entry.last_edit_tick / 1000 + 10) {
            here_button_click(here_.buttons[0]);
            update_time(city_pos(state_.sel.curr_city_ind));
        }
        const QString title = QString::fromStdString(state_.clocks.title_text);
        if (app_title_ != title)
            set_application_title(title);
    });
}

} // namespace horavia
