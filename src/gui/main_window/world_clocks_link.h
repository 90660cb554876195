#pragma once
// The main window's side of the World Clocks: the window itself (made at
// first use), its items in the Options menu and the city menu, pinning the
// current city, the icon in the desktop's panel, the pinned cities' markers
// and times on the map, and the rows following the moment the clocks show.
//
// While nothing is pinned and the window is closed nothing here runs but
// reading the small "clocks.tsv" at start (a missing file costs one look):
// the window, the zone database and the rows are made at first use.

#include <QObject>
#include <QPoint>
#include <QSize>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services.h"
#include "timecalc/world_clocks.h"

class QAction;
class QMainWindow;
class QMenu;
class QSystemTrayIcon;

namespace horavia {

class map_obj;
class paint_box;
class tz_source;
class world_clocks_form;
struct app_state;
struct planner_state;
struct shown_moment;

class world_clocks_link : public QObject {
    Q_OBJECT

public:
    // Adds the items to `window`'s Options menu and to `city_menu`. The map's
    // paint box shows the markers and times; `plan_memory` gives the working
    // hours the rows mark. All must outlive the part.
    world_clocks_link(QMainWindow* window, app_state& state, const services& sv, QMenu* city_menu,
                      const map_obj& map, paint_box& map_paint_box, const planner_state& plan_memory);
    ~world_clocks_link() override;

    // At start, once the settings are read: the pinned clocks, the options' checks and the icon.
    void load_pinned_clocks_file();
    // The window as the settings left it at the last exit: open, or not made at all.
    void restore_window();
    // At exit, before the settings are written: where the window stands.
    void keep_world_clocks_place();

    // Runs at the end of every pass of the clocks. Rows are computed only
    // while the window, the map or the icon shows them, and only when the
    // moment changed.
    void follow_world_clocks(const shown_moment& moment);
    // Part of the map's picture, under the backdrop, so that a moving marker
    // never cuts into them: a marker for each pinned city and, with the option
    // on, its time beside it.
    void draw_pinned_clocks();

    void world_clocks_itm_click();
    void pin_itm_click();

private:
    void build_items(QMenu* city_menu);
    world_clocks_form* world_clocks_window();
    QPoint world_clocks_place();
    QPoint beside_main_window(QSize size);
    void show_world_clocks_now();
    bool world_rows_wanted() const;
    void clock_times_itm_click();
    void tray_itm_click();
    void show_tray_icon();
    void tray_icon_activated();
    QMenu* tray_menu();
    bool window_in_front() const;
    void show_tray_tip();

    QMainWindow* window_;
    app_state& state_;
    const services& sv_;
    const map_obj& map_;
    paint_box& map_paint_box_;
    const planner_state& plan_memory_;

    world_clocks_form* world_clocks_ = nullptr; // a child of the main window, made at first use
    QAction* world_clocks_itm_ = nullptr;
    QAction* pin_itm_ = nullptr;
    QAction* clock_times_itm_ = nullptr;
    QAction* tray_itm_ = nullptr;
    QSystemTrayIcon* tray_ = nullptr;   // made when the option is first on
    std::vector<clock_row> world_rows_; // as last computed, while anything shows them
    std::shared_ptr<const tz_source> world_tz_;
    // What the rows were last computed for.
    struct world_rows_key {
        std::int64_t utc_minutes = 0;
        std::int32_t home_city_ind = 0;
        std::int32_t home_bias = 0;
        bool home_dst = false;
        bool hrs24 = false;
        friend bool operator==(const world_rows_key&, const world_rows_key&) = default;
    };
    std::optional<world_rows_key> world_rows_for_;
    std::optional<std::vector<std::string>> world_zone_names_;
};

} // namespace horavia
