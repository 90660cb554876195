#pragma once
// Times and days as people write them on a command line: "tomorrow 3pm",
// "9am next friday", "in 2 hours", "2027-03-10T16:00Z", "5pm Tokyo".
//
// Reading is done without the data or today's date: the text is cut at
// blanks into words, each word a day, a time, "in N UNITS" or, from the first
// word that is none of these to the end, a city. Whether that tail names a
// city the caller decides; when it does not, `error` says which word was not
// understood. Words are read in any case; a day and a time come in either order.
//
// Days, as `date -d` reads them: "today", "tomorrow", "yesterday"; a weekday
// ("friday", "fri": today if it is one, else the coming one), "next friday"
// (the first after today), "last friday" (the last before today), "this
// friday" (as "friday"); a typed date: "10-3", "10-3-2027", "2027-03-10".
// Times: "now", "noon", "midnight", "9", "21", "9am", "9 pm", "9:30", "9:30 pm",
// "21:30". An ISO date-time "2027-03-10T16:00" (seconds allowed, dropped)
// gives both, and with "Z" or an offset ("+01:00", "-0530") names an instant.
// "in N minutes|hours|days" (singular, "min", "mins" too) counts from now.

#include <cstdint>
#include <optional>
#include <string>

#include "timecalc/calendar.h"
#include "timecalc/typed_time.h"

namespace horavia {

// A day as named in a phrase.
struct phrase_day {
    enum class kind : std::uint8_t { typed, today, tomorrow, yesterday, weekday, next_weekday, last_weekday };
    kind what = kind::today;
    int weekday = 1;  // 1 Sunday .. 7 Saturday, for the weekday kinds
    typed_date typed; // for typed
    friend bool operator==(const phrase_day&, const phrase_day&) = default;
};

struct time_phrase {
    std::optional<phrase_day> day;          // none: no day was named
    std::optional<std::int32_t> minutes;    // a time of day, minutes after midnight; none: no time was named
    bool now = false;                       // "now" was named
    std::optional<std::int64_t> in_minutes; // "in N UNITS": minutes from now
    std::optional<std::int32_t> utc_offset; // an ISO date-time's offset, minutes east of UTC ("Z": 0)
    std::string city;                       // the tail that is no day or time, as typed; "" for none
    std::string day_text;                   // the word(s) that named the day, as typed, for messages
    friend bool operator==(const time_phrase&, const time_phrase&) = default;
};

struct phrase_reading {
    time_phrase phrase; // what was read up to the tail in `city`
    // Why the phrase is not understood, naming the word: "'nxt' in 'nxt
    // friday' is no day word". With a city tail it applies only when the
    // tail names no city; "" when all was understood.
    std::string error;
};

// Reads a phrase. An empty or blank text is an error.
phrase_reading read_time_phrase(const std::string& text);

// The same where a time is asked for (--convert TIME, --clocks TIME): a text
// that is nothing but what may be a city ("x", "Tokyo", "nxt friday") names
// no time: no tail is left to look up, so that no city that happens to hold
// it answers for it, and a single word is said to be no time ("'x' is no
// time: use ...").
phrase_reading read_time_wanted(const std::string& text);

// The day a phrase's day names, counted from `today` at the city whose day
// it is. None only past the year 9999 (or before the year 1).
std::optional<civil_date> phrase_day_on(const phrase_day& day, civil_date today);

// Now, at the city the phrase is read at.
struct phrase_now {
    civil_date today;
    std::int32_t minutes = 0;     // the time there, minutes after midnight
    std::int64_t utc_minutes = 0; // the instant, minutes since 1970-01-01 00:00 UTC
};

// What a phrase means: a wall-clock time at the city, or an instant.
struct phrase_when {
    civil_date date;          // the day at the city (for a wall-clock time)
    std::int32_t minutes = 0; // the time there, minutes after midnight
    std::optional<std::int64_t>
        utc_minutes; // the instant, for "in N UNITS" (date, minutes unset) and an offset
    friend bool operator==(const phrase_when&, const phrase_when&) = default;
};

// The phrase at `now`. A day without a time keeps the time now for "today",
// "tomorrow" and "yesterday" and is midnight for a weekday or a date, as
// `date -d` reads them; a time without a day is today's. None past the year 9999.
std::optional<phrase_when> phrase_when_at(const time_phrase& phrase, const phrase_now& now);

// "2027-03-10T16:00:00+01:00": a local date and time with its offset
// (minutes east of UTC; "+00:00" for none), as ISO 8601 writes them.
std::string iso_local_text(const civil_date& date, std::int32_t minutes, std::int32_t offset_minutes);

} // namespace horavia
