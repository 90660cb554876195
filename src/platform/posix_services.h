#pragma once
// The real services on a POSIX system: local time, a monotonic tick count and
// the C library's locale (LC_TIME). No Qt.

#include <cstdint>
#include <string>

#include "platform/services.h"

namespace horavia {

class system_clock_service final : public clock_service {
public:
    local_time now() const override;
    std::string zone_name() const override;
};

class monotonic_tick_service final : public tick_service {
public:
    std::uint64_t tick_ms() const override;
};

// Reads LC_TIME of the process locale (call setlocale first).
class posix_locale_service final : public locale_service {
public:
    posix_locale_service();
    std::string long_day_name(int weekday) const override;
    std::string short_day_name(int weekday) const override;
    std::string short_month_name(int month) const override;
    bool uses_24_hour() const override;

private:
    std::string days_[7];
    std::string short_days_[7];
    std::string months_[12];
    bool hrs24_ = false;
};

} // namespace horavia
