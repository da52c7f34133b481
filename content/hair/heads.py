"""The customer's hair until she has a style, and the cape that she wears meanwhile. All in doll units.

She is washed with her back to us, so three shades of hair serve every skin.
"""

import math

from doll import geometry as g, hair
from doll.tresses import Tresses
from lib import motifs, paths
from lib.palette import GOLD, LEAF, MINT, PINK, ROSE, WHITE, WOOD, darker, lighter, mix
from lib.svg import at, cut, fill, flip, glow, group, join, linear, mirror, pattern, shape, soft, stroke, tube

BACK = g.Canvas(-184, -176, 368, 512, g.HALF_SCALE)
CREAM = g.Canvas(-112, -112, 224, 304, g.HALF_SCALE)
CAPE = g.Canvas(-176, 104, 352, 272, g.HALF_SCALE)

_DUST = "#8d7f6c"
_LOCKS = 9
_HEIGHTS = (-104, -62, -10, 50, 110, 170, 230)

# ---- From behind ----


def _fall(t, widths, hem, wave=0, ragged=0, shines=(0.2, 0.55)):
    """Long hair from the crown down. `widths` are its half widths at _HEIGHTS; `wave` and `ragged` untidy it."""
    def parting(share):
        dome = 1 - share * share
        return [(share * 6, -128)] + [
            (share * width + wave * min(1, row / 3) * math.sin(row * 2.1 + share * ragged), y + 10 * dome)
            for row, (y, width) in enumerate(zip(_HEIGHTS, widths))]

    def lock(i):
        left, right = (parting(max(-1, min(1, 2 * edge / _LOCKS - 1))) for edge in (i - 0.2, i + 1.2))
        middle = (2 * i + 1) / _LOCKS - 1
        x = middle * (widths[-1] - 16) + ragged * 3 * math.sin(i * 2.4)
        y = hem - 30 * middle * middle + ragged * 3 * math.cos(i * 3.7)
        # Each edge bellies out just above the tip, which would otherwise be a spike.
        edges = (edge + [(x + (edge[-1][0] - x) * 0.7, y - 20), (x, y)] for edge in (left, right))
        return t.lock(*map(paths.smooth, edges), shines, 3, 0.1 * (i % 2))

    dome = t.mass(paths.ellipse(0, -36, 108, 104),
                  t.combed_between("M0-128Q-70-150-106-60", "M0-128Q70-150 106-60", (), 4),
                  depth=0.1)
    under = t.mass(paths.symmetric(f"M0-60H90L{widths[-1] - 26} {hem - 70}Q50 {hem - 34} 0 {hem - 34}"), depth=0.45)
    order = sorted(range(_LOCKS), key=lambda i: (1 - i % 2, -abs(i - _LOCKS // 2)))
    return under + dome + join(lock(i) for i in order)


def _strays(t, *spines):
    return join(t.wisp(spine, 3.5) for spine in spines)


def _twig(x, y, rotate):
    return at(x, y, tube("M-26 4L0 0L26-8M0 0L14 12", darker(WOOD, 0.5), 3.5, 1.2), motifs.leaf(20, -6, 22, 50),
              rotate=rotate)


def _grime(*patches):
    def patch(x, y, size):
        specks = (fill(paths.circle(dx, dy, 1 + 1.6 * chance), lighter(_DUST, 0.35), 0.9)
                  for dx, dy, chance in motifs.scatter((x - size, y - size, 2 * size, 2 * size), 8, size))
        return glow(x, y, size * 1.7, size * 1.3, _DUST, 0.95) + join(specks)

    return join(patch(*each) for each in patches)


def _dull(colour):
    return mix(colour, _DUST, 0.25)


_CURL = "M-4 14C-6-8 4-24 16-22C26-20 24-6 15-8C8-10 12-24 28-28"
_CROWN_STRAYS = [paths.transformed(_CURL, x, y, size, turn)
                 for x, y, size, turn in ((6, -138, 1, 0), (-34, -132, (-0.8, 0.8), -10), (92, -92, 0.8, 40))]
_SIDE_STRAYS = ("M104-30C134 10 118 40 140 70Q150 88 142 100", "M120 110C150 140 134 170 156 200Q164 216 154 226",
                "M-108-20C-136 20-124 56-144 88Q-152 104-142 114",
                "M-124 130C-152 160-140 190-160 220Q-166 236-156 244")


def unwashed(colour):
    t = Tresses(_dull(colour))
    tangles = (t.wisp(paths.transformed("M-30 10C-10-30 30-20 20 6C10 26-16 8 0-6C10-14 26-4 34 16", x, y, 1, turn), 5)
               for x, y, turn in ((-56, 130, 20), (66, 60, -60), (20, 200, 130)))
    return join(_strays(t, *_CROWN_STRAYS, *_SIDE_STRAYS),
                _fall(t, (70, 106, 120, 122, 130, 136, 138), 300, 8, 4, (0.22,)),
                tangles, _grime((-48, -56, 20), (56, -6, 16), (-30, 60, 18), (70, 160, 19), (-80, 196, 14)),
                motifs.leaf(40, -70, 40, 50, LEAF), motifs.leaf(-70, 20, 36, -130, GOLD), _twig(10, 126, -20))


def damp(colour):
    return _fall(Tresses(darker(colour, 0.1)), (68, 103, 116, 117, 120, 123, 122), 304, 4, 3)


def drop():
    return shape("M0-24C6-10 15 0 15 10A15 15 0 0 1-15 10C-15 0-6-10 0-24Z", "#8fd3fa",
                 stroke("M-8 8Q-8 16-2 18", WHITE, 3, 0.9), gloss=0, line=1.6)


def wet(colour):
    drops = (at(x, y, drop(), scale=size) for x, y, size in ((-60, -40, 0.4), (50, 30, 0.45), (-24, 120, 0.4),
                                                             (76, 170, 0.4), (-80, 200, 0.45), (14, 250, 0.4)))
    return join(_fall(Tresses(darker(colour, 0.2)), (66, 101, 114, 114, 114, 114, 110), 312, 1.5, 2, (0.16, 0.4, 0.66)),
                drops)


def dried(colour):
    t = Tresses(colour)
    return _strays(t, *_CROWN_STRAYS, *_SIDE_STRAYS) + _fall(t, (72, 108, 124, 132, 142, 150, 154), 300, 7, 3)


def combed(colour):
    halo = soft("M-88-58Q0-18 88-58", Tresses(colour).shine, 6, 0.55, 16)
    return join(_fall(Tresses(colour), (69, 104, 118, 122, 128, 134, 136), 306), halo,
                (motifs.sparkle(x, y, size, halo=True)
                 for x, y, size in ((-66, -60, 15), (74, 70, 12), (-40, 160, 10))))


def conditioner():
    """Cream over all of her wet hair that the applicator must reach."""
    outline = paths.symmetric(paths.joined("M0-108C60-108 100-70 104-10C106 60 106 110 104 166",
                                           paths.backwards(paths.scallops("M0 176L104 166", 3, 9)), closed=False))
    streaks = join(stroke(f"M{x * 0.2} -104Q{x * 1.1} -70 {x} 20T{x} 190",
                          WHITE if i % 2 else "#f3a9cb", 4 + i % 3, 0.8)
                   for i, x in enumerate(range(-96, 97, 16)))
    return group(shape(outline, "#ffe3ef", streaks, motifs.sparkles((-80, -70, 160, 230), 9, 9), edge=WHITE, gloss=0),
                 opacity=0.9)


def lather():
    """One squirt of shampoo, about 110 points wide."""
    puddle = paths.smooth([paths.polar(radius, 36 * i)
                           for i, radius in enumerate((42, 36, 50, 42, 46, 34, 46, 42, 50, 36))],
                          closed=True)
    bubbles = (shape(paths.circle(x, y, r), WHITE, edge="#f08ab6", gloss=0, line=1.2)
               for x, y, r in ((30, -30, 13), (46, -14, 8), (12, 12, 7), (-36, 28, 10)))
    return shape(puddle, "#ffb3d6", stroke("M-36-10Q-30-26-10-26", WHITE, 6, 0.9), shadow=3) + join(bubbles)


def foam():
    """A tuft of bubbles, 110 points wide."""
    def bubble(x, y, r):
        return (shape(paths.circle(x, y, r), WHITE, paint=linear(WHITE, (0.5, WHITE), "#dcecff", end=(0.6, 1)),
                      edge="#b4d3f2", line=1.5, gloss=0)
                + stroke(f"M{x + r * 0.2} {y + r * 0.66}Q{x + r * 0.6} {y + r * 0.55} {x + r * 0.68} {y + r * 0.14}",
                         "#ffc9e3", r / 8))

    return join(bubble(*each) for each in ((-26, -18, 23), (22, -24, 19), (30, 14, 21), (-20, 24, 22), (0, 0, 28),
                                           (10, 38, 11), (-44, 4, 9), (-2, -40, 9)))


# ---- From the front ----


def _loose(colour):
    return hair.draw("sleek fringe", colour)[0], hair.draw("long waves", colour)[1]


def clean(colour):
    """The (back, front) of her washed hair, hanging loose."""
    back, front = _loose(colour)
    return back, front + motifs.sparkle(-62, -104, 13, halo=True) + motifs.sparkle(90, -70, 9, halo=True)


def dirty(colour):
    """The (back, front) of the hair that she comes in."""
    t = Tresses(_dull(colour))
    back, front = hair.draw("long waves", t.colour)
    return (_strays(t, *_SIDE_STRAYS) + back + _grime((124, 120, 12), (-120, 96, 11)),
            join(_strays(t, *_CROWN_STRAYS), front, flip(t.wisp("M-20-96C0-70-16-52 4-34", 6)),
                 _grime((-56, -100, 14), (78, -84, 11)), motifs.leaf(-84, -66, 34, -50, GOLD), _twig(30, -126, 14)))


# ---- The cape ----

_CAPE = paths.symmetric("M0 140H26C34 156 84 158 104 176C134 204 146 290 156 376H0")
_COLLAR = "M-31 136Q0 152 31 136"


def _cloth():
    dots = pattern(44, 44, fill(paths.heart(11, 11, 5.5) + paths.circle(33, 33, 2.6), WHITE, 0.7))
    folds = mirror(soft("M40 190Q70 270 72 380", darker(MINT, 0.3), 4, 0.45, 7),
                   soft("M92 200Q118 280 122 380", WHITE, 5, 0.4, 10))
    return shape(_CAPE, lighter(MINT, 0.25), fill(paths.rect(*CAPE.box), dots), folds, glow(0, 220, 60, 50, WHITE, 0.3),
                 gloss=0)


def cape():
    frill = paths.joined(_COLLAR, paths.backwards(paths.scallops("M-66 162Q0 214 66 162", 7, 8)))
    return cut(g.FACE, _cloth(), shape(frill, WHITE, gloss=0, shadow=3), tube(_COLLAR, PINK, 8, 1.5),
               motifs.bow(0, 158, 24, ROSE))


def cape_from_behind():
    return _cloth()
