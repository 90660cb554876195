/*
 * Colour and font setters only store their values, while the drawing and backdrop calls append a
 * line of text to `calls`. Ellipse and text lines spell out the colours stored at that moment, so
 * a colour set later does not change them. Comparing the vector with the expected lines checks
 * both what was drawn and in which order.
 */
#pragma once
// A canvas that records every drawing call as text, for checking what the map
// draws without a display.

#include <string>
#include <vector>

#include "platform/canvas.h"

namespace horavia::testing {

class recording_canvas final : public canvas {
public:
    std::vector<std::string> calls;
    rgb pen, brush, font_colour;
    std::string font_family;
    int font_points = 0;
    // The answer is the same for whatever string is measured, so positions worked out from it do
    // not depend on the fonts installed.
    text_size extent{68, 24}; // what measure_text answers

    void set_pen_colour(rgb c) override { pen = c; }
    void set_brush_colour(rgb c) override { brush = c; }
    void ellipse(int l, int t, int r, int b) override {
        calls.push_back("ellipse " + std::to_string(l) + "," + std::to_string(t) + "," + std::to_string(r) +
                        "," + std::to_string(b) + " pen " + name(pen) + " brush " + name(brush));
    }
    void set_font(const std::string& family, int points, rgb colour) override {
        font_family = family;
        font_points = points;
        font_colour = colour;
    }
    text_size measure_text(const std::string&) override { return extent; }
    void text_out(int x, int y, const std::string& text) override {
        // Font family and size are not part of the line; the fields hold those of the latest
        // set_font.
        calls.push_back("text " + std::to_string(x) + "," + std::to_string(y) + " " + text + " in " +
                        name(font_colour) + " on " + name(brush));
    }

    void keep_as_backdrop() override { calls.push_back("keep backdrop"); }
    void restore_backdrop(int l, int t, int r, int b) override {
        calls.push_back("restore " + std::to_string(l) + "," + std::to_string(t) + "," + std::to_string(r) +
                        "," + std::to_string(b));
    }

    // A colour other than these five is spelled by its components: 1, 2, 3 gives "1/2/3".
    static std::string name(rgb c) {
        if (c == colour_white)
            return "white";
        if (c == colour_green)
            return "green";
        if (c == colour_black)
            return "black";
        if (c == colour_aqua)
            return "aqua";
        if (c == colour_navy)
            return "navy";
        return std::to_string(c.r) + "/" + std::to_string(c.g) + "/" + std::to_string(c.b);
    }
};

} // namespace horavia::testing
