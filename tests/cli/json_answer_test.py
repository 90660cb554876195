#!/usr/bin/env python3
"""Runs the real program's --convert --json and --plan --json as a script
would, on the shipped data, and reads what it prints with Python's own JSON
reader: the keys, the values on ordinary and change days, and that the
locale changes nothing.

Every date is given in full, so nothing depends on today.

Usage: json_answer_test.py PROGRAM SOURCE_DIR
"""
import json

from command_process import check, finish, run_program, work_folder

CITY_KEYS = {"name", "country", "zone"}
MOMENT_KEYS = CITY_KEYS | {"local", "offset_minutes", "abbreviation", "day_shift", "dst"}


with work_folder() as (_, data, home):

    def run(*args, lang="C.UTF-8", tz="UTC"):
        return run_program([*args, "--data", data, "--json"], home, lang, tz)

    # London in summer, Tokyo beside it: offsets, abbreviations, a day later in Tokyo.
    status, out, err = run("--convert", "2027-07-15 20:00", "--from", "London", "--to", "Tokyo", "--exact-dst")
    check("convert_status", status == 0 and err == "", f"{status} {err!r}")
    doc = json.loads(out)
    check("convert_keys", set(doc) == {"command", "rule", "utc", "from", "wall_change", "to"}, sorted(doc))
    check("convert_city_keys", set(doc["from"]) == MOMENT_KEYS and set(doc["to"][0]) == MOMENT_KEYS)
    check("convert_instant", doc["utc"] == "2027-07-15T19:00:00Z", doc["utc"])
    frm, to = doc["from"], doc["to"][0]
    check("from_city", (frm["name"], frm["zone"], frm["local"], frm["offset_minutes"], frm["abbreviation"],
                        frm["dst"]) == ("London", "Europe/London", "2027-07-15T20:00:00+01:00", 60, "BST", True),
          frm)
    check("to_city", (to["name"], to["country"], to["local"], to["offset_minutes"], to["abbreviation"],
                      to["day_shift"], to["dst"]) ==
          ("Tokyo", "Japan", "2027-07-16T04:00:00+09:00", 540, "JST", 1, False), to)
    check("no_wall_change", doc["wall_change"] is None)

    # The same under German and the 12-hour form asked for: not a byte differs.
    german = run("--convert", "2027-07-15 20:00", "--from", "London", "--to", "Tokyo", "--exact-dst",
                 lang="de_DE.UTF-8")
    check("locale_independent", german[1] == out, german[1][:200])

    # A time New York's clocks skip: read an hour later, both readings given.
    status, out, err = run("--convert", "2:30", "--date", "2027-03-14", "--from", "New York", "--to", "London",
                           "--exact-dst")
    doc = json.loads(out)
    check("gap_local", doc["from"]["local"] == "2027-03-14T03:30:00-04:00", doc["from"])
    check("gap_change", doc["wall_change"] == {"kind": "skipped", "taken_utc": "2027-03-14T07:30:00Z",
                                               "other_utc": "2027-03-14T06:30:00Z"}, doc["wall_change"])
    check("gap_said", "does not exist at New York" in err, err)

    # A city in the phrase; the fixed rule gives no abbreviation.
    status, out, err = run("--convert", "2027-01-20 5pm Tokyo", "--to", "London", "--fixed-dst")
    doc = json.loads(out)
    check("phrase_city", (doc["rule"], doc["from"]["name"], doc["to"][0]["local"], doc["to"][0]["abbreviation"])
          == ("fixed", "Tokyo", "2027-01-20T08:00:00+00:00", None), doc)

    # The plan of New York's spring day: 23 rows, no work on a Sunday.
    status, out, err = run("--plan", "--from", "New York", "--to", "London", "--date", "2027-03-14",
                           "--exact-dst")
    plan = json.loads(out)
    check("plan_keys", set(plan) == {"command", "rule", "date", "working_hours", "waking_hours", "cities", "rows",
                                     "overlap", "best_row"}, sorted(plan))
    check("plan_rows", len(plan["rows"]) == 23, len(plan["rows"]))
    check("plan_cities", [c["name"] for c in plan["cities"]] == ["New York", "London"]
          and all(set(c) == CITY_KEYS for c in plan["cities"]))
    cell = plan["rows"][3]["cells"][0]
    check("plan_after_gap", (plan["rows"][3]["utc"], cell["local"], cell["abbreviation"], cell["kind"]) ==
          ("2027-03-14T08:00:00Z", "2027-03-14T04:00:00-04:00", "EDT", "night"), plan["rows"][3])
    check("plan_no_overlap", plan["overlap"] == [] and isinstance(plan["best_row"], int))

    # A working Tuesday, New York already on summer time and London not: they share 08:00-14:00 there.
    status, out, err = run("--plan", "--from", "New York", "--to", "London", "--date", "2027-03-16",
                           "--exact-dst")
    plan = json.loads(out)
    check("plan_overlap", plan["overlap"] == [{"first_row": 8, "end_row": 14, "start_utc": "2027-03-16T12:00:00Z",
                                               "end_utc": "2027-03-16T18:00:00Z"}] and plan["best_row"] is None,
          plan["overlap"])

    # The World Clocks at a time in words: the home city's row, with its band there.
    # Without a settings file the system's zone names the home city, as at a first start.
    status, out, err = run("--clocks", "2027-07-15 9:00", "--exact-dst", tz="Europe/London")
    doc = json.loads(out)
    check("clocks_keys", set(doc) == {"command", "rule", "utc", "clocks"} and doc["command"] == "clocks", doc)
    home_row = doc["clocks"][0]
    check("clocks_home", set(home_row) == MOMENT_KEYS | {"label", "home", "zone_known", "kind"} and
          (home_row["home"], home_row["local"], home_row["abbreviation"], home_row["kind"]) ==
          (True, "2027-07-15T09:00:00+01:00", "BST", "working"), home_row)

finish()
