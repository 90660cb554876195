#pragma once
// The main window's menu bar: Options (Hints, Exact Daylight Saving, Day and
// Night, Lock Map, Plan a Meeting) and Help (Index, About). The options'
// check marks show the settings of the model; hints and the exact rule are
// changed here, and what a change means for the window (the clocks worked
// out again, the map shaded or locked, the planner opened) is asked for by
// a signal.

#include <QObject>
#include <QString>

#include "platform/services.h"

class QAction;
class QKeyEvent;
class QMainWindow;

namespace horavia {

class help_viewer;
struct app_state;

class window_menus : public QObject {
    Q_OBJECT

public:
    // Builds the menus on `window`'s menu bar. `help_file` is the help page
    // Index opens; the window and the state must outlive the part.
    window_menus(QMainWindow* window, app_state& state, const services& sv, QString help_file);

    // The check marks show the settings as the model holds them.
    void show_settings();
    // The exact rule reads the time-zone database only when it is first
    // wanted, so users of the fixed rule pay nothing for it at start.
    void start_exact_dst();

    // With hints off, no tooltip of the window is shown: true, the tooltip event is consumed.
    bool hints_filter() const;
    // Ctrl+P wins over an edit, as the city commands' shortcuts do.
    bool plan_shortcut_filter(const QKeyEvent* event) const;

    // Handlers that tests drive directly, each as its event runs it.
    void hints_itm_click();
    void exact_dst_itm_click();
    void index_itm_click();

signals:
    // The rule changed: the clocks are to be worked out again.
    void exact_dst_toggled();
    void day_night_wanted();
    void lock_wanted();
    void plan_wanted();

private:
    void build(QMainWindow* window);
    void wire_events();
    void about_itm_click();

    QMainWindow* window_;
    app_state& state_;
    const services& sv_;
    QString help_file_;
    help_viewer* help_ = nullptr;

    QAction* hints_itm_ = nullptr;
    QAction* exact_dst_itm_ = nullptr;
    QAction* day_night_itm_ = nullptr;
    QAction* lock_itm_ = nullptr;
    QAction* plan_itm_ = nullptr;
    QAction* index_itm_ = nullptr;
    QAction* about_itm_ = nullptr;
};

} // namespace horavia
