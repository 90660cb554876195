"""shipped/DATA-NOTICE.txt: where each shipped file comes from, and its licence."""

import textwrap

from . import projection

TEMPLATE = """\
Horavia's shipped data: sources and licences
============================================

These files were made by tools/make_shipped_data.py in Horavia's source tree
from the Debian packages named below. Rerun it to rebuild them.

country.dat
    Country names from ISO 3166-1 as packaged in iso-codes {iso-codes}
    (Debian package iso-codes), without the entries that have no permanent
    population and the three smallest dependent territories.
    iso-codes is distributed under the GNU Lesser General Public License,
    version 2.1 or later.

locale/<language>/LC_MESSAGES/horavia-names.mo
    The country names as shown in German, Spanish, French, Italian, Japanese
    and Brazilian Portuguese, from the translations of ISO 3166-1 in
    iso-codes {iso-codes} (Debian package iso-codes, LGPL-2.1 or later),
    made by tools/make_name_catalogues.py; a few short forms, and the zone
    names in each language, are Horavia's own.

zones.dat, city.dat
    Standard offsets, daylight-saving behaviour, city coordinates and country
    codes measured from the tz database, release {tz release} (Debian package
    tzdata {tzdata}). The tz database is in the public domain.
    The zone names, the choice of cities and the positions on the map are
    Horavia's own.
    {typed_cities}

cities.cat
    The world's cities of 15,000 people or more, with their first-level
    regions and a selection of their other names, from GeoNames
    (cities15000.txt with its alternate names, admin1Codes.txt and
    countryInfo.txt as packaged in libtimezonemap-data {libtimezonemap-data}).
    GeoNames, CC BY 4.0: the GeoNames data is licensed under the Creative
    Commons Attribution 4.0 International licence
    (https://creativecommons.org/licenses/by/4.0/). Horavia changed it: names
    that Windows-1252 cannot hold are given in GeoNames' ASCII spelling, each
    city carries a row of country.dat and zones.dat and a position on the
    map, only the other names in Latin letters or in its country's own
    scripts are kept (tools/shipped_data/alternate_names.py), and some tz zones were replaced with those of
    @photostructure/tz-lookup {tz-lookup} (CC0 1.0) where it finds that a city
    keeps other time; tools/data_report.txt lists every change.

cities.de.names, cities.es.names, cities.fr.names, cities.it.names,
cities.ja.names, cities.pt_BR.names
    The names of the catalogue's cities in German, Spanish, French, Italian,
    Japanese and Portuguese, from GeoNames' localised names as packaged in
    libgeonames-common {libgeonames-common} (Debian package
    libgeonames-common). GeoNames, CC BY 4.0: the GeoNames data is licensed
    under the Creative Commons Attribution 4.0 International licence
    (https://creativecommons.org/licenses/by/4.0/). Horavia changed it: only
    the catalogue's cities whose name differs from the catalogue's own are
    kept, each under its row of cities.cat, a qualifier GeoNames adds to tell
    places apart is left out, and the Portuguese names serve Brazilian
    Portuguese.

world.bmp
    Land, lakes and national borders from GSHHG, the Global Self-consistent,
    Hierarchical, High-resolution Geography Database by Paul Wessel and
    Walter H. F. Smith, version {gshhg} in its low resolution (Debian package
    gmt-gshhg-low {gmt-gshhg-low}), read through GMT {gmt} (Debian package gmt).
    Projection: Mercator, longitudes -180 to 180, latitudes {south} to {north},
    {width} x {height} pixels. Islands too small to fill a pixel are drawn as
    one pixel each.

    GSHHG is distributed under the GNU Lesser General Public License,
    version 3 or later. world.bmp is derived from it and is distributed under
    the same licence. You may redistribute it and/or modify it under the terms
    of that licence, as published by the Free Software Foundation. It is
    distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY;
    without even the implied warranty of MERCHANTABILITY or FITNESS FOR A
    PARTICULAR PURPOSE. See the GNU Lesser General Public License for more
    details; its text is in LGPL-3.txt beside this file, and the text of the
    GNU General Public License it builds on in GPL-3.txt.

translations/qtbase_<language>.qm
    The part of Qt's own translations that the window shows (its standard
    buttons, the edits' menus, the keys' names), kept by
    cmake/lean_qt_translation.py at build time from qtbase_<language>.qm of
    the Debian package qt6-translations-l10n. Copyright The Qt Company Ltd.,
    distributed under the GNU General Public License, version 3, with the
    Qt GPL Exception 1.0; its text is in GPL-3.txt beside this file.
"""


def gshhg_version(package_version):
    """Drops the Debian revision: package 2.3.7-6 holds GSHHG 2.3.7."""
    return package_version.rsplit("-", 1)[0] if "-" in package_version else package_version


def listed(names):
    return names[0] if len(names) == 1 else ", ".join(names[:-1]) + " and " + names[-1]


def typed_sentence(typed_city_names):
    """Names the cities whose coordinates were typed into the generator."""
    if not typed_city_names:
        return "Every city's coordinates come from the tz database."
    sentence = ("The coordinates of cities that share a tz zone with another were "
                "typed in from common knowledge: " + listed(typed_city_names) + ".")
    return textwrap.fill(sentence, width=78, initial_indent="    ", subsequent_indent="    ").lstrip()


def notice_text(versions, typed_city_names):
    return TEMPLATE.format(
        **versions,
        typed_cities=typed_sentence(typed_city_names),
        gshhg=gshhg_version(versions["gmt-gshhg-low"]),
        south=f"{projection.SOUTH_EDGE_LAT:.1f}",
        north=f"{projection.north_edge_lat():.1f}",
        width=projection.MAP_WIDTH,
        height=projection.MAP_HEIGHT,
    )


def notice_bytes(versions, typed_city_names):
    """The notice in UTF-8 with LF line ends: a file for people, not for the program."""
    return notice_text(versions, typed_city_names).encode("utf-8")
