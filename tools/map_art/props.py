"""Vehicles, furniture and festivities. The origin of each is its foot."""

from nature import BARK, shadow
from svg import at, circle, ellipse, line, on_ellipse, path, rect, shade

FESTIVE = ("#E5484D", "#FFC531", "#1F6FEB", "#FFFFFF", "#2FBF71")


def flag(colour):
    return line("M0 0 V-84", "#EEF2FF", 5) + path("M2 -84 Q26 -88 52 -68 Q26 -62 2 -52Z", colour)


def bunting():
    pennants = "".join(
        at(x, -62 - x * x / 450, path("M-10 0 H10 L0 24Z", FESTIVE[i % 5]), turn=-x / 5)
        for i, x in enumerate(range(-78, 79, 26))
    )
    return line("M-96 0 V-84 M96 0 V-84", BARK, 6) + line("M-96 -82 Q0 -42 96 -82", "#FFFFFF", 2) + pennants


def fence(colour):
    posts = " ".join(f"M{x} 0 V-36" for x in range(-72, 73, 24))
    return line("M-80 -12 H80 M-80 -26 H80", shade(colour, 0.12), 5) + line(posts, colour, 8)


def balloon(colour, stripe):
    return (
        line("M-14 -40 L-9 -14 M14 -40 L9 -14", BARK, 2)
        + rect(-12, -16, 24, 18, BARK, 4)
        + path("M-15 -38 C-90 -100 -56 -160 0 -160 C56 -160 90 -100 15 -38Z", colour)
        + path("M-9 -38 C-50 -100 -34 -160 0 -160 C34 -160 50 -100 9 -38Z", stripe)
        + path("M-3 -38 C-18 -100 -12 -160 0 -160 C12 -160 18 -100 3 -38Z", colour)
    )


def sailboat(sail):
    return (
        ellipse(0, 2, 60, 6, "#FFFFFF", 0.5)
        + path("M-52 -18 H56 L36 2 H-40Z", "#8A3B2E")
        + path("M2 -24 V-124 Q44 -80 50 -24Z", "#FFFFFF")
        + path("M-4 -24 V-106 L-46 -24Z", sail)
    )


def parasol(colour):
    canopy = (
        line("M0 0 V-90", "#FFFFFF", 5)
        + path("M-62 -68 Q0 -140 62 -68Z", colour)
        + path("M-24 -68 Q-16 -98 0 -104 Q16 -98 24 -68Z", "#FFFFFF")
    )
    return shadow(56) + path("M10 -8 H70 L92 16 H28Z", shade(colour, 0.05)) + at(0, 0, canopy, turn=-10)


def sandcastle():
    walls = "M-44 0 V-40 h8 v7 h8 v-7 h8 V-24 H-14 V-58 h9 v7 h10 v-7 h9 V-24 H20 V-40 h8 v7 h8 v-7 h8 V0Z"
    return shadow(50) + at(0, -50, flag("#E5484D"), 0.35) + path(walls, "#D9A657") + rect(-7, -18, 14, 18, "#9A6A2E", 5)


def snowman():
    return (
        shadow(38)
        + line("M-18 -54 L-46 -70 M18 -54 L40 -48", BARK, 4)
        + at(42, -50, rect(-2, -8, 5, 20, "#1F6FEB") + rect(-7, 10, 15, 44, "#E2B66E", 4), turn=-8)
        + circle(0, -28, 31, "#C9DBF5") + circle(-3, -30, 27, "#FFFFFF")
        + circle(0, -72, 21, "#C9DBF5") + circle(-2, -73, 19, "#FFFFFF")
        + line("M-16 -55 Q0 -48 16 -55 M10 -52 L14 -34", "#E5484D", 8)
        + path("M-20 -82 A20 18 0 0 1 20 -82 H-32 v-4Z", "#1F6FEB")
        + circle(-8, -75, 2.5, "#2B3558") + circle(5, -75, 2.5, "#2B3558")
        + path("M-1 -71 L-18 -66 L-1 -64Z", "#F5821F")
    )


def cable_car(colour):
    return (
        line("M0 0 V30", "#2B3558", 4)
        + rect(-32, 28, 64, 54, colour, 12)
        + rect(-24, 38, 21, 20, "#DFF3FF", 4) + rect(3, 38, 21, 20, "#DFF3FF", 4)
    )


def train():
    wheels = "".join(circle(x, -9, 10, "#2B2540") for x in (-34, 0, 34))
    carriages = "".join(
        at(x, 0, rect(-50, -58, 100, 46, paint, 5) + rect(-54, -64, 108, 9, "#2B2540", 4)
           + line("M-38 -40 H40", "#FFE9B0", 16, dashes="18 11", cap="butt") + wheels)
        for x, paint in ((-112, "#1F8A8A"), (-224, "#F2B134"), (-336, "#1F8A8A"))
    )
    steam = "".join(circle(30 - i * 34, -96 - i * 9, 12 + i * 4, "#FFF3E2", 0.9 - i * 0.17) for i in range(5))
    return (
        steam + carriages
        + rect(26, -80, 16, 34, "#2B2540") + rect(-20, -52, 76, 40, "#3A3560", 14)
        + rect(-50, -72, 42, 60, "#D8433F", 4) + rect(-41, -62, 22, 20, "#FFE9B0") + wheels
    )


def lamp():
    return (
        ellipse(0, 0, 62, 17, "#FFD970", 0.16)
        + line("M0 0 V-96", "#8E9BD0", 5)
        + circle(0, -102, 34, "#FFD970", 0.13) + circle(0, -102, 21, "#FFD970", 0.25)
        + circle(0, -102, 11, "#FFF3C4")
    )


def lantern():
    return (
        shadow(24)
        + line("M0 0 V-92 H26 V-82", "#6B2A35", 5)
        + ellipse(26, -64, 16, 19, "#F0533F") + ellipse(26, -64, 7, 19, "#FF9A5C")
        + line("M26 -44 V-34", "#FFC531", 3)
    )


def footbridge():
    posts = " ".join(f"M{x} {x * x / 200 - 34:.0f} v-28" for x in range(-80, 81, 32))
    return line("M-86 4 Q0 -72 86 4", "#A52F35", 13) + line(f"M-86 -26 Q0 -102 86 -26 {posts}", "#E5484D", 6)


def car(paint):
    return (
        path("M44 -20 L130 -34 V2Z", "#FFF3C4", 0.22)
        + path("M-46 -8 V-26 L-32 -30 L-22 -48 H14 L28 -30 L46 -25 V-8Z", paint)
        + path("M-24 -30 L-18 -43 H11 L21 -30Z", "#1B2658")
        + circle(-26, -7, 9, "#0B1030") + circle(26, -7, 9, "#0B1030")
    )


def firework(colour):
    def sparks(inner, outer, offset):
        ends = ((on_ellipse(inner, inner, a), on_ellipse(outer, outer, a)) for a in range(offset, 360, 24))
        return " ".join(f"M{x0:.0f} {y0:.0f} L{x1:.0f} {y1:.0f}" for (x0, y0), (x1, y1) in ends)

    return (
        line(sparks(44, 84, 0), colour, 5)
        + line(sparks(16, 48, 12), "#FFF3C4", 3)
        + line(sparks(96, 98, 12), colour, 6)
    )
