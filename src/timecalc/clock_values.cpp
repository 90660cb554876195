/*
 * Converts between the hour and minute texts of a clock, minutes since midnight, and hour and
 * minute numbers with an am flag. Times given as a tag are packed as hour * 100 + minute, while
 * the typed side yields hour * 60 + minute, so the two must not be mixed. The 12- or 24-hour mode
 * is passed in throughout and has to match the mode the texts were shown in.
 */
#include "timecalc/clock_values.h"

#include "platform/number.h"
#include "platform/translation.h"

namespace horavia {

std::int32_t time_from_clock_texts(const std::string& hrs_text, const std::string& mins_text, bool pm,
                                   bool hrs24_mode) {
    // An empty hour takes the lowest hour of its clock, 0 or 1.
    std::int64_t h = hrs_text.empty() ? (hrs24_mode ? 0 : 1) : str_to_int(hrs_text);
    const std::int64_t m = mins_text.empty() ? 0 : str_to_int(mins_text);
    if (!hrs24_mode) {
        // 12 am becomes 0, 12 pm matches neither branch and stays 12, and 1 pm becomes 13.
        if (h == 12 && !pm) {
            h = 0;
        } else if (h < 12 && pm) {
            h += 12;
        }
    }
    // Wide on the way: hours typed far beyond a day wrap rather than overflow.
    return static_cast<std::int32_t>(h * 60 + m);
}

std::int32_t input_clock_minutes(const clock_state& clocks) {
    const clock_shown& c = clocks.here_active ? clocks.here_shown : clocks.there_shown;
    return time_from_clock_texts(c.hrs, c.mins, c.pm, clocks.hrs24_mode);
}

clock_value clock_value_for_tag(std::int32_t tag, const clock_service& clock, bool hrs24_mode) {
    // The clock is read only for tag_now; for other tags the blank reading goes unused.
    return clock_value_for_tag(tag, tag == tag_now ? clock.now() : local_time{}, hrs24_mode);
}

clock_value clock_value_for_tag(std::int32_t tag, const local_time& now, bool hrs24_mode) {
    std::int32_t v = tag;
    if (tag == tag_now)
        v = now.hour * 100 + now.minute; // seconds dropped
    clock_value result;
    // Taken before the 12-hour shift below, which would make 1300 look like a morning 100.
    result.am = v < 1200;
    if (!hrs24_mode) {
        // The limit is 1259 because 12:30 pm keeps its 12, while 1345 becomes 145. Half past
        // midnight, 30, is raised to 1230 by the next test.
        if (v > 1259)
            v -= 1200;
        if (v < 100)
            v += 1200;
    }
    result.hours = static_cast<std::uint16_t>(v / 100);
    result.minutes = static_cast<std::uint16_t>(v % 100);
    return result;
}

std::string title_for(std::int32_t hours, std::int32_t minutes, bool am, bool hrs24_mode) {
    // The hour gets a leading blank below 10, never a zero.
    const std::string hour = (hours < 10 ? " " : "") + std::to_string(hours);
    const std::string mins = (minutes < 10 ? "0" : "") + std::to_string(minutes);
    // TRANSLATORS: the window's title: %1 the hour (a blank before one digit), %2 the minutes.
    const char* format =
        hrs24_mode ? tr_context("window title", "%1%2 hrs")
                   : (am ? tr_context("window title", "%1:%2 am") : tr_context("window title", "%1:%2 pm"));
    return fill_text(format, {hour, mins});
}

std::string edit_text_for(std::int32_t position, std::int32_t max, bool hrs24_mode) {
    const std::string digits = std::to_string(position);
    if (digits.size() >= 2)
        return digits;
    // In 12-hour mode `max` tells the fields apart: position 5 gives " 5" with a max of 12 and
    // "05" with 59.
    std::string s(1, (hrs24_mode || max > 24) ? '0' : ' ');
    s += digits;
    return s;
}

} // namespace horavia
