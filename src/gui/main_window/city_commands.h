#pragma once
// The map's right-button menu: adding, editing and deleting cities and
// choosing the home base, with what the city dialog remembers from one
// opening to the next. The shortcuts work whenever the main window has the
// focus, as menu shortcuts do; only opening the menu with a right click or
// the keyboard depends on the lock.
//
// Adding, editing and the home base leave the clocks for the next update,
// which takes the city nearest to the current point; a deletion asks for
// that update at once, so the deleted city is not shown a moment longer.

#include <QObject>
#include <QPoint>

#include "data/city_edit.h"
#include "platform/services.h"

class QAction;
class QContextMenuEvent;
class QKeyEvent;
class QMainWindow;
class QMenu;

namespace horavia {

class map_obj;
class paint_box;
struct app_state;
struct city_markers;

class city_commands : public QObject {
    Q_OBJECT

public:
    // Builds the menu on `window`, whose actions its shortcuts become. The
    // map object draws and wipes the markers; all must outlive the part.
    city_commands(QMainWindow* window, app_state& state, const services& sv, map_obj& map,
                  const paint_box& map_paint_box);

    QMenu* menu() const { return menu_; }

    // A right click: the menu at the pointer, while the map is unlocked.
    void popup_at(QPoint global_pos);
    // Shift+F10 and the Menu key: the menu at the current city's marker.
    void open_menu_by_key();
    // Whether a key an edit would take for itself is one of the menu's shortcuts (it then runs).
    bool shortcut_filter(const QKeyEvent* event) const;
    // The key itself opens the menu (open_menu_by_key); the context menu
    // event the platform makes of it must not open an edit's own menu.
    static bool keyboard_menu_filter(const QContextMenuEvent* event);

signals:
    // The current city was deleted: the clocks are to follow the nearest remaining one.
    void current_city_deleted();

private:
    void build(QMainWindow* window);
    void wire_events();
    city_markers markers();
    bool refused_while_unsaved();
    void add_city_itm_click();
    void edit_city_itm_click();
    void delete_city_itm_click();
    void home_city_itm_click();

    QMainWindow* window_;
    app_state& state_;
    const services& sv_;
    map_obj& map_;
    const paint_box& map_paint_box_;
    city_dialog_state dialog_memory_;

    QMenu* menu_ = nullptr;
    QAction* add_city_itm_ = nullptr;
    QAction* edit_city_itm_ = nullptr;
    QAction* delete_city_itm_ = nullptr;
    QAction* home_city_itm_ = nullptr;
};

} // namespace horavia
