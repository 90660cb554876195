/*
 * Shows the pinned clocks as rows of a tree and turns keys, buttons, drags and edits in place into
 * changes of state_.pinned. An action checks its row, changes the vector and ends in pins_changed,
 * which saves, tells the owner through the callback and then picks the current row. The rows are
 * not patched by the actions: show_rows rewrites them from what it is given. Row 0 is the home
 * city's, so the clock at index i stands in row i + 1 throughout. While show_rows writes, filling_
 * is set, so that its own writes are not taken for renames.
 */
#include "gui/world_clocks/world_clocks_form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <utility>

#include "data/city_find.h"
#include "data/shown_names.h"
#include "gui/city_dialog/city_find_field.h"
#include "gui/services/error_guard.h"
#include "gui/services/text_qt.h"
#include "gui/widgets/fixed_layout.h"
#include "platform/errors.h"
#include "platform/text_codec.h"
#include "timecalc/time_diff.h"

namespace horavia {

namespace {

// The order is that of the header labels in build and of least_widths_. The hours must stay last:
// fit_columns stops before band_col, and the header stretches its last section over the width
// left.
enum column : int {
    label_col,
    city_col,
    time_col,
    day_col,
    offset_col,
    zone_col,
    summer_col,
    band_col,
    columns
};
static_assert(columns == 8, "least_widths_ holds a width for each column");

// The window cannot be resized, and build places everything from these two. The list runs from y =
// 36 for 310 - 78 = 232 pixels, to 268, and the buttons stand at 310 - 35 = 275.
constexpr int form_width = 680;
constexpr int form_height = 310;

// Counts the cells written in `written`, so that a minute's update can be
// seen to touch only what changed. True when the cell changed.
bool set_if_changed(QTreeWidgetItem* item, int col, const QString& text, int& written) {
    if (item->text(col) == text)
        return false;
    item->setText(col, text);
    ++written;
    return true;
}

// Empty when the row's label is the city's name already, so that the name does not stand twice
// side by side. A clock renamed "Mum" keeps its city and country readable here.
QString city_text(const clock_row& row) {
    // A free function has no tr() of its own, so the form's translation context is named in full.
    if (row.home)
        return QCoreApplication::translate("horavia::world_clocks_form", "Home");
    if (row.label == row.city)
        return {};
    std::string s = row.city;
    if (!row.country.empty())
        s += ", " + shown_country_name(row.country);
    return to_qstring(s);
}

} // namespace

clocks_list::clocks_list(QWidget* parent) : QTreeWidget(parent) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setEditTriggers(QAbstractItemView::DoubleClicked);
}

// Rows may come from this list alone: a drag begun in another widget is refused before anything is
// read from it.
void clocks_list::dropEvent(QDropEvent* event) {
    if (event->source() != this) {
        event->ignore();
        return;
    }
    // The view is left as it is: the move rewrites the rows from the model.
    event->setDropAction(Qt::IgnoreAction);
    // The base class's dropEvent is not called, so Qt moves no item itself. With the action no
    // longer a move, the drag's source does not take the dragged row away afterwards either.
    // Without both, the view would change apart from state_.pinned.
    event->accept();
    drop_at(event->position().toPoint());
}

// Works out the gap between rows the pointer is nearest to, then turns it into the row the clock
// will have once it has left its old place. Does nothing without a current row or before on_move
// has set a receiver.
void clocks_list::drop_at(QPoint pos) {
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !move_)
        return;
    const int from = current.row();
    const QModelIndex at = indexAt(pos);
    // Kept when no row lies under the pointer: the gap below the last row.
    int target = topLevelItemCount();
    if (at.isValid()) {
        const QRect r = visualRect(at);
        target = at.row() + (pos.y() >= r.center().y() ? 1 : 0);
    }
    // Gaps are counted with the dragged row still in place, so those below it lie one too far. Row
    // 2 dropped on the lower half of row 4 gives gap 5 and moves to row 4; row 4 dropped on the
    // upper half of row 2 gives gap 2 and stays 2. A gap of 0, above the home row, is brought back
    // to 1 by move_row.
    move_(from, target > from ? target - 1 : target);
}

// Qt::Window makes this a window of its own although it has a parent, which still owns and deletes
// it. The state and the services are kept by reference and must outlive the form.
world_clocks_form::world_clocks_form(app_state& state, const services& sv, QWidget* main_window)
    : QWidget(main_window, Qt::Window), state_(state), sv_(sv) {
    setObjectName(QStringLiteral("WorldClocksForm"));
    setWindowTitle(tr("World Clocks"));
    setFixedSize(form_width, form_height);
    build();
}

// The order matters in places. The list needs its font and columns before its widths are measured,
// and its current item must not change before the four buttons exist, because that signal runs
// update_buttons, which uses them all.
void world_clocks_form::build() {
    const QFont font = font_px("Arial", 13);
    clocks_list_ = place(new clocks_list(this), "ClocksList", 5, 36, form_width - 10, form_height - 78);
    clocks_list_->setFont(font);
    clocks_list_->setColumnCount(columns);
    clocks_list_->setHeaderLabels({tr("Clock"), tr("City"), tr("Time"), tr("Day"), tr("Offset"), tr("Zone"),
                                   tr("Summer"), tr("Hours")});
    clocks_list_->header()->setStretchLastSection(true);
    keep_least_widths();
    fit_columns();
    clocks_list_->setAccessibleName(tr("Pinned clocks"));
    clocks_list_->setAccessibleDescription(
        tr("Delete unpins a clock, F2 renames it, Alt+Up and Alt+Down move it"));
    // The filter sees the list's keys before the list does, so Delete, F2 and Alt with an arrow
    // reach the actions here instead of the view's own key handling.
    clocks_list_->installEventFilter(this);
    clocks_list_->on_move([this](int from, int to) { move_row(from, to); });
    // Sent for a change by code as well as by the user; label_edited tells the two apart.
    connect(clocks_list_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int col) {
        if (col == label_col)
            label_edited(item);
    });
    connect(clocks_list_, &QTreeWidget::currentItemChanged, this, [this] { update_buttons(); });

    // Made after the list, so that its drop-down lies over the list.
    find_field_ = new city_find_field(this, state_, QRect(44, 5, 300, 25), form_height - 40);
    find_field_->edit()->setPlaceholderText(tr("Type a city's name to pin its clock"));
    find_field_->edit()->setAccessibleName(tr("Find a city to pin"));
    find_field_->on_choose([this](const found_city& found) {
        pin(clock_of_match(state_, found.city, found.local_name));
        find_field_->edit()->clear();
    });

    const int y = form_height - 35;
    const auto button = [this, y](const char* name, const QString& caption, int x, int w) {
        auto* b = place(new QPushButton(caption, this), name, x, y, w, 28);
        b->setFont(font_px("Arial", 13));
        return b;
    };
    unpin_btn_ = button("UnpinBtn", tr("&Unpin"), 5, 90);
    rename_btn_ = button("RenameBtn", tr("&Rename"), 100, 90);
    up_btn_ = button("MoveUpBtn", tr("Move U&p"), 195, 90);
    down_btn_ = button("MoveDownBtn", tr("Move Do&wn"), 290, 100);
    unpin_btn_->setToolTip(QStringLiteral("Delete"));
    rename_btn_->setToolTip(QStringLiteral("F2"));
    up_btn_->setToolTip(QStringLiteral("Alt+Up"));
    down_btn_->setToolTip(QStringLiteral("Alt+Down"));
    connect(unpin_btn_, &QPushButton::clicked, this, [this] { unpin_row(current_row()); });
    // With no current row, topLevelItem(-1) gives null, and row 0 is the home city's, which has no
    // label to change. The edit itself ends in itemChanged and from there in rename_row.
    connect(rename_btn_, &QPushButton::clicked, this, [this] {
        if (QTreeWidgetItem* item = clocks_list_->topLevelItem(current_row()); item && current_row() > 0)
            clocks_list_->editItem(item, label_col);
    });
    // The neighbouring row is passed on unchecked, since move_row does the checking for buttons,
    // keys and drops alike.
    connect(up_btn_, &QPushButton::clicked, this, [this] { move_row(current_row(), current_row() - 1); });
    connect(down_btn_, &QPushButton::clicked, this, [this] { move_row(current_row(), current_row() + 1); });
    setTabOrder(find_field_->edit(), clocks_list_);
    update_buttons();
}

// The widest time, day and offset any row may show, so that those columns
// hold every value and keep their width as the minutes pass.
void world_clocks_form::keep_least_widths() {
    // Measured in the list's font, so a change of font needs this run again, and fit_columns after
    // it.
    const QFontMetrics fm(clocks_list_->font());
    // Room on both sides of the text, as the style's item drawing leaves it, and four pixels to
    // spare. A frame margin of 2 gives 2 * (2 + 1) + 4 = 10.
    const int margin = 2 * (clocks_list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 4;
    const auto widest = [&](const std::vector<std::string>& texts) {
        int w = 0;
        for (const std::string& t : texts)
            w = std::max(w, fm.horizontalAdvance(to_qstring(t)) + margin);
        return w;
    };
    least_widths_.fill(0);
    // Times are minutes since midnight: 22 * 60 + 58 = 1378 is 22:58. Both the 12-hour and the
    // 24-hour forms are measured, so the width still holds after hrs24_mode is switched.
    least_widths_[time_col] = widest({row_time_text(22 * 60 + 58, false), row_time_text(10 * 60 + 58, false),
                                      row_time_text(23 * 60 + 58, true)});
    std::vector<std::string> days;
    for (int shift = -2; shift <= 2; ++shift)
        days.push_back(day_word_on(shift, civil_date{2027, 9, 30}, sv_.locale));
    least_widths_[day_col] = widest(days);
    // Offsets are in seconds: -37800 is ten and a half hours behind UTC, 45900 is twelve and three
    // quarters ahead. Both signs, and minutes other than zero, are thereby measured.
    least_widths_[offset_col] =
        widest({utc_offset_text(-(10 * 3600 + 1800)), utc_offset_text(12 * 3600 + 2700)});
    // A floor and no limit: a longer abbreviation sets reshaped in show_rows, and fit_columns then
    // widens the column.
    least_widths_[zone_col] = widest({"AKDT"});
}

// Every column but the hours wide enough for what it holds and its heading;
// the hours take the rest.
void world_clocks_form::fit_columns() {
    // Fitted to the contents first and raised afterwards, because fitting alone may make a column
    // narrower than its floor. Contents asking for 40 pixels against a floor of 62 end at 62.
    for (int c = 0; c < band_col; ++c) {
        clocks_list_->resizeColumnToContents(c);
        if (clocks_list_->columnWidth(c) < least_widths_[static_cast<std::size_t>(c)])
            clocks_list_->setColumnWidth(c, least_widths_[static_cast<std::size_t>(c)]);
    }
}

// -1 stands for no current row. The actions refuse it along with row 0, so callers may pass the
// result on as it is.
int world_clocks_form::current_row() const {
    const QModelIndex i = clocks_list_->currentIndex();
    return i.isValid() ? i.row() : -1;
}

// The number of clocks is also the last clock's row, as the home row takes 0. With three clocks
// Move Up is on for rows 2 and 3, Move Down for rows 1 and 2; row 1 cannot go up, as that would
// put it above the home city.
void world_clocks_form::update_buttons() {
    const int row = current_row();
    const int last = static_cast<int>(state_.pinned.clocks.size());
    unpin_btn_->setEnabled(row >= 1);
    rename_btn_->setEnabled(row >= 1);
    up_btn_->setEnabled(row >= 2);
    down_btn_->setEnabled(row >= 1 && row < last);
}

// Fits the number of items to the rows, then compares each cell with its new text and writes just
// the differences. Items are reused by position, so after a move or an unpinning an item may come
// to show another clock.
int world_clocks_form::show_rows(const std::vector<clock_row>& rows) {
    int written = 0;
    // A column's width follows what it holds; the time alone changes every
    // minute, within the width kept for it.
    bool reshaped = clocks_list_->topLevelItemCount() != static_cast<int>(rows.size());
    // Each setText below sends itemChanged. Without this flag a label written here would come back
    // as a rename and save the file again.
    filling_ = true;
    // takeTopLevelItem hands the item over to the caller, who has to delete it.
    while (clocks_list_->topLevelItemCount() > static_cast<int>(rows.size()))
        delete clocks_list_->takeTopLevelItem(clocks_list_->topLevelItemCount() - 1);
    while (clocks_list_->topLevelItemCount() < static_cast<int>(rows.size()))
        clocks_list_->addTopLevelItem(new QTreeWidgetItem());
    const bool hrs24 = state_.clocks.hrs24_mode;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const clock_row& r = rows[i];
        QTreeWidgetItem* item = clocks_list_->topLevelItem(static_cast<int>(i));
        // No row accepts drops onto itself, so none can be nested in another. The home row can be
        // neither edited nor dragged.
        const Qt::ItemFlags flags =
            r.home ? Qt::ItemIsEnabled | Qt::ItemIsSelectable
                   : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled;
        if (item->flags() != flags)
            item->setFlags(flags);
        // With |= the call on the right is made even when reshaped is true already; a || in its
        // place would skip the write.
        reshaped |= set_if_changed(item, label_col, to_qstring(r.label), written);
        reshaped |= set_if_changed(item, city_col, city_text(r), written);
        if (r.zone_known) {
            set_if_changed(item, time_col, to_qstring(row_time_text(r.minutes, hrs24)), written);
            set_if_changed(item, day_col, to_qstring(row_day_text(r, sv_.locale)), written);
            set_if_changed(item, offset_col, to_qstring(utc_offset_text(r.utc_offset)), written);
            reshaped |= set_if_changed(item, zone_col, to_qstring(r.abbreviation), written);
            set_if_changed(item, summer_col, r.dst ? QStringLiteral("*") : QString(), written);
            set_if_changed(item, band_col, QString::fromUtf8(band_text(r.band)), written);
        } else {
            // Cleared one by one, since the item may still hold the values of a clock that stood
            // in this row before. The name of the zone goes into the wide last column.
            for (int c : {time_col, day_col, offset_col, zone_col, summer_col})
                set_if_changed(item, c, QString(), written);
            set_if_changed(item, band_col, tr("Zone unknown: ") + to_qstring(r.tz_name), written);
        }
        // Every column carries the whole row's line, so a screen reader says the same whichever
        // cell it is on. Comparing the first column is enough, as all are set together, and these
        // writes are not counted in the result.
        const QString line = to_qstring(row_line(r, hrs24, sv_.locale));
        if (item->data(label_col, Qt::AccessibleTextRole).toString() != line) {
            for (int c = 0; c < columns; ++c)
                item->setData(c, Qt::AccessibleTextRole, line);
        }
        // Bold is set once and not taken back, which relies on the home city keeping the first
        // item.
        if (r.home && !item->font(label_col).bold()) {
            QFont bold = item->font(label_col);
            bold.setBold(true);
            item->setFont(label_col, bold);
        }
    }
    filling_ = false;
    if (reshaped)
        fit_columns();
    update_buttons();
    return written;
}

// The common end of every action; `current` is the row to select afterwards. The callback comes
// before the selection because the row may exist only once the rows have been shown anew: a third
// clock just pinned is to be row 3.
void world_clocks_form::pins_changed(int current) {
    run_guarded(sv_,
                [this] { save_pinned_clocks(state_.pinned, pinned_clocks_file_path(state_), sv_.messages); });
    if (pins_changed_)
        pins_changed_();
    // Counted after the callback. Unpinning row 3 of 3 asks for row 3 where rows 0 to 2 are left,
    // and the clamp selects row 2.
    const int rows = clocks_list_->topLevelItemCount();
    if (rows > 0)
        clocks_list_->setCurrentItem(clocks_list_->topLevelItem(std::clamp(current, 0, rows - 1)));
    update_buttons();
}

// Refused, with a message and no change, when the pinned clocks are marked to be left alone or the
// list is full. A new clock goes to the end, so the new count is its row.
void world_clocks_form::pin(pinned_clock clock) {
    if (state_.pinned.leave_alone) {
        sv_.messages.show_message(state_.pinned.notice);
        return;
    }
    if (state_.pinned.clocks.size() >= max_pinned_clocks) {
        sv_.messages.show_message(tr("No more clocks can be pinned.").toStdString());
        return;
    }
    state_.pinned.clocks.push_back(std::move(clock));
    pins_changed(static_cast<int>(state_.pinned.clocks.size()));
}

// The same row is asked for again, so the clock that moves up into the gap becomes current and
// Delete can be pressed repeatedly.
void world_clocks_form::unpin_row(int row) {
    if (row < 1 || row > static_cast<int>(state_.pinned.clocks.size()))
        return;
    state_.pinned.clocks.erase(state_.pinned.clocks.begin() + (row - 1));
    pins_changed(row);
}

// An empty label stands for the city's own name. For the city "Oslo" labelled "Mum", typing "Oslo"
// therefore stores "", not a copy of the name. The text is cleaned before it is compared, so an
// edit that cleaning undoes counts as no change.
void world_clocks_form::rename_row(int row, const QString& label) {
    if (row < 1 || row > static_cast<int>(state_.pinned.clocks.size()))
        return;
    pinned_clock& c = state_.pinned.clocks[static_cast<std::size_t>(row - 1)];
    std::string cleaned = clean_clock_text(to_utf8(label));
    if (cleaned == c.city)
        cleaned.clear();
    if (cleaned == c.label) {
        // Nothing changed, or an emptied label: the row shows its name again.
        pins_changed(row);
        return;
    }
    c.label = std::move(cleaned);
    pins_changed(row);
}

// `to` is the row the clock has after the move. It is clamped, not refused, so Alt+Up on row 1
// asks for 0, gets 1 and ends as no move, without saving.
void world_clocks_form::move_row(int from, int to) {
    const int last = static_cast<int>(state_.pinned.clocks.size());
    if (from < 1 || from > last)
        return;
    to = std::clamp(to, 1, last);
    if (to == from)
        return;
    auto& v = state_.pinned.clocks;
    // Taken out before it is put back, so `to` needs no correction. For A, B, C and a move from 1
    // to 3, erasing leaves B, C, and inserting at index 2 gives B, C, A.
    pinned_clock moved = std::move(v[static_cast<std::size_t>(from - 1)]);
    v.erase(v.begin() + (from - 1));
    v.insert(v.begin() + (to - 1), std::move(moved));
    pins_changed(to);
}

// A rename leads through pins_changed to show_rows, which may write this label again; filling_ is
// set by then and ends the circle here.
void world_clocks_form::label_edited(QTreeWidgetItem* item) {
    if (filling_)
        return;
    rename_row(clocks_list_->indexOfTopLevelItem(item), item->text(label_col));
}

// Modifiers are compared exactly, so Shift+Delete or Ctrl+Alt+Up go on to the list. A key handled
// here is consumed even when there was nothing to do, as with Delete on the home row.
bool world_clocks_form::eventFilter(QObject* watched, QEvent* event) {
    if (watched == clocks_list_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        const int row = current_row();
        if (key->modifiers() == Qt::AltModifier && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            move_row(row, key->key() == Qt::Key_Up ? row - 1 : row + 1);
            return true;
        }
        if (key->modifiers() == Qt::NoModifier && key->key() == Qt::Key_Delete) {
            unpin_row(row);
            return true;
        }
        if (key->modifiers() == Qt::NoModifier && key->key() == Qt::Key_F2) {
            if (QTreeWidgetItem* item = clocks_list_->currentItem(); item && row > 0)
                clocks_list_->editItem(item, label_col);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Reached when the child with the keyboard focus has left the key unhandled, as Qt then passes it
// up to the parent.
void world_clocks_form::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void world_clocks_form::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (open_changed_)
        open_changed_(false);
    // A closed window keeps its native window and the picture behind it (a
    // megabyte of memory shared with the X server): both go once it is
    // hidden, and are made anew at the next showing.
    QTimer::singleShot(0, this, [this] {
        // The window may have been shown again before the timer ran, and its native window is then
        // in use. Having the form as its context, the timer's call is dropped if the form is
        // deleted first.
        if (!isVisible())
            destroy();
    });
}

void world_clocks_form::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (open_changed_)
        open_changed_(true);
}

// The city's own zone wins over that of its zone row. A zone_ind that is negative or past the end
// of zone_names counts as no name, and without any name there is no clock to make.
std::optional<pinned_clock> clock_of_city(const app_state& state, std::int32_t city_ind,
                                          const std::vector<std::string>& zone_names) {
    const city_rec& c = city_at(state.data, city_ind);
    std::string tz = c.tz_name;
    if (tz.empty() && c.zone_ind >= 0 && static_cast<std::size_t>(c.zone_ind) < zone_names.size())
        tz = zone_names[static_cast<std::size_t>(c.zone_ind)];
    if (tz.empty())
        return std::nullopt;
    return pinned_clock{"",
                        clean_clock_text(shown_city_name(c)),
                        clean_clock_text(cp1252_to_utf8(country_at(state.data, c.country_ind))),
                        tz,
                        c.x,
                        c.y};
}

// The catalogue's city and country names are in code page 1252 and are converted. local_name is
// UTF-8 already and goes in as it is, since converting it would garble letters outside ASCII.
pinned_clock clock_of_match(const app_state& state, const catalogue_match& city,
                            const std::string& local_name) {
    return {"",
            clean_clock_text(local_name.empty() ? cp1252_to_utf8(city.name) : local_name),
            clean_clock_text(cp1252_to_utf8(country_at(state.data, city.country_ind))),
            city.tz_name,
            city.x,
            city.y};
}

} // namespace horavia
