#!/usr/bin/env python3
"""Draws the career map into assets/sprites/map/: the same pictures at every run.

Beside the pages it writes pages.json, which tells the game each page's title and where on it the
five level icons stand, in units from the page's centre with y up.
"""

import json
import random
from pathlib import Path

from nature import cloud
from page import CROSSING, HEIGHT, WIDTH
from pages import PAGES
from svg import at, document, line, rect

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "sprites" / "map"
BORDER_WIDTH = 400
CLOUD_TONES = ("#FFFFFF", "#D3E1FA", "#EAF1FF")


def border():
    """The bank of cloud between two pages, and the bridge that carries the road through it."""
    chance = random.Random("border")
    middle = BORDER_WIDTH / 2
    bank = "".join(rect(middle - half, 0, 2 * half, HEIGHT, "#DCE8FF", opacity=0.1) for half in range(190, 20, -10))
    bank += rect(middle - 24, 0, 48, HEIGHT, "#DCE8FF")
    for i, y in enumerate(range(30, HEIGHT + 80, 52)):
        x = middle + (-1) ** i * chance.uniform(15, 60)
        bank += at(x, y, cloud(CLOUD_TONES[i % 3]), chance.uniform(0.8, 1), flip=chance.random() < 0.5)
    railing = line("M-186 0 H186", "#7A4A2B", 30, dashes="12 48", cap="butt") + line("M-186 -12 H186", "#B9824A", 9)
    bridge = (
        rect(-194, -54, 388, 120, "#7A4A2B", 8)
        + line("M-190 0 H190", "#DDA96C", 104, dashes="28 4", cap="butt")
        + at(0, -62, railing)
        + at(0, 44, railing)
    )
    return document(BORDER_WIDTH, HEIGHT, bank + at(middle, CROSSING, bridge))


def main():
    index = []
    for draw in PAGES:
        page = draw()
        (FOLDER / f"{draw.__name__}.svg").write_text(page.svg())
        stops = [[x - WIDTH // 2, HEIGHT // 2 - y] for x, y in page.stops]
        index.append(json.dumps({"title": page.title, "picture": draw.__name__, "stops": stops}))
    (FOLDER / "border.svg").write_text(border())
    (FOLDER / "pages.json").write_text("[\n  " + ",\n  ".join(index) + "\n]\n")


if __name__ == "__main__":
    main()
