/*
 * Carries a city between the table and the dialog's texts. The init functions fill the fields and
 * set up the choice remembered in city_dialog_state, the choose functions change that choice, and
 * confirm_city_fields stores it through store_city_fields together with the typed name and
 * position. Country, zone and own zone are stored from the remembered state, not from the label
 * texts, so an init call has to come before the choices and OK.
 */
#include "data/city_edit.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "data/shown_names.h"
#include "platform/number.h"
#include "platform/text_codec.h"
#include "platform/translation.h"

namespace horavia {

namespace {

bool inside(std::int32_t ind, std::int32_t count) {
    return ind >= 0 && ind < count;
}

// Length of the UTF-8 sequence that starts with `lead`; a stray byte counts alone.
std::size_t sequence_length(unsigned char lead) {
    // 0xC3 gives 2 and 0xE3 gives 3. 0xF8 and above miss this test and get 1 from the next one;
    // ASCII and continuation bytes reach the last return.
    if (lead >= 0xF0 && lead <= 0xF7)
        return 4;
    if (lead >= 0xE0)
        return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// The name in the table's single-byte set. A character Windows-1252 has no
// byte for would turn into '?' and change the name behind the user's back.
// A CR or an LF (pasted from several lines) would split the name's line in
// the file, a Ctrl-Z end the file there: each becomes a blank.
std::string name_bytes(const std::string& utf8) {
    std::string bytes;
    for (std::size_t pos = 0; pos < utf8.size();) {
        if (utf8[pos] == '\r' || utf8[pos] == '\n' || utf8[pos] == '\x1a') {
            bytes += ' ';
            ++pos;
            continue;
        }
        const std::size_t length =
            std::min(sequence_length(static_cast<unsigned char>(utf8[pos])), utf8.size() - pos);
        const std::string one = utf8.substr(pos, length);
        const std::string byte = utf8_to_cp1252(one);
        // The round trip is the test: a character that does not come back as itself has no byte of
        // its own. A typed '?' comes back unchanged and passes.
        if (cp1252_to_utf8(byte) != one)
            throw city_name_error(tr_fill("The character '%1' cannot be stored in a city name", {one}));
        bytes += byte;
        pos += length;
    }
    return bytes;
}

// A position is kept only if it comes back from the city file as it went in:
// the file holds ten-thousandths of the map's extent in 32 bits.
std::int32_t position(const char* axis, const std::string& text, int extent) {
    const std::int32_t pixels = str_to_int(text);
    // The extent is no limit in itself: a position below 0 or beyond the extent passes as long as
    // the conversion to file units and back returns the same pixel.
    if (file_to_pixel(pixel_to_file(pixels, extent), extent) != pixels)
        throw city_entry_error(
            tr_fill("%1 %2 is too far off the map to be stored (the map runs from 0 to %3)",
                    {axis, std::to_string(pixels), std::to_string(extent)}));
    return pixels;
}

} // namespace

bool city_table_full(const tables& t) {
    // While this is false, city_count is itself a valid index for store_city_fields, which is
    // where an added city goes.
    return t.city_count >= max_cities;
}

std::vector<std::string> country_list_items(const tables& t) {
    std::vector<std::string> items;
    // The row number goes back to choose_country as the table index, so skipping or sorting
    // entries here would make a click pick another country.
    for (std::int32_t i = 0; i < t.country_count; ++i)
        items.push_back(shown_country_name(cp1252_to_utf8(country_at(t, i))));
    return items;
}

std::vector<std::string> zone_list_items(const tables& t) {
    std::vector<std::string> items;
    for (std::int32_t i = 0; i < t.zone_count; ++i)
        items.push_back(shown_zone_name(cp1252_to_utf8(zone_at(t, i).name)));
    return items;
}

namespace {

// The three values describe one city and are dropped together; a stored name left over from an
// earlier city would otherwise sit beside the next one's local name.
void forget_local_name(city_dialog_state& memory) {
    memory.sel_local_name.clear();
    memory.sel_local_language.clear();
    memory.sel_stored_name.clear();
}

// The bytes "city.dat" keeps for the typed name, and the name it is shown by
// ("" for the stored one): the name filled in as it was, or the typed one.
std::pair<std::string, std::string> stored_and_local(const city_dialog_state& memory,
                                                     const std::string& typed_name) {
    // The comparison is exact. With "ロンドン" filled in for "London", the untouched field gives both
    // names back; after any change the typed text goes through name_bytes, which throws for
    // characters the table cannot hold.
    if (!memory.sel_local_name.empty() && typed_name == memory.sel_local_name)
        return {memory.sel_stored_name, memory.sel_local_name};
    return {name_bytes(typed_name), {}};
}

} // namespace

city_fields init_add_fields(const app_state& state, city_dialog_state& memory) {
    memory.sel_tz_name.clear();
    forget_local_name(memory);
    return {tr_text("Horavia - Add City"),
            shown_country_name(cp1252_to_utf8(memory.sel_country_name)),
            shown_zone_name(cp1252_to_utf8(memory.sel_zone_name)),
            no_choice_name,
            std::to_string(state.sel.last_mouse_pos.x),
            std::to_string(state.sel.last_mouse_pos.y)};
}

city_fields init_edit_fields(const app_state& state, city_dialog_state& memory) {
    const city_rec& c = city_at(state.data, state.sel.curr_city_ind);
    memory.sel_country_ind = c.country_ind;
    memory.sel_country_name = country_at(state.data, c.country_ind);
    memory.sel_zone_ind = c.zone_ind;
    memory.sel_zone_name = zone_at(state.data, c.zone_ind).name;
    memory.sel_tz_name = c.tz_name;
    forget_local_name(memory);
    const std::string shown = shown_city_name(c);
    // A difference means the city is shown by a name other than its stored bytes. Remembering both
    // lets OK on the untouched field keep them, where converting the shown name could throw.
    if (shown != cp1252_to_utf8(c.name)) {
        memory.sel_local_name = shown;
        memory.sel_local_language = c.local_language;
        memory.sel_stored_name = c.name;
    }
    return {tr_text("Horavia - Edit City"),
            shown_country_name(cp1252_to_utf8(memory.sel_country_name)),
            shown_zone_name(cp1252_to_utf8(memory.sel_zone_name)),
            shown,
            std::to_string(c.x),
            std::to_string(c.y)};
}

std::optional<std::string> choose_country(const app_state& state, city_dialog_state& memory,
                                          std::int32_t country_ind) {
    if (!inside(country_ind, state.data.country_count))
        return std::nullopt;
    memory.sel_country_ind = country_ind;
    memory.sel_country_name = country_at(state.data, country_ind);
    return shown_country_name(cp1252_to_utf8(memory.sel_country_name));
}

std::optional<std::string> choose_zone(const app_state& state, city_dialog_state& memory,
                                       std::int32_t zone_ind) {
    if (!inside(zone_ind, state.data.zone_count))
        return std::nullopt;
    // Compared before sel_zone_ind is overwritten. Choosing the same row again keeps the own zone.
    if (zone_ind != memory.sel_zone_ind)
        memory.sel_tz_name.clear();
    memory.sel_zone_ind = zone_ind;
    memory.sel_zone_name = zone_at(state.data, zone_ind).name;
    return shown_zone_name(cp1252_to_utf8(memory.sel_zone_name));
}

city_fields choose_catalogue_city(const app_state& state, city_dialog_state& memory,
                                  const catalogue_match& city, const std::string& local_name) {
    city_fields f;
    const std::optional<std::string> country = choose_country(state, memory, city.country_ind);
    const std::optional<std::string> zone = choose_zone(state, memory, city.zone_ind);
    f.country_label = country.value_or(shown_country_name(cp1252_to_utf8(memory.sel_country_name)));
    f.zone_label = zone.value_or(shown_zone_name(cp1252_to_utf8(memory.sel_zone_name)));
    // Has to follow choose_zone, which clears the own zone when the row changes. If the zone was
    // refused, the remembered row and its own zone both stay.
    if (zone)
        memory.sel_tz_name = city.tz_name;
    f.name = cp1252_to_utf8(city.name);
    forget_local_name(memory);
    // A local name equal to the catalogue's needs no pair: the field then holds the plain name,
    // which is stored as if typed.
    if (!local_name.empty() && !current_ui_language().empty() && local_name != f.name) {
        memory.sel_local_name = local_name;
        memory.sel_local_language = current_ui_language();
        memory.sel_stored_name = city.name;
        f.name = local_name;
    }
    f.x_text = std::to_string(city.x);
    f.y_text = std::to_string(city.y);
    return f;
}

void store_city_fields(app_state& state, city_dialog_state& memory, std::int32_t index,
                       const typed_city& typed, map_size size) {
    // Checked against the capacity, not city_count, because adding passes index == city_count, one
    // past the last city.
    if (!inside(index, max_cities))
        return;
    // This and the two position calls can throw on typed input, so they come before the first
    // write to the record or the memory.
    auto [name, local_name] = stored_and_local(memory, typed.name);
    const std::int32_t x = position("X", typed.x_text, size.width);
    const std::int32_t y = position("Y", typed.y_text, size.height);

    city_rec& c = state.data.city_table[static_cast<std::size_t>(index)];
    c.country_ind = memory.sel_country_ind;
    memory.sel_country_name = country_at(state.data, memory.sel_country_ind);
    c.zone_ind = memory.sel_zone_ind;
    memory.sel_zone_name = zone_at(state.data, memory.sel_zone_ind).name;
    c.tz_name = memory.sel_tz_name;
    c.name = std::move(name);
    // Tests local_name before the next line moves it away. A city without a local name keeps no
    // language either.
    c.local_language = local_name.empty() ? std::string() : memory.sel_local_language;
    c.local_name = std::move(local_name);
    c.x = x;
    c.y = y;
}

std::optional<std::int32_t> confirm_city_fields(app_state& state, city_dialog_state& memory,
                                                city_dialog_mode mode, const typed_city& typed,
                                                map_size size) {
    tables& t = state.data;
    if (mode == city_dialog_mode::add) {
        if (city_table_full(t))
            return std::nullopt;
        // With 5 cities the new one goes to index 5, and the count becomes 6 only once storing has
        // returned; an exception leaves the count at 5.
        const std::int32_t index = t.city_count;
        store_city_fields(state, memory, index, typed, size);
        ++t.city_count;
        return index;
    }
    const std::int32_t index = state.sel.curr_city_ind;
    // Editing replaces an existing city only, so the bound here is city_count, tighter than the
    // capacity check in store_city_fields.
    if (!inside(index, t.city_count))
        return std::nullopt;
    store_city_fields(state, memory, index, typed, size);
    return index;
}

std::optional<std::int32_t> listed_duplicate(const tables& t, const city_dialog_state& memory,
                                             const std::string& typed_name) {
    std::string name;
    try {
        // Gives the same bytes that storing would, so an untouched "ロンドン" is compared as "London".
        name = stored_and_local(memory, typed_name).first;
    } catch (const app_error&) {
        return std::nullopt; // refused when stored, with its own message
    }
    for (std::int32_t i = 0; i < t.city_count; ++i) {
        const city_rec& c = city_at(t, i);
        // Two cities with one name and one zone row but different own zones are no duplicates. The
        // first matching row is returned.
        if (c.name == name && c.zone_ind == memory.sel_zone_ind && c.tz_name == memory.sel_tz_name)
            return i;
    }
    return std::nullopt;
}

std::string msg_duplicate_city(const tables& t, std::int32_t city_ind) {
    const city_rec& c = city_at(t, city_ind);
    return tr_fill("%1 is already in the list with the zone %2. Add it again?",
                   {shown_city_name(c), shown_zone_name(cp1252_to_utf8(zone_at(t, c.zone_ind).name))});
}

} // namespace horavia
