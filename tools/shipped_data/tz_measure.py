"""How well one of the program's zones tells the time of a real tz zone.

The program knows a zone by a standard offset and one of three daylight-saving
rules, with one window for the whole world: from the last Sunday of March up
to the last Sunday of October (the change falls at the start of a day). These
routines compare that model, day by day, with the UTC offsets tzdata gives.
Each day is sampled at 12:00 local time, so a change at 01:00 or 02:00 on the
same Sunday as the window's edge counts as exact.
"""

import datetime
import zoneinfo

from .errors import GeneratorError

RULE_NORTHERN = 0   # daylight saving inside the window
RULE_SOUTHERN = 1   # daylight saving outside the window
RULE_NONE = 2       # standard time all year
RULES = (RULE_NONE, RULE_NORTHERN, RULE_SOUTHERN)  # ties go to the earlier
RULE_NAMES = {RULE_NORTHERN: "northern", RULE_SOUTHERN: "southern", RULE_NONE: "none"}
DST_STEP_MINUTES = 60
SAMPLE_HOUR = 12


def days_of(year):
    day = datetime.date(year, 1, 1)
    while day.year == year:
        yield day
        day += datetime.timedelta(days=1)


def last_sunday(year, month):
    day = datetime.date(year, month, 31)
    while day.isoweekday() != 7:
        day -= datetime.timedelta(days=1)
    return day


def dst_window(year):
    """The program's window as month * 100 + day: first day in, first day out."""
    start, end = last_sunday(year, 3), last_sunday(year, 10)
    return start.month * 100 + start.day, end.month * 100 + end.day


def rule_applies(rule, day, window):
    value = day.month * 100 + day.day
    start, end = window
    if rule == RULE_NORTHERN:
        return start <= value < end
    if rule == RULE_SOUTHERN:
        return value < start or value >= end
    return False


def daily_offsets(tz_key, year):
    """UTC offset in minutes (east positive) at noon of each day of the year."""
    try:
        zone = zoneinfo.ZoneInfo(tz_key)
    except zoneinfo.ZoneInfoNotFoundError as err:
        raise GeneratorError(f"tzdata has no zone {tz_key!r}") from err
    offsets = []
    for day in days_of(year):
        noon = datetime.datetime(day.year, day.month, day.day, SAMPLE_HOUR, tzinfo=zone)
        offsets.append(int(noon.utcoffset().total_seconds()) // 60)
    return offsets


def model_offsets(standard_minutes, rule, year):
    """The UTC offset the program shows on each day for a zone."""
    window = dst_window(year)
    return [standard_minutes + (DST_STEP_MINUTES if rule_applies(rule, day, window) else 0)
            for day in days_of(year)]


def wrong_days(real, model):
    return sum(1 for r, m in zip(real, model) if r != m)


def largest_error(real, model):
    """Size in minutes of the largest difference between program and tzdata."""
    return max((abs(m - r) for r, m in zip(real, model)), default=0)


def wrong_spans(real, model, year):
    """Runs of days with one error: (first day, last day, minutes the program is ahead)."""
    spans = []
    for day, r, m in zip(days_of(year), real, model):
        error = m - r
        if error == 0:
            continue
        if spans and spans[-1][2] == error and spans[-1][1] + datetime.timedelta(days=1) == day:
            spans[-1] = (spans[-1][0], day, error)
        else:
            spans.append((day, day, error))
    return spans
