#include "data/city_find.h"

#include "platform/errors.h"
#include "platform/text_codec.h"

namespace horavia {

std::string catalogue_item_text(const tables& t, const catalogue_match& city) {
    std::string text = cp1252_to_utf8(city.name);
    if (!city.matched_name.empty()) {
        text += " (";
        text += city.matched_name;
        text += ')';
    }
    for (const std::string* part : {&city.region, &country_at(t, city.country_ind)}) {
        if (part->empty())
            continue;
        text += ", ";
        text += cp1252_to_utf8(*part);
    }
    return text;
}

std::string catalogue_notice(const std::exception& error) {
    if (dynamic_cast<const catalogue_error*>(&error) != nullptr)
        return std::string(error.what()) + ".";
    if (dynamic_cast<const io_error*>(&error) != nullptr)
        return tr_fill("The city catalogue \"%1\" cannot be read: %2.", {catalogue_file_name, error.what()});
    return tr_fill("The city catalogue \"%1\" cannot be read.", {catalogue_file_name});
}

} // namespace horavia
