#!/usr/bin/python3
"""Reads the running Horavia window through AT-SPI, as a screen reader would:
finds the There clock's hours edit and its up-down by their accessible names
and prints what they hold. Never asks an object for all its properties at
once: that crashes a Qt 6.4 program."""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

from atspi_tree import find_app, walk  # noqa: E402


def main():
    app = find_app("horavia", 20)
    if app is None:
        print("no application named horavia on the accessibility bus")
        return 1
    edit = spin = None
    # The window fills in once it is shown: look again until both are there.
    deadline = time.time() + 10
    while time.time() < deadline and (edit is None or spin is None):
        for node in walk(app, 12):
            if node.get_name() != "There hours":
                continue
            role = node.get_role()
            if role == Atspi.Role.TEXT:
                edit = node
            elif role == Atspi.Role.SPIN_BUTTON:
                spin = node
        if edit is None or spin is None:
            time.sleep(0.2)
    if edit is None or spin is None:
        print("There hours not found (edit: %s, spin button: %s)" % (edit is not None, spin is not None))
        return 1
    hours = Atspi.Text.get_text(edit, 0, Atspi.Text.get_character_count(edit))
    current = Atspi.Value.get_current_value(spin)
    print("edit=%r spin=%g min=%g max=%g" % (hours, current, Atspi.Value.get_minimum_value(spin),
                                             Atspi.Value.get_maximum_value(spin)))
    if "--dump" in sys.argv:
        for node in walk(app, 12):
            print("%-14s %-40r %r" % (node.get_role_name(), node.get_name(), node.get_description()))
    if not hours.strip().isdigit() or int(hours) != int(current):
        print("the edit and its up-down disagree")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
