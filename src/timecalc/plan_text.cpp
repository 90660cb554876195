/*
 * Formats the planner's results as text, from a single clock time up to the summary of a whole
 * day. The small formatters for clock, date and day shift are the building blocks; the moment,
 * span and summary texts join them city by city, matching names to cells by index. plan_hour_line
 * takes another path, through a meeting built from the row, so its wording is that of
 * meeting_line.
 */
#include "timecalc/plan_text.h"

#include "timecalc/meeting_event.h"

#include <algorithm>

#include "platform/translation.h"
#include "timecalc/calendar.h"

namespace horavia {

namespace {

constexpr const char* en_dash = "\xE2\x80\x93";

// Built in place: GCC 12's optimiser warns falsely about "literal" + std::string.
std::string two_digits(std::int32_t v) {
    std::string s = std::to_string(v);
    if (v < 10)
        s.insert(0, 1, '0');
    return s;
}

// The static empty string gives a missing name something to refer to that outlives the call;
// otherwise the reference is into the caller's vector and lasts no longer than it.
const std::string& name_at(const std::vector<std::string>& names, std::size_t i) {
    static const std::string none;
    return i < names.size() ? names[i] : none;
}

} // namespace

std::string plan_clock_text(std::int32_t minutes, bool hrs24) {
    const std::int32_t h = minutes / 60;
    const std::int32_t m = minutes % 60;
    if (hrs24)
        return two_digits(h) + ":" + two_digits(m);
    // Hours 0, 12 and 24 all show as 12, so 0 is 12:00 am, 720 is 12:00 pm and 780 is 1:00 pm.
    const std::int32_t h12 = h % 12 == 0 ? 12 : h % 12;
    const std::string clock = std::to_string(h12) + ":" + two_digits(m);
    // 24:00, the end of a day, is the midnight after it: 12:00 am.
    return fill_text(h < 12 || h >= 24 ? tr_context("12-hour clock", "%1 am")
                                       : tr_context("12-hour clock", "%1 pm"),
                     {clock});
}

std::string plan_hours_text(const day_span& hours, bool hrs24) {
    std::string text = plan_clock_text(hours.start, hrs24);
    text += en_dash;
    text += plan_clock_text(hours.end, hrs24);
    return text;
}

// One zone with a database id is enough, provided there is a source. This is the test is_exact
// makes in planner.cpp for a single zone; the two must agree, or the heading would name a rule the
// plan did not use.
bool plan_uses_exact_rule(const plan_request& request) {
    return request.source != nullptr && std::any_of(request.zones.begin(), request.zones.end(),
                                                    [](const plan_zone& z) { return z.tz_id != no_tz_zone; });
}

std::string plan_heading_text(const plan_request& request, const std::string& first_name,
                              const locale_service& locale) {
    return fill_text(plan_uses_exact_rule(request) ? tr_text("%1 at %2, exact daylight saving")
                                                   : tr_text("%1 at %2, fixed daylight saving"),
                     {plan_date_text(request.date, locale), first_name});
}

const char* hour_kind_word(hour_kind kind) {
    switch (kind) {
    case hour_kind::working:
        return tr_context("hour kind", "working");
    case hour_kind::waking:
        return tr_context("hour kind", "waking");
    case hour_kind::night:
        return tr_context("hour kind", "night");
    }
    // Reached for a value that none of the cases names.
    return "";
}

std::string day_shift_text(int day_shift) {
    if (day_shift == 0)
        return {};
    std::string text = " (";
    if (day_shift > 0)
        text += '+';
    // A negative shift brings its own minus sign, which is why a sign is added above for positive
    // ones alone.
    text += std::to_string(day_shift);
    text += ')';
    return text;
}

std::string plan_moment_text(const std::vector<plan_cell>& cells, const std::vector<std::string>& names,
                             bool hrs24) {
    std::string text;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            text += " = ";
        text += plan_clock_text(cells[i].minutes, hrs24);
        text += ' ';
        text += name_at(names, i);
        text += day_shift_text(cells[i].day_shift);
    }
    return text;
}

std::string plan_span_text(const day_plan& plan, const row_span& span, const std::vector<std::string>& names,
                           bool hrs24) {
    const std::vector<plan_cell>& from = plan.rows.at(span.first_row).cells;
    // The end times are the cells of the row after the span, or the plan's ends when the span runs
    // to the last row. They are indexed alongside the start cells, so both need the same number of
    // cities.
    const std::vector<plan_cell>& to = cells_after(plan, span);
    std::string text;
    for (std::size_t i = 0; i < from.size(); ++i) {
        if (i > 0)
            text += " = ";
        text += plan_clock_text(from[i].minutes, hrs24);
        text += en_dash;
        // A span that ends at the midnight after its start ends at 24:00 there, not at 00:00.
        const bool ends_at_midnight = to[i].minutes == 0 && !(to[i].date == from[i].date);
        text += plan_clock_text(ends_at_midnight ? 24 * 60 : to[i].minutes, hrs24);
        text += ' ';
        text += name_at(names, i);
        // The mark belongs to the start; an end on another day gets no mark of its own.
        text += day_shift_text(from[i].day_shift);
    }
    return text;
}

// Relies on plan_day setting best_row just when the overlap is empty and there are rows. Any
// shared working hours are listed and best_row is not looked at; a plan with neither gets the
// plain sentence.
std::string plan_summary_text(const day_plan& plan, const std::vector<std::string>& names, bool hrs24) {
    if (!plan.overlap.empty()) {
        std::string spans;
        for (std::size_t i = 0; i < plan.overlap.size(); ++i) {
            if (i > 0)
                spans += "; ";
            spans += plan_span_text(plan, plan.overlap[i], names, hrs24);
        }
        return fill_text(tr_text("All working: %1"), {spans});
    }
    if (!plan.best_row)
        return tr_text("No hour when all are working");
    return fill_text(tr_text("No hour when all are working; the best: %1"),
                     {plan_moment_text(plan.rows[*plan.best_row].cells, names, hrs24)});
}

std::string plan_date_text(const civil_date& date, const locale_service& locale) {
    // TRANSLATORS: a date: %1 the short weekday, %2 the day, %3 the short month name, %4 the year.
    return fill_text(tr_context("date", "%1 %2 %3 %4"),
                     {locale.short_day_name(weekday_of(date.year, date.month, date.day)),
                      std::to_string(date.day), locale.short_month_name(date.month),
                      std::to_string(date.year)});
}

// Works from the row's start and offsets, so its day marks count from the first city's date rather
// than from each cell's day_shift. A row out of range throws std::out_of_range.
std::string plan_hour_line(const day_plan& plan, std::size_t row, const std::vector<std::string>& names,
                           bool hrs24, const locale_service& locale) {
    return meeting_line(meeting_of_plan_row(plan, row, names), hrs24, locale);
}

} // namespace horavia
