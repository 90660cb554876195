"""The starting cities of city.dat.

One well-known city for each zone most people live in (the report names the
zones left without one), and no more, so that a new user can add 30 of their
own before the table of 100 is full; any other city is found in cities.cat.

Each city names the tz zone that keeps its time, its ISO country code and the
shipped zone it belongs to. The generator checks all three against tzdata:
the country must be the one zone.tab gives for the tz zone, and the city's
tz zone must show the same UTC offset as the shipped zone's own tz zone on
every day of the measured year. Positions come from zone.tab's coordinates
of the tz zone's city, or from the coordinates given here for cities that
share a tz zone with another (New Delhi keeps Kolkata's time).
"""

import re
from dataclasses import dataclass

from . import projection, text_files, tz_measure
from .errors import GeneratorError

ZONE_TAB = "/usr/share/zoneinfo/zone.tab"
MIN_CITIES, MAX_CITIES = 60, 70   # the table holds 100: room for 30 of the user's own
FIRST_CITY = "London"             # city 0 is the home city on the first start

# (name, tz zone, country, shipped zone id, (lat, lon) or None for zone.tab's)
CITY_SOURCES = [
    ("London", "Europe/London", "GB", "london", None),
    ("Adelaide", "Australia/Adelaide", "AU", "adelaide", None),
    ("Amman", "Asia/Amman", "JO", "amman", None),
    ("Anchorage", "America/Anchorage", "US", "alaska", None),
    ("Apia", "Pacific/Apia", "WS", "tonga", None),
    ("Athens", "Europe/Athens", "GR", "eastern_europe", None),
    ("Auckland", "Pacific/Auckland", "NZ", "new_zealand", None),
    ("Baku", "Asia/Baku", "AZ", "caucasus", None),
    ("Bangkok", "Asia/Bangkok", "TH", "bangkok", None),
    ("Beijing", "Asia/Shanghai", "CN", "china", (39.90, 116.40)),
    ("Bishkek", "Asia/Bishkek", "KG", "omsk", None),
    ("Bogotá", "America/Bogota", "CO", "bogota", None),
    ("Brisbane", "Australia/Brisbane", "AU", "brisbane", None),
    ("Buenos Aires", "America/Argentina/Buenos_Aires", "AR", "buenos_aires", None),
    ("Cairo", "Africa/Cairo", "EG", "cairo", None),
    ("Caracas", "America/Caracas", "VE", "caracas", None),
    ("Casablanca", "Africa/Casablanca", "MA", "casablanca", None),
    ("Chicago", "America/Chicago", "US", "central", None),
    ("Colombo", "Asia/Colombo", "LK", "sri_lanka", None),
    ("Dakar", "Africa/Dakar", "SN", "west_africa_gmt", None),
    ("Darwin", "Australia/Darwin", "AU", "darwin", None),
    ("Denver", "America/Denver", "US", "mountain", None),
    ("Dhaka", "Asia/Dhaka", "BD", "dhaka", None),
    ("Dubai", "Asia/Dubai", "AE", "gulf", None),
    ("Guatemala City", "America/Guatemala", "GT", "central_america", None),
    ("Halifax", "America/Halifax", "CA", "atlantic", None),
    ("Havana", "America/Havana", "CU", "cuba", None),
    ("Honolulu", "Pacific/Honolulu", "US", "hawaii", None),
    ("Istanbul", "Europe/Istanbul", "TR", "istanbul", None),
    ("Jerusalem", "Asia/Jerusalem", "IL", "jerusalem", None),
    ("Johannesburg", "Africa/Johannesburg", "ZA", "southern_africa", None),
    ("Kabul", "Asia/Kabul", "AF", "kabul", None),
    ("Karachi", "Asia/Karachi", "PK", "pakistan", None),
    ("Kathmandu", "Asia/Kathmandu", "NP", "kathmandu", None),
    ("Khartoum", "Africa/Khartoum", "SD", "khartoum", None),
    ("Kiritimati", "Pacific/Kiritimati", "KI", "kiritimati", None),
    ("La Paz", "America/La_Paz", "BO", "la_paz", None),
    ("Lagos", "Africa/Lagos", "NG", "west_central_africa", None),
    ("Los Angeles", "America/Los_Angeles", "US", "pacific", None),
    ("Mexico City", "America/Mexico_City", "MX", "mexico", None),
    ("Moscow", "Europe/Moscow", "RU", "moscow", None),
    ("Nairobi", "Africa/Nairobi", "KE", "east_africa", None),
    ("New Delhi", "Asia/Kolkata", "IN", "india", (28.61, 77.21)),
    ("New York", "America/New_York", "US", "eastern", None),
    ("Nouméa", "Pacific/Noumea", "NC", "solomon", None),
    ("Novosibirsk", "Asia/Novosibirsk", "RU", "novosibirsk", None),
    ("Nuuk", "America/Nuuk", "GL", "greenland", None),
    ("Paris", "Europe/Paris", "FR", "central_europe", None),
    ("Perth", "Australia/Perth", "AU", "perth", None),
    ("Petropavlovsk-Kamchatsky", "Asia/Kamchatka", "RU", "kamchatka", None),
    ("Phoenix", "America/Phoenix", "US", "arizona", None),
    ("Ponta Delgada", "Atlantic/Azores", "PT", "azores", None),
    ("Port Moresby", "Pacific/Port_Moresby", "PG", "guam", None),
    ("Riyadh", "Asia/Riyadh", "SA", "arabia", None),
    ("Santiago", "America/Santiago", "CL", "santiago", None),
    ("São Paulo", "America/Sao_Paulo", "BR", "brasilia", None),
    ("Seoul", "Asia/Seoul", "KR", "seoul", None),
    ("Singapore", "Asia/Singapore", "SG", "singapore", None),
    ("St. John's", "America/St_Johns", "CA", "newfoundland", None),
    ("Suva", "Pacific/Fiji", "FJ", "fiji", None),
    ("Sydney", "Australia/Sydney", "AU", "sydney", None),
    ("Taipei", "Asia/Taipei", "TW", "taipei", None),
    ("Tashkent", "Asia/Tashkent", "UZ", "tashkent", None),
    ("Tehran", "Asia/Tehran", "IR", "tehran", None),
    ("Tokyo", "Asia/Tokyo", "JP", "tokyo", None),
    ("Ulaanbaatar", "Asia/Ulaanbaatar", "MN", "irkutsk", None),
    ("Vladivostok", "Asia/Vladivostok", "RU", "vladivostok", None),
    ("Yakutsk", "Asia/Yakutsk", "RU", "yakutsk", None),
    ("Yangon", "Asia/Yangon", "MM", "yangon", None),
    ("Yekaterinburg", "Asia/Yekaterinburg", "RU", "yekaterinburg", None),
]

COORDINATE = re.compile(r"^([+-])(\d{2})(\d{2})(\d{2})?([+-])(\d{3})(\d{2})(\d{2})?$")


@dataclass
class city_entry:
    name: str
    tz_key: str
    country_code: str
    zone_ident: str
    lat: float
    lon: float
    coordinates_from: str       # "zone.tab" or "generator"
    zone_ind: int = 0
    country_ind: int = 0
    x_file: int = 0
    y_file: int = 0
    x_px: int = 0
    y_px: int = 0


def degrees(sign, whole, minutes, seconds):
    value = int(whole) + int(minutes) / 60 + int(seconds or 0) / 3600
    return -value if sign == "-" else value


def read_zone_tab(path=ZONE_TAB):
    """tz zone -> (country code, lat, lon) from zone.tab."""
    table = {}
    with open(path, encoding="utf-8") as source:
        for line in source:
            if line.startswith("#") or not line.strip():
                continue
            code, coordinates, key = line.rstrip("\n").split("\t")[:3]
            match = COORDINATE.match(coordinates)
            if not match:
                raise GeneratorError(f"zone.tab: cannot read coordinates {coordinates!r} of {key}")
            lat = degrees(*match.group(1, 2, 3, 4))
            lon = degrees(*match.group(5, 6, 7, 8))
            table[key] = (code, lat, lon)
    return table


def locate(source, zone_tab):
    name, key, code, zone_ident, given = source
    if key not in zone_tab:
        raise GeneratorError(f"city {name!r}: zone.tab has no {key}")
    tab_code, lat, lon = zone_tab[key]
    if tab_code != code:
        raise GeneratorError(f"city {name!r}: zone.tab puts {key} in {tab_code}, not {code}")
    if given is not None:
        return city_entry(name, key, code, zone_ident, given[0], given[1], "generator")
    return city_entry(name, key, code, zone_ident, lat, lon, "zone.tab")


def check_zone(city, zone, year):
    real = tz_measure.daily_offsets(city.tz_key, year)
    expected = tz_measure.daily_offsets(zone.tz_key, year)
    for day, got, want in zip(tz_measure.days_of(year), real, expected):
        if got != want:
            raise GeneratorError(
                f"city {city.name!r}: {city.tz_key} is at {got:+d} minutes on {day}, "
                f"zone {zone.name!r} ({zone.tz_key}) at {want:+d}")


def place(city):
    """File position from the projection, made stable under a load and save."""
    x, y = projection.project(city.lon, city.lat)
    width, height = projection.MAP_WIDTH, projection.MAP_HEIGHT
    city.x_file = text_files.stable_file_value(x / width * text_files.FILE_UNITS, width)
    city.y_file = text_files.stable_file_value(y / height * text_files.FILE_UNITS, height)
    city.x_px = text_files.file_to_pixel(city.x_file, width)
    city.y_px = text_files.file_to_pixel(city.y_file, height)
    if not (0 <= city.x_px <= width and 0 <= city.y_px <= height):
        raise GeneratorError(f"city {city.name!r} lies outside the map at {city.x_px}, {city.y_px}")


def city_table(zones, countries, year):
    """The cities in file order with indices and positions, all checked."""
    if not MIN_CITIES <= len(CITY_SOURCES) <= MAX_CITIES:
        raise GeneratorError(f"{len(CITY_SOURCES)} cities; ship {MIN_CITIES} to {MAX_CITIES}")
    if CITY_SOURCES[0][0] != FIRST_CITY:
        raise GeneratorError(f"the first city must be {FIRST_CITY}")
    zone_index = {zone.ident: i for i, zone in enumerate(zones)}
    country_index = {code: i for i, (code, _) in enumerate(countries)}
    zone_tab = read_zone_tab()
    cities = []
    for source in CITY_SOURCES:
        city = locate(source, zone_tab)
        if city.zone_ident not in zone_index:
            raise GeneratorError(f"city {city.name!r}: no zone {city.zone_ident!r}")
        if city.country_code not in country_index:
            raise GeneratorError(f"city {city.name!r}: country {city.country_code} is not shipped")
        city.zone_ind = zone_index[city.zone_ident]
        city.country_ind = country_index[city.country_code]
        check_zone(city, zones[city.zone_ind], year)
        place(city)
        cities.append(city)
    check_positions(cities)
    return cities


def check_positions(cities):
    """Two cities on one pixel cannot both be reached on the map."""
    names = [city.name for city in cities]
    doubled = sorted({n for n in names if names.count(n) > 1})
    if doubled:
        raise GeneratorError(f"cities given twice: {doubled}")
    seen = {}
    for city in cities:
        spot = (city.x_px, city.y_px)
        if spot in seen:
            raise GeneratorError(f"{city.name!r} and {seen[spot]!r} share the pixel {spot}")
        seen[spot] = city.name


def close_pairs(cities, limit):
    """Pairs of cities whose markers overlap (centres closer than limit pixels)."""
    pairs = []
    for i, a in enumerate(cities):
        for b in cities[i + 1:]:
            distance = ((a.x_px - b.x_px) ** 2 + (a.y_px - b.y_px) ** 2) ** 0.5
            if distance < limit:
                pairs.append((a.name, b.name, distance))
    return pairs
