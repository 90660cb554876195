/*
 * Pads clock and day texts to two characters and matches a typed month name against twelve given
 * names, with no state of its own.
 */
#include "timecalc/entry_text.h"

#include "platform/ascii.h"

namespace horavia {

std::string padded_clock_text(const std::string& text, bool minutes_edit, bool hrs24_mode) {
    if (text.size() != 1)
        return text;
    return ((minutes_edit || hrs24_mode) ? "0" : " ") + text;
}

std::string day_edit_text(std::int32_t day) {
    std::string s = std::to_string(day);
    return s.size() < 2 ? " " + s : s;
}

std::int32_t month_of_name(const std::string& text, const std::array<std::string, 12>& names) {
    const std::string wanted = ascii_upper(text);
    std::int32_t month = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // No early exit, so a later equal name overwrites an earlier one.
        if (ascii_upper(names[i]) == wanted)
            month = static_cast<std::int32_t>(i) + 1;
    }
    return month;
}

} // namespace horavia
