/*
 * Turns what is typed in the find edit into a drop-down of matching catalogue cities and hands the
 * chosen one to a callback. Each change of the text starts a new search, which ends in the list,
 * in a notice, or in nothing open when the text is too short. An event filter on the edit steers
 * the list from the keyboard, so the focus never has to leave the edit. The matches of the last
 * search outlive the drop-down, and row numbers in the list are indexes into them. The catalogue
 * sits in the shared application state, held from construction to destruction but read only when a
 * search first needs it.
 */
#include "gui/city_dialog/city_find_field.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>
#include <cstdio>
#include <exception>

#include "data/city_find.h"
#include "gui/services/text_qt.h"
#include "gui/widgets/fixed_layout.h"
#include "gui/widgets/list_focus.h"
#include "platform/free_memory.h"
#include "platform/translation.h"

namespace horavia {

namespace {

// In pixels: one row makes a drop-down of 15 + 2 * 2 = 19.
constexpr int row_height = 15;
constexpr int frame = 2;

// Borrows the tooltip colours. Both pairs of roles are set because the list paints with Base and
// Text, the notice label with Window and WindowText.
void drop_down_colours(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
    p.setColor(QPalette::Window, p.color(QPalette::ToolTipBase));
    p.setColor(QPalette::Text, p.color(QPalette::ToolTipText));
    p.setColor(QPalette::WindowText, p.color(QPalette::ToolTipText));
    w->setPalette(p);
}

} // namespace

city_find_field::city_find_field(QWidget* dialog, app_state& state, QRect edit_place, int list_bottom)
    : QObject(dialog), state_(state), list_bottom_(list_bottom) {
    // Only registers this field as a user of the catalogue, and the destructor's let_go() is the
    // counterpart; reading waits for catalogue().
    state_.catalogue.hold();
    city_find_label_ = new QLabel(tr("&Find"), dialog);
    // The font has to be set before sizeHint() is asked, since the caption is centred on the edit
    // by that size.
    city_find_label_->setFont(font_px("Arial", 15, true));
    const QSize caption = city_find_label_->sizeHint();
    place(city_find_label_, "CityFindLabel", 5, edit_place.y() + (edit_place.height() - caption.height()) / 2,
          caption.width(), caption.height());

    city_find_edit_ = fixed_edit(dialog, "CityFindEdit", edit_place, 100);
    clear_caption(city_find_label_, city_find_edit_, 5, true);
    city_find_edit_->setFont(font_px("Arial", 15));
    city_find_edit_->setPlaceholderText(tr("Type a city's name to fill in the fields below"));
    city_find_edit_->setAccessibleName(tr("Find a city by name"));
    city_find_edit_->setAccessibleDescription(
        tr("Two letters or more list the cities of the world that match; the arrow keys and "
           "Enter choose one"));
    city_find_label_->setBuddy(city_find_edit_);

    // QRect::bottom() is the last row inside the rectangle, so an edit at y 10 with height 20 ends
    // at 29 and the drop-down starts at 30.
    const QRect below(edit_place.x(), edit_place.bottom() + 1, edit_place.width(), row_height + 2 * frame);
    city_find_list_ =
        place(new QListWidget(dialog), "CityFindList", below.x(), below.y(), below.width(), below.height());
    city_find_list_->setFont(font_px("Arial", 12));
    // A click must not take the focus from the edit: the FocusOut would hide the list before
    // itemClicked could arrive.
    city_find_list_->setFocusPolicy(Qt::NoFocus);
    city_find_list_->setUniformItemSizes(true);
    city_find_list_->setSelectionMode(QAbstractItemView::SingleSelection);
    city_find_list_->setAccessibleName(tr("Cities found"));
    drop_down_colours(city_find_list_);
    city_find_list_->hide();

    city_find_notice_label_ = place(new QLabel(dialog), "CityFindNoticeLabel", below.x(), below.y(),
                                    below.width(), 2 * row_height + 6);
    city_find_notice_label_->setFont(font_px("Arial", 12));
    city_find_notice_label_->setWordWrap(true);
    city_find_notice_label_->setFrameShape(QFrame::Box);
    city_find_notice_label_->setMargin(2);
    // A label paints no background by itself, and the fields underneath would show through.
    city_find_notice_label_->setAutoFillBackground(true);
    drop_down_colours(city_find_notice_label_);
    city_find_notice_label_->hide();

    city_find_edit_->installEventFilter(this);
    connect(city_find_edit_, &QLineEdit::textChanged, this, [this] { city_find_edit_change(); });
    connect(city_find_list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { city_find_list_click(city_find_list_->row(item)); });
}

// What the catalogue took goes back to the system once it is dropped.
city_find_field::~city_find_field() {
    state_.catalogue.let_go();
    // Still loaded after letting go means another holder remains, so the names must stay too.
    if (state_.catalogue.loaded())
        return;
    state_.city_names.release();
    return_free_memory();
}

// Returns null once reading has failed. The failure text is kept, so later keystrokes show the
// same notice without trying the file again.
const city_catalogue* city_find_field::catalogue() {
    if (failed_)
        return nullptr;
    const city_catalogue* cat = nullptr;
    try {
        cat = &state_.catalogue.get(catalogue_file_path(state_));
    } catch (const std::exception& e) {
        failed_ = true;
        failure_ = to_qstring(catalogue_notice(e));
        return nullptr;
    }
    if (!names_tried_) {
        // Set before the attempt, so that names which could not be found are not looked for at
        // every keystroke; names_ may stay null and is passed to the search like that.
        names_tried_ = true;
        std::string failure;
        names_ = find_city_names(state_, *cat, current_ui_language(), failure);
        // Find goes on with the catalogue's own names; the reason goes where a broken installation is looked
        // for.
        if (!failure.empty())
            std::fprintf(stderr, "horavia: %s\n", failure.c_str());
    }
    return cat;
}

void city_find_field::city_find_edit_change() {
    const QString typed = city_find_edit_->text();
    // Cleared before any early return, so the arrow keys cannot bring back matches of an earlier
    // text.
    matches_.clear();
    if (!catalogue_searchable(to_utf8(typed))) {
        close_drop_down();
        return;
    }
    const city_catalogue* cat = catalogue();
    if (cat == nullptr) {
        show_notice(failure_);
        return;
    }
    matches_ = find_cities(*cat, names_, to_utf8(typed));
    if (matches_.empty()) {
        show_notice(QString::fromUtf8(tr_text(msg_no_catalogue_city)));
        return;
    }
    show_matches();
}

// Needs at least one match, which both callers check. Items are added in the order of matches_,
// because a click or Enter maps the row straight back to it.
void city_find_field::show_matches() {
    city_find_notice_label_->hide();
    city_find_list_->clear();
    for (const found_city& m : matches_) {
        auto* item = new QListWidgetItem(to_qstring(catalogue_item_text(state_.data, m.city, m.local_name)),
                                         city_find_list_);
        item->setSizeHint(QSize(0, row_height));
    }
    // With the list at y 50 and list_bottom_ 200, (200 - 50 - 4) / 15 gives 9 rows and a height of
    // 139. At least one row is shown however little room there is; further matches are reached by
    // scrolling.
    const int room = std::max(1, (list_bottom_ - city_find_list_->y() - 2 * frame) / row_height);
    const int rows = std::min(static_cast<int>(matches_.size()), room);
    city_find_list_->resize(city_find_list_->width(), rows * row_height + 2 * frame);
    city_find_list_->show();
    // Controls created on the dialog after the list would otherwise cover it.
    city_find_list_->raise();
    // The first match is chosen at once, so Enter works without an arrow key.
    highlight(0);
}

// The edit keeps the focus while the drop-down shows the matches, so the
// match in the light is told through the edit's name: a reader speaks a
// change of the focused control's name, and the list's items never claim
// the focus for themselves.
void city_find_field::highlight(int row) {
    choose_row(city_find_list_, row);
    QString name = tr("Find a city by name");
    if (row >= 0 && row < city_find_list_->count())
        name = tr("Find a city by name: %1, %2 of %3")
                   .arg(city_find_list_->item(row)->text())
                   .arg(row + 1)
                   .arg(city_find_list_->count());
    city_find_edit_->setAccessibleName(name);
}

// Shares its place with the list, so one hides the other. Both callers arrive with matches_ empty,
// which leaves the arrow keys nothing to open.
void city_find_field::show_notice(const QString& text) {
    city_find_list_->hide();
    city_find_list_->clear();
    city_find_notice_label_->setText(text);
    city_find_edit_->setAccessibleName(tr("Find a city by name: %1").arg(text));
    const int width = city_find_notice_label_->width();
    // The width is fixed and the text wraps, so the height has to follow each new text.
    city_find_notice_label_->resize(width, city_find_notice_label_->heightForWidth(width));
    city_find_notice_label_->show();
    city_find_notice_label_->raise();
}

// Leaves matches_ alone, which lets an arrow key open the same list again.
void city_find_field::close_drop_down() {
    city_find_list_->hide();
    city_find_notice_label_->hide();
    city_find_edit_->setAccessibleName(tr("Find a city by name"));
}

bool city_find_field::drop_down_open() const {
    return city_find_list_->isVisible() || city_find_notice_label_->isVisible();
}

void city_find_field::move_in_list(int rows) {
    if (matches_.empty())
        return;
    if (!city_find_list_->isVisible()) {
        show_matches(); // the arrows open a drop-down that Escape closed
        return;
    }
    const int last = city_find_list_->count() - 1;
    // Stops at the ends instead of wrapping: with 12 matches, 8 rows down from row 8 lands on 11.
    highlight(std::clamp(chosen_row(city_find_list_) + rows, 0, last));
}

void city_find_field::city_find_list_click(int row) {
    if (row < 0 || row >= static_cast<int>(matches_.size()))
        return;
    // A copy, because a callback that changes the edit's text would run city_find_edit_change()
    // and clear matches_ under a reference.
    const found_city chosen = matches_[static_cast<std::size_t>(row)];
    close_drop_down();
    if (choose_)
        choose_(chosen);
}

// Returning true swallows the key; false lets the edit, and after it the dialog, have it.
bool city_find_field::eventFilter(QObject* watched, QEvent* event) {
    if (watched != city_find_edit_)
        return false;
    if (event->type() == QEvent::FocusOut) {
        close_drop_down();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    // One row less than fits, so a row of the old page stays in view: 139 / 15 is 9, giving 8. The
    // division drops the frame's 4 pixels, and a one-row list still moves by 1.
    const int page = std::max(1, city_find_list_->height() / row_height - 1);
    switch (key->key()) {
    case Qt::Key_Down:
        move_in_list(1);
        return true;
    case Qt::Key_Up:
        move_in_list(-1);
        return true;
    case Qt::Key_PageDown:
        move_in_list(page);
        return true;
    case Qt::Key_PageUp:
        move_in_list(-page);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (city_find_notice_label_->isVisible()) {
            // Nothing was found: this Enter meant the search, not a city named as the fields stand.
            close_drop_down();
            return true;
        }
        if (!city_find_list_->isVisible() || chosen_row(city_find_list_) < 0)
            return false; // Enter is the dialog's OK
        city_find_list_click(chosen_row(city_find_list_));
        return true;
    case Qt::Key_Escape:
        if (!drop_down_open())
            return false; // Escape is the dialog's Cancel
        close_drop_down();
        return true;
    default:
        return false;
    }
}

} // namespace horavia
