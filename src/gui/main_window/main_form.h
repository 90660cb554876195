#pragma once
// The main window: the map with its markers, the Here and There clocks, the
// date controls and the search line.
//
// It is a composer: its parts own their controls, their state and their
// events, and talk to it through the model and signals: the two clocks
// (clock_pair: the input clock, the presets, the time written onto a clock)
// with a panel each (clock_panel), the date controls (date_controls), the
// search (search_controls), the keyboard (keyboard_entry), the focus that
// follows the pointer (pointer_focus), the map's right-button menu
// (city_commands), the menu bar (window_menus), the map's picture
// (map_picture), the clock timer with the title (clock_ticker), the World
// Clocks with the panel's icon (world_clocks_link) and the names assistive
// tools read (control_names). What is left is the window's own, grouped by
// concern, one file each, with the update cycle and the clock timer's tick
// in main_form.cpp itself:
//   main_layout.cpp         the controls at their places
//   main_parts.cpp          the parts' signals: what they ask of the window
//   main_startup.cpp        start-up, settings and shut-down
//   main_map_events.cpp     pointer, click and paint of the map, day and night, the close button
//   main_planner.cpp        the Plan command and the hour it puts on the Here clock
// The event filter sees the events of this window's controls only and
// passes them to the part they belong to.

#include <QMainWindow>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "data/app_state.h"
#include "gui/main_window/update_inputs.h"
#include "gui/planner/plan_form.h"
#include "map/map_obj.h"
#include "platform/services.h"

class QFrame;
class QLabel;
class QPushButton;

namespace horavia {

class city_commands;
class clock_pair;
class clock_ticker;
class date_controls;
class keyboard_entry;
class map_picture;
class paint_box;
class pointer_focus;
class search_controls;
class spoken_changes;
class window_menus;
class world_clocks_link;

class main_form : public QMainWindow {
    Q_OBJECT

public:
    // `app_dir` is the program's directory with a trailing '/'; every data,
    // picture, settings and help file is named relative to it.
    main_form(app_state& state, const services& sv, const QString& app_dir, QWidget* parent = nullptr);
    ~main_form() override; // runs form_destroy

    // The parts, for tests that read or drive them as the window does. A
    // control is found by its objectName (findChild).
    struct part_refs {
        paint_box* map_paint_box;
        const clock_pair& clocks;
        const keyboard_entry& entry;
        const pointer_focus& focus;
        const search_controls& search;
        window_menus& menus;
        clock_ticker& ticker;
        const map_picture& picture;
        const city_commands& city;
    };
    part_refs parts() const;

    // Handlers that tests drive directly, each as its event runs it.
    void update_time(map_point point);
    void map_paint_box_mouse_move(int x, int y);
    void map_paint_box_click();
    void clock_timer_timer();
    // As if the Here clock had been set by hand (the planner's chosen hour).
    void set_here_minutes(std::int32_t minutes);

protected:
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Layout (main_layout.cpp).
    void build_layout();
    void build_map_panel(QWidget* client);
    void build_info_panel(QWidget* map_panel);

    // Start-up, settings and shut-down (main_startup.cpp).
    void form_create();
    void form_show();
    void form_destroy();
    void load_settings();

    // The update cycle and the timer (main_form.cpp).
    void read_display_date();
    void apply_labels();
    // Whether update_time(point) would only repeat the last pass. Sets
    // state.sel.curr_pos to `point`, as the pass would.
    bool pass_would_repeat(map_point point);

    // The map and its options (main_map_events.cpp, main_planner.cpp).
    void wire_map_events();
    void map_paint_box_paint();
    void day_night_itm_click();
    void plan_itm_click();

    // The parts and what they ask of the window (main_parts.cpp).
    void wire_parts();
    void move_via_arrow(arrow_dir direction);
    // update_time for a change by the keyboard: a reader hears the There city and its time when they changed.
    void update_time_spoken(map_point point);
    void form_mouse_move();
    void buttons_released();

    // Helpers.
    void guarded(const std::function<void()>& step);
    map_point city_pos(std::int32_t city_ind) const;

    app_state& state_;
    const services& sv_;
    // The count of location line changes that apply_labels last carried over.
    std::uint32_t location_changes_shown_ = 0;
    bool shown_once_ = false;
    bool destroyed_ = false;
    bool settings_loaded_ = false; // load_settings ran: the settings may be written back

    std::unique_ptr<map_obj> map_obj_;
    // What the last whole pass of update_time read (main_form.cpp).
    std::optional<update_inputs> last_pass_;
    std::unique_ptr<map_picture> picture_;

    // Controls; each one's objectName is its name in the layout (MapPanel, HereHrsEdit, ...).
    QFrame* map_panel_ = nullptr;
    QFrame* info_panel_ = nullptr;
    paint_box* map_paint_box_ = nullptr;
    QPushButton* close_bit_btn_ = nullptr;
    QLabel* location_label_ = nullptr;
    QLabel* location_val_label_ = nullptr;
    std::unique_ptr<search_controls> search_;
    std::unique_ptr<date_controls> date_;
    std::unique_ptr<clock_pair> clocks_;
    std::unique_ptr<pointer_focus> focus_;
    std::unique_ptr<spoken_changes> spoken_;
    std::unique_ptr<city_commands> city_;
    std::unique_ptr<window_menus> menus_;
    std::unique_ptr<clock_ticker> ticker_;
    planner_state plan_memory_; // what the Plan dialog remembers between openings
    std::unique_ptr<keyboard_entry> entry_;

    std::unique_ptr<world_clocks_link> world_;
};

} // namespace horavia
