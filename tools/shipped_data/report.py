"""tools/data_report.txt: what the generator measured and chose, for people
who check the data or rebuild it. Kept beside the generator, not shipped."""

from . import countries as country_source
from . import projection, tz_measure, world_map

OVERLAP_PIXELS = 6   # markers are 6 pixels wide
MONTHS = ("Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec")


def day_text(day):
    return f"{day.day} {MONTHS[day.month - 1]}"  # not strftime: the locale must not matter


def span_text(first, last, error):
    when = day_text(first) if first == last else f"{day_text(first)} - {day_text(last)}"
    ahead = "ahead" if error > 0 else "behind"
    return f"{when}: {abs(error)} min {ahead}"


def header(versions, year):
    start, end = tz_measure.dst_window(year)
    lines = ["Horavia shipped data: generator report",
             "======================================", "",
             "Written by tools/make_shipped_data.py; rerun it to refresh this file.", "",
             "Sources (Debian package versions):"]
    lines += [f"  {name:14} {version}" for name, version in versions.items()]
    lines += ["",
              f"Measured year: {year}. The program's daylight-saving window that year runs from",
              f"{start // 100:02d}-{start % 100:02d} (first day inside) to "
              f"{end // 100:02d}-{end % 100:02d} (first day outside).",
              f"Every day is compared at {tz_measure.SAMPLE_HOUR}:00 local time: a day is wrong when "
              "the program's UTC offset differs from tzdata's.", ""]
    return lines


def country_lines(countries):
    lines = [f"Countries: {len(countries)} shipped (limit {country_source.MAX_COUNTRIES}). Left out:"]
    lines += [f"  {code}  {why}" for code, why in country_source.LEFT_OUT.items()]
    for old, (code, name) in country_source.TAKEN_OVER.items():
        row = next(i for i, (c, _) in enumerate(countries) if c == code)
        lines.append(f"Row {row} holds {name} ({code}) in place of the row of {old}, so no other row moves.")
    return lines + [""]


def zone_lines(zones, year):
    rules = tz_measure.RULE_NAMES
    lines = [f"Zones: {len(zones)} shipped. Wrong days per rule (exact offset), the rule chosen,",
             "and as shipped (offset in tenths of an hour and the chosen rule):", "",
             " ind offset rule      none north south | wrong max-min  name  [tz zone]"]
    for i, z in enumerate(zones):
        w = z.wrong_by_rule
        lines.append(
            f"{i:4d} {z.offset:6d} {z.dst_rule} {rules[z.dst_rule]:8}"
            f" {w[tz_measure.RULE_NONE]:4d} {w[tz_measure.RULE_NORTHERN]:5d} {w[tz_measure.RULE_SOUTHERN]:5d}"
            f" | {z.wrong_days:5d} {z.largest_error:7d}  {z.name}  [{z.tz_key}]")
    lines += ["", "Approximations (zones that are not exact all year):"]
    for z in zones:
        if z.wrong_days == 0:
            continue
        lines.append(f"  {z.name} [{z.tz_key}]: {z.wrong_days} days wrong, up to {z.largest_error} min")
        real = tz_measure.daily_offsets(z.tz_key, year)
        exact = tz_measure.model_offsets(z.standard_minutes, z.dst_rule, year)
        spans = tz_measure.wrong_spans(real, exact, year)
        if z.offset_error:
            lines.append(f"      offset {z.offset} tenths = {-z.offset * 6:+d} min: the real "
                         f"{z.standard_minutes:+d} min cannot be written in tenths, so the clock is "
                         f"{abs(z.offset_error)} min {'ahead' if z.offset_error > 0 else 'behind'} "
                         + ("all year, and besides:" if spans else "all year"))
        for first, last, error in spans:
            lines.append(f"      {span_text(first, last, error)}")
    return lines + [""]


def coverage_lines(zones, tz_keys, year):
    """tz zones of zone1970.tab whose days match no shipped zone's own tz zone,
    with the shipped zone that tells their time best."""
    own = {tuple(tz_measure.daily_offsets(z.tz_key, year)) for z in zones}
    shipped = [(z, z.program_offsets(year)) for z in zones]

    def fit(real, model):
        return (tz_measure.wrong_days(real, model), sum(abs(m - r) for r, m in zip(real, model)))

    lines = ["Coverage: tz zones of zone1970.tab that keep time unlike every shipped zone's",
             "own tz zone, with the shipped zone that fits them best:"]
    for key in tz_keys:
        real = tz_measure.daily_offsets(key, year)
        if tuple(real) in own:
            continue
        best, model = min(shipped, key=lambda pair: fit(real, pair[1]))
        lines.append(f"  {key:24} {tz_measure.wrong_days(real, model):3d} days wrong, up to "
                     f"{tz_measure.largest_error(real, model):3d} min  {best.name}")
    if len(lines) == 2:
        lines.append("  none")
    return lines + [""]


def city_lines(cities, zones, countries):
    lines = [f"Cities: {len(cities)} shipped. File position -> pixel (W {projection.MAP_WIDTH}, "
             f"H {projection.MAP_HEIGHT}); coordinates from zone.tab unless marked *:", "",
             " ind zone ctry  x_file y_file   x   y  name  [tz zone]  zone / country"]
    for i, c in enumerate(cities):
        mark = "*" if c.coordinates_from != "zone.tab" else " "
        lines.append(f"{i:4d} {c.zone_ind:4d} {c.country_ind:4d}  {c.x_file:6d} {c.y_file:6d} "
                     f"{c.x_px:3d} {c.y_px:3d} {mark}{c.name}  [{c.tz_key}]  "
                     f"{zones[c.zone_ind].name} / {countries[c.country_ind][1]}")
    used = {c.zone_ind for c in cities}
    lines += ["", f"Zones without a shipped city (the user adds one, or finds it in cities.cat): "
              f"{len(zones) - len(used)}"]
    lines += [f"  {z.name}" for i, z in enumerate(zones) if i not in used]
    return lines + [""]


def overlap_lines(cities, close_pairs):
    pairs = close_pairs(cities, OVERLAP_PIXELS)
    lines = [f"Markers that overlap (centres less than {OVERLAP_PIXELS} pixels apart):"]
    lines += [f"  {a} / {b}: {d:.1f} px" for a, b, d in pairs] or ["  none"]
    return lines + [""]


def map_lines(picture, dots):
    counts = {colour: n for n, colour in picture.getcolors()}
    names = {world_map.LAND: "land", world_map.SEA: "sea", world_map.COAST: "coast",
             world_map.BORDER: "border"}
    x0, y0, x1, y1 = world_map.LOCK_STRIP
    lines = ["Map (world.bmp):",
             f"  Mercator, {projection.MAP_WIDTH} x {projection.MAP_HEIGHT} pixels, longitudes "
             f"{projection.WEST_EDGE_LON:.0f} to {projection.WEST_EDGE_LON + 360:.0f}, latitudes "
             f"{projection.SOUTH_EDGE_LAT:.2f} to {projection.north_edge_lat():.2f}",
             "  x = W * (lon + 180) / 360;  y = W / (2 pi) * (Y_TOP - ln tan(pi/4 + lat/2)),"
             f"  Y_TOP = {projection.Y_TOP:.6f}",
             f"  GSHHG resolution '{world_map.SHORELINE_RESOLUTION}', islands from "
             f"{world_map.MIN_ISLAND_KM2} km2, lakes from {world_map.MIN_LAKE_KM2} km2",
             f"  lock strip x {x0}..{x1 - 1}, y {y0}..{y1 - 1}: all sea",
             f"  {len(dots)} islands too small to fill a pixel drawn as one pixel each, at:"]
    for start in range(0, len(dots), 10):
        lines.append("    " + "  ".join(f"{p % projection.MAP_WIDTH},{p // projection.MAP_WIDTH}"
                                         for p in sorted(dots)[start:start + 10]))
    lines += [""]
    lines += [f"  {names[colour]:6} {colour}: {counts.get(colour, 0)} pixels" for colour in world_map.PALETTE]
    return lines + [""]


def report_text(sections):
    return "\n".join(line.rstrip() for section in sections for line in section) + "\n"



def catalogue_lines(result, zones, countries, size):
    """What the catalogue holds, how its zones fit the rows, and every zone it changed."""
    from . import catalogue as source
    names = {i: zone.name for i, zone in enumerate(zones)}
    lines = [f"Catalogue (cities.cat, {size} bytes): {len(result.cities)} cities of GeoNames' cities15000,",
             f"{len(result.regions)} regions, {len(result.tz_keys)} tz zones; {result.ascii_names} names stored in "
             "GeoNames' ASCII spelling (Windows-1252 lacks a letter of them).",
             f"Other names kept for finding a city: {sum(len(c.other_names) for c in result.cities)} names, "
             f"{sum(len(','.join(c.other_names).encode()) for c in result.cities)} bytes.",
             f"tz zones cross-checked with {source.tz_lookup.PACKAGE} {result.lookup_version}.",
             f"Population whose zones.dat row keeps their time on every day of the year: "
             f"{100 * source.exact_share(result):.2f} %.", "",
             "Territories without a row of country.dat, counted as the country they belong to:"]
    lines += [f"  {name} ({code}) -> {dict(countries)[to]}" for name, code, to in result.fallbacks] or ["  none"]
    lines += ["", "Zone misses: tz zones no row keeps time with all year, and the row that fits best:"]
    lines += [f"  {m.tz_key:24} {m.cities:3d} cities, {m.population:9d} people: {m.wrong_days} days wrong, "
              f"up to {m.largest_error} min  {names[m.zone_ind]}" for m in result.misses] or ["  none"]
    lines += ["", "Zone row overrides (given by hand instead of the nearest matching row):"]
    lines += [f"  {key:24} {cities:3d} cities -> {next(z.name for z in zones if z.ident == ident)}"
              for key, ident, cities in result.overridden] or ["  none"]
    lines += ["", f"Zones changed from GeoNames' to the lookup's ({len(result.changes)} cities):"]
    lines += [f"  {c.name} ({c.country_code}, {c.population}): {c.geonames_tz} -> {c.tz_key}"
              + ("" if c.why.startswith("keeps") else f"  [{c.why}]") for c in result.changes] or ["  none"]
    lines += ["", f"Zones where the lookup keeps other time but GeoNames' zone was kept ({len(result.kept)} cities;",
              "the lookup's zone is not used in the city's country, or kept by hand):"]
    lines += [f"  {c.name} ({c.country_code}, {c.population}): {c.geonames_tz}, lookup {c.tz_key}"
              + ("  [kept by hand]" if c.why == "kept by hand" else "") for c in result.kept] or ["  none"]
    groups = {}
    for city in result.cities:
        entry = groups.setdefault(city.tz_key, [city.zone_ind, 0, 0, city.zone_exact])
        entry[1] += 1
        entry[2] += city.population
    lines += ["", "Zone rows per tz zone (tz zone, cities, people, row; ~ not the same time all year):"]
    lines += [f"  {key:32} {n:5d} {people:10d} {'~' if not exact else ' '}{names[row]}"
              for key, (row, n, people, exact) in sorted(groups.items())]
    return lines + [""]


def city_name_lines(result, built):
    """How many of the catalogue's cities each language names, with a few of them."""
    from . import city_names
    lines = ["City names in the user's language (libgeonames-common), where they differ from the catalogue's:"]
    for language, rows in built.items():
        size = len(city_names.names_bytes(language, len(result.cities), rows))
        sample = ", ".join(f"{result.cities[row].name} = {text}" for row, text in rows[:4])
        lines.append(f"  {language:5} {len(rows):5d} names, {size:7d} bytes ({city_names.file_name(language)}): {sample}")
    return lines + [""]
