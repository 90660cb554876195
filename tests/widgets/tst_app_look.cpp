// Under a dark desktop theme the window keeps its own light colours, so the
// navy and grey clock captions and the tooltip-coloured edits stay readable.

#include <QApplication>
#include <QPalette>
#include <QTest>

#include <algorithm>
#include <cmath>

#include "gui/services/app_look.h"

namespace {

double luminance(const QColor& c) {
    auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

class tst_app_look : public QObject {
    Q_OBJECT

private slots:
    void a_dark_theme_leaves_the_captions_and_edits_readable() {
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(40, 40, 40));
        dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        dark.setColor(QPalette::ToolTipBase, QColor(20, 20, 20));
        dark.setColor(QPalette::ToolTipText, QColor(240, 240, 240));
        QApplication::setPalette(dark);

        horavia::keep_light_palette();

        const QPalette p = QApplication::palette();
        const QColor window = p.color(QPalette::Window);
        QVERIFY(contrast(QColor(0, 0, 128), window) >= 4.5);     // the active clock's caption
        QVERIFY(contrast(QColor(128, 128, 128), window) >= 2.5); // the inactive one: greyed, still legible
        QVERIFY(contrast(p.color(QPalette::WindowText), window) >= 7.0);
        QVERIFY(contrast(p.color(QPalette::ToolTipText), p.color(QPalette::ToolTipBase)) >= 7.0);
    }
};

QTEST_MAIN(tst_app_look)
#include "tst_app_look.moc"
