"""The country names of country.dat, from iso-codes' ISO 3166-1 list.

ISO 3166-1 has 249 entries and the program's table holds 240; a file that
fills it shows "Countries limit reached!" at every start, so at most 239 are
shipped. Left out are the seven entries without a permanent population and
the three dependent territories with the fewest inhabitants.

Kosovo, which ISO 3166-1 does not list, has a row of its own: the row that
Christmas Island (about 1,500 inhabitants, an Australian territory) held.
Taking over that row, instead of inserting Kosovo in alphabetical order,
keeps the index of every other country as it was, so the cities in a user's
own "city.dat" keep their countries.
"""

import json
import unicodedata

from .errors import GeneratorError

ISO_3166_JSON = "/usr/share/iso-codes/json/iso_3166-1.json"
MAX_COUNTRIES = 239

LEFT_OUT = {
    "AQ": "Antarctica: research stations only, no permanent population",
    "BV": "Bouvet Island: uninhabited",
    "GS": "South Georgia and the South Sandwich Islands: no permanent population",
    "HM": "Heard Island and McDonald Islands: uninhabited",
    "IO": "British Indian Ocean Territory: military staff only, no permanent population",
    "TF": "French Southern Territories: research staff only, no permanent population",
    "UM": "United States Minor Outlying Islands: no permanent population",
    "PN": "Pitcairn: a few dozen inhabitants",
    "CC": "Cocos (Keeling) Islands: about 600 inhabitants",
    "TK": "Tokelau: about 1,500 inhabitants",
}

# Names people write, where ISO's list puts a qualifier first or adds a formal one.
SHORT_NAMES = {
    "BN": "Brunei",
    "CD": "Congo (Democratic Republic)",
    "CG": "Congo (Republic)",
    "FM": "Micronesia",
    "PS": "Palestine",
    "RU": "Russia",
    "VA": "Vatican City",
    "VG": "British Virgin Islands",
    "VI": "U.S. Virgin Islands",
}


# Rows given to a country ISO does not list: code of the row's former holder -> (code, name).
TAKEN_OVER = {
    "CX": ("XK", "Kosovo"),
}


def sort_key(name):
    """Alphabetical with accents ignored, so that Åland sorts under A."""
    plain = unicodedata.normalize("NFKD", name)
    return ("".join(c for c in plain if not unicodedata.combining(c)).casefold(), name)


def country_table(path=ISO_3166_JSON):
    """(alpha-2 code, name) pairs in file order, alphabetical by name."""
    with open(path, encoding="utf-8") as source:
        entries = json.load(source)["3166-1"]
    codes = {entry["alpha_2"] for entry in entries}
    unknown = sorted(set(LEFT_OUT) - codes)
    if unknown:
        raise GeneratorError(f"left-out codes not in ISO 3166-1 any more: {unknown}")
    countries = []
    for entry in entries:
        code = entry["alpha_2"]
        if code in LEFT_OUT:
            continue
        name = SHORT_NAMES.get(code) or entry.get("common_name") or entry["name"]
        countries.append((code, name))
    if len(countries) > MAX_COUNTRIES:
        raise GeneratorError(f"{len(countries)} countries; at most {MAX_COUNTRIES} fit")
    countries.sort(key=lambda pair: sort_key(pair[1]))
    return [TAKEN_OVER.get(code, (code, name)) for code, name in countries]
