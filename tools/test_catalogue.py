#!/usr/bin/python3
"""Checks of the city catalogue the generator makes, on small GeoNames files.

    /usr/bin/python3 tools/test_catalogue.py

Needs Debian's tzdata and iso-codes; the check of the whole of GeoNames'
file also needs libtimezonemap-data and is skipped without it. The boundary
lookup is stood in for by a list of answers, so node is not needed.
"""

import os
import struct
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from shipped_data import catalogue, compact_catalogue, countries, tz_measure, zones  # noqa: E402
from shipped_data.errors import GeneratorError  # noqa: E402

YEAR = 2025
ZONES = zones.zone_table(YEAR)
COUNTRIES = countries.country_table()
ZONE_NAMES = [zone.name for zone in ZONES]
COUNTRY_NAMES = [name for _, name in COUNTRIES]


def geonames_line(ident, name, ascii_name, lat, lon, code, admin1, population, tz, other_names=""):
    fields = [str(ident), name, ascii_name, other_names, str(lat), str(lon), "P", "PPL", code, "", admin1,
              "", "", "", str(population), "", "0", tz, "2024-01-01"]
    return "\t".join(fields) + "\n"


# id, name, ASCII name, lat, lon, country, admin1, population, GeoNames' zone, the lookup's zone
SAMPLE = [
    (1, "Lisbon", "Lisbon", 38.72, -9.13, "PT", "14", 517802, "Europe/Lisbon", "Europe/Lisbon"),
    (2, "Porto", "Porto", 41.15, -8.61, "PT", "17", 249633, "Europe/Lisbon", "Europe/Lisbon"),
    (3, "Madrid", "Madrid", 40.42, -3.70, "ES", "29", 3255944, "Europe/Madrid", "Europe/Madrid"),
    (4, "Łódź", "Lodz", 51.77, 19.45, "PL", "74", 768755, "Europe/Warsaw", "Europe/Warsaw"),
    # Stale in GeoNames: Saratov left Volgograd's time in 2016.
    (5, "Saratov", "Saratov", 51.54, 46.01, "RU", "67", 863725, "Europe/Volgograd", "Europe/Saratov"),
    # The lookup's line runs on the wrong side of a border town: the country's zone stays.
    (6, "Sarandë", "Sarande", 39.88, 20.01, "AL", "44", 15147, "Europe/Tirane", "Europe/Athens"),
    # A zone tzdata does not know is taken from the lookup.
    (7, "Nowhere", "Nowhere", 40.0, -8.0, "PT", "17", 20000, "Europe/Atlantis", "Europe/Lisbon"),
    # A territory without a row of country.dat counts as its country.
    (8, "West Island", "West Island", -12.16, 96.82, "CC", "", 120, "Indian/Cocos", "Indian/Cocos"),
    # No row keeps Gaza's time all year: the best one is a miss.
    (9, "Gaza", "Gaza", 31.50, 34.47, "PS", "GZ", 410000, "Asia/Gaza", "Asia/Gaza"),
    (10, "Hong Kong", "Hong Kong", 22.28, 114.17, "HK", "", 7012738, "Asia/Hong_Kong", "Asia/Hong_Kong"),
    (11, "San Juan", "San Juan", 18.47, -66.11, "PR", "127", 418140, "America/Puerto_Rico", "America/Puerto_Rico"),
    (12, "Minsk", "Minsk", 53.90, 27.57, "BY", "04", 1742124, "Europe/Minsk", "Europe/Minsk"),
    (13, "Manaus", "Manaus", -3.10, -60.03, "BR", "04", 1598210, "America/Manaus", "America/Manaus"),
]
# GeoNames' other names of some of them, as its column gives them.
OTHER_NAMES = {
    "Lisbon": "LIS,Lisboa,Lisbonne,Lissabon,Lungsod ng Lisboa,lisbwn,Лиссабон,Lisboa - Lisbon,Lisszabon",
    "Minsk": "MSQ,Mensk,Minsk,Minskas,Мінск,Минск,Горад Мінск,明斯克",
    "Łódź": "Lodz,Łódź,Lodsch,Лодзь",
    "Hong Kong": "HKG,Xianggang,Hongkong,香港,Гонконг",
}
SCRIPTS = {"BY": {"CYRILLIC"}, "HK": {"CJK"}, "PT": set(), "PL": set()}

ADMIN1 = [("PT.14", "Lisbon", "Lisbon"), ("PT.17", "Porto", "Porto"), ("ES.29", "Madrid", "Madrid"),
          ("PL.74", "Łódź Voivodeship", "Lodz Voivodeship"), ("RU.67", "Saratov Oblast", "Saratov Oblast")]


class sample_catalogue(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with tempfile.TemporaryDirectory(prefix="horavia-catalogue-") as scratch:
            path = os.path.join(scratch, "cities15000.txt")
            with open(path, "w", encoding="utf-8") as out:
                out.writelines(geonames_line(*row[:9], OTHER_NAMES.get(row[1], "")) for row in SAMPLE)
            admin1_path = os.path.join(scratch, "admin1Codes.txt")
            with open(admin1_path, "w", encoding="utf-8") as out:
                out.writelines(f"{code}\t{name}\t{ascii_name}\t0\n" for code, name, ascii_name in ADMIN1)
            cls.result = catalogue.build(ZONES, COUNTRIES, YEAR, None, path,
                                         catalogue.read_admin1(admin1_path), [row[9] for row in SAMPLE],
                                         check_size=False, scripts=SCRIPTS)
        cls.by_name = {city.name: city for city in cls.result.cities}

    def city(self, name):
        return self.by_name[name]

    def zone_of(self, name):
        return ZONE_NAMES[self.city(name).zone_ind]

    def test_rows_run_from_the_largest_city_down(self):
        populations = [city.population for city in self.result.cities]
        self.assertEqual(populations, sorted(populations, reverse=True))
        self.assertEqual(self.result.cities[0].name, "Hong Kong")

    def test_a_name_windows_1252_lacks_is_stored_in_its_ascii_spelling(self):
        self.assertIn("Lodz", self.by_name)
        self.assertEqual(self.city("Lodz").region, "Lodz Voivodeship")
        self.assertEqual(self.city("Sarandë").name, "Sarandë")   # ë is in Windows-1252
        self.assertEqual(self.result.ascii_names, 1)

    def test_country_rows(self):
        self.assertEqual(COUNTRY_NAMES[self.city("Porto").country_ind], "Portugal")
        self.assertEqual(COUNTRY_NAMES[self.city("West Island").country_ind], "Australia")
        self.assertIn(("West Island", "CC", "AU"), self.result.fallbacks)

    def test_zone_rows_keep_the_same_time_all_year(self):
        self.assertEqual(self.zone_of("Porto"), self.zone_of("Lisbon"))
        self.assertIn("Lisbon", self.zone_of("Porto"))
        self.assertIn("Central Europe", self.zone_of("Madrid"))
        self.assertIn("Minsk", self.zone_of("Minsk"))           # nearest of the UTC+3 rows, and named
        self.assertIn("Hong Kong", self.zone_of("Hong Kong"))   # named, though Taipei is nearer
        self.assertIn("Manaus", self.zone_of("Manaus"))
        self.assertTrue(all(c.zone_exact for c in self.result.cities if c.name != "Gaza"))

    def test_a_zone_no_row_keeps_is_a_miss_with_the_best_row(self):
        self.assertFalse(self.city("Gaza").zone_exact)
        (miss,) = self.result.misses
        self.assertEqual(miss.tz_key, "Asia/Gaza")
        self.assertGreater(miss.wrong_days, 0)
        real = tz_measure.daily_offsets("Asia/Gaza", YEAR)
        fewest = min(tz_measure.wrong_days(real, tz_measure.daily_offsets(z.tz_key, YEAR)) for z in ZONES)
        self.assertEqual(miss.wrong_days, fewest)

    def test_an_override_picks_the_row_by_hand(self):
        self.assertIn("San Juan", self.zone_of("San Juan"))
        self.assertIn(("America/Puerto_Rico", "la_paz", 1), self.result.overridden)

    def test_the_lookup_mends_a_stale_zone_inside_the_country_only(self):
        self.assertEqual(self.city("Saratov").tz_key, "Europe/Saratov")
        self.assertEqual(self.city("Sarandë").tz_key, "Europe/Tirane")
        self.assertEqual(self.city("Nowhere").tz_key, "Europe/Lisbon")
        changed = {(c.name, c.geonames_tz, c.tz_key) for c in self.result.changes}
        self.assertEqual(changed, {("Saratov", "Europe/Volgograd", "Europe/Saratov"),
                                   ("Nowhere", "Europe/Atlantis", "Europe/Lisbon")})
        self.assertEqual([(c.name, c.tz_key) for c in self.result.kept], [("Sarandë", "Europe/Athens")])

    def test_positions_from_the_projection(self):
        porto, lisbon, madrid = self.city("Porto"), self.city("Lisbon"), self.city("Madrid")
        self.assertLess(porto.x, madrid.x)
        self.assertLess(porto.y, lisbon.y)
        self.assertLess(self.city("Lodz").y, madrid.y)

    def test_other_names_keep_the_forms_people_type(self):
        cases = {
            # capitals only: no codes, transliterations, forms holding the main name, other scripts
            "Lisbon": ["Lisboa", "Lissabon", "Lisszabon"],
            # the country's own scripts; a form holding the main name or a kept one goes
            "Minsk": ["Mensk", "Мінск", "Минск"],
            # the accented spelling of a name that folds alike, and not the main name again
            "Lodz": ["Lodsch"],
            "Hong Kong": ["Xianggang", "Hongkong", "香港"],
            "Porto": [],
        }
        for name, expected in cases.items():
            with self.subTest(name):
                self.assertEqual(self.city(name).other_names, expected)

    def test_the_file_reads_back_row_for_row(self):
        data = catalogue.catalogue_bytes(self.result)
        magic, size, n_cities, n_regions, n_zones, n_lists, n_names, n_text, n_folded = struct.unpack_from(
            compact_catalogue.HEADER, data)
        self.assertEqual((magic, size), (compact_catalogue.MAGIC, len(data)))
        at = struct.calcsize(compact_catalogue.HEADER)
        records = [struct.unpack_from("<I6HI", data, at + 20 * i) for i in range(n_cities)]
        at += 20 * n_cities

        def u32s(n):
            nonlocal at
            values = struct.unpack_from(f"<{n}I", data, at)
            at += 4 * n
            return values

        regions, zones, zone_starts, zone_cities = u32s(n_regions), u32s(n_zones), u32s(n_zones + 1), u32s(n_cities)
        u32s(n_lists)
        starts, owners, shown = u32s(n_names + 1), u32s(n_names), u32s(n_names)
        text, folded = data[at:at + n_text], data[at + n_text:]
        self.assertEqual(len(folded), n_folded)

        def text_at(offset, encoding="cp1252"):
            return text[offset:text.index(b"\n", offset)].decode(encoding)

        porto_at = next(i for i, r in enumerate(records) if text_at(r[0]) == "Porto")
        porto = records[porto_at]
        self.assertEqual((text_at(regions[porto[1]]), text_at(zones[porto[4]])), ("Porto", "Europe/Lisbon"))
        self.assertEqual(list(porto[2:4] + porto[5:8]),
                         [self.city("Porto").country_ind, self.city("Porto").zone_ind, self.city("Porto").x,
                          self.city("Porto").y, 249633])
        self.assertIn(porto_at, zone_cities[zone_starts[porto[4]]:zone_starts[porto[4] + 1]])
        minsk_at = next(i for i, r in enumerate(records) if text_at(r[0]) == "Minsk")
        names = [(text_at(shown[k], "utf-8"), folded[starts[k]:starts[k + 1] - 1].decode("utf-8"))
                 for k in range(n_names) if owners[k] >> 8 == minsk_at]
        self.assertEqual(names, [("Minsk", "MINSK"), ("Mensk", "MENSK"), ("Мінск", "МІНСК"), ("Минск", "МИНСК")])

    def test_names_fold_as_the_program_folds_them(self):
        cases = {"São Paulo": "SAO PAULO", "Łódź": "LODZ", "Straße": "STRASSE", "Москва": "МОСКВА",
                 "Αθήνα": "ΑΘΗΝΑ", "Գյումրի": "ԳՅՈՒՄՐԻ", "東京": "東京", "Ho\u2019oipo": "HO'OIPO",
                 "a\u00a0b\u2013c": "A B-C"}
        for name, folded in cases.items():
            with self.subTest(name):
                self.assertEqual(compact_catalogue.fold(name), folded)


class bad_input(unittest.TestCase):
    def test_a_name_neither_spelling_can_store_stops_the_generator(self):
        with self.assertRaises(GeneratorError):
            catalogue.storable_name("Москва", "")

    def test_a_country_without_any_row_stops_the_generator(self):
        with tempfile.TemporaryDirectory(prefix="horavia-catalogue-") as scratch:
            path = os.path.join(scratch, "cities15000.txt")
            with open(path, "w", encoding="utf-8") as out:
                out.write(geonames_line(1, "Atlantis", "Atlantis", 0, 0, "ZZ", "", 1, "Etc/UTC"))
            with self.assertRaises(GeneratorError):
                catalogue.build(ZONES, COUNTRIES, YEAR, None, path, {}, ["Etc/UTC"], check_size=False)


@unittest.skipUnless(os.path.exists(catalogue.CITIES_FILE), "libtimezonemap-data is not installed")
class whole_source(unittest.TestCase):
    def test_every_name_and_region_of_geonames_can_be_stored(self):
        for city in catalogue.read_cities():
            self.assertTrue(catalogue.storable(city.name), city.name)
            self.assertTrue(catalogue.storable(city.region), city.region)
            self.assertNotIn("\t", city.name + city.region)


if __name__ == "__main__":
    unittest.main()
