/*
 * Prepares what the commands without a window share: the folders to read, the day typed as --date,
 * and a session holding the loaded tables, the --from city, the present moment there and the
 * wanted day. open_session must succeed before session_now or place_phrase is called, since both
 * read the city and clock it stores. Failures are reported as 'horavia: ...' lines, and
 * finish_output ends a run by checking that the answer reached standard output.
 */
#include "cli/command_session.h"

#include "data/settings_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "data/city_search.h"
#include "map/first_start_city.h"
#include "platform/errors.h"
#include "platform/posix_services.h"
#include "platform/time_format.h"
#include "platform/translation.h"
#include "timecalc/phrase_moment.h"
#include "timecalc/shown_moment.h"

namespace horavia {

// With --data the data, cities and config folders are that one directory, and the probe is not
// asked. Otherwise a per-user choice without a home folder throws app_error, and a missing city
// file sends cities_dir to the shipped data while config_dir stays as chosen.
app_paths command_paths(const std::string& data_option, const std::string& program_dir,
                        const path_probe& probe) {
    if (!data_option.empty()) {
        app_paths p;
        p.data_dir = p.cities_dir = p.config_dir = with_slash(data_option);
        return p;
    }
    app_paths p = choose_app_paths(program_dir, probe);
    if (!p.per_user)
        return p;
    if (p.cities_dir.empty() || p.config_dir.empty())
        throw app_error(tr_text(msg_no_home_folder));
    // What the window would refuse to use, the command refuses to read.
    for (const std::string& dir : {p.cities_dir, p.config_dir}) {
        if (probe.exists(dir))
            check_private_folder(dir);
    }
    // The window copies the shipped list at its first start; the command writes nothing.
    if (!probe.exists(p.city_file()))
        p.cities_dir = p.data_dir;
    return p;
}

std::optional<app_paths> command_paths(const std::string& data_option) {
    try {
        return command_paths(data_option, executable_dir(), system_path_probe());
    } catch (const io_error& e) {
        file_writer(stderr) << "horavia: " << e.file() << ": " << e.what() << '\n';
    } catch (const app_error& e) {
        file_writer(stderr) << "horavia: " << e.what() << '\n';
    }
    return std::nullopt;
}

// Call it once the answer is written, with the status earned so far. Output is buffered, so a full
// disk may first show at this flush; ferror also catches an earlier write that failed. A status
// that already tells of a failure is kept.
int finish_output(int status) {
    // Cleared so that a reason is printed just when the flush gave one; a leftover value would
    // name the wrong cause.
    errno = 0;
    const bool lost = std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
    if (!lost || status != exit_converted)
        return status;
    const int err = errno;
    file_writer(stderr) << (err != 0
                                ? tr_fill("horavia: the result could not be written to standard output: %1",
                                          {std::strerror(err)})
                                : std::string(tr_text("horavia: the result could not be written to standard "
                                                      "output")))
                        << '\n';
    return exit_data_error;
}

// True with an empty date means that none was given, so callers must look at both. The reset keeps
// an older value from passing as the answer.
bool read_session_date(const session_options& options, const char* examples, std::optional<typed_date>& date,
                       text_writer& err) {
    date.reset();
    if (options.date.empty())
        return true;
    date = parse_typed_date(options.date);
    if (date)
        return true;
    err << fill_text(
               tr_text("horavia: '%1' is no day: use DAY-MONTH (its next occurrence), DAY-MONTH-YEAR or "
                       "YEAR-MONTH-DAY, as %2"),
               {options.date, examples})
        << '\n';
    return false;
}

// Takes days in words as well. A text with a digit and no space, such as '2026-10-25', goes to
// read_session_date; 'next friday' goes to read_time_phrase.
bool read_session_day(const session_options& options, const char* examples, std::optional<phrase_day>& day,
                      text_writer& err) {
    day.reset();
    if (options.date.empty())
        return true;
    std::optional<typed_date> typed;
    // A date in figures is read, and refused, as it always was.
    if (options.date.find_first_of("0123456789") != std::string::npos &&
        options.date.find(' ') == std::string::npos) {
        if (!read_session_date(options, examples, typed, err))
            return false;
        day = phrase_day{phrase_day::kind::typed, 1, *typed};
        return true;
    }
    const phrase_reading r = read_time_phrase(options.date);
    const time_phrase& p = r.phrase;
    if (!r.error.empty() || !p.city.empty()) {
        err << "horavia: " << r.error << " (--date)\n";
        return false;
    }
    // The phrase must hold a day and no time: 'tomorrow 3pm' carries both and is refused.
    if (!p.day || p.minutes || p.now || p.in_minutes) {
        err << fill_text(
                   tr_text("horavia: '%1' is no day alone: --date takes a day, the time goes elsewhere"),
                   {options.date})
            << '\n';
        return false;
    }
    day = p.day;
    return true;
}

int open_session(command_session& session, const session_options& options,
                 const std::optional<typed_date>& date, const app_paths& paths, const clock_service& clock,
                 const locale_service& locale, text_writer& err) {
    std::optional<phrase_day> day;
    if (date)
        day = phrase_day{phrase_day::kind::typed, 1, *date};
    return open_session(session, options, day, paths, clock, locale, err);
}

namespace {

// A city at the end of the phrase takes the place of --from. names_a_city is asked before the
// clash is tested, so a tail that is no city gets the phrase's own error, while '5pm Tokyo' with
// --from London is told to give one.
std::optional<std::int32_t> session_from_city(app_state& state, const session_options& options,
                                              const phrase_reading* phrase, text_writer& err) {
    if (!phrase || phrase->phrase.city.empty())
        return command_city(state, options.from, "--from", err);
    const std::string& city = phrase->phrase.city;
    // The tail is looked for as --from's city is, in the list and then the catalogue.
    if (!names_a_city(state, city)) {
        err << "horavia: " << phrase->error << '\n';
        return std::nullopt;
    }
    if (!options.from.empty()) {
        err << tr_fill("horavia: '%1' and --from '%2' both name the city: give one", {city, options.from})
            << '\n';
        return std::nullopt;
    }
    return command_city(state, city, "--convert", err);
}

} // namespace

// The present moment at the --from city, not the day asked for: today may differ from
// session.date. Minutes count from midnight, so 14:05 is 845, and utc_minutes is worked out from
// both under the session's daylight-saving rule.
phrase_now session_now(const command_session& session) {
    phrase_now now;
    now.today = {session.from_now.year, session.from_now.month, session.from_now.day};
    now.minutes = session.from_now.hour * 60 + session.from_now.minute;
    now.utc_minutes = city_utc_minutes(session.state.data, session_exact(session), session.from_city,
                                       now.today, now.minutes);
    return now;
}

// The order matters: the tables come first because a city is an index into them, and the city and
// the rule must be settled before its clock can tell today, from which the day is reckoned. The
// session is complete just when exit_converted is returned.
int open_session(command_session& session, const session_options& options,
                 const std::optional<phrase_day>& date, const app_paths& paths, const clock_service& clock,
                 const locale_service& locale, text_writer& err, const phrase_reading* phrase,
                 bool from_home) {
    stream_messages messages(err);
    app_state& state = session.state;
    if (!load_command_tables(state, paths, messages, err))
        return exit_data_error;
    session.hrs24 = options.hrs24.value_or(read_time_format(locale));
    std::optional<std::int32_t> from;
    std::optional<stored_settings> stored;
    if (from_home) {
        // The home city the window has, or would take at its first start: the
        // system zone's own city, which may join the list (in memory only)
        // before the rule is applied to the list's zones.
        const bool first_start = no_file_at(settings_file_path(state));
        stored = load_settings_file(state);
        std::int32_t home = stored->home_city_ind;
        if (!stored->home_city_stored) {
            first_start_places places;
            places.may_add = first_start;
            home = first_start_home_city(state, clock, system_tz_source, places);
        }
        from = home >= 0 && home < state.data.city_count ? home : 0;
    }
    apply_exact_dst(state, options.exact_dst, stored ? &*stored : nullptr, messages);
    if (!from_home)
        from = session_from_city(state, options, phrase, err);
    if (!from)
        return exit_bad_input;
    session.from_city = *from;
    // Today at the --from city, which plays the home city: the default date
    // and the day a DAY-MONTH comes next from.
    session.from_now = now_at_command_city(state, clock, *from);
    const civil_date today{session.from_now.year, session.from_now.month, session.from_now.day};
    const std::optional<civil_date> day = date ? phrase_day_on(*date, today) : today;
    if (!day) {
        err << tr_fill("horavia: '%1' comes after the year 9999", {options.date}) << '\n';
        return exit_bad_input;
    }
    session.date = *day;
    return exit_converted;
}

// request.exact must be set beforehand, as it picks the rule for the conversion. This fills date
// and t, and leaves both alone on failure. A day in the phrase wins over --date.
bool place_phrase(const command_session& session, const time_phrase& phrase, moment_request& request,
                  text_writer& err) {
    const time_phrase& p = phrase;
    const std::optional<phrase_when> when = phrase_when_at(p, session_now(session));
    if (!when) {
        err << tr_fill("horavia: '%1' comes after the year 9999", {p.day_text}) << '\n';
        return false;
    }
    // Here the phrase fixes an instant, so the day too has to be read off the city's clock: 16:00
    // UTC at a city nine hours ahead is 01:00 the next day, t = 60.
    if (when->utc_minutes) {
        const wall_clock w =
            city_wall_clock(session.state.data, request.exact, session.from_city, *when->utc_minutes);
        request.date = w.date;
        request.t = w.minutes;
    } else {
        // A time alone falls on the session's day, --date's where it was given.
        request.date = p.day ? when->date : session.date;
        request.t = when->minutes;
    }
    return true;
}

} // namespace horavia
