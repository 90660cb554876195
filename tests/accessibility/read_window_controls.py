#!/usr/bin/python3
"""Reads every window of the running Horavia through AT-SPI, as a screen
reader meets it: each window is opened by its keys, every control that takes
the focus must have a role, a name and its states, and Tab must leave a group
of items (the Plan dialog's hours, a list) at once instead of walking inside
it. The help is walked as a reader walks a page: its headings in order, the
contents' links as links, and a link pressed takes the page to its heading.
Then an arrow key in the main window must reach the reader as a change of
the focused edit's name that carries the new city. Asks single properties
only: asking for all at once crashes a Qt 6.4 program."""
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from atspi_tree import find_app, walk  # noqa: E402

GROUPS = {Atspi.Role.TABLE, Atspi.Role.LIST, Atspi.Role.LIST_BOX, Atspi.Role.TREE_TABLE, Atspi.Role.TREE}
NAMELESS_ROLES = {Atspi.Role.FILLER, Atspi.Role.UNKNOWN, Atspi.Role.INVALID, Atspi.Role.REDUNDANT_OBJECT}
failures = []


def key(*keys):
    subprocess.run(["xdotool", "key", *keys], check=False)
    time.sleep(0.5)


def pump(seconds):
    """Lets the listener's events arrive."""
    end = time.time() + seconds
    ctx = GLib.MainContext.default()
    while time.time() < end:
        while ctx.iteration(False):
            pass
        time.sleep(0.02)


def active_window(app, title):
    deadline = time.time() + 5
    while time.time() < deadline:
        for i in range(app.get_child_count()):
            w = app.get_child_at_index(i)
            if w is not None and w.get_name().startswith(title) and \
                    w.get_state_set().contains(Atspi.StateType.ACTIVE):
                return w
        time.sleep(0.1)
    return None


def states(node):
    s = node.get_state_set()
    return [t.value_nick for t in s.get_states()]


def focusable_controls(window):
    out = []
    for node in walk(window, 20):
        s = node.get_state_set()
        if not (s.contains(Atspi.StateType.FOCUSABLE) and s.contains(Atspi.StateType.SHOWING)):
            continue
        role = node.get_role()
        if role in (Atspi.Role.LIST_ITEM, Atspi.Role.TABLE_CELL, Atspi.Role.MENU_ITEM, Atspi.Role.CHECK_BOX) and \
                node.get_parent() is not None and node.get_parent().get_role() in GROUPS:
            continue  # items are reached inside their group
        out.append(node)
    return out


def focused(window):
    for node in walk(window, 20):
        if node.get_state_set().contains(Atspi.StateType.FOCUSED):
            return node
    return None


def group_of(node):
    n = node
    while n is not None:
        if n.get_role() in GROUPS:
            return n
        n = n.get_parent()
    return node


def check_window(app, title, open_keys, close_keys):
    if open_keys:
        key(*open_keys)
    window = active_window(app, title)
    if window is None:
        failures.append("%s: no active window" % title)
        return
    controls = focusable_controls(window)
    print("%s: %d controls" % (title, len(controls)))
    for c in controls:
        role, name = c.get_role(), c.get_name()
        print("   %-14s %-40r %s" % (c.get_role_name(), name, ",".join(states(c))))
        if role in NAMELESS_ROLES:
            failures.append("%s: a %s takes the focus" % (title, c.get_role_name()))
        if not name.strip():
            failures.append("%s: a nameless %s" % (title, c.get_role_name()))
    # Tab through: never two stops in a row inside one group of items.
    last_group = None
    seen = []
    for _ in range(len(controls) + 2):
        key("Tab")
        f = focused(window)
        if f is None:
            continue
        g = group_of(f)
        if last_group is not None and g is not f and Atspi.Accessible.get_index_in_parent(g) >= 0 and \
                g == last_group:
            failures.append("%s: Tab stayed inside %s %r" % (title, g.get_role_name(), g.get_name()))
        last_group = g
        seen.append(f.get_name())
    print("   Tab: " + " > ".join(seen))
    if close_keys:
        key(*close_keys)


def screen_y(node):
    return node.get_component_iface().get_extents(Atspi.CoordType.SCREEN).y


def window_named(app, title):
    deadline = time.time() + 5
    while time.time() < deadline:
        for i in range(app.get_child_count()):
            w = app.get_child_at_index(i)
            if w is not None and w.get_name().startswith(title):
                return w
        time.sleep(0.1)
    return None


def focus_x_window(pattern):
    """Without a window manager a new window gets no keyboard until told."""
    subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern, "windowfocus"], check=False)
    time.sleep(0.3)


def check_help(app):
    key("F1")
    window = window_named(app, "Horavia Help")
    if window is None:
        failures.append("F1 opened no help window")
        return
    focus_x_window("^Horavia Help")
    doc = next((n for n in walk(window, 10) if n.get_role() == Atspi.Role.DOCUMENT_FRAME), None)
    if doc is None:
        failures.append("the help holds no document")
        key("Escape")
        focus_x_window("^Horavia( |$)")
        return
    headings, links = [], {}
    for i in range(doc.get_child_count()):
        part = doc.get_child_at_index(i)
        name = part.get_name()
        if "\ufdd0" in name or "\ufdd1" in name:
            failures.append("help: frame marks in %r" % name)
        if part.get_role() == Atspi.Role.HEADING:
            headings.append(part)
        elif part.get_role() != Atspi.Role.PARAGRAPH:
            failures.append("help: a %s among the headings and paragraphs" % part.get_role_name())
        for j in range(part.get_child_count()):
            link = part.get_child_at_index(j)
            if link.get_role() == Atspi.Role.LINK:
                links.setdefault(link.get_name(), link)
    names = [h.get_name() for h in headings]
    print("help: headings " + " | ".join(names))
    print("help: %d links, %s" % (len(links), ", ".join(sorted(links))))
    if names[:2] != ["Horavia", "The map"] or "Keys" not in names:
        failures.append("help: headings out of order or missing: %r" % names)
    missing = [n for n in names[1:] if n not in links]
    if missing:
        failures.append("help: no contents link to %r" % missing)
    keys_link, keys_heading = links.get("Keys"), next((h for h in headings if h.get_name() == "Keys"), None)
    if keys_link is not None and keys_heading is not None:
        action = keys_link.get_action_iface()
        if action is None or action.get_n_actions() < 1:
            failures.append("help: the Keys link cannot be pressed")
        else:
            view = window.get_component_iface().get_extents(Atspi.CoordType.SCREEN)
            before = screen_y(keys_heading)
            action.do_action(0)
            deadline = time.time() + 2
            while time.time() < deadline and not view.y <= screen_y(keys_heading) < view.y + view.height:
                time.sleep(0.1)
            after = screen_y(keys_heading)
            print("help: the Keys heading at %d, after its link at %d (window %d to %d)" %
                  (before, after, view.y, view.y + view.height))
            if not view.y <= after < view.y + view.height:
                failures.append("help: pressing the Keys link did not bring its heading into view")
    key("Escape")
    focus_x_window("^Horavia( |$)")


def check_spoken_city(app):
    heard = []

    def on_name(event):
        if event.source is not None and event.source.get_role() == Atspi.Role.TEXT:
            heard.append(event.source.get_name())

    listener = Atspi.EventListener.new(on_name)
    listener.register("object:property-change:accessible-name")
    key("ctrl+s")
    key("Right")
    pump(1.0)
    key("Left")
    pump(1.0)
    listener.deregister("object:property-change:accessible-name")
    print("heard: %r" % heard)
    if not any(h.startswith("Search: ") and ", " in h[8:] for h in heard):
        failures.append("an arrow key raised no name change with the new city: %r" % heard)


def main():
    app = find_app("horavia", 20)
    if app is None:
        print("no application named horavia on the accessibility bus")
        return 1
    check_window(app, "Horavia", [], [])
    check_window(app, "Plan a Meeting", ["ctrl+p"], ["Escape"])
    check_window(app, "Horavia - Add City", ["ctrl+a"], ["Escape"])
    check_window(app, "About", ["alt+h", "a"], ["Escape"])
    check_help(app)
    check_spoken_city(app)
    for f in failures:
        print("FAIL: " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
