"""One page of the career map, painted from the sky forward.

A page is larger than any screen shows: every screen sees its middle 1920 x 1080 units, a wide one
more to the sides and a tall one more above and below.
"""

import math
import random

import nature
from svg import (along_wave, at, circle, document, ellipse, line, mix, path, polygon, rect, shade,
                 tint, vertical_gradient, wave)

WIDTH, HEIGHT = 2560, 1440
HORIZON = 620
CROSSING = 960  # The road leaves one page and enters the next at this height.
ROAD_WIDTH = 84
STOP_XS = (560, 920, 1280, 1640, 2000)


class Page:
    def __init__(self, title, stop_heights):
        self.title = title
        self.stops = list(zip(STOP_XS, stop_heights))
        self.random = random.Random(title)
        self._route = [(-20, CROSSING), (200, CROSSING), *self.stops]
        self._route += [(WIDTH - 200, CROSSING), (WIDTH + 20, CROSSING)]
        self._painted = []
        self._standing = []
        # Ellipses that scattered scenery keeps out of: the road, the level icons and their stars.
        self._taken = [(x, y + 10, 78, 74) for x, y in along_wave(self._route)]
        self._taken += [(x, y - 10, 150, 150) for x, y in self.stops]

    def paint(self, *markup):
        """Adds flat artwork over what is painted so far and under all that stands."""
        self._painted += markup

    def sky(self, *colours):
        self.paint(vertical_gradient("sky", 120, HORIZON, colours))
        self.paint(rect(0, 0, WIDTH, HORIZON + 40, "url(#sky)"))

    def sun(self, x, y, radius, colour):
        for spread, opacity in ((2.1, 0.1), (1.5, 0.18), (1, None)):
            self.paint(circle(x, y, radius * spread, colour, opacity))

    def stars(self):
        for _ in range(150):
            x, y = self.random.randrange(WIDTH), self.random.randrange(HORIZON - 120)
            self.paint(circle(x, y, self.random.choice((1.5, 2, 3)), "#FFFFFF", 0.75))

    def clouds(self, colour="#FFFFFF"):
        for i, x in enumerate(range(180, WIDTH, 310)):
            y = (370, 130, 330, 210)[i % 4] + self.random.uniform(-30, 30)
            self.paint(at(x, y, nature.cloud(colour), self.random.uniform(0.6, 1.15), i % 3 == 0))

    def _rolling(self, y, rise, spacing):
        start = -self.random.randrange(spacing)
        return [
            (x, y - rise * self.random.uniform(*((0.65, 1) if i % 2 else (0, 0.25))))
            for i, x in enumerate(range(start, WIDTH + spacing, spacing))
        ]

    def hills(self, y, rise, colour, spacing=380, growth=None, terraces=0):
        """A range of hills standing on `y`, with small copies of `growth` along the crest."""
        crest = self._rolling(y, rise, spacing)
        self.paint(path(f"{wave(crest)} V{HORIZON + 40} H{crest[0][0]}Z", colour))
        for row in range(1, terraces + 1):
            contour = [(x, top + row * 24) for x, top in crest]
            self.paint(line(wave(contour), shade(colour, 0.14), 10, dashes="70 16"))
        for x, top in along_wave(crest, 9) if growth else ():
            if self.random.random() < 0.4:
                self.paint(at(x, top + 14, growth, self.random.uniform(0.2, 0.32)))

    def mountains(self, height, colour, cap=None, spacing=330):
        xs = list(range(-60, WIDTH + spacing, spacing))
        self.random.shuffle(xs)
        for x in xs:
            scale = height * self.random.uniform(0.62, 1) / 300
            self.paint(at(x, HORIZON + 20, nature.peak(colour, cap), scale))

    def water(self, top, colour):
        """Open water from `top` down to wherever the ground begins."""
        self.paint(vertical_gradient("water", top, top + 160, (colour, tint(colour, 0.3))))
        self.paint(rect(0, top, WIDTH, 230, "url(#water)"))
        for _ in range(70):
            x, y = self.random.randrange(WIDTH), top + self.random.randrange(12, 170)
            self.paint(line(f"M{x} {y} h{self.random.randrange(16, 60)}", "#FFFFFF", 3, 0.4))

    def ground(self, far, near, top=HORIZON, shore=None):
        """Rolling land in bands, from the colour `far` at `top` to `near` at the bottom."""
        bands = 5
        edges = [
            self._rolling(top + (HEIGHT - 80 - top) * (i / bands) ** 1.15 + 20, 24 + 16 * i, 430)
            for i in range(bands)
        ]
        if shore:
            self.paint(line(wave(edges[0]), shore, 56, 0.45), line(wave(edges[0]), shore, 22))
        # Each band stops just under the next: filling hidden pixels is what makes a page slow.
        floors = [max(y for _, y in edge) + 2 for edge in edges[1:]] + [HEIGHT]
        for i, (edge, floor) in enumerate(zip(edges, floors)):
            colour = mix(far, near, i / (bands - 1))
            self.paint(path(f"{wave(edge)} V{floor:.0f} H{edge[0][0]}Z", colour))
        self._land_top = top + 36

    def road(self, surface, edge, markings, ends=False):
        """The road through the five stops; with `ends` it goes no further than the last."""
        route = self._route[:-2] if ends else self._route
        self.paint(
            line(wave([(x, y + 10) for x, y in route]), shade(edge, 0.3), ROAD_WIDTH + 20),
            line(wave(route), edge, ROAD_WIDTH + 20),
            line(wave(route), surface, ROAD_WIDTH),
            line(wave(route), markings, 8, dashes="24 30"),
        )

    def pond(self, x, y, radius, colour, bank):
        for grow, fill in ((14, bank), (0, colour)):
            self.paint(
                ellipse(x, y, radius + grow, radius * 0.3 + grow * 0.7, fill),
                ellipse(x + radius * 0.4, y + radius * 0.14, radius * 0.7 + grow,
                        radius * 0.25 + grow * 0.7, fill),
            )
        ripples = f"M{x - radius * 0.6:.0f} {y} h50 m40 26 h70 m-10 -44 h46 m30 40 h30"
        self.paint(line(ripples, "#FFFFFF", 4, 0.55))
        self.keep_clear(x + radius * 0.1, y + 20, radius * 1.25, radius * 0.4 + 40)

    def beam(self, x, y, lean, colour):
        """A searchlight shining up from (x, y)."""
        spot = [(x, y), (x + lean - 110, 0), (x + lean + 110, 0)]
        self.paint(path(polygon(spot), colour, 0.13))

    def keep_clear(self, x, y, rx, ry):
        self._taken.append((x, y, rx, ry))

    def place(self, x, y, drawing, scale=1, flip=False, room=90):
        """Stands a drawing on the ground; scattered scenery keeps `room` of its units away."""
        self._standing.append((y, at(x, y, drawing, scale, flip)))
        self.keep_clear(x, y - room * scale * 0.3, room * scale + 20, room * scale * 0.7 + 24)

    def lay(self, x, y, drawing, scale=1):
        """Lays a cricket ground flat on the land."""
        self.paint(at(x, y, drawing, scale))
        self.keep_clear(x, y, 250 * scale, 110 * scale)

    def scatter(self, count, *drawings, scale=1, height=0, room=34):
        """Stands up to `count` drawings on free ground, larger toward the front.

        A drawing `height` units tall stands only where its top hides nothing either.
        """
        crowd = []
        for _ in range(count * 30):
            x, y = self.random.uniform(0, WIDTH), self.random.uniform(self._land_top, HEIGHT + 40)
            nearness = (y - HORIZON) / (HEIGHT - HORIZON)
            size = scale * (0.55 + 0.62 * nearness) * self.random.uniform(0.85, 1.15)
            apart = all(math.hypot(x - cx, y - cy) > 2 * room * size for cx, cy, _ in crowd)
            outline = ((0, 0), (0, 0.45), (0, 0.95), (-0.4, 0.75), (0.45, 0.75))
            reach = height * size
            if apart and all(self._is_free(x + dx * reach, y - dy * reach) for dx, dy in outline):
                self._standing.append((y, at(x, y, self.random.choice(drawings), size)))
                crowd.append((x, y, room * size))
                if len(crowd) == count:
                    break
        self._taken += [(x, y, radius, radius / 2) for x, y, radius in crowd]

    def drift(self, count, drawing):
        """Snow, leaves or petals in the air, in front of everything."""
        for _ in range(count):
            x, y = self.random.uniform(0, WIDTH), self.random.uniform(0, HEIGHT)
            size, turn = self.random.uniform(0.6, 1.2), self.random.randrange(180)
            self._standing.append((math.inf, at(x, y, drawing, size, turn=turn)))

    def _is_free(self, x, y):
        return all(math.hypot((x - cx) / rx, (y - cy) / ry) > 1 for cx, cy, rx, ry in self._taken)

    def svg(self):
        standing = [markup for _, markup in sorted(self._standing, key=lambda item: item[0])]
        return document(WIDTH, HEIGHT, "".join(self._painted + standing))
