// Start-up and shut-down: the tables, the map picture, the settings file and
// the first state of both clocks and the date.

#include <QAction>
#include <QPushButton>

#include <string>
#include <vector>

#include "data/city_list.h"
#include "data/settings_file.h"
#include "gui/main_window/clock_pair.h"
#include "gui/main_window/clock_ticker.h"
#include "gui/main_window/control_names.h"
#include "gui/main_window/date_controls.h"
#include "gui/main_window/main_form.h"
#include "gui/main_window/map_picture.h"
#include "gui/main_window/window_menus.h"
#include "gui/main_window/world_clocks_link.h"
#include "gui/widgets/paint_box.h"
#include "map/first_start_city.h"
#include "platform/errors.h"
#include "platform/time_format.h"
#include "timecalc/clock_values.h"
#include "timecalc/exact_dst.h"
#include "timecalc/zone_now.h"

namespace horavia {

void main_form::form_create() {
    state_.clocks.hrs24_mode = read_time_format(sv_.locale);

    map_obj_ = std::make_unique<map_obj>(state_, sv_, map_paint_box_->surface_canvas(),
                                         map_size{map_paint_box_->width(), map_paint_box_->height()});
    // A data file that cannot be read is reported once, naming the file; the
    // window still opens with what was loaded, and "city.dat" is then left
    // alone at exit.
    guarded([this] { map_obj_->load_tables(); });

    picture_ = std::make_unique<map_picture>(*map_paint_box_, state_, *map_obj_);
    picture_->load(state_.app_dir + "world.bmp");
}

void main_form::form_show() {
    guarded([this] {
        note_system_zone(state_, sv_.clock.zone_name(), load_zone_names(state_.app_dir));
        load_settings();
        world_->load_pinned_clocks_file();
        if (state_.settings.exact_dst)
            menus_->start_exact_dst();
        map_obj_->draw_location(state_.sel.curr_city_ind);
        map_paint_box_click();
        clocks_->init_clocks();
        name_controls(*this, *clocks_, *map_paint_box_); // again, with the hints of the hour format
        date_->show_today();
        state_.clocks.display_date = state_.clocks.date_shown;
        state_.clocks.here_active = true;
        clocks_->set_caption_colours();
        update_time(city_pos(state_.sel.curr_city_ind));
        world_->restore_window();
        note_settings_at_start(state_);
    });
}

// The city table is saved even when the settings cannot be written: losing the
// user's cities over a settings file would be the worse failure.
void main_form::form_destroy() {
    if (destroyed_)
        return;
    destroyed_ = true;
    ticker_->stop();
    if (world_)
        world_->keep_world_clocks_place();
    // A program ended before its window was first shown (a signal during a
    // start-up box) never read its settings: writing would replace them with
    // the defaults.
    if (settings_loaded_)
        guarded([this] { save_settings_file(state_, sv_.messages); });
    if (map_obj_)
        guarded([this] { map_obj_->save_cities(); });
    map_obj_.reset();
    picture_.reset();
}

void main_form::load_settings() {
    settings_loaded_ = true;
    const bool first_start = no_file_at(settings_file_path(state_));
    const stored_settings stored = load_settings_file(state_);
    state_.settings.hints_on = stored.hints;
    state_.sel.home_city_ind = stored.home_city_ind;
    state_.sel.curr_city_ind = stored.curr_city_ind;
    // A first start has no home city yet: the system's zone gives it, and
    // the map starts there too.
    if (!stored.home_city_stored) {
        first_start_places places;
        places.may_add = first_start; // a user's settings file keeps the user's list as it is
        state_.sel.home_city_ind = first_start_home_city(state_, sv_.clock, system_tz_source, places);
        // The catalogue it may have read stays only for a find field that holds it.
        state_.catalogue.release_unless_held();
        if (!stored.curr_city_stored)
            state_.sel.curr_city_ind = state_.sel.home_city_ind;
    }
    // Inverted here: the lock toggle that start-up runs next turns it back and applies it.
    state_.settings.map_locked = !stored.locked;
    state_.settings.hint_form_setting = stored.hint_form;
    state_.settings.exact_dst_stored = stored.exact_dst_stored;
    state_.settings.exact_dst = stored.exact_dst;
    // A new user gets the exact rule where the data and the system give it
    // (and the key is written at exit); a settings file keeps what it says,
    // no key meaning the fixed rule.
    if (first_start) {
        if (const std::optional<exact_zone_report> r = first_start_exact_rule(state_)) {
            state_.settings.exact_dst = true;
            if (!r->empty())
                sv_.messages.show_message(exact_zone_message(state_.data, *r));
        }
    }
    state_.settings.day_night_stored = stored.day_night_stored;
    state_.settings.day_night = stored.day_night;
    state_.settings.world_clocks_used = stored.world_clocks_stored;
    state_.settings.world_clocks_open = stored.world_clocks_open;
    state_.settings.world_clocks_place = stored.world_clocks_place;
    state_.settings.clock_times_on_map_stored = stored.clock_times_on_map_stored;
    state_.settings.clock_times_on_map = stored.clock_times_on_map;
    state_.settings.tray_icon_stored = stored.tray_icon_stored;
    state_.settings.tray_icon = stored.tray_icon;
    menus_->show_settings();
    // A settings file from another city list may name cities that are not there.
    bring_indices_into_table(state_);
}

} // namespace horavia
