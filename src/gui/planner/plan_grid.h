#pragma once
// The planner's hours: one strip of cells per city, an hour a cell, coloured
// by whether the hour is working, waking or night time there; the chosen
// hour's column is framed. Each cell's text, tooltip and accessible text say
// the city, its time and the kind of hour, so a screen reader reads it.

#include <QColor>
#include <QPoint>
#include <QTableWidget>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "timecalc/planner.h"

namespace horavia {

class cell_delegate;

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

    // Every hour and every city, the names beside them included, within the
    // room last given to fit_within.
    QSize sizeHint() const override;
    int full_width() const;
    // Every city's strip, in pixels, frame included.
    int full_height() const;
    // Makes the whole day fit `room`, in pixels, with a smaller font when the
    // dialog's own is too big for it. Where even the smallest font leaves
    // more strips than the room's height holds, the strips scroll upwards;
    // the hours never scroll.
    void fit_within(QSize room);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

signals:
    void hour_clicked(int row); // a row of the plan

private:
    // The hours' column width, each strip's height and the names' width, in
    // pixels, for a font.
    struct sizes {
        int column = 0;
        std::vector<int> rows;
        int names = 0;
    };
    void wire_events();
    void fit_height();
    void place_at(int row, int column);
    sizes measure(const QFont& font, bool beside) const;
    int width_of(const sizes& s) const;
    int height_of(const sizes& s) const;
    // The largest font, in points, at which the whole day fits `limit`, the
    // day shifts under their times or beside them; none when even the
    // smallest does not.
    std::optional<double> largest_fit(bool beside, QSize limit) const;
    void apply_font(double points, bool beside);
    void apply_sizes(const sizes& s);
    QFont base_font() const;
    bool scrolls_down() const { return full_height() > room_.height(); }

    cell_delegate* cells_ = nullptr;
    int name_pad_ = 0;                              // what the style adds around the names
    std::set<std::pair<QString, int>> shown_times_; // each time shown and its day shift
    std::vector<bool> shifted_rows_;
    std::optional<std::size_t> chosen_;
    QSize room_{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    QPoint place_{-1, -1}; // the keyboard's cell, column and row, kept while the focus is elsewhere
};

} // namespace horavia
