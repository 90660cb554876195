#pragma once
// A drawing surface for the map: markers and the lock indicator are drawn
// straight onto it and stay there until the next full paint.

#include <cstdint>
#include <string>

namespace horavia {

struct rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const rgb&, const rgb&) = default;
};

inline constexpr rgb colour_white{255, 255, 255};
inline constexpr rgb colour_green{0, 255, 0};
inline constexpr rgb colour_black{0, 0, 0};
inline constexpr rgb colour_wipe{128, 128, 64};
inline constexpr rgb colour_aqua{0, 255, 255};
inline constexpr rgb colour_navy{0, 0, 128};

struct text_size {
    int width = 0;
    int height = 0;
};

class canvas {
public:
    virtual ~canvas() = default;
    virtual void set_pen_colour(rgb c) = 0; // solid, 1 pixel wide
    virtual void set_brush_colour(rgb c) = 0;
    // Outlined with the pen, filled with the brush; right and bottom are exclusive.
    virtual void ellipse(int left, int top, int right, int bottom) = 0;
    virtual void set_font(const std::string& family, int point_size, rgb colour) = 0;
    virtual text_size measure_text(const std::string& text) = 0;
    // Draws the text with its cell's top-left corner at (x, y), the cell filled with the brush.
    virtual void text_out(int x, int y, const std::string& text) = 0;
};

} // namespace horavia
