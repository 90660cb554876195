#!/usr/bin/python3
"""Rebuilds Horavia's shipped data from Debian's packages, without network.

    /usr/bin/python3 tools/make_shipped_data.py

writes shipped/country.dat, zones.dat, zones.tz, city.dat, cities.cat, the catalogue's city names in
each language (cities.<language>.names), world.bmp and DATA-NOTICE.txt,
the report tools/data_report.txt and a preview in tools/preview/. Everything is
computed and checked before the first file is written, so a failed check
leaves the committed files as they were. Same package versions, same bytes.
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the tree free of __pycache__ folders

from shipped_data import catalogue, cities, city_names, countries, notice, preview, report, sources, world_map, zones  # noqa: E402
from shipped_data.errors import GeneratorError  # noqa: E402
from shipped_data.projection import MAP_HEIGHT, MAP_WIDTH  # noqa: E402
from shipped_data.text_files import city_number_line, text_file_bytes  # noqa: E402

TOOLS_DIR = os.path.dirname(os.path.abspath(__file__))
REPO_DIR = os.path.dirname(TOOLS_DIR)
REFERENCE_YEAR = 2025   # the year measured; fixed, so that a rerun gives the same bytes
ZONE1970_TAB = "/usr/share/zoneinfo/zone1970.tab"


def country_dat(country_table):
    return text_file_bytes([name for _, name in country_table], "country name")


def zones_dat(zone_table):
    lines = []
    for zone in zone_table:
        lines += [zone.name, zones.zone_number_line(zone)]
    return text_file_bytes(lines, "zone name")


def zones_tz(zone_table):
    """The tz zone that stands for each entry of zones.dat, line for line. The
    program takes its exact daylight saving from it; an empty line would leave
    that entry to the fixed rule."""
    return text_file_bytes([zone.tz_key or "" for zone in zone_table], "tz zone name")


def city_dat(city_table):
    lines = []
    for city in city_table:
        lines += [city.name, city_number_line(city.zone_ind, city.country_ind, city.x_file, city.y_file)]
    return text_file_bytes(lines, "city name")


def world_bmp(picture):
    if picture.size != (MAP_WIDTH, MAP_HEIGHT) or picture.mode != "RGB":
        raise GeneratorError(f"map is {picture.size} {picture.mode}, not {MAP_WIDTH} x {MAP_HEIGHT} RGB")
    return world_map.bmp_bytes(picture)


def data_notice(versions, city_table):
    typed = [city.name for city in city_table if city.coordinates_from != "zone.tab"]
    return notice.notice_bytes(versions, typed)


def zone1970_keys():
    with open(ZONE1970_TAB, encoding="utf-8") as source:
        return [line.split("\t")[2].strip() for line in source
                if line.strip() and not line.startswith("#")]


def data_report(versions, year, country_table, zone_table, city_table, picture, dots, found, found_size, names):
    text = report.report_text([
        report.header(versions, year),
        report.country_lines(country_table),
        report.zone_lines(zone_table, year),
        report.coverage_lines(zone_table, zone1970_keys(), year),
        report.city_lines(city_table, zone_table, country_table),
        report.overlap_lines(city_table, cities.close_pairs),
        report.map_lines(picture, dots),
        report.catalogue_lines(found, zone_table, country_table, found_size),
        report.city_name_lines(found, names),
    ])
    return text.encode("utf-8")


def licence_text(name):
    with open(os.path.join("/usr/share/common-licenses", name), "rb") as f:
        return f.read()


def write_all(files):
    """Writes each file through a temporary name, so none is ever half written."""
    for path, data in files.items():
        os.makedirs(os.path.dirname(path), exist_ok=True)
        temporary = path + ".new"
        with open(temporary, "wb") as target:
            target.write(data)
        os.replace(temporary, path)


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--shipped", default=os.path.join(REPO_DIR, "shipped"),
                        help="folder for the shipped files (default: shipped/)")
    parser.add_argument("--report", default=os.path.join(TOOLS_DIR, "data_report.txt"),
                        help="where the report goes (default: tools/data_report.txt)")
    parser.add_argument("--preview", default=os.path.join(TOOLS_DIR, "preview"),
                        help="folder for the preview pictures (default: tools/preview/)")
    parser.add_argument("--tz-lookup", default=os.path.join(TOOLS_DIR, ".tz-lookup"),
                        help="npm prefix that holds @photostructure/tz-lookup (default: tools/.tz-lookup)")
    parser.add_argument("--year", type=int, default=REFERENCE_YEAR,
                        help=f"year to measure the zones in (default: {REFERENCE_YEAR})")
    return parser.parse_args()


def main():
    args = parse_arguments()
    versions = sources.versions()
    country_table = countries.country_table()
    zone_table = zones.zone_table(args.year)
    city_table = cities.city_table(zone_table, country_table, args.year)
    picture, dots = world_map.draw_world()
    world_map.check_markers_clear_of_lock(city_table)
    cities.check_positions(city_table)
    found = catalogue.build(zone_table, country_table, args.year, args.tz_lookup)
    versions["tz-lookup"] = found.lookup_version
    names = city_names.build(found.cities)
    shipped = {
        "country.dat": country_dat(country_table),
        "zones.dat": zones_dat(zone_table),
        "zones.tz": zones_tz(zone_table),
        "city.dat": city_dat(city_table),
        "cities.cat": catalogue.catalogue_bytes(found),
        **city_names.shipped_files(found.cities, names),
        "world.bmp": world_bmp(picture),
        "DATA-NOTICE.txt": data_notice(versions, city_table),
        # The map is LGPL-3 material: its licence texts travel with it.
        "LGPL-3.txt": licence_text("LGPL-3"),
        "GPL-3.txt": licence_text("GPL-3"),
    }
    files = {os.path.join(args.shipped, name): data for name, data in shipped.items()}
    files[args.report] = data_report(versions, args.year, country_table, zone_table, city_table, picture, dots,
                                     found, len(shipped["cities.cat"]), names)
    write_all(files)
    os.makedirs(args.preview, exist_ok=True)
    preview.save(picture, city_table, os.path.join(args.preview, "world_preview"))
    for path in files:
        print(f"wrote {os.path.relpath(path)}")
    print(f"preview in {os.path.relpath(args.preview)}/")


if __name__ == "__main__":
    try:
        main()
    except GeneratorError as err:
        sys.exit(f"make_shipped_data: {err}")
