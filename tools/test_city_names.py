#!/usr/bin/python3
"""Checks of the city names in each language the generator writes beside the catalogue.

    /usr/bin/python3 tools/test_city_names.py

Needs only Python: the GeoNames catalogues are small ones written here; the
check against libgeonames-common itself is skipped where it is not installed.
"""

import os
import struct
import sys
import tempfile
import unittest
from types import SimpleNamespace

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from shipped_data import city_names  # noqa: E402
from shipped_data.errors import GeneratorError  # noqa: E402


def mo_bytes(entries):
    """A gettext catalogue holding `entries` (key -> text) and the usual header."""
    entries = {"": "Content-Type: text/plain; charset=UTF-8\n", **entries}
    keys = sorted(entries)
    ids = b"".join(k.encode() + b"\0" for k in keys)
    strs = b"".join(entries[k].encode() + b"\0" for k in keys)
    count = len(keys)
    start = 7 * 4 + 16 * count
    offsets, pos = [], 0
    for k in keys:
        offsets += [len(k.encode()), start + pos]
        pos += len(k.encode()) + 1
    ids_end, spos = start + len(ids), 0
    for k in keys:
        offsets += [len(entries[k].encode()), ids_end + spos]
        spos += len(entries[k].encode()) + 1
    header = struct.pack("<7I", 0x950412DE, 0, count, 7 * 4, 7 * 4 + 8 * count, 0, 0)
    return header + struct.pack(f"<{4 * count}I", *offsets[:2 * count], *offsets[2 * count:]) + ids + strs


def city(geoname_id, name):
    return SimpleNamespace(geoname_id=geoname_id, name=name)


CITIES = [city(2643743, "London"), city(2867714, "Munich"), city(1850147, "Tokyo"),
          city(2826595, "Stolberg"), city(5107152, "Amsterdam")]


class names_of_one_language(unittest.TestCase):
    def test_rows_follow_the_catalogue_and_keep_only_names_that_differ(self):
        names = {2643743: "Londres", 2867714: "Munich", 1850147: "東京", 999: "Nowhere"}
        self.assertEqual(city_names.city_names(CITIES, names), [(0, "Londres"), (2, "東京")])

    def test_a_qualifier_that_tells_places_apart_is_left_out(self):
        names = {2826595: "Stolberg, Rheinland", 5107152: "Amsterdam (New York, USA)", 2867714: "München (Bayern)"}
        self.assertEqual(city_names.city_names(CITIES, names), [(1, "München")])

    def test_a_qualified_name_the_catalogue_holds_whole_or_more_fully_adds_nothing(self):
        cities = [city(1, "Frankfurt (Oder)"), city(2, "Heppenheim an der Bergstrasse"), city(3, "Al `Ayzariyah")]
        names = {1: "Frankfurt (Oder)", 2: "Heppenheim (Bergstraße)", 3: "Bethanien (Lazarus)"}
        self.assertEqual(city_names.city_names(cities, names), [(2, "Bethanien")])

    def test_a_name_with_a_line_break_stops_the_generator(self):
        with self.assertRaises(GeneratorError):
            city_names.city_names(CITIES, {2643743: "Lon\ndres"})

    def test_the_file_states_its_language_and_the_catalogue_it_belongs_to(self):
        data = city_names.names_bytes("fr", 5, [(0, "Londres"), (2, "Tokyo-to")])
        self.assertEqual(data.decode("utf-8"), "Horavia city names 1\nfr\n5\n2\n0\tLondres\n2\tTokyo-to\n")


class reading_geonames(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)

    def write(self, language, entries):
        folder = os.path.join(self.dir.name, language, "LC_MESSAGES")
        os.makedirs(folder)
        with open(os.path.join(folder, "geonames.mo"), "wb") as target:
            target.write(mo_bytes(entries))

    def test_country_and_region_codes_are_no_cities(self):
        self.write("de", {"2643743": "London", "2867714": "München", "GB": "Vereinigtes Königreich",
                          "DE.02": "Bayern"})
        self.assertEqual(city_names.read_names("de", self.dir.name), {2643743: "London", 2867714: "München"})

    def test_brazilian_portuguese_takes_the_portuguese_names(self):
        for language in set(city_names.LANGUAGES.values()):
            self.write(language, {"2643743": f"London-{language}"})
        built = city_names.build(CITIES, self.dir.name)
        self.assertEqual(built["pt_BR"], [(0, "London-pt")])
        self.assertEqual(sorted(built), ["de", "es", "fr", "it", "ja", "pt_BR"])

    def test_a_missing_catalogue_names_the_package(self):
        with self.assertRaisesRegex(GeneratorError, "libgeonames-common"):
            city_names.read_names("de", self.dir.name)


@unittest.skipUnless(os.path.exists("/usr/share/locale/de/LC_MESSAGES/geonames.mo"),
                     "libgeonames-common is not installed")
class installed_package(unittest.TestCase):
    def test_well_known_cities_have_their_names(self):
        self.assertEqual(city_names.read_names("fr")[2643743], "Londres")
        self.assertEqual(city_names.read_names("ja")[2643743], "ロンドン")


if __name__ == "__main__":
    unittest.main()
