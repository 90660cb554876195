// What assistive tools read: every control has a name (its caption, or for an
// edit and its up-down the value it holds) and a description (its hint); the
// map names the current city.

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>

#include "gui/main_window/clock_panel.h"
#include "gui/main_window/main_form.h"
#include "gui/main_window/spoken_changes.h"
#include "gui/services/text_qt.h"
#include "gui/widgets/check_item_accessible.h"
#include "gui/widgets/paint_box.h"
#include "gui/widgets/up_down.h"
#include "platform/text_codec.h"

namespace horavia {
namespace {

struct value_name {
    const char* control;
    const char* name;
};

// The edits and up-downs hold values; they are named after the value.
constexpr value_name value_names[] = {
    {"HereHrsEdit", QT_TRANSLATE_NOOP("horavia::main_form", "Here hours")},
    {"HereHrsUpDown", QT_TRANSLATE_NOOP("horavia::main_form", "Here hours")},
    {"HereMinsEdit", QT_TRANSLATE_NOOP("horavia::main_form", "Here minutes")},
    {"HereMinsUpDown", QT_TRANSLATE_NOOP("horavia::main_form", "Here minutes")},
    {"ThereHrsEdit", QT_TRANSLATE_NOOP("horavia::main_form", "There hours")},
    {"ThereHrsUpDown", QT_TRANSLATE_NOOP("horavia::main_form", "There hours")},
    {"ThereMinsEdit", QT_TRANSLATE_NOOP("horavia::main_form", "There minutes")},
    {"ThereMinsUpDown", QT_TRANSLATE_NOOP("horavia::main_form", "There minutes")},
    {"DayEdit", QT_TRANSLATE_NOOP("horavia::main_form", "Day")},
    {"DayUpDown", QT_TRANSLATE_NOOP("horavia::main_form", "Day")},
    {"MonthEdit", QT_TRANSLATE_NOOP("horavia::main_form", "Month")},
    {"MonthUpDown", QT_TRANSLATE_NOOP("horavia::main_form", "Month")},
    {"SearchEdit", QT_TRANSLATE_NOOP("horavia::main_form", "Search")}};

} // namespace

// Buttons and labels are read by their captions, which Qt follows as they
// change; the clock panels give the presets whose clock they set. Run again
// once start-up has set the hints of the hour format.
void main_form::name_controls() {
    install_check_item_accessible(); // the options read as check boxes with their state
    for (QWidget* w : findChildren<QWidget*>())
        w->setAccessibleDescription(w->toolTip());
    for (const value_name& v : value_names) {
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(v.control)))
            w->setAccessibleName(tr(v.name));
    }
    // The clock titles frame their word in dashes, which a screen reader would read out.
    clocks_->here().label()->setAccessibleName(tr("Here"));
    clocks_->there().label()->setAccessibleName(tr("There"));
    clocks_->here().panel()->setAccessibleName(tr("Here clock"));
    clocks_->there().panel()->setAccessibleName(tr("There clock"));
    map_paint_box_->setAccessibleName(tr("Map"));
}

// The map's name carries the lock and the current city, so a screen reader
// hears either change.
void main_form::name_map() {
    QString name = tr("Map");
    if (state_.settings.map_locked)
        name = tr("Map, locked");
    const QString location = location_val_label_->text();
    if (!location.isEmpty())
        name =
            (state_.settings.map_locked ? tr("Map, locked, current city: %1") : tr("Map, current city: %1"))
                .arg(location);
    map_paint_box_->setAccessibleName(name);
}

// "Tokyo, 9:05 pm": the city and the There clock as they now show, for a
// reader whose focus stayed in the search or a clock edit.
QString main_form::there_text() const {
    const std::int32_t city = state_.sel.curr_city_ind;
    if (city < 0 || city >= state_.data.city_count)
        return {};
    const clock_shown& there = state_.clocks.there_shown;
    QString time = to_qstring(there.hrs).trimmed() + QLatin1Char(':') + to_qstring(there.mins);
    if (!state_.clocks.hrs24_mode)
        time += there.pm ? QStringLiteral(" pm") : QStringLiteral(" am");
    return to_qstring(cp1252_to_utf8(state_.data.city_table[static_cast<std::size_t>(city)].name)) +
           QStringLiteral(", ") + time;
}

// Runs a pass the keyboard asked for; when the There city or its time
// changed, a reader hears it.
void main_form::update_time_spoken(map_point point) {
    const QString before = there_text();
    update_time(point);
    if (const QString after = there_text(); after != before)
        spoken_->speak(after);
}

} // namespace horavia
