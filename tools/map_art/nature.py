"""Plants, rocks, weather and animals. The origin of each is its foot; light falls from the left."""

from svg import at, circle, ellipse, line, path, rect, shade, tint

BARK = "#7A4A2B"


def shadow(radius):
    return ellipse(radius * 0.2, 0, radius, min(radius * 0.24, 13), "#14204A", 0.18)


def cloud(colour):
    outline = "M-120 0 A26 26 0 0 1 -104 -48 A44 44 0 0 1 -38 -66 A50 50 0 0 1 56 -56 "
    outline += "A34 34 0 0 1 104 -36 A19 19 0 0 1 116 0Z"
    underside = "M-120 0 Q-132 -6 -134 -18 Q0 -4 128 -14 Q126 -3 116 0Z"
    return path(outline, colour) + path(underside, shade(colour, 0.08))


def peak(colour, cap):
    drawing = path("M-300 0 L-150 -150 L-110 -170 L0 -300 L90 -200 L130 -180 L300 0Z", colour)
    if cap:
        drawing += path("M0 -300 L90 -200 L130 -180 L72 -172 L40 -140 L4 -184 L-44 -146 L-62 -182 "
                        "L-110 -170Z", cap)
    far_side = "M0 -300 L90 -200 L130 -180 L300 0 H50 L70 -80 L10 -160 L22 -220Z"
    return drawing + path(far_side, "#2A3A8A", 0.2)


def mesa(colour):
    return (
        path("M-190 0 L-120 -80 L-108 -210 H-30 L-22 -190 H70 L76 -220 H104 L120 -80 L200 0Z", colour)
        + path("M40 -190 H70 L76 -220 H104 L120 -80 L200 0 H80 L52 -80Z", shade(colour))
        + line("M-108 -168 H36 M-112 -128 H20 M-118 -86 H46", tint(colour, 0.18), 8, cap="butt")
    )


def tree(leaves):
    crown = ((-36, -74, 34), (36, -76, 35), (0, -108, 43), (0, -72, 34))
    return (
        shadow(56)
        + path("M-11 0 Q-5 -24 -7 -56 H7 Q5 -24 11 0Z", BARK)
        + "".join(circle(x, y, r, shade(leaves)) for x, y, r in crown)
        + "".join(circle(x - 5, y - 7, r - 6, leaves) for x, y, r in crown)
        + circle(-16, -124, 17, tint(leaves))
        + circle(-48, -88, 11, tint(leaves))
    )


def poplar(leaves):
    return (
        shadow(32)
        + rect(-5, -30, 10, 30, BARK)
        + path("M0 -170 C34 -120 46 -22 0 -20 C-46 -22 -34 -120 0 -170Z", leaves)
        + path("M0 -170 C34 -120 46 -22 0 -20 C16 -50 14 -120 0 -170Z", shade(leaves))
    )


def pine(needles, snow=None):
    tier = path("M0 -72 L52 0 Q0 16 -52 0Z", needles) + path("M0 -72 L52 0 Q30 7 10 8Z", shade(needles))
    if snow:
        tier += path("M0 -74 L34 -26 L16 -32 L4 -18 L-12 -32 L-34 -26Z", snow)
    tiers = "".join(at(0, y, tier, scale) for y, scale in ((-26, 1), (-68, 0.8), (-104, 0.6)))
    return shadow(48) + rect(-7, -24, 14, 24, BARK) + tiers


def palm(leaves="#2FA85A"):
    frond = path("M0 0 Q44 -40 96 8 L76 0 L70 8 L54 -4 L46 6 L32 -4Z", leaves)
    behind = path("M0 0 Q40 -36 84 6 Q40 -6 0 0Z", shade(leaves))
    crown = "".join(
        at(0, 0, drawing, flip=flip, turn=-turn if flip else turn)
        for drawing, turn in ((behind, -58), (behind, 42), (frond, -22), (frond, 14))
        for flip in (False, True)
    )
    trunk = "M0 -4 Q-4 -90 24 -158"
    return (
        shadow(50)
        + line(trunk, "#B9824A", 16)
        + line(trunk, "#96632F", 16, dashes="4 14", cap="butt")
        + at(24, -160, crown + circle(-7, 10, 9, BARK) + circle(9, 12, 9, BARK))
    )


def cactus():
    green = "#3F9D62"
    return (
        shadow(34)
        + line("M0 -48 H-18 Q-30 -48 -30 -62 V-84 M0 -36 H20 Q31 -36 31 -50 V-68", shade(green), 16)
        + line("M0 -10 V-112", green, 24)
        + line("M-4 -14 V-110", tint(green), 4)
    )


def bush(leaves, berries=None):
    drawing = shadow(40) + path("M-38 0 A19 19 0 0 1 -24 -30 A25 25 0 0 1 22 -32 A19 19 0 0 1 38 0Z", leaves)
    drawing += path("M38 0 H-10 Q22 -6 22 -32 A19 19 0 0 1 38 0Z", shade(leaves))
    spots = ((-24, -14), (-6, -34), (4, -16), (22, -20)) if berries else ()
    return drawing + "".join(circle(x, y, 4.5, berries) for x, y in spots)


def fern(leaves):
    blade = "M0 0 Q-16 -40 0 -72 Q16 -40 0 0Z"
    fan = ((-68, 0.2), (68, 0.3), (-36, 0), (36, 0.15), (0, 0))
    return "".join(at(0, 0, path(blade, shade(leaves, dark)), turn=turn) for turn, dark in fan)


def tuft(colour):
    return path("M-11 0 L-15 -16 L-5 -6 L0 -22 L5 -6 L15 -16 L11 0Z", colour)


def flowers(petals):
    spots = ((-16, -4), (2, -14), (16, 0))
    return "".join(circle(x, y, 6.5, petals) + circle(x, y, 2.5, "#F59E1B") for x, y in spots)


def rock(colour):
    return (
        shadow(40)
        + path("M-38 0 L-28 -28 L-2 -42 L26 -30 L38 0Z", colour)
        + path("M-2 -42 L26 -30 L38 0 H6 L10 -22Z", shade(colour))
    )


def ripple(colour):
    return line("M-40 0 Q-20 -10 0 0 T40 0", colour, 4)


def starfish(colour):
    return line("M0 0 V-13 M0 0 L15 -4 M0 0 L10 10 M0 0 L-10 10 M0 0 L-15 -4", colour, 7)


def waterfall():
    cliff = "#7C8A86"
    canopy = ((-200, -196), (-140, -262), (-84, -284), (96, -284), (156, -252), (214, -176))
    return (
        path("M-270 0 L-220 -190 L-150 -270 H150 L230 -170 L280 0Z", cliff)
        + path("M70 -270 H150 L230 -170 L280 0 H130 L150 -120Z M-150 -200 L-100 -110 L-130 0 H-170Z",
               shade(cliff))
        + path("M-52 -276 H52 L66 0 H-66Z", "#8FE3F5")
        + line("M-32 -260 V-130 M0 -220 V-50 M30 -264 V-170 M-38 -100 V-30 M38 -130 V-40", "#FFFFFF", 7, 0.8)
        + "".join(at(x, y + 30, bush("#2E9E57"), 1.4) for x, y in canopy)
        + "".join(circle(x, -abs(x) % 9, 24, "#FFFFFF") for x in range(-72, 80, 29))
    )


def birds(colour):
    bird = line("M-18 -6 Q-8 -12 0 0 Q8 -12 18 -6", colour, 3.5)
    return bird + at(52, -22, bird, 0.8) + at(84, 12, bird, 0.65)


def sheep():
    fleece = ((-16, -26), (0, -32), (15, -27), (-6, -20), (10, -20))
    return (
        shadow(30)
        + line("M-13 -14 V0 M13 -14 V0", "#3B3442", 5)
        + "".join(circle(x, y, 13, "#FFFFFF") for x, y in fleece)
        + ellipse(-29, -28, 10, 8, "#3B3442")
    )


def camel(blanket):
    hide = "#B5743A"
    return (
        shadow(50)
        + line("M-26 -50 L-32 0 M-18 -50 L-14 0 M22 -50 L16 0 M30 -50 L38 0", shade(hide), 7)
        + path("M-36 -56 Q-30 -100 -2 -102 Q22 -100 36 -62 Q30 -40 0 -42 Q-32 -40 -36 -56Z", hide)
        + line("M28 -58 Q58 -56 56 -98 H72", hide, 14)
        + path("M-20 -96 Q-2 -110 16 -96 L18 -60 H-22Z", blanket)
        + line("M-22 -62 H18", "#FFC531", 5)
    )


def peacock():
    eyes = "".join(
        at(0, -22, ellipse(0, -40, 13, 30, "#5FE3C4") + circle(0, -56, 7, "#FFC531")
           + circle(0, -56, 4, "#1744A8"), turn=turn)
        for turn in range(-84, 85, 24)
    )
    return (
        shadow(44) + eyes
        + line("M-5 -10 V0 M5 -10 V0", BARK, 3)
        + ellipse(0, -22, 13, 16, "#1F6FEB")
        + line("M0 -30 V-52", "#1F6FEB", 11)
        + path("M-4 -56 L-14 -51 L-4 -48Z", "#FFC531")
    )
