#pragma once
// The planner's hours: one strip of cells per city, an hour a cell, coloured
// by whether the hour is working, waking or night time there; the chosen
// hour's column is framed. Each cell's text, tooltip and accessible text say
// the city, its time and the kind of hour, so a screen reader reads it.

#include <QColor>
#include <QPoint>
#include <QTableWidget>

#include <optional>
#include <string>
#include <vector>

#include "timecalc/planner.h"

namespace horavia {

class plan_grid : public QTableWidget {
    Q_OBJECT

public:
    explicit plan_grid(QWidget* parent = nullptr);

    // One row per city (names[i] for zone i, UTF-8), one column per row of the plan.
    void show_plan(const day_plan& plan, const std::vector<std::string>& names, bool hrs24);
    // Frames the column of plan row `row`; none frames nothing.
    void set_chosen(std::optional<std::size_t> row);
    std::optional<std::size_t> chosen() const { return chosen_; }

    static QColor kind_colour(hour_kind kind);

    // Every hour and every city, the names beside them included.
    QSize sizeHint() const override;
    int full_width() const;
    // Makes the whole day fit `width` pixels, with a smaller font when the
    // dialog's own is too wide for it.
    void fit_within(int width);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

signals:
    void hour_clicked(int row); // a row of the plan

private:
    void wire_events();
    void fit_height();
    void size_columns();
    void place_at(int row, int column);

    std::optional<std::size_t> chosen_;
    QPoint place_{-1, -1}; // the keyboard's cell, column and row, kept while the focus is elsewhere
};

} // namespace horavia
