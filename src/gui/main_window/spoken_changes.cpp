#include "gui/main_window/spoken_changes.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include "data/app_state.h"
#include "data/shown_names.h"
#include "gui/services/text_qt.h"
#include "platform/text_codec.h"

namespace horavia {

QString there_text(const app_state& state) {
    const std::int32_t city = state.sel.curr_city_ind;
    if (city < 0 || city >= state.data.city_count)
        return {};
    const clock_shown& there = state.clocks.there_shown;
    QString time = to_qstring(there.hrs).trimmed() + QLatin1Char(':') + to_qstring(there.mins);
    if (!state.clocks.hrs24_mode)
        time += there.pm ? QStringLiteral(" pm") : QStringLiteral(" am");
    return to_qstring(shown_city_name(state.data.city_table[static_cast<std::size_t>(city)])) +
           QStringLiteral(", ") + time;
}

spoken_changes::spoken_changes(QObject* parent) : QObject(parent) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) { focus_changed(old); });
}

void spoken_changes::speak(const QString& text) {
    QWidget* focused = QApplication::focusWidget();
    // What was said stays said when the focus moves: a Tab into another edit repeats nothing.
    if (focused == nullptr || text.isEmpty() || text == spoken_)
        return;
    if (focused != speaker_) {
        focus_changed(speaker_);
        speaker_ = focused;
        own_name_ = focused->accessibleName();
        // Without a name of its own the control is read by its label or text; keep that in front.
        heard_name_ = own_name_;
        if (heard_name_.isEmpty())
            if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(focused))
                heard_name_ = a->text(QAccessible::Name);
    }
    spoken_ = text;
    focused->setAccessibleName(heard_name_.isEmpty() ? text : heard_name_ + QStringLiteral(": ") + text);
}

void spoken_changes::focus_changed(QWidget* old) {
    if (old == nullptr || old != speaker_)
        return;
    speaker_->setAccessibleName(own_name_);
    speaker_.clear();
}

} // namespace horavia
