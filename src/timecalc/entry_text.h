#pragma once
// The texts of the clock and date edits: padding a typed clock value, the day
// as the day edit shows it, and reading a typed month name.

#include <array>
#include <cstdint>
#include <string>

namespace horavia {

// A one-character clock text padded to two: "0" in front of minutes and of
// hours in 24-hour mode, a blank in front of hours in 12-hour mode. Texts of
// any other length come back unchanged.
std::string padded_clock_text(const std::string& text, bool minutes_edit, bool hrs24_mode);

// The day edit's text: the decimal day, with a blank in front below 10 (" 9").
std::string day_edit_text(std::int32_t day);

// The month (1..12) whose short name equals the whole of `text`, ASCII letters
// compared without case and every other byte as it is; where several names
// are equal the last one wins. 0 when none is, as for a partly typed name.
// Names and text are UTF-8; names[0] is January's.
std::int32_t month_of_name(const std::string& text, const std::array<std::string, 12>& names);

} // namespace horavia
