#include "cli/command_data.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "data/city_catalogue.h"
#include "data/city_find.h"
#include "data/city_search.h"
#include "data/data_files.h"
#include "data/location_text.h"
#include "data/settings_file.h"
#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/text_codec.h"
#include "platform/translation.h"
#include "timecalc/exact_dst.h"
#include "timecalc/zone_now.h"

namespace horavia {

void stream_messages::show_message(const std::string& text) {
    err_ << "horavia: " << text << '\n';
}

void stream_messages::show_error(const std::string& text) {
    err_ << "horavia: " << text << '\n';
}

dialog_answer stream_messages::ask(dialog_kind, const std::string& text, dialog_buttons buttons) {
    err_ << "horavia: " << text << '\n';
    return buttons == dialog_buttons::ok ? dialog_answer::ok : dialog_answer::no;
}

bool load_command_tables(app_state& state, const app_paths& paths, message_service& messages,
                         text_writer& err) {
    state.app_dir = paths.data_dir;
    state.cities_dir = paths.cities_dir;
    state.config_dir = paths.config_dir;
    state.data_not_beside = paths.data_not_beside;
    const std::pair<std::string, void (*)(app_state&, message_service&)> loaders[] = {
        {state.app_dir + "country.dat", load_countries},
        {state.app_dir + "zones.dat", load_zones},
        {city_file_path(state), [](app_state& s, message_service& m) { load_cities(s, m, map_size{}); }},
    };
    for (const auto& [path, load] : loaders) {
        try {
            load(state, messages);
        } catch (const io_error& e) {
            err << "horavia: " << path << ": " << e.what() << '\n';
            // What the error adds under its file: where else the data was looked for.
            if (!e.hint().empty())
                err << "horavia: " << e.hint() << '\n';
            return false;
        } catch (const app_error& e) {
            err << "horavia: " << path << ": " << e.what() << '\n';
            return false;
        }
    }
    return true;
}

void apply_exact_dst(app_state& state, std::optional<bool> option, const stored_settings* stored,
                     message_service& messages) {
    // The settings file is read only when no option settles the question;
    // without one the command takes the rule a first start of the window
    // would take.
    exact_zone_report report;
    if (!option && no_file_at(settings_file_path(state))) {
        const std::optional<exact_zone_report> first = first_start_exact_rule(state);
        state.settings.exact_dst = first.has_value();
        report = first.value_or(exact_zone_report{});
    } else {
        state.settings.exact_dst =
            option ? *option : (stored ? stored->exact_dst : load_settings_file(state).exact_dst);
        if (!state.settings.exact_dst)
            return;
        report = init_exact_zones(state);
    }
    if (!state.settings.exact_dst)
        return;
    const std::string notice = exact_zone_message(state.data, report);
    if (!notice.empty())
        messages.show_message(notice);
    // Asked for on the command line with nothing to ask the database about,
    // the option would change nothing without a word.
    if (option && report.empty() && !state.exact_zones.source)
        messages.show_message(tr_fill("--exact-dst: no \"%1\" beside the data names a zone for the database, "
                                      "so every zone keeps the fixed daylight-saving rule.",
                                      {zone_names_file}));
}

local_time now_at_command_city(app_state& state, const clock_service& clock, std::int32_t city_ind) {
    note_system_zone(state, clock.zone_name(), load_zone_names(state.app_dir));
    return now_at_city(state, city_ind, clock.now());
}

namespace {

bool same_city(const city_rec& a, const city_rec& b) {
    return a.name == b.name && a.zone_ind == b.zone_ind && a.country_ind == b.country_ind &&
           a.tz_name == b.tz_name;
}

// Of cities identical to one before them, only the first: one city, added twice.
std::vector<std::int32_t> distinct(const tables& t, const std::vector<std::int32_t>& found) {
    std::vector<std::int32_t> kept;
    for (const std::int32_t i : found) {
        const bool seen = std::any_of(kept.begin(), kept.end(), [&](std::int32_t k) {
            return same_city(city_at(t, k), city_at(t, i));
        });
        if (!seen)
            kept.push_back(i);
    }
    return kept;
}

// The catalogue cities a text names (catalogue_cities_named); none without a catalogue.
std::vector<catalogue_match> catalogue_named(app_state& state, const std::string& text) {
    try {
        return catalogue_cities_named(state.catalogue.get(catalogue_file_path(state)), state.data, text);
    } catch (const std::exception&) {
        return {}; // without a catalogue the list alone names cities, as it always did
    }
}

// The catalogue's city joins the tables of this run; none where they are full
// or the city's zone or country row is not in them.
std::optional<std::int32_t> add_catalogue_city(tables& t, const catalogue_match& m) {
    if (t.city_count >= max_cities || m.zone_ind >= t.zone_count || m.country_ind >= t.country_count)
        return std::nullopt;
    city_rec& c = t.city_table[static_cast<std::size_t>(t.city_count)];
    c = city_rec{m.name, m.zone_ind, m.country_ind, m.x, m.y};
    c.tz_name = m.tz_name;
    return t.city_count++;
}

// "'TEXT' (OPTION) matches N cities; ...", then each city on a line of its own.
void say_several(const std::string& text, const char* option, const std::vector<std::string>& lines,
                 text_writer& err) {
    err << fill_text(
               tr_plural("horavia: '%1' (%2) matches %3 city; name one of them exactly or type more of it:",
                         "horavia: '%1' (%2) matches %3 cities; name one of them exactly or type more of it:",
                         lines.size()),
               {text, option, std::to_string(lines.size())})
        << '\n';
    for (const std::string& line : lines)
        err << "  " << line << '\n';
}

} // namespace

std::optional<std::int32_t> command_city(app_state& state, const std::string& text, const char* option,
                                         text_writer& err) {
    if (!distinct(state.data, cities_named_by(state.data, text, true)).empty())
        return one_city(state.data, text, option, err);
    const std::vector<catalogue_match> named = catalogue_named(state, text);
    if (named.size() > 1) {
        std::vector<std::string> lines;
        for (const catalogue_match& m : named)
            lines.push_back(catalogue_item_text(state.data, m));
        say_several(text, option, lines, err);
        return std::nullopt;
    }
    if (named.size() == 1) {
        if (const std::optional<std::int32_t> added = add_catalogue_city(state.data, named.front()))
            return added;
    }
    return one_city(state.data, text, option, err);
}

bool names_a_city(app_state& state, const std::string& text) {
    return !cities_named_by(state.data, text).empty() || !catalogue_named(state, text).empty();
}

std::optional<std::int32_t> one_city(const tables& t, const std::string& text, const char* option,
                                     text_writer& err) {
    // A city's name first: the zone and country names count only where no name holds the text.
    const bool by_name = !cities_named_by(t, text, true).empty();
    const std::vector<std::int32_t> found = distinct(t, cities_named_by(t, text, by_name));
    if (found.size() == 1)
        return found.front();
    if (found.empty()) {
        err << fill_text(tr_text("horavia: no city matches '%1' (%2)"), {text, option}) << '\n';
        return std::nullopt;
    }
    std::vector<std::string> lines;
    for (std::int32_t i : found)
        lines.push_back(location_text(t, i));
    say_several(text, option, lines, err);
    return std::nullopt;
}

} // namespace horavia
