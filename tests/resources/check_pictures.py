#!/usr/bin/env python3
"""Fails when code, a form or a style sheet names a picture that no manifest has, or when a path is listed twice."""
import re
import sys
from collections import Counter
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "resources"))
from render_pictures import read_manifest  # noqa: E402

FOLDERS = ["main", "src", "vesk_core", "vesk_widgets", "vesk_user", "resources"]
SUFFIXES = {".cpp", ".h", ".ui", ".qss"}

pictures = [picture for manifest in ROOT.glob("resources/pictures/*.txt") for picture, _ in read_manifest(manifest)]
known = [path for picture in pictures for path, _ in picture.variants()]
problems = [f"{path} is listed {count} times" for path, count in Counter(p.path for p in pictures).items() if count > 1]

for source in (path for folder in FOLDERS for path in (ROOT / folder).rglob("*") if path.suffix in SUFFIXES):
    for name in set(re.findall(r":/+(image/[\w@%./+-]*)", source.read_text())):
        # "%1" is filled in at run time, and a name without a suffix may be the start of several.
        pattern = re.sub(r"%\d", ".*", re.escape(name)) + ("" if name.endswith(".png") else ".*")
        if not any(re.fullmatch(pattern, path) for path in known):
            problems.append(f"{source.relative_to(ROOT)} names :/{name}, which no manifest has")

sys.exit("\n".join(sorted(problems)) or 0)
