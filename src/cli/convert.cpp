#include "cli/convert.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "cli/command_session.h"
#include "platform/text_codec.h"
#include "timecalc/calendar.h"
#include "timecalc/plan_text.h"
#include "timecalc/shown_moment.h"
#include "timecalc/time_diff.h"
#include "timecalc/typed_time.h"

namespace horavia {
namespace {

// What one conversion prints, without its newline, dated at the --from city
// as the planner's copied line is, with the day at the --to city after it:
//   "09:00 London = 18:00 Tokyo, Tue 10 Mar 2026, Today (Tuesday); daylight saving: London no, Tokyo no"
//   "9:00 am London = 6:00 pm Tokyo, ..." in 12-hour form (12:00 am is midnight).
std::string convert_line(const tables& data, std::int32_t from_ind, std::int32_t to_ind,
                         const shown_moment& m, const locale_service& locale, bool hrs24) {
    const std::string from_name = cp1252_to_utf8(city_at(data, from_ind).name);
    const std::string to_name = cp1252_to_utf8(city_at(data, to_ind).name);
    std::string line = plan_clock_text(m.here_minutes, hrs24);
    line += ' ' + from_name + " = " + plan_clock_text(m.there_minutes, hrs24) + ' ' + to_name;
    line += ", " + plan_date_text(m.here_date, locale) + ", ";
    const civil_date there = m.there_date;
    line += day_word_on(m.day_shift, there, locale);
    line +=
        " (" + locale.long_day_name(weekday_of(there.year, there.month, there.day)) + "); daylight saving: ";
    line += from_name + (m.here.dst ? " yes" : " no") + ", " + to_name + (m.there.dst ? " yes" : " no");
    return line;
}

} // namespace

int run_convert(const session_options& session_opts, const convert_options& options, const app_paths& paths,
                const clock_service& clock, const locale_service& locale, text_writer& out,
                text_writer& err) {
    // What is typed is checked before any file is read: none of it depends on the data or on today.
    const bool now_time = is_now_word(options.time);
    const std::optional<std::int32_t> t =
        now_time ? std::optional<std::int32_t>(0) : parse_typed_time(options.time);
    if (!t) {
        err << "horavia: '" << options.time
            << "' is no time: use now, H:MM or HH:MM from 0:00 to 23:59, an hour (9, 21), or 1:00 to 12:59 "
               "or an hour with am or pm\n";
        return exit_bad_input;
    }
    std::optional<typed_date> typed;
    if (!read_session_date(session_opts, "10-3, 10-3-2027 or 2027-03-10", typed, err))
        return exit_bad_input;

    command_session session;
    if (const int status = open_session(session, session_opts, typed, paths, clock, locale, err);
        status != exit_converted)
        return status;
    const tables& data = session.state.data;
    const std::int32_t from = session.from_city;
    std::vector<std::int32_t> targets;
    if (options.all) {
        for (std::int32_t i = 0; i < data.city_count; ++i)
            targets.push_back(i);
    } else {
        const std::optional<std::int32_t> to = one_city(data, options.to, "--to", err);
        if (!to)
            return exit_bad_input;
        targets.push_back(*to);
    }
    // The --from city plays the home city with the Here clock set, the --to city the There clock's.
    moment_request request;
    request.home_city = from;
    request.date = session.date;
    request.t = now_time ? session.from_now.hour * 60 + session.from_now.minute : *t;
    request.exact = session.state.settings.exact_dst ? &session.state.exact_zones : nullptr;
    std::string lines;
    for (std::int32_t to : targets) {
        request.other_city = to;
        lines += convert_line(data, from, to, moment_shown(data, request), locale, session.hrs24) + '\n';
    }
    out << lines;
    return exit_converted;
}

} // namespace horavia
