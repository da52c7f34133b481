"""Cloth that hangs round her: skirts, and capes and veils too.

A `Skirt` is a surface with two coordinates. `u` runs across it from -1 to 1; `y` is the height at its sides, and the
cloth at the front hangs a little lower, as on a cone seen from above. Layers, petals and trims are laid out on that
surface, so they follow its shape.
"""

import bisect
import math
import random

from doll import geometry as g
from lib import paths
from lib.palette import INK
from lib.svg import at, fill, join, linear, stroke

from .cloth import cloth, crease, gleam, shade, sheen, wash

TOP = g.WAIST_Y - 5
_WRAP = 1.15  # radians of the cone seen either side of its front, which crowds the folds toward the edges

# How far a hem drops along one flute, from crease (0) to crease (1).
WAVES = lambda t: math.sin(math.pi * t) ** 1.1
SCALLOPS = lambda t: math.sqrt(max(0, 1 - (2 * t - 1) ** 2))
POINTS = lambda t: (1 - abs(2 * t - 1)) ** 1.25
ARCHES = lambda t: 1 - math.sin(math.pi * t)

# A petal's width at even steps from its root to its tip.
ROUND_PETAL = (0.75, 0.9, 1, 1, 1, 0.97, 0.88, 0.66, 0)
POINTED_PETAL = (0.6, 0.85, 1, 1, 0.95, 0.8, 0.56, 0.26, 0)


def steps(first, last, count):
    """`count` even values from `first` to `last`."""
    return [first + (last - first) * i / max(1, count - 1) for i in range(count)]


def _height(hem, u):
    return hem(u) if callable(hem) else hem


class Skirt:
    def __init__(self, *flank, sag=0.12):
        """`flank` is the (x, y) that its side curves through, from the top down."""
        self._flank, self._sag = flank, sag
        samples = paths.along(paths.smooth(list(flank)), 120)
        self._xs, self._ys = [x for x, _, _ in samples], [y for _, y, _ in samples]
        self.top = flank[0][1]
        self.floor = g.FLOOR_HEM - sag * flank[-1][0]  # the hem that just shows her shoes

    def wider(self, share, start=None):
        """The same skirt standing further out, more so the lower it hangs below `start`."""
        start = self.top if start is None else start
        return Skirt(*((self.width(y) * (1 + share * max(0, y - start) / 200), y)
                       for y in steps(self.top, self._ys[-1], 24)), sag=self._sag)

    def width(self, y):
        i = min(max(bisect.bisect(self._ys, y), 1), len(self._ys) - 1)
        share = (y - self._ys[i - 1]) / (self._ys[i] - self._ys[i - 1])
        return self._xs[i - 1] + (self._xs[i] - self._xs[i - 1]) * share

    def point(self, u, y):
        width, across = self.width(y), math.sin(u * _WRAP) / math.sin(_WRAP)
        return width * across, y + self._sag * width * math.cos(u * math.pi / 2)

    def lean(self, u, y):
        """The turn, in degrees, of something that hangs along the cloth there."""
        (ax, ay), (bx, by) = self.point(u, y), self.point(u, y + 50)
        return math.degrees(math.atan2(ax - bx, by - ay))

    def curve(self, places, closed=False):
        return paths.smooth([self.point(u, y) for u, y in places], closed)

    def row(self, hem, left=-1, right=1):
        """The path across it at a height. Wherever a hem is asked for, a function of u will do as well."""
        return self.curve((u, _height(hem, u)) for u in steps(left, right, 17))

    def rib(self, u, top, bottom):
        return self.curve((u, y) for y in steps(top, bottom, 9))

    def creases(self, flutes, left=-1, right=1, uneven=0):
        dice = random.Random(flutes)
        inner = [u + dice.uniform(-uneven, uneven) * (right - left) / flutes
                 for u in steps(left, right, flutes + 1)[1:-1]]
        return [left, *inner, right]

    def edge(self, hem, flutes, depth, cut=WAVES, left=-1, right=1):
        """The path of a fluted hem."""
        creases = self.creases(flutes, left, right, 0.2 if cut is WAVES else 0)
        points = []
        for a, b in zip(creases, creases[1:]):
            for t in (0, 0.03, 0.1, 0.2, 0.35, 0.5, 0.65, 0.8, 0.9, 0.97, 1):
                u = a + (b - a) * t
                points.append(self.point(u, _height(hem, u) + depth * cut(t)))
        return paths.polygon(points, closed=False)

    def outline(self, hem, top=None, flutes=1, depth=0, cut=WAVES, left=-1, right=1):
        top = self.top if top is None else top
        down, up = (self.rib(u, _height(top, u), _height(hem, u) + depth * cut(0)) for u in (left, right))
        edge = self.edge(hem, flutes, depth, cut, left, right) if depth else self.row(hem, left, right)
        return paths.joined(down, edge, paths.backwards(up), paths.backwards(self.row(top, left, right)))

    def _wedge(self, u, top, bottom, before, after):
        """A sliver that opens from a point to `before`..`after` either side of `u`."""
        shares = steps(0, 1, 9)
        sides = ([self.point(u + reach * t ** 0.8, top + (bottom - top) * t) for t in shares]
                 for reach in (before, after))
        return paths.polygon(next(sides) + next(sides)[::-1])

    def folds(self, colour, hem, top, creases, depth=0):
        """The shade in each crease and the light on each flute."""
        dice, marks = random.Random(len(creases)), []
        dark, light = linear((shade(colour), 0.35), shade(colour)), linear((sheen(colour), 0.5), sheen(colour))
        for u, after in zip(creases, creases[1:]):
            span, first, last = after - u, _height(top, u), _height(hem, u) + depth + 8
            start = first + (last - first) * dice.uniform(0, 0.22)
            marks += [wash(self._wedge(u + span * 0.56, first, last + 30, -span * share, span * share), light, 0.2)
                      for share in (0.26, 0.17, 0.08)]
            if u != creases[0]:
                marks += [wash(self._wedge(u, start, last, -span * share * 0.35, span * share), dark, 0.17)
                          for share in (0.36, 0.23, 0.11)]
                marks.append(wash(self._wedge(u, start, last, -span * 0.016, span * 0.016), dark, 0.75))
        return join(marks)

    def layer(self, colour, *inside, hem=None, top=None, flutes=10, depth=14, cut=WAVES, left=-1, right=1, under="",
              casts=False, **fabric):
        """Hanging cloth. `under` lies beneath the folds' shading, `inside` above; `casts` shades the layer below."""
        hem, top = self.floor if hem is None else hem, self.top if top is None else top
        d = self.outline(hem, top, flutes, depth, cut, left, right)
        creases = self.creases(flutes, left, right, 0.2 if cut is WAVES else 0)
        return join(casts and cast_shadow(d),
                    cloth(d, colour, under, self.folds(colour, hem, top, creases, depth), *inside, **fabric))

    def ruffle(self, colour, top, hem, flutes=14, flare=0.16, trim=None, depth=14, **options):
        """A gathered frill that stands out from the skirt, with `trim` along its edge."""
        frill = self.wider(flare, min(_height(top, -1), _height(top, 1)))
        edge = frill.edge(hem, flutes, depth, options.get("cut", WAVES))
        return frill.layer(colour, trim and stroke(edge, trim, 16), top=top, hem=hem, flutes=flutes, depth=depth,
                           **{"casts": True} | options)

    def band(self, paint, top, bottom):
        """A stripe across it, to put inside a layer."""
        return fill(self.outline(bottom, top, left=-1.1, right=1.1), paint)

    def petal(self, colour, u, top, tip, span, *inside, form=POINTED_PETAL, curl=0, vein=True, **fabric):
        """A petal, leaf or feather lying on the skirt, `span` wide either side of `u`; `curl` swings its tip."""
        shares = [math.sin(t * math.pi / 2) * 0.45 + t * 0.55 for t in steps(0, 1, len(form))]
        spine = [(u + curl * t * t, top + (tip - top) * t) for t in shares]
        left, right = ([(at_u + way * span * width, y) for (at_u, y), width in zip(spine, form)] for way in (-1, 1))
        d = self.curve(left + (right[::-1] if form is POINTED_PETAL else right[-2::-1])) + "Z"
        lit = self.curve((at_u - span * 0.4 * width, y) for (at_u, y), width in list(zip(spine, form))[:-1])
        marks = (gleam(lit, colour, span * self.width(tip) * 0.5)
                 + (crease(self.curve(spine), colour, 4) if vein else ""))
        return cast_shadow(d, 7) + cloth(d, colour, marks, *inside, **fabric)

    def petals(self, colour, top, tip, count, reach=0.86, overlap=1.25, **options):
        """A ring of petals, the front ones over those at the sides."""
        span = overlap * reach / (count - 1)
        return join(self.petal(colour, u, top, tip, span, **options)
                    for u in sorted(steps(-reach, reach, count), key=abs, reverse=True))

    def swag(self, colour, left, right, y, drop, thickness):
        """A loop of gathered cloth between two points."""
        def loop(depth):
            return self.loop(left, right, y, depth)

        d = paths.joined(loop(drop - thickness), paths.backwards(loop(drop)))
        return cast_shadow(d) + cloth(d, colour, gleam(loop(drop - thickness * 0.5), colour, thickness * 0.3),
                                      (crease(loop(drop - thickness * share), colour, 4) for share in (0.3, 0.7)))

    def loop(self, left, right, y, drop):
        return self.curve((left + (right - left) * (1 - math.cos(math.pi * t)) / 2,
                           y + drop * math.sin(math.pi * t) ** 1.5)
                          for t in steps(0, 1, 11))

    def across(self, hem, count, ornament, reach=0.92):
        """`ornament`, a drawing about (0, 0), at even steps across it and leaning with the cloth."""
        return join(at(*self.point(u, _height(hem, u)), ornament, rotate=self.lean(u, _height(hem, u)) * 0.6)
                    for u in sorted(steps(-reach, reach, count), key=abs, reverse=True))

    def strewn(self, top, bottom, count, ornament, seed=1):
        """`ornament(x, y, chance)` at well-spread places between two heights."""
        dice, places = random.Random(seed), []
        for _ in range(count):
            tries = [self.point(dice.uniform(-0.86, 0.86), dice.uniform(top, bottom)) for _ in range(10)]
            places.append(max(tries, key=lambda new: min((math.dist(new, old) for old in places), default=0)))
        return join(ornament(x, y, dice.random()) for x, y in places)


def cast_shadow(d, reach=11):
    """What a piece of cloth throws on the one below. It is narrowed so as not to spill past their sides."""
    return join(at(0, reach * share, wash(d, INK, 0.08), scale=(0.965, 1)) for share in (0.5, 1))


def _from_waist(*flank, **options):
    return Skirt((56, TOP), *flank, **options)


BALL = _from_waist((130, 462), (222, 580), (300, 760), (350, 950), (378, 1120))
PANNIER = _from_waist((160, 440), (275, 520), (342, 690), (378, 920), (392, 1120))
A_LINE = _from_waist((88, 480), (140, 620), (206, 830), (290, 1120))
WIDE_A = _from_waist((104, 474), (182, 630), (272, 860), (366, 1120))
COLUMN = _from_waist((74, 462), (98, 550), (112, 720), (128, 920), (160, 1140))
MERMAID = _from_waist((69, 460), (91, 540), (91, 630), (80, 730), (74, 810), (116, 920), (196, 1040), (268, 1130))
TRUMPET = _from_waist((69, 460), (91, 540), (95, 630), (112, 730), (180, 900), (300, 1130))
BELL = _from_waist((124, 456), (196, 560), (244, 700), (270, 880))
SWING = _from_waist((104, 470), (184, 610), (276, 780), (320, 860))
