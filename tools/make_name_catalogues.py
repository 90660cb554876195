#!/usr/bin/python3
"""Writes the catalogues of the names Horavia shows for its countries and
zones in each language, translations/names/<language>.po, without network.

    /usr/bin/python3 tools/make_name_catalogues.py

Each country of shipped/country.dat takes its name from iso-codes'
translations of ISO 3166-1 (Debian package iso-codes) unless
shipped_data/shown_names.py names it; each zone of shipped/zones.dat takes
the words after its "(UTC+hh:mm) " from shipped_data/shown_names.py. The
files keep their English names; only what is shown changes. A name without
a translation fails the run before any file is written.
"""

import gettext
import os
import sys

sys.dont_write_bytecode = True  # keep the tree free of __pycache__ folders

from shipped_data.shown_names import COUNTRIES, COUNTRY_FIXES, LANGUAGES, ZONES  # noqa: E402

TOOLS_DIR = os.path.dirname(os.path.abspath(__file__))
REPO_DIR = os.path.dirname(TOOLS_DIR)
ISO_CODES_MO = "/usr/share/locale/{}/LC_MESSAGES/iso_3166-1.mo"


def dat_lines(name):
    with open(os.path.join(REPO_DIR, "shipped", name), "rb") as f:
        return [line for line in f.read().decode("cp1252").split("\r\n") if line]


def zone_words(zone_name):
    """"(UTC+01:00) Casablanca" -> "Casablanca"."""
    return zone_name.split(") ", 1)[1]


def quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def entry(context, english, shown):
    return f"msgctxt {quoted(context)}\nmsgid {quoted(english)}\nmsgstr {quoted(shown)}\n"


def catalogue(lang, countries, zones):
    column = LANGUAGES.index(lang)
    iso = gettext.GNUTranslations(open(ISO_CODES_MO.format(lang), "rb"))
    header = ('msgid ""\nmsgstr ""\n"Project-Id-Version: Horavia\\n"\n'
              f'"Language: {lang}\\n"\n"MIME-Version: 1.0\\n"\n"Content-Type: text/plain; charset=UTF-8\\n"\n'
              '"Content-Transfer-Encoding: 8bit\\n"\n')
    out = ["# Country and zone names as Horavia shows them. Written by tools/make_name_catalogues.py;\n"
           "# the country names are from iso-codes (ISO 3166-1 translations, LGPL-2.1+).\n" + header]
    for name in countries:
        shown = COUNTRIES[name][column] if name in COUNTRIES else iso.gettext(name)
        shown = COUNTRY_FIXES.get(lang, {}).get(name, shown)
        out.append(entry("country", name, shown))
    for name in zones:
        words = zone_words(name)
        if words not in ZONES:
            raise SystemExit(f"make_name_catalogues: no names for the zone {name!r}")
        out.append(entry("zone", words, ZONES[words][column]))
    return "\n".join(out)


def main():
    countries = dat_lines("country.dat")
    zones = dat_lines("zones.dat")[0::2]
    files = {lang: catalogue(lang, countries, zones) for lang in LANGUAGES}
    folder = os.path.join(REPO_DIR, "translations", "names")
    os.makedirs(folder, exist_ok=True)
    for lang, text in files.items():
        with open(os.path.join(folder, f"{lang}.po"), "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
