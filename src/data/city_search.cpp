#include "data/city_search.h"

#include <algorithm>
#include <utility>

#include "platform/ascii.h"
#include "platform/text_fold.h"

namespace horavia {

std::int32_t find_city(const tables& t, std::int32_t start, const std::string& text) {
    if (text.empty())
        return -1;
    const std::string wanted = ascii_upper(text);
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; });
    // Folded as typed text, so that no character of it matches a name's marker.
    const std::string wanted_folded = plain ? fold_utf8(text) : std::string();
    const std::int32_t end = std::min(t.city_count, max_cities);
    for (std::int32_t i = std::max(start, 0); i < end; ++i) {
        const city_rec& city = city_at(t, i);
        std::string joined = city.name;
        joined += zone_at(t, city.zone_ind).name;
        joined += country_at(t, city.country_ind);
        if (ascii_upper(joined).find(wanted) != std::string::npos)
            return i;
        // A text typed without accents also finds the names that have them.
        if (plain && fold_cp1252(joined).find(wanted_folded) != std::string::npos)
            return i;
    }
    return -1;
}

namespace {

// A folded text (text_fold.h) with its punctuation gone: dashes and blanks
// become single blanks, other ASCII punctuation nothing.
std::string search_key(std::string folded) {
    std::string key;
    for (char c : folded) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        // These marks stay in the key; dropping them would let a name with such a letter equal one
        // without it.
        const bool unknown = c == fold_unknown_in_name || c == fold_unknown_in_text;
        if (letter || unknown) {
            // A blank is added only after a letter, digit or mark, so runs shrink to one and none
            // leads: "ST. JOHN'S" becomes "ST JOHNS".
            key += c;
        } else if ((c == ' ' || c == '-' || c == '_' || c == '/') && !key.empty() && key.back() != ' ') {
            key += ' ';
        }
    }
    while (!key.empty() && key.back() == ' ')
        key.pop_back();
    return key;
}

} // namespace

std::vector<std::int32_t> cities_named_by(const tables& t, const std::string& text, bool names_only) {
    std::string name_text = text;
    std::string country_key;
    if (const std::size_t comma = text.rfind(','); comma != std::string::npos) {
        name_text = text.substr(0, comma);
        country_key = search_key(fold_utf8(text.substr(comma + 1)));
    }
    const std::string wanted = search_key(fold_utf8(name_text));
    std::vector<std::int32_t> found;
    std::vector<std::int32_t> whole;
    if (wanted.empty())
        return found;
    const std::int32_t end = std::min(t.city_count, max_cities);
    for (std::int32_t i = 0; i < end; ++i) {
        const city_rec& city = city_at(t, i);
        const std::string country = search_key(fold_cp1252(country_at(t, city.country_ind)));
        if (!country_key.empty() && country.find(country_key) == std::string::npos)
            continue;
        const std::string name = search_key(fold_cp1252(city.name));
        if (name == wanted)
            whole.push_back(i);
        const std::string joined =
            names_only ? name : name + search_key(fold_cp1252(zone_at(t, city.zone_ind).name)) + country;
        if (joined.find(wanted) != std::string::npos)
            found.push_back(i);
    }
    // A whole name is found by the search too: keep those alone when there are any.
    return whole.empty() ? found : whole;
}

} // namespace horavia
