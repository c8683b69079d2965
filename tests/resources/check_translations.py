#!/usr/bin/env python3
"""Fails when a catalogue of a language that the program offers misses a text of the code, leaves a message
unfinished, gives a translation whose placeholders, markup or outer blanks and line feeds differ from the source, or
has a text that ends in a sign after a breakable space, which a wrapping label would leave alone on the last line.
A text whose note to translators begins with FREE_BREAKS breaks its lines where its own words need it: the line feeds
of its source are where the English needs them.

check_translations.py LUPDATE: the catalogues are first brought up to date, in a copy, with the same scan as the build's
update_translations target, so that a text added to the code without a translation is caught too."""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
FOLDER = ROOT / "resources" / "translations"

MAIN = {"Dutch": "nl", "French": "fr", "German": "de", "Italian": "it", "Polish": "pl", "Spanish": "es"}
CATALOGUES = {f"lang_{name}.ts": (code, ["main", "src", "vesk_core"]) for name, code in MAIN.items()}
WIDGETS = [folder for folder in ("vesk_widgets", "vesk_user") if (ROOT / folder).is_dir()]
CATALOGUES.update({f"vesk_widgets_{code}.ts": (code, WIDGETS) for code in [*MAIN.values(), "en"]})


FREE_BREAKS = "Line breaks are free"

# A sign that closes a text, such as the arrow of a link. Before it stands a no-break space, or none.
LONE_SIGN = re.compile(r"\S[ \t]+(>|»|…|\.\.\.|[!?:;])$")


def marks(text):
    """What a translation must carry over unchanged."""
    return {
        "placeholders": sorted(re.findall(r"%L?\d+", text)),
        "ampersands": text.count("&&"),
        "tags": re.findall(r"</?[a-zA-Z][^>]*>", text),
        "line feeds": text.count("\n"),
        "leading blanks": re.match(r"[ \t\n]*", text).group(),
        "trailing blanks": re.search(r"[ \t\n]*$", text).group(),
    }


def check(path, code):
    problems = []
    root = ET.parse(path).getroot()
    if root.get("language") != code:
        problems.append(f"{path.name}: language is {root.get('language')}, not {code}")
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            where = f"{path.name} [{name}] {source!r}"
            if LONE_SIGN.search(source):
                problems.append(f"{where}: the source leaves its last sign alone after a breakable space")
            if translation is None or translation.get("type") or not translation.text:
                state = translation.get("type") if translation is not None else None
                problems.append(f"{where}: {state or 'empty'}")
                continue
            if LONE_SIGN.search(translation.text):
                problems.append(f"{where}: {translation.text!r} leaves its last sign alone after a breakable space")
            free_breaks = (message.findtext("extracomment") or "").startswith(FREE_BREAKS)
            for what, expected in marks(source).items():
                if what == "line feeds" and free_breaks:
                    continue
                found = marks(translation.text)[what]
                if found != expected:
                    problems.append(f"{where}: {what} {found!r} in place of {expected!r}")
    return problems


def main():
    lupdate = sys.argv[1]
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        for name, (code, folders) in sorted(CATALOGUES.items()):
            copy = Path(scratch) / name
            shutil.copy(FOLDER / name, copy)
            # Without -no-obsolete: a text that left the code is not a fault, only one that has no translation.
            subprocess.run([lupdate, "-silent", "-locations", "none", "-I", ".", "-I", "src", *folders, "-ts", str(copy)],
                           cwd=ROOT, check=True)
            problems += [p for p in check(copy, code) if not p.endswith(": obsolete") and not p.endswith(": vanished")]
    sys.exit("\n".join(problems) or 0)


main()
