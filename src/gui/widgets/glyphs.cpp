/*
 * Draws the dialog button pictures in code, with no image files. Each public function lays out a
 * bare line path on the square, and glyph_of widens it into a shape and renders that once for each
 * icon state.
 */
#include "gui/widgets/glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPixmap>

namespace horavia {

namespace {

constexpr int glyph_size = 18;

QPixmap blank() {
    QPixmap p(glyph_size, glyph_size);
    // A new pixmap's contents are undefined until it is filled.
    p.fill(Qt::transparent);
    return p;
}

// The stroke drawn solid in `colour` with a darker rim, and, for the disabled
// state, only its outline in grey.
QIcon glyph_of(const QPainterPath& stroke, int width, QColor colour) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // createStroke turns the line into an outline that can be filled; simplified() merges
    // overlaps, or the rim would be drawn across the middle of the cross.
    const QPainterPath shape = stroker.createStroke(stroke).simplified();

    QPixmap normal = blank();
    {
        QPainter p(&normal);
        p.setRenderHint(QPainter::Antialiasing);
        // darker(160) divides the brightness by 1.6, so the green of 160 gets a rim of 100.
        p.setPen(QPen(colour.darker(160), 1));
        p.setBrush(colour);
        p.drawPath(shape);
    }
    QPixmap disabled = blank();
    {
        QPainter p(&disabled);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(128, 128, 128), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
    }
    QIcon icon;
    icon.addPixmap(normal, QIcon::Normal);
    icon.addPixmap(disabled, QIcon::Disabled);
    return icon;
}

} // namespace

QIcon ok_glyph() {
    QPainterPath check;
    check.moveTo(3.5, 9.5);
    check.lineTo(7.5, 13.5);
    check.lineTo(14.5, 4.5);
    return glyph_of(check, 3, QColor(0, 160, 0));
}

QIcon cancel_glyph() {
    QPainterPath cross;
    // The stroke reaches 1.5 pixels past these points, from 3 to 15, which leaves room for the rim
    // inside 18.
    cross.moveTo(4.5, 4.5);
    cross.lineTo(13.5, 13.5);
    cross.moveTo(13.5, 4.5);
    cross.lineTo(4.5, 13.5);
    return glyph_of(cross, 3, QColor(210, 0, 0));
}

} // namespace horavia
