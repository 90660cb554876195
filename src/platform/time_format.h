#pragma once
// Whether the system shows time on a 12- or a 24-hour clock.

#include <string>

#include "platform/services.h"

namespace horavia {

// true for a 24-hour system time format; read once at start.
bool read_time_format(const locale_service& locale);

// Whether a strftime-style time format writes a 24-hour clock: %H, %k, %R and %T
// are 24-hour, %I, %l, %r and %p 12-hour; without either, 12-hour.
bool is_24_hour_format(const std::string& format);

} // namespace horavia
