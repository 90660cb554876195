#pragma once
// The main window: the map with its markers, the Here and There clocks, the
// date controls and the search line. Handlers are grouped by concern in
// main_layout.cpp, main_settings.cpp, main_clocks.cpp, main_update.cpp and
// main_map_events.cpp.

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "data/app_state.h"
#include "map/map_obj.h"
#include "platform/services.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace horavia {

class up_down;
class paint_box;
class help_viewer;

// The five controls, six presets and labels of one clock panel.
struct clock_controls {
    QFrame* panel = nullptr;
    QLabel* label = nullptr;
    QLineEdit* hrs_edit = nullptr;
    up_down* hrs_updown = nullptr;
    QLineEdit* mins_edit = nullptr;
    up_down* mins_updown = nullptr;
    QPushButton* ampm_button = nullptr;
    std::array<QPushButton*, 6> buttons{};  // index = the button's number; tags in preset_tags
    QLabel* dow_label = nullptr;
    QLabel* daysav_label = nullptr;
    QFrame* bevel = nullptr;
};

// Tags of the preset buttons 0..5: Now, then 6, 9, 12, 15 and 18 o'clock as hours * 100.
inline constexpr std::array<std::int32_t, 6> preset_tags{-1, 600, 900, 1200, 1500, 1800};

class main_form : public QMainWindow {
    Q_OBJECT

public:
    // `app_dir` is the program's directory with a trailing '/'; every data,
    // picture, settings and help file is named relative to it.
    main_form(app_state& state, const services& sv, const QString& app_dir, QWidget* parent = nullptr);
    ~main_form() override;  // runs form_destroy

    // Whether the application counts as active; Qt's application state unless a test sets it.
    void set_activity_probe(std::function<bool()> probe) { app_active_ = std::move(probe); }

    // The application title: what the desktop shows for the running program.
    // On X11 the window name carries it after the caption.
    const QString& application_title() const { return app_title_; }
    int title_writes() const { return title_writes_; }
    bool hints_enabled() const { return hints_on_; }

    // Start-up and shut-down.
    void form_create();
    void form_show();
    void form_destroy();
    void load_settings();
    void save_settings();
    void init_clocks();
    void init_date();

    // The update cycle.
    void update_time(map_point point);
    void read_display_date();
    std::int32_t get_time_from_display(bool here);
    void set_time_display(std::int32_t hours, std::int32_t minutes, bool am, bool here);
    void set_time_edit(up_down* updown);
    void here_button_click(QPushButton* button);
    void there_button_click(QPushButton* button);
    void edit_change(QLineEdit* edit);

    // Map events and the timer.
    void map_paint_box_mouse_move(int x, int y);
    void map_paint_box_click();
    void map_paint_box_paint();
    void clock_timer_timer();

    // Menu commands.
    void hints_itm_click();
    void index_itm_click();
    void close_bit_btn_click();

    map_obj* map() { return map_obj_.get(); }
    paint_box* map_paint_box() { return MapPaintBox; }
    const clock_controls& here_clock() const { return here_; }
    const clock_controls& there_clock() const { return there_; }
    bool has_world_bitmap() const { return world_bitmap_.has_value(); }
    QMenu* map_popup_menu() { return MapPopupMenu; }

protected:
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Layout (main_layout.cpp).
    void build_layout();
    void build_map_panel(QWidget* client);
    void build_info_panel(QWidget* map_panel);
    void build_clock_panel(QWidget* client, clock_controls& c, bool here);
    void build_menus();
    void connect_events();

    // Helpers.
    void guarded(const std::function<void()>& step);
    clock_controls& clock(bool here) { return here ? here_ : there_; }
    void preset_click(QPushButton* button, bool here);
    map_point city_pos(std::int32_t city_ind) const;
    void apply_labels();
    void set_application_title(const QString& title);
    void bring_indices_into_table();
    void set_caption_colours();

    app_state& state_;
    const services& sv_;
    QString app_dir_;
    QString help_file_;
    std::function<bool()> app_active_;
    QString app_title_;
    int title_writes_ = 0;
    bool hints_on_ = true;
    bool shown_once_ = false;
    bool popup_enabled_ = true;
    bool destroyed_ = false;

    std::unique_ptr<map_obj> map_obj_;
    std::optional<QImage> world_bitmap_;
    help_viewer* help_ = nullptr;

    // Controls, named as their objectName.
    QFrame* MapPanel = nullptr;
    QFrame* InfoPanel = nullptr;
    paint_box* MapPaintBox = nullptr;
    QPushButton* CloseBitBtn = nullptr;
    QLabel* LocationLabel = nullptr;
    QLabel* LocationValLabel = nullptr;
    QLabel* SearchLabel = nullptr;
    QLineEdit* SearchEdit = nullptr;
    QPushButton* SearchButton = nullptr;
    QLabel* DayLabel = nullptr;
    QLineEdit* DayEdit = nullptr;
    up_down* DayUpDown = nullptr;
    QLabel* MonthLabel = nullptr;
    QLineEdit* MonthEdit = nullptr;
    up_down* MonthUpDown = nullptr;
    clock_controls here_;
    clock_controls there_;
    QAction* HintsItm = nullptr;
    QAction* IndexItm = nullptr;
    QAction* AboutItm = nullptr;
    QMenu* MapPopupMenu = nullptr;
    QTimer ClockTimer;
};

} // namespace horavia
