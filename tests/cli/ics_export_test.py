#!/usr/bin/python3
"""Runs the real program's --plan ... --at TIME --ics FILE as a user would, on
the shipped data, and reads the event back with python3-icalendar, a calendar
library from Debian: it must land at the right UTC instant, on an ordinary day
and on the days New York's clocks change, whether written to standard output
or to a file; a file that cannot be written is said and nothing is left half
written.

Every date is given in full, so nothing depends on today.

Usage: ics_export_test.py PROGRAM SOURCE_DIR
"""
import datetime
import os

import icalendar

from command_process import check, finish, run_program, work_folder

UTC = datetime.timezone.utc

with work_folder() as (work, data, home):

    def run(*args):
        return run_program(["--plan", *args, "--data", data, "--exact-dst"], home)

    def event_of(ics):
        events = icalendar.Calendar.from_ical(ics).walk("VEVENT")
        check("one_event", len(events) == 1, len(events))
        return events[0]

    # An ordinary Wednesday, New York on winter time: 16:00 there is 21:00 UTC.
    status, out, err = run("--from", "New York", "--to", "London", "--to", "Tokyo", "--date", "2027-03-10",
                           "--at", "4pm", "--ics", "-")
    check("stdout_status", status == 0 and err == "", f"{status} {err!r}")
    check("crlf_only", out.count(b"\n") == out.count(b"\r\n"), out[:100])
    check("folded", all(len(line) <= 75 for line in out.split(b"\r\n")))
    ev = event_of(out)
    check("start", ev["DTSTART"].dt == datetime.datetime(2027, 3, 10, 21, 0, tzinfo=UTC), ev["DTSTART"].dt)
    check("end_an_hour_later", ev["DTEND"].dt == datetime.datetime(2027, 3, 10, 22, 0, tzinfo=UTC), ev["DTEND"].dt)
    check("summary", str(ev["SUMMARY"]) ==
          "16:00 New York (UTC\u22125) = 21:00 London (UTC) = 06:00 Tokyo (UTC+9) (+1), Wed 10 Mar 2027",
          str(ev["SUMMARY"]))
    check("description", str(ev["DESCRIPTION"]).split("\n") ==
          ["New York: Wed 10 Mar 2027 16:00\u201317:00 (UTC\u22125)",
           "London: Wed 10 Mar 2027 21:00\u201322:00 (UTC)",
           "Tokyo: Thu 11 Mar 2027 06:00\u201307:00 (UTC+9)"], str(ev["DESCRIPTION"]))
    check("required", all(k in ev for k in ("UID", "DTSTAMP")))

    # The spring day: 10:00 is already summer time (14:00 UTC); 02:30 does not
    # exist and is read an hour later, as the calendar programs do, and said.
    path = os.path.join(work, "meeting.ics")
    status, out, err = run("--from", "New York", "--to", "London", "--date", "2027-03-14", "--at", "10:00",
                           "--for", "1h30m", "--ics", path)
    check("file_status", status == 0 and out.decode().startswith("Saved " + path + ": 10:00 New York (UTC\u22124)"),
          f"{status} {out!r} {err!r}")
    with open(path, "rb") as f:
        ev = event_of(f.read())
    check("spring_start", ev["DTSTART"].dt == datetime.datetime(2027, 3, 14, 14, 0, tzinfo=UTC), ev["DTSTART"].dt)
    check("spring_end", ev["DTEND"].dt == datetime.datetime(2027, 3, 14, 15, 30, tzinfo=UTC), ev["DTEND"].dt)
    status, out, err = run("--from", "New York", "--to", "London", "--date", "2027-03-14", "--at", "2:30",
                           "--ics", "-")
    ev = event_of(out)
    check("gap_start", ev["DTSTART"].dt == datetime.datetime(2027, 3, 14, 7, 30, tzinfo=UTC), ev["DTSTART"].dt)
    check("gap_said", "02:30 does not exist at New York" in err, err)
    # The autumn day: 01:30 comes twice, the first (summer time, 05:30 UTC) is taken.
    status, out, err = run("--from", "New York", "--to", "London", "--date", "2027-11-07", "--at", "1:30",
                           "--ics", "-")
    ev = event_of(out)
    check("repeat_start", ev["DTSTART"].dt == datetime.datetime(2027, 11, 7, 5, 30, tzinfo=UTC), ev["DTSTART"].dt)
    check("repeat_said", "01:30 comes twice at New York" in err, err)

    # A file that is there is replaced whole; a folder that is not there loses nothing.
    with open(path, "w") as f:
        f.write("old")
    status, out, err = run("--from", "London", "--to", "Tokyo", "--date", "2027-06-01", "--at", "9", "--ics", path)
    with open(path, "rb") as f:
        ev = event_of(f.read())
    check("replaced", ev["DTSTART"].dt == datetime.datetime(2027, 6, 1, 8, 0, tzinfo=UTC), ev["DTSTART"].dt)
    status, out, err = run("--from", "London", "--to", "Tokyo", "--date", "2027-06-01", "--at", "9", "--ics",
                           os.path.join(work, "none", "m.ics"))
    wanted = "horavia: " + os.path.join(work, "none", "m.ics") + ": Folder not found\n"
    check("missing_folder", status == 1 and out == b"" and err == wanted, f"{status} {out!r} {err!r}")
    check("nothing_left", sorted(os.listdir(work)) == ["data", "home", "meeting.ics"], os.listdir(work))

    # Wrong input is refused before anything is written.
    status, out, err = run("--from", "London", "--to", "Tokyo", "--date", "2027-06-01", "--at", "25:00",
                           "--ics", "-")
    check("bad_time", status == 2 and out == b"" and "'25:00' is no time (--at)" in err, f"{status} {err!r}")
    status, out, err = run("--from", "London", "--to", "Tokyo", "--date", "2027-06-01", "--at", "9", "--for",
                           "forever", "--ics", "-")
    check("bad_length", status == 2 and out == b"" and "'forever' is no length (--for)" in err, f"{status} {err!r}")

finish()
