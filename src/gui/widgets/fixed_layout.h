#pragma once
// Small builders for controls at fixed places. The window was drawn for a
// fixed client area and fonts metric-compatible with Arial, Times New Roman
// and Courier New (Debian's Liberation fonts), so every control gets its
// exact geometry instead of a layout manager.

#include <QFont>
#include <QRect>
#include <QString>

#include <cstdint>

#include "gui/widgets/push_button.h"

class QAbstractButton;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QWidget;

namespace horavia {

class up_down;

QFont font_px(const char* family, int pixels, bool bold = false, bool italic = false);

// `font`, made smaller when needed (down to 7 pixels) so that `text` fits in `width` pixels.
QFont font_to_fit(QFont font, const QString& text, int width);

// Names the widget (its objectName is the control's name) and places it.
template <class W> W* place(W* w, const char* name, int x, int y, int width, int height) {
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(x, y, width, height);
    return w;
}

// A menu item named as a control is (its objectName), so tests and
// accessibility find it.
QAction* menu_item(QMenu* menu, const char* name, const QString& caption);

// A label; a negative width takes the caption's own width.
QLabel* fixed_label(QWidget* parent, const char* name, const QString& caption, int x, int y, int w = -1,
                    int h = 17);

// An edit in the tooltip colours, so the places to type stand out; it
// selects its text when it takes the focus other than by a click (edit_box).
QLineEdit* fixed_edit(QWidget* parent, const char* name, QRect geometry, int max_length);

// An entry edit with its font, design-time text and hint.
QLineEdit* entry_edit(QWidget* parent, const char* name, QRect geometry, int max_length, const QFont& font,
                      const QString& text, const QString& hint);

// A push button that is no tab stop.
push_button* fixed_button(QWidget* parent, const char* name, const QString& caption, QRect geometry);

// The width a button needs for its caption as shown (accelerator marks
// left out), its glyph and its frame included, in pixels.
int caption_width(const QAbstractButton* button);

// A translated caption may run longer than the English one the fixed layout
// was drawn for: the button grows to the right to hold it, up to `max_width`.
// A caption that fits, and every English one, leaves the button as it is.
void widen_to_caption(QAbstractButton* button, int max_width);

// The same for a label: it grows to the right to hold its text.
void widen_to_text(QLabel* label, int max_width);

// A translated caption that reaches into the control after it pushes that
// control to the right, `gap` pixels after the caption's text; with
// `keep_right` the control keeps its right edge and narrows instead. Nothing
// moves in English or while the caption leaves room.
void clear_caption(const QLabel* caption, QWidget* next, int gap, bool keep_right);

// A translated caption too wide for the room before the control it names
// moves left, ending `gap` pixels before `next`, but not left of `min_x`.
void pull_caption_left(QLabel* caption, const QWidget* next, int gap, int min_x);

up_down* fixed_updown(QWidget* parent, const char* name, QRect geometry, int min, int max, int pos);

} // namespace horavia
