"""The other names a city is known by, from GeoNames' alternatenames column.

GeoNames gives a large city a few hundred names: every language's spelling,
airport codes, transliterations in lower case, and long forms such as
"Lungsod ng München". The catalogue keeps the ones people type:

- names in Latin letters that begin with a capital (the usual English and
  European forms: Kyiv, München, Bombay, Xi'an), leaving out the lower-case
  transliterations and the short all-capital codes (MUC, BOM);
- names in the scripts of the city's own country (Москва in Russia, 東京 in
  Japan), taken from the languages GeoNames' countryInfo.txt lists for it;
- one spelling of each name as the program compares names (accents and case
  aside), the one with the most accented letters, so that the name shown is
  the one written with its accents;
- no name that holds the city's main name or another kept name: a search
  finds the shorter one, and the longer forms only cost room.

Each name is UTF-8; none holds a comma or a tab, so the names of a city are
stored joined by commas, as GeoNames joins them.
"""

import os
import unicodedata

COUNTRY_INFO_FILE = "/usr/share/libtimezonemap/ui/countryInfo.txt"

# Scripts by Unicode's name prefix of their letters, for the languages
# countryInfo.txt names; a language not here writes in Latin letters.
LANGUAGE_SCRIPTS = {
    "ru": "CYRILLIC", "uk": "CYRILLIC", "be": "CYRILLIC", "bg": "CYRILLIC", "sr": "CYRILLIC",
    "mk": "CYRILLIC", "kk": "CYRILLIC", "ky": "CYRILLIC", "tg": "CYRILLIC", "mn": "CYRILLIC",
    "tt": "CYRILLIC", "ba": "CYRILLIC", "cv": "CYRILLIC",
    "el": "GREEK", "ja": "CJK HIRAGANA KATAKANA", "zh": "CJK", "ko": "HANGUL",
    "ar": "ARABIC", "fa": "ARABIC", "ur": "ARABIC", "ps": "ARABIC", "ug": "ARABIC", "ku": "ARABIC",
    "sd": "ARABIC", "ks": "ARABIC", "he": "HEBREW", "yi": "HEBREW", "th": "THAI",
    "hi": "DEVANAGARI", "mr": "DEVANAGARI", "ne": "DEVANAGARI", "sa": "DEVANAGARI", "kok": "DEVANAGARI",
    "bn": "BENGALI", "as": "BENGALI", "ka": "GEORGIAN", "hy": "ARMENIAN", "am": "ETHIOPIC",
    "ti": "ETHIOPIC", "km": "KHMER", "lo": "LAO", "my": "MYANMAR", "si": "SINHALA", "ta": "TAMIL",
    "te": "TELUGU", "kn": "KANNADA", "ml": "MALAYALAM", "gu": "GUJARATI", "pa": "GURMUKHI",
    "or": "ORIYA", "dv": "THAANA", "bo": "TIBETAN", "dz": "TIBETAN",
}

# Letters the decomposition leaves whole, spelt as the program's comparison spells them.
SPELT = {"ß": "ss", "Æ": "AE", "æ": "ae", "Ø": "O", "ø": "o", "Ł": "L", "ł": "l", "Þ": "TH", "þ": "th",
         "Đ": "D", "đ": "d", "Ð": "D", "ð": "d", "Œ": "OE", "œ": "oe", "’": "'", "‘": "'"}

LONGEST_CODE = 4   # all-capital names up to this many letters are codes, not names


def country_scripts(path=COUNTRY_INFO_FILE):
    """Country code -> the scripts its languages write in (Latin left out)."""
    scripts = {}
    if not os.path.exists(path):
        return scripts
    with open(path, encoding="utf-8") as source:
        for line in source:
            if line.startswith("#"):
                continue
            fields = line.rstrip("\n").split("\t")
            if len(fields) < 16:
                continue
            found = set()
            for language in fields[15].split(","):
                found.update(LANGUAGE_SCRIPTS.get(language.split("-")[0], "").split())
            scripts[fields[0]] = found
    return scripts


def script_of(letter):
    try:
        return unicodedata.name(letter).split()[0]
    except ValueError:
        return "?"


def fold(text):
    """The name as the program compares it, near enough to tell spellings apart."""
    text = "".join(SPELT.get(c, c) for c in text)
    return "".join(c for c in unicodedata.normalize("NFKD", text) if not unicodedata.combining(c)).upper()


def accents(text):
    return sum(1 for c in text if ord(c) > 127)


def wanted(name, country_scripts_of_city):
    if not name or "," in name or "\t" in name or any(c.isdigit() for c in name) or " - " in name:
        return False
    letters = [c for c in name if c.isalpha()]
    if not letters:
        return False
    scripts = {script_of(c) for c in letters}
    if scripts == {"LATIN"}:
        return letters[0].isupper() and not (name.isupper() and len(letters) <= LONGEST_CODE)
    return scripts <= country_scripts_of_city


def alternate_names(main_name, column, scripts_of_city):
    """The names of GeoNames' comma-separated column the catalogue keeps, in its order."""
    by_fold = {}
    for name in column.split(",") if column else []:
        name = name.strip()
        if not wanted(name, scripts_of_city):
            continue
        key = fold(name)
        if key not in by_fold or accents(name) > accents(by_fold[key]):
            by_fold[key] = name
    main = fold(main_name)
    keys = [key for key in by_fold if main not in key]
    return [by_fold[key] for key in keys if not any(other != key and other in key for other in keys)]
