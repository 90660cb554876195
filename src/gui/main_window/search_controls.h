#pragma once
// The city search of the information panel: the search edit and the Next
// button. Every change of the text searches from the first city, Next (and
// Ctrl+N) on from the last match; a match is handed to the window, which
// makes it the current city. Its handlers run through the error guard.

#include <QCoreApplication>
#include <QObject>

#include <cstdint>
#include <functional>

#include "data/tables.h"
#include "platform/services.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace horavia {

class push_button;

class search_controls : public QObject {
    Q_DECLARE_TR_FUNCTIONS(search_controls)

public:
    // Builds the controls on the information panel, at their places. `found`
    // makes a matching city current; when it throws, the search is over all
    // the same.
    search_controls(QWidget* info_panel, const tables& data, const services& sv,
                    std::function<void(std::int32_t city_ind)> found);

    QLabel* search_label() const { return search_label_; }
    QLineEdit* search_edit() const { return search_edit_; }
    push_button* search_button() const { return search_button_; }

    // Whether a pointer move over the object belongs to the panel: the label
    // and the Next button (not the edit).
    bool is_move_target(const QObject* object) const;

    // Next, and Ctrl+N whether Next is enabled or not: on from the last match.
    // Throws what `found` throws.
    void search_button_click();

    // The city Next starts from, and whether a search is running (a match's
    // recomputation can change the text, which starts no second search).
    std::int32_t next_ind() const { return search_next_ind_; }
    bool searching() const { return searching_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit_row();
    void wire_events();
    void search_edit_change();
    void search(std::int32_t start);

    const tables& data_;
    const services& sv_;
    std::function<void(std::int32_t)> found_;
    bool searching_ = false;
    std::int32_t search_next_ind_ = 0;
    QLabel* search_label_ = nullptr;
    QLineEdit* search_edit_ = nullptr;
    push_button* search_button_ = nullptr;
};

} // namespace horavia
