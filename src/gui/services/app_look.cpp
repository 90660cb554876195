#include "gui/services/app_look.h"

#include <QApplication>
#include <QPalette>

namespace horavia {

void keep_light_palette() {
    // Built from colours rather than taken from the style: a desktop theme
    // hands the style its own (possibly dark) palette.
    const QColor face(240, 240, 240);
    QPalette light(Qt::black, face, Qt::white, QColor(160, 160, 160), QColor(200, 200, 200), Qt::black,
                   Qt::white, Qt::white, face);
    light.setColor(QPalette::Highlight, QColor(48, 140, 198));
    light.setColor(QPalette::HighlightedText, Qt::white);
    light.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    light.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    light.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    light.setColor(QPalette::PlaceholderText, QColor(128, 128, 128));
    // The edits wear the tooltip colours: pale yellow with black text.
    light.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    light.setColor(QPalette::ToolTipText, Qt::black);
    QApplication::setPalette(light);
}

} // namespace horavia
