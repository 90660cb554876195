#include "cli/convert.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "cli/command_session.h"
#include "cli/json_answer.h"
#include "platform/text_codec.h"
#include "platform/translation.h"
#include "timecalc/calendar.h"
#include "timecalc/phrase_moment.h"
#include "timecalc/plan_text.h"
#include "timecalc/shown_moment.h"
#include "timecalc/time_diff.h"
#include "timecalc/time_phrase.h"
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
    const civil_date there = m.there_date;
    const char* yes = tr_context("daylight saving", "yes");
    const char* no = tr_context("daylight saving", "no");
    return fill_text(tr_text("%1 %2 = %3 %4, %5, %6 (%7); daylight saving: %8"),
                     {plan_clock_text(m.here_minutes, hrs24), from_name,
                      plan_clock_text(m.there_minutes, hrs24), to_name, plan_date_text(m.here_date, locale),
                      day_word_on(m.day_shift, there, locale),
                      locale.long_day_name(weekday_of(there.year, there.month, there.day)),
                      fill_text(tr_text("%1 %2, %3 %4"),
                                {from_name, m.here.dst ? yes : no, to_name, m.there.dst ? yes : no})});
}

// A time the clocks skip or show twice at the --from city, said with both readings.
void say_wall_change(const command_session& session, const wall_change& change, const moment_request& request,
                     const locale_service& locale, text_writer& err) {
    const tables& data = session.state.data;
    err << "horavia: "
        << wall_change_text(change, request.t, cp1252_to_utf8(city_at(data, request.home_city).name),
                            plan_date_text(request.date, locale), session.hrs24)
        << '\n';
}

} // namespace

int run_convert(const session_options& session_opts, const convert_options& options, const app_paths& paths,
                const clock_service& clock, const locale_service& locale, text_writer& out,
                text_writer& err) {
    // What is typed is checked before any file is read: none of it depends on the data or on today.
    const bool now_time = is_now_word(options.time);
    const std::optional<std::int32_t> t =
        now_time ? std::optional<std::int32_t>(0) : parse_typed_time(options.time);
    // A time in words ("tomorrow 3pm", "5pm Tokyo") where it is no clock time alone.
    std::optional<phrase_reading> phrase;
    if (!t) {
        phrase = read_time_wanted(options.time);
        if (!phrase->error.empty() && phrase->phrase.city.empty()) {
            err << "horavia: " << phrase->error << '\n';
            return exit_bad_input;
        }
    }
    std::optional<phrase_day> day;
    if (!read_session_day(session_opts, tr_text("10-3, 10-3-2027 or 2027-03-10"), day, err))
        return exit_bad_input;
    // An instant ("in 2 hours", a time with its offset) has its day already.
    if (phrase && day && (phrase->phrase.in_minutes || phrase->phrase.utc_offset)) {
        err << tr_fill("horavia: '%1' names its moment itself: give it without --date", {options.time})
            << '\n';
        return exit_bad_input;
    }
    if (phrase && phrase->phrase.day) {
        if (day) {
            err << tr_fill("horavia: '%1' in '%2' and --date both name the day: give one",
                           {phrase->phrase.day_text, options.time})
                << '\n';
            return exit_bad_input;
        }
        day = phrase->phrase.day;
    }

    command_session session;
    if (const int status =
            open_session(session, session_opts, day, paths, clock, locale, err, phrase ? &*phrase : nullptr);
        status != exit_converted)
        return status;
    const tables& data = session.state.data;
    const std::int32_t from = session.from_city;
    std::vector<std::int32_t> targets;
    if (options.all) {
        for (std::int32_t i = 0; i < data.city_count; ++i)
            targets.push_back(i);
    } else {
        // Each --to a line, in the order given.
        const std::vector<std::string> named =
            options.to_list.empty() ? std::vector<std::string>{options.to} : options.to_list;
        for (const std::string& text : named) {
            const std::optional<std::int32_t> to = command_city(session.state, text, "--to", err);
            if (!to)
                return exit_bad_input;
            targets.push_back(*to);
        }
    }
    // The --from city plays the home city with the Here clock set, the --to city the There clock's.
    moment_request request;
    request.home_city = from;
    request.date = session.date;
    request.t = now_time ? session.from_now.hour * 60 + session.from_now.minute : t.value_or(0);
    request.exact = session_exact(session);
    if (phrase) {
        if (!place_phrase(session, phrase->phrase, request, err))
            return exit_bad_input;
    }
    std::optional<wall_change> change;
    if (!now_time) {
        change = city_wall_change(data, request.exact, from, request.date, request.t);
        if (change)
            say_wall_change(session, *change, request, locale, err);
    }
    std::string lines;
    std::vector<shown_moment> moments;
    for (std::int32_t to : targets) {
        request.other_city = to;
        moments.push_back(moment_shown(data, request));
        lines += convert_line(data, from, to, moments.back(), locale, session.hrs24) + '\n';
    }
    out << (session_opts.json ? convert_json(session, targets, moments, change) : lines);
    return exit_converted;
}

} // namespace horavia
