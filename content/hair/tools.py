"""The salon's tools, in points.

The game holds a tool by its anchor at a fixed angle, and works at a fixed reach from the finger. So each is drawn
upright, and its picture and anchor are worked out to put its tip just there.
"""

import math
from typing import NamedTuple

from lib import motifs, paths
from lib.layout import sprite
from lib.palette import BLUE, GOLD, LILAC, MINT, PEACH, PINK, ROSE, SILVER, VIOLET, WHITE, darker, lighter
from lib.paths import circle, ellipse, rect, symmetric
from lib.svg import at, fill, ground_shadow, join, linear, metal, shape, stroke, tube

_HOLD = (-40, 40)  # the anchor, from the finger


def _turned(point, degrees):
    """Clockwise, with y down."""
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return point[0] * cos - point[1] * sin, point[0] * sin + point[1] * cos


class Tool(NamedTuple):
    box: tuple  # around the upright drawing
    tip: tuple  # in the drawing
    reach: tuple  # of the tip from the finger, y up
    angle: float  # the sprite's rotation in hand
    lean: float  # the drawing's, in hand
    rest_lean: float  # the drawing's, on its tray

    @property
    def _turn(self):
        return self.lean - self.angle

    @property
    def _view(self):
        x, y, width, height = self.box
        xs, ys = zip(*(_turned((x + dx, y + dy), self._turn) for dx in (0, width) for dy in (0, height)))
        return min(xs), min(ys), round(max(xs) - min(xs)), round(max(ys) - min(ys))

    def _in_picture(self, x, y):
        left, top, _, height = self._view
        return x - left, top + height - y

    @property
    def tip_place(self):
        """For a child of the sprite."""
        return self._in_picture(*_turned(self.tip, self._turn))

    def picture(self, pack, path, drawing):
        return pack.picture(path, *self._view[2:], at(0, 0, drawing, rotate=self._turn), view=self._view)

    def sprite(self, name, picture, middle, *children):
        """At rest, with the middle of its box at `middle`."""
        width, height = self._view[2:]
        dx, dy = _turned((self.reach[0] - _HOLD[0], _HOLD[1] - self.reach[1]), -self.angle)
        grip = self.tip_place[0] - dx, self.tip_place[1] + dy
        rotation = self.rest_lean - self._turn
        dx, dy = _turned((grip[0] - width / 2, height / 2 - grip[1]), rotation)
        return sprite(name, picture, (middle[0] + dx, middle[1] - dy), *children,
                      anchor=(grip[0] / width, grip[1] / height), rotate=rotation)


SHAMPOO = Tool((-62, -104, 124, 208), (-52, -78), (-104, 84), -20, -20, 0)
SHOWER = Tool((-72, -104, 130, 212), (-38, -52), (-103, 100), -100, -28, 32)
APPLICATOR = Tool((-46, -92, 92, 190), (0, -62), (-61, 70), -35, -35, -35)
DRYER = Tool((-124, -100, 226, 216), (-114, -44), (-142, 118), 100, -8, 8)
# The comb combs under the finger, and rings on the pot 136 points along its teeth: they run from one to the other.
COMB = Tool((-166, -56, 300, 112), (-78, 15), (-65, 20), 17, 17, 17)
# The game hangs its sparkles 30 points up the picture's left edge.
BRUSH = Tool((-6, -46, 236, 80), (14, 0), (-146, 70), 24, 24, 24)


def _gilt(d, **options):
    return shape(d, GOLD, paint=metal(GOLD, end=(1, 0.2)), gloss=0, **options)


def _label(y, radius, *sign):
    return shape(paths.scallops(circle(0, y, radius), 12, -3) + "Z", WHITE, gloss=0, line=1.2) + join(*sign)


def shampoo():
    bubbles = (shape(circle(x, y, r), "#a9dcfb", fill(circle(x - r / 3, y - r / 3, r / 4), WHITE), gloss=0, line=1.2)
               for x, y, r in ((-7, 40, 13), (12, 27, 9), (12, 48, 6), (-6, 19, 5)))
    return join(shape(rect(-6, -82, 12, 36), WHITE, gloss=0),
                _gilt("M18-98H-30Q-52-98-57-78L-46-75Q-42-83-30-83H18Q26-90 18-98Z"),
                shape(symmetric("M0-42H20C24-26 50-24 50 8V76Q50 98 28 98H0"), "#ff86b8",
                      stroke("M-50 80H50", WHITE, 5, 0.6)),
                _gilt(rect(-22, -60, 44, 22, 6)), _label(34, 31, bubbles))


def shampoo_shadow():
    return ground_shadow(0, 0, 56, 10, 0.4)


def shower(running):
    face = "#bfe9ff" if running else "#eef3fa"
    holes = join(fill(ellipse(x * 0.5, y, 2.2, 3), BLUE if running else darker(SILVER, 0.4))
                 for x, y in [(0, 0), *(paths.polar(14, 60 * i) for i in range(6)),
                              *(paths.polar(28, 30 * i) for i in range(12))])
    head = join(shape("M0-44C26-42 50-22 50 0S26 42 0 44Z", SILVER, paint=metal(SILVER)),
                _gilt(ellipse(0, 0, 26, 45)), shape(ellipse(-2, 0, 20, 37), face, gloss=0, line=1.2), at(-2, 0, holes))
    return join(tube("M-4-66C22-68 28-40 26-10", SILVER, 22), _gilt(rect(15, 84, 22, 18, 5)),
                shape(rect(10, -14, 32, 102, 15), BLUE, stroke("M10 40H42M10 52H42M10 64H42", WHITE, 3, 0.6)),
                _gilt(rect(9, -20, 34, 12, 5)), motifs.heart(26, 14, 8, WHITE), at(-32, -54, head, rotate=-18))


def conditioner_pot():
    cream = shape("M-46-26C-52-48-26-52-18-54C-16-68 0-70 8-80C10-66 28-64 26-52C44-52 52-42 46-26Z", "#ffe3ef",
                  stroke("M-18-54Q4-42 26-52", "#f3a9cb", 2.5), edge="#f08ab6")
    return join(ground_shadow(0, 58, 56, 9), cream,
                shape(rect(-56, -20, 112, 78, 22), VIOLET, paint=linear(LILAC, VIOLET)),
                _gilt(rect(-52, -32, 104, 17, 6)), _label(22, 24, motifs.rose(0, 22, 17)))


def _bristles(d, colour, lines, tips):
    return shape(d, colour, stroke(lines, darker(colour, 0.3), 1.4, 0.7), tips, gloss=0)


def applicator():
    cream = shape("M-50-100H50V-62Q30-48 18-62Q4-46-10-60Q-26-48-50-64Z", "#ffe3ef", edge="#f08ab6", gloss=0)
    return join(shape(symmetric("M0-16H24C24 6 9 8 10 30C12 56 17 70 14 82Q10 94 0 94"), VIOLET,
                      paint=linear(LILAC, VIOLET)),
                motifs.heart(0, 72, 7, WHITE),
                _bristles(symmetric("M0-88Q26-88 40-78L27-28H0"), PEACH,
                          "".join(f"M{x * 1.5} -88L{x} -28" for x in range(-21, 22, 7)), cream),
                _gilt(rect(-29, -32, 58, 20, 5)))


def dryer():
    grille = join(shape(ellipse(76, -44, 18, 42), darker(ROSE, 0.15), gloss=0),
                  stroke("M70-70H84M66-56H90M66-43H91M66-30H90M70-17H84", lighter(PINK), 3))
    return join(stroke("M40 92C42 114 66 112 68 98C70 84 92 88 90 106", darker(LILAC, 0.3), 5),
                shape("M0-10H50L56 78Q56 96 38 96Q22 96 20 78Z", ROSE), _gilt(rect(24, 22, 14, 30, 6)),
                shape("M-84-68L-114-78Q-122-44-114-10L-84-20Z", LILAC),
                shape("M-84-72C-40-76 0-94 44-94C78-94 90-70 90-44S78 6 44 6C0 6-40-12-84-16Z", "#ff86b8"),
                _gilt(rect(-92, -75, 14, 62, 6)), grille, _gilt(circle(22, -44, 28)),
                shape(circle(22, -44, 22), WHITE, gloss=0, line=1), motifs.heart(22, -43, 14))


def comb():
    teeth = join(shape(rect(x, -20, 9, 62, 4.5), MINT, gloss=0, line=1.5) for x in range(-154, 0, 13))
    spine = ("M-146-40C-90-50-20-48 20-38C50-30 80-42 108-38C134-32 134 2 108 6"
             "C80 8 52-12 22-10H-146C-162-12-162-36-146-40Z")
    return join(teeth, shape(spine, MINT), motifs.pearls("M-138-26Q-66-34 6-25", 4.5, gap=4), motifs.rose(102, -16, 15))


def brush():
    rainbow = fill(rect(-6, -40, 44, 80), linear(ROSE, PEACH, GOLD, MINT, BLUE, VIOLET))
    handle = ("M84-18C110-18 116-8 140-9C170-10 190-17 208-14Q226-10 226 0"
              "T208 14C190 17 170 10 140 9C116 8 110 18 84 18Z")
    return join(shape(handle, ROSE), motifs.star(204, 0, 10),
                _bristles("M68-20C44-26 24-32 6-30Q-6 0 6 30C24 32 44 26 68 20Z", "#fff1dc",
                          "".join(f"M0 {y * 1.5}L68 {y}" for y in range(-15, 16, 6)), rainbow),
                shape(rect(64, -23, 26, 46, 6), GOLD, paint=metal(GOLD), gloss=0))


def scissors():
    """An ornament, about 200 long."""
    half = join(shape("M-8-8C30-14 80-8 104 0L-8 8Z", SILVER, paint=metal(SILVER), gloss=0), tube("M-6 0H-34", GOLD, 9),
                tube(ellipse(-58, 0, 24, 16), GOLD, 8))
    return at(0, 0, half, rotate=20) + at(0, 0, half, rotate=-20) + motifs.gem(0, 0, 8)
