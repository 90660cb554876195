#pragma once
// The city dialog's find field: a line to type a city's name into, the
// catalogue cities it matches in a list that drops down below it, and a
// notice line where the catalogue cannot help. Choosing a city (a click, or
// the arrow keys and Enter) hands it to the dialog, which fills its fields.
//
// The catalogue is read at the first text long enough to search, not when the
// dialog opens. One that cannot be read is tried once per opening: the notice
// says why, and the rest of the dialog works as without the field.

#include <QObject>
#include <QRect>

#include <functional>
#include <vector>

#include "data/app_state.h"
#include "data/city_catalogue.h"
#include "data/city_find.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QWidget;

namespace horavia {

class city_find_field : public QObject {
    Q_OBJECT

public:
    // Places the caption, the edit and the drop-down on `dialog`: the edit at
    // `edit_place`, the drop-down below it down to `list_bottom` at most.
    city_find_field(QWidget* dialog, app_state& state, QRect edit_place, int list_bottom);
    // The catalogue goes when the last find field does, and the cities'
    // names in the user's language with it.
    ~city_find_field() override;

    QLineEdit* edit() const { return city_find_edit_; }
    // Called with the city chosen, and its name in the user's language where
    // there is one; the drop-down has closed by then.
    void on_choose(std::function<void(const found_city&)> choose) { choose_ = std::move(choose); }

    // Handlers.
    void city_find_edit_change();
    void city_find_list_click(int row);

protected:
    // The edit keeps the focus while the arrows move in the drop-down, Enter
    // chooses in it (or closes the notice) and Escape closes it before the
    // dialog sees either key; with nothing open they are OK and Cancel.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const city_catalogue* catalogue();
    void show_matches();
    void show_notice(const QString& text);
    void close_drop_down();
    bool drop_down_open() const;
    void move_in_list(int rows);
    void highlight(int row);

    app_state& state_;
    std::function<void(const found_city&)> choose_;
    std::vector<found_city> matches_;
    bool failed_ = false; // the catalogue could not be read in this opening
    QString failure_;
    // The cities' names in the user's language; null under English, or where
    // they could not be read in this opening (said once on standard error).
    const city_names* names_ = nullptr;
    bool names_tried_ = false;
    int list_bottom_ = 0;

    // Controls, named as their objectName.
    QLabel* city_find_label_ = nullptr;
    QLineEdit* city_find_edit_ = nullptr;
    QListWidget* city_find_list_ = nullptr;
    QLabel* city_find_notice_label_ = nullptr;
};

} // namespace horavia
