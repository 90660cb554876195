// The World Clocks: the window, pinning the current city from the city
// menu, and the rows following the moment the Here clock shows.
//
// While nothing is pinned and the window is closed nothing here runs but
// reading the small "clocks.tsv" at start (a missing file costs one look):
// the window, the zone database and the rows are made at first use.

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <cstdio>

#include "gui/main_window/main_form.h"
#include "gui/world_clocks/world_clocks_form.h"
#include "platform/text_codec.h"
#include "timecalc/calendar.h"
#include "timecalc/exact_dst.h"
#include "timecalc/shown_moment.h"
#include "timecalc/world_clocks.h"

namespace horavia {

// The two items join the Options menu and the city menu from here, so that
// the menus' own parts need not know of them.
void main_form::wire_world_clocks() {
    if (QMenu* options = menuBar()->findChild<QMenu*>(QStringLiteral("OptionsItm"))) {
        world_clocks_itm_ = options->addAction(QStringLiteral("&World Clocks..."));
        world_clocks_itm_->setObjectName(QStringLiteral("WorldClocksItm"));
        world_clocks_itm_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
        world_clocks_itm_->setShortcutContext(Qt::WindowShortcut);
        world_clocks_itm_->setToolTip(QStringLiteral("The pinned clocks at the time the Here clock shows"));
        connect(world_clocks_itm_, &QAction::triggered, this, [this] { world_clocks_itm_click(); });
    }
    QMenu* city_menu = map_popup_menu();
    city_menu->addSeparator();
    pin_itm_ = city_menu->addAction(QStringLiteral("&Pin to World Clocks"));
    pin_itm_->setObjectName(QStringLiteral("PinCityItm"));
    pin_itm_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K));
    pin_itm_->setShortcutContext(Qt::WindowShortcut);
    addAction(pin_itm_);
    connect(pin_itm_, &QAction::triggered, this, [this] { pin_itm_click(); });
}

void main_form::load_pinned_clocks_file() {
    state_.pinned = load_pinned_clocks(pinned_clocks_file_path(state_));
    if (!state_.pinned.notice.empty())
        sv_.messages.show_message(state_.pinned.notice);
}

world_clocks_form* main_form::world_clocks_window() {
    if (!world_clocks_) {
        world_clocks_ = new world_clocks_form(state_, sv_, this);
        world_clocks_->on_pins_changed([this] { show_world_clocks_now(); });
        world_clocks_->on_open_changed([this](bool open) {
            state_.settings.world_clocks_open = open;
            state_.settings.world_clocks_used = true;
            if (open)
                show_world_clocks_now();
        });
        int x = 0;
        int y = 0;
        if (std::sscanf(state_.settings.world_clocks_place.c_str(), "%d,%d", &x, &y) == 2)
            world_clocks_->move(x, y);
        else
            world_clocks_->move(frameGeometry().topRight() + QPoint(8, 0));
    }
    return world_clocks_;
}

void main_form::world_clocks_itm_click() {
    world_clocks_form* w = world_clocks_window();
    w->show();
    w->raise();
    w->activateWindow();
}

void main_form::pin_itm_click() {
    guarded([this] {
        const std::optional<pinned_clock> c =
            clock_of_city(state_, state_.sel.curr_city_ind, load_zone_names(state_.app_dir));
        if (!c) {
            sv_.messages.show_message("This city has no time zone of the database to pin; find it by name in "
                                      "the World Clocks window instead.");
            return;
        }
        world_clocks_itm_click();
        world_clocks_->pin(*c);
    });
}

void main_form::keep_world_clocks_place() {
    if (!world_clocks_)
        return;
    const QPoint at = world_clocks_->pos();
    state_.settings.world_clocks_place = std::to_string(at.x()) + "," + std::to_string(at.y());
}

// The rows again for the moment the clocks show, after the clocks or the
// window changed between passes.
void main_form::show_world_clocks_now() {
    world_rows_for_.reset();
    guarded([this] {
        const int year = state_.clocks.display_year != 0 ? state_.clocks.display_year : sv_.clock.now().year;
        follow_world_clocks(clocks_moment(state_, year, get_time_from_display(state_.clocks.here_active)));
    });
}

// Runs at the end of every pass. Rows are computed only while the window
// shows them, and only when the moment changed.
void main_form::follow_world_clocks(const shown_moment& moment) {
    if (!world_clocks_ || !world_clocks_->isVisible() || world_rows_for_ == moment.utc_minutes)
        return;
    world_rows_for_ = moment.utc_minutes;
    if (!world_tz_)
        world_tz_ = system_tz_source();
    const city_rec& home = city_at(state_.data, state_.sel.home_city_ind);
    home_clock h;
    h.city = cp1252_to_utf8(home.name);
    h.country = cp1252_to_utf8(country_at(state_.data, home.country_ind));
    h.utc_offset = -moment.here.bias * 60;
    h.dst = moment.here.dst;
    h.tz_name = home.tz_name;
    if (h.tz_name.empty()) {
        // The home zone row's name in "zones.tz", read once, for the abbreviation.
        if (!world_zone_names_)
            world_zone_names_ = load_zone_names(state_.app_dir);
        if (home.zone_ind >= 0 && static_cast<std::size_t>(home.zone_ind) < world_zone_names_->size())
            h.tz_name = (*world_zone_names_)[static_cast<std::size_t>(home.zone_ind)];
    }
    const day_span working{plan_memory_.work_from_hour * 60, plan_memory_.work_to_hour * 60};
    world_clocks_->show_rows(
        world_clock_rows(moment.utc_minutes * 60, h, state_.pinned.clocks, world_tz_.get(), working));
}

} // namespace horavia
