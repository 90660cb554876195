#include "gui/widgets/qt_canvas.h"

#include <QFontMetrics>
#include <QList>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "gui/services/text_qt.h"

namespace horavia {

namespace {

QColor to_qcolor(rgb c) {
    return {c.r, c.g, c.b};
}

// Copies the pixels of `pixels` (in image pixels, clipped to both) from one
// image to another of the same format, exactly.
void copy_pixels(QImage& to, const QImage& from, const QRect& pixels) {
    const QRect r = pixels & to.rect() & from.rect();
    if (r.isEmpty())
        return;
    const int depth = to.depth() / 8;
    for (int y = r.top(); y <= r.bottom(); ++y)
        std::memcpy(to.scanLine(y) + r.left() * depth, from.constScanLine(y) + r.left() * depth,
                    static_cast<std::size_t>(r.width()) * depth);
}

// Lays `from` over `to` pixel for pixel (clipped to both) where that is a
// plain copy: the same format, or 8-bit indices onto 32 bits. Qt would first
// convert the whole of an indexed picture, on threads of its own, to paint any
// part of it. False, and nothing drawn, for any other pair of formats.
bool lay_pixels(QImage& to, const QImage& from) {
    if (from.format() == to.format()) {
        copy_pixels(to, from, to.rect());
        return true;
    }
    if (from.format() != QImage::Format_Indexed8 || to.format() != QImage::Format_RGB32)
        return false;
    // Every byte has its colour: an index past the table's end is black.
    std::array<QRgb, 256> colour_of;
    colour_of.fill(0xff000000u);
    const QList<QRgb> table = from.colorTable();
    for (qsizetype i = 0; i < std::min<qsizetype>(table.size(), 256); ++i)
        colour_of[static_cast<std::size_t>(i)] = table[i] | 0xff000000u;
    const int width = std::min(to.width(), from.width());
    const int height = std::min(to.height(), from.height());
    for (int y = 0; y < height; ++y) {
        const uchar* in = from.constScanLine(y);
        auto* out = reinterpret_cast<QRgb*>(to.scanLine(y));
        for (int x = 0; x < width; ++x)
            out[x] = colour_of[in[x]];
    }
    return true;
}

// Of the target's pixel size and ratio, `picture` is drawn one to one; opaque,
// it leaves nothing of what was under it.
bool covers_one_to_one(const QImage& target, const QImage& picture) {
    return picture.size() == target.size() && picture.devicePixelRatio() == target.devicePixelRatio() &&
           !picture.hasAlphaChannel();
}

} // namespace

qt_canvas::qt_canvas(QImage& surface, std::function<void(const QRect&)> changed)
    : surface_(surface), changed_(std::move(changed)) {}

void qt_canvas::set_pen_colour(rgb c) {
    pen_ = to_qcolor(c);
}

void qt_canvas::set_brush_colour(rgb c) {
    brush_ = to_qcolor(c);
}

void qt_canvas::ellipse(int left, int top, int right, int bottom) {
    if (surface_.isNull() || right <= left || bottom <= top)
        return;
    QPainter painter(&surface_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(pen_, 1, Qt::SolidLine));
    painter.setBrush(brush_);
    // Qt's outline covers its rectangle's right and bottom edges too, so the
    // rectangle is one pixel smaller to leave right and bottom out. On a
    // scaled surface the outline is centred on the rectangle's edges and
    // would spill half a pixel up and to the left, past what a wipe puts
    // back: there the rectangle moves by that half pixel into the box.
    if (surface_.devicePixelRatio() == 1.0)
        painter.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
    else
        painter.drawEllipse(QRectF(left + 0.5, top + 0.5, right - left - 1, bottom - top - 1));
    painter.end();
    showing_ = QImage();
    if (changed_)
        changed_(QRect(left, top, right - left, bottom - top));
}

void qt_canvas::set_font(const std::string& family, int point_size, rgb colour) {
    font_ = QFont(to_qstring(family));
    font_.setPointSize(point_size);
    font_colour_ = to_qcolor(colour);
}

text_size qt_canvas::measure_text(const std::string& text) {
    // Metrics at the surface's own dpi, the one text_out draws at.
    const QFontMetrics metrics = surface_.isNull() ? QFontMetrics(font_) : QFontMetrics(font_, &surface_);
    return {metrics.horizontalAdvance(to_qstring(text)), metrics.height()};
}

void qt_canvas::text_out(int x, int y, const std::string& text) {
    if (surface_.isNull())
        return;
    const QString s = to_qstring(text);
    const text_size size = measure_text(text);
    const QRect cell(x, y, size.width, size.height);
    QPainter painter(&surface_);
    painter.fillRect(cell, brush_);
    painter.setFont(font_);
    painter.setPen(font_colour_);
    painter.drawText(QPoint(x, y + QFontMetrics(font_, &surface_).ascent()), s);
    painter.end();
    showing_ = QImage();
    if (changed_)
        changed_(cell);
}

// The map picture is most of what a full paint lays down: while the surface
// shows it alone, the backdrop is that picture itself, and no second copy of
// the map's pixels is kept.
void qt_canvas::keep_as_backdrop() {
    backdrop_ = showing_.isNull() ? surface_.copy() : showing_;
}

void qt_canvas::restore_backdrop(int left, int top, int right, int bottom) {
    // A backdrop of another size belongs to a surface since resized: it would put back the wrong pixels.
    if (surface_.isNull() || backdrop_.size() != surface_.size() || right <= left || bottom <= top)
        return;
    const QRect area = QRect(left, top, right - left, bottom - top) &
                       QRect(QPoint(0, 0), surface_.deviceIndependentSize().toSize());
    if (area.isEmpty())
        return;
    const qreal ratio = surface_.devicePixelRatio();
    QPainter painter(&surface_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(
        QRectF(area), backdrop_,
        QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
    painter.end();
    showing_ = QImage();
    if (changed_)
        changed_(area);
}

void qt_canvas::stretch_onto(QImage& target, const QImage& picture) {
    if (target.isNull() || picture.isNull())
        return;
    if (covers_one_to_one(target, picture) && lay_pixels(target, picture))
        return;
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, target.devicePixelRatio() != 1.0);
    painter.drawImage(QRect(QPoint(0, 0), target.deviceIndependentSize().toSize()), picture);
}

void qt_canvas::draw_picture_stretched(const QImage& picture) {
    if (surface_.isNull() || picture.isNull())
        return;
    stretch_onto(surface_, picture);
    showing_ = covers_one_to_one(surface_, picture) ? picture : QImage();
    if (changed_)
        changed_(QRect(QPoint(0, 0), surface_.deviceIndependentSize().toSize()));
}

void qt_canvas::draw_picture_as_is(const QImage& picture) {
    if (surface_.isNull() || picture.isNull())
        return;
    if (!lay_pixels(surface_, picture))
        copy_pixels(surface_, picture.convertToFormat(surface_.format()), surface_.rect());
    showing_ = covers_one_to_one(surface_, picture) ? picture : QImage();
    if (changed_)
        changed_(QRect(QPoint(0, 0), surface_.deviceIndependentSize().toSize()));
}

void qt_canvas::fill(const QColor& colour) {
    surface_.fill(colour);
    showing_ = QImage();
}

} // namespace horavia
