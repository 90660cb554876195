/*
 * Draws a day plan turned on its side: each plan row, one hour, becomes a grid column, and each
 * city becomes a grid row. In the public calls "row" therefore means a plan row, while item() and
 * setItem() take city first and hour second. show_plan() puts times, colours and day shifts into
 * the items, set_chosen() marks one column through a data role, and the delegate reads those roles
 * to paint the corner mark and the frame. The height is fixed to the strips and fitted again after
 * each resize.
 */
#include "gui/planner/plan_grid.h"

#include <QHeaderView>
#include <QScreen>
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

// "+1", "-1": drawn small in the cell's corner, so a cell is as narrow as its time.
QString shift_mark(int day_shift) {
    if (day_shift == 0)
        return {};
    return (day_shift > 0 ? QStringLiteral("+") : QStringLiteral("-")) + QString::number(std::abs(day_shift));
}

// Used both to paint the mark and to measure the room for it, so the two agree. A 10 point font
// gives 7 points.
QFont mark_font(QFont f) {
    f.setBold(false);
    f.setPointSizeF(f.pointSizeF() * 0.7);
    return f;
}

QString cell_time(std::int32_t minutes, bool hrs24) {
    if (hrs24)
        return to_qstring(plan_clock_text(minutes, true));
    // "9a", "9:30p": the 12-hour form as short as the 24-hour one.
    const std::int32_t h = minutes / 60;
    const std::int32_t m = minutes % 60;
    // Hours 0 and 12 both read as 12: minute 0 gives "12a", 750 gives "12:30p" and 1290 gives
    // "9:30p".
    QString text = QString::number(h % 12 == 0 ? 12 : h % 12);
    if (m != 0)
        text += QStringLiteral(":%1").arg(m, 2, 10, QLatin1Char('0'));
    return text + (h < 12 ? QStringLiteral("a") : QStringLiteral("p"));
}

// The toolkit's selection would paint over the colours; the chosen column is
// framed instead.
class cell_delegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem o(option);
        // Works on a copy of the option, so the unchanged font and palette are still at hand for
        // the mark and the frame.
        o.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        const bool chosen = index.data(chosen_role).toBool();
        if (chosen)
            o.font.setBold(true);
        // The base class paints background and time first; the mark and frame must follow or they
        // would be covered.
        QStyledItemDelegate::paint(painter, o, index);
        const QString mark = shift_mark(index.data(shift_role).toInt());
        if (!mark.isEmpty()) {
            painter->save();
            painter->setFont(mark_font(option.font));
            // Takes the cell's own text colour, so the mark stays readable on the dark night
            // cells.
            painter->setPen(index.data(Qt::ForegroundRole).value<QBrush>().color());
            painter->drawText(option.rect.adjusted(0, 0, -3, 0), Qt::AlignTop | Qt::AlignRight, mark);
            painter->restore();
        }
        if (chosen) {
            // The painter is shared by all cells of the view, so the pen must be put back.
            painter->save();
            painter->setPen(QPen(option.palette.color(QPalette::WindowText), 2));
            // Moved in by one pixel so that the two pixel wide line stays within its cell.
            const QRect r = option.rect.adjusted(1, 0, -1, 0);
            painter->drawLine(r.topLeft(), r.bottomLeft());
            painter->drawLine(r.topRight(), r.bottomRight());
            // Only the first and last city close the frame, so the cells of a column read as one
            // box.
            if (index.row() == 0)
                painter->drawLine(r.topLeft(), r.topRight());
            if (index.row() == index.model()->rowCount() - 1)
                painter->drawLine(r.bottomLeft(), r.bottomRight());
            painter->restore();
        }
    }
};

} // namespace

plan_grid::plan_grid(QWidget* parent) : QTableWidget(parent) {
    setObjectName(QStringLiteral("PlanGrid"));
    setAccessibleName(QStringLiteral("Hours of the day"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setItemDelegate(new cell_delegate(this));
    horizontalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(false);
    wire_events();
}

void plan_grid::wire_events() {
    // The city is dropped: a click in any strip chooses the hour for all of them.
    connect(this, &QTableWidget::cellClicked, this, [this](int, int column) { emit hour_clicked(column); });
    // Enter or Space on the cell with the keyboard focus chooses its hour as a click does.
    connect(this, &QTableWidget::cellActivated, this, [this](int, int column) { emit hour_clicked(column); });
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

// Every plan row must hold at least as many cells as the first, which sets the number of cities.
// An empty plan leaves an empty grid.
void plan_grid::show_plan(const day_plan& plan, const std::vector<std::string>& names, bool hrs24) {
    clear();
    const int cities = plan.rows.empty() ? 0 : static_cast<int>(plan.rows.front().cells.size());
    setRowCount(cities);
    setColumnCount(static_cast<int>(plan.rows.size()));
    QStringList labels;
    // A city without a name gets an empty header instead of a read past the end.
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
            item->setTextAlignment(Qt::AlignCenter);
            const QColor back = kind_colour(cell.kind);
            item->setBackground(back);
            item->setForeground(cell.kind == hour_kind::night ? QColor(Qt::white) : QColor(Qt::black));
            // "Tokyo, 6:00 am (+1), night", the way the line to copy says it.
            QString spoken = labels.value(c) + QStringLiteral(", ") +
                             to_qstring(plan_clock_text(cell.minutes, hrs24)) +
                             to_qstring(day_shift_text(cell.day_shift)) + QStringLiteral(", ") +
                             QString::fromLatin1(hour_kind_word(cell.kind));
            if (cell.dst)
                spoken += QStringLiteral(", daylight saving");
            item->setData(Qt::AccessibleTextRole, spoken);
            item->setToolTip(spoken);
            // The table takes over the item here, and clear() deletes it at the next plan.
            setItem(c, r, item);
        }
    }
    // Every hour as wide as the widest, so the strips line up as a clock face would.
    int widest = 0;
    // Measured in bold even though only one column is bold, so choosing another hour never calls
    // for new widths.
    QFont bold = font();
    bold.setBold(true); // the chosen column's text
    const QFontMetrics fm(bold);
    for (int r = 0; r < columnCount(); ++r) {
        for (int c = 0; c < rowCount(); ++c)
            widest = std::max(widest, fm.horizontalAdvance(item(c, r)->text()));
    }
    const int mark = QFontMetrics(mark_font(font())).horizontalAdvance(QStringLiteral("+1"));
    // The mark's width is added to every column, shifted or not: a widest time of 30 and a mark of
    // 12 give 50 pixels with the margin.
    for (int r = 0; r < columnCount(); ++r)
        setColumnWidth(r, widest + mark + 8);
    // The new items carry no chosen flag, so the choice is applied again; it is dropped if the new
    // plan has too few hours.
    set_chosen(chosen_);
    fit_height();
    // The size hint follows the header lengths, so the layout must be told to ask again.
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
    // Setting the height causes a resize, which comes back here; stopping when nothing differs
    // ends that circle. The minimum is compared too, because a height that happens to fit may not
    // be fixed yet.
    if (height != this->height() || minimumHeight() != height)
        setFixedHeight(height);
}

void plan_grid::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    fit_height();
}

QSize plan_grid::sizeHint() const {
    const int frame = 2 * frameWidth();
    int width = verticalHeader()->sizeHint().width() + horizontalHeader()->length() + frame;
    int height = verticalHeader()->length() + frame;
    if (const QScreen* s = screen()) {
        // At most nine tenths of the free screen, 1728 of 1920 pixels. A day wider than that will
        // scroll, so the scroll bar's height is added.
        const int most = s->availableGeometry().width() * 9 / 10;
        if (width > most) {
            width = most;
            height += horizontalScrollBar()->sizeHint().height();
        }
    }
    return {width, height};
}

void plan_grid::set_chosen(std::optional<std::size_t> row) {
    // An index beyond the last hour counts as no choice, so chosen_ always names an existing
    // column at this point.
    chosen_ = row && *row < static_cast<std::size_t>(columnCount()) ? row : std::nullopt;
    for (int r = 0; r < columnCount(); ++r) {
        // Every column is written, not just the new one, which also clears the mark from the
        // column chosen before.
        const bool on = chosen_ && static_cast<std::size_t>(r) == *chosen_;
        for (int c = 0; c < rowCount(); ++c) {
            if (QTableWidgetItem* i = item(c, r))
                i->setData(chosen_role, on);
        }
    }
    if (chosen_)
        scrollToItem(item(0, static_cast<int>(*chosen_)));
}

} // namespace horavia
