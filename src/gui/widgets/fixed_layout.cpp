/*
 * Builds named controls at exact pixel positions and then adjusts them where a translated caption
 * needs more room than the English one. The builders create the child, name and place it, and set
 * its fixed properties; the parent widget owns it. The adjusting functions run on controls already
 * placed, because they compare measured text with the current geometry. They return at once when
 * the interface language is empty, which stands for English. Text is measured as it is shown,
 * without accelerator marks.
 */
#include "gui/widgets/fixed_layout.h"

#include "platform/translation.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAction>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPushButton>

#include "gui/widgets/edit_box.h"
#include "gui/widgets/push_button.h"
#include "gui/widgets/up_down.h"

namespace horavia {

QFont font_px(const char* family, int pixels, bool bold, bool italic) {
    QFont f(QString::fromLatin1(family));
    // Sized in pixels, not points, so the text keeps its size against the fixed geometry whatever
    // the screen's dots per inch.
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QFont font_to_fit(QFont font, const QString& text, int width) {
    // Shrinks one pixel at a time and stops at 7 even if the text is still too wide. The font must
    // have a pixel size: one set in points reports -1 and comes back unchanged.
    while (font.pixelSize() > 7 && QFontMetrics(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

QAction* menu_item(QMenu* menu, const char* name, const QString& caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

QLabel* fixed_label(QWidget* parent, const char* name, const QString& caption, int x, int y, int w, int h) {
    auto* l = new QLabel(caption, parent);
    if (w < 0)
        w = l->sizeHint().width();
    return place(l, name, x, y, w, h);
}

QLineEdit* fixed_edit(QWidget* parent, const char* name, QRect geometry, int max_length) {
    auto* e =
        place(new edit_box(parent), name, geometry.x(), geometry.y(), geometry.width(), geometry.height());
    e->setMaxLength(max_length);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
    p.setColor(QPalette::Text, p.color(QPalette::ToolTipText));
    // The hint in an empty edit greys its own text, not the window's: under a
    // dark theme the window's light grey vanished on the light tooltip colour.
    QColor hint = p.color(QPalette::ToolTipText);
    // Alpha 128 of 255 is about half opaque, so the hint blends with the edit's own background.
    hint.setAlpha(128);
    p.setColor(QPalette::PlaceholderText, hint);
    e->setPalette(p);
    e->setTextMargins(0, 0, 0, 0);
    return e;
}

QLineEdit* entry_edit(QWidget* parent, const char* name, QRect geometry, int max_length, const QFont& font,
                      const QString& text, const QString& hint) {
    QLineEdit* e = fixed_edit(parent, name, geometry, max_length);
    e->setFont(font);
    // The maximum length is already set, so a longer initial text is cut to it.
    e->setText(text);
    e->setToolTip(hint);
    return e;
}

push_button* fixed_button(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* b = place(new push_button(caption, parent), name, geometry.x(), geometry.y(), geometry.width(),
                    geometry.height());
    b->setFocusPolicy(Qt::ClickFocus); // no push button is a tab stop
    return b;
}

up_down* fixed_updown(QWidget* parent, const char* name, QRect geometry, int min, int max, int pos) {
    auto* u =
        place(new up_down(parent), name, geometry.x(), geometry.y(), geometry.width(), geometry.height());
    // Limits and position are narrowed to 16 bits, so callers must stay within -32768 to 32767.
    u->set_range(static_cast<std::int16_t>(min), static_cast<std::int16_t>(max));
    u->set_position(static_cast<std::int16_t>(pos));
    u->setToolTip(QCoreApplication::translate("horavia::up_down", "Hold down, to change quickly"));
    return u;
}

} // namespace horavia

namespace horavia {

namespace {

QString shown_caption(QString text) {
    // Real ampersands are parked as \x01 while the accelerator marks are removed, then put back:
    // "Save && &Close" becomes "Save & Close". Removing the marks first would lose both kinds.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

} // namespace

int caption_width(const QAbstractButton* button) {
    // The 4 is the space between glyph and text. An 18-pixel icon and a 60-pixel caption need 60 +
    // 22 + 8 = 90.
    const int glyph = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    // The style's frame and margins take a few pixels on each side.
    return button->fontMetrics().horizontalAdvance(shown_caption(button->text())) + glyph + 8;
}

void widen_to_caption(QAbstractButton* button, int max_width) {
    if (current_ui_language().empty())
        return; // English keeps the layout it was drawn with
    // The button only ever grows: with a need of 95, a limit of 90 and a width of 75 it becomes
    // 90; at 92 wide it would stay.
    const int need = std::min(caption_width(button), max_width);
    if (need > button->width())
        button->resize(need, button->height());
}

void widen_to_text(QLabel* label, int max_width) {
    if (current_ui_language().empty())
        return;
    const int need =
        std::min(label->fontMetrics().horizontalAdvance(shown_caption(label->text())), max_width);
    // The text has only the contents rectangle, so the frame is added back: a label 60 wide with
    // 56 inside and a need of 80 becomes 84. The limit therefore applies to the text, not to the
    // whole label.
    if (need > label->contentsRect().width())
        label->resize(need + label->width() - label->contentsRect().width(), label->height());
}

void clear_caption(const QLabel* caption, QWidget* next, int gap, bool keep_right) {
    if (current_ui_language().empty())
        return;
    // Takes the text to start at the left of the contents rectangle, and both widgets to share one
    // parent, since their positions are compared directly.
    const int text_right = caption->x() + caption->contentsRect().x() +
                           caption->fontMetrics().horizontalAdvance(shown_caption(caption->text()));
    const int x = text_right + gap;
    if (x <= next->x())
        return;
    const int right = next->geometry().right();
    // QRect::right() is the last pixel inside, hence the + 1. A control at 70, 50 wide, has right
    // 119; moved to 84 it keeps that edge with a width of 120 - 84 = 36.
    if (keep_right)
        next->setGeometry(x, next->y(), right + 1 - x, next->height());
    else
        next->move(x, next->y());
}

void pull_caption_left(QLabel* caption, const QWidget* next, int gap, int min_x) {
    if (current_ui_language().empty())
        return;
    const int need = caption->fontMetrics().horizontalAdvance(shown_caption(caption->text()));
    const int x = std::max(min_x, next->x() - gap - need);
    // Moves only leftwards, and only if the text would otherwise run into the gap. For a caption
    // at 30 needing 80, with the next control at 100 and a gap of 4, x is 16, and 30 + 80 + 4 =
    // 114 passes 100, so it moves.
    if (x < caption->x() && caption->x() + need + gap > next->x()) {
        const int right = caption->geometry().right();
        // The old right edge is kept unless that leaves too little for the text: a caption at 30,
        // 60 wide, moved to 16 would get 74, so a need of 80 wins.
        caption->setGeometry(x, caption->y(), std::max(right + 1 - x, need), caption->height());
    }
}

} // namespace horavia
