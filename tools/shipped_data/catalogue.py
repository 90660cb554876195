"""cities.cat: the world's cities of 15,000 people or more, for finding a city by name.

The source is GeoNames' cities15000.txt with its admin1Codes.txt, as Debian
ships them in libtimezonemap-data (CC BY 4.0). For each city the catalogue
keeps

- a name "city.dat" can hold: GeoNames' name where Windows-1252 has every
  letter of it, else GeoNames' ASCII spelling of it;
- the first-level region (admin1) by the same rule, "" where GeoNames has none;
- the country as a row of "country.dat"; the few territories the table leaves
  out count as the country they belong to (FALLBACK_COUNTRIES);
- its tz zone: GeoNames' own, unless a current boundary lookup (tz_lookup)
  puts the city in a zone that keeps other time, or GeoNames' zone is unknown
  to tzdata; every such change is listed in the report;
- the row of "zones.dat" whose own tz zone keeps the same UTC offset as the
  city's on every day of the measured year (pick_zone_row); a zone that no row
  matches takes the row wrong on the fewest days, and is listed as a miss;
- its population and its pixel on the map, from projection;
- the other names people know it by (alternate_names), for finding it.

The file is the compact form of compact_catalogue.py (its reader is
src/data/catalogue_format.h, which documents it too): fixed-width records,
offset tables, the names folded for finding, and each tz zone's cities. Names
and regions hold only letters Windows-1252 has, so that "city.dat" can store
them; the other names may be in any script. Cities run from the largest
population down, ties by name, so a search that keeps the first matches keeps
the largest.
"""

import math
import os
import zoneinfo
from dataclasses import dataclass, field

from . import cities as city_source
from . import alternate_names, compact_catalogue, projection, tz_lookup, tz_measure
from .errors import GeneratorError

GEONAMES_DIR = "/usr/share/libtimezonemap/ui"
CITIES_FILE = os.path.join(GEONAMES_DIR, "cities15000.txt")
ADMIN1_FILE = os.path.join(GEONAMES_DIR, "admin1Codes.txt")
ENCODING = "cp1252"       # what a name must fit: "city.dat" stores it
ZONE1970_TAB = "/usr/share/zoneinfo/zone1970.tab"

# Territories "country.dat" has no row for, counted as the country they belong to.
FALLBACK_COUNTRIES = {
    "CC": "AU",   # Cocos (Keeling) Islands
    "CX": "AU",   # Christmas Island
    "GS": "GB",   # South Georgia and the South Sandwich Islands
    "PN": "GB",   # Pitcairn
    "TF": "FR",   # French Southern Territories
}

# tz zones whose row the rules below would pick by distance alone, though a
# row names them or their people look for another; given by hand.
ZONE_ROW_OVERRIDES = {
    "America/Puerto_Rico": "la_paz",     # the row names San Juan
}


# Cities on a border inside their country where the lookup's line runs on the
# wrong side of them: each keeps GeoNames' zone, which is the time kept there
# (Yuma keeps Arizona's, Iron River Michigan's Central time, Uliastay and Altai
# Hovd's, Nikolayevsk-on-Amur Khabarovsk's). (GeoNames name, country).
KEEP_GEONAMES_ZONE = {
    ("Yuma", "US"), ("Iron River", "US"), ("Mineiros", "BR"), ("Paranaíba", "BR"),
    ("Aparecida do Taboado", "BR"), ("Tabatinga", "BR"), ("Ilebo", "CD"), ("Amuntai", "ID"),
    ("Wongsorejo", "ID"), ("Nikolayevsk-on-Amure", "RU"), ("Ixtlán del Río", "MX"),
    ("Uliastay", "MN"), ("Altai", "MN"),
}


@dataclass
class catalogue_city:
    geoname_id: int
    name: str
    ascii_name: str
    region: str
    country_code: str
    lat: float
    lon: float
    population: int
    geonames_tz: str
    geonames_name: str = ""
    other_names: list = field(default_factory=list)
    tz_key: str = ""
    country_ind: int = 0
    zone_ind: int = 0
    zone_exact: bool = True
    x: int = 0
    y: int = 0


@dataclass
class zone_change:
    name: str
    country_code: str
    population: int
    geonames_tz: str
    tz_key: str
    why: str


@dataclass
class zone_miss:
    tz_key: str
    zone_ind: int
    wrong_days: int
    largest_error: int
    cities: int
    population: int


@dataclass
class catalogue:
    cities: list
    regions: list
    tz_keys: list
    changes: list       # zone_change, in the source's order
    kept: list          # zone_change: the lookup disagreed, GeoNames' zone kept
    misses: list        # zone_miss, by tz zone
    overridden: list    # (tz zone, zone ident, cities)
    fallbacks: list     # (city name, its code, the country used)
    ascii_names: int    # cities stored under their ASCII name
    lookup_version: str


def storable(text):
    try:
        text.encode(ENCODING)
    except UnicodeEncodeError:
        return False
    return not any(ord(c) < 32 for c in text)


def storable_name(name, ascii_name):
    if storable(name):
        return name
    if not ascii_name or not storable(ascii_name):
        raise GeneratorError(f"catalogue: neither {name!r} nor {ascii_name!r} fits Windows-1252")
    return ascii_name


def read_admin1(path=ADMIN1_FILE):
    """'CC.code' -> region name as the catalogue stores it."""
    regions = {}
    with open(path, encoding="utf-8") as source:
        for line in source:
            fields = line.rstrip("\n").split("\t")
            if len(fields) < 3:
                continue
            regions[fields[0]] = storable_name(fields[1], fields[2])
    return regions


def read_cities(path=CITIES_FILE, admin1=None, scripts=None):
    admin1 = read_admin1() if admin1 is None else admin1
    scripts = alternate_names.country_scripts() if scripts is None else scripts
    found = []
    with open(path, encoding="utf-8") as source:
        for number, line in enumerate(source, 1):
            fields = line.rstrip("\n").split("\t")
            if len(fields) != 19:
                raise GeneratorError(f"{path}:{number}: {len(fields)} fields, not 19")
            code = fields[8]
            found.append(catalogue_city(
                geoname_id=int(fields[0]), name=storable_name(fields[1], fields[2]), ascii_name=fields[2],
                region=admin1.get(f"{code}.{fields[10]}", ""), country_code=code,
                lat=float(fields[4]), lon=float(fields[5]), population=int(fields[14] or 0),
                geonames_tz=fields[17], geonames_name=fields[1],
                other_names=alternate_names.alternate_names(fields[1], fields[3], scripts.get(code, set()))))
    return found


def known_zone(key):
    if not key:
        return False
    try:
        zoneinfo.ZoneInfo(key)
    except (zoneinfo.ZoneInfoNotFoundError, ValueError):
        return False
    return True


class offsets_cache:
    def __init__(self, year):
        self.year, self.seen = year, {}

    def __call__(self, key):
        if key not in self.seen:
            self.seen[key] = tuple(tz_measure.daily_offsets(key, self.year))
        return self.seen[key]


def zone_countries():
    """tz zone -> the countries that zone.tab and zone1970.tab say use it."""
    used = {}
    for path in (city_source.ZONE_TAB, ZONE1970_TAB):
        with open(path, encoding="utf-8") as source:
            for line in source:
                if line.startswith("#") or not line.strip():
                    continue
                codes, _, key = line.rstrip("\n").split("\t")[:3]
                used.setdefault(key, set()).update(codes.split(","))
    return used


def choose_zone(city, looked_up, offsets, used_in):
    """The city's tz zone; where it is not GeoNames', why; and whether the
    lookup disagreed but GeoNames' zone was kept.

    The lookup's boundaries are coarse along national borders (it puts towns
    of Bangladesh in India's zone and Sarandë in Greece's), so it wins only
    with a zone that tzdata uses in the city's own country: a zone that went
    stale inside a country (Saratov, Ulyanovsk, Punta Arenas) is mended, a
    town near a border keeps its country's time."""
    ours = city.geonames_tz
    if not known_zone(ours):
        if not known_zone(looked_up):
            raise GeneratorError(f"catalogue: no tz zone known for {city.name!r} ({ours!r}, {looked_up!r})")
        return looked_up, "GeoNames' zone is unknown to tzdata", False
    if not known_zone(looked_up) or looked_up.startswith("Etc/") or offsets(ours) == offsets(looked_up):
        return ours, None, False
    if city.country_code not in used_in.get(looked_up, ()) or \
            (city.geonames_name, city.country_code) in KEEP_GEONAMES_ZONE:
        return ours, None, True
    return looked_up, "keeps other time than GeoNames' zone", False


def distance_km(lat0, lon0, lat1, lon1):
    p0, p1 = math.radians(lat0), math.radians(lat1)
    dp, dl = p1 - p0, math.radians(lon1 - lon0)
    h = math.sin(dp / 2) ** 2 + math.cos(p0) * math.cos(p1) * math.sin(dl / 2) ** 2
    return 12742 * math.asin(min(1.0, math.sqrt(h)))


def place_name(key):
    return key.rsplit("/", 1)[-1].replace("_", " ")


def zone_rows(zones, offsets):
    """Each row with its own tz zone's offsets, zone.tab country and place."""
    zone_tab = city_source.read_zone_tab()
    rows = []
    for i, zone in enumerate(zones):
        code, lat, lon = zone_tab.get(zone.tz_key, (None, None, None))
        rows.append((i, zone, offsets(zone.tz_key), code, lat, lon))
    return rows


@dataclass
class zone_place:
    """Where a tz zone is, for choosing among rows that keep its time."""
    tz_key: str
    lat: float
    lon: float
    country_code: str


def place_of_zone(key, group, zone_tab):
    """zone.tab's place of the zone, else that of its largest city."""
    if key in zone_tab:
        code, lat, lon = zone_tab[key]
        return zone_place(key, lat, lon, code)
    largest = max(group, key=lambda c: (c.population, -c.geoname_id))
    return zone_place(key, largest.lat, largest.lon, largest.country_code)


def pick_zone_row(place, rows, offsets, zones):
    """Index of the zones.dat row for a tz zone, and whether it keeps the same
    time all year. Among rows that do: the row of that very zone, then one
    whose name names the zone's place, then one whose tz zone lies in the
    same country, then the nearest; a row with no place (UTC) comes last.
    Where none does, the row wrong on the fewest days."""
    ident = ZONE_ROW_OVERRIDES.get(place.tz_key)
    if ident is not None:
        return next(i for i, z in enumerate(zones) if z.ident == ident), True
    real = offsets(place.tz_key)

    def preference(row):
        i, zone, _, code, lat, lon = row
        far = distance_km(place.lat, place.lon, lat, lon) if lat is not None else math.inf
        return (zone.tz_key != place.tz_key, place_name(place.tz_key) not in zone.name,
                code != place.country_code, far, i)

    exact = [row for row in rows if row[2] == real]
    if exact:
        return min(exact, key=preference)[0], True

    def fit(row):
        model = row[2]
        return (tz_measure.wrong_days(real, model), sum(abs(m - r) for r, m in zip(real, model)),
                preference(row))

    return min(rows, key=fit)[0], False


def pixel(city):
    """The nearest pixel, as "city.dat" positions round; the far east edge
    wraps round to the west one, where the world goes on."""
    x, y = projection.project(city.lon, city.lat)
    return round(x) % projection.MAP_WIDTH, min(max(round(y), 0), projection.MAP_HEIGHT - 1)


def build(zones, countries, year, lookup_prefix, path=CITIES_FILE, admin1=None, looked_up=None, check_size=True,
          scripts=None):
    """The catalogue, every row checked. looked_up stands in for the lookup,
    scripts for countryInfo.txt's, and check_size=False lets a small sample
    through, in tests."""
    found = read_cities(path, admin1, scripts)
    if looked_up is None:
        looked_up = tz_lookup.lookup_zones([[c.lat, c.lon] for c in found], lookup_prefix)
        version = tz_lookup.package_version(lookup_prefix)
    else:
        version = "test"
    country_index = {code: i for i, (code, _) in enumerate(countries)}
    offsets = offsets_cache(year)
    rows = zone_rows(zones, offsets)
    changes, kept, fallbacks, picked = [], [], [], {}
    used_in = zone_countries()
    for city, other in zip(found, looked_up):
        city.tz_key, why, disagreed = choose_zone(city, other, offsets, used_in)
        if why:
            changes.append(zone_change(city.name, city.country_code, city.population, city.geonames_tz,
                                       city.tz_key, why))
        if disagreed:
            kept.append(zone_change(city.name, city.country_code, city.population, city.geonames_tz, other,
                                    "kept by hand" if (city.geonames_name, city.country_code)
                                    in KEEP_GEONAMES_ZONE else "the lookup's zone is not used there"))
        code = city.country_code
        if code not in country_index:
            if FALLBACK_COUNTRIES.get(code) not in country_index:
                raise GeneratorError(f"catalogue: {city.name!r} lies in {code}, which has no row")
            code = FALLBACK_COUNTRIES[code]
            fallbacks.append((city.name, city.country_code, code))
        city.country_ind = country_index[code]
        picked.setdefault(city.tz_key, []).append(city)
        city.x, city.y = pixel(city)
    zone_tab = city_source.read_zone_tab()
    for key, group in picked.items():
        row, exact = pick_zone_row(place_of_zone(key, group, zone_tab), rows, offsets, zones)
        for city in group:
            city.zone_ind, city.zone_exact = row, exact
    found.sort(key=lambda c: (-c.population, c.ascii_name.casefold(), c.name, c.geoname_id))
    misses = []
    for key in sorted(picked):
        group = picked[key]
        if group[0].zone_exact:
            continue
        real, model = offsets(key), rows[group[0].zone_ind][2]
        misses.append(zone_miss(key, group[0].zone_ind, tz_measure.wrong_days(real, model),
                                tz_measure.largest_error(real, model), len(group),
                                sum(c.population for c in group)))
    overridden = [(key, ident, len(picked.get(key, []))) for key, ident in ZONE_ROW_OVERRIDES.items()]
    unused = KEEP_GEONAMES_ZONE - {(c.name, c.country_code) for c in kept}
    if unused and check_size:
        raise GeneratorError(f"catalogue: cities kept by hand that the lookup no longer moves: {sorted(unused)}")
    result = catalogue(found, sorted({c.region for c in found}), sorted(picked), changes, kept, misses,
                       overridden, fallbacks, sum(1 for c in found if c.name != c.geonames_name), version)
    check(result, check_size)
    return result


def check(result, check_size=True):
    if check_size and len(result.cities) < 1000:
        raise GeneratorError(f"catalogue: only {len(result.cities)} cities read")
    for city in result.cities:
        for text, what in ((city.name, "name"), (city.region, "region")):
            if not storable(text) or "\t" in text:
                raise GeneratorError(f"catalogue: {what} {text!r} cannot be stored")
        if not city.name.strip():
            raise GeneratorError(f"catalogue: city {city.geoname_id} has no name")
        for other in city.other_names:
            if not other or any(c in other for c in ",\t\n\r"):
                raise GeneratorError(f"catalogue: other name {other!r} of {city.name!r} cannot be stored")


def catalogue_bytes(result):
    return compact_catalogue.compact_bytes(result.regions, result.tz_keys, result.cities, ENCODING)


def exact_share(result):
    """Share of the catalogue's population whose zone row keeps their time all year."""
    total = sum(c.population for c in result.cities)
    return sum(c.population for c in result.cities if c.zone_exact) / total if total else 1.0
