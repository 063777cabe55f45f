"""Cricket grounds, from a rope on the sand to the stadium of the final."""

from nature import shadow
from props import FESTIVE, flag
from svg import at, circle, ellipse, line, on_ellipse, path, rect, shade, tint

GOLD = "#FFC531"


def player(kit, bat=False):
    drawing = (
        shadow(9)
        + line("M-4 0 L-2 -14 M4 0 L2 -14 M-8 -15 L-4 -25 H4 L8 -15", shade(kit, 0.08), 4.5)
        + line("M0 -15 V-24", kit, 10)
        + circle(0, -34, 5.5, "#C98A5B")
        + path("M-6 -35 A6 6 0 0 1 6 -35Z", "#1744A8")
    )
    return drawing + (line("M9 -16 L18 -32", "#B9772F", 5) if bat else "")


def oval(turf, kit="#FFFFFF", rope="#FFFFFF"):
    """A match in progress on a ground 420 units across, centred on the origin."""
    stumps = line("M-4 0 V-16 M0 0 V-16 M4 0 V-16", "#7A4A2B", 2)
    rings = "".join(
        ellipse(0, 0, 200 * size, 68 * size, tint(turf, 0.14) if i % 2 else turf)
        for i, size in enumerate((1, 0.84, 0.68, 0.52))
    )
    fielders = ((-130, -18), (20, -36), (140, -8), (-92, 4), (84, 2), (-40, 48), (100, 42))
    return (
        ellipse(0, 5, 216, 78, shade(turf, 0.16))
        + ellipse(0, 0, 206, 73, rope)
        + rings
        + path("M-66 -9 H66 L72 11 H-72Z", "#EDD9A0")
        + at(-62, 3, stumps) + at(62, 3, stumps)
        + "".join(at(x, y, player(kit)) for x, y in fielders)
        + at(-46, 5, player("#1F6FEB", bat=True))
    )


def floodlight(height):
    return (
        line(f"M0 0 V{-height}", "#A9B8E8", 7)
        + circle(0, -height - 14, 70, "#EAF4FF", 0.1) + circle(0, -height - 14, 48, "#EAF4FF", 0.16)
        + rect(-33, -height - 36, 66, 44, "#56659E", 6)
        + "".join(circle(x, y - height, 8, "#FFFFFF") for x in (-20, 0, 20) for y in (-24, -4))
    )


def stadium(random):
    """A full bowl 1100 units across, seen from above its near wall."""
    crowd = {colour: [] for colour in FESTIVE}
    for row in range(9):
        for seat in range(150):
            x, y = on_ellipse(350 + row * 20, 72 + row * 9.5, seat * 2.4 + row)
            crowd[random.choice(FESTIVE)].append(f"M{x:.0f} {y - 150 - row * 3:.0f} h6 v6 h-6Z")
    rim = [on_ellipse(535, 164, degrees) for degrees in range(15, 166, 15)]
    gates = [on_ellipse(520, 138, degrees) for degrees in range(198, 343, 9)]
    return (
        "".join(at(x, y, floodlight(150)) for x, y in ((-500, -220), (-250, -290), (250, -290), (500, -220)))
        + path("M-550 -176 L-524 -76 A524 142 0 0 0 524 -76 L550 -176Z", "#2A55B8")
        + "".join(at(x, y - 88, rect(-13, -40, 26, 44, "#FFD970", 12)) for x, y in gates)
        + "".join(at(x, y - 176, flag(FESTIVE[i % 5]), 0.5) for i, (x, y) in enumerate(rim))
        + ellipse(0, -170, 554, 170, GOLD)
        + ellipse(0, -178, 552, 168, "#F2F6FF")
        + ellipse(0, -176, 524, 154, "#22306E")
        + "".join(path(" ".join(seats), colour) for colour, seats in crowd.items())
        + ellipse(0, -146, 340, 84, "#43CFFF")
        + ellipse(0, -142, 332, 80, "#2FA85A")
        + at(0, -142, oval("#45C46A", "#FFC531"), 1.02)
    )


def trophy():
    return (
        circle(0, -150, 130, GOLD, 0.1) + circle(0, -150, 96, GOLD, 0.14)
        + rect(-70, -26, 140, 26, "#DDE5FF", 5) + rect(-50, -62, 100, 38, "#7A4318", 5)
        + rect(-24, -52, 48, 17, GOLD, 3)
        + line("M-46 -190 H-80 Q-82 -134 -30 -128 M46 -190 H80 Q82 -134 30 -128", "#E58A0B", 11)
        + path("M-10 -110 H10 Q10 -76 34 -62 H-34 Q-10 -76 -10 -110Z", "#E58A0B")
        + path("M-54 -212 H54 V-170 Q54 -108 0 -100 Q-54 -108 -54 -170Z", GOLD)
        + path("M26 -212 H54 V-170 Q54 -108 0 -100 Q30 -130 26 -212Z", "#F5A31B")
        + rect(-61, -220, 122, 14, "#FFF1A8", 7)
        + line("M-36 -192 Q-38 -150 -22 -130", "#FFFBE0", 7)
    )
