#include "data/city_find.h"

#include <algorithm>
#include <tuple>

#include "data/shown_names.h"
#include "platform/errors.h"
#include "platform/text_codec.h"
#include "platform/text_fold.h"

namespace horavia {

std::string catalogue_item_text(const tables& t, const catalogue_match& city, std::string_view local_name) {
    std::string text = cp1252_to_utf8(city.name);
    const bool matched = !city.matched_name.empty() && city.matched_name != local_name;
    if (!local_name.empty() || matched) {
        text += " (";
        text += local_name;
        if (!local_name.empty() && matched)
            text += " / ";
        if (matched)
            text += city.matched_name;
        text += ')';
    }
    if (!city.region.empty())
        text += ", " + cp1252_to_utf8(city.region);
    if (const std::string& country = country_at(t, city.country_ind); !country.empty())
        text += ", " + shown_country_name(cp1252_to_utf8(country));
    return text;
}

namespace {

// How the catalogue found a city: by its own name, or by the other name it carries.
name_match catalogue_kind(const catalogue_match& m, std::string_view text) {
    if (m.matched_name.empty())
        return name_match_of(fold_cp1252(m.name), fold_utf8(text));
    return name_match_of(fold_utf8_all_scripts(m.matched_name), fold_utf8_all_scripts(text));
}

} // namespace

std::vector<found_city> find_cities(const city_catalogue& cat, const city_names* names, std::string_view text,
                                    std::size_t limit) {
    std::vector<catalogue_match> own = cat.find(text, limit);
    struct ranked {
        name_match kind;
        std::int32_t row;
        std::size_t own; // place in `own`, or own.size() for a city found by its local name alone
    };
    std::vector<ranked> all;
    for (std::size_t i = 0; i < own.size(); ++i)
        all.push_back({catalogue_kind(own[i], text), own[i].index, i});
    // The catalogue keeps the best `limit` of its own; a city it left out can
    // only come back by its local name, so every such one is a candidate.
    if (names != nullptr && catalogue_searchable(text)) {
        const std::int32_t city_count = cat.size();
        for (const city_names::hit& h : names->find(text)) {
            if (h.row >= city_count)
                continue;
            const auto owns = all.begin() + static_cast<std::ptrdiff_t>(own.size());
            const auto same =
                std::find_if(all.begin(), owns, [&](const ranked& r) { return r.row == h.row; });
            if (same == owns)
                all.push_back({h.kind, h.row, own.size()});
            else if (h.kind < same->kind)
                *same = {h.kind, h.row, own.size()}; // found better by its local name
        }
    }
    // Within a rank the largest city first; at equal population one found by
    // its own name, as the catalogue's find puts them; else the catalogue's order.
    const auto key = [&](const ranked& r) {
        const bool by_own_name = r.own < own.size() && own[r.own].matched_name.empty();
        return std::tuple{r.kind, -cat.city(r.row).population, !by_own_name, r.row};
    };
    std::stable_sort(all.begin(), all.end(),
                     [&](const ranked& a, const ranked& b) { return key(a) < key(b); });
    std::vector<found_city> found;
    for (const ranked& r : all) {
        if (found.size() == limit)
            break;
        found_city f{r.own < own.size() ? own[r.own] : cat.match_of(r.row), {}};
        if (names != nullptr)
            f.local_name = std::string(names->name_of(r.row));
        found.push_back(std::move(f));
    }
    return found;
}

const city_names* find_city_names(app_state& state, const city_catalogue& cat, const std::string& language,
                                  std::string& failure) {
    if (language.empty())
        return nullptr;
    try {
        return &state.city_names.get(city_names_file_path(state, language),
                                     static_cast<std::size_t>(cat.size()));
    } catch (const io_error& e) {
        failure =
            tr_fill("The city names \"%1\" cannot be read: %2", {city_names_file_name(language), e.what()});
    } catch (const std::exception& e) {
        failure = e.what();
    }
    return nullptr;
}

std::string stored_city_name(const found_city& found) {
    if (!found.local_name.empty()) {
        const std::string local = utf8_to_cp1252(found.local_name);
        if (cp1252_to_utf8(local) == found.local_name)
            return local;
    }
    return found.city.name;
}

std::string catalogue_notice(const std::exception& error) {
    if (dynamic_cast<const catalogue_error*>(&error) != nullptr)
        return std::string(error.what()) + ".";
    if (dynamic_cast<const io_error*>(&error) != nullptr)
        return tr_fill("The city catalogue \"%1\" cannot be read: %2.", {catalogue_file_name, error.what()});
    return tr_fill("The city catalogue \"%1\" cannot be read.", {catalogue_file_name});
}

} // namespace horavia
