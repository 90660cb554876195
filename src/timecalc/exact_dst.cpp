/*
 * Turns the zone names given for zone rows and cities into time-zone database ids, and computes
 * the biases of a pair of cities through one UTC instant. init_exact_zones runs first, once the
 * tables are loaded; it fills state.exact_zones through resolve_zone_names, and the ids there are
 * read later by zone_tz_id. A conversion then asks city_tz_id for each city's id, and biases_of
 * mixes database biases with the fixed rule where one side has no id. What went wrong with the
 * names travels in an exact_zone_report, which exact_zone_message turns into one text for the
 * user.
 */
#include "timecalc/exact_dst.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <memory>
#include <utility>

#include "data/city_zones.h"
#include "data/shown_names.h"
#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/text_codec.h"
#include "platform/text_file.h"
#include "timecalc/calendar.h"
#include "timecalc/time_units.h"
#include "timecalc/tzif_file.h"

namespace horavia {

namespace {

constexpr std::size_t longest_shown_name = 60;

// The wall-clock seconds of `date` at t minutes. 29 February of a common
// year counts on into 1 March by itself.
std::int64_t local_seconds_of(civil_date date, std::int32_t t) {
    return days_from_civil(date.year, date.month, date.day) * seconds_per_day +
           static_cast<std::int64_t>(t) * seconds_per_minute;
}

// The database counts seconds east of UTC, while a bias is what must be added to local time, so
// the sign turns round.
bias_result bias_of(const tz_offset& offset) {
    // The division truncates towards zero, so minutes and leftover seconds carry the same sign: an
    // offset of -16356 (-4:32:36) gives a bias of 272 and extra seconds of 16356 - 16320 = 36.
    const std::int32_t bias = -(offset.utc_offset / static_cast<std::int32_t>(seconds_per_minute));
    return {bias, offset.dst, -offset.utc_offset - bias * static_cast<std::int32_t>(seconds_per_minute)};
}

// Needs a table with an open source and an id that is not no_tz_zone; biases_of calls it only for
// such an id.
bias_result bias_at_local(const exact_zone_table& exact, std::int32_t id, std::int64_t local_seconds) {
    const tz_local local = exact.source->at_local(id, local_seconds);
    return bias_of(offset_for_local(local));
}

std::string shown_name(const std::string& bytes) {
    // The cut counts bytes before the conversion to UTF-8, where one byte is one character, so it
    // cannot split a character. A name of 60 bytes stays whole; one of 61 keeps 60 and gains the
    // dots.
    if (bytes.size() <= longest_shown_name)
        return cp1252_to_utf8(bytes);
    return cp1252_to_utf8(bytes.substr(0, longest_shown_name)) + "...";
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

} // namespace

// The position of a line is its zone's index, so a blank line must yield an "" entry: "A", a blank
// line and "B" name zones 0 and 2. A line end at the very end of the text adds no further entry.
std::vector<std::string> parse_zone_names(std::string_view content) {
    std::vector<std::string> names;
    std::size_t pos = 0;
    while (pos < content.size() && names.size() < static_cast<std::size_t>(max_zones)) {
        std::size_t end = pos;
        while (end < content.size() && content[end] != '\r' && content[end] != '\n' && content[end] != '\x1a')
            ++end;
        names.emplace_back(trim_blanks(content.substr(pos, end - pos)));
        // Checked after the name is stored, so text in front of a Ctrl-Z on the same line still
        // counts.
        if (end >= content.size() || content[end] == '\x1a')
            break;
        pos = end + 1;
        // CR LF is one line end. Without this step the LF would read as an empty line and push
        // every later name on to a wrong zone.
        if (content[end] == '\r' && pos < content.size() && content[pos] == '\n')
            ++pos;
    }
    return names;
}

std::vector<std::string> load_zone_names(const std::string& app_dir) {
    try {
        return parse_zone_names(read_whole_file(app_dir + zone_names_file));
    } catch (const std::exception&) {
        return {}; // optional: without it every zone keeps the fixed rule
    }
}

exact_zone_report resolve_zone_names(app_state& state, std::shared_ptr<const tz_source> source,
                                     const std::vector<std::string>& names) {
    exact_zone_table& table = state.exact_zones;
    // Ids mean something only together with the source that gave them, so both are dropped before
    // any name is asked.
    table.ids = exact_zone_table::none();
    table.source.reset();
    exact_zone_report report;
    // A negative zone_count would become a huge number in the cast, hence the lower bound of 0.
    const std::size_t count =
        std::min(names.size(), static_cast<std::size_t>(std::max(state.data.zone_count, 0)));
    bool any_name = false;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& name = names[i];
        if (name.empty())
            continue;
        // Set before the name is tested, so that even a malformed one counts as given when
        // no_database is decided below.
        any_name = true;
        // A name that is no zone name (a path, a stray byte) is asked nowhere.
        const std::int32_t id = source && is_zone_name(name) ? source->find_zone(name) : no_tz_zone;
        if (id == no_tz_zone) {
            // With a source, each unresolved name gets its own entry; without one, the single
            // no_database flag stands for all of them.
            if (source)
                report.unknown.push_back({static_cast<std::int32_t>(i), name, source->problem(name)});
            continue;
        }
        table.ids[i] = id;
    }
    if (any_name && !source)
        report.no_database = true;
    // Moved last, because the loop and the no_database test still read the pointer, and a
    // moved-from one would be null.
    table.source = std::move(source);
    return report;
}

exact_zone_report init_exact_zones(app_state& state, const tz_source_opener& open) {
    if (state.exact_zones.initialised)
        return {};
    // Set before the work, so a database that fails to open is not tried again by a later call.
    state.exact_zones.initialised = true;
    const std::vector<std::string> names = load_zone_names(state.app_dir);
    bool any_name = false;
    // Stops at the loaded zones, as resolve_zone_names does: a name past them is never resolved
    // and must not open the database by itself.
    for (std::size_t i = 0;
         i < names.size() && i < static_cast<std::size_t>(std::max(state.data.zone_count, 0)); ++i)
        any_name = any_name || !names[i].empty();
    for (std::int32_t i = 0; i < state.data.city_count && i < max_cities; ++i)
        any_name = any_name || !state.data.city_table[static_cast<std::size_t>(i)].tz_name.empty();
    // The database costs a walk of the zoneinfo folder: only for names to ask it.
    std::shared_ptr<const tz_source> source;
    if (any_name) {
        try {
            source = open();
        } catch (const std::exception&) {
            source = nullptr;
        }
    }
    exact_zone_report report = resolve_zone_names(state, std::move(source), names);
    // The source was moved into the table, which owns it now; this pointer only borrows it for the
    // loop below.
    const tz_source* db = state.exact_zones.source.get();
    for (std::int32_t i = 0; db != nullptr && i < state.data.city_count && i < max_cities; ++i) {
        const std::string& name = state.data.city_table[static_cast<std::size_t>(i)].tz_name;
        if (name.empty() || !is_zone_name(name) || db->find_zone(name) != no_tz_zone)
            continue;
        // An empty problem means the database merely lacks the name, and city_tz_id then falls
        // back to the zone row.
        if (std::string problem = db->problem(name); !problem.empty())
            report.damaged_cities.push_back({i, name, std::move(problem)});
    }
    return report;
}

std::optional<exact_zone_report> first_start_exact_rule(app_state& state, const tz_source_opener& open) {
    exact_zone_report report = init_exact_zones(state, open);
    const auto& ids = state.exact_zones.ids;
    // Judges by the table and not by the report: if init_exact_zones already ran, the report is
    // empty but the resolved ids still count.
    if (!state.exact_zones.source ||
        std::none_of(ids.begin(), ids.end(), [](std::int32_t id) { return id != no_tz_zone; }))
        return std::nullopt;
    return report;
}

namespace {

// The cities' own zones whose files are damaged, in a sentence or a list.
std::string damaged_cities_message(const tables& data, const std::vector<damaged_city_zone>& damaged) {
    if (damaged.empty())
        return {};
    auto city_name = [&data](std::int32_t city_ind) {
        return quoted(cp1252_to_utf8(city_at(data, city_ind).name));
    };
    if (damaged.size() == 1) {
        const damaged_city_zone& d = damaged.front();
        // The template puts the quotes around %2 itself, while %1 and %3 arrive already quoted.
        return tr_fill(
            "The zone file of %1, the zone \"%2\" gives for the city %3, cannot be used: %4; that city "
            "keeps the daylight-saving rule of its zone row.",
            {quoted(shown_name(d.tz_name)), city_zones_file_name, city_name(d.city_ind), d.problem});
    }
    std::string text =
        tr_fill("The zone files of the zones \"%1\" gives for these cities cannot be used; they "
                "keep the daylight-saving rules of their zone rows:",
                {city_zones_file_name});
    for (const damaged_city_zone& d : damaged) {
        text += '\n';
        text += city_name(d.city_ind);
        text += ": ";
        text += quoted(shown_name(d.tz_name));
        text += " (";
        text += d.problem;
        text += ')';
    }
    return text;
}

// Declared ahead because exact_zone_message uses it before its definition further down.
std::string zones_message(const tables& data, const exact_zone_report& report);

} // namespace

std::string exact_zone_message(const tables& data, const exact_zone_report& report) {
    // Returning early loses nothing from init_exact_zones: without a source it records neither
    // unknown names nor damaged cities.
    if (report.no_database)
        return tr_text("The system's time-zone database cannot be read, so every zone keeps the fixed "
                       "daylight-saving rule.");
    const std::string zones = zones_message(data, report);
    const std::string cities = damaged_cities_message(data, report.damaged_cities);
    // The blank line goes in only between two texts; with one of them empty, the sum is simply the
    // other.
    return zones.empty() || cities.empty() ? zones + cities : zones + "\n\n" + cities;
}

namespace {

std::string zones_message(const tables& data, const exact_zone_report& report) {
    if (report.unknown.empty())
        return {};
    // Appended piece by piece: GCC 12's optimiser warns falsely about
    // overlapping copies in "literal" + std::string chains.
    auto zone_name = [&data](std::int32_t zone_ind) {
        return quoted(shown_zone_name(cp1252_to_utf8(zone_at(data, zone_ind).name)));
    };
    if (report.unknown.size() == 1) {
        const unknown_zone_name& u = report.unknown.front();
        // An empty problem means the name is unknown; otherwise the zone's file was found faulty,
        // and the sentence gives the reason.
        if (u.problem.empty())
            return tr_fill(
                "The time-zone database does not know %1, the name \"%2\" gives for the zone %3; that "
                "zone keeps the fixed daylight-saving rule.",
                {quoted(shown_name(u.tz_name)), zone_names_file, zone_name(u.zone_ind)});
        return tr_fill(
            "The zone file of %1, the name \"%2\" gives for the zone %3, cannot be used: %4; that zone "
            "keeps the fixed daylight-saving rule.",
            {quoted(shown_name(u.tz_name)), zone_names_file, zone_name(u.zone_ind), u.problem});
    }
    // One damaged file is enough to widen the heading for the whole list; the rows below then tell
    // which names have a problem.
    const bool any_damaged = std::any_of(report.unknown.begin(), report.unknown.end(),
                                         [](const unknown_zone_name& u) { return !u.problem.empty(); });
    std::string text =
        any_damaged
            ? tr_fill("The time-zone database does not know, or cannot read, the names \"%1\" gives for "
                      "these zones; they keep the fixed daylight-saving rule:",
                      {zone_names_file})
            : tr_fill("The time-zone database does not know the names \"%1\" gives for these zones; they "
                      "keep the fixed daylight-saving rule:",
                      {zone_names_file});
    for (const unknown_zone_name& u : report.unknown) {
        text += '\n';
        text += zone_name(u.zone_ind);
        text += ": ";
        text += quoted(shown_name(u.tz_name));
        if (!u.problem.empty()) {
            text += " (";
            text += u.problem;
            text += ')';
        }
    }
    return text;
}

} // namespace

std::int32_t zone_tz_id(const exact_zone_table* exact, const tables& data, std::int32_t zone_ind) {
    // The negative test must come before the cast to an index, and max_zones bounds the row as
    // well as zone_count does.
    if (!exact || !exact->source || zone_ind < 0 || zone_ind >= data.zone_count || zone_ind >= max_zones)
        return no_tz_zone;
    return exact->ids[static_cast<std::size_t>(zone_ind)];
}

namespace {

// Both biases, each zone through its database id or, with no_tz_zone, its row's fixed rule.
std::optional<zone_biases> biases_of(const tables& data, const dst_rules& rules, std::int32_t from_zone,
                                     std::int32_t from_id, std::int32_t to_zone, std::int32_t to_id,
                                     civil_date date, std::int32_t t) {
    // Past this point rules.exact and its source are set, since zone_tz_id and city_tz_id give an
    // id only when both are there.
    if (from_id == no_tz_zone && to_id == no_tz_zone)
        return std::nullopt;

    const std::int64_t local = local_seconds_of(date, t);
    const bias_result from = from_id != no_tz_zone ? bias_at_local(*rules.exact, from_id, local)
                                                   : zone_bias(zone_at(data, from_zone), date, rules.window);
    // In New York in July, 09:00 is minute 540 with a bias of 240, so the instant is minute 780,
    // 13:00 UTC. London's bias of -60 at that instant then makes it 14:00 there.
    const std::int64_t utc = local + static_cast<std::int64_t>(from.bias) * seconds_per_minute;

    if (to_id != no_tz_zone)
        return zone_biases{from, bias_of(rules.exact->source->at_utc(to_id, utc))};
    // The fixed rule's day at the other zone, from its standard offset.
    const zone_rec& zone = zone_at(data, to_zone);
    // The row's offset counts tenths of an hour west of UTC: 50 is 300 minutes, so 02:00 UTC falls
    // on the day before, at 21:00. Daylight saving is left out because it depends on the very date
    // sought. floor_div rounds down, which keeps instants before day 0 on the right day.
    const std::int64_t to_local = utc - static_cast<std::int64_t>(zone.offset) * 6 * seconds_per_minute;
    return zone_biases{
        from, zone_bias(zone, civil_date_of_days(floor_div(to_local, seconds_per_day)), rules.window)};
}

} // namespace

std::int32_t city_tz_id(const exact_zone_table* exact, const tables& data, std::int32_t city_ind) {
    const city_rec& city = city_at(data, city_ind);
    // The name is tested for its form before the database is asked, as in resolve_zone_names.
    if (exact && exact->source && !city.tz_name.empty() && is_zone_name(city.tz_name)) {
        const std::int32_t own = exact->source->find_zone(city.tz_name);
        if (own != no_tz_zone)
            return own;
    }
    return zone_tz_id(exact, data, city.zone_ind);
}

std::optional<zone_biases> exact_city_pair_biases(const tables& data, const dst_rules& rules,
                                                  std::int32_t from_city, std::int32_t to_city,
                                                  civil_date date, std::int32_t t) {
    // Zone rows go along with the ids, because a city without an id needs its row for the fixed
    // rule.
    return biases_of(data, rules, city_at(data, from_city).zone_ind, city_tz_id(rules.exact, data, from_city),
                     city_at(data, to_city).zone_ind, city_tz_id(rules.exact, data, to_city), date, t);
}

} // namespace horavia
