#pragma once
// What the commands that answer without a window (--convert, --plan) read:
// the three tables from their folders, the daylight-saving setting and the
// cities named on the command line. Nothing is written.

#include <cstdint>
#include <optional>
#include <string>

#include "data/app_state.h"
#include "platform/app_paths.h"
#include "platform/services.h"
#include "platform/text_writer.h"

namespace horavia {

struct stored_settings;

// The commands have no dialogs: limits and notices become "horavia: ..."
// lines on standard error, and a question gets the answer that changes nothing.
class stream_messages final : public message_service {
public:
    explicit stream_messages(text_writer& err) : err_(err) {}
    void show_message(const std::string& text) override;
    void show_error(const std::string& text) override;
    dialog_answer ask(dialog_kind kind, const std::string& text, dialog_buttons buttons) override;

private:
    text_writer& err_;
};

// Reads the country, zone and city files of `paths` into `state`. False, with
// "horavia: FILE: ERROR" on err, when one cannot be read.
bool load_command_tables(app_state& state, const app_paths& paths, message_service& messages,
                         text_writer& err);

// Sets state.settings.exact_dst from the option, else from the settings file
// as the window left it (`stored`, where the caller has read it already);
// with it on, resolves the zones' database names and tells `messages` what
// the window would say about them.
void apply_exact_dst(app_state& state, std::optional<bool> option, const stored_settings* stored,
                     message_service& messages);

// The time now at city city_ind, as the window's Here clock would tell it
// were that city home (timecalc/zone_now.h); reads "zones.tz" for the
// system's own zone.
local_time now_at_command_city(app_state& state, const clock_service& clock, std::int32_t city_ind);

// The city a search text (UTF-8) names, found as cities_named_by finds it,
// or none after saying on err why there is none: no match, or several
// (listed with their zones and countries).
std::optional<std::int32_t> one_city(const tables& t, const std::string& text, const char* option,
                                     text_writer& err);

// The city a --from or --to text (UTF-8) names, by name first: a city of the
// list whose name it names (as cities_named_by with names_only); else the
// catalogue's city of that name (catalogue_city_named), which joins the
// tables of this run, with its own zone, and is never saved; else a city of
// the list by its zone or country names too, as one_city finds it. Cities of
// the list that are identical (same name, zone and country) count as one.
// None after saying why on err; where the catalogue's answer is several
// cities (catalogue_cities_named), they are listed for the user to choose.
std::optional<std::int32_t> command_city(app_state& state, const std::string& text, const char* option,
                                         text_writer& err);

// Whether command_city would find anything for the text, in the list or the
// catalogue, one city or several; nothing is said or added.
bool names_a_city(app_state& state, const std::string& text);

} // namespace horavia
