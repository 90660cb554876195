#pragma once
// The line that names a city where it lies: "city, zone, country".

#include <cstdint>
#include <string>

#include "data/tables.h"

namespace horavia {

// "Tokyo, (UTC+09:00) Osaka, Sapporo, Tokyo, Japan": the city's name, its
// zone's name and its country's name, converted from the stored bytes to
// UTF-8. A zone or country outside its table reads as "".
std::string location_text(const tables& t, std::int32_t city_ind);

} // namespace horavia
