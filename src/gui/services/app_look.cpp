#include "gui/services/app_look.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>

namespace horavia {

void keep_light_palette(QApplication& app) {
    QPalette light = app.style()->standardPalette();
    // The edits wear the tooltip colours: pale yellow with black text.
    light.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    light.setColor(QPalette::ToolTipText, Qt::black);
    QApplication::setPalette(light);
}

} // namespace horavia
