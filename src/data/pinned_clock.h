#pragma once
// A clock the user pinned to the World Clocks window: a city of the list or
// of the catalogue with a label of its own, keeping the city's own IANA zone
// so that it is not limited to the zones of "zones.dat".

#include <cstdint>
#include <string>

namespace horavia {

struct pinned_clock {
    std::string label;   // UTF-8; "" shows the city's name
    std::string city;    // UTF-8
    std::string country; // UTF-8; "" where the city has none
    std::string tz_name; // IANA zone, "Europe/Berlin"
    std::int32_t x = 0;  // map pixels of the 437 x 291 map
    std::int32_t y = 0;
    friend bool operator==(const pinned_clock&, const pinned_clock&) = default;
};

// What the clock is called: its label, else its city's name.
inline const std::string& shown_label(const pinned_clock& c) {
    return c.label.empty() ? c.city : c.label;
}

} // namespace horavia
