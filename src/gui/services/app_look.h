#pragma once
// The window follows the desktop's colours, dark and high-contrast themes
// included. Two things are drawn from them rather than taken as they are:
// the clock captions, which tell the active clock from the other one, and
// the keyboard's focus ring, which the toolkit draws as a faint line, and
// the edge of a check box, which the toolkit all but hides on a dark theme.

#include <QColor>

class QPalette;

namespace horavia {

struct caption_colours {
    QColor active;
    QColor inactive;
};

// The captions of the active and the other clock for `palette`: the link
// colour (the window text where the link colour reads poorly on the window)
// and a greyed window text, each readable on the window's background.
caption_colours clock_caption_colours(const QPalette& palette);

// The edge of a check box on `palette`'s base, seen at 3 : 1: half-way from
// the base to the text, or the text itself.
QColor check_box_edge(const QPalette& palette);

// WCAG contrast ratio of two opaque colours, 1 to 21.
double contrast_ratio(const QColor& a, const QColor& b);

// The tooltip's text colour for text drawn straight on the window, as long as
// it reads there at `contrast` : 1 (3 for large text, 4.5 for body text);
// else the window's own text colour. A dark theme's tooltips often stay
// light, and their black text all but vanishes on the dark window.
QColor info_text_on_window(const QPalette& palette, double contrast);

// A focus ring two pixels wide in the highlight colour around whatever has
// the keyboard's focus: buttons, check boxes, list items; and check boxes
// edged where the theme's own edge does not show. Call once, after the
// application object is made.
void install_focus_ring();

} // namespace horavia
