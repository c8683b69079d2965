#!/usr/bin/env python3
"""render_pictures.py OUTPUT.qrc MANIFEST...

Renders every picture of the manifests to a PNG beside OUTPUT.qrc and lists them there. README.md has the format.
"""
import hashlib
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

DRAWINGS = Path(__file__).resolve().parent / "drawings"
GLYPHS = Path("/usr/share/bootstrap-icons/svg")

COLOURS = {
    "accent": "#FF7D38",
    "accent-hover": "#FF9760",
    "accent-pressed": "#E86A26",
    "accent-tint": "#FFF2EB",
    "ink": "#333333",
    "grey": "#666666",
    "muted": "#999999",
    "disabled": "#C8C8C8",
    "line": "#E5E5E5",
    "paper": "#F5F5F5",
    "white": "#FFFFFF",
    "danger": "#F64848",
    "success": "#2DB86B",
    "info": "#128CF1",
}
OPTIONS = {"inset", "bg", "ring", "radius", "rotate", "opacity", "weight"}


def colour(name):
    if name in COLOURS or re.fullmatch(r"#[0-9A-Fa-f]{6}([0-9A-Fa-f]{2})?|none", name):
        return COLOURS.get(name, name)
    raise ValueError(f"unknown colour {name}")


@dataclass
class Picture:
    path: str
    width: int
    height: int
    drawing: str
    colour: str
    options: dict

    @staticmethod
    def parse(line):
        path, size, drawing, tint, *rest = line.split()
        options = dict(option.split("=") for option in rest)
        if options.keys() - OPTIONS:
            raise ValueError(f"unknown option {options.keys() - OPTIONS}")
        width, height = size.split("x")
        return Picture(path, int(width), int(height), drawing, colour(tint), options)

    def background(self):
        if "bg" not in self.options and "ring" not in self.options:
            return ""
        edge = 0.5 if "ring" in self.options else 0
        return (f'<rect x="{edge}" y="{edge}" width="{self.width - 2 * edge}" height="{self.height - 2 * edge}" '
                f'rx="{self.options.get("radius", min(self.width, self.height) / 2)}" '
                f'fill="{colour(self.options.get("bg", "none"))}" stroke="{colour(self.options.get("ring", "none"))}"/>')

    def foreground(self):
        if self.drawing == "none":
            return ""
        is_glyph = self.drawing.startswith("bi:")
        source = GLYPHS / f"{self.drawing[3:]}.svg" if is_glyph else DRAWINGS / f"{self.drawing}.svg"
        attributes, body = re.search(r"<svg([^>]*)>(.*)</svg>", source.read_text(), re.S).groups()
        attributes = re.sub(r'\s(width|height|class)="[^"]*"', "", attributes)
        if "weight" in self.options:
            attributes += f' stroke="currentColor" stroke-width="{self.options["weight"]}" overflow="visible"'
        inset = float(self.options.get("inset", 0))
        return (f'<g transform="rotate({self.options.get("rotate", 0)} {self.width / 2} {self.height / 2})">'
                f'<svg{attributes} x="{inset}" y="{inset}" width="{self.width - 2 * inset}" '
                f'height="{self.height - 2 * inset}" color="{self.colour}">{body}</svg></g>')

    def svg(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                f'width="{self.width}" height="{self.height}"><g opacity="{self.options.get("opacity", 1)}">'
                f'{self.background()}{self.foreground()}</g></svg>')

    def variants(self):
        """(resource path, zoom) pairs. Qt picks the "@2x" twin by itself on a scaled screen."""
        if "@2x" in self.path:
            return [(self.path, 1)]
        return [(self.path, 1), (self.path.removesuffix(".png") + "@2x.png", 2)]


def read_manifest(manifest):
    for number, line in enumerate(Path(manifest).read_text().splitlines(), 1):
        if line.strip() and not line.startswith("#"):
            try:
                picture = Picture.parse(line)
                yield picture, picture.svg()
            except (ValueError, OSError) as error:
                sys.exit(f"{manifest}:{number}: {error}")


def render(folder, svg, zoom):
    """Files are named by their content, so an unchanged picture is not rendered again."""
    target = folder / (hashlib.sha1(f"{zoom}{svg}".encode()).hexdigest() + ".png")
    if not target.exists():
        png = subprocess.run(["rsvg-convert", "--zoom", str(zoom)], input=svg.encode(), stdout=subprocess.PIPE,
                             check=True).stdout
        target.write_bytes(png)
    return target.name


def main(qrc, *manifests):
    folder = Path(qrc).parent
    folder.mkdir(parents=True, exist_ok=True)
    jobs = {}
    for manifest in manifests:
        for picture, svg in read_manifest(manifest):
            for path, zoom in picture.variants():
                if zoom == 1 or path not in jobs:
                    jobs[path] = (svg, zoom)
    distinct = list(set(jobs.values()))
    with ThreadPoolExecutor(4) as pool:
        files = dict(zip(distinct, pool.map(lambda job: render(folder, *job), distinct)))
    entries = "".join(f'<file alias="{path}">{files[job]}</file>\n' for path, job in sorted(jobs.items()))
    Path(qrc).write_text(f'<RCC><qresource prefix="/">\n{entries}</qresource></RCC>\n')


if __name__ == "__main__":
    main(*sys.argv[1:])
