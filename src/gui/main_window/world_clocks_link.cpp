#include "gui/main_window/world_clocks_link.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSystemTrayIcon>

#include <cstdio>

#include "gui/planner/plan_form.h"
#include "gui/services/app_icon.h"
#include "gui/services/error_guard.h"
#include "gui/services/text_qt.h"
#include "gui/services/window_place.h"
#include "gui/widgets/paint_box.h"
#include "gui/world_clocks/world_clocks_form.h"
#include "map/clock_label_places.h"
#include "map/map_obj.h"
#include "timecalc/clock_values.h"
#include "timecalc/exact_dst.h"
#include "timecalc/shown_moment.h"

namespace horavia {

world_clocks_link::world_clocks_link(QMainWindow* window, app_state& state, const services& sv,
                                     QMenu* city_menu, const map_obj& map, paint_box& map_paint_box,
                                     const planner_state& plan_memory)
    : window_(window), state_(state), sv_(sv), map_(map), map_paint_box_(map_paint_box),
      plan_memory_(plan_memory) {
    build_items(city_menu);
}

// The window is the main window's child and outlives the part by a moment:
// it must not call back into it.
world_clocks_link::~world_clocks_link() {
    if (world_clocks_) {
        world_clocks_->on_pins_changed({});
        world_clocks_->on_open_changed({});
    }
}

// The items join the Options menu and the city menu from here, so that the
// menus' own parts need not know of them.
void world_clocks_link::build_items(QMenu* city_menu) {
    if (QMenu* options = window_->menuBar()->findChild<QMenu*>(QStringLiteral("OptionsItm"))) {
        world_clocks_itm_ = options->addAction(tr("&World Clocks..."));
        world_clocks_itm_->setObjectName(QStringLiteral("WorldClocksItm"));
        world_clocks_itm_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
        world_clocks_itm_->setShortcutContext(Qt::WindowShortcut);
        world_clocks_itm_->setToolTip(tr("The pinned clocks at the time the Here clock shows"));
        connect(world_clocks_itm_, &QAction::triggered, this, [this] { world_clocks_itm_click(); });
        clock_times_itm_ = options->addAction(tr("Clock &Times on the Map"));
        clock_times_itm_->setObjectName(QStringLiteral("ClockTimesItm"));
        clock_times_itm_->setCheckable(true);
        clock_times_itm_->setToolTip(tr("Each pinned clock's time beside its marker on the map"));
        connect(clock_times_itm_, &QAction::triggered, this, [this] { clock_times_itm_click(); });
        tray_itm_ = options->addAction(tr("&Clocks in the Panel"));
        tray_itm_->setObjectName(QStringLiteral("TrayIconItm"));
        tray_itm_->setCheckable(true);
        if (QSystemTrayIcon::isSystemTrayAvailable()) {
            tray_itm_->setToolTip(tr("An icon in the desktop's panel whose tip lists the pinned clocks; a "
                                     "click shows or hides this window"));
        } else {
            // Said where the option is, instead of an icon that never appears.
            tray_itm_->setText(tr("Clocks in the Panel (this desktop has no panel for icons)"));
            tray_itm_->setToolTip(tr("The desktop offers no system tray"));
            tray_itm_->setEnabled(false);
        }
        connect(tray_itm_, &QAction::triggered, this, [this] { tray_itm_click(); });
    }
    city_menu->addSeparator();
    pin_itm_ = city_menu->addAction(tr("&Pin to World Clocks"));
    pin_itm_->setObjectName(QStringLiteral("PinCityItm"));
    pin_itm_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K));
    pin_itm_->setShortcutContext(Qt::WindowShortcut);
    window_->addAction(pin_itm_);
    connect(pin_itm_, &QAction::triggered, this, [this] { pin_itm_click(); });
}

void world_clocks_link::load_pinned_clocks_file() {
    state_.pinned = load_pinned_clocks(pinned_clocks_file_path(state_));
    if (!state_.pinned.notice.empty())
        sv_.messages.show_message(state_.pinned.notice);
    if (clock_times_itm_)
        clock_times_itm_->setChecked(state_.settings.clock_times_on_map);
    if (tray_itm_)
        tray_itm_->setChecked(state_.settings.tray_icon);
    if (state_.settings.tray_icon)
        show_tray_icon();
}

void world_clocks_link::restore_window() {
    if (state_.settings.world_clocks_open)
        world_clocks_itm_click();
}

void world_clocks_link::tray_itm_click() {
    state_.settings.tray_icon = !state_.settings.tray_icon;
    tray_itm_->setChecked(state_.settings.tray_icon);
    show_tray_icon();
}

void world_clocks_link::show_tray_icon() {
    const bool on = state_.settings.tray_icon && QSystemTrayIcon::isSystemTrayAvailable();
    if (!on) {
        if (tray_)
            tray_->hide();
        return;
    }
    if (!tray_) {
        tray_ = new QSystemTrayIcon(app_icon(), window_);
        tray_->setObjectName(QStringLiteral("TrayIcon"));
        connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason why) {
            if (why == QSystemTrayIcon::Trigger)
                tray_icon_activated();
        });
        tray_->setContextMenu(tray_menu());
    }
    tray_->show();
    show_world_clocks_now();
}

// A click on the icon shows the main window, or hides it when it is in front.
void world_clocks_link::tray_icon_activated() {
    if (window_in_front()) {
        window_->hide();
        return;
    }
    window_->showNormal();
    window_->raise();
    window_->activateWindow();
}

// The icon's own menu: the window shown or hidden, and a way out while the
// window is hidden, when its close button cannot be reached.
QMenu* world_clocks_link::tray_menu() {
    auto* menu = new QMenu(window_);
    menu->setObjectName(QStringLiteral("TrayMenu"));
    QAction* show_itm = menu->addAction(QString());
    show_itm->setObjectName(QStringLiteral("TrayShowItm"));
    connect(show_itm, &QAction::triggered, this, [this] { tray_icon_activated(); });
    QAction* quit_itm = menu->addAction(tr("&Quit Horavia"));
    quit_itm->setObjectName(QStringLiteral("TrayQuitItm"));
    connect(quit_itm, &QAction::triggered, this, [this] {
        window_->close();
        QCoreApplication::quit(); // a hidden window's close ends nothing by itself
    });
    auto name_show_itm = [this, show_itm] {
        show_itm->setText(window_in_front() ? tr("&Hide Horavia") : tr("&Show Horavia"));
    };
    connect(menu, &QMenu::aboutToShow, this, name_show_itm);
    name_show_itm();
    return menu;
}

bool world_clocks_link::window_in_front() const {
    return window_->isVisible() && !window_->isMinimized() && window_->isActiveWindow();
}

void world_clocks_link::clock_times_itm_click() {
    state_.settings.clock_times_on_map = !state_.settings.clock_times_on_map;
    clock_times_itm_->setChecked(state_.settings.clock_times_on_map);
    show_world_clocks_now();
    map_paint_box_.full_paint();
}

world_clocks_form* world_clocks_link::world_clocks_window() {
    if (!world_clocks_) {
        world_clocks_ = new world_clocks_form(state_, sv_, window_);
        world_clocks_->on_pins_changed([this] {
            show_world_clocks_now();
            map_paint_box_.full_paint(); // the markers
        });
        world_clocks_->on_open_changed([this](bool open) {
            state_.settings.world_clocks_open = open;
            state_.settings.world_clocks_used = true;
            if (open)
                show_world_clocks_now();
        });
        world_clocks_->move(world_clocks_place());
    }
    return world_clocks_;
}

void world_clocks_link::world_clocks_itm_click() {
    world_clocks_form* w = world_clocks_window();
    w->show();
    w->raise();
    w->activateWindow();
}

void world_clocks_link::pin_itm_click() {
    run_guarded(sv_, [this] {
        const std::optional<pinned_clock> c =
            clock_of_city(state_, state_.sel.curr_city_ind, load_zone_names(state_.app_dir));
        if (!c) {
            sv_.messages.show_message(
                tr("This city has no time zone of the database to pin; find it by name in "
                   "the World Clocks window instead.")
                    .toStdString());
            return;
        }
        world_clocks_itm_click();
        world_clocks_->pin(*c);
    });
}

// Where the window was left, if that is still on a screen, with the main
// window beside it; else beside the main window.
QPoint world_clocks_link::world_clocks_place() {
    const QSize size = world_clocks_->frameGeometry().size();
    int x = 0;
    int y = 0;
    if (std::sscanf(state_.settings.world_clocks_place.c_str(), "%d,%d", &x, &y) == 2) {
        // The frame the window manager will add is counted as the main window's.
        const QSize frame = window_->frameGeometry().size() - window_->geometry().size();
        QList<QRect> rooms;
        for (const QScreen* s : QGuiApplication::screens())
            rooms.append(s->availableGeometry());
        if (const std::optional<QPoint> at = kept_on_screen(QRect(QPoint(x, y), size + frame), rooms)) {
            const QRect kept(*at, size + frame);
            const QRect main = window_->frameGeometry();
            if (!kept.intersects(main))
                return *at;
            // The main window opens centred, which may cover the clocks where
            // they were left: it moves aside instead, as little as it can.
            const QScreen* s = QGuiApplication::screenAt(kept.center());
            const beside_place place =
                place_beside(kept, main.size(), s ? s->availableGeometry() : rooms.front());
            window_->move(place.window);
            return place.main;
        }
    }
    return beside_main_window(size);
}

// Beside the main window (gui/services/window_place.h), which moves aside
// where the screen has room for both only so.
QPoint world_clocks_link::beside_main_window(QSize size) {
    const QRect main = window_->frameGeometry();
    // A window not shown yet has no frame: count the one the window manager
    // gave the main window, or its title bar ends up below the screen's edge.
    const QSize frame = main.size() - window_->geometry().size();
    const QScreen* s = window_->screen();
    const QRect room = s ? s->availableGeometry() : QRect(main.topLeft(), main.size() * 3);
    const beside_place place = place_beside(main, size + frame, room);
    if (place.main != main.topLeft())
        window_->move(place.main);
    return place.window;
}

void world_clocks_link::keep_world_clocks_place() {
    if (!world_clocks_)
        return;
    const QPoint at = world_clocks_->pos();
    state_.settings.world_clocks_place = std::to_string(at.x()) + "," + std::to_string(at.y());
}

// The rows again for the moment the clocks show, after the clocks or the
// window changed between passes.
void world_clocks_link::show_world_clocks_now() {
    world_rows_for_.reset();
    run_guarded(sv_, [this] {
        const int year = state_.clocks.display_year != 0 ? state_.clocks.display_year : sv_.clock.now().year;
        follow_world_clocks(clocks_moment(state_, year, input_clock_minutes(state_.clocks)));
    });
}

bool world_clocks_link::world_rows_wanted() const {
    return (world_clocks_ && world_clocks_->isVisible()) ||
           (state_.settings.clock_times_on_map && !state_.pinned.clocks.empty()) ||
           (tray_ && tray_->isVisible());
}

void world_clocks_link::follow_world_clocks(const shown_moment& moment) {
    // Another home city, rule or hour format changes the rows at the same instant.
    const world_rows_key key{moment.utc_minutes, state_.sel.home_city_ind, moment.here.bias, moment.here.dst,
                             state_.clocks.hrs24_mode};
    if (!world_rows_wanted() || world_rows_for_ == key)
        return;
    world_rows_for_ = key;
    if (!world_tz_)
        world_tz_ = system_tz_source();
    // The home zone row's name in "zones.tz", read once, for the abbreviation.
    if (city_at(state_.data, state_.sel.home_city_ind).tz_name.empty() && !world_zone_names_)
        world_zone_names_ = load_zone_names(state_.app_dir);
    const home_clock h = home_clock_of(state_.data, state_.sel.home_city_ind, moment,
                                       world_zone_names_ ? *world_zone_names_ : std::vector<std::string>());
    const day_span working{plan_memory_.work_from_hour * 60, plan_memory_.work_to_hour * 60};
    world_rows_ =
        world_clock_rows(moment.utc_minutes * 60, h, state_.pinned.clocks, world_tz_.get(), working);
    if (world_clocks_ && world_clocks_->isVisible())
        world_clocks_->show_rows(world_rows_);
    if (state_.settings.clock_times_on_map && !state_.pinned.clocks.empty())
        map_paint_box_.full_paint(); // a new minute, or a new set time
    if (tray_ && tray_->isVisible())
        show_tray_tip();
}

void world_clocks_link::show_tray_tip() {
    QString tip = QStringLiteral("Horavia");
    for (const clock_row& r : world_rows_)
        tip += QLatin1Char('\n') + to_qstring(row_line(r, state_.clocks.hrs24_mode, sv_.locale));
    if (tray_->toolTip() != tip)
        tray_->setToolTip(tip);
}

void world_clocks_link::draw_pinned_clocks() {
    if (state_.pinned.clocks.empty())
        return;
    canvas& c = map_paint_box_.surface_canvas();
    std::vector<map_point> points;
    for (const pinned_clock& p : state_.pinned.clocks) {
        points.push_back({p.x, p.y});
        c.set_pen_colour(colour_navy);
        c.set_brush_colour(colour_aqua);
        c.ellipse(p.x - 2, p.y - 2, p.x + 3, p.y + 3);
    }
    if (!state_.settings.clock_times_on_map || world_rows_.size() != points.size() + 1)
        return;
    c.set_font("Arial", 7, colour_black);
    c.set_brush_colour(colour_white);
    std::vector<std::string> texts;
    std::vector<label_rect> sizes;
    for (std::size_t i = 1; i < world_rows_.size(); ++i) {
        const clock_row& r = world_rows_[i];
        texts.push_back(r.zone_known ? row_time_text(r.minutes, state_.clocks.hrs24_mode) : std::string("?"));
        const text_size size = c.measure_text(texts.back());
        sizes.push_back({0, 0, size.width, size.height});
    }
    const map_size m = map_.size();
    const city_rec& home = city_at(state_.data, state_.sel.home_city_ind);
    const std::vector<label_rect> places =
        place_clock_labels(points, sizes, m.width, m.height, 3, {map_point{home.x, home.y}});
    for (std::size_t i = 0; i < places.size(); ++i)
        c.text_out(places[i].left, places[i].top, texts[i]);
}

} // namespace horavia
