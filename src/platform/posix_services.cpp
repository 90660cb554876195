/*
 * Answers the clock, tick and locale services from the C library. The clock and tick services ask
 * the system at each call and keep nothing. The locale service does its work in the constructor:
 * names pass through name_or, which converts them to UTF-8 or falls back to English, and later
 * calls serve the stored results. A locale set after construction therefore has no effect on it.
 */
#include "platform/posix_services.h"

#include <cstddef>
#include <ctime>
#include <iconv.h>
#include <langinfo.h>

#include "platform/system_zone.h"
#include "platform/time_format.h"

namespace horavia {

namespace {

const char* const fallback_days[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};
const char* const fallback_short_days[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const fallback_months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// "ANSI_X3.4-1968" is the GNU C library's name for plain ASCII, whose bytes are already valid
// UTF-8.
bool is_utf8_or_ascii(const std::string& codeset) {
    return codeset == "UTF-8" || codeset == "utf-8" || codeset == "utf8" || codeset == "ANSI_X3.4-1968";
}

// Converts the locale's bytes to UTF-8. An empty result means the text could
// not be converted; the caller then uses its English fallback.
std::string to_utf8(const char* text, const std::string& codeset) {
    if (text == nullptr)
        return {};
    std::string in(text);
    if (in.empty() || is_utf8_or_ascii(codeset))
        return in;
    iconv_t cd = iconv_open("UTF-8", codeset.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    // A UTF-8 character takes at most four bytes, hence four for each input byte.
    std::string out(in.size() * 4 + 4, '\0');
    char* src = in.data();
    std::size_t src_left = in.size();
    char* dst = out.data();
    std::size_t dst_left = out.size();
    const std::size_t rc = iconv(cd, &src, &src_left, &dst, &dst_left);
    iconv_close(cd);
    // A text converted in part is dropped whole, so that no cut-off name is shown.
    if (rc == static_cast<std::size_t>(-1) || src_left != 0)
        return {};
    // iconv lowered dst_left by the bytes it wrote, so the difference is the length of the result.
    out.resize(out.size() - dst_left);
    return out;
}

std::string name_or(const char* text, const std::string& codeset, const char* fallback) {
    // Some locales pad a name with blanks (Japanese months: " 3月"); the texts place their own.
    std::string s = to_utf8(text, codeset);
    const std::size_t first = s.find_first_not_of(' ');
    s = first == std::string::npos ? std::string() : s.substr(first, s.find_last_not_of(' ') - first + 1);
    // Catches a null text, a failed conversion and a name of nothing but blanks alike.
    return s.empty() ? std::string(fallback) : s;
}

} // namespace

local_time system_clock_service::now() const {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    // Seconds and milliseconds come from the same reading, so they cannot fall on different sides
    // of a second's change.
    const std::time_t t = ts.tv_sec;
    std::tm tm{};
    if (localtime_r(&t, &tm) == nullptr)
        return {};
    // tm_year counts from 1900 and tm_mon from 0; tm_gmtoff is in seconds east of UTC.
    return {tm.tm_year + 1900,
            tm.tm_mon + 1,
            tm.tm_mday,
            tm.tm_hour,
            tm.tm_min,
            tm.tm_sec,
            static_cast<int>(ts.tv_nsec / 1000000),
            static_cast<std::int32_t>(tm.tm_gmtoff)};
}

std::string system_clock_service::zone_name() const {
    return system_zone_name(process_zone_places());
}

// Setting the system clock does not make this count jump. Its starting point is arbitrary, so
// differences are what counts. 5 s and 7900000 ns give 5007.
std::uint64_t monotonic_tick_service::tick_ms() const {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::uint64_t>(ts.tv_sec) * 1000u + static_cast<std::uint64_t>(ts.tv_nsec) / 1000000u;
}

posix_locale_service::posix_locale_service() {
    // The names are read once, from the locale the program set at start.
    const char* cs = nl_langinfo(CODESET);
    // Copied, because a later nl_langinfo call may overwrite the text it returned.
    const std::string codeset = cs != nullptr ? cs : "";
    // Sunday comes first, as in the fallback tables, so one index means the same day in all of
    // them.
    static const nl_item day_items[7] = {DAY_1, DAY_2, DAY_3, DAY_4, DAY_5, DAY_6, DAY_7};
    static const nl_item short_day_items[7] = {ABDAY_1, ABDAY_2, ABDAY_3, ABDAY_4, ABDAY_5, ABDAY_6, ABDAY_7};
    static const nl_item month_items[12] = {ABMON_1, ABMON_2, ABMON_3, ABMON_4,  ABMON_5,  ABMON_6,
                                            ABMON_7, ABMON_8, ABMON_9, ABMON_10, ABMON_11, ABMON_12};
    for (int i = 0; i < 7; ++i) {
        days_[i] = name_or(nl_langinfo(day_items[i]), codeset, fallback_days[i]);
        short_days_[i] = name_or(nl_langinfo(short_day_items[i]), codeset, fallback_short_days[i]);
    }
    for (int i = 0; i < 12; ++i)
        months_[i] = name_or(nl_langinfo(month_items[i]), codeset, fallback_months[i]);
    const char* fmt = nl_langinfo(T_FMT);
    hrs24_ = is_24_hour_format(fmt != nullptr ? fmt : "");
}

// Weekday 1 is Sunday and 7 Saturday; a number outside that range gives empty text.
std::string posix_locale_service::long_day_name(int weekday) const {
    return (weekday >= 1 && weekday <= 7) ? days_[weekday - 1] : std::string();
}

std::string posix_locale_service::short_day_name(int weekday) const {
    return (weekday >= 1 && weekday <= 7) ? short_days_[weekday - 1] : std::string();
}

std::string posix_locale_service::short_month_name(int month) const {
    return (month >= 1 && month <= 12) ? months_[month - 1] : std::string();
}

bool posix_locale_service::uses_24_hour() const {
    return hrs24_;
}

} // namespace horavia
