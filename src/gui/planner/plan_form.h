#pragma once
// The Plan dialog: the hours of the displayed day at the home city beside the
// same moments at the There city and any cities ticked in its list, coloured
// working, waking or night; the hours where all are working in words; the
// chosen hour as a line to copy or as a calendar event to save. Clicking an
// hour sets the Here clock to it.
//
// Everything shown is computed by the core planner (timecalc/planner.h). It
// writes nothing of the model; it keeps the ticked cities and the working
// hours in the opener's planner_state, for its next opening in this run.

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/app_state.h"
#include "platform/services.h"
#include "timecalc/planner.h"
#include "timecalc/shown_moment.h"

class QLabel;
class QPushButton;
class QSpinBox;

namespace horavia {

// What the Plan dialog remembers from one opening to the next (not saved
// between runs): the cities ticked beside the home and the There city, by
// their table names (Windows-1252) so that a deleted city drops out, and the
// working hours.
struct planner_state {
    std::vector<std::string> ticked_names;
    std::int32_t work_from_hour = 8;
    std::int32_t work_to_hour = 18;
};

class plan_city_list;
class plan_grid;

class plan_form : public QDialog {
    Q_OBJECT

public:
    // `moment` is what the clocks show: the day planned is its Here date,
    // the hour first chosen its Here time; `set_here` sets the Here clock to
    // minutes after midnight.
    // `memory` must outlive the dialog.
    plan_form(app_state& state, planner_state& memory, const services& sv, const shown_moment& moment,
              std::function<void(std::int32_t)> set_here, QWidget* parent = nullptr);

    // Handlers that tests drive directly, each as its event runs it.
    void plan_grid_hour_clicked(int row);
    void copy_button_click();
    void calendar_button_click();
    // Asks where the chosen hour's event goes: the file's path, or "" when
    // the person cancels. The real file dialog unless a test sets its own.
    using save_path_asker = std::function<QString(QWidget* parent, const QString& suggested)>;
    void set_save_path_asker(save_path_asker ask) { ask_save_path_ = std::move(ask); }
    // Sizes the dialog to show every hour within `room` pixels, as it does
    // for the screen it opens on.
    void fit_to(QSize room);

    const day_plan& plan() const { return plan_; }
    plan_city_list* city_list() { return cities_; }
    plan_grid* grid() { return grid_; }

private:
    void build_layout();
    void wire_events();
    void replan();
    void show_chosen();
    void fit_to_screen();
    void keep_on_screen(const QRect& area);
    // The dialog's width as its layout wants it, within `room`; its height
    // at a width, wrapped lines included.
    int wanted_width(QSize room);
    int height_at(int width);

    app_state& state_;
    planner_state& memory_;
    const services& sv_;
    std::function<void(std::int32_t)> set_here_;
    save_path_asker ask_save_path_;
    civil_date date_;
    std::int32_t here_minutes_;
    day_plan plan_;
    std::vector<std::string> names_;

    // Controls, named as their objectName.
    QLabel* date_label_ = nullptr;
    plan_grid* grid_ = nullptr;
    plan_city_list* cities_ = nullptr;
    QSpinBox* work_from_spin_ = nullptr;
    QSpinBox* work_to_spin_ = nullptr;
    QLabel* overlap_label_ = nullptr;
    QLabel* hour_label_ = nullptr;
    QPushButton* copy_button_ = nullptr;
    QPushButton* calendar_button_ = nullptr;
    QPushButton* close_button_ = nullptr;
};

// The main window's Plan command: a dialog for this one opening, shown
// modally and released when it has closed.
void run_plan_dialog(app_state& state, planner_state& memory, const services& sv, const shown_moment& moment,
                     std::function<void(std::int32_t)> set_here, QWidget* parent);

} // namespace horavia
