"""The compact form of cities.cat, which the program maps and reads in place.

The layout is described in src/data/catalogue_format.h, whose
write_compact_catalogue writes the same bytes from a catalogue in text. The
names are stored folded as the program folds what is typed
(fold_utf8_all_scripts in src/platform/text_fold.cpp): the Latin tables are
read from that very file, so the two cannot drift apart, and the program's
tests fold every stored name again and compare.
"""

import os
import re
import struct

from .errors import GeneratorError

MAGIC = b"Horavia cities 3"
HEADER = "<16s8I"
TEXT_END = "\n"
LIST_TAGS = ["name", "other"]
OWN, OTHER = 0, 1
FOLD_SOURCE = os.path.join(os.path.dirname(__file__), "..", "..", "src", "platform", "text_fold.cpp")


def _array(source, name):
    match = re.search(name + r"\{(.*?)\};", source, re.S)
    if not match:
        raise GeneratorError(f"compact catalogue: no table {name} in text_fold.cpp")
    return match.group(1)


def _fold_tables(path=FOLD_SOURCE):
    with open(path, encoding="utf-8") as f:
        source = f.read()
    latin = {}
    for name, first in (("fold_00c0", 0xC0), ("fold_1e00", 0x1E00)):
        for i, spelt in enumerate(re.findall(r'"([A-Z]*)"', _array(source, name))):
            latin[first + i] = spelt
    greek = [int(v, 0) for v in re.findall(r"0x[0-9A-Fa-f]+|\b0\b", _array(source, "greek_0386"))]
    if len(latin) != 400 + 256 or len(greek) != 0x49:
        raise GeneratorError("compact catalogue: text_fold.cpp's tables are not as expected")
    return latin, greek


_LATIN, _GREEK = _fold_tables()
_APOSTROPHES = {0x2018, 0x2019, 0x02BB, 0x02BC, 0x00B4, 0x0060}


def _capital(c):
    """capital_of in text_fold.cpp."""
    if 0x0386 <= c < 0x0386 + len(_GREEK) and _GREEK[c - 0x0386]:
        return _GREEK[c - 0x0386]
    if 0x0430 <= c <= 0x044F:
        return c - 0x20
    if 0x0450 <= c <= 0x045F:
        return c - 0x50
    if 0x0460 <= c <= 0x0481 or 0x048A <= c <= 0x04BF or 0x04D0 <= c <= 0x052F:
        return c & ~1
    if 0x04C1 <= c <= 0x04CE and c % 2 == 0:
        return c - 1
    if 0x0561 <= c <= 0x0586:
        return c - 0x30
    return c


def fold(text):
    """fold_utf8_all_scripts of a valid Unicode text."""
    out = []
    for ch in text:
        c = ord(ch)
        if c < 0x80:
            out.append(ch.upper() if "a" <= ch <= "z" else ch)
            continue
        spelt = _LATIN.get(c, "")
        if c in (0xA0, 0x202F):
            spelt = " "
        elif c in _APOSTROPHES:
            spelt = "'"
        elif 0x2010 <= c <= 0x2015:
            spelt = "-"
        out.append(spelt or chr(_capital(c)))
    return "".join(out)


def compact_bytes(regions, tz_keys, cities, encoding="cp1252"):
    """The file: regions and tz_keys are lists of names, cities objects with
    name, region, country_ind, zone_ind, tz_key, population, x, y and
    other_names, from the largest population down."""
    text = bytearray()

    def add_text(value, enc):
        at = len(text)
        data = value.encode(enc)
        if b"\n" in data:
            raise GeneratorError(f"compact catalogue: {value!r} holds a line end")
        text.extend(data + b"\n")
        return at

    region_at = [add_text(r, encoding) for r in regions]
    region_index = {r: i for i, r in enumerate(regions)}
    tz_at = [add_text(z, "ascii") for z in tz_keys]
    tz_index = {z: i for i, z in enumerate(tz_keys)}
    list_at = [add_text(tag, "ascii") for tag in LIST_TAGS]
    if len(regions) > 0xFFFF or len(tz_keys) > 0xFFFF or len(cities) >= 1 << 24:
        raise GeneratorError("compact catalogue: more regions, zones or cities than it holds")

    records, starts, owners, shown, folded = bytearray(), [], [], [], bytearray()
    by_zone = [[] for _ in tz_keys]

    def add_name(city, name_list, shown_at, name):
        starts.append(len(folded))
        folded.extend((fold(name) + TEXT_END).encode("utf-8"))
        owners.append(city << 8 | name_list)
        shown.append(shown_at)

    for i, c in enumerate(cities):
        name_at = add_text(c.name, encoding)
        tz = tz_index[c.tz_key]
        records += struct.pack("<I6HI", name_at, region_index[c.region], c.country_ind, c.zone_ind, tz, c.x, c.y,
                               c.population)
        by_zone[tz].append(i)
        add_name(i, OWN, name_at, c.name)
        for other in c.other_names:
            add_name(i, OTHER, add_text(other, "utf-8"), other)
    starts.append(len(folded))

    zone_starts, zone_cities = [], []
    for group in by_zone:
        zone_starts.append(len(zone_cities))
        zone_cities.extend(group)
    zone_starts.append(len(zone_cities))

    def u32s(values):
        return struct.pack(f"<{len(values)}I", *values)

    body = b"".join([bytes(records), u32s(region_at), u32s(tz_at), u32s(zone_starts), u32s(zone_cities),
                     u32s(list_at), u32s(starts), u32s(owners), u32s(shown), bytes(text), bytes(folded)])
    size = struct.calcsize(HEADER) + len(body)
    header = struct.pack(HEADER, MAGIC, size, len(cities), len(regions), len(tz_keys), len(LIST_TAGS),
                         len(owners), len(text), len(folded))
    return header + body
