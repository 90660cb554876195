/*
 * Lays out one day at the first city as hourly rows and works out the local time, day shift and
 * kind of hour at every other city. plan_day checks the request, then steps through the day in one
 * of two ways, depending on whether the database decides the first city. Both ways build rows
 * through cells_at, which picks the exact or the fixed rule zone by zone. The finished rows are
 * then searched for hours when all are working or, failing that, for the best row. cells_after and
 * plan_row_at read a finished plan.
 */
#include "timecalc/planner.h"

#include <algorithm>
#include <cstddef>

#include "platform/errors.h"
#include "timecalc/calendar.h"
#include "timecalc/daylight.h"
#include "timecalc/exact_dst.h"
#include "timecalc/time_units.h"

namespace horavia {

namespace {

std::int64_t days_of(const civil_date& d) {
    return days_from_civil(d.year, d.month, d.day);
}

// The fixed rule with the window of the date's own year, not the year the program started in.
bias_result fixed_bias(const plan_zone& zone, const civil_date& d) {
    zone_rec z;
    z.offset = zone.offset;
    z.dst_rule = zone.dst_rule;
    return fixed_rule_bias(z, d);
}

// Both conditions are needed: a zone with a database id still follows the fixed rule when the
// request has no source.
bool is_exact(const plan_request& request, const plan_zone& zone) {
    return request.source != nullptr && zone.tz_id != no_tz_zone;
}

// Seconds since 1970 as the local clock counts them, so that plain division by the day gives the
// local date.
struct local_moment {
    std::int64_t local_seconds = 0;
    bool dst = false;
};

local_moment exact_at(const plan_request& request, const plan_zone& zone, std::int64_t utc) {
    const tz_offset off = request.source->at_utc(zone.tz_id, utc);
    // The database's offset is in seconds east and is added; the fixed rule's bias is in minutes
    // west and is subtracted in fixed_at.
    return {utc + off.utc_offset, off.dst};
}

// A fixed-rule zone at the instant utc. Its date, which decides its daylight
// saving, is read from `reference` (an instant) at its standard offset.
local_moment fixed_at(const plan_zone& zone, std::int64_t utc, std::int64_t reference) {
    const std::int64_t standard_local =
        reference - static_cast<std::int64_t>(zone.offset) * 6 * seconds_per_minute;
    const bias_result b = fixed_bias(zone, civil_date_of_days(floor_div(standard_local, seconds_per_day)));
    return {utc - static_cast<std::int64_t>(b.bias) * seconds_per_minute, b.dst};
}

// The whole hour from `minutes` on has to fit. With working hours 540 to 1020, a start at 960 ends
// at 1020 and counts as working; a start at 990 ends at 1050 and falls to the waking test. Weekday
// numbers outside 2 to 6 are never working.
hour_kind kind_of(const civil_date& date, std::int32_t minutes, const day_span& working) {
    const int weekday = weekday_of(date.year, date.month, date.day);
    const bool workday = weekday >= 2 && weekday <= 6;
    const auto inside = [minutes](const day_span& span) {
        return minutes >= span.start && minutes + 60 <= span.end;
    };
    if (workday && inside(working))
        return hour_kind::working;
    return inside(waking_hours) ? hour_kind::waking : hour_kind::night;
}

} // namespace

// Judges a single minute, with the end excluded, where kind_of judges a full hour. With working
// hours 540 to 1020 on a workday, 990 is working here but not there.
hour_kind minute_kind(const civil_date& date, std::int32_t minutes, const day_span& working) {
    const int weekday = weekday_of(date.year, date.month, date.day);
    const bool workday = weekday >= 2 && weekday <= 6;
    const auto inside = [minutes](const day_span& span) {
        return minutes >= span.start && minutes < span.end;
    };
    if (workday && inside(working))
        return hour_kind::working;
    return inside(waking_hours) ? hour_kind::waking : hour_kind::night;
}

namespace {

plan_cell cell_of(const local_moment& m, std::int64_t planned_days, const day_span& working) {
    // Floor division puts a time before the planned midnight on the day before: -3600 is day -1,
    // minute 1380. Plain division would give day 0 and a negative minute.
    const std::int64_t days = floor_div(m.local_seconds, seconds_per_day);
    plan_cell cell;
    cell.date = civil_date_of_days(days);
    cell.minutes = static_cast<std::int32_t>((m.local_seconds - days * seconds_per_day) / seconds_per_minute);
    cell.day_shift = static_cast<int>(days - planned_days);
    cell.dst = m.dst;
    cell.kind = kind_of(cell.date, cell.minutes, working);
    return cell;
}

// Every zone at one instant. `reference` is the instant from which the
// fixed-rule zones read their dates (see plan_day).
std::vector<plan_cell> cells_at(const plan_request& request, std::int64_t utc, std::int64_t reference,
                                const local_moment& first, std::int64_t planned_days) {
    std::vector<plan_cell> cells;
    cells.reserve(request.zones.size());
    // The first city's moment is passed in ready-made, because plan_day fixes it by its own rule.
    // It has to stay at index 0, where plan_row_at looks for it. The request must hold at least
    // one zone.
    cells.push_back(cell_of(first, planned_days, request.working));
    for (std::size_t i = 1; i < request.zones.size(); ++i) {
        const plan_zone& zone = request.zones[i];
        const local_moment m =
            is_exact(request, zone) ? exact_at(request, zone, utc) : fixed_at(zone, utc, reference);
        cells.push_back(cell_of(m, planned_days, request.working));
    }
    return cells;
}

bool all_working(const plan_row& row) {
    return std::all_of(row.cells.begin(), row.cells.end(),
                       [](const plan_cell& c) { return c.kind == hour_kind::working; });
}

// Joins neighbouring rows into half-open spans: working rows 3, 4 and 6 give 3 to 5 and 6 to 7.
std::vector<row_span> overlap_of(const std::vector<plan_row>& rows) {
    std::vector<row_span> spans;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (!all_working(rows[r]))
            continue;
        if (!spans.empty() && spans.back().end_row == r) {
            spans.back().end_row = r + 1;
        } else {
            spans.push_back({r, r + 1});
        }
    }
    return spans;
}

// Fewest cities at night wins, then most cities working, and a tie keeps the earlier row. A row
// with no night and nobody working thus beats one with a single night and two working. The -1
// makes the first row count whatever its numbers; without rows the result is a meaningless 0, so
// the caller checks first.
std::size_t best_row_of(const std::vector<plan_row>& rows) {
    std::size_t best = 0;
    std::ptrdiff_t best_night = 0;
    std::ptrdiff_t best_working = -1;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::vector<plan_cell>& c = rows[r].cells;
        const std::ptrdiff_t night =
            std::count_if(c.begin(), c.end(), [](const plan_cell& x) { return x.kind == hour_kind::night; });
        const std::ptrdiff_t working = std::count_if(
            c.begin(), c.end(), [](const plan_cell& x) { return x.kind == hour_kind::working; });
        if (best_working < 0 || night < best_night || (night == best_night && working > best_working)) {
            best = r;
            best_night = night;
            best_working = working;
        }
    }
    return best;
}

} // namespace

plan_zone plan_zone_of_city(const app_state& state, std::int32_t city_ind) {
    const std::int32_t zone_ind = city_at(state.data, city_ind).zone_ind;
    const zone_rec& zone = zone_at(state.data, zone_ind);
    // Offset and rule are filled in even where the database will decide, so the zone still works
    // by the fixed rule if the request carries no source.
    plan_zone z{zone.offset, zone.dst_rule, no_tz_zone};
    if (state.settings.exact_dst)
        z.tz_id = city_tz_id(&state.exact_zones, state.data, city_ind);
    return z;
}

plan_request city_plan_request(const app_state& state, const std::vector<std::int32_t>& city_inds,
                               civil_date date, day_span working) {
    plan_request r;
    r.date = date;
    r.working = working;
    // A borrowed pointer: the request must not outlive the source held by the state. It hangs on
    // the same setting as the zones' ids, so both are switched together.
    r.source = state.settings.exact_dst ? state.exact_zones.source.get() : nullptr;
    for (std::int32_t c : city_inds)
        r.zones.push_back(plan_zone_of_city(state, c));
    return r;
}

day_plan plan_day(const plan_request& request) {
    if (!is_real_date(request.date))
        throw date_error(tr_text("Invalid date"));
    if (request.zones.empty())
        throw app_error(tr_text("No city to plan for"));
    const day_span& w = request.working;
    // Hours past midnight are refused, as the start must be below the end; an end of exactly 1440
    // is allowed.
    if (w.start < 0 || w.start >= w.end || w.end > 1440)
        throw app_error(tr_text("Working hours must start before they end, within one day"));

    const plan_zone& first = request.zones.front();
    const std::int64_t planned_days = days_of(request.date);
    const std::int64_t midnight = planned_days * seconds_per_day; // local seconds at the first city
    day_plan plan;
    if (is_exact(request, first)) {
        // A midnight that a change skips or repeats is taken with the offset
        // before the change: the first instant of the day either way.
        const auto start_of = [&](std::int64_t local) {
            return local - request.source->at_local(first.tz_id, local).first.utc_offset;
        };
        const std::int64_t start = start_of(midnight);
        const std::int64_t end = start_of(midnight + seconds_per_day);
        // Steps through real time, not clock time, so a day on which the clocks change by an hour
        // gets 23 or 25 rows. Each instant is also the reference for the fixed-rule cities.
        for (std::int64_t utc = start; utc < end; utc += seconds_per_hour)
            plan.rows.push_back(
                {utc, cells_at(request, utc, utc, exact_at(request, first, utc), planned_days)});
        plan.ends = cells_at(request, end, end, exact_at(request, first, end), planned_days);
    } else {
        // One bias for the whole day, as the Here clock keeps it; the other
        // cities' dates come from the standard offsets alone, as the There
        // clock finds its date.
        const bias_result b = fixed_bias(first, request.date);
        const bool dst = b.dst;
        const std::int64_t bias = static_cast<std::int64_t>(b.bias) * seconds_per_minute;
        const std::int64_t standard = static_cast<std::int64_t>(first.offset) * 6 * seconds_per_minute;
        // Runs 25 times, the last for the end of the day. Adding the bias gives the row's real
        // instant; adding the standard offset gives the reference for the other cities' dates.
        // With an offset of 50 and a bias of 240, midnight is 04:00 UTC but the dates are read at
        // 05:00 UTC.
        for (std::int64_t local = midnight; local <= midnight + seconds_per_day; local += seconds_per_hour) {
            std::vector<plan_cell> cells =
                cells_at(request, local + bias, local + standard, {local, dst}, planned_days);
            if (local == midnight + seconds_per_day) {
                plan.ends = std::move(cells);
            } else {
                plan.rows.push_back({local + bias, std::move(cells)});
            }
        }
    }
    // The overlap has to be known first, since a best row is sought just when there is none.
    plan.overlap = overlap_of(plan.rows);
    if (plan.overlap.empty() && !plan.rows.empty())
        plan.best_row = best_row_of(plan.rows);
    return plan;
}

// end_row is one past the span, so it equals the number of rows when the span reaches the day's
// end. The reference points into the plan and is good only while the plan stays alive and
// unchanged.
const std::vector<plan_cell>& cells_after(const day_plan& plan, const row_span& span) {
    return span.end_row < plan.rows.size() ? plan.rows[span.end_row].cells : plan.ends;
}

std::optional<std::size_t> plan_row_at(const day_plan& plan, std::int32_t minutes) {
    if (minutes < 0 || minutes >= 1440)
        return std::nullopt;
    std::optional<std::size_t> after_gap;
    for (std::size_t r = 0; r < plan.rows.size(); ++r) {
        const plan_cell& c = plan.rows[r].cells.front();
        // Rows that fall on a neighbouring date at the first city cannot hold a time of the
        // planned day.
        if (c.day_shift != 0)
            continue;
        if (c.minutes > minutes) {
            // A time the clocks skip moves forward by the gap, as the clocks read it.
            if (!after_gap)
                after_gap = r;
            continue;
        }
        // The first match wins, so a time in a repeated hour gives the earlier of its two rows.
        if (minutes < c.minutes + 60)
            return r;
    }
    // Used when no row holds the time: 02:30 with rows at 01:00 and 03:00 gives the 03:00 row.
    // Empty if no row starts later either.
    return after_gap;
}

} // namespace horavia
