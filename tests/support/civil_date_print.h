#pragma once
// How GoogleTest shows a civil_date in a failure: 2025-10-25.

#include <ostream>

#include "timecalc/calendar.h"

namespace horavia {

inline void PrintTo(const civil_date& d, std::ostream* os) {
    *os << d.year << "-" << d.month << "-" << d.day;
}

} // namespace horavia
