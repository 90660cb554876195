#include "cli/convert.h"

#include <cerrno>
#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "cli/command_data.h"
#include "platform/errors.h"
#include "platform/posix_services.h"
#include "platform/text_codec.h"
#include "platform/time_format.h"
#include "timecalc/calendar.h"
#include "timecalc/daylight.h"
#include "timecalc/plan_text.h"
#include "timecalc/time_diff.h"
#include "timecalc/typed_time.h"

namespace horavia {
namespace {

std::string clock_text(const clock_value& v, bool hrs24_mode) {
    std::string s = std::to_string(v.hours);
    if (hrs24_mode && v.hours < 10)
        s.insert(0, 1, '0');
    s += ':';
    if (v.minutes < 10)
        s += '0';
    s += std::to_string(v.minutes);
    if (!hrs24_mode)
        s += v.am ? " am" : " pm";
    return s;
}

// What one conversion prints, without its newline, dated at the --from city
// as the planner's copied line is, with the day at the --to city after it:
//   "09:00 London = 18:00 Tokyo, Tue 10 Mar 2026, Today (Tuesday); daylight saving: London no, Tokyo no"
//   "9:00 am London = 6:00 pm Tokyo, ..." in 12-hour form (12:00 am is midnight).
std::string convert_line(const tables& data, std::int32_t from_ind, std::int32_t to_ind, std::int32_t t,
                         const zone_time_diff& d, civil_date date, const locale_service& locale, bool hrs24) {
    const std::string from_name = cp1252_to_utf8(city_at(data, from_ind).name);
    const std::string to_name = cp1252_to_utf8(city_at(data, to_ind).name);
    std::string line = clock_text(shift_time(t, 0, true, hrs24), hrs24);
    line += ' ' + from_name + " = " + clock_text(shift_time(t, d.diff, true, hrs24), hrs24) + ' ' + to_name;
    line += ", " + plan_date_text(date, locale) + ", ";
    const civil_date there = date_plus_days(date, d.day_shift);
    line += day_word_on(d.day_shift, there, locale);
    line +=
        " (" + locale.long_day_name(weekday_of(there.year, there.month, there.day)) + "); daylight saving: ";
    line += from_name + (d.from.dst ? " yes" : " no") + ", " + to_name + (d.to.dst ? " yes" : " no");
    return line;
}

} // namespace

app_paths convert_paths(const std::string& data_option, const std::string& program_dir,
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
        throw app_error(msg_no_home_folder);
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

int run_convert(const convert_options& options, const app_paths& paths, const clock_service& clock,
                locale_service& locale, text_writer& out, text_writer& err) {
    // Read: the time, the date and the tables. Whether a typed date is a day
    // at all does not depend on today, so it is checked before the data is read.
    const local_time system_now = clock.now();
    const bool now_time = is_now_word(options.time);
    const std::optional<std::int32_t> t =
        now_time ? std::optional<std::int32_t>(0) : parse_typed_time(options.time);
    if (!t) {
        err << "horavia: '" << options.time
            << "' is no time: use now, H:MM or HH:MM from 0:00 to 23:59, an hour (9, 21), or 1:00 to 12:59 "
               "or an hour with am or pm\n";
        return exit_bad_input;
    }
    const civil_date system_today{system_now.year, system_now.month, system_now.day};
    if (!options.date.empty() && !parse_real_date(options.date, system_today)) {
        err << "horavia: '" << options.date
            << "' is no day: use DAY-MONTH (its next occurrence), DAY-MONTH-YEAR or YEAR-MONTH-DAY, as "
               "10-3, 10-3-2027 or 2027-03-10\n";
        return exit_bad_input;
    }

    stream_messages messages(err);
    app_state state;
    if (!load_command_tables(state, paths, messages, err))
        return exit_data_error;
    const tables& data = state.data;
    const bool hrs24 = options.hrs24.value_or(read_time_format(locale));
    apply_exact_dst(state, options.exact_dst, messages);

    const std::optional<std::int32_t> from = one_city(data, options.from, "--from", err);
    if (!from)
        return exit_bad_input;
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

    // Today at the --from city, which plays the home city: the default date,
    // the day a DAY-MONTH comes next from, and the time of "now".
    const local_time home_now = now_at_command_city(state, clock, *from);
    const civil_date date = command_date(options.date, home_now);
    const std::int32_t time = now_time ? home_now.hour * 60 + home_now.minute : *t;

    // Compute and print: the window's rules for the date's year.
    const dst_rules rules{dst_window_of_year(date.year),
                          state.settings.exact_dst ? &state.exact_zones : nullptr};
    std::string lines;
    for (std::int32_t to : targets) {
        const zone_time_diff d = time_diff_between_cities(data, rules, *from, to, date, time);
        lines += convert_line(data, *from, to, time, d, date, locale, hrs24) + '\n';
    }
    out << lines;
    return exit_converted;
}

std::optional<app_paths> command_paths(const std::string& data_option) {
    try {
        return convert_paths(data_option, executable_dir(), system_path_probe());
    } catch (const io_error& e) {
        file_writer(stderr) << "horavia: " << e.file() << ": " << e.what() << '\n';
    } catch (const app_error& e) {
        file_writer(stderr) << "horavia: " << e.what() << '\n';
    }
    return std::nullopt;
}

int finish_output(int status) {
    errno = 0;
    const bool lost = std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
    if (!lost || status != exit_converted)
        return status;
    const int err = errno;
    file_writer(stderr) << "horavia: the result could not be written to standard output"
                        << (err != 0 ? std::string(": ") + std::strerror(err) : std::string()) << '\n';
    return exit_data_error;
}

int run_convert_command(const convert_options& options) {
    std::setlocale(LC_ALL, ""); // the locale's weekday names and time format
    const system_clock_service clock;
    posix_locale_service locale;
    const std::optional<app_paths> paths = command_paths(options.data_dir);
    if (!paths)
        return exit_data_error;
    file_writer out(stdout);
    file_writer err(stderr);
    return finish_output(run_convert(options, *paths, clock, locale, out, err));
}

} // namespace horavia
