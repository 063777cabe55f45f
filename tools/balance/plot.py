"""Draws the win rates and the length of a win against the level, as SVG."""

from careers import LEVELS
from targets import WIN_TARGETS

WIDTH, HEIGHT = 960, 620
LEFT, RIGHT = 64, 870
NAVY, GRID, MUTED = "#0E1B3D", "#1D3570", "#A9BCE8"
COLOURS = {"expert": "#2FBF71", "casual": "#FFC531", "novice": "#43CFFF", "monkey": "#E5484D"}

# A line is the mean of the levels that lie this near.
SMOOTHING = 2
NAME_SPACING = 16
MAKER = "<!-- Drawn by tools/balance/run.py. -->"


def x_of(level):
    return round(LEFT + (level - 0.5) / len(LEVELS) * (RIGHT - LEFT), 1)


def text(x, y, words, anchor="start", colour=MUTED, size=13):
    style = f'text-anchor="{anchor}" fill="{colour}" font-size="{size}"'
    return f'<text x="{x}" y="{y}" {style}>{words}</text>'


class Panel:
    """A chart over the levels, whose scale runs from 0 at `bottom` to the last tick at `top`."""

    def __init__(self, title, top, bottom, ticks, tick_format):
        self.name_y = HEIGHT
        self.top, self.bottom, self.most = top, bottom, ticks[-1]
        self.shapes = [text(LEFT, top - 18, title, colour="white", size=17)]
        for tick in ticks:
            y = self.y_of(tick)
            self.shapes.append(f'<path d="M{LEFT} {y}H{RIGHT}" stroke="{GRID}"/>')
            self.shapes.append(text(LEFT - 10, y + 4, tick_format.format(tick), "end"))
        for level in [1, *LEVELS[4::5]]:
            self.shapes.append(text(x_of(level), bottom + 22, level, "middle"))
        self.shapes.append(text(RIGHT + 14, bottom + 22, "level"))

    def y_of(self, value):
        return round(self.bottom - value / self.most * (self.bottom - self.top), 1)

    def add_target(self, target):
        left, right = x_of(target.levels[0] - 0.5), x_of(target.levels[-1] + 0.5)
        outline = f"M{left} {self.y_of(target.least)}H{right}V{self.y_of(target.most)}H{left}Z"
        self.shapes.append(f'<path d="{outline}" fill="{COLOURS[target.player]}" opacity="0.18"/>')

    def add_player(self, player, values):
        """`values` is by level, and may leave levels out. Add the lowest line first."""
        colour = COLOURS[player]
        dot = f'r="2.5" fill="{colour}" opacity="0.6"'
        line = f'fill="none" stroke="{colour}" stroke-width="2.5"'
        points = []
        for level, value in values.items():
            near = [other for at, other in values.items() if abs(at - level) <= SMOOTHING]
            x, y = x_of(level), self.y_of(sum(near) / len(near))
            points.append(f"{x},{y}")
            self.shapes.append(f'<circle cx="{x}" cy="{self.y_of(value)}" {dot}/>')
        self.shapes.append(f'<polyline points="{" ".join(points)}" {line}/>')
        self.name_y = min(y + 4, self.name_y - NAME_SPACING)
        self.shapes.append(text(RIGHT + 14, self.name_y, player, colour=colour, size=15))


def plot(sample):
    wins = Panel("Matches won (targets shaded)", 56, 336, [0, 0.25, 0.5, 0.75, 1], "{:.0%}")
    for target in WIN_TARGETS:
        if target.player in COLOURS:
            wins.add_target(target)
    for player in reversed(COLOURS):
        wins.add_player(player, {level: sample.of(player, [level]).win_rate() for level in LEVELS})

    minutes = Panel("Minutes that a win takes", 420, 580, [0, 2, 4, 6, 8], "{}")
    for player in ["expert", "casual"]:
        won = {level: sample.of(player, [level]).wins() for level in LEVELS}
        lengths = {level: his.mean("minutes") for level, his in won.items() if his.matches}
        minutes.add_player(player, lengths)

    view = f'viewBox="0 0 {WIDTH} {HEIGHT}" font-family="Inter, sans-serif"'
    opening = f'<svg xmlns="http://www.w3.org/2000/svg" {view}>'
    card = f'<rect width="{WIDTH}" height="{HEIGHT}" rx="16" fill="{NAVY}"/>'
    return "\n".join([opening, MAKER, card, *wins.shapes, *minutes.shapes, "</svg>\n"])
