// The city search: the search edit and the Next button.

#include <QLineEdit>
#include <QScopedValueRollback>

#include <algorithm>
#include <optional>

#include "data/city_search.h"
#include "gui/main_window/main_form.h"
#include "gui/services/text_qt.h"
#include "gui/widgets/push_button.h"
#include "platform/text_codec.h"

namespace horavia {
namespace {

// The search text as the names are stored (Windows-1252); none when it holds
// a character that no stored name can contain.
std::optional<std::string> stored_form(const QString& text) {
    const std::string utf8 = to_utf8(text);
    std::string bytes = utf8_to_cp1252(utf8);
    if (cp1252_to_utf8(bytes) != utf8)
        return std::nullopt;
    return bytes;
}

} // namespace

void main_form::wire_search_events() {
    connect(search_edit_, &QLineEdit::textChanged, this,
            [this] { guarded([this] { search_edit_change(); }); });
    connect(search_button_, &QPushButton::clicked, this,
            [this] { guarded([this] { search_button_click(); }); });
}

// Every change of the text searches again from the first city.
void main_form::search_edit_change() {
    search_button_->setEnabled(false);
    if (!search_edit_->text().isEmpty() && !state_.search.searching)
        search(0);
}

// Next, and Ctrl+N whether Next is enabled or not: on from the last match.
void main_form::search_button_click() {
    if (!state_.search.searching)
        search(state_.search.search_next_ind);
}

void main_form::search(std::int32_t start) {
    // Cleared however the search ends, so a failed recomputation blocks no later search.
    const QScopedValueRollback busy(state_.search.searching, true);
    const std::optional<std::string> text = stored_form(search_edit_->text());
    const std::int32_t found = text ? find_city(state_.data, start, *text) : -1;
    state_.search.search_next_ind = found >= 0 ? found + 1 : std::max(start, state_.data.city_count);
    if (found < 0) {
        sv_.messages.ask(dialog_kind::information, "No more matches", dialog_buttons::ok);
        search_button_->setEnabled(false);
        return;
    }
    search_button_->setEnabled(true);
    update_time(city_pos(found));
}

} // namespace horavia
