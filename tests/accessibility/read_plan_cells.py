#!/usr/bin/python3
"""Reads the Plan dialog of the running Horavia through AT-SPI, as a screen
reader would: finds the table named "Hours of the day" and checks that every
cell reads as a city, its time and the kind of hour. Asks single properties
only: asking for all at once crashes a Qt 6.4 program."""
import re
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

from atspi_tree import find_app, walk  # noqa: E402

CELL = re.compile(r"^[^,]+, \d{1,2}:\d{2}( [ap]m)?( \([+-]\d\))?, (working|waking|night)(, daylight saving)?$")


def find_table(app, timeout):
    deadline = time.time() + timeout
    while time.time() < deadline:
        for node in walk(app, 14):
            if node.get_role() == Atspi.Role.TABLE and node.get_name() == "Hours of the day":
                return node
        time.sleep(0.2)
    return None


def main():
    app = find_app("horavia", 20)
    if app is None:
        print("no application named horavia on the accessibility bus")
        return 1
    table = find_table(app, 10)
    if table is None:
        print("no table named 'Hours of the day': is the Plan dialog open?")
        return 1
    rows = Atspi.Table.get_n_rows(table)
    columns = Atspi.Table.get_n_columns(table)
    names = []
    for r in range(rows):
        for c in range(columns):
            cell = Atspi.Table.get_accessible_at(table, r, c)
            names.append(cell.get_name() if cell is not None else None)
    bad = [n for n in names if n is None or not CELL.match(n)]
    print("rows=%d columns=%d first=%r last=%r" % (rows, columns, names[0] if names else None,
                                                   names[-1] if names else None))
    if "--dump" in sys.argv:
        for n in names:
            print(n)
    if rows < 2 or columns < 23 or bad:
        print("cells that do not read as city, time and kind: %r" % bad[:5])
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
