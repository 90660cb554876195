#include "gui/main_window/control_names.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>

#include "gui/main_window/clock_pair.h"
#include "gui/widgets/check_item_accessible.h"
#include "gui/widgets/paint_box.h"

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

QString main_text(const char* text) {
    return QCoreApplication::translate("horavia::main_form", text);
}

} // namespace

// Buttons and labels are read by their captions, which Qt follows as they
// change; the clock panels give the presets whose clock they set.
void name_controls(QWidget& window, const clock_pair& clocks, paint_box& map) {
    install_check_item_accessible(); // the options read as check boxes with their state
    for (QWidget* w : window.findChildren<QWidget*>())
        w->setAccessibleDescription(w->toolTip());
    for (const value_name& v : value_names) {
        if (auto* w = window.findChild<QWidget*>(QString::fromLatin1(v.control)))
            w->setAccessibleName(main_text(v.name));
    }
    // The clock titles frame their word in dashes, which a screen reader would read out.
    clocks.here().label()->setAccessibleName(QCoreApplication::translate("horavia::main_form", "Here"));
    clocks.there().label()->setAccessibleName(QCoreApplication::translate("horavia::main_form", "There"));
    clocks.here().panel()->setAccessibleName(QCoreApplication::translate("horavia::main_form", "Here clock"));
    clocks.there().panel()->setAccessibleName(
        QCoreApplication::translate("horavia::main_form", "There clock"));
    map.setAccessibleName(QCoreApplication::translate("horavia::main_form", "Map"));
}

// Carrying the lock and the current city, the name lets a screen reader hear either change.
void name_map(paint_box& map, bool locked, const QString& location) {
    QString name = QCoreApplication::translate("horavia::main_form", "Map");
    if (locked)
        name = QCoreApplication::translate("horavia::main_form", "Map, locked");
    if (!location.isEmpty())
        name = (locked ? QCoreApplication::translate("horavia::main_form", "Map, locked, current city: %1")
                       : QCoreApplication::translate("horavia::main_form", "Map, current city: %1"))
                   .arg(location);
    map.setAccessibleName(name);
}

} // namespace horavia
