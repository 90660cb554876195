/*
 * Checks the locale, clock and tick services against the C library that they read from. The locale
 * tests first switch the process's locale and then construct the service, because it takes its
 * names at construction; this order matters in every test that expects particular names. The
 * locale is shared by the whole process, so a guard object restores it when a test ends, even
 * after a skip or a failed assertion. The clock and tick tests instead put the service's reading
 * between two direct readings of the same system clock.
 */
#include "platform/posix_services.h"

#include <gtest/gtest.h>

#include <clocale>
#include <ctime>
#include <string>

namespace horavia {
namespace {

// Switches the process's LC_TIME and LC_CTYPE for one test and restores them
// afterwards, so that no other test sees a foreign locale.
class scoped_locale {
public:
    // setlocale returns a pointer to storage that a later call may overwrite, so the old names are
    // copied into strings before anything is switched.
    explicit scoped_locale(const char* name)
        : old_time_(std::setlocale(LC_TIME, nullptr)), old_ctype_(std::setlocale(LC_CTYPE, nullptr)) {
        // LC_TIME may already be switched when LC_CTYPE fails. The destructor restores both
        // whatever ok_ says, so a half-made switch does not leak.
        ok_ = std::setlocale(LC_TIME, name) != nullptr && std::setlocale(LC_CTYPE, name) != nullptr;
    }
    ~scoped_locale() {
        std::setlocale(LC_TIME, old_time_.c_str());
        std::setlocale(LC_CTYPE, old_ctype_.c_str());
    }
    // A copy would restore the locale a second time, perhaps in the middle of another test.
    scoped_locale(const scoped_locale&) = delete;
    scoped_locale& operator=(const scoped_locale&) = delete;
    bool ok() const { return ok_; }

private:
    std::string old_time_;
    std::string old_ctype_;
    bool ok_ = false;
};

TEST(posix_locale_service_test, c_locale_gives_english_long_days_short_months_and_24_hours) {
    scoped_locale c("C");
    ASSERT_TRUE(c.ok());
    const posix_locale_service locale;
    EXPECT_EQ(locale.long_day_name(1), "Sunday");
    EXPECT_EQ(locale.long_day_name(2), "Monday");
    EXPECT_EQ(locale.long_day_name(7), "Saturday");
    EXPECT_EQ(locale.short_day_name(1), "Sun");
    EXPECT_EQ(locale.short_day_name(4), "Wed");
    EXPECT_EQ(locale.short_month_name(1), "Jan");
    EXPECT_EQ(locale.short_month_name(12), "Dec");
    EXPECT_TRUE(locale.uses_24_hour()); // T_FMT is "%H:%M:%S"
}

// Days count from 1 for Sunday to 7, months from 1 to 12; the numbers just outside give an empty
// string.
TEST(posix_locale_service_test, numbers_outside_the_week_and_year_give_no_name) {
    const posix_locale_service locale;
    EXPECT_EQ(locale.long_day_name(0), "");
    EXPECT_EQ(locale.long_day_name(8), "");
    EXPECT_EQ(locale.short_day_name(0), "");
    EXPECT_EQ(locale.short_day_name(8), "");
    EXPECT_EQ(locale.short_month_name(0), "");
    EXPECT_EQ(locale.short_month_name(13), "");
}

TEST(posix_locale_service_test, names_are_read_once_at_construction) {
    scoped_locale c("C");
    ASSERT_TRUE(c.ok());
    const posix_locale_service locale;
    scoped_locale german("de_DE.UTF-8");
    if (!german.ok())
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    // German is the active locale by now, so an English name can only come from what was stored
    // earlier.
    EXPECT_EQ(locale.long_day_name(1), "Sunday");
}

// Needs locales that a bare system may lack; skipped there.
TEST(posix_locale_service_test, single_byte_locale_names_arrive_as_utf8) {
    scoped_locale latin1("de_DE.ISO-8859-1");
    if (!latin1.ok())
        GTEST_SKIP() << "de_DE.ISO-8859-1 is not installed";
    const posix_locale_service locale;
    // The a-umlaut is the single byte E4 in ISO-8859-1 and the two bytes C3 A4 in UTF-8, so
    // unconverted text would fail here.
    EXPECT_EQ(locale.short_month_name(3), "M\xC3\xA4r");
    EXPECT_EQ(locale.long_day_name(1), "Sonntag");
    EXPECT_EQ(locale.short_day_name(1), "So");
    EXPECT_TRUE(locale.uses_24_hour());
}

TEST(posix_locale_service_test, us_english_uses_12_hours) {
    scoped_locale us("en_US.UTF-8");
    if (!us.ok())
        GTEST_SKIP() << "en_US.UTF-8 is not installed";
    const posix_locale_service locale;
    EXPECT_FALSE(locale.uses_24_hour()); // T_FMT is "%r"
    EXPECT_EQ(locale.long_day_name(4), "Wednesday");
}

TEST(system_clock_service_test, reports_the_local_time_of_this_second) {
    const system_clock_service clock;
    // Retry when the second turns between the two readings. They come from
    // the clock the service reads: time() takes a coarser one that may still
    // show the second before.
    const auto realtime_seconds = [] {
        timespec ts{};
        clock_gettime(CLOCK_REALTIME, &ts);
        return static_cast<std::time_t>(ts.tv_sec);
    };
    for (int attempt = 0; attempt < 5; ++attempt) {
        const std::time_t before = realtime_seconds();
        const local_time now = clock.now();
        const std::time_t after = realtime_seconds();
        // Equal readings on both sides prove that the service read its time within that same
        // second.
        if (before != after)
            continue;
        std::tm tm{};
        ASSERT_NE(localtime_r(&before, &tm), nullptr);
        EXPECT_EQ(now.year, tm.tm_year + 1900);
        EXPECT_EQ(now.month, tm.tm_mon + 1);
        EXPECT_EQ(now.day, tm.tm_mday);
        EXPECT_EQ(now.hour, tm.tm_hour);
        EXPECT_EQ(now.minute, tm.tm_min);
        EXPECT_EQ(now.second, tm.tm_sec);
        return;
    }
    FAIL() << "the second kept turning";
}

std::uint64_t monotonic_ms() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // Nanoseconds are cut down to whole milliseconds: 12 s and 3,999,999 ns give 12003.
    return static_cast<std::uint64_t>(ts.tv_sec) * 1000u + static_cast<std::uint64_t>(ts.tv_nsec) / 1000000u;
}

TEST(monotonic_tick_service_test, counts_milliseconds_of_the_monotonic_clock) {
    const monotonic_tick_service ticks;
    const std::uint64_t before = monotonic_ms();
    const std::uint64_t first = ticks.tick_ms();
    const std::uint64_t second = ticks.tick_ms();
    const std::uint64_t after = monotonic_ms();
    // Equality is allowed because all four readings may fall within one millisecond.
    EXPECT_LE(before, first);
    EXPECT_LE(first, second);
    EXPECT_LE(second, after);
}

} // namespace
} // namespace horavia
