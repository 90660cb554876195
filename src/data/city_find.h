#pragma once
// The texts of the city dialog's find field: how it lists a catalogue city
// and what it says when the catalogue cannot help.

#include <exception>
#include <string>

#include "data/city_catalogue.h"
#include "data/tables.h"
#include "platform/translation.h"

namespace horavia {

inline constexpr const char* msg_no_catalogue_city = tr_noop("No city of the catalogue has that name.");

// "Porto, Porto, Portugal" (UTF-8): the name, the region where the city has
// one, and the country as the tables name it (left out where the row is
// outside them). A city found by another name shows it after its own:
// "Munich (München), Bavaria, Germany".
std::string catalogue_item_text(const tables& t, const catalogue_match& city);

// One line for a catalogue that cannot be read (UTF-8), from what
// lazy_catalogue::get threw: the file's error for an io_error, the damage for
// a catalogue_error.
std::string catalogue_notice(const std::exception& error);

} // namespace horavia
