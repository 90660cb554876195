/*
 * Prints one day's hours at several cities side by side. The system entry point passes the real
 * clock, locale, folders and standard streams to run_plan, which checks the typed date and working
 * hours before it loads a table, then looks up the cities, fixes the day and hands the computed
 * plan to the formatter. Zones, names and cells are matched by position alone, with the --from
 * city at index 0, so their order must stay the same throughout.
 */
#include "cli/plan.h"

#include <algorithm>
#include <clocale>
#include <cstddef>
#include <optional>

#include "cli/command_data.h"
#include "cli/convert.h"
#include "platform/errors.h"
#include "platform/posix_services.h"
#include "platform/text_codec.h"
#include "platform/time_format.h"
#include "timecalc/plan_input.h"
#include "timecalc/plan_text.h"
#include "timecalc/typed_time.h"

namespace horavia {

namespace {

constexpr const char* en_dash = "\xE2\x80\x93";

// Characters on a terminal: UTF-8 sequences count once.
std::size_t text_width(const std::string& s) {
    // Bytes of the form 10xxxxxx continue a character and are skipped: "Zürich" is 7 bytes but
    // counts 6.
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string padded(std::string s, std::size_t width) {
    const std::size_t w = text_width(s);
    // The widths are unsigned, so without this test a text wider than its column would ask for a
    // huge number of spaces. Such a text is returned whole, never cut.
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
    std::string time = plan_clock_text(c.minutes, hrs24);
    // A 7-character time gets one space in front, to line up with an 8-character one.
    if (!hrs24 && time.size() < 8)
        time.insert(0, 1, ' ');
    // Two blanks hold the place of sign and digit, so the kind starts in the same column when
    // there is no shift.
    std::string shift = "  ";
    if (c.day_shift != 0) {
        shift = std::to_string(c.day_shift);
        // to_string writes the minus itself but no plus: -1 is ready as it is, 1 becomes "+1".
        if (c.day_shift > 0)
            shift.insert(0, 1, '+');
    }
    return time + (c.dst ? "* " : "  ") + shift + " " + hour_kind_word(c.kind);
}

bool any_dst(const day_plan& plan) {
    return std::any_of(plan.rows.begin(), plan.rows.end(), [](const plan_row& r) {
        return std::any_of(r.cells.begin(), r.cells.end(), [](const plan_cell& c) { return c.dst; });
    });
}

// One zone with a database id is enough, so a plan that mixes exact and fixed zones is headed
// "exact". Without a source the ids do not count.
bool any_exact(const plan_request& request) {
    return request.source != nullptr && std::any_of(request.zones.begin(), request.zones.end(),
                                                    [](const plan_zone& z) { return z.tz_id != no_tz_zone; });
}

} // namespace

std::string plan_table_text(const plan_request& request, const day_plan& plan,
                            const std::vector<std::string>& names, bool hrs24, const locale_service& locale) {
    std::string text = plan_date_text(request.date, locale) + " at " + (names.empty() ? "" : names.front()) +
                       ", " + (any_exact(request) ? "exact" : "fixed") + " daylight saving; working " +
                       plan_clock_text(request.working.start, true) + en_dash +
                       plan_clock_text(request.working.end, true) + " Monday to Friday, waking " +
                       plan_clock_text(waking_hours.start, true) + en_dash +
                       plan_clock_text(waking_hours.end, true) + "\n";
    // A sample cell with the longest kind word sets the least column width.
    plan_cell widest;
    widest.kind = hour_kind::working;
    const std::size_t cell_width = text_width(cell_text(widest, hrs24));
    std::vector<std::size_t> widths;
    std::string heading;
    for (const std::string& name : names) {
        // The 3 is the gap between columns. With cells of 17 characters, a 10-character name gives
        // a column of 20 and a 22-character name one of 25.
        widths.push_back(std::max(cell_width, text_width(name)) + 3);
        heading += padded(name, widths.back());
    }
    text += trimmed(heading) + "\n";
    // A cell beyond the last name has no measured width and is added unpadded.
    for (const plan_row& row : plan.rows) {
        std::string line;
        for (std::size_t i = 0; i < row.cells.size(); ++i)
            line += padded(cell_text(row.cells[i], hrs24), i < widths.size() ? widths[i] : 0);
        text += trimmed(line) + "\n";
    }
    text += "\n";
    if (any_dst(plan))
        text += "* daylight saving\n";
    text += plan_summary_text(plan, names, hrs24) + "\n";
    return text;
}

int run_plan(const plan_options& options, const app_paths& paths, const clock_service& clock,
             const locale_service& locale, text_writer& out, text_writer& err) {
    // Whether a typed date is a day at all does not depend on today.
    const local_time system_now = clock.now();
    // The parsed date is dropped here; the day itself is settled later, from the --from city's own
    // date.
    if (!options.date.empty() &&
        !parse_real_date(options.date, civil_date{system_now.year, system_now.month, system_now.day})) {
        err << "horavia: '" << options.date
            << "' is no day: use DAY-MONTH (its next occurrence), DAY-MONTH-YEAR or YEAR-MONTH-DAY, as "
               "25-10, 25-10-2026 or 2026-10-25\n";
        return exit_bad_input;
    }
    day_span working = default_working_hours;
    if (!options.hours.empty()) {
        const std::optional<day_span> h = parse_working_hours(options.hours);
        if (!h) {
            err << "horavia: '" << options.hours
                << "' are no working hours: use FROM-TO within one day, as 9-17 or 8:30-17:30\n";
            return exit_bad_input;
        }
        working = *h;
    }

    stream_messages messages(err);
    app_state state;
    if (!load_command_tables(state, paths, messages, err))
        return exit_data_error;
    const bool hrs24 = options.hrs24.value_or(read_time_format(locale));
    apply_exact_dst(state, options.exact_dst, messages);

    // The --from city must go in first, since the heading names the first entry. A city given
    // twice gets two columns.
    std::vector<std::int32_t> cities;
    const std::optional<std::int32_t> from = one_city(state.data, options.from, "--from", err);
    if (!from)
        return exit_bad_input;
    cities.push_back(*from);
    for (const std::string& to_text : options.to) {
        const std::optional<std::int32_t> to = one_city(state.data, to_text, "--to", err);
        if (!to)
            return exit_bad_input;
        cities.push_back(*to);
    }

    // Today at the --from city, as the window's Here clock tells it: the
    // default day and the day a DAY-MONTH comes next from.
    const local_time home_now = now_at_command_city(state, clock, *from);
    // With the system at 23:00 on 24 October, a --from city two hours ahead already has the 25th,
    // which is the day planned when no date is typed.
    const civil_date date = command_date(options.date, home_now);
    const plan_request request = city_plan_request(state, cities, date, working);
    std::vector<std::string> names;
    for (std::int32_t c : cities)
        names.push_back(cp1252_to_utf8(city_at(state.data, c).name));
    // The whole text is built before anything is written, so a plan that throws leaves no partial
    // table on the output.
    try {
        out << plan_table_text(request, plan_day(request), names, hrs24, locale);
    } catch (const app_error& e) {
        err << "horavia: " << e.what() << '\n';
        return exit_bad_input;
    }
    return exit_converted;
}

int run_plan_command(const plan_options& options) {
    std::setlocale(LC_ALL, ""); // the locale's names and time format
    const system_clock_service clock;
    const posix_locale_service locale;
    const std::optional<app_paths> paths = command_paths(options.data_dir);
    if (!paths)
        return exit_data_error;
    file_writer out(stdout);
    file_writer err(stderr);
    return finish_output(run_plan(options, *paths, clock, locale, out, err));
}

} // namespace horavia
