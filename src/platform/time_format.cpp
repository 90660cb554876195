#include "platform/time_format.h"

#include <cstddef>
#include <string>

namespace horavia {

namespace {

// What a strftime conversion says about the hour it writes.
enum class hour_kind { none, h24, h12 };

hour_kind kind_of_conversion(char c) {
    switch (c) {
    case 'H':
    case 'k':
    case 'R':
    case 'T':
        return hour_kind::h24;
    case 'I':
    case 'l':
    case 'r':
    case 'p':
    case 'P':
        return hour_kind::h12;
    default:
        return hour_kind::none;
    }
}

bool is_flag_or_width(char c) {
    return c == '_' || c == '-' || c == '0' || c == '^' || c == '#' || (c >= '1' && c <= '9');
}

} // namespace

bool read_time_format(const locale_service& locale) {
    return locale.uses_24_hour();
}

bool is_24_hour_format(const std::string& format) {
    bool has24 = false;
    bool has12 = false;
    std::size_t i = 0;
    while (i < format.size()) {
        if (format[i] != '%') {
            ++i;
            continue;
        }
        ++i;
        // "%%" is a literal percent sign; the character after it is plain text.
        if (i < format.size() && format[i] == '%') {
            ++i;
            continue;
        }
        // glibc flags and field width, then the E and O modifiers, come before the conversion.
        while (i < format.size() && is_flag_or_width(format[i]))
            ++i;
        while (i < format.size() && (format[i] == 'E' || format[i] == 'O'))
            ++i;
        if (i >= format.size())
            break;
        switch (kind_of_conversion(format[i])) {
        case hour_kind::h24:
            has24 = true;
            break;
        case hour_kind::h12:
            has12 = true;
            break;
        case hour_kind::none:
            break;
        }
        ++i;
    }
    // An am/pm marker or a 12-hour field decides, even next to a 24-hour one.
    return has24 && !has12;
}

} // namespace horavia
