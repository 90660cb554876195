#include "gui/planner/plan_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cstdlib>

#include "gui/services/text_qt.h"
#include "timecalc/plan_text.h"

namespace horavia {
namespace {

// Private item data, set by set_chosen() and read by the delegate. The roles must differ from each
// other and lie above Qt's own.
constexpr int chosen_role = Qt::UserRole + 1;

constexpr int shift_role = Qt::UserRole + 2;

// Room above and below a cell's text for the keyboard's ring.
constexpr int cell_margin = 3;
// The smallest font the hours shrink to, in points, before they scroll.
constexpr double smallest_points = 6.5;
// Room between a time and its day shift when the shift sits beside it.
constexpr int mark_gap = 2;

// "+1", "-1": drawn small under the time, so a cell is as narrow as its time,
// or beside it where many strips leave each one little height.
QString shift_mark(int day_shift) {
    if (day_shift == 0)
        return {};
    return (day_shift > 0 ? QStringLiteral("+") : QStringLiteral("-")) + QString::number(std::abs(day_shift));
}

QFont mark_font(QFont f) {
    f.setBold(false);
    f.setPointSizeF(f.pointSizeF() * 0.75);
    return f;
}

QString cell_time(std::int32_t minutes, bool hrs24) {
    if (hrs24)
        return to_qstring(plan_clock_text(minutes, true));
    // "9a", "9:30p": the 12-hour form as short as the 24-hour one.
    const std::int32_t h = minutes / 60;
    const std::int32_t m = minutes % 60;
    QString text = QString::number(h % 12 == 0 ? 12 : h % 12);
    if (m != 0)
        text += QStringLiteral(":%1").arg(m, 2, 10, QLatin1Char('0'));
    return (h < 12 ? QCoreApplication::translate("horavia::plan_grid", "%1a")
                   : QCoreApplication::translate("horavia::plan_grid", "%1p"))
        .arg(text);
}

// The room a time and its day shift take in a font, the chosen column's
// bold included: measured without touching the grid, so that a fit can try
// many fonts at the cost of a few text widths each.
class cell_metrics {
public:
    explicit cell_metrics(const QFont& font) : time_(bold(font)), mark_(mark_font(font)), name_(font) {}
    int width(const QString& time, int day_shift, bool beside) const {
        const int mark =
            beside && day_shift != 0 ? mark_gap + mark_.horizontalAdvance(shift_mark(day_shift)) : 0;
        return time_.horizontalAdvance(time) + mark;
    }
    int height(bool shifted, bool beside) const {
        const int plain = time_.height() + 2 * cell_margin;
        return shifted && !beside ? plain + mark_.height() - cell_margin : plain;
    }
    int name_width(const QString& name) const { return name_.horizontalAdvance(name); }

private:
    static QFont bold(QFont f) {
        f.setBold(true);
        return f;
    }
    QFontMetrics time_;
    QFontMetrics mark_;
    QFontMetrics name_;
};

} // namespace

// The toolkit's selection would paint over the colours; the chosen column is
// framed instead, and the cell with the keyboard focus gets a ring of its own.
class cell_delegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    bool marks_beside = false;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool focused = (option.state & QStyle::State_HasFocus) != 0;
        const bool chosen = index.data(chosen_role).toBool();
        const QColor ink = index.data(Qt::ForegroundRole).value<QBrush>().color();
        const QString time = index.data(Qt::DisplayRole).toString();
        const QString mark = shift_mark(index.data(shift_role).toInt());
        painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QBrush>());
        QFont f = option.font;
        f.setBold(chosen);
        const QFontMetrics fm(f);
        const QFontMetrics mark_fm(mark_font(option.font));
        // The time and a shift beside it are centred as one.
        const int beside = marks_beside && !mark.isEmpty() ? mark_gap + mark_fm.horizontalAdvance(mark) : 0;
        const QRect text_box = option.rect.adjusted(0, cell_margin, -beside, 0);
        painter->save();
        painter->setFont(f);
        painter->setPen(ink);
        painter->drawText(text_box, Qt::AlignHCenter | Qt::AlignTop, time);
        painter->restore();
        if (!mark.isEmpty()) {
            painter->save();
            painter->setFont(mark_font(option.font));
            painter->setPen(ink);
            if (beside != 0) {
                const int right = option.rect.center().x() + (fm.horizontalAdvance(time) + beside) / 2 + 1;
                painter->drawText(QRect(right - mark_fm.horizontalAdvance(mark),
                                        option.rect.top() + cell_margin, mark_fm.horizontalAdvance(mark),
                                        mark_fm.height()),
                                  Qt::AlignLeft | Qt::AlignTop, mark);
            } else {
                // The time keeps the top of the cell; the day below it, clear
                // of the tails of its letters ("p").
                painter->drawText(QRect(option.rect.left(), option.rect.top() + cell_margin + fm.height(),
                                        option.rect.width(), mark_fm.height()),
                                  Qt::AlignTop | Qt::AlignHCenter, mark);
            }
            painter->restore();
        }
        if (chosen) {
            painter->save();
            // The cells keep their own colours in every theme, and so does their frame.
            painter->setPen(QPen(Qt::black, 2));
            const QRect r = option.rect.adjusted(1, 0, -1, 0);
            painter->drawLine(r.topLeft(), r.bottomLeft());
            painter->drawLine(r.topRight(), r.bottomRight());
            if (index.row() == 0)
                painter->drawLine(r.topLeft(), r.topRight());
            if (index.row() == index.model()->rowCount() - 1)
                painter->drawLine(r.bottomLeft(), r.bottomRight());
            painter->restore();
        }
        if (focused) {
            painter->save();
            painter->setPen(QPen(ink, 2, Qt::DotLine));
            painter->drawRect(option.rect.adjusted(2, 1, -2, -1));
            painter->restore();
        }
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const cell_metrics m(option.font);
        return {m.width(index.data(Qt::DisplayRole).toString(), index.data(shift_role).toInt(), marks_beside),
                m.height(index.data(shift_role).toInt() != 0, marks_beside)};
    }
};

plan_grid::plan_grid(QWidget* parent) : QTableWidget(parent) {
    setObjectName(QStringLiteral("PlanGrid"));
    setAccessibleName(tr("Hours of the day"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    cells_ = new cell_delegate(this);
    setItemDelegate(cells_);
    horizontalHeader()->hide();
    // The strips' heights are set with the font, as the columns' widths are.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(false);
    // One stop in the dialog's Tab order: the arrows move between the hours,
    // Home and End go to the day's ends.
    setTabKeyNavigation(false);
    wire_events();
}

// The cell under the keyboard's ring tells assistive tools it has the focus,
// so there is one only while the grid has the focus; the place is kept for
// the focus's return.
void plan_grid::place_at(int row, int column) {
    place_ = QPoint(column, row);
    if (hasFocus())
        setCurrentCell(row, column);
}

void plan_grid::focusInEvent(QFocusEvent* event) {
    if (!currentIndex().isValid() && place_.x() >= 0 && place_.x() < columnCount() && place_.y() < rowCount())
        setCurrentCell(std::max(place_.y(), 0), place_.x());
    QTableWidget::focusInEvent(event);
}

void plan_grid::focusOutEvent(QFocusEvent* event) {
    const QModelIndex current = currentIndex();
    if (current.isValid() && event->reason() != Qt::PopupFocusReason) {
        place_ = QPoint(current.column(), current.row());
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    QTableWidget::focusOutEvent(event);
}

void plan_grid::keyPressEvent(QKeyEvent* event) {
    // Enter or Space chooses the hour under the keyboard's ring and stays in the grid;
    // the dialog would otherwise take it as its default button's press.
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && currentIndex().isValid()) {
        emit hour_clicked(currentIndex().column());
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void plan_grid::wire_events() {
    connect(this, &QTableWidget::cellClicked, this, [this](int, int column) { emit hour_clicked(column); });
}

// The legend of the plan dialog takes its colours from here too, so both stay in step.
QColor plan_grid::kind_colour(hour_kind kind) {
    switch (kind) {
    case hour_kind::working:
        return {0x8f, 0xd1, 0x8f}; // green
    case hour_kind::waking:
        return {0xff, 0xee, 0xa8}; // pale yellow
    case hour_kind::night:
        return {0x4a, 0x5a, 0x7a}; // night blue
    }
    // Reached only by a value outside the enumeration; the result is an invalid colour.
    return {};
}

void plan_grid::show_plan(const day_plan& plan, const std::vector<std::string>& names, bool hrs24) {
    // The keyboard's place stays where it was when a city comes or goes.
    const QModelIndex current = currentIndex();
    const QPoint keep = current.isValid() ? QPoint(current.column(), current.row()) : place_;
    clear();
    const int cities = plan.rows.empty() ? 0 : static_cast<int>(plan.rows.front().cells.size());
    setRowCount(cities);
    setColumnCount(static_cast<int>(plan.rows.size()));
    QStringList labels;
    for (int c = 0; c < cities; ++c)
        labels << (static_cast<std::size_t>(c) < names.size() ? to_qstring(names[static_cast<std::size_t>(c)])
                                                              : QString());
    setVerticalHeaderLabels(labels);
    for (int r = 0; r < columnCount(); ++r) {
        const plan_row& row = plan.rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < cities; ++c) {
            const plan_cell& cell = row.cells[static_cast<std::size_t>(c)];
            auto* item = new QTableWidgetItem(cell_time(cell.minutes, hrs24));
            item->setData(shift_role, cell.day_shift);
            item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
            const QColor back = kind_colour(cell.kind);
            item->setBackground(back);
            item->setForeground(cell.kind == hour_kind::night ? QColor(Qt::white) : QColor(Qt::black));
            // "Tokyo, 6:00 am (+1), night", the way the line to copy says it.
            QString spoken = labels.value(c) + QStringLiteral(", ") +
                             to_qstring(plan_clock_text(cell.minutes, hrs24)) +
                             to_qstring(day_shift_text(cell.day_shift)) + QStringLiteral(", ") +
                             QString::fromUtf8(hour_kind_word(cell.kind));
            if (cell.dst)
                spoken += tr(", daylight saving");
            item->setData(Qt::AccessibleTextRole, spoken);
            item->setToolTip(spoken);
            setItem(c, r, item);
        }
    }
    // What the fits measure: each time once, and which strips have a day shift.
    shown_times_.clear();
    shifted_rows_.assign(static_cast<std::size_t>(cities), false);
    for (const plan_row& row : plan.rows) {
        for (std::size_t c = 0; c < row.cells.size() && c < shifted_rows_.size(); ++c) {
            shown_times_.emplace(cell_time(row.cells[c].minutes, hrs24), row.cells[c].day_shift);
            shifted_rows_[c] = shifted_rows_[c] || row.cells[c].day_shift != 0;
        }
    }
    apply_sizes(measure(font(), cells_->marks_beside));
    set_chosen(chosen_);
    if (keep.x() >= 0 && rowCount() > 0 && columnCount() > 0)
        place_at(std::clamp(keep.y(), 0, rowCount() - 1), std::clamp(keep.x(), 0, columnCount() - 1));
    fit_height();
    updateGeometry();
}

plan_grid::sizes plan_grid::measure(const QFont& font, bool beside) const {
    const cell_metrics m(font);
    // Every hour as wide as the widest, so the strips line up as a clock face would.
    int widest = 0;
    for (const auto& [time, day_shift] : shown_times_)
        widest = std::max(widest, m.width(time, day_shift, beside));
    // The style's text margins on both sides, and a little air so the bold time is never elided.
    const int pad = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 4;
    sizes out;
    out.column = widest + pad;
    int names = 0;
    for (int c = 0; c < rowCount(); ++c) {
        out.rows.push_back(m.height(shifted_rows_[static_cast<std::size_t>(c)], beside));
        if (const QTableWidgetItem* h = verticalHeaderItem(c))
            names = std::max(names, m.name_width(h->text()));
    }
    out.names = names + name_pad_;
    return out;
}

int plan_grid::width_of(const sizes& s) const {
    int w = s.names + s.column * columnCount() + 2 * frameWidth();
    if (height_of(s) > room_.height())
        w += verticalScrollBar()->sizeHint().width();
    return w;
}

int plan_grid::height_of(const sizes& s) const {
    int h = 2 * frameWidth();
    for (int r : s.rows)
        h += r;
    return h;
}

int plan_grid::full_width() const {
    const int down = scrolls_down() ? verticalScrollBar()->sizeHint().width() : 0;
    return verticalHeader()->sizeHint().width() + horizontalHeader()->length() + 2 * frameWidth() + down;
}

int plan_grid::full_height() const {
    return verticalHeader()->length() + 2 * frameWidth();
}

void plan_grid::fit_within(QSize room) {
    // The whole day in view beats the reader's font size by a point or two:
    // a scroll bar would hide the hours that matter most at the day's ends,
    // and a dialog taller than the screen its buttons. Where the strips are
    // many, the day shifts beside their times save height for width; the
    // arrangement that keeps the bigger font wins.
    room_ = room;
    const std::optional<double> under = largest_fit(false, room);
    const std::optional<double> beside = largest_fit(true, room);
    if (under && (!beside || *under >= *beside))
        apply_font(*under, false);
    else if (beside)
        apply_font(*beside, true);
    else if (const std::optional<double> wide = largest_fit(false, QSize(room.width(), QWIDGETSIZE_MAX)))
        apply_font(*wide, false); // more strips than any font fits: they scroll, the hours still do not
    else
        apply_font(std::min(base_font().pointSizeF(), smallest_points), false);
    fit_height();
    updateGeometry();
}

std::optional<double> plan_grid::largest_fit(bool beside, QSize limit) const {
    const QFont base = base_font();
    for (double points = base.pointSizeF(); points >= std::min(base.pointSizeF(), smallest_points);
         points -= 0.5) {
        QFont f = base;
        f.setPointSizeF(points);
        const sizes s = measure(f, beside);
        if (width_of(s) <= limit.width() && height_of(s) <= limit.height())
            return points;
    }
    return std::nullopt;
}

void plan_grid::apply_font(double points, bool beside) {
    QFont f = base_font();
    f.setPointSizeF(points);
    cells_->marks_beside = beside;
    if (font() != f)
        setFont(f);
    apply_sizes(measure(f, beside));
}

void plan_grid::apply_sizes(const sizes& s) {
    for (int r = 0; r < columnCount(); ++r)
        setColumnWidth(r, s.column);
    for (int c = 0; c < rowCount() && static_cast<std::size_t>(c) < s.rows.size(); ++c)
        verticalHeader()->resizeSection(c, s.rows[static_cast<std::size_t>(c)]);
    // The names' column is the style's, around the names: what it adds is
    // learnt here for the next measure.
    int names = 0;
    const QFontMetrics fm(font());
    for (int c = 0; c < rowCount(); ++c) {
        if (const QTableWidgetItem* h = verticalHeaderItem(c))
            names = std::max(names, fm.horizontalAdvance(h->text()));
    }
    name_pad_ = std::max(name_pad_, verticalHeader()->sizeHint().width() - names);
    viewport()->update();
}

QFont plan_grid::base_font() const {
    return parentWidget() != nullptr ? parentWidget()->font() : QApplication::font();
}

void plan_grid::fit_height() {
    // The strips and nothing below them, with room for the scroll bar only when the day is wider than the
    // grid.
    const bool down = scrolls_down();
    setVerticalScrollBarPolicy(down ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const int width = contentsRect().width() - verticalHeader()->width() -
                      (down ? verticalScrollBar()->sizeHint().width() : 0);
    const bool scrolls = horizontalHeader()->length() > width;
    const int height =
        std::min(full_height(), room_.height()) + (scrolls ? horizontalScrollBar()->sizeHint().height() : 0);
    if (height != this->height() || minimumHeight() != height)
        setFixedHeight(height);
}

void plan_grid::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    fit_height();
}

QSize plan_grid::sizeHint() const {
    return {full_width(), std::min(full_height(), room_.height())};
}

void plan_grid::set_chosen(std::optional<std::size_t> row) {
    chosen_ = row && *row < static_cast<std::size_t>(columnCount()) ? row : std::nullopt;
    for (int r = 0; r < columnCount(); ++r) {
        const bool on = chosen_ && static_cast<std::size_t>(r) == *chosen_;
        for (int c = 0; c < rowCount(); ++c) {
            if (QTableWidgetItem* i = item(c, r))
                i->setData(chosen_role, on);
        }
    }
    if (chosen_) {
        // The keyboard starts on the framed hour.
        place_at(std::max(hasFocus() ? currentRow() : place_.y(), 0), static_cast<int>(*chosen_));
        scrollToItem(item(0, static_cast<int>(*chosen_)));
    }
}

} // namespace horavia
