#pragma once
// The map's canvas over a persistent picture: everything drawn stays on the
// picture until someone draws over it. Colours are exact (no antialiasing
// for shapes), so a marker's pixels are exactly its pen and brush colours.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>

#include <functional>

#include "platform/canvas.h"

namespace horavia {

class qt_canvas final : public canvas {
public:
    // `surface` is borrowed and must outlive the canvas; it may be replaced
    // (resized) in place. `changed` hears of every area drawn on.
    qt_canvas(QImage& surface, std::function<void(const QRect&)> changed);

    void set_pen_colour(rgb c) override;
    void set_brush_colour(rgb c) override;
    void ellipse(int left, int top, int right, int bottom) override;
    // The family as named; the system's font matching picks a metric-compatible
    // face where the named one is missing. Sizes in points at the surface's dpi.
    void set_font(const std::string& family, int point_size, rgb colour) override;
    // Width is the text's advance, height the font's cell height, in pixels.
    text_size measure_text(const std::string& text) override;
    void text_out(int x, int y, const std::string& text) override;
    // What the surface shows, in its own device pixels: the picture just laid
    // over all of it when that is all it shows (shared, not copied), else a copy.
    void keep_as_backdrop() override;
    void restore_backdrop(int left, int top, int right, int bottom) override;

    // Draws `picture` stretched over the whole surface; a null picture draws nothing.
    void draw_picture_stretched(const QImage& picture);
    // Draws `picture` stretched over the whole of `target`, as draw_picture_stretched does.
    static void stretch_onto(QImage& target, const QImage& picture);

    // Lays `picture`, of the surface's own pixel size, over the whole surface
    // pixel for pixel.
    void draw_picture_as_is(const QImage& picture);

    // Fills the whole surface with one colour, as a full paint starts.
    void fill(const QColor& colour);

    const QImage& backdrop() const { return backdrop_; }

private:
    QImage& surface_;
    QImage backdrop_;
    // The picture the surface shows pixel for pixel while nothing else was drawn since; else null.
    QImage showing_;
    std::function<void(const QRect&)> changed_;
    QColor pen_{Qt::black};
    QColor brush_{Qt::white};
    QFont font_;
    QColor font_colour_{Qt::black};
};

} // namespace horavia
