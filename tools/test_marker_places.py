#!/usr/bin/python3
"""Checks of where the generator puts the city markers, on small drawn maps.

    /usr/bin/python3 tools/test_marker_places.py

Each map is drawn in text at a spot of the full-size map: '#' land, '+' land
under a drawn border, '.' sea, and 'o' (sea) or '@' (land) the city's pixel.
"""

import os
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

try:
    import PIL  # noqa: F401
except ImportError:
    # ctest counts exit status 77 as skipped: the generator's packages are optional.
    print("skipped: needs Pillow (Debian's python3-pil)", file=sys.stderr)
    sys.exit(77)

from shipped_data import cities, marker_places, projection, text_files  # noqa: E402
from shipped_data.errors import GeneratorError  # noqa: E402
from shipped_data.marker_places import ALL_STEPS, SIDE_STEPS, WIDTH, components  # noqa: E402

NOWHERE = (0, 0, 0, 0)   # no strip to keep clear


def drawn(rows, left=100, top=100):
    """Land, border pixels and the city's pixel of a map drawn in text."""
    land, borders, city = set(), set(), None
    for j, row in enumerate(rows):
        for i, mark in enumerate(row):
            p = (top + j) * WIDTH + left + i
            if mark in "#+@":
                land.add(p)
            if mark == "+":
                borders.add(p)
            if mark in "o@":
                city = (left + i, top + j)
    return land, borders, city


def city_at(x, y, name="Testville"):
    """A city whose true place is the middle of the pixel x, y."""
    lon, lat = projection.unproject(x + 0.5, y + 0.5)
    city = cities.city_entry(name, "", "", "", lat, lon, "test")
    cities.move_to_pixel(city, x, y)
    return city


def place(rows, keep_clear=NOWHERE, left=100, top=100):
    land, borders, (x, y) = drawn(rows, left, top)
    city = city_at(x, y)
    ground, (placed,) = marker_places.place_markers([city], land, borders, keep_clear)
    return ground, placed, city


def masses(land):
    """Land masses as the eye sees them: touching at a corner joins them."""
    return len(set(components(land, ALL_STEPS).values()))


def box_is_plain(ground, city):
    return all(ground.kind(p) == "land" for p in marker_places.box_pixels(city.x_px, city.y_px))


SEA_ROW = "." * 30


def drawn_by(mark, width=30, height=20):
    """A map drawn by a function of the column and row."""
    return ["".join(mark(i, j) for i in range(width)) for j in range(height)]


def sea_stretches(land):
    return len(set(components(set(range(WIDTH * 291)) - land, SIDE_STEPS).values()))


class marker_places_test(unittest.TestCase):
    def test_a_city_on_wide_land_moves_to_the_nearest_plain_box_and_the_map_stays(self):
        rows = drawn_by(lambda i, j: "@" if (i, j) == (5, 5) else "#" if 3 <= i < 24 and 3 <= j < 18 else ".")
        land, _, _ = drawn(rows)
        ground, placed, city = place(rows)
        self.assertIsNone(placed.islet)
        self.assertEqual(ground.land, land)
        self.assertTrue(box_is_plain(ground, city))
        # The box needs a row and a column of land round it for the coast line.
        self.assertEqual((city.x_px, city.y_px), (107, 107))

    def test_a_city_in_the_open_sea_gets_an_islet_where_it_is(self):
        rows = drawn_by(lambda i, j: "o" if (i, j) == (14, 10) else ".")
        ground, placed, city = place(rows)
        self.assertEqual((city.x_px, city.y_px), (114, 110))
        self.assertIsNotNone(placed.islet)
        self.assertTrue(box_is_plain(ground, city))
        self.assertEqual(masses(ground.land), 1)

    def test_an_islet_on_the_right_edge_has_its_coast_across_the_edge(self):
        # The coast line wraps round the map and the marker does not, so at
        # x = 436 the box is plain land only with the rim going on at x = 0.
        # The strip kept clear leaves the islet no room further left.
        rows = drawn_by(lambda i, j: "o" if (i, j) == (9, 8) else ".", width=10, height=17)
        ground, placed, city = place(rows, keep_clear=(WIDTH - 15, 0, WIDTH - 5, 291), left=WIDTH - 10)
        self.assertEqual(city.x_px, WIDTH - 1)
        self.assertTrue(box_is_plain(ground, city))
        self.assertTrue(any(p % WIDTH == 0 for p in placed.islet.added))

    def test_an_islet_may_grow_its_own_island_but_never_reach_the_next(self):
        # Two islands five pixels apart, wide enough that filling the strait
        # costs no more than open sea, so only the rule keeps them apart.
        # The next island has a spur at (110, 113), which an islet's rim
        # ending at (109, 112) meets at a corner only.
        rows = drawn_by(lambda i, j: "#" if 4 <= j < 16 and (i < 6 or 11 <= i < 18) or (i, j) == (10, 13) else ".")
        land, _, _ = drawn(rows)
        ground = marker_places.ground(land, set(), NOWHERE)
        own = {ground.mass[110 * WIDTH + 100]}
        self.assertIsNone(ground.islet(107, 110, own))   # its rim would meet the next island
        self.assertIsNone(ground.islet(106, 110, own))   # at the spur's corner
        self.assertIsNone(ground.islet(114, 110, own))   # on the next island
        self.assertIsNotNone(ground.islet(105, 110, own))

    def test_an_islet_may_narrow_a_channel_but_never_close_it(self):
        # A bay inside one land mass, open to the sea below through a channel
        # seven pixels wide: closing it joins no two land masses.
        def mark(i, j):
            bay = 3 <= j <= 10 and 4 <= i <= 25
            channel = j >= 11 and 11 <= i <= 17
            return "." if bay or channel or j >= 20 else "#"
        land, _, _ = drawn(drawn_by(mark, height=26))
        ground = marker_places.ground(land, set(), NOWHERE)
        own = {ground.mass[100 * WIDTH + 100]}
        self.assertIsNone(ground.islet(114, 115, own))
        self.assertIsNotNone(ground.islet(110, 115, own))

    def test_a_clean_box_further_off_beats_filling_a_narrow_gulf(self):
        # A gulf two pixels wide, open to the east; the city at its head.
        rows = drawn_by(lambda i, j: "o" if (i, j) == (6, 5) else "." if j in (4, 5) and i >= 6 else "#", height=16)
        land, _, _ = drawn(rows)
        gulf = {j * WIDTH + i for j in (104, 105) for i in range(106, 130)}
        ground, placed, city = place(rows)
        self.assertIsNone(placed.islet)
        self.assertTrue(box_is_plain(ground, city))
        self.assertGreater(placed.distance, marker_places.NUDGE_PX)
        self.assertFalse(gulf & ground.land)

    def test_an_islet_at_a_peninsula_tip_juts_into_the_open_sea_not_into_the_bay(self):
        # A bay six pixels wide west of a peninsula two pixels wide, the open
        # sea east of it: an islet on the tip itself would leave the bay two
        # pixels wide; east of it, only its rim's coast takes a column.
        def mark(i, j):
            if (i, j) == (10, 15):
                return "@"
            return "#" if j < 4 or (i < 4 and j < 26) or (10 <= i < 12 and j < 16) else "."
        ground, placed, city = place(drawn_by(mark, height=30))
        self.assertTrue(box_is_plain(ground, city))
        self.assertFalse([p for p in placed.islet.added if p % WIDTH < 109])

    def test_a_city_stays_on_its_side_of_a_drawn_border(self):
        # Its own country, east of the border, is too narrow for a box; the
        # one west of it has room four pixels off, which would cost least.
        def mark(i, j):
            if not 3 <= j < 23 or not 3 <= i < 18:
                return "."
            return "@" if (i, j) == (13, 12) else "+" if i == 12 else "#"
        ground, _, city = place(drawn_by(mark, height=26))
        self.assertGreater(city.x_px, 112)
        self.assertTrue(box_is_plain(ground, city))

    def test_a_city_on_a_lake_between_two_countries_keeps_to_the_nearer_shore(self):
        # A lake one pixel wide, the border running on from both its ends:
        # the city's pixel is two pixels from either country, its true place
        # a little nearer the northern one, which has no room for a box.
        def mark(i, j):
            if j < 8:
                return "."
            if j == 14:
                return "." if 5 <= i < 25 else "+"
            return "#"
        land, borders, _ = drawn(drawn_by(mark, height=30))
        lon, lat = projection.unproject(110.5, 114.2)
        city = cities.city_entry("Testville", "", "", "", lat, lon, "test")
        cities.move_to_pixel(city, 110, 114)
        ground, _ = marker_places.place_markers([city], land, borders, NOWHERE)
        self.assertLess(city.y_px, 114)
        self.assertTrue(box_is_plain(ground, city))

    def test_a_city_with_no_place_left_stops_the_generator_by_name(self):
        rows = drawn_by(lambda i, j: "o" if (i, j) == (14, 10) else ".")
        with self.assertRaisesRegex(GeneratorError, "Testville"):
            place(rows, keep_clear=(100, 100, 130, 121))

    def test_a_moved_city_comes_back_from_its_file_value_unchanged(self):
        for x in range(WIDTH):
            city = city_at(x, x % 291)
            self.assertEqual(text_files.file_to_pixel(city.x_file, WIDTH), x)
            self.assertEqual(text_files.pixel_to_file(x, WIDTH), city.x_file)
            self.assertEqual(text_files.file_to_pixel(city.y_file, 291), x % 291)


if __name__ == "__main__":
    unittest.main()
