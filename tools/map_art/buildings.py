"""Buildings. The origin of each is the middle of its front wall's foot."""

from nature import shadow
from props import flag
from svg import at, circle, ellipse, line, path, rect, shade, tint

GLASS = "#5BA8DE"
LAMPLIGHT = "#FFD970"
TIMBER = "#7A4A2B"


def arch(x, foot, width, height, fill):
    half = width / 2
    return path(f"M{x - half:g} {foot} v{half - height:g} a{half:g} {half:g} 0 0 1 {width} 0 V{foot}Z", fill)


def cottage(wall, roof, window=GLASS):
    return (
        shadow(100)
        + rect(10, -66, 76, 66, shade(wall, 0.16))
        + path("M-76 0 V-66 L-30 -116 L16 -66 V0Z", wall)
        + rect(40, -138, 16, 34, "#A5563C")
        + path("M-30 -122 H54 L98 -62 H20Z", roof)
        + line("M-84 -62 L-30 -120 L20 -64", shade(roof), 9)
        + arch(-50, 0, 22, 42, TIMBER)
        + rect(-24, -46, 24, 24, window, 3)
        + rect(36, -46, 30, 24, window, 3)
        + circle(-30, -78, 8, window)
    )


def church():
    stone = "#EADFC8"
    return (
        shadow(120)
        + rect(-30, -76, 140, 76, shade(stone, 0.12))
        + path("M-30 -126 H90 L120 -72 H-30Z", "#66739B")
        + rect(-90, -160, 66, 160, stone)
        + path("M-98 -158 L-57 -270 L-16 -158Z", "#7684AE")
        + path("M-57 -270 L-16 -158 H-50Z", "#56628A")
        + circle(-57, -122, 16, "#FFFFFF")
        + line("M-57 -132 V-122 H-49", "#2B3558", 3)
        + arch(-57, 0, 30, 54, TIMBER)
        + "".join(arch(x, -20, 18, 40, GLASS) for x in (4, 42, 80))
    )


def windmill():
    sail = line("M0 0 V-112", TIMBER, 5) + rect(3, -112, 26, 84, "#FFF8E6")
    return (
        shadow(64)
        + path("M-48 0 L-28 -140 H28 L48 0Z", "#F6EBD4")
        + path("M10 -140 H28 L48 0 H20Z", "#D9C9AE")
        + arch(0, -136, 68, 40, "#C8503F")
        + arch(-6, 0, 24, 42, TIMBER)
        + "".join(at(0, -146, sail, turn=turn) for turn in range(30, 390, 90))
        + circle(0, -146, 8, TIMBER)
    )


def pavilion(roof):
    return (
        shadow(130)
        + rect(-110, -64, 220, 64, "#FFFFFF")
        + "".join(arch(x, -4, 28, 48, "#55709E") for x in range(-80, 81, 40))
        + line("M-108 -18 H-24 M24 -18 H108", "#FFFFFF", 5)
        + path("M-128 -60 L-92 -108 H92 L128 -60Z", roof)
        + at(0, -120, flag("#E5484D"), 0.6)
        + path("M-46 -60 L0 -122 L46 -60Z", "#FFFFFF")
        + line("M-50 -62 L0 -124 L50 -62", shade(roof), 8)
        + circle(0, -82, 11, "#FFC531")
    )


def beach_hut(paint):
    return (
        shadow(50)
        + path("M-38 0 V-66 L0 -98 L38 -66 V0Z", "#FFFFFF")
        + line("M-31 0 V-70 M31 0 V-70 M-10 0 V-88 M10 0 V-88", paint, 11, cap="butt")
        + rect(-14, -50, 28, 50, shade(paint, 0.35), 3)
        + line("M-45 -63 L0 -101 L45 -63", shade(paint), 10)
    )


def lighthouse():
    return (
        path("M-120 6 L-80 -30 L-20 -44 L70 -34 L124 6Z", "#8B8FA6")
        + path("M20 -40 L70 -34 L124 6 H50Z", "#6D7290")
        + path("M-36 -30 L-20 -210 H20 L36 -30Z", "#FFFFFF")
        + path("M-33 -62 L-30 -98 H30 L33 -62Z M-27 -134 L-24 -170 H24 L27 -134Z", "#E5484D")
        + path("M8 -210 H20 L36 -30 H16Z", "#1B1F55", 0.14)
        + rect(-16, -242, 32, 32, LAMPLIGHT)
        + rect(-29, -215, 58, 8, "#2B3558", 3)
        + path("M-25 -240 L0 -266 L25 -240Z", "#E5484D")
    )


def dome(colour):
    return (
        line("M0 -70 V-100", "#FFC531", 4)
        + path("M-36 0 C-62 -44 -12 -58 0 -82 C12 -58 62 -44 36 0Z", colour)
        + path("M0 -82 C12 -58 62 -44 36 0 H16 C34 -40 8 -56 0 -82Z", shade(colour, 0.14))
    )


def battlements(left, right, top, colour):
    return line(f"M{left} {top - 6} H{right}", colour, 14, dashes="15 11", cap="butt")


def tower(stone, height, roof):
    return (
        rect(-32, -height, 64, height, stone)
        + rect(12, -height, 20, height, shade(stone, 0.14))
        + at(0, -height - 6, roof)
        + rect(-39, -height - 8, 78, 14, tint(stone), 3)
        + arch(-4, 54 - height, 16, 32, shade(stone, 0.6))
    )


def stronghold(stone, roof):
    """A gatehouse and four towers, each under `roof`: a desert palace or a lakeside castle."""
    wall = shade(stone, 0.08)
    return (
        shadow(235)
        + "".join(at(x, 0, tower(wall, 170, roof), 0.9) for x in (-110, 110))
        + rect(-200, -84, 400, 84, wall)
        + battlements(-200, 200, -84, wall)
        + at(0, -146, roof, 1.35)
        + rect(-70, -146, 140, 146, stone)
        + rect(-76, -152, 152, 14, tint(stone), 3)
        + arch(0, 0, 76, 108, tint(stone))
        + arch(0, 0, 56, 94, shade(stone, 0.6))
        + "".join(arch(x, -26, 18, 36, shade(stone, 0.55)) for x in (-146, -104, 104, 146))
        + "".join(at(x, 2, tower(stone, 120, roof)) for x in (-210, 210))
    )


def spire(colour):
    return (
        at(0, -76, flag("#FFC531"), 0.4)
        + path("M-42 0 L0 -84 L42 0Z", colour)
        + path("M0 -84 L42 0 H14Z", shade(colour))
    )


def tent(cloth):
    return (
        shadow(80)
        + at(0, -96, flag("#FFC531"), 0.4)
        + path("M-70 0 L-60 -52 H60 L70 0Z", "#FFF3DC")
        + path("M-22 0 L0 -52 L22 0Z", "#5B2E2A")
        + path("M-74 -48 Q-24 -66 0 -102 Q24 -66 74 -48Z", cloth)
        + path("M-24 -48 Q-8 -70 0 -102 Q8 -70 24 -48Z", "#FFF3DC")
    )


def pagoda():
    storey = (
        rect(-54, -54, 108, 54, "#FFF3E2")
        + line("M-50 0 V-54 M50 0 V-54 M-20 0 V-54 M20 0 V-54", "#D8433F", 8, cap="butt")
        + rect(-16, -38, 32, 38, "#6B2A35")
        + path("M-102 -62 Q-60 -58 -40 -86 H40 Q60 -58 102 -62 Q92 -44 70 -44 H-70 Q-92 -44 -102 -62Z",
               "#3C4C7E")
    )
    storeys = ((0, 1), (-82, 0.84), (-150, 0.68), (-205, 0.52))
    return shadow(100) + line("M0 -240 V-286", "#FFC531", 6) + "".join(
        at(0, y, storey, scale) for y, scale in storeys
    )


def temple():
    stone = "#D8BE8E"
    steps = "".join(
        rect(-half, top, 2 * half, 32, stone) + rect(half * 0.55, top, half * 0.45, 32, shade(stone, 0.16))
        + rect(-half - 5, top - 3, 2 * half + 10, 8, tint(stone), 3)
        + "".join(arch(x, top + 27, 9, 17, shade(stone, 0.45)) for x in range(16 - half, half - 8, 24))
        for half, top in ((100, -32), (88, -64), (76, -96), (64, -128), (52, -160), (40, -192))
    )
    return shadow(120) + at(0, -192, dome("#FFC531"), 0.6) + steps + arch(0, 0, 42, 60, "#4A3A34")


def water_tower():
    return (
        shadow(56)
        + line("M-40 0 L-28 -100 M40 0 L28 -100 M-38 -10 L30 -90 M38 -10 L-30 -90", TIMBER, 6)
        + rect(-42, -170, 84, 72, "#B8734A", 5)
        + line("M-42 -150 H42 M-42 -118 H42", TIMBER, 4, cap="butt")
        + path("M-50 -168 L0 -202 L50 -168Z", "#66739B")
    )


def skyscraper(random, wall, lit):
    """A tower block of random build in which the share `lit` of the windows is alight."""
    columns, floors = random.randint(3, 5), random.randint(5, 12)
    width, height = columns * 22 + 14, floors * 26 + 20
    windows = " ".join(
        f"M{12 + column * 22} {16 + floor * 26 - height} h12 v14 h-12Z"
        for column in range(columns) for floor in range(floors) if random.random() < lit
    )
    middle = width // 2
    crown = random.choice((
        rect(14, -height - 18, width - 28, 20, wall),
        line(f"M{middle} {-height} v-44", wall, 5) + circle(middle, -height - 46, 4, "#FF6B7A"),
        path(f"M0 {1 - height} L{width} {-height - 36} v37Z", wall),
        rect(0, -height - 5, width, 6, random.choice(("#FF5FB0", "#43CFFF"))),
    ))
    body = rect(0, -height, width, height, wall) + rect(width, 6 - height, 14, height - 6, shade(wall, 0.45))
    return at(-middle, 0, crown + body + (path(windows, LAMPLIGHT, 0.9) if windows else ""))


def big_wheel():
    cabins = ("#FF5FB0", "#43CFFF", "#FFC531")
    spokes = "".join(
        at(0, -170, line("M0 0 V-140", "#A9B8F0", 3) + circle(0, -140, 13, cabins[i % 3]), turn=i * 30)
        for i in range(12)
    )
    rim = "M-140 -170 a140 140 0 1 0 280 0 a140 140 0 1 0 -280 0"
    return (
        line(rim, "#FF5FB0", 22, 0.2) + line(rim, "#FFE3F3", 5) + spokes
        + line("M-60 0 L0 -170 L60 0", "#DDE5FF", 9)
        + ellipse(0, -170, 14, 14, "#FFC531")
    )
