/*
 * Turns a typed phrase into a day, a time, a count from now or a city tail, and then into a
 * moment. The text is cut into words and phrase_reader walks them with one cursor; each step takes
 * words, records an error or declines, and a declined word starts the city tail. read_time_phrase
 * gives such a tail a provisional error, and read_time_wanted drops it when nothing else was read.
 * The clock comes in only with phrase_when_at, which is handed the current day and time and leaves
 * the day to phrase_day_on.
 */
#include "timecalc/time_phrase.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/ascii.h"
#include "platform/translation.h"
#include "timecalc/time_units.h"

namespace horavia {
namespace {

constexpr const char* time_hint = tr_noop(
    "use now, H:MM or HH:MM from 0:00 to 23:59, an hour (9, 21), or 1:00 to 12:59 or an hour with am or pm");

// The words a phrase understands are English in every language; the
// sentences about them are the user's.
std::string no_time(const std::string& where) {
    return tr_fill("%1 is no time: %2", {where, tr_text(time_hint)});
}

// Matching goes by the lower-case form, while messages and the city tail quote the typed one.
struct word {
    std::string text;  // as typed
    std::string lower; // ASCII letters in lower case
};

// Runs of blanks and tabs separate words and never produce an empty one, so a blank text gives an
// empty list, which read() reports as an error.
std::vector<word> words_of(const std::string& text) {
    std::vector<word> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
            ++i;
        std::size_t end = i;
        while (end < text.size() && text[end] != ' ' && text[end] != '\t')
            ++end;
        if (end > i) {
            word w{text.substr(i, end - i), text.substr(i, end - i)};
            // Only A to Z change, so the bytes of accented letters in a city name pass through as
            // they are.
            for (char& c : w.lower)
                if (c >= 'A' && c <= 'Z')
                    c = static_cast<char>(c - 'A' + 'a');
            words.push_back(std::move(w));
        }
        i = end;
    }
    return words;
}

// Decides whether a word that matched no keyword is tried as a time or date or begins the city
// tail. Later words of a tail are not tested, so they may hold digits.
bool has_digit(std::string_view s) {
    for (char c : s)
        if (c >= '0' && c <= '9')
            return true;
    return false;
}

bool is_half_of_day(const std::string& lower) {
    return lower == "am" || lower == "pm" || lower == "a.m." || lower == "p.m.";
}

// 1 Sunday .. 7 Saturday, or 0.
int weekday_named(const std::string& lower) {
    static constexpr std::array<std::string_view, 7> names{"sunday",   "monday", "tuesday", "wednesday",
                                                           "thursday", "friday", "saturday"};
    // Sunday stands at index 0, hence the + 1, which leaves 0 free to mean no weekday. The first
    // three letters of each name count too; the longer short forms are listed below.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (lower == names[i] || lower == names[i].substr(0, 3))
            return static_cast<int>(i) + 1;
    }
    if (lower == "tues")
        return 3;
    if (lower == "thur" || lower == "thurs")
        return 5;
    return 0;
}

std::optional<std::int32_t> minutes_per_unit(const std::string& lower) {
    if (lower == "minute" || lower == "minutes" || lower == "min" || lower == "mins")
        return 1;
    if (lower == "hour" || lower == "hours")
        return 60;
    if (lower == "day" || lower == "days")
        return 24 * 60;
    return std::nullopt;
}

// "Z", "+01:00", "+0100", "+01", "-05:30": minutes east of UTC.
std::optional<std::int32_t> offset_of(std::string_view s) {
    // "Z" must be tested first, as the length and sign check that follows would refuse it.
    if (s == "Z" || s == "z")
        return 0;
    if (s.size() < 3 || (s[0] != '+' && s[0] != '-'))
        return std::nullopt;
    const int sign = s[0] == '-' ? -1 : 1;
    s.remove_prefix(1);
    // h starts empty and m at 0: "+01" leaves the minutes at 0, and a length that fits no form, as
    // in "+010", leaves h empty and is refused below.
    std::optional<int> h, m = 0;
    if (s.size() == 2) {
        h = typed_number(s, 2, 2);
    } else if (s.size() == 4) {
        h = typed_number(s.substr(0, 2), 2, 2);
        m = typed_number(s.substr(2), 2, 2);
    } else if (s.size() == 5 && s[2] == ':') {
        h = typed_number(s.substr(0, 2), 2, 2);
        m = typed_number(s.substr(3), 2, 2);
    }
    if (!h || !m || *h > 23 || *m > 59)
        return std::nullopt;
    // The sign covers hours and minutes together: "-05:30" gives -(5 * 60 + 30) = -330.
    return sign * (*h * 60 + *m);
}

// "16:00", "16:00:30" with the offset cut off: minutes after midnight.
std::optional<std::int32_t> iso_time_of(std::string_view s) {
    const std::vector<std::string_view> parts = typed_parts(s, ':');
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;
    const std::optional<int> h = typed_number(parts[0], 2, 2);
    const std::optional<int> m = typed_number(parts[1], 2, 2);
    if (!h || !m || *h > 23 || *m > 59)
        return std::nullopt;
    if (parts.size() == 3) {
        // A fraction is cut off at the dot, so "30.25" is read as 30. Without a dot, find returns
        // npos and substr keeps the whole piece.
        const std::string_view sec = parts[2].substr(0, parts[2].find('.'));
        const std::optional<int> secs = typed_number(sec, 2, 2);
        // Seconds must be in range although they do not count in the result: "16:00:30" gives 960,
        // and "16:00:75" gives nothing.
        if (!secs || *secs > 59)
            return std::nullopt;
    }
    return *h * 60 + *m;
}

// Reads one phrase, once: read() moves at_ forward and fills reading_ without ever resetting them.
// The text is held by reference and must outlive the reader.
class phrase_reader {
public:
    explicit phrase_reader(const std::string& text) : text_(text), words_(words_of(text)) {}

    phrase_reading read() {
        if (words_.empty()) {
            reading_.error = tr_text("no time or day was given");
            return reading_;
        }
        // Each pass that goes on must move at_ or set an error, otherwise the loop would not end.
        // New branches in read_one have to keep to this.
        while (at_ < words_.size() && reading_.error.empty()) {
            const std::size_t start = at_;
            if (!read_one()) {
                // From here on it may be a city; if it is none, this is why.
                for (std::size_t i = start; i < words_.size(); ++i)
                    reading_.phrase.city += (i > start ? " " : "") + words_[i].text;
                return reading_;
            }
        }
        if (!reading_.error.empty())
            reading_.phrase.city.clear();
        return reading_;
    }

private:
    const std::string& text_;
    std::vector<word> words_;
    std::size_t at_ = 0;
    phrase_reading reading_;

    // Leaves out the "in" part when the quoted piece is the whole text, so that it is not quoted
    // twice.
    std::string quoted_in(const std::string& part) const {
        if (part == text_)
            return tr_fill("'%1'", {part});
        return tr_fill("'%1' in '%2'", {part, text_});
    }

    // A recorded error ends the loop in read(). The city is emptied because a city beside an error
    // means the error is only provisional.
    void fail(std::string error) {
        reading_.error = std::move(error);
        reading_.phrase.city.clear();
    }

    // words_ does not change after construction, so pointers and references to its elements stay
    // valid while at_ moves on.
    const word* peek(std::size_t ahead = 0) const {
        return at_ + ahead < words_.size() ? &words_[at_ + ahead] : nullptr;
    }

    // Returns true even on a conflict, because the word was recognised as a day; false would make
    // read() treat it as a city. "in 2 hours tomorrow" is refused here too, as a count from now
    // already fixes the day.
    bool set_day(const phrase_day& day, const std::string& said) {
        time_phrase& p = reading_.phrase;
        if (p.day || p.in_minutes) {
            fail(tr_fill("%1 names a second day: give one", {quoted_in(said)}));
            return true;
        }
        p.day = day;
        p.day_text = said;
        return true;
    }

    // Like set_day, returns true on a conflict as well. "now" and a count from now rule out a time
    // of day just as an earlier time does.
    bool set_time(std::int32_t minutes, const std::string& said) {
        time_phrase& p = reading_.phrase;
        if (p.minutes || p.now || p.in_minutes) {
            fail(tr_fill("%1 names a second time: give one", {quoted_in(said)}));
            return true;
        }
        p.minutes = minutes;
        return true;
    }

    // Reads the word at at_ (and those that belong to it). False, having
    // read nothing, when the word is no part of a phrase and no error of one.
    bool read_one() {
        const word& w = words_[at_];
        const std::string& l = w.lower;
        if (l == "today" || l == "tomorrow" || l == "yesterday") {
            ++at_;
            phrase_day d;
            d.what = l == "today"      ? phrase_day::kind::today
                     : l == "tomorrow" ? phrase_day::kind::tomorrow
                                       : phrase_day::kind::yesterday;
            return set_day(d, w.text);
        }
        if (const int wd = weekday_named(l)) {
            ++at_;
            phrase_day d;
            d.what = phrase_day::kind::weekday;
            d.weekday = wd;
            return set_day(d, w.text);
        }
        // These words commit the phrase to a weekday: without one after them the result is an
        // error and not a city tail.
        if (l == "next" || l == "last" || l == "this") {
            const word* after = peek(1);
            const int wd = after ? weekday_named(after->lower) : 0;
            if (wd == 0) {
                fail(tr_fill("%1 needs a weekday after it, as in 'next friday'", {quoted_in(w.text)}));
                return true;
            }
            at_ += 2;
            phrase_day d;
            // "this" falls through to the plain weekday kind, so "this friday" resolves exactly as
            // "friday" does.
            d.what = l == "next"   ? phrase_day::kind::next_weekday
                     : l == "last" ? phrase_day::kind::last_weekday
                                   : phrase_day::kind::weekday;
            d.weekday = wd;
            return set_day(d, w.text + " " + after->text);
        }
        if (l == "now") {
            ++at_;
            time_phrase& p = reading_.phrase;
            if (p.minutes || p.now || p.in_minutes) {
                fail(tr_fill("%1 names a second time: give one", {quoted_in(w.text)}));
                return true;
            }
            p.now = true;
            return true;
        }
        if (l == "noon" || l == "midday" || l == "midnight") {
            ++at_;
            // Midnight is minute 0, the start of the named day: "midnight friday" is the night
            // from Thursday to Friday.
            return set_time(l == "midnight" ? 0 : 12 * 60, w.text);
        }
        if (l == "in")
            return read_in();
        if (!has_digit(l))
            return false;
        return read_numeric();
    }

    // Handles the three words of "in N UNITS". A missing or wrong count or unit is an error at
    // once, so a phrase word "in" never begins a city tail.
    bool read_in() {
        const word& in = words_[at_];
        const word* count = peek(1);
        const word* unit = peek(2);
        std::string said = in.text;
        if (count)
            said += " " + count->text;
        if (unit)
            said += " " + unit->text;
        // Six digits at most keep the product small: 999999 days are 1,439,998,560 minutes.
        const std::optional<int> n = count ? typed_number(count->lower, 1, 6) : std::nullopt;
        if (!n) {
            fail(tr_fill("%1 needs a whole number after 'in', as in 'in 2 hours'", {quoted_in(said)}));
            return true;
        }
        const std::optional<std::int32_t> per = unit ? minutes_per_unit(unit->lower) : std::nullopt;
        if (!per) {
            fail(unit ? tr_fill("%1 is no unit: use minutes, hours or days, as in 'in 2 hours'",
                                {quoted_in(unit->text)})
                      : tr_fill("%1 needs a unit: use minutes, hours or days, as in 'in 2 hours'",
                                {quoted_in(said)}));
            return true;
        }
        // Both further words are known to exist here, since a count and a unit were read from
        // them.
        at_ += 3;
        time_phrase& p = reading_.phrase;
        // Together with the checks in set_day, set_time and "now", this keeps a count from now
        // alone in its phrase, whichever part comes first.
        if (p.day || p.minutes || p.now || p.in_minutes) {
            fail(tr_fill("%1 counts from now: give it without a day or a time", {quoted_in(said)}));
            return true;
        }
        p.in_minutes = static_cast<std::int64_t>(*n) * *per;
        return true;
    }

    // Tries a time first, then a date joined to a time by "T", then a date with dashes. What fits
    // none of these is reported as no time, so the result is always true.
    bool read_numeric() {
        const word& w = words_[at_];
        // A time, with "am" or "pm" as a word of its own after it.
        std::string candidate = w.text;
        std::size_t used = 1;
        if (const word* next = peek(1); next && is_half_of_day(next->lower)) {
            // The half of day is reduced to its first letter plus "m", so "9 p.m." becomes "9 pm",
            // a form parse_typed_time takes.
            candidate += " " + std::string(next->lower.substr(0, 1)) + "m";
            used = 2;
        }
        if (const std::optional<std::int32_t> t = parse_typed_time(candidate)) {
            at_ += used;
            return set_time(*t, candidate);
        }
        // A date, or a date and time joined by "T".
        const std::size_t t_at = w.text.find_first_of("Tt");
        if (t_at != std::string::npos && t_at > 0)
            return read_iso_date_time(w, t_at);
        // A colon marks the word as an attempt at a time, so "9:30-5" gets the message about times
        // and not the one about days.
        if (w.text.find('-') != std::string::npos && w.text.find(':') == std::string::npos) {
            const std::optional<typed_date> d = parse_typed_date(w.text);
            if (!d) {
                fail(tr_fill("%1 is no day: use DAY-MONTH (its next occurrence), DAY-MONTH-YEAR or "
                             "YEAR-MONTH-DAY, as 10-3, 10-3-2027 or 2027-03-10",
                             {quoted_in(w.text)}));
                return true;
            }
            ++at_;
            phrase_day day;
            day.what = phrase_day::kind::typed;
            day.typed = *d;
            return set_day(day, w.text);
        }
        fail(no_time(quoted_in(used == 2 ? candidate : w.text)));
        return true;
    }

    bool read_iso_date_time(const word& w, std::size_t t_at) {
        const std::string date_part = w.text.substr(0, t_at);
        std::string_view rest = std::string_view(w.text).substr(t_at + 1);
        // Ten characters leave room for a four-digit year and two-digit day and month; "10-3" and
        // "2027-3-10" are too short.
        const std::optional<typed_date> d =
            date_part.size() == 10 ? parse_typed_date(date_part) : std::nullopt;
        std::optional<std::int32_t> offset;
        // Only the part after the "T" is searched, so the dashes of the date are not taken for the
        // sign of an offset.
        const std::size_t zone_at = rest.find_first_of("Zz+-");
        if (zone_at != std::string_view::npos) {
            offset = offset_of(rest.substr(zone_at));
            if (!offset) {
                fail(tr_fill("%1 is no offset: use Z, +HH:MM or -HH:MM, as in 2027-03-10T16:00+01:00",
                             {quoted_in(std::string(rest.substr(zone_at)))}));
                return true;
            }
            rest = rest.substr(0, zone_at);
        }
        const std::optional<std::int32_t> t = iso_time_of(rest);
        // Year 0 is the mark for a date without a year, which typed_date_on would move to the next
        // occurrence; an instant needs its own year.
        if (!d || d->year == 0 || !t) {
            fail(
                tr_fill("%1 is no date and time: use YEAR-MONTH-DAYTHH:MM, as in 2027-03-10T16:00, with Z or "
                        "an offset where it is one",
                        {quoted_in(w.text)}));
            return true;
        }
        ++at_;
        phrase_day day;
        day.what = phrase_day::kind::typed;
        day.typed = *d;
        set_day(day, date_part);
        // Stops before set_time, whose message would otherwise replace the one about the second
        // day.
        if (!reading_.error.empty())
            return true;
        set_time(*t, w.text);
        reading_.phrase.utc_offset = offset;
        return true;
    }
};

} // namespace

// When this returns both a city and an error, the caller must look the city up before using the
// error. An error without a city is final.
phrase_reading read_time_phrase(const std::string& text) {
    phrase_reading r = phrase_reader(text).read();
    if (r.error.empty() && !r.phrase.city.empty()) {
        // The tail holds at least one word, since read() builds it from words that are not empty,
        // so front() is valid.
        const std::vector<word> tail = words_of(r.phrase.city);
        const std::string& first = tail.front().text;
        const bool alone = tail.size() == 1 && first == text;
        const std::string where = alone ? tr_fill("'%1'", {first}) : tr_fill("'%1' in '%2'", {first, text});
        // Which word was not understood, said as what a reader would have expected there.
        r.error = has_digit(first) ? no_time(where) : tr_fill("%1 is no day word", {where});
    }
    return r;
}

// A tail after a day or time stays, as in "5pm Tokyo". For "nxt friday" the city is dropped and
// the message from read_time_phrase is kept.
phrase_reading read_time_wanted(const std::string& text) {
    phrase_reading r = read_time_phrase(text);
    const time_phrase& p = r.phrase;
    const bool tail_only =
        !p.city.empty() && !p.day && !p.minutes && !p.now && !p.in_minutes && !p.utc_offset;
    if (tail_only) {
        r.phrase.city.clear();
        // One word stood where the time should be; of several, the reading names the first it missed.
        if (words_of(text).size() == 1)
            r.error = no_time(tr_fill("'%1'", {words_of(text).front().text}));
    }
    return r;
}

// Works on day numbers, so steps across the ends of months and years need no care. Weekdays are
// numbered from 1 for Sunday on both sides of the subtractions below.
std::optional<civil_date> phrase_day_on(const phrase_day& day, civil_date today) {
    const std::int64_t t = days_from_civil(today.year, today.month, today.day);
    const int wd = weekday_of(today.year, today.month, today.day);
    std::int64_t days = t;
    switch (day.what) {
    case phrase_day::kind::typed:
        return typed_date_on(day.typed, today);
    case phrase_day::kind::today:
        break;
    case phrase_day::kind::tomorrow:
        days = t + 1;
        break;
    case phrase_day::kind::yesterday:
        days = t - 1;
        break;
    case phrase_day::kind::weekday:
        // Gives 0 to 6 days. On a Wednesday (4), friday (6) is (6 - 4 + 7) % 7 = 2 days on and
        // monday (2) is 5; the + 7 keeps the dividend from going negative.
        days = t + (day.weekday - wd + 7) % 7;
        break;
    case phrase_day::kind::next_weekday:
        // Gives 1 to 7 days, never today: on a Friday, next friday is 6 % 7 + 1 = 7 days on.
        days = t + ((day.weekday - wd + 6) % 7) + 1;
        break;
    case phrase_day::kind::last_weekday:
        // The mirror of the case above, 1 to 7 days back: from a Wednesday, last friday is (4 - 6
        // + 6) % 7 + 1 = 5 days ago.
        days = t - ((wd - day.weekday + 6) % 7) - 1;
        break;
    }
    const civil_date d = civil_date_of_days(days);
    if (d.year < 1 || d.year > 9999)
        return std::nullopt;
    return d;
}

std::optional<phrase_when> phrase_when_at(const time_phrase& phrase, const phrase_now& now) {
    phrase_when when;
    // A count from now needs only the instant, so date and minutes keep their defaults and callers
    // must test utc_minutes first.
    if (phrase.in_minutes) {
        when.utc_minutes = now.utc_minutes + *phrase.in_minutes;
        return when;
    }
    const std::optional<civil_date> day = phrase.day ? phrase_day_on(*phrase.day, now.today) : now.today;
    if (!day)
        return std::nullopt;
    when.date = *day;
    if (phrase.minutes) {
        when.minutes = *phrase.minutes;
    } else if (phrase.now || !phrase.day ||
               (phrase.day->what != phrase_day::kind::typed &&
                phrase.day->what != phrase_day::kind::weekday &&
                phrase.day->what != phrase_day::kind::next_weekday &&
                phrase.day->what != phrase_day::kind::last_weekday)) {
        when.minutes = now.minutes;
    }
    if (phrase.utc_offset) {
        // The offset counts east of UTC and is therefore subtracted: 16:00+01:00 is 960 - 60 =
        // 900, 15:00 UTC. A result below 0 or above 1439 simply falls on the neighbouring day.
        when.utc_minutes = days_from_civil(when.date.year, when.date.month, when.date.day) * minutes_per_day +
                           when.minutes - *phrase.utc_offset;
    }
    return when;
}

std::string iso_local_text(const civil_date& date, std::int32_t minutes, std::int32_t offset_minutes) {
    // Division and remainder work on the absolute value, as a negative remainder would print a
    // second minus sign: -330 becomes 330 and prints as "-05:30".
    const std::int32_t off = offset_minutes < 0 ? -offset_minutes : offset_minutes;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:00%c%02d:%02d", date.year, date.month, date.day,
                  minutes / 60, minutes % 60, offset_minutes < 0 ? '-' : '+', off / 60, off % 60);
    return buf;
}

} // namespace horavia
