#pragma once
// The outside world as the program sees it: the local date and time, a
// millisecond tick count, the locale's names and 12/24-hour preference, and
// message boxes. Every one is an interface so that tests inject fakes and no
// test depends on today's date, waits for a real second or blocks on a dialog.

#include <cstdint>
#include <optional>
#include <string>

namespace horavia {

// Local wall-clock time, as the system shows it.
struct local_time {
    int year = 2000;
    int month = 1;       // 1..12
    int day = 1;         // 1..31
    int hour = 0;        // 0..23
    int minute = 0;      // 0..59
    int second = 0;      // 0..59
    int millisecond = 0; // 0..999
    // Seconds east of UTC at this moment, summer time included (New York in
    // July: -14400); none when the clock does not know it, and the time is
    // then taken as the local time wherever it is asked for.
    std::optional<std::int32_t> utc_offset = std::nullopt;
};

class clock_service {
public:
    virtual ~clock_service() = default;
    virtual local_time now() const = 0;
    // The system's zone name ("America/New_York"); "" when it names none.
    virtual std::string zone_name() const { return {}; }
};

// Milliseconds since some fixed moment. 64 bits wide so that it cannot wrap
// within a run (a 32-bit count wraps after 49.7 days).
class tick_service {
public:
    virtual ~tick_service() = default;
    virtual std::uint64_t tick_ms() const = 0;
};

// Names are UTF-8.
class locale_service {
public:
    virtual ~locale_service() = default;
    // weekday 1 (Sunday) .. 7 (Saturday)
    virtual std::string long_day_name(int weekday) const = 0;
    // weekday 1 (Sunday) .. 7 (Saturday); "Sun" .. "Sat" where the locale gives none
    virtual std::string short_day_name(int weekday) const = 0;
    // month 1..12; "Jan" .. "Dec" where the locale gives none
    virtual std::string short_month_name(int month) const = 0;
    // true when the system's time format is a 24-hour one
    virtual bool uses_24_hour() const = 0;
};

enum class dialog_kind { warning, information };
// yes_no has Yes as its default button; yes_no_default_no, for a question
// whose Yes would replace someone else's work, has No.
enum class dialog_buttons { ok, yes_no, yes_no_default_no };
enum class dialog_answer { ok, yes, no };

// Texts are UTF-8. Every box has the application title as its caption unless a
// dialog kind gives its own ("Warning", "Information").
class message_service {
public:
    virtual ~message_service() = default;
    // A plain message box with an OK button.
    virtual void show_message(const std::string& text) = 0;
    // The application's error report: stop icon, OK button. The text is shown
    // as given; the caller appends the full stop.
    virtual void show_error(const std::string& text) = 0;
    // A confirmation or notice; OK, else Yes, is the default (No for
    // yes_no_default_no); Cancel, else No, answers Escape.
    virtual dialog_answer ask(dialog_kind kind, const std::string& text, dialog_buttons buttons) = 0;
};

// What the core needs from the outside, passed by reference into every
// routine that needs any of it.
struct services {
    clock_service& clock;
    tick_service& ticks;
    locale_service& locale;
    message_service& messages;
};

} // namespace horavia
