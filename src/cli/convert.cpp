#include "cli/convert.h"

#include <clocale>
#include <cstddef>
#include <iostream>
#include <ostream>
#include <string_view>
#include <utility>

#include "data/city_search.h"
#include "data/data_files.h"
#include "platform/ascii.h"
#include "platform/errors.h"
#include "platform/ini_file.h"
#include "platform/posix_services.h"
#include "platform/text_codec.h"
#include "platform/time_format.h"
#include "timecalc/calendar.h"
#include "timecalc/clock_values.h"
#include "timecalc/daylight.h"
#include "timecalc/exact_dst.h"
#include "timecalc/time_diff.h"

namespace horavia {
namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// One or two digits, the whole of `s`.
std::optional<int> small_number(std::string_view s) {
    if (s.empty() || s.size() > 2 || !is_digit(s.front()) || !is_digit(s.back()))
        return std::nullopt;
    int v = 0;
    for (char c : s)
        v = v * 10 + (c - '0');
    return v;
}

std::string with_slash(std::string dir) {
    if (dir.empty() || dir.back() != '/')
        dir += '/';
    return dir;
}

// The command has no dialogs: limits and notices become lines on standard
// error, and a question (none is asked on this path) gets the answer that changes nothing.
class stream_messages final : public message_service {
public:
    explicit stream_messages(std::ostream& err) : err_(err) {}
    void show_message(const std::string& text) override { err_ << "horavia: " << text << '\n'; }
    void show_error(const std::string& text) override { err_ << "horavia: " << text << '\n'; }
    dialog_answer ask(dialog_kind, const std::string& text, dialog_buttons buttons) override {
        err_ << "horavia: " << text << '\n';
        return buttons == dialog_buttons::ok ? dialog_answer::ok : dialog_answer::no;
    }

private:
    std::ostream& err_;
};

// The window's weekday labels follow the system date. The command converts on
// the date it is given, so the core sees that date, at the time converted, as
// "now": the labels then name the weekdays of that date, exactly as the
// window would on that day.
class fixed_clock final : public clock_service {
public:
    explicit fixed_clock(local_time t) : t_(t) {}
    local_time now() const override { return t_; }

private:
    local_time t_;
};

class no_ticks final : public tick_service {
public:
    std::uint64_t tick_ms() const override { return 0; }
};

// "Tomorrow  (Monday)": the label's two blanks are spacing on the window; a line of text needs one.
std::string day_text(std::string label) {
    const std::size_t gap = label.find("  (");
    if (gap != std::string::npos)
        label.erase(gap, 1);
    return label;
}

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

std::string location_of(const tables& t, std::int32_t city_ind) {
    const city_rec& c = city_at(t, city_ind);
    return cp1252_to_utf8(c.name) + ", " + cp1252_to_utf8(zone_at(t, c.zone_ind).name) + ", " +
           cp1252_to_utf8(country_at(t, c.country_ind));
}

// The city a search text names, or the error that says why there is none (exit_bad_input).
std::optional<std::int32_t> one_city(const tables& t, const std::string& text, const char* option,
                                     std::ostream& err) {
    const city_match m = match_city(t, text);
    if (m.city_ind >= 0)
        return m.city_ind;
    if (m.candidates.empty()) {
        err << "horavia: no city matches '" << text << "' (" << option << ")\n";
        return std::nullopt;
    }
    err << "horavia: '" << text << "' (" << option << ") matches " << m.candidates.size()
        << " cities; name one of them exactly or type more of it:\n";
    for (std::int32_t i : m.candidates)
        err << "  " << location_of(t, i) << '\n';
    return std::nullopt;
}

} // namespace

std::optional<std::int32_t> parse_clock_time(const std::string& text) {
    std::string_view s = text;
    std::optional<bool> pm;
    if (s.size() >= 2) {
        const std::string tail = ascii_upper(std::string(s.substr(s.size() - 2)));
        if (tail == "AM" || tail == "PM") {
            pm = tail == "PM";
            s.remove_suffix(2);
            while (!s.empty() && s.back() == ' ')
                s.remove_suffix(1);
        }
    }
    const std::size_t colon = s.find(':');
    if (colon == std::string_view::npos || s.size() - colon - 1 != 2)
        return std::nullopt;
    const std::optional<int> h = small_number(s.substr(0, colon));
    const std::optional<int> m = small_number(s.substr(colon + 1));
    if (!h || !m || *m > 59)
        return std::nullopt;
    if (pm ? (*h < 1 || *h > 12) : *h > 23)
        return std::nullopt;
    // The window's own reading of a clock, so "12:30 am" means here what it means there.
    return time_from_clock_texts(std::to_string(*h), std::to_string(*m), pm.value_or(false), !pm.has_value());
}

std::optional<std::int32_t> parse_day_month(const std::string& text, int year) {
    const std::size_t dash = text.find('-');
    if (dash == std::string::npos)
        return std::nullopt;
    const std::optional<int> day = small_number(std::string_view(text).substr(0, dash));
    const std::optional<int> month = small_number(std::string_view(text).substr(dash + 1));
    if (!day || !month || year < 1 || year > 9999 || *day < 1 ||
        *day > days_in_month(static_cast<std::uint16_t>(*month), static_cast<std::uint16_t>(year)))
        return std::nullopt;
    return *month * 100 + *day;
}

city_match match_city(const tables& t, const std::string& text_utf8) {
    const std::string wanted = utf8_to_cp1252(text_utf8);
    const std::string folded = ascii_upper(wanted);
    city_match m;
    for (std::int32_t i = 0; i < t.city_count; ++i) {
        if (ascii_upper(city_at(t, i).name) == folded)
            m.candidates.push_back(i);
    }
    if (m.candidates.empty()) {
        for (std::int32_t i = find_city(t, 0, wanted); i >= 0; i = find_city(t, i + 1, wanted))
            m.candidates.push_back(i);
    }
    if (m.candidates.size() == 1) {
        m.city_ind = m.candidates.front();
        m.candidates.clear();
    }
    return m;
}

app_paths convert_paths(const std::string& data_option, const std::string& program_dir,
                        const path_probe& probe) {
    if (!data_option.empty()) {
        app_paths p;
        p.data_dir = p.cities_dir = p.config_dir = with_slash(data_option);
        return p;
    }
    app_paths p = choose_app_paths(program_dir, probe);
    // The window copies the shipped list at its first start; the command writes nothing.
    if (p.per_user && !probe.exists(p.city_file()))
        p.cities_dir = p.data_dir;
    return p;
}

std::string convert_line(app_state& state, const services& sv, std::int32_t from_ind, std::int32_t to_ind,
                         std::int32_t t) {
    // What snap_to_city does for the window's current city, and the Here clock as the input clock.
    state.sel.home_city_ind = from_ind;
    state.sel.curr_city_ind = to_ind;
    const city_rec& to = city_at(state.data, to_ind);
    state.sel.curr_zone_ind = to.zone_ind;
    state.sel.curr_country_ind = to.country_ind;
    state.clocks.here_active = true;
    calc_time_diff(state, sv, t);
    const bool hrs24 = state.clocks.hrs24_mode;
    const clock_value there = shift_time(t, state.clocks.time_diff, true, hrs24);
    const clock_value here = shift_time(t, 0, true, hrs24);
    const std::string from_name = cp1252_to_utf8(city_at(state.data, from_ind).name);
    const std::string to_name = cp1252_to_utf8(to.name);
    const clock_labels& l = state.clocks.labels;
    return clock_text(here, hrs24) + " " + from_name + " = " + clock_text(there, hrs24) + " " + to_name +
           ", " + day_text(l.there_dow) + "; daylight saving: " + from_name +
           (l.here_dst_visible ? " yes" : " no") + ", " + to_name + (l.there_dst_visible ? " yes" : " no");
}

int run_convert(const convert_options& options, const app_paths& paths, const clock_service& clock,
                locale_service& locale, std::ostream& out, std::ostream& err) {
    const local_time today = clock.now();
    const std::optional<std::int32_t> t = parse_clock_time(options.time);
    if (!t) {
        err << "horavia: '" << options.time
            << "' is no time: use H:MM or HH:MM from 0:00 to 23:59, or 1:00 to 12:59 with am or pm\n";
        return exit_bad_input;
    }
    std::int32_t date = today.month * 100 + today.day;
    if (!options.date.empty()) {
        const std::optional<std::int32_t> d = parse_day_month(options.date, today.year);
        if (!d) {
            err << "horavia: '" << options.date << "' is no day of " << today.year
                << ": use DAY-MONTH, as 25-10\n";
            return exit_bad_input;
        }
        date = *d;
    }

    stream_messages messages(err);
    fixed_clock on_date(local_time{today.year, date / 100, date % 100, *t / 60, *t % 60, 0});
    no_ticks ticks;
    const services sv{on_date, ticks, locale, messages};

    app_state state;
    state.app_dir = paths.data_dir;
    state.cities_dir = paths.cities_dir;
    state.config_dir = paths.config_dir;
    const std::pair<std::string, void (*)(app_state&, message_service&)> loaders[] = {
        {state.app_dir + "country.dat", load_countries},
        {state.app_dir + "zones.dat", load_zones},
        {city_file_path(state), [](app_state& s, message_service& m) { load_cities(s, m, map_size{}); }},
    };
    for (const auto& [path, load] : loaders) {
        try {
            load(state, messages);
        } catch (const app_error& e) {
            err << "horavia: " << path << ": " << e.what() << '\n';
            return exit_data_error;
        }
    }

    set_dst_window(state, sv.clock);
    state.clocks.display_date = date;
    state.clocks.hrs24_mode = options.hrs24.value_or(read_time_format(locale));
    state.settings.exact_dst = options.exact_dst.value_or(
        ini_file(settings_file_path(state)).read_bool("Params", "Exact DST", false));
    if (state.settings.exact_dst) {
        const std::string notice = exact_zone_message(state.data, init_exact_zones(state));
        if (!notice.empty())
            messages.show_message(notice);
    }

    const std::optional<std::int32_t> from = one_city(state.data, options.from, "--from", err);
    if (!from)
        return exit_bad_input;
    std::vector<std::int32_t> targets;
    if (options.all) {
        for (std::int32_t i = 0; i < state.data.city_count; ++i)
            targets.push_back(i);
    } else {
        const std::optional<std::int32_t> to = one_city(state.data, options.to, "--to", err);
        if (!to)
            return exit_bad_input;
        targets.push_back(*to);
    }
    try {
        std::string lines;
        for (std::int32_t to : targets)
            lines += convert_line(state, sv, *from, to, *t) + '\n';
        out << lines;
    } catch (const app_error& e) {
        err << "horavia: " << e.what() << '\n';
        return exit_data_error;
    }
    return exit_converted;
}

int run_convert_command(const convert_options& options) {
    std::setlocale(LC_ALL, ""); // the locale's weekday names and time format
    const system_clock_service clock;
    posix_locale_service locale;
    const app_paths paths = convert_paths(options.data_dir, executable_dir(), system_path_probe());
    const int status = run_convert(options, paths, clock, locale, std::cout, std::cerr);
    std::cout.flush();
    return status;
}

} // namespace horavia
