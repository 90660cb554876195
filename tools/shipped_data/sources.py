"""Versions of the Debian packages the data comes from, for the notice and
the report. Reading them changes nothing; a missing package reads "unknown"."""

import subprocess

PACKAGES = ("tzdata", "iso-codes", "gmt", "gmt-gshhg-low", "python3-pil", "libtimezonemap-data", "libgeonames-common",
            "nodejs")
TZDATA_ZI = "/usr/share/zoneinfo/tzdata.zi"


def package_version(package):
    try:
        done = subprocess.run(["dpkg-query", "-W", "-f=${Version}", package],
                              capture_output=True, text=True, check=False)
    except FileNotFoundError:
        return "unknown"
    return done.stdout.strip() if done.returncode == 0 and done.stdout.strip() else "unknown"


def tzdata_release():
    """The tz database release, such as "2025b", from tzdata.zi's first line."""
    try:
        with open(TZDATA_ZI, encoding="utf-8") as source:
            first = source.readline().split()
    except OSError:
        return "unknown"
    return first[2] if len(first) == 3 and first[1] == "version" else "unknown"


def versions():
    found = {package: package_version(package) for package in PACKAGES}
    found["tz release"] = tzdata_release()
    return found
