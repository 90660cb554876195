#include "cli/command_session.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/errors.h"
#include "platform/posix_services.h"
#include "platform/time_format.h"

namespace horavia {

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

bool read_session_date(const session_options& options, const char* examples, std::optional<typed_date>& date,
                       text_writer& err) {
    date.reset();
    if (options.date.empty())
        return true;
    date = parse_typed_date(options.date);
    if (date)
        return true;
    err << "horavia: '" << options.date
        << "' is no day: use DAY-MONTH (its next occurrence), DAY-MONTH-YEAR or YEAR-MONTH-DAY, as "
        << examples << '\n';
    return false;
}

int open_session(command_session& session, const session_options& options,
                 const std::optional<typed_date>& date, const app_paths& paths, const clock_service& clock,
                 const locale_service& locale, text_writer& err) {
    stream_messages messages(err);
    app_state& state = session.state;
    if (!load_command_tables(state, paths, messages, err))
        return exit_data_error;
    session.hrs24 = options.hrs24.value_or(read_time_format(locale));
    apply_exact_dst(state, options.exact_dst, messages);
    const std::optional<std::int32_t> from = one_city(state.data, options.from, "--from", err);
    if (!from)
        return exit_bad_input;
    session.from_city = *from;
    // Today at the --from city, which plays the home city: the default date
    // and the day a DAY-MONTH comes next from.
    session.from_now = now_at_command_city(state, clock, *from);
    const civil_date today{session.from_now.year, session.from_now.month, session.from_now.day};
    const std::optional<civil_date> day = date ? typed_date_on(*date, today) : today;
    if (!day) {
        err << "horavia: '" << options.date << "' comes after the year 9999\n";
        return exit_bad_input;
    }
    session.date = *day;
    return exit_converted;
}

} // namespace horavia
