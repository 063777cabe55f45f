"""The ten places that the career passes through, in order."""

import buildings as b
import cricket
import nature as n
import props as p
from page import HORIZON, WIDTH, Page
from svg import at, ellipse, line, rect


def village_green():
    page = Page("Village Green", (1050, 880, 1090, 900, 1040))
    page.sky("#3FA2F2", "#8FD3FB", "#E2F6FF")
    page.sun(470, 400, 50, "#FFF6C2")
    page.clouds()
    page.paint(at(700, 470, p.balloon("#E5484D", "#FFF3DC"), 0.9), at(1560, 400, n.birds("#35568F")))
    page.hills(570, 110, "#94D2B4", growth=n.tree("#79BFA0"))
    page.hills(625, 90, "#86CE72", growth=n.tree("#4FAE5E"))
    page.ground("#A5DE6B", "#55B94E")
    page.pond(900, 1170, 150, "#56C1F0", "#D9EDA0")
    page.lay(1290, 790, cricket.oval("#5CC455"), 1.15)
    page.road("#F6E2AE", "#D9B474", "#FFFFFF")
    page.place(1290, 690, b.pavilion("#C8503F"), 1.05, room=130)
    page.place(900, 690, b.church(), 0.95, room=120)
    page.place(1730, 690, b.windmill(), 1.05)
    page.place(470, 790, b.cottage("#FFF3DC", "#C8503F"))
    page.place(660, 730, b.cottage("#FFD9C2", "#66739B"), 0.8)
    page.place(2010, 800, b.cottage("#FFFFFF", "#D9A441"), 1.05)
    page.place(1800, 800, p.bunting(), 0.8)
    page.place(1660, 1220, p.fence("#FFFFFF"), 1.2)
    for x, y, flip in ((1590, 1130, False), (1700, 1150, True), (1650, 1085, False)):
        page.place(x, y, n.sheep(), 1.1, flip, room=40)
    page.scatter(46, n.tree("#3FAE4F"), n.tree("#6BC446"), n.poplar("#2F9C58"), height=150, room=48)
    page.scatter(24, n.bush("#3FAE4F"), n.bush("#3FAE4F", "#FF8FA3"), height=40)
    page.scatter(110, n.tuft("#48A845"), n.flowers("#FFFFFF"), n.flowers("#FFE45C"), room=18)
    return page


def coconut_cove():
    page = Page("Coconut Cove", (900, 1090, 910, 1090, 890))
    page.sky("#22A9F0", "#86DBFB", "#EFFCF5")
    page.sun(620, 380, 60, "#FFFBD6")
    page.clouds()
    page.paint(at(1180, 410, n.birds("#FFFFFF"), 1.2), ellipse(900, 530, 150, 40, "#58B98A"))
    page.water(520, "#0E9BD8")
    page.paint(at(860, 505, n.palm(), 0.45), at(930, 505, n.palm(), 0.38, True))
    page.paint(at(1800, 630, b.lighthouse(), 1.1), at(1250, 620, p.sailboat("#E5484D")))
    page.paint(at(520, 640, p.sailboat("#FFC531"), 0.85), at(1500, 565, p.sailboat("#2FBF71"), 0.5))
    page.ground("#FFEDB8", "#F5CE82", top=700, shore="#FFFFFF")
    page.lay(1290, 1165, cricket.oval("#F0CB80", "#FF7A59", "#E5484D"), 0.92)
    page.road("#CF9760", "#9C6638", "#F6DDB4")
    for i, paint in enumerate(("#E5484D", "#1FB5C9", "#FFB01F")):
        page.place(820 + i * 100, 830, b.beach_hut(paint), 1.05, room=60)
    page.place(1600, 860, p.parasol("#E5484D"), 1.1)
    page.place(1740, 800, p.parasol("#1F6FEB"), 0.9)
    page.place(560, 1180, p.parasol("#1FB5C9"), 1.25)
    page.place(1990, 1150, p.sandcastle(), 1.3, room=60)
    page.scatter(22, n.palm(), at(0, 0, n.palm("#4DBB4F"), flip=True), height=190, room=60)
    page.scatter(12, n.rock("#B7B2B8"), n.fern("#4DBB4F"), scale=0.8, height=50)
    page.scatter(70, n.starfish("#FF7A59"), n.ripple("#E8BC6C"), n.ripple("#FFF6D8"))
    return page


def peacock_falls():
    page = Page("Peacock Falls", (1080, 920, 1080, 880, 1070))
    page.sky("#45BFD0", "#A6E8DA", "#F4FBD8")
    page.clouds()
    page.mountains(300, "#7CC7B4")
    page.hills(590, 130, "#4FB878", terraces=6)
    page.ground("#6CCB62", "#1F8F4F")
    page.pond(1250, 760, 230, "#4FCBEA", "#B7E39A")
    page.paint(at(1260, 720, n.waterfall(), 1.15))
    page.keep_clear(1260, 680, 330, 70)
    page.lay(1630, 1170, cricket.oval("#6FD05E"), 0.88)
    page.road("#E3B27A", "#A9713F", "#FFF0D0")
    page.place(620, 810, b.temple(), 1.2, room=120)
    page.place(1990, 830, b.cottage("#F7E3B5", "#B9823A"))
    page.place(920, 1200, n.peacock(), 1.6, room=70)
    jungle = (n.tree("#1E9655"), n.tree("#35B050"), n.palm("#1E9655"), n.palm("#58C24A"))
    page.scatter(70, *jungle, height=170, room=40)
    page.scatter(50, n.fern("#8ADB55"), n.fern("#35B86A"), n.bush("#1E9655", "#FF5F8F"), height=60)
    page.scatter(60, n.tuft("#1A8546"), n.flowers("#FF8FB8"), room=18)
    return page


def amber_dunes():
    page = Page("Amber Dunes", (890, 1070, 930, 1090, 900))
    page.sky("#F58A4E", "#FFC46E", "#FFF0BE")
    page.sun(760, 470, 105, "#FFFBE0")
    page.paint(at(1000, 390, n.birds("#9A4A2E")), at(2050, 470, p.balloon("#1FA6A0", "#FFF3DC"), 0.8))
    page.hills(585, 90, "#F2AE68", spacing=460)
    page.hills(635, 80, "#E5934C", spacing=400)
    page.ground("#FBD283", "#E69A45")
    page.pond(900, 780, 150, "#2FC2D8", "#8CCB5E")
    page.lay(1280, 1180, cricket.oval("#6CC25A"), 0.88)
    page.road("#FFF0CC", "#C77A3A", "#E5A55C")
    page.place(1560, 740, b.stronghold("#F29E7B", b.dome("#FFF6E6")), 1.2, room=260)
    for x, y, flip in ((750, 770, True), (1050, 750, False), (1100, 800, False), (810, 730, False)):
        page.place(x, y, n.palm(), 0.85, flip, room=30)
    for i, blanket in enumerate(("#E5484D", "#1F6FEB", "#1FA6A0")):
        page.place(440 + i * 135, 1190 + i * 16, n.camel(blanket), 1.05, room=60)
    page.place(1980, 1180, b.tent("#D8433F"), 1.25)
    page.place(2140, 1230, b.tent("#1FA6A0"), 1.1)
    page.place(440, 720, b.tent("#7A4FC9"), 0.75)
    page.scatter(10, n.palm("#5FAE4A"), height=190, room=70)
    page.scatter(22, n.rock("#C9834E"), n.bush("#A5A648"), scale=0.8, height=40)
    page.scatter(90, n.ripple("#D98A3C"), n.ripple("#FFE4A8"), room=40)
    return page


def maple_lake():
    page = Page("Maple Lake", (1070, 900, 1090, 920, 1080))
    page.sky("#6FA8E8", "#C4D8F2", "#FFE9CC")
    page.clouds("#FFF8EE")
    page.mountains(250, "#A29BCF")
    page.hills(570, 60, "#D99257", growth=n.tree("#D8633A"))
    page.water(580, "#3F8FD6")
    page.paint(ellipse(1290, 655, 320, 34, "#A9A64A"))
    page.paint(at(1290, 650, b.stronghold("#D9D6E4", b.spire("#B8403F"))))
    page.paint(at(700, 670, p.sailboat("#F5821F"), 0.75), at(1850, 650, p.sailboat("#E5484D"), 0.6))
    page.ground("#D9C964", "#B08F35", top=725, shore="#EAF4FF")
    page.lay(930, 1175, cricket.oval("#86BE4E"), 0.86)
    page.road("#EFE2CE", "#9C8468", "#C9A27A")
    page.place(1290, 870, b.pavilion("#3F7A5A"), 0.9, room=130)
    page.place(1640, 1210, b.cottage("#C8503F", "#5B4A52", "#FFE9B0"), 1.1)
    woods = (n.tree("#F0782A"), n.tree("#DB4432"), n.tree("#FBB829"), n.poplar("#F59E1B"), n.pine("#3F7A5A"))
    page.scatter(64, *woods, height=150, room=42)
    page.scatter(20, n.bush("#C8562F"), n.rock("#A9A3B0"), scale=0.85, height=40)
    page.scatter(70, n.tuft("#96782A"), n.flowers("#E5602E"), room=18)
    page.drift(70, ellipse(0, 0, 10, 5, "#E8622A"))
    return page


def sunset_canyon():
    page = Page("Sunset Canyon", (910, 1090, 1000, 1090, 900))
    page.sky("#5B3B9E", "#E0608A", "#FFC070")
    page.sun(1280, 560, 130, "#FFE9A6")
    page.clouds("#F7A3A0")
    for x, scale in ((250, 0.8), (940, 0.6), (1620, 0.7), (2300, 0.9)):
        page.paint(at(x, HORIZON + 10, n.mesa("#C96A78"), scale))
    page.ground("#EE9A5C", "#B44F38")
    page.paint(at(600, 670, n.mesa("#C9533C"), 1.4), at(1960, 670, n.mesa("#C9533C"), 1.25))
    page.paint(line(f"M0 730 H{WIDTH}", "#6B3A2E", 16, dashes="8 16", cap="butt"))
    page.paint(line(f"M0 726 H{WIDTH}", "#43304A", 5), at(1260, 726, p.train(), 1.1))
    page.keep_clear(WIDTH / 2, 690, WIDTH, 64)
    page.lay(1620, 850, cricket.oval("#9DB34E"), 0.9)
    page.road("#FBD9A6", "#8A3F2E", "#D98A54")
    page.place(900, 930, b.water_tower(), 0.9, room=60)
    page.place(560, 1210, b.cottage("#E8C08C", "#66739B", b.LAMPLIGHT), 1.15)
    page.place(1990, 1190, p.fence("#7A4A2B"), 1.2)
    page.scatter(32, n.cactus(), height=120, room=56)
    page.scatter(34, n.rock("#A5483A"), n.rock("#D9805A"), n.bush("#8F9A4A"), height=40)
    page.scatter(70, n.tuft("#E8C070"), n.tuft("#8A3F2E"), room=20)
    return page


def frost_peaks():
    page = Page("Frost Peaks", (1060, 890, 1080, 890, 1060))
    page.sky("#2F7FE0", "#8CC4F7", "#E4F3FF")
    page.clouds()
    page.mountains(390, "#9DB9E8", "#FFFFFF", spacing=420)
    page.mountains(250, "#6F8FCF", "#FFFFFF")
    page.paint(line(f"M0 520 L{WIDTH} 264", "#2B3558", 3))
    page.paint(at(700, 450, p.cable_car("#E5484D")), at(1500, 370, p.cable_car("#FFC531")))
    page.hills(640, 50, "#DCEAFB", growth=n.pine("#3F7F8F"))
    page.ground("#FFFFFF", "#C4DAF5")
    page.lay(1280, 780, cricket.oval("#9FDDF5", "#E5484D", "#1F6FEB"), 1.1)
    page.road("#8FA6D4", "#F7FBFF", "#FFFFFF")
    for x, y, scale in ((500, 820, 1.1), (690, 730, 0.8), (1990, 810, 1.1), (1640, 1210, 1.15)):
        page.place(x, y, b.cottage("#B06B3F", "#D8433F", b.LAMPLIGHT), scale)
    page.place(920, 1190, p.snowman(), 1.4, room=60)
    page.scatter(62, n.pine("#1F7F6B", "#FFFFFF"), n.pine("#2F9678", "#FFFFFF"), height=150, room=40)
    page.scatter(14, n.rock("#93A3C7"), scale=0.8, height=40)
    page.scatter(40, n.ripple("#B3CCEE"))
    page.drift(170, ellipse(0, 0, 5, 5, "#FFFFFF", 0.9))
    return page


def blossom_gardens():
    page = Page("Blossom Gardens", (900, 1080, 900, 1070, 910))
    page.sky("#8FA8F5", "#F2C4E8", "#FFF0E6")
    page.sun(1720, 420, 70, "#FFF8F0")
    page.clouds("#FFF4FA")
    page.paint(at(1280, HORIZON + 20, n.peak("#9A94D9", "#FFFFFF"), 1.15))
    page.hills(600, 90, "#C4A9DE", growth=n.tree("#F2BBD9"))
    page.hills(640, 50, "#98D0A0", growth=n.tree("#FFA9CC"))
    page.ground("#B9E596", "#63BD7A")
    page.pond(1270, 1160, 170, "#6CC8F0", "#E6E2D6")
    page.lay(1640, 770, cricket.oval("#6CC96A"))
    page.road("#F7EFE6", "#B7A6B8", "#F59AC0")
    page.place(900, 810, b.pagoda(), 1.35, room=100)
    page.place(1290, 1185, p.footbridge(), 1.3)
    for x, y in ((700, 1130), (1840, 1140), (1090, 850), (400, 1080), (2170, 1090)):
        page.place(x, y, p.lantern(), room=30)
    page.scatter(56, n.tree("#FF9FC6"), n.tree("#FFC4DC"), n.tree("#F583B4"), height=150, room=46)
    page.scatter(26, n.bush("#3FA36A", "#FFD9E8"), n.rock("#B9B6C9"), scale=0.85, height=40)
    page.scatter(80, n.flowers("#FFE3EF"), n.tuft("#4FAA68"), room=18)
    page.drift(110, ellipse(0, 0, 8, 4.5, "#FFE0EE"))
    return page


def skyline(page, foot, wall, lit, scale):
    for x in range(20, WIDTH, round(112 * scale)):
        page.paint(at(x, foot, b.skyscraper(page.random, wall, lit), scale))


def harbour_lights():
    page = Page("Harbour Lights", (1080, 930, 1100, 920, 1070))
    page.sky("#0B1445", "#2E2A86", "#A2509E")
    page.stars()
    page.sun(1640, 350, 40, "#FFF6DC")
    skyline(page, 620, "#4A3A96", 0.1, 0.8)
    skyline(page, 630, "#27307A", 0.55, 0.75)
    page.paint(at(640, 630, b.big_wheel()))
    page.water(626, "#1A2470")
    for x in range(30, WIDTH, 70):
        colour = page.random.choice((b.LAMPLIGHT, "#FF5FB0", "#43CFFF"))
        page.paint(line(f"M{x} 634 v{page.random.randrange(30, 80)}", colour, 26, 0.5, "4 8", "butt"))
    page.paint(at(1700, 700, p.sailboat("#FF5FB0"), 0.6))
    page.ground("#2F4A8C", "#16245C", top=725, shore="#7F8FD0")
    page.lay(1280, 860, cricket.oval("#35B565", "#FFC531"))
    page.road("#3B4272", "#9AA6DC", "#FFD970")
    for x, y in ((1070, 830), (1490, 830)):
        page.place(x, y, cricket.floodlight(150), 0.8, room=30)
    for x, y, paint in ((290, 985, "#FFC531"), (2290, 990, "#FF5F7A")):
        page.place(x, y, p.car(paint), room=40)
    for x, y in ((860, 1330), (975, 1370), (1590, 1360), (1705, 1325), (130, 1330), (2420, 1340)):
        page.place(x, y, b.skyscraper(page.random, "#34429A", 0.6), 0.85, room=70)
    page.scatter(26, p.lamp(), height=120, room=80)
    page.scatter(40, n.tree("#1F7A78"), n.poplar("#24688F"), scale=0.85, height=150, room=46)
    page.scatter(24, n.bush("#1F6A78", "#FFD970"), scale=0.85, height=40)
    return page


def grand_final():
    page = Page("Grand Final", (930, 1090, 1010, 1110, 1050))
    page.sky("#120E45", "#40208A", "#D9608A")
    page.stars()
    for x, lean in ((700, -380), (1000, -160), (1560, 160), (1860, 380)):
        page.beam(x, HORIZON, lean, "#CFE6FF")
    bursts = ((480, 420, 1.1), (700, 340, 0.6), (1900, 370, 0.8), (2120, 450, 1), (1000, 110, 0.8), (1650, 120, 0.9))
    for i, (x, y, scale) in enumerate(bursts):
        page.paint(at(x, y, p.firework(("#FFC531", "#FF5FB0", "#43CFFF")[i % 3]), scale))
    skyline(page, 640, "#3A2A86", 0.3, 0.45)
    page.ground("#3A4A9E", "#1A2260")
    page.paint(ellipse(1280, 760, 680, 130, "#FFD970", 0.14))
    page.paint(at(1280, 770, cricket.stadium(page.random)))
    page.keep_clear(1280, 700, 640, 200)
    page.road("#D12F45", "#FFC531", "#FF8A8F", ends=True)
    page.place(2030, 880, cricket.trophy(), 1.15, room=110)
    page.place(520, 1200, p.bunting(), 1.2)
    page.place(1280, 1230, p.bunting(), 1.2)
    page.scatter(22, p.lamp(), height=120, room=80)
    page.scatter(30, *map(p.flag, p.FESTIVE), height=90, room=46)
    page.scatter(18, n.poplar("#24688F"), n.tree("#1F7A78"), scale=0.85, height=170, room=50)
    page.scatter(130, *map(cricket.player, p.FESTIVE), scale=1.3, height=36, room=12)
    for colour in p.FESTIVE:
        page.drift(30, rect(-7, -3, 14, 6, colour))
    return page


PAGES = (village_green, coconut_cove, peacock_falls, amber_dunes, maple_lake, sunset_canyon,
         frost_peaks, blossom_gardens, harbour_lights, grand_final)
