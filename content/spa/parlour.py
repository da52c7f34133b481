"""The room: mint tiles, bamboo, candles, and the padded chair."""

from lib import motifs, paths
from lib.layout import SCREEN
from lib.palette import CREAM, GOLD, INK, LEAF, LILAC, MINT, PEACH, PINK, SKY, WHITE, WOOD, darker, lighter
from lib.paths import circle, ellipse, rect, symmetric
from lib.svg import at, clip, fill, glow, ground_shadow, join, linear, mirror, shape, soft, stroke, tube
from ui import room

from .places import EYES, file

ROOM, EMPTY_ROOM = file("room"), file("roomEmpty")
_CHAIR_X = EYES[0] + (room.WIDTH - SCREEN[0]) / 2
_UPHOLSTERY = "#b79af0"


def build(pack):
    furnished = _furnished()
    pack.picture(EMPTY_ROOM, room.WIDTH, room.HEIGHT, furnished)
    pack.picture(ROOM, room.WIDTH, room.HEIGHT, furnished, at(_CHAIR_X, 0, _chair()))


def lotus(x, y, size, colour=PINK):
    """A water lily from the side, `size` high, standing on (x, y)."""
    def petal(angle, tone, length=1):
        d = symmetric("M0-100C30-70 34-24 0 0")
        return at(0, 0, shape(d, tone, stroke("M0-12V-62", WHITE, 3, 0.5), line=3, gloss=0), rotate=angle, scale=length)

    return at(x, y, mirror(petal(84, LEAF, 0.95), petal(58, colour, 0.9), petal(29, lighter(colour, 0.25))),
              petal(0, lighter(colour, 0.5), 1.05), scale=size / 105)


def _candle(x, y, height, colour):
    top = y - height
    return join(glow(x, top - 16, 46, colour="#fff3c4"), shape(rect(x - 19, top, 38, height, 7), colour),
                motifs.heart(x, y - height / 2 + 2, 8, WHITE),
                shape(f"M{x} {top - 32}c14 17 9 29 0 29s-14-12 0-29Z", GOLD, gloss=0, line=1.2))


def _rolled_towel(x, y, colour):
    spiral = paths.smooth([paths.polar(2 + turn / 42, turn, x, y) for turn in range(0, 900, 45)])
    return shape(circle(x, y, 28), colour, stroke(spiral, darker(colour, 0.22), 2.5), gloss=0)


def _towel_pile(x, y):
    return join(_rolled_towel(x - 28, y - 28, PINK), _rolled_towel(x + 28, y - 28, WHITE),
                _rolled_towel(x, y - 76, lighter(LILAC, 0.2)))


def _bamboo():
    def cane(x, height, lean):
        joints = range(70, height, 78)
        return at(x, -40, (motifs.leaf(0, -y, 62 + y % 5 * 4, (62, -58)[i % 2] + y % 17, lighter(LEAF, y % 3 * 0.1))
                           for i, y in enumerate(joints) if y > 100),
                  motifs.leaf(0, -height, 70, 18), motifs.leaf(0, -height, 62, -36),
                  tube(f"M0 0V{-height}", "#a5d877", 14, 1.5),
                  (tube(f"M-8 {-y}h16", "#d4eba0", 4, 1.2, 0) for y in joints), rotate=lean)

    pot = shape(symmetric("M0-96H46C66-60 62-18 38 0H0"), SKY, stroke("M-62-70H62", WHITE, 5), lotus(0, -20, 36))
    return ground_shadow(0, 0, 66) + cane(-20, 380, -5) + cane(20, 320, 6) + cane(0, 470, 0) + pot


def _moon_window(radius):
    d = circle(0, 0, radius)
    hills = (shape(ellipse(x * radius, radius * 0.62, radius * 0.85, radius * tall), lighter(LEAF, tone),
                   gloss=0, line=1)
             for x, tall, tone in ((0.5, 0.62, 0.5), (-0.6, 0.5, 0.3)))
    pond = fill(ellipse(0, radius * 0.86, radius * 1.1, radius * 0.44), linear("#b8e6fa", "#7cc6ee"))
    bough = f"M{radius} {-radius * 0.62}Q{radius * 0.3} {-radius * 0.7} {-radius * 0.2} {-radius * 0.36}"
    blossom = (motifs.blossom(x, y + (12, -11)[i % 2], 13, lighter(PINK, i % 3 * 0.25))
               for i, (x, y, _) in enumerate(paths.along(bough, 9)))
    return join(soft(paths.transformed(d, 2, 8), INK, 6, 0.25, 22), fill(d, linear("#a5d8fa", "#fff4e6")),
                clip(d, room.cloud(-radius * 0.5, -radius * 0.08, 80), hills, pond, lotus(-34, radius * 0.8, 38),
                     lotus(46, radius * 0.68, 26, LILAC), tube(bough, darker(WOOD, 0.35), 5, 1), blossom),
                tube(d, WOOD, 17), stroke(d, lighter(GOLD, 0.5), 4, dash=(0.1, 12)))


def _lantern(x, drop, colour):
    ribs = join(stroke(ellipse(0, 0, width, 38), darker(colour, 0.15), 1.5) for width in (12, 30))
    return stroke(f"M{x} 0V{drop}", darker(GOLD, 0.2), 2.5) + at(
        x, drop, glow(0, 0, 90, colour="#fff6d0", opacity=0.7), tube("M0 40V68", GOLD, 4, 1),
        shape(ellipse(0, 0, 44, 38), colour, glow(0, 0, 34, colour="#fffbe0"), ribs),
        (shape(rect(-16, y, 32, 9, 3), GOLD, gloss=0, line=1.2) for y in (-43, 34)))


def _garland():
    vine = paths.scallops(f"M-40 2H{room.WIDTH + 40}", 9, 30)
    places = paths.along(vine, 84)
    return join(stroke(vine, darker(LEAF), 3),
                (motifs.leaf(x, y, 36, (140, 215, 60)[i % 3], lighter(LEAF, i % 4 * 0.1))
                 for i, (x, y, _) in enumerate(places)),
                (motifs.blossom(x, y + 2, 15, (WHITE, PINK)[i % 2]) for i, (x, y, _) in enumerate(places[::4])))


def _furnished():
    cabinet = at(1262, 488, room.counter(330, 170, WOOD), _towel_pile(-92, 0), _candle(84, 0, 62, CREAM),
                 _candle(128, 0, 40, PINK), lotus(16, 0, 46))
    shelves = (at(1600, 270, room.shelf(230), _candle(-74, 0, 52, LILAC), at(34, 0, room.vase(), scale=0.72)),
               at(1600, 430, room.shelf(230), _towel_pile(-40, 0), lotus(66, 0, 44, LILAC)))
    return join(room.shell(MINT, "tiles", "boards"), at(1240, 250, _moon_window(116)), at(210, 290, _moon_window(124)),
                shelves, cabinet, at(200, 530, room.counter(280, 130, lighter(MINT, 0.2)), _towel_pile(50, 0),
                                     _candle(-90, 0, 58, PEACH), _candle(-46, 0, 38, CREAM)),
                at(452, 700, _bamboo()), at(1640, 716, room.plant(SKY), scale=0.86),
                _lantern(545, 128, PINK), _lantern(1060, 120, PEACH), _lantern(1660, 100, LILAC), _garland())


def _chair():
    back = paths.joined("M-262 790V330", paths.scallops("M-262 330C-262 20 262 20 262 330", 7, -20), "M262 330V790")
    seams = (stroke(f"M{x * 0.35} 760Q{x * 0.95} 480 {x} {y}", darker(_UPHOLSTERY, 0.18), 3)
             for x, y, _ in paths.along("M-262 330C-262 20 262 20 262 330", 8))
    arm = shape(rect(226, 640, 96, 170, 44), lighter(_UPHOLSTERY, 0.15), shadow=5)
    pillow = paths.rounded([(-246, 250), (0, 232), (246, 250), (232, 430), (246, 600), (-246, 600), (-232, 430)], 60)
    return join(soft(back, INK, 10, 0.3, 24), stroke(back, darker(GOLD, 0.3), 18), stroke(back, GOLD, 14),
                shape(back, _UPHOLSTERY, seams), mirror(arm),
                shape(pillow, CREAM, stroke(paths.transformed(pillow, 0, 30, 0.93), PINK, 2.5, dash=(8, 8)), shadow=8),
                soft(ellipse(0, 440, 186, 200), INK, 16, 0.22))
