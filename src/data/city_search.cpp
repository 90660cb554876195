#include "data/city_search.h"

#include <algorithm>
#include <utility>

#include "platform/ascii.h"

namespace horavia {

std::int32_t find_city(const tables& t, std::int32_t start, const std::string& text) {
    if (text.empty())
        return -1;
    const std::string wanted = ascii_upper(text);
    const std::int32_t end = std::min(t.city_count, max_cities);
    for (std::int32_t i = std::max(start, 0); i < end; ++i) {
        const city_rec& city = city_at(t, i);
        std::string joined = city.name;
        joined += zone_at(t, city.zone_ind).name;
        joined += country_at(t, city.country_ind);
        if (ascii_upper(std::move(joined)).find(wanted) != std::string::npos)
            return i;
    }
    return -1;
}

std::vector<std::int32_t> cities_named_by(const tables& t, const std::string& text) {
    std::vector<std::int32_t> found;
    for (std::int32_t i = find_city(t, 0, text); i >= 0; i = find_city(t, i + 1, text))
        found.push_back(i);
    // A whole name is found by the search too: keep those alone when there are any.
    const std::string wanted = ascii_upper(text);
    std::vector<std::int32_t> whole;
    for (std::int32_t i : found) {
        if (ascii_upper(city_at(t, i).name) == wanted)
            whole.push_back(i);
    }
    return whole.empty() ? found : whole;
}

} // namespace horavia
