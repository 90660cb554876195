/*
 * Prints the home city's clock and the pinned clocks at one instant, as text lines or JSON.
 * run_clocks first settles what was typed, a clock time, a phrase or nothing, together with the
 * day, and only then opens the session. Session, day and time become a moment_request,
 * moment_shown turns that into one UTC instant, and all rows are built from this instant.
 */
#include "cli/world_clocks_command.h"

#include <optional>

#include "cli/command_session.h"
#include "cli/json_answer.h"
#include "data/pinned_clocks_file.h"
#include "platform/text_codec.h"
#include "platform/translation.h"
#include "timecalc/exact_dst.h"
#include "timecalc/shown_moment.h"
#include "timecalc/time_phrase.h"
#include "timecalc/typed_time.h"
#include "timecalc/tz_source.h"
#include "timecalc/world_clocks.h"

namespace horavia {

int run_clocks(const session_options& session_opts, const std::string& time, const app_paths& paths,
               const clock_service& clock, const locale_service& locale, text_writer& out, text_writer& err) {
    // For "now" the 0 is a placeholder that only keeps the phrase reader out; the real time is
    // taken from the session further down.
    const bool now_time = time.empty() || is_now_word(time);
    const std::optional<std::int32_t> t = now_time ? std::optional<std::int32_t>(0) : parse_typed_time(time);
    // A time in words ("tomorrow 9am", "in 2 hours") at the home city, which no phrase may name.
    std::optional<phrase_reading> phrase;
    if (!t) {
        phrase = read_time_wanted(time);
        if (!phrase->error.empty()) {
            err << "horavia: " << phrase->error << '\n';
            return exit_bad_input;
        }
    }
    std::optional<phrase_day> day;
    if (!read_session_day(session_opts, tr_text("10-3, 10-3-2027 or 2027-03-10"), day, err))
        return exit_bad_input;
    // The phrase's day must be settled before open_session, which receives it as if it had been
    // given with --date.
    if (phrase && phrase->phrase.day) {
        if (day) {
            err << tr_fill("horavia: '%1' in '%2' and --date both name the day: give one",
                           {phrase->phrase.day_text, time})
                << '\n';
            return exit_bad_input;
        }
        day = phrase->phrase.day;
    }

    command_session session;
    if (const int status = open_session(session, session_opts, day, paths, clock, locale, err, nullptr, true);
        status != exit_converted)
        return status;
    const app_state& state = session.state;
    // A notice about the pinned clocks' file doesn't stop the command; the rows are still printed.
    const pinned_clocks_state pinned = load_pinned_clocks(pinned_clocks_file_path(state));
    if (!pinned.notice.empty())
        err << "horavia: " << pinned.notice << '\n';

    moment_request request;
    // Home and other city are the same, as only one city's clock is being read here.
    request.home_city = request.other_city = session.from_city;
    request.date = session.date;
    // Minutes since midnight: 14:05 gives 14 * 60 + 5 = 845. With a phrase `t` is empty, and 0
    // stands in until place_phrase has run.
    request.t = now_time ? session.from_now.hour * 60 + session.from_now.minute : t.value_or(0);
    request.exact = state.settings.exact_dst ? &state.exact_zones : nullptr;
    if (phrase && !place_phrase(session, phrase->phrase, request, err))
        return exit_bad_input;
    const shown_moment m = moment_shown(state.data, request);

    // The zone names are loaded only if the city has no zone name of its own.
    const std::vector<std::string> zone_names = city_at(state.data, session.from_city).tz_name.empty()
                                                    ? load_zone_names(state.app_dir)
                                                    : std::vector<std::string>();
    const home_clock h = home_clock_of(state.data, session.from_city, m, zone_names);
    // The rows are built through a raw pointer, so this shared pointer must stay alive during the
    // call.
    const std::shared_ptr<const tz_source> source = system_tz_source();
    const std::vector<clock_row> rows = world_clock_rows(m.utc_minutes * 60, h, pinned.clocks, source.get());
    if (session_opts.json) {
        out << clocks_json(session, m.utc_minutes, rows);
        return exit_converted;
    }
    std::string lines;
    for (const clock_row& row : rows)
        lines += row_line(row, session.hrs24, locale) + '\n';
    out << lines;
    return exit_converted;
}

} // namespace horavia
