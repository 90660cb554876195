/*
 * Prints one day's hours across several cities, or writes a meeting on that day as an iCalendar
 * event. run_plan checks the typed day and working hours, opens the session, then resolves each
 * --to city against the session's data. The city list starts with the --from city, and the names,
 * the request and the table columns all follow its order. With --ics the work goes to
 * write_meeting and no plan is computed; otherwise plan_day's result is printed as JSON or as a
 * table. Errors go to `err` and become an exit status.
 */
#include "cli/plan.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "cli/command_session.h"
#include "cli/json_answer.h"
#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/text_codec.h"
#include "platform/translation.h"
#include "timecalc/calendar.h"
#include "timecalc/meeting_event.h"
#include "timecalc/phrase_moment.h"
#include "timecalc/plan_input.h"
#include "timecalc/plan_text.h"
#include "timecalc/time_phrase.h"
#include "timecalc/typed_time.h"

namespace horavia {

namespace {

// Characters on a terminal: UTF-8 sequences count once.
std::size_t text_width(const std::string& s) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "Zürich" has 7 bytes and
    // counts as 6.
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A text already at or over `width` comes back whole, never cut, so an overlong cell pushes the
// rest of its line right.
std::string padded(std::string s, std::size_t width) {
    const std::size_t w = text_width(s);
    if (w < width)
        s.append(width - w, ' ');
    return s;
}

std::string trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// "20:00* -1 working": time, daylight-saving mark, day shift, kind, in columns.
std::string cell_text(const plan_cell& c, bool hrs24) {
    // A 12-hour time gets at most one leading space, which lines a seven-character time up with an
    // eight-character one.
    std::string time = plan_clock_text(c.minutes, hrs24);
    if (!hrs24 && time.size() < 8)
        time.insert(0, 1, ' ');
    // No shift still takes two blanks, so that the kind starts in the same column as after "+1" or
    // "-1". to_string supplies the minus sign itself; only the plus has to be added.
    std::string shift = "  ";
    if (c.day_shift != 0) {
        shift = std::to_string(c.day_shift);
        if (c.day_shift > 0)
            shift.insert(0, 1, '+');
    }
    return time + (c.dst ? "* " : "  ") + shift + " " + hour_kind_word(c.kind);
}

// One marked cell anywhere in the plan is enough for the table to explain the "*".
bool any_dst(const day_plan& plan) {
    return std::any_of(plan.rows.begin(), plan.rows.end(), [](const plan_row& r) {
        return std::any_of(r.cells.begin(), r.cells.end(), [](const plan_cell& c) { return c.dst; });
    });
}

// The meeting at --at for --for (an hour by default) at every city, as an
// iCalendar event in --ics FILE ("-": standard output). A file is replaced
// in one step, so a failed write leaves the old one whole.
int write_meeting(const command_session& session, const std::vector<std::int32_t>& cities,
                  const plan_options& options, const clock_service& clock, const locale_service& locale,
                  text_writer& out, text_writer& err) {
    const tables& data = session.state.data;
    const exact_zone_table* exact = session_exact(session);
    // The plain clock forms are tried first, then the phrase reader for words. A phrase counts
    // only if it gives a time and nothing else: the day comes from the session and the time is the
    // --from city's, so a day or a UTC offset in it would contradict them.
    std::optional<std::int32_t> at = parse_typed_time(options.at);
    if (!at) {
        const phrase_reading r = read_time_phrase(options.at);
        if (r.error.empty() && r.phrase.minutes && !r.phrase.day && !r.phrase.utc_offset)
            at = r.phrase.minutes;
    }
    if (!at) {
        err << tr_fill("horavia: '%1' is no time (--at): use noon, midnight, H:MM or HH:MM from 0:00 to "
                       "23:59, an "
                       "hour (9, 21), or 1:00 to 12:59 or an hour with am or pm",
                       {options.at})
            << '\n';
        return exit_bad_input;
    }
    // An omitted --for gives 60 minutes; a typed one that can't be read stays empty and ends the
    // command below.
    const std::optional<std::int32_t> length =
        options.length.empty() ? std::optional<std::int32_t>(60) : parse_meeting_length(options.length);
    if (!length) {
        err << tr_fill("horavia: '%1' is no length (--for): use minutes or hours, as 30m, 90, 1h or 1h30m, "
                       "up to a "
                       "week",
                       {options.length})
            << '\n';
        return exit_bad_input;
    }
    const std::int32_t from = session.from_city;
    // A skipped or repeated time is only reported, on `err`; the meeting is still made, and a
    // calendar sent to standard output doesn't get the notice mixed in.
    if (const std::optional<wall_change> change = city_wall_change(data, exact, from, session.date, *at))
        err << "horavia: "
            << wall_change_text(*change, *at, cp1252_to_utf8(city_at(data, from).name),
                                plan_date_text(session.date, locale), session.hrs24)
            << '\n';
    meeting m;
    // Only the start is read from a wall clock. The end is counted in UTC, so the length holds
    // across a clock change: an hour from 01:30, with clocks going from 02:00 to 03:00, ends at
    // 03:30 local time.
    m.start_utc = city_utc_minutes(data, exact, from, session.date, *at);
    m.end_utc = m.start_utc + *length;
    for (const std::int32_t c : cities) {
        const wall_clock start = city_wall_clock(data, exact, c, m.start_utc);
        const wall_clock end = city_wall_clock(data, exact, c, m.end_utc);
        // The offset is the local date and time counted in minutes as if they were UTC, less the
        // real UTC minutes. Counting the date keeps it right across midnight: 00:30 at 23:30 UTC
        // the day before gives 1440 + 30 - 1410 = 60.
        const auto offset_at = [](const wall_clock& w, std::int64_t utc) {
            return static_cast<std::int32_t>(days_from_civil(w.date.year, w.date.month, w.date.day) * 1440 +
                                             w.minutes - utc);
        };
        // Start and end each carry their own offset, since a city may change its clocks during the
        // meeting.
        m.clocks.push_back({cp1252_to_utf8(city_at(data, c).name), start.date, start.minutes,
                            offset_at(start, m.start_utc), end.date, end.minutes, offset_at(end, m.end_utc)});
    }
    const std::int64_t stamp = utc_seconds_of(clock.now());
    const std::string text = meeting_calendar(m, session.hrs24, locale, stamp,
                                              std::string("-//Horavia//Horavia ") + program_version + "//EN");
    // Standard output gets the calendar alone, without the "Saved" line, so it can be piped into
    // another program.
    if (options.ics == "-") {
        out << text;
        return exit_converted;
    }
    try {
        replace_file(options.ics, text);
    } catch (const io_error& e) {
        err << "horavia: " << options.ics << ": " << e.what() << '\n';
        return exit_data_error;
    }
    out << tr_fill("Saved %1: %2", {options.ics, meeting_line(m, session.hrs24, locale)}) << '\n';
    return exit_converted;
}

} // namespace

std::string plan_table_text(const plan_request& request, const day_plan& plan,
                            const std::vector<std::string>& names, bool hrs24, const locale_service& locale) {
    // English keeps the 24-hour spans it has always printed; a translation follows the clock.
    const bool spans24 = hrs24 || current_ui_language().empty();
    std::string text =
        fill_text(tr_text("%1; working %2 Monday to Friday, waking %3"),
                  {plan_heading_text(request, names.empty() ? std::string() : names.front(), locale),
                   plan_hours_text(request.working, spans24), plan_hours_text(waking_hours, spans24)}) +
        "\n";
    // A sample cell of the "working" kind sets the least column width. In English and 24-hour form
    // it is as wide as "20:00* -1 working", 17 characters, so with the gap of 3 a column takes 20;
    // a city name of 19 characters widens its own column to 22.
    plan_cell widest;
    widest.kind = hour_kind::working;
    const std::size_t cell_width = text_width(cell_text(widest, hrs24));
    std::vector<std::size_t> widths;
    std::string heading;
    for (const std::string& name : names) {
        widths.push_back(std::max(cell_width, text_width(name)) + 3);
        heading += padded(name, widths.back());
    }
    // The last column's padding is dropped, so no line ends in blanks.
    text += trimmed(heading) + "\n";
    for (const plan_row& row : plan.rows) {
        std::string line;
        // A cell with no matching name gets width 0 and is appended unpadded, instead of reading
        // past the end of `widths`.
        for (std::size_t i = 0; i < row.cells.size(); ++i)
            line += padded(cell_text(row.cells[i], hrs24), i < widths.size() ? widths[i] : 0);
        text += trimmed(line) + "\n";
    }
    text += "\n";
    if (any_dst(plan))
        text += std::string("* ") + tr_text("daylight saving") + "\n";
    text += plan_summary_text(plan, names, hrs24) + "\n";
    return text;
}

int run_plan(const session_options& session_opts, const plan_options& options, const app_paths& paths,
             const clock_service& clock, const locale_service& locale, text_writer& out, text_writer& err) {
    // What is typed is checked before any file is read: none of it depends on the data or on today.
    std::optional<phrase_day> typed;
    if (!read_session_day(session_opts, tr_text("25-10, 25-10-2026 or 2026-10-25"), typed, err))
        return exit_bad_input;
    day_span working = default_working_hours;
    if (!options.hours.empty()) {
        const std::optional<day_span> h = parse_working_hours(options.hours);
        if (!h) {
            err << fill_text(
                       tr_text("horavia: '%1' are no working hours: use FROM-TO within one day, as 9-17 or "
                               "8:30-17:30"),
                       {options.hours})
                << '\n';
            return exit_bad_input;
        }
        working = *h;
    }

    command_session session;
    // The session has to be open before the cities are looked up, because command_city searches
    // the tables it loaded. Its failure status is passed on unchanged.
    if (const int status = open_session(session, session_opts, typed, paths, clock, locale, err);
        status != exit_converted)
        return status;
    app_state& state = session.state;
    std::vector<std::int32_t> cities{session.from_city};
    for (const std::string& to_text : options.to) {
        // The first --to city that can't be resolved ends the command, before anything is printed
        // on `out` or written to a file.
        const std::optional<std::int32_t> to = command_city(state, to_text, "--to", err);
        if (!to)
            return exit_bad_input;
        cities.push_back(*to);
    }
    const plan_request request = city_plan_request(state, cities, session.date, working);
    std::vector<std::string> names;
    for (std::int32_t c : cities)
        names.push_back(cp1252_to_utf8(city_at(state.data, c).name));
    // --ics is decided before the output form, so the JSON option has no effect on this path.
    if (!options.ics.empty())
        return write_meeting(session, cities, options, clock, locale, out, err);
    try {
        const day_plan plan = plan_day(request);
        out << (session_opts.json ? plan_json(session, cities, request, plan)
                                  : plan_table_text(request, plan, names, session.hrs24, locale));
    } catch (const app_error& e) {
        err << "horavia: " << e.what() << '\n';
        return exit_bad_input;
    }
    return exit_converted;
}

} // namespace horavia
