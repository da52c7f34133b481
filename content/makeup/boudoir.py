"""The room: a peach boudoir, with a dressing table and a lighted mirror behind the doll's chair."""

from lib import motifs, paths
from lib.palette import BLUE, CORAL, GOLD, LILAC, MINT, PINK, ROSE, SKY, WHITE, darker, lighter
from lib.paths import circle, ellipse, rect, symmetric
from lib.svg import at, clip, fill, glow, ground_shadow, join, linear, metal, mirror, shape, stroke, tube
from ui import room

COLOUR = "#ffa58c"
_TABLE_TOP = 545


def _lighted_mirror():
    frame, glass = room.arch(590, 500), room.arch(510, 440)
    gleams = at(0, 0, fill(rect(-230, -400, 70, 800) + rect(-140, -400, 22, 800) + rect(190, -400, 40, 800), WHITE,
                           0.4),
                rotate=24)
    rail = "M-275 215V45A275 275 0 0 1 275 45V215"
    bulbs = (glow(x, y, 42, colour="#fff6c9") + shape(circle(x, y, 14), "#fff3b0", paint="#fffdf0", edge=GOLD, gloss=0)
             for x, y, _ in paths.along(rail, 15))
    return join(shape(frame, CORAL, paint=linear(lighter(ROSE, 0.45), lighter(CORAL, 0.15)), gloss=0, shadow=6),
                stroke(frame, metal(GOLD), 7),
                at(0, 10, fill(glass, linear("#f4fbff", SKY, end=(1, 1))), clip(glass, gleams), stroke(glass, GOLD, 6)),
                bulbs)


def _chair():
    back = symmetric("M0-130C60-170 150-160 196-110C236-64 226 20 214 170H0")
    tufts = "".join(f"M{x - 200}-200l400 400M{x + 200}-200l-400 400" for x in range(-400, 401, 80))
    buttons = (motifs.pearl(x + 40 * (row % 2), 40 * row, 5) for row in range(-4, 5) for x in range(-240, 241, 80))
    return join(shape(back, MINT, stroke(tufts, darker(MINT, 0.2), 2, 0.5), buttons,
                      paint=linear(lighter(MINT, 0.5), MINT),
                      gloss=0, shadow=6), tube(back, GOLD, 11))


def _perfume(colour, outline, height):
    """A scent bottle standing on (0, 0)."""
    return join(ground_shadow(0, 0, 26), shape(rect(-7, -height - 12, 14, 16, 3), GOLD, gloss=0),
                motifs.gem(0, -height - 22, 12, lighter(colour, 0.2), "drop"),
                shape(outline, colour, fill(rect(-40, -height, 80, height * 0.3), WHITE, 0.55)),
                motifs.heart(0, -height * 0.42, 8, WHITE))


def _round_perfume(colour):
    return _perfume(colour, ellipse(0, -26, 28, 26), 50)


def _tall_perfume(colour):
    return _perfume(colour, symmetric("M0-74H9C10-50 26-36 23-14Q21 0 12 0H0"), 74)


def _cream_jar(colour):
    return join(ground_shadow(0, 0, 30), shape(rect(-28, -32, 56, 32, 10), colour), motifs.blossom(0, -15, 9),
                shape(rect(-30, -44, 60, 14, 5), GOLD, paint=metal(GOLD), gloss=0))


def _brush_pot():
    def brush(angle, colour):
        return at(0, -10, tube("M0 0V-80", WHITE, 6, 1.2),
                  shape(symmetric("M0-122C20-120 14-96 5-86H0"), colour, gloss=0),
                  shape(rect(-6, -90, 12, 14, 2), GOLD, gloss=0), rotate=angle)

    return join(ground_shadow(0, 0, 32), brush(-15, LILAC), brush(16, ROSE), brush(1, PINK),
                shape(paths.rounded([(-30, -58), (30, -58), (24, 0), (-24, 0)], 8), BLUE),
                motifs.bow(0, -34, 17, WHITE))


def _shelves():
    """Two shelves of pots and bottles, 200 wide."""
    return join(at(-62, 0, _tall_perfume(LILAC)), at(0, 0, _round_perfume(ROSE)), at(64, 0, _cream_jar(MINT)),
                room.shelf(200),
                at(0, 150, at(-58, 0, _cream_jar(PINK)), at(6, 0, _tall_perfume(GOLD)), at(62, 0, _round_perfume(BLUE)),
                   room.shelf(200)))


def draw(doll_x):
    """`doll_x` is where she sits, from the room's left edge."""
    table = join(room.counter(800, 190, CORAL), at(-345, 2, room.vase(LILAC), scale=0.85),
                 at(-250, 4, _round_perfume(PINK)),
                 at(250, 4, _tall_perfume(ROSE)), at(340, 4, _brush_pot()))
    return join(room.shell(COLOUR, "hearts", "carpet", lighter(LILAC, 0.15), horizon=650),
                at(doll_x, 742, room.rug(1000, 90, PINK)),
                at(130, 300, room.draped_window(170, 300, CORAL)), at(110, 720, room.plant()),
                at(1186, 325, room.draped_window(210, 270, CORAL)),
                at(1490, 270, _shelves()), at(1500, 580, room.counter(190, 150, MINT), at(0, 2, _brush_pot())),
                at(1690, 300, room.looking_glass(130, 200)), at(1700, 720, room.plant(MINT)),
                room.swags(CORAL), at(doll_x, _TABLE_TOP - 246, _lighted_mirror()), at(doll_x, _TABLE_TOP, table),
                at(doll_x, 650, _chair()))
