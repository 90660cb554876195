/*
 * Builds the JSON answers of convert, clocks and plan by joining strings; the three public
 * builders return the text and write nothing. They share helpers for a city's names and for a
 * clock reading, so a field has the same name and form in each answer. Instants are handled as
 * whole UTC minutes and split into day and minute by floor division, while the zone database is
 * asked in seconds. Lists are matched by index: targets with moments, and a plan row's cells with
 * the request's zones.
 */
#include "cli/json_answer.h"

#include <cstdio>

#include "platform/text_codec.h"
#include "timecalc/exact_dst.h"
#include "timecalc/plan_text.h"
#include "timecalc/time_phrase.h"
#include "timecalc/time_units.h"
#include "timecalc/world_clocks.h"

namespace horavia {
namespace {

// Rounding down keeps the minute of the day in 0 to 1439 for instants before day 0 as well: -1
// gives day -1 and minute 1439, written as 23:59. Seconds are written as 00 because the input has
// none.
std::string utc_text(std::int64_t utc_minutes) {
    const civil_date d = civil_date_of_days(floor_div(utc_minutes, minutes_per_day));
    const std::int64_t m = utc_minutes - floor_div(utc_minutes, minutes_per_day) * minutes_per_day;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:00Z", d.year, d.month, d.day,
                  static_cast<int>(m / 60), static_cast<int>(m % 60));
    return buf;
}

std::string date_text(const civil_date& d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buf;
}

// Minutes are not wrapped at the day's end: 570 gives "09:30" and 1440 gives "24:00", so a span
// that ends at midnight keeps its end after its start.
std::string hours_text(std::int32_t minutes) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d", minutes / 60, minutes % 60);
    return buf;
}

const char* boolean(bool b) {
    return b ? "true" : "false";
}

const char* rule_name(const command_session& session) {
    return session.state.settings.exact_dst ? "exact" : "fixed";
}

// The city's IANA zone: its own, else its zone row's in "zones.tz"; "" for none.
std::string zone_name(const command_session& session, const std::vector<std::string>& row_names,
                      std::int32_t city) {
    const city_rec& c = city_at(session.state.data, city);
    if (!c.tz_name.empty())
        return c.tz_name;
    // A negative index turns into a huge unsigned one, so the single bound check below catches it
    // as well as a row the list does not reach.
    const auto row = static_cast<std::size_t>(c.zone_ind);
    return row < row_names.size() ? row_names[row] : std::string();
}

std::string name_fields(const command_session& session, const std::vector<std::string>& row_names,
                        std::int32_t city) {
    const tables& data = session.state.data;
    const city_rec& c = city_at(data, city);
    // The index is checked before use; a city without a valid country gets an empty string here,
    // whereas a missing zone is written as null.
    const std::string country =
        c.country_ind >= 0 && c.country_ind < data.country_count
            ? cp1252_to_utf8(data.country_names[static_cast<std::size_t>(c.country_ind)])
            : std::string();
    const std::string zone = zone_name(session, row_names, city);
    // Table names are held in cp1252 and are converted before they are quoted. The fields come
    // without braces, so that callers can add their own after them.
    return "\"name\": " + json_string(cp1252_to_utf8(c.name)) + ", \"country\": " + json_string(country) +
           ", \"zone\": " + (zone.empty() ? std::string("null") : json_string(zone));
}

// Where the database decides the city, its abbreviation at the instant when it is a real one.
std::string abbreviation(const tz_source* source, std::int32_t tz_id, std::int64_t utc_minutes) {
    // The result is finished JSON, either a quoted string or a bare null, and must not be quoted
    // again. Under the fixed rule convert_json passes no source, so its abbreviations are null.
    if (!source || tz_id == no_tz_zone)
        return "null";
    const std::string a = source->abbreviation_at(tz_id, utc_minutes * 60);
    return is_real_abbreviation(a) ? json_string(a) : "null";
}

// abbr goes in as it is and must already be JSON, as abbreviation() returns it; date and minutes
// are the local reading, and offset_minutes counts east of UTC as positive.
std::string clock_fields(const civil_date& date, std::int32_t minutes, std::int32_t offset_minutes,
                         const std::string& abbr, int day_shift, bool dst) {
    return "\"local\": " + json_string(iso_local_text(date, minutes, offset_minutes)) +
           ", \"offset_minutes\": " + std::to_string(offset_minutes) + ", \"abbreviation\": " + abbr +
           ", \"day_shift\": " + std::to_string(day_shift) + ", \"dst\": " + boolean(dst);
}

// A city at an instant: the database's offset where it decides the city (so a
// time the clocks skipped reads as the clocks then showed it), else the bias the clocks used.
std::string city_clock_fields(const tz_source* source, std::int32_t tz_id, std::int64_t utc_minutes,
                              const bias_result& bias, int day_shift) {
    // A bias is what is added to local time to reach UTC, so the offset is its negative: a bias of
    // -540 is nine hours ahead, offset 540.
    std::int32_t offset = -bias.bias;
    bool dst = bias.dst;
    if (source && tz_id != no_tz_zone) {
        const tz_offset o = source->at_utc(tz_id, utc_minutes * 60);
        // The database gives seconds and the answer holds minutes: 19800 becomes 330.
        offset = o.utc_offset / 60;
        dst = o.dst;
    }
    // Date and minute are both taken from the shifted instant, so they agree across midnight:
    // 23:30 UTC is minute 1410, plus 540 makes 1950, which is the next day at minute 510, 08:30.
    const std::int64_t local = utc_minutes + offset;
    const std::int64_t day = floor_div(local, minutes_per_day);
    return clock_fields(civil_date_of_days(day), static_cast<std::int32_t>(local - day * minutes_per_day),
                        offset, abbreviation(source, tz_id, utc_minutes), day_shift, dst);
}

} // namespace

// Returns the text with its quotes. Bytes from 0x80 up pass through unchanged, so the input has to
// be UTF-8 already.
std::string json_string(const std::string& s) {
    std::string out = "\"";
    for (const char ch : s) {
        // Plain char may be signed; without the cast the bytes of an accented letter could be
        // negative, pass the test for control characters and be escaped.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += ch;
            }
        }
    }
    return out + "\"";
}

std::string convert_json(const command_session& session, const std::vector<std::int32_t>& targets,
                         const std::vector<shown_moment>& moments, const std::optional<wall_change>& change) {
    const tables& data = session.state.data;
    const exact_zone_table* exact = session_exact(session);
    const tz_source* source = exact ? exact->source.get() : nullptr;
    const std::vector<std::string> row_names = load_zone_names(session.state.app_dir);
    const std::int32_t from = session.from_city;
    // There must be at least one moment. All of them come from one time at the --from city, so the
    // first can supply the instant and the "from" clock for the whole answer.
    const shown_moment& first = moments.front();
    std::string s = "{\n  \"command\": \"convert\",\n  \"rule\": \"" + std::string(rule_name(session)) +
                    "\",\n  \"utc\": " + json_string(utc_text(first.utc_minutes)) + ",\n";
    // The --from city is the one day shifts are counted from, so its own is 0.
    s += "  \"from\": {" + name_fields(session, row_names, from) + ", " +
         city_clock_fields(source, city_tz_id(exact, data, from), first.utc_minutes, first.here, 0) + "},\n";
    s += "  \"wall_change\": ";
    if (change) {
        // Both instants are given, the one the answer used and the other reading, so a reader can
        // choose differently.
        s += "{\"kind\": \"" + std::string(change->skipped ? "skipped" : "repeated") +
             "\", \"taken_utc\": " + json_string(utc_text(change->taken_utc)) +
             ", \"other_utc\": " + json_string(utc_text(change->other_utc)) + "}";
    } else {
        s += "null";
    }
    s += ",\n  \"to\": [";
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const shown_moment& m = moments[i];
        // The comma goes before each entry but the first, as JSON allows none after the last.
        s += i == 0 ? "\n" : ",\n";
        s += "    {" + name_fields(session, row_names, targets[i]) + ", " +
             city_clock_fields(source, city_tz_id(exact, data, targets[i]), m.utc_minutes, m.there,
                               m.day_shift) +
             "}";
    }
    s += targets.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return s;
}

std::string clocks_json(const command_session& session, std::int64_t utc_minutes,
                        const std::vector<clock_row>& rows) {
    std::string s = "{\n  \"command\": \"clocks\",\n  \"rule\": \"" + std::string(rule_name(session)) +
                    "\",\n  \"utc\": " + json_string(utc_text(utc_minutes)) + ",\n  \"clocks\": [";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The row's texts are quoted without conversion, so they have to be UTF-8 when they
        // arrive.
        const clock_row& r = rows[i];
        s += std::string(i == 0 ? "\n" : ",\n") + "    {\"label\": " + json_string(r.label) +
             ", \"home\": " + boolean(r.home) + ", \"name\": " + json_string(r.city) +
             ", \"country\": " + json_string(r.country) +
             ", \"zone\": " + (r.tz_name.empty() ? std::string("null") : json_string(r.tz_name)) +
             ", \"zone_known\": " + boolean(r.zone_known);
        // A row whose zone is not known has no time to show: the clock fields and "kind" are left
        // out, and a reader should look at "zone_known" first.
        if (r.zone_known) {
            s += ", " +
                 clock_fields(r.date, r.minutes, r.utc_offset / 60,
                              r.abbreviation.empty() ? std::string("null") : json_string(r.abbreviation),
                              r.day_shift, r.dst) +
                 ", \"kind\": \"" + hour_kind_word(r.band) + "\"";
        }
        s += "}";
    }
    return s + (rows.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

std::string plan_json(const command_session& session, const std::vector<std::int32_t>& cities,
                      const plan_request& request, const day_plan& plan) {
    const std::vector<std::string> row_names = load_zone_names(session.state.app_dir);
    std::string s = "{\n  \"command\": \"plan\",\n  \"rule\": \"" + std::string(rule_name(session)) +
                    "\",\n  \"date\": " + json_string(date_text(request.date)) + ",\n";
    s += "  \"working_hours\": {\"start\": \"" + hours_text(request.working.start) + "\", \"end\": \"" +
         hours_text(request.working.end) + "\"},\n";
    s += "  \"waking_hours\": {\"start\": \"" + hours_text(waking_hours.start) + "\", \"end\": \"" +
         hours_text(waking_hours.end) + "\"},\n  \"cities\": [";
    for (std::size_t i = 0; i < cities.size(); ++i)
        s += std::string(i == 0 ? "\n" : ",\n") + "    {" + name_fields(session, row_names, cities[i]) + "}";
    s += "\n  ],\n  \"rows\": [";
    for (std::size_t r = 0; r < plan.rows.size(); ++r) {
        const plan_row& row = plan.rows[r];
        const std::int64_t utc = floor_div(row.utc_seconds, 60);
        s += std::string(r == 0 ? "\n" : ",\n") + "    {\"utc\": " + json_string(utc_text(utc)) +
             ", \"cells\": [";
        for (std::size_t i = 0; i < row.cells.size(); ++i) {
            const plan_cell& c = row.cells[i];
            // The offset is worked out from the cell itself, its local date and time counted in
            // minutes less the row's UTC minutes. With UTC at 20:00 (1200) and the cell at 05:00
            // the next day (1440 + 300 = 1740), it is 540.
            const std::int64_t local =
                days_from_civil(c.date.year, c.date.month, c.date.day) * minutes_per_day + c.minutes;
            // A cell beyond the request's zones counts as having no database zone, and its
            // abbreviation becomes null.
            const std::int32_t tz_id = i < request.zones.size() ? request.zones[i].tz_id : no_tz_zone;
            s += std::string(i == 0 ? "" : ", ") + "{" +
                 clock_fields(c.date, c.minutes, static_cast<std::int32_t>(local - utc),
                              abbreviation(request.source, tz_id, utc), c.day_shift, c.dst) +
                 ", \"kind\": \"" + hour_kind_word(c.kind) + "\"}";
        }
        s += "]}";
    }
    s += "\n  ],\n  \"overlap\": [";
    for (std::size_t i = 0; i < plan.overlap.size(); ++i) {
        const row_span& span = plan.overlap[i];
        const std::int64_t start = floor_div(plan.rows[span.first_row].utc_seconds, 60);
        // end_row is one past the span's last row, so the span ends where that row starts. When it
        // runs to the plan's end there is no such row, and the end is the last row's start plus 60
        // minutes: with 24 rows and end_row 24, row 23 plus an hour.
        const std::int64_t end = span.end_row < plan.rows.size()
                                     ? floor_div(plan.rows[span.end_row].utc_seconds, 60)
                                     : floor_div(plan.rows[span.end_row - 1].utc_seconds, 60) + 60;
        s += std::string(i == 0 ? "" : ", ") + "{\"first_row\": " + std::to_string(span.first_row) +
             ", \"end_row\": " + std::to_string(span.end_row) +
             ", \"start_utc\": " + json_string(utc_text(start)) +
             ", \"end_utc\": " + json_string(utc_text(end)) + "}";
    }
    // The test is whether a best row exists, not its value, so row 0 is written as 0 and only a
    // plan without one gives null.
    s += "],\n  \"best_row\": " + (plan.best_row ? std::to_string(*plan.best_row) : std::string("null")) +
         "\n}\n";
    return s;
}

} // namespace horavia
