"""cities.<language>.names: the catalogue's cities named in the user's language.

The source is GeoNames' localised names as Debian ships them in
libgeonames-common (CC BY 4.0): one gettext catalogue a language,
/usr/share/locale/<ll>/LC_MESSAGES/geonames.mo, whose keys are GeoNames ids
(and country and region codes, which are left out here) and whose texts are
the names. Debian's pt_BR catalogue is empty, so Brazilian Portuguese takes
the Portuguese one.

Each file keeps, for the catalogue's cities only, the name where it differs
from the catalogue's own; a name GeoNames gives with a qualifier ("Bethanien
(Lazarus)", "Amsterdam (New York, USA)") keeps the name proper, as the list
of found cities shows the region and country beside it anyway, unless the
catalogue's own name begins with it ("Frankfurt (Oder)", "Amsterdam").

The file, in UTF-8 with LF line ends (its reader is src/data/city_names.h,
which documents it too):

    Horavia city names 1
    <language>                    as Horavia names it: de, fr, es, it, pt_BR, ja
    <cities>                      the number of cities of the catalogue it was made for
    <N>                           then N lines, by catalogue row:
    row  name                     split by a tab
"""

import gettext
import os

from .errors import GeneratorError

LOCALE_DIR = "/usr/share/locale"
MAGIC = "Horavia city names 1"
# Horavia's language -> the catalogue of libgeonames-common that names its cities.
LANGUAGES = {"de": "de", "es": "es", "fr": "fr", "it": "it", "ja": "ja", "pt_BR": "pt"}


def file_name(language):
    return f"cities.{language}.names"


def read_names(source_language, locale_dir=LOCALE_DIR):
    """GeoNames id -> name, from one language's catalogue; country and region codes left out."""
    path = os.path.join(locale_dir, source_language, "LC_MESSAGES", "geonames.mo")
    try:
        with open(path, "rb") as source:
            found = gettext.GNUTranslations(source)._catalog
    except OSError as err:
        raise GeneratorError(f"city names: cannot read {path} (install libgeonames-common): {err}") from err
    return {int(key): text for key, text in found.items() if isinstance(key, str) and key.isdigit()}


def name_proper(text):
    """The name without a qualifier GeoNames adds to tell places apart."""
    for mark in (" (", ", "):
        if mark in text:
            text = text[:text.index(mark)]
    return text.strip()


def city_names(cities, names):
    """(row, name) for the catalogue's cities (in catalogue order) whose name differs."""
    rows = []
    for row, city in enumerate(cities):
        text = names.get(city.geoname_id)
        if text is None:
            continue
        if text == city.name:
            continue
        proper = name_proper(text)
        # What is left of a qualified name the catalogue's own name already holds
        # ("Frankfurt" of "Frankfurt (Oder)") would only be a vaguer name for it.
        if not proper or (proper != text and city.name.startswith(proper)) or proper == city.name:
            continue
        text = proper
        if any(c in text for c in "\t\n\r") or any(ord(c) < 32 for c in text):
            raise GeneratorError(f"city names: {text!r} of {city.name!r} cannot be stored")
        rows.append((row, text))
    return rows


def names_bytes(language, city_count, rows):
    lines = [MAGIC, language, str(city_count), str(len(rows))]
    lines += [f"{row}\t{text}" for row, text in rows]
    return "".join(line + "\n" for line in lines).encode("utf-8")


def build(cities, locale_dir=LOCALE_DIR):
    """Language -> its rows, every language checked to name some cities."""
    built = {}
    for language, source in LANGUAGES.items():
        rows = city_names(cities, read_names(source, locale_dir))
        if len(cities) >= 1000 and len(rows) < 100:
            raise GeneratorError(f"city names: only {len(rows)} {language} names for the catalogue's cities")
        built[language] = rows
    return built


def shipped_files(cities, built):
    return {file_name(language): names_bytes(language, len(cities), rows) for language, rows in built.items()}
