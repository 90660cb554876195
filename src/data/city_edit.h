#pragma once
// The city dialog's data side: what its fields show when it opens for adding
// or for editing the current city, what a choice in its lists records, and
// how OK stores the typed values into the city table.
//
// Table names are Windows-1252 bytes; every text here that the dialog shows
// or takes from the user is UTF-8.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/app_state.h"
#include "data/data_files.h"
#include "platform/errors.h"
#include "platform/translation.h"

namespace horavia {

inline constexpr const char* msg_max_cities = tr_noop("Maximum number of cities reached!");
inline constexpr const char* no_choice_name = "???";

enum class city_dialog_mode { add, edit };

// What the city dialog remembers from one opening to the next (not saved
// between runs; the window keeps it, beside the model). The names are table bytes (Windows-1252); "???"
// stands for no country or zone stored yet in this run.
struct city_dialog_state {
    std::int32_t sel_country_ind = 0;
    std::int32_t sel_zone_ind = 0;
    std::string sel_country_name = "???";
    std::string sel_zone_name = "???";
    // The IANA zone that goes with sel_zone_ind in this opening: the edited
    // city's own, or a catalogue city's; "" once a zone row is chosen by hand.
    // Not carried from one opening for adding to the next.
    std::string sel_tz_name;
    // The name the name field was filled with where "city.dat" cannot hold
    // it (UTF-8, "ロンドン"), its language, and the name stored for it
    // (Windows-1252, "London"): a city chosen in Find, or the edited city's
    // own. OK with the field as filled stores both; a name typed by hand is
    // stored as typed and shown so. "" for none; not carried between openings.
    std::string sel_local_name;
    std::string sel_local_language;
    std::string sel_stored_name;
};

// A typed value that the city table cannot keep: a character of the name
// that Windows-1252 does not have, or a position the city file cannot hold.
class city_entry_error : public app_error {
public:
    using app_error::app_error;
};

// The name's part of it: the user's spelling needs a change, not the rest.
class city_name_error : public city_entry_error {
public:
    using city_entry_error::city_entry_error;
};

// Adding is refused with msg_max_cities when this holds.
bool city_table_full(const tables& t);

// The items of the country and zone lists, in table order: item i is entry i.
std::vector<std::string> country_list_items(const tables& t);
std::vector<std::string> zone_list_items(const tables& t);

// The texts of the dialog's caption, its two value labels and its three edits.
struct city_fields {
    std::string caption;
    std::string country_label;
    std::string zone_label;
    std::string name;
    std::string x_text;
    std::string y_text;
};

// Adding: the remembered country and zone, "???" as the name, and the last
// pointer position over the map. No own zone yet.
city_fields init_add_fields(const app_state& state, city_dialog_state& memory);
// Editing the current city: its own values. Its country and zone become the
// remembered choice, so that the next add shows and stores them; its own
// zone goes with its zone row.
city_fields init_edit_fields(const app_state& state, city_dialog_state& memory);

// A choice in a list: it is remembered (index and name), and the returned
// text goes into the value label. Nothing for an index outside the table.
// A zone row other than the one the own zone goes with drops the own zone:
// the user has said the city keeps another time.
std::optional<std::string> choose_country(const app_state& state, city_dialog_state& memory,
                                          std::int32_t country_ind);
std::optional<std::string> choose_zone(const app_state& state, city_dialog_state& memory,
                                       std::int32_t zone_ind);

// A city of the catalogue chosen in the find field: its country and zone are
// chosen as in the lists, its tz zone becomes the own zone, and the returned
// fields (caption untouched, left empty) hold its name and map position. A
// country or zone row outside the tables (a catalogue made for other tables)
// is left as it was, and then no own zone is taken either.
// `local_name` (UTF-8, "" for none) is the city's name in the user's
// language: the name field shows it, and where "city.dat" cannot hold it the
// city is stored by `city.name` and shown by it.
city_fields choose_catalogue_city(const app_state& state, city_dialog_state& memory,
                                  const catalogue_match& city, const std::string& local_name = {});

// What the user typed, as typed (UTF-8, no trimming).
struct typed_city {
    std::string name;
    std::string x_text;
    std::string y_text;
};

// Writes country, zone, name, x and y into city_table[index], and the own
// zone that goes with the zone (sel_tz_name, "" for none), and remembers the
// stored country and zone names. Every value is checked first, in that
// order, so a failure leaves the table and the remembered values untouched.
// x and y are map pixels; `size` is the map area the city file measures them
// against. Throws convert_error when X or Y is not an integer ("'%s' is not a
// valid integer value"), city_name_error for a name character Windows-1252
// lacks, city_entry_error for a position too far off the map for the city
// file to hold.
// An index outside the table's capacity stores nothing.
void store_city_fields(app_state& state, city_dialog_state& memory, std::int32_t index,
                       const typed_city& typed, map_size size);

// A city already in the list that adding `typed_name` (UTF-8) with the
// dialog's zone would repeat: the same name and the same zone (its row and
// its own zone). Nothing for a new city, or a name the table cannot store.
std::optional<std::int32_t> listed_duplicate(const tables& t, const city_dialog_state& memory,
                                             const std::string& typed_name);

// The question asked before adding it again (UTF-8).
std::string msg_duplicate_city(const tables& t, std::int32_t city_ind);

// OK of the dialog. Adding appends the city behind the last one; editing
// stores it over the current city. Returns the index stored, or nothing when
// there was no place for it (a full table, no current city). Throws as
// store_city_fields, and then nothing is added or changed.
std::optional<std::int32_t> confirm_city_fields(app_state& state, city_dialog_state& memory,
                                                city_dialog_mode mode, const typed_city& typed,
                                                map_size size);

} // namespace horavia
