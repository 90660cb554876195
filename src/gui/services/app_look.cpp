/*
 * Lays its own check box edges and focus rings over the application's current style, and picks
 * caption, edge and information text colours from a palette. The choices rest on contrast_ratio: a
 * preferred palette colour is kept while it reaches a threshold, else one taken from the text
 * colour replaces it. The ratio ignores alpha, so the caption colours, which may be translucent,
 * are flattened onto the window first. The style keeps no colours and reads the option's palette
 * at each draw.
 */
#include "gui/services/app_look.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace horavia {
namespace {

// Each channel is made linear before it is weighted; the weights add up to 1, so black gives 0 and
// white 1.
double luminance(const QColor& c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// `over` laid on `under` at its own opacity.
QColor composed(const QColor& over, const QColor& under) {
    // `under` counts as opaque, and so is the result: black at alpha 0.5 on white gives 0.5 in
    // each channel.
    const double a = over.alphaF();
    auto mix = [a](double top, double bottom) { return top * a + bottom * (1.0 - a); };
    return QColor::fromRgbF(static_cast<float>(mix(over.redF(), under.redF())),
                            static_cast<float>(mix(over.greenF(), under.greenF())),
                            static_cast<float>(mix(over.blueF(), under.blueF())));
}

// The mean of each channel in whole numbers, opaque: black and white give 127.
QColor halfway(const QColor& a, const QColor& b) {
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

// Readable text asks 4.5 : 1; the inactive caption is greyed on purpose and
// asks less, as a disabled control's text does.
constexpr double text_contrast = 4.5;
constexpr double greyed_contrast = 2.5;
// A control's edge is seen at 3 : 1; below 2 : 1 it is all but gone.
constexpr double edge_contrast = 3.0;
constexpr double visible_edge = 2.0;

class focus_ring_style final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_IndicatorCheckBox || element == PE_IndicatorItemViewItemCheck) {
            // The base style paints the box and its tick first, so the edge lands on top.
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            draw_check_box_edge(option, painter);
            return;
        }
        if (element != PE_FrameFocusRect) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const QPalette& p = option->palette;
        QColor ring = p.color(QPalette::Highlight);
        if (contrast_ratio(ring, p.color(QPalette::Button)) < 3.0)
            ring = p.color(QPalette::ButtonText);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(QPen(ring, 2));
        painter->setBrush(Qt::NoBrush);
        // A pen 2 wide reaches 1 pixel to either side of its path; the inset of 1 keeps the whole
        // ring inside the option's rectangle.
        painter->drawRoundedRect(QRectF(option->rect).adjusted(1, 1, -1, -1), 2, 2);
        painter->restore();
    }

private:
    // The toolkit edges a check box with its window colour darkened, which a
    // dark theme's box, itself dark, all but hides: an unticked box vanished.
    // There the edge is drawn again in the text's colour.
    static void draw_check_box_edge(const QStyleOption* option, QPainter* painter) {
        const QPalette& p = option->palette;
        const QColor base = p.color(QPalette::Base);
        // darker(140) divides the brightness by 1.4. A window of grey 240 becomes about 171, some
        // 2.3 : 1 against a white base, so nothing is drawn over it.
        if (contrast_ratio(p.color(QPalette::Window).darker(140), base) >= visible_edge)
            return;
        const QColor edge = check_box_edge(p);
        painter->save();
        painter->setPen(QPen(edge, 1));
        painter->setBrush(Qt::NoBrush);
        // The half pixels centre a 1 pixel pen on whole pixels: a 16 pixel wide box gets its sides
        // at 0.5 and 14.5.
        painter->drawRect(QRectF(option->rect).adjusted(0.5, 0.5, -1.5, -1.5));
        painter->restore();
    }
};

} // namespace

double contrast_ratio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of arguments does not matter. The 0.05 keeps
    // the divisor above zero: white on black is 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor info_text_on_window(const QPalette& palette, double contrast) {
    const QColor info = palette.color(QPalette::ToolTipText);
    if (contrast_ratio(info, palette.color(QPalette::Window)) >= contrast)
        return info;
    return palette.color(QPalette::WindowText);
}

QColor check_box_edge(const QPalette& palette) {
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    QColor edge = halfway(text, base);
    // Black text on a white base gives grey 127, about 4 : 1, which is kept.
    if (contrast_ratio(edge, base) < edge_contrast)
        edge = text;
    return edge;
}

caption_colours clock_caption_colours(const QPalette& palette) {
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    QColor active = composed(palette.color(QPalette::Link), window);
    if (contrast_ratio(active, window) < text_contrast)
        active = text;
    QColor inactive = composed(palette.color(QPalette::PlaceholderText), window);
    // Both captions must differ, or the active clock could not be told apart; the half-way colour
    // is not measured again.
    if (contrast_ratio(inactive, window) < greyed_contrast || inactive == active)
        inactive = halfway(text, window);
    return {active, inactive};
}

void install_focus_ring() {
    // The style is passed by name, so the proxy makes a base of its own. setStyle may delete the
    // style it replaces, and a proxy wrapping that object would be left with a dangling base.
    QApplication::setStyle(new focus_ring_style(QApplication::style()->name()));
}

} // namespace horavia
