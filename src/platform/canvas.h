#pragma once
// A drawing surface for the map: markers and the lock indicator are drawn
// straight onto it and stay there until the next full paint.
//
// The surface keeps a backdrop: the map picture as it was painted (shading
// and all), kept by keep_as_backdrop() once the picture is down and before
// anything is drawn over it. A wiped marker is restored from it, so the map
// under a marker comes back exactly as it was, whatever colours it has there.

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
    // What the surface shows now becomes the backdrop.
    virtual void keep_as_backdrop() = 0;
    // Puts the backdrop's pixels back inside the rectangle (right and bottom
    // exclusive, clipped to the surface); nothing before a backdrop was kept.
    virtual void restore_backdrop(int left, int top, int right, int bottom) = 0;
};

} // namespace horavia
