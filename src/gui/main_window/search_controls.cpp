#include "gui/main_window/search_controls.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "data/city_search.h"
#include "gui/services/error_guard.h"
#include "gui/services/text_qt.h"
#include "gui/widgets/fixed_layout.h"
#include "gui/widgets/push_button.h"
#include "platform/text_codec.h"

namespace horavia {
namespace {

// The search text as the names are stored (Windows-1252); none when it holds
// a character that no stored name can contain.
std::optional<std::string> stored_form(const QString& text) {
    // The round trip is the test: whatever the codec puts in place of a character outside
    // Windows-1252 does not convert back to the same UTF-8, so the two texts differ.
    const std::string utf8 = to_utf8(text);
    std::string bytes = utf8_to_cp1252(utf8);
    if (cp1252_to_utf8(bytes) != utf8)
        return std::nullopt;
    return bytes;
}

} // namespace

search_controls::search_controls(QWidget* info_panel, const tables& data, const services& sv,
                                 std::function<void(std::int32_t)> found)
    : data_(data), sv_(sv), found_(std::move(found)) {
    search_label_ = fixed_label(info_panel, "SearchLabel", tr("&Search"), 4, 26, 49, 17);
    search_label_->setFont(font_px("Arial", 15, true, true));
    search_edit_ = fixed_edit(info_panel, "SearchEdit", {56, 22, 125, 25}, 32767);
    search_edit_->setFont(font_px("Arial", 15));
    search_edit_->setText(QStringLiteral("xxx"));
    search_edit_->setToolTip(tr("Type some characters, to search all city info. <Ctrl> S"));
    search_label_->setBuddy(search_edit_);
    search_button_ = fixed_button(info_panel, "SearchButton", tr("&Next"), {184, 22, 49, 23});
    search_button_->setFont(font_px("Arial", 15, true, true));
    search_button_->setEnabled(false);
    search_button_->setToolTip(tr("Search for next occurrence. <Ctrl> N"));
    fit_row();
    search_edit_->installEventFilter(this);
    wire_events();
}

// A translated caption may need more room than the English one: the label and
// the button take it from the edit between them, which keeps 60 pixels at least.
void search_controls::fit_row() {
    const int right = search_button_->geometry().right();
    widen_to_text(search_label_, 80);
    const int edit_x = std::max(search_edit_->x(), search_label_->geometry().right() + 3);
    widen_to_caption(search_button_, right + 1 - edit_x - 64);
    search_button_->move(right + 1 - search_button_->width(), search_button_->y());
    const int edit_right = std::min(search_edit_->geometry().right(), search_button_->x() - 4);
    search_edit_->setGeometry(edit_x, search_edit_->y(), edit_right + 1 - edit_x, search_edit_->height());
}

// The focus coming back to the search edit by the keyboard, a closed box or
// a window made active again selects its text, so the next query typed
// replaces the last; a click leaves the caret where it went.
bool search_controls::eventFilter(QObject* watched, QEvent* event) {
    if (watched == search_edit_ && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
        search_edit_->selectAll();
    return false;
}

void search_controls::wire_events() {
    // The guard wraps only the signal path; a direct call of search_button_click() lets an
    // exception through to its caller.
    connect(search_edit_, &QLineEdit::textChanged, this,
            [this] { run_guarded(sv_, [this] { search_edit_change(); }); });
    connect(search_button_, &QPushButton::clicked, this,
            [this] { run_guarded(sv_, [this] { search_button_click(); }); });
}

bool search_controls::is_move_target(const QObject* object) const {
    return object == search_label_ || object == search_button_;
}

// Every change of the text searches again from the first city.
void search_controls::search_edit_change() {
    search_button_->setEnabled(false);
    if (!search_edit_->text().isEmpty() && !searching_)
        search(0);
}

void search_controls::search_button_click() {
    if (!searching_)
        search(search_next_ind_);
}

void search_controls::search(std::int32_t start) {
    // Cleared however the search ends, so a failed recomputation blocks no later search.
    const QScopedValueRollback busy(searching_, true);
    const std::optional<std::string> text = stored_form(search_edit_->text());
    const std::int32_t found = text ? find_city(data_, start, *text) : -1;
    search_next_ind_ = found >= 0 ? found + 1 : std::max(start, data_.city_count);
    if (found < 0) {
        sv_.messages.ask(dialog_kind::information, tr("No more matches").toStdString(), dialog_buttons::ok);
        search_button_->setEnabled(false);
        return;
    }
    search_button_->setEnabled(true);
    found_(found);
}

} // namespace horavia
