#pragma once
// The city dialog: adds a city to the city table or edits the current city.
// A new dialog is made for every opening; what it remembers between openings
// lives in a city_dialog_state that the opener keeps.
//
// A find field above the lists fills the fields from the catalogue of the
// world's cities (city_find_field); the user may still change them.
//
// Open it with exec(): for adding with a full table it shows "Maximum number
// of cities reached!" instead and returns Rejected without appearing. OK
// stores the fields (an error is shown and nothing is stored) and closes the
// dialog either way; Cancel, Escape and the close box store nothing.

#include <QDialog>

#include <cstdint>
#include <functional>

#include "data/app_state.h"
#include "data/city_edit.h"
#include "data/city_find.h"
#include "data/data_files.h"
#include "platform/services.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace horavia {

class city_find_field;

// How the dialog reaches the map's markers: painting one over and drawing
// one (both by city index). Either may be empty.
struct city_markers {
    std::function<void(std::int32_t)> wipe_location;
    std::function<void(std::int32_t)> draw_location;
};

class add_city_form : public QDialog {
    Q_OBJECT

public:
    // `map` is the map area whose size the city file measures positions by.
    // `memory` must outlive the dialog.
    add_city_form(app_state& state, city_dialog_state& memory, const services& sv, city_dialog_mode mode,
                  map_size map, city_markers markers = {}, QWidget* parent = nullptr);

    int exec() override;
    // Editing: the current city's marker is drawn again whenever the dialog
    // closes; it was painted over when the dialog opened.
    void done(int result) override;

    // Handlers.
    void form_show();
    void country_list_box_click();
    void zone_list_box_click();
    void ok_bit_btn_click();
    // A city chosen in the find field: its values go into the fields and lists.
    void city_find_choose(const found_city& found);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build_layout();
    void fit_buttons();
    void add_find_field();
    void fill_lists();
    void show_fields(const city_fields& fields);

    app_state& state_;
    city_dialog_state& memory_;
    const services& sv_;
    city_dialog_mode mode_;
    map_size map_;
    city_markers markers_;
    bool shown_ = false;

    // Controls, named as their objectName.
    QLabel* country_label_ = nullptr;
    QLabel* country_val_label_ = nullptr;
    QListWidget* country_list_box_ = nullptr;
    QLabel* zone_label_ = nullptr;
    QLabel* zone_val_label_ = nullptr;
    QListWidget* zone_list_box_ = nullptr;
    QLabel* city_label_ = nullptr;
    QLineEdit* city_edit_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* x_label_ = nullptr;
    QLineEdit* x_edit_ = nullptr;
    QLabel* y_label_ = nullptr;
    QLineEdit* y_edit_ = nullptr;
    QPushButton* ok_bit_btn_ = nullptr;
    QPushButton* cancel_bit_btn_ = nullptr;
    city_find_field* find_field_ = nullptr; // owns CityFindEdit and its drop-down
};

// Add City and Edit City of the main window: a dialog for this one opening,
// shown modally and released when it has closed.
void run_city_dialog(app_state& state, city_dialog_state& memory, const services& sv, city_dialog_mode mode,
                     map_size map, city_markers markers, QWidget* parent);

} // namespace horavia
