"""A second opinion on each city's tz zone, from its coordinates.

GeoNames names a tz zone for every city, but some of those names are older
than the present rules (a region that moved to another offset keeps the zone
it had). The npm package @photostructure/tz-lookup (CC0) answers the zone for
a latitude and longitude from current boundaries; the generator asks it for
every catalogue city at once through Debian's node.

Install it outside the tracked tree, for example

    npm install --prefix tools/.tz-lookup @photostructure/tz-lookup

(tools/.tz-lookup is ignored by git) and point --tz-lookup at that folder.
"""

import json
import os
import subprocess

from .errors import GeneratorError

PACKAGE = "@photostructure/tz-lookup"

# Reads [[lat, lon], ...] on stdin, writes the zones in the same order.
SCRIPT = """
const lookup = require(process.argv[1]);
let text = "";
process.stdin.on("data", (chunk) => { text += chunk; });
process.stdin.on("end", () => {
  const points = JSON.parse(text);
  process.stdout.write(JSON.stringify(points.map(([lat, lon]) => lookup(lat, lon))));
});
"""


def package_dir(prefix):
    return os.path.join(prefix, "node_modules", *PACKAGE.split("/"))


def package_version(prefix):
    try:
        with open(os.path.join(package_dir(prefix), "package.json"), encoding="utf-8") as source:
            return json.load(source).get("version", "unknown")
    except OSError:
        return "unknown"


def lookup_zones(points, prefix):
    """The tz zone at each (lat, lon), in order."""
    where = package_dir(prefix)
    if not os.path.isdir(where):
        raise GeneratorError(f"{PACKAGE} is not installed in {prefix} "
                             f"(npm install --prefix {prefix} {PACKAGE})")
    try:
        done = subprocess.run(["node", "-e", SCRIPT, where], input=json.dumps(points),
                              capture_output=True, text=True, check=False)
    except FileNotFoundError as err:
        raise GeneratorError("node is not installed (Debian package nodejs)") from err
    if done.returncode != 0:
        raise GeneratorError(f"{PACKAGE} failed: {done.stderr.strip()}")
    zones = json.loads(done.stdout)
    if len(zones) != len(points):
        raise GeneratorError(f"{PACKAGE} answered {len(zones)} zones for {len(points)} points")
    return zones
