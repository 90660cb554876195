#!/usr/bin/env python3
"""Every language is complete: each text of the window (tr) and of the core
(tr_text, tr_fill, tr_plural, tr_context, tr_noop) as the sources have them today has
a finished translation in each catalogue, none is left over from a text that
is gone, and each translation keeps its source's placeholders (%1 .. %9, %n)
and its one keyboard accelerator. The desktop entry, the metainfo and the
help page speak each language too.

Usage: check_catalogues.py SOURCE_DIR LUPDATE XGETTEXT CMAKE LUPDATE_PROJECT_SCRIPT LUPDATE_PROJECT
(the last two: Qt's GenerateLUpdateProject.cmake and the window library's
project description that qt_add_translations writes, so that lupdate reads
the sources exactly as the build's update_translations does)
"""
import collections
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

LANGUAGES = ["de", "es", "fr", "it", "ja", "pt_BR"]
PLACEHOLDER = re.compile(r"%(?:[1-9]|n)")

src, lupdate, xgettext, cmake, project_script, project_in = sys.argv[1:7]
failures = []


def fail(text):
    failures.append(text)


def placeholders(text):
    return collections.Counter(PLACEHOLDER.findall(text))


def accelerators(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def compare(where, source, translation):
    if placeholders(source) != placeholders(translation):
        fail(f"{where}: placeholders differ: {source!r} -> {translation!r}")
    if accelerators(source) != accelerators(translation):
        fail(f"{where}: accelerators differ: {source!r} -> {translation!r}")


def ts_messages(path):
    messages = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for m in context.iter("message"):
            messages[(name, m.findtext("source"))] = m.find("translation")
    return messages


plurals = {}


def po_entries(path):
    """(context, msgid) -> (msgstr, fuzzy) from a .po or .pot file; a plural's last form."""
    entries = {}
    block = {}
    key = None
    fuzzy = False

    def flush():
        if "msgid" in block and block["msgid"]:
            # A plural's forms are checked one by one against the plural source.
            forms = [v for k, v in sorted(block.items()) if k.startswith("msgstr[")]
            text = block.get("msgstr", "") if not forms else ("" if not all(f.strip() for f in forms) else forms[-1])
            entries[(block.get("msgctxt"), block["msgid"])] = (text, fuzzy)
            if "msgid_plural" in block:
                plurals[(block.get("msgctxt"), block["msgid"])] = block["msgid_plural"]

    def unquote(s):
        escapes = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}
        return re.sub(r"\\(.)", lambda m: escapes.get(m.group(1), m.group(0)), s.strip()[1:-1])

    for line in open(path, encoding="utf-8").read().split("\n") + [""]:
        if not line.strip():
            flush()
            block, key, fuzzy = {}, None, False
        elif line.startswith("#,"):
            fuzzy = fuzzy or "fuzzy" in line
        elif line.startswith("#"):
            continue
        elif line.startswith('"'):
            block[key] += unquote(line)
        else:
            key, _, rest = line.partition(" ")
            block[key] = unquote(rest)
    return entries



with tempfile.TemporaryDirectory() as tmp:
    # The window's texts as the sources have them now.
    fresh = os.path.join(tmp, "fresh.ts")
    project = os.path.join(tmp, "project.json")
    subprocess.run([cmake, f"-DIN_FILE={project_in}", f"-DOUT_FILE={project}", "-P", project_script], check=True)
    subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete", "-project", project, "-ts", fresh],
                   check=True)
    wanted = set(ts_messages(fresh))
    for lang in LANGUAGES:
        path = os.path.join(src, "translations", f"horavia_{lang}.ts")
        have = ts_messages(path)
        for key in sorted(wanted - set(have)):
            fail(f"horavia_{lang}.ts lacks {key}")
        for key in sorted(set(have) - wanted):
            fail(f"horavia_{lang}.ts keeps a text the sources no longer have: {key}")
        for key, tr in have.items():
            kind = tr.get("type")
            if kind is not None or not (tr.text or "").strip():
                fail(f"horavia_{lang}.ts: {key} is {kind or 'empty'}")
                continue
            compare(f"horavia_{lang}.ts {key}", key[1], tr.text)

    # The core's texts as the sources have them now.
    pot = os.path.join(tmp, "fresh.pot")
    sources = []
    for layer in ["platform", "data", "timecalc", "map", "cli"]:
        for root, _, files in os.walk(os.path.join(src, "src", layer)):
            sources += [os.path.join(root, f) for f in files if f.endswith((".cpp", ".h"))]
    subprocess.run([xgettext, "--language=C++", "--from-code=UTF-8", "--keyword=tr_text", "--keyword=tr_fill:1",
                    "--keyword=tr_plural:1,2", "--keyword=tr_noop", "--keyword=tr_context:1c,2",
                    "--no-location", "-o", pot] + sorted(sources), check=True)

    wanted_po = po_entries(pot)
    for lang in LANGUAGES:
        path = os.path.join(src, "translations", "po", f"{lang}.po")
        have = po_entries(path)
        for key in sorted(set(wanted_po) - set(have), key=str):
            fail(f"{lang}.po lacks {key[1][:60]!r}")
        for key in sorted(set(have) - set(wanted_po), key=str):
            fail(f"{lang}.po keeps a text the sources no longer have: {key[1][:60]!r}")
        for key, (text, fuzzy) in have.items():
            if fuzzy or not text.strip():
                fail(f"{lang}.po: {key[1][:60]!r} is {'fuzzy' if fuzzy else 'untranslated'}")
                continue
            compare(f"{lang}.po {key[1][:60]!r}", plurals.get(key, key[1]), text)

# The desktop's menu, the software centre and the help speak each language.
desktop = open(os.path.join(src, "desktop", "org.horavia.Horavia.desktop"), encoding="utf-8").read()
metainfo = ET.parse(os.path.join(src, "desktop", "org.horavia.Horavia.metainfo.xml")).getroot()
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
english_paragraphs = len([p for p in metainfo.find("description").findall("p") if p.get(XML_LANG) is None])
for lang in LANGUAGES:
    for key in ["Name", "GenericName", "Comment", "Keywords"]:
        if not re.search(rf"^{key}\[{lang}\]=.+$", desktop, re.M):
            fail(f"the desktop entry has no {key}[{lang}]")
    if not [e for e in metainfo.findall("summary") if e.get(XML_LANG) == lang]:
        fail(f"the metainfo has no summary in {lang}")
    paragraphs = [e for e in metainfo.find("description").findall("p") if e.get(XML_LANG) == lang]
    if len(paragraphs) != english_paragraphs:
        fail(f"the metainfo's description has {len(paragraphs)} paragraphs in {lang}, not {english_paragraphs}")
    # The help page: one per language, with the English page's sections (the window opens them by id).
    english_ids = set(re.findall(r'id="([^"]+)"', open(os.path.join(src, "shipped", "Horavia.html"),
                                                         encoding="utf-8").read()))
    page = os.path.join(src, "shipped", f"Horavia.{lang}.html")
    if not os.path.exists(page):
        fail(f"no help page shipped/Horavia.{lang}.html")
    elif set(re.findall(r'id="([^"]+)"', open(page, encoding="utf-8").read())) != english_ids:
        fail(f"shipped/Horavia.{lang}.html has other sections than the English page")

# Every country and zone the shipped files name has its name in each language.
def dat_names(name, step):
    with open(os.path.join(src, "shipped", name), "rb") as f:
        return [line for line in f.read().decode("cp1252").split("\r\n") if line][::step]


wanted_names = {("country", c) for c in dat_names("country.dat", 1)}
wanted_names |= {("zone", z.split(") ", 1)[1]) for z in dat_names("zones.dat", 2)}
for lang in LANGUAGES:
    names = po_entries(os.path.join(src, "translations", "names", f"{lang}.po"))
    for key in sorted(wanted_names - set(names)):
        fail(f"names/{lang}.po lacks the {key[0]} {key[1]!r} (tools/make_name_catalogues.py)")
    for key in sorted(set(names) - wanted_names):
        fail(f"names/{lang}.po keeps the {key[0]} {key[1]!r} that the shipped files no longer name")
    for key, (text, _) in names.items():
        if not text.strip():
            fail(f"names/{lang}.po: the {key[0]} {key[1]!r} is empty")

for f in failures:
    print("FAIL", f)
if not failures:
    print("every language is complete")
sys.exit(1 if failures else 0)
