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

constexpr int chosen_role = Qt::UserRole + 1;

constexpr int shift_role = Qt::UserRole + 2;

// Room above and below a cell's text for the keyboard's ring.
constexpr int cell_margin = 3;

// "+1", "-1": drawn small under the time, so a cell is as narrow as its time.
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

// The toolkit's selection would paint over the colours; the chosen column is
// framed instead, and the cell with the keyboard focus gets a ring of its own.
class cell_delegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool focused = (option.state & QStyle::State_HasFocus) != 0;
        const bool chosen = index.data(chosen_role).toBool();
        const QColor ink = index.data(Qt::ForegroundRole).value<QBrush>().color();
        painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QBrush>());
        painter->save();
        QFont f = option.font;
        f.setBold(chosen);
        painter->setFont(f);
        painter->setPen(ink);
        painter->drawText(option.rect.adjusted(0, cell_margin, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
        const QString mark = shift_mark(index.data(shift_role).toInt());
        if (!mark.isEmpty()) {
            // The time keeps the top of the cell; the day below it.
            painter->save();
            painter->setFont(mark_font(option.font));
            painter->setPen(ink);
            painter->drawText(option.rect.adjusted(0, 0, 0, -2), Qt::AlignBottom | Qt::AlignHCenter, mark);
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
        QFont bold = option.font;
        bold.setBold(true);
        const QFontMetrics fm(bold);
        QSize size(fm.horizontalAdvance(index.data(Qt::DisplayRole).toString()),
                   fm.height() + 2 * cell_margin);
        if (index.data(shift_role).toInt() != 0)
            size.rheight() += QFontMetrics(mark_font(option.font)).height() - cell_margin;
        return size;
    }
};

} // namespace

plan_grid::plan_grid(QWidget* parent) : QTableWidget(parent) {
    setObjectName(QStringLiteral("PlanGrid"));
    setAccessibleName(tr("Hours of the day"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setItemDelegate(new cell_delegate(this));
    horizontalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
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

QColor plan_grid::kind_colour(hour_kind kind) {
    switch (kind) {
    case hour_kind::working:
        return {0x8f, 0xd1, 0x8f}; // green
    case hour_kind::waking:
        return {0xff, 0xee, 0xa8}; // pale yellow
    case hour_kind::night:
        return {0x4a, 0x5a, 0x7a}; // night blue
    }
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
    size_columns();
    set_chosen(chosen_);
    if (keep.x() >= 0 && rowCount() > 0 && columnCount() > 0)
        place_at(std::clamp(keep.y(), 0, rowCount() - 1), std::clamp(keep.x(), 0, columnCount() - 1));
    fit_height();
    updateGeometry();
}

void plan_grid::size_columns() {
    // Every hour as wide as the widest, so the strips line up as a clock face would.
    int widest = 0;
    QFont bold = font();
    bold.setBold(true); // the chosen column's text
    const QFontMetrics fm(bold);
    for (int r = 0; r < columnCount(); ++r) {
        for (int c = 0; c < rowCount(); ++c)
            widest = std::max(widest, fm.horizontalAdvance(item(c, r)->text()));
    }
    // The style's text margins on both sides, and a little air so the bold time is never elided.
    const int pad = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 4;
    for (int r = 0; r < columnCount(); ++r)
        setColumnWidth(r, widest + pad);
}

int plan_grid::full_width() const {
    return verticalHeader()->sizeHint().width() + horizontalHeader()->length() + 2 * frameWidth();
}

void plan_grid::fit_within(int width) {
    // The whole day in view beats the reader's font size by a point or two:
    // a scroll bar would hide the hours that matter most at the day's ends.
    QFont f = parentWidget() != nullptr ? parentWidget()->font() : QApplication::font();
    setFont(f);
    size_columns();
    while (full_width() > width && f.pointSizeF() > 6.5) {
        f.setPointSizeF(f.pointSizeF() - 0.5);
        setFont(f);
        size_columns();
    }
    fit_height();
    updateGeometry();
}

void plan_grid::fit_height() {
    // The strips and nothing below them, with room for the scroll bar only when the day is wider than the
    // grid.
    const int frame = 2 * frameWidth();
    const int width = contentsRect().width() - verticalHeader()->width();
    const bool scrolls = horizontalHeader()->length() > width;
    const int height =
        verticalHeader()->length() + frame + (scrolls ? horizontalScrollBar()->sizeHint().height() : 0);
    if (height != this->height() || minimumHeight() != height)
        setFixedHeight(height);
}

void plan_grid::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    fit_height();
}

QSize plan_grid::sizeHint() const {
    return {full_width(), verticalHeader()->length() + 2 * frameWidth()};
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
