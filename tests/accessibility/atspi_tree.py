"""What the AT-SPI readers share: finding the program on the accessibility bus
and walking its tree. Never asks an object for all its properties at once:
that crashes a Qt 6.4 program."""
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def find_app(name, timeout):
    deadline = time.time() + timeout
    while time.time() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name().lower() == name:
                return app
        time.sleep(0.1)
    return None


def walk(node, max_depth, depth=0):
    """Every node under `node`, itself first, down to `max_depth` levels."""
    yield node
    if depth > max_depth:
        return
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child, max_depth, depth + 1)
