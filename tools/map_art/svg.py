"""The few SVG shapes that the game's rasteriser draws, as functions that return markup."""

import math


def _number(value):
    return f"{round(value, 2):g}"


def _element(name, **attributes):
    written = " ".join(
        f'{key.replace("_", "-")}="{value if isinstance(value, str) else _number(value)}"'
        for key, value in attributes.items()
        if value is not None
    )
    return f"<{name} {written}/>\n"


def mix(first, second, amount):
    """The colour `amount` (0 to 1) of the way between two #RRGGBB colours."""
    channels = ((int(first[i : i + 2], 16), int(second[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02X}" for a, b in channels)


def shade(colour, amount=0.2):
    """Darker and cooler, as on the side away from the sun."""
    return mix(colour, "#1B1F55", amount)


def tint(colour, amount=0.25):
    """Lighter and warmer, as on the side toward the sun."""
    return mix(colour, "#FFFCE0", amount)


def rect(x, y, width, height, fill, radius=None, opacity=None):
    return _element(
        "rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, opacity=opacity
    )


def circle(x, y, radius, fill, opacity=None):
    return _element("circle", cx=x, cy=y, r=radius, fill=fill, opacity=opacity)


def ellipse(x, y, rx, ry, fill, opacity=None):
    return _element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, opacity=opacity)


def path(outline, fill, opacity=None):
    return _element("path", d=outline, fill=fill, opacity=opacity)


def line(outline, colour, width, opacity=None, dashes=None, cap="round"):
    return _element(
        "path",
        d=outline,
        fill="none",
        stroke=colour,
        stroke_width=width,
        stroke_linecap=cap,
        stroke_linejoin="round",
        stroke_dasharray=dashes,
        opacity=opacity,
    )


def at(x, y, body, scale=1, flip=False, turn=0):
    """Moves a drawing whose origin is at its foot."""
    transform = f"translate({x:.0f} {y:.0f})"
    if turn:
        transform += f" rotate({turn:.0f})"
    if scale != 1 or flip:
        transform += f" scale({_number(-scale if flip else scale)} {_number(scale)})"
    return f'<g transform="{transform}">\n{body}</g>\n'


def polygon(points):
    """The outline through the points, closed."""
    return "M" + " L".join(f"{x:.0f} {y:.0f}" for x, y in points) + "Z"


def wave(points):
    """The outline of a curve that passes through each point, left to right, level at each."""
    outline = f"M{points[0][0]:.0f} {points[0][1]:.0f}"
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        middle = (x0 + x1) / 2
        outline += f" C{middle:.0f} {y0:.0f} {middle:.0f} {y1:.0f} {x1:.0f} {y1:.0f}"
    return outline


def along_wave(points, steps=24):
    """Points on `wave(points)`."""
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        for step in range(steps):
            t = step / steps
            across = 1.5 * t * (1 - t) + t**3
            yield x0 + (x1 - x0) * across, y0 + (y1 - y0) * t * t * (3 - 2 * t)


def on_ellipse(rx, ry, degrees):
    """A point of an ellipse about the origin; 90 degrees is its top."""
    return rx * math.cos(math.radians(degrees)), -ry * math.sin(math.radians(degrees))


def vertical_gradient(name, top, bottom, colours):
    stops = "".join(
        _element("stop", offset=i / (len(colours) - 1), stop_color=colour)
        for i, colour in enumerate(colours)
    )
    return (
        f'<linearGradient id="{name}" gradientUnits="userSpaceOnUse" '
        f'x1="0" y1="{top}" x2="0" y2="{bottom}">\n{stops}</linearGradient>\n'
    )


def document(width, height, body):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}">\n'
        f"<!-- Drawn by tools/map_art/draw_map.py. -->\n{body}</svg>\n"
    )
