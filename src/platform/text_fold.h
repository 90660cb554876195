#pragma once
// Text as the city finder compares it: letters as ASCII capitals without
// their accents ("São Paulo" and "sao paulo" both fold to "SAO PAULO", "ß" to
// "SS", "Łódź" to "LODZ"), so that a user may type a name with or without its
// accents.
//
// ASCII characters other than letters stay as they are; typographic
// apostrophes become "'" and dashes "-", no-break spaces " ". Any other
// character folds to a marker byte that never matches: names and typed texts
// get different markers, so two characters the table does not know never
// match each other. The two control characters that are the marker bytes
// fold to their side's marker too, so that a typed "\x02" never passes for a
// name's unknown character.

#include <string>
#include <string_view>

namespace horavia {

inline constexpr char fold_unknown_in_name = '\x02';
inline constexpr char fold_unknown_in_text = '\x01';

// Stored bytes of a data file (Windows-1252).
std::string fold_cp1252(std::string_view bytes);
// What the user typed (UTF-8). A byte that is no valid UTF-8 folds to the marker.
std::string fold_utf8(std::string_view utf8);
// The same, for names in any script (a city's other names, "Москва", "東京",
// and what is typed to find them): a character the Latin table does not know
// stays itself, in UTF-8, as a capital where its script has two cases
// (Greek without its accents, Cyrillic, Armenian), so "москва" finds
// "Москва". Latin letters fold as fold_utf8 folds them.
std::string fold_utf8_all_scripts(std::string_view utf8);

} // namespace horavia
