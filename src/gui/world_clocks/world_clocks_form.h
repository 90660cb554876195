#pragma once
// The World Clocks window: one row per pinned clock at the moment the Here
// clock shows, the home city's first, beside the main window and not modal.
//
// The window keeps no clocks of its own: it shows state.pinned and changes
// it, saving the file after each change (data/pinned_clocks_file.h), and
// tells the main window through on_pins_changed so that the rows and the
// map's markers follow. Every action has its key: Delete unpins, F2 renames,
// Alt+Up and Alt+Down move a clock, a drag moves it too, and the find field
// above the list pins any city of the catalogue.

#include <QTreeWidget>
#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/app_state.h"
#include "platform/services.h"
#include "timecalc/world_clocks.h"

class QPushButton;

namespace horavia {

class city_find_field;

// The list of rows. A drop is turned into a move of the clock dragged, so
// that no row can land inside another or above the home city's.
class clocks_list : public QTreeWidget {
    Q_OBJECT

public:
    explicit clocks_list(QWidget* parent);
    // Called with the row dragged and the row it is to take.
    void on_move(std::function<void(int from, int to)> move) { move_ = std::move(move); }
    // The current row let go at `pos` of the viewport: above the row there
    // when over its upper half, below it over its lower half, last below all rows.
    void drop_at(QPoint pos);

protected:
    void dropEvent(QDropEvent* event) override;

private:
    std::function<void(int, int)> move_;
};

class world_clocks_form : public QWidget {
    Q_OBJECT

public:
    world_clocks_form(app_state& state, const services& sv, QWidget* main_window);

    // Shows the rows (home row first, then one per pinned clock), touching
    // only the cells whose text changed; returns how many it wrote.
    int show_rows(const std::vector<clock_row>& rows);
    // The pinned clocks changed (here, or reloaded from the file).
    void on_pins_changed(std::function<void()> changed) { pins_changed_ = std::move(changed); }
    // The window was shown or closed by the user.
    void on_open_changed(std::function<void(bool)> changed) { open_changed_ = std::move(changed); }

    // Actions, as their keys and buttons run them. Rows count the home row:
    // pinned clock i is row i + 1.
    void pin(pinned_clock clock);
    void unpin_row(int row);
    void rename_row(int row, const QString& label);
    void move_row(int from, int to);
    int current_row() const;

    clocks_list* list() const { return clocks_list_; }
    city_find_field* find_field() const { return find_field_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Escape closes the window, as it would a dialog (the find field's
    // drop-down takes it first while open).
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void pins_changed(int current);
    void update_buttons();
    void label_edited(QTreeWidgetItem* item);
    void keep_least_widths();
    void fit_columns();

    app_state& state_;
    const services& sv_;
    std::function<void()> pins_changed_;
    std::function<void(bool)> open_changed_;
    bool filling_ = false;              // the rows are being written, not edited by the user
    std::array<int, 8> least_widths_{}; // pixels, a column each: its width at the least

    clocks_list* clocks_list_ = nullptr;
    city_find_field* find_field_ = nullptr;
    QPushButton* unpin_btn_ = nullptr;
    QPushButton* rename_btn_ = nullptr;
    QPushButton* up_btn_ = nullptr;
    QPushButton* down_btn_ = nullptr;
};

// A pinned clock for a city of the list: its name and country, its own zone
// (city.tz), else the zone its zone row names in "zones.tz". None when
// neither names one.
std::optional<pinned_clock> clock_of_city(const app_state& state, std::int32_t city_ind,
                                          const std::vector<std::string>& zone_names);

// A pinned clock for a city the catalogue found. The pinned clocks' file
// holds any script, so the city keeps its name in the user's language
// (`local_name`, UTF-8; "" for none) as Find showed it.
pinned_clock clock_of_match(const app_state& state, const catalogue_match& city,
                            const std::string& local_name = {});

} // namespace horavia
