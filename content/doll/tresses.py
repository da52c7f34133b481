"""The strokes that hair is drawn with: locks, plaits, ringlets and curls in one colour."""

import math
import random

from lib import motifs, paths
from lib.palette import darker, luminance, mix
from lib.svg import at, clip, fill, glow, join, linear, radial, stroke

from .tones import brighter

_SAMPLES = 25


def _points(d):
    return [(x, y) for x, y, _ in paths.along(d, _SAMPLES)]


def _between(first, second, share):
    return [(ax + (bx - ax) * share, ay + (by - ay) * share) for (ax, ay), (bx, by) in zip(first, second)]


def _strand(points, start, end, width):
    """A fine tapering line over part of a row of points."""
    last = len(points) - 1
    start, end = max(0, round(start * last)), min(last, round(end * last))
    return paths.tapered(paths.smooth(points[start:end + 1]), width) if end > start else ""


class Tresses:
    """A brush dipped in one hair colour. Everything it draws shares one gradient, so that pieces blend."""

    def __init__(self, colour):
        self.colour = colour
        self.ink = darker(colour, 0.52 if luminance(colour) > 0.6 else 0.66)
        self.shine = brighter(colour, 0.25)
        self._dice = random.Random(1)

    def paint(self, depth=0):
        tone = darker(self.colour, depth)
        return linear(mix(tone, self.shine, 0.25), (0.3, tone), (0.6, darker(tone, 0.12)), tone, start=(0, -150),
                      end=(0, 340), absolute=True)

    def mass(self, d, *inside, depth=0):
        """A plain body of hair; `depth` darkens what lies further back."""
        inside = join(*inside)
        return fill(d, self.paint(depth)) + (inside and clip(d, inside)) + stroke(d, self.ink, 2)

    def _rim(self, outline, depth=0):
        """Shade inside an outline, in steps: a blur on every lock would take most of the pack's build time."""
        return join(stroke(outline, darker(self.colour, depth + 0.4), width, 0.11) for width in (5, 10, 16))

    def _combed(self, first, second, shines, count, depth=0):
        dark, bright = [], []
        for i in range(count):
            row = _between(first, second, (i + 0.5) / count)
            dark.append(_strand(row, self._dice.uniform(0, 0.3), self._dice.uniform(0.65, 1), 1.7))
        sheen = []
        for place in shines:
            for i in range(2 * count):
                reach = self._dice.uniform(0.05, 0.12)
                bright.append(_strand(_between(first, second, (i + 1) / (2 * count + 1)), place - reach, place + reach,
                                      3.2))
            at_shine = round(place * (_SAMPLES - 1))
            (ax, ay), (bx, by) = first[at_shine], second[at_shine]
            reach = max(22, math.dist((ax, ay), (bx, by)) * 0.6)
            sheen.append(glow((ax + bx) / 2, (ay + by) / 2, reach, min(reach, 30), self.shine, 0.5 - depth))
        return join(sheen, fill("".join(dark), self.ink, 0.42), fill("".join(bright), self.shine, 0.7 - depth * 1.4))

    def combed_between(self, first, second, shines=(0.35,), count=5, depth=0):
        """Strands and bands of shine between two paths."""
        return self._combed(_points(first), _points(second), shines, count, depth)

    def lock(self, first, second, shines=(0.35,), count=4, depth=0):
        """The hair between two paths, both running from root to tip."""
        outline = paths.joined(first, paths.backwards(second))
        return self.mass(outline, self._rim(outline, depth), self.combed_between(first, second, shines, count, depth),
                         depth=depth)

    def tress(self, spine, width, root=0.5, shines=(0.3,), depth=0):
        """A lock that swells along a path and ends in a point; `root` is its share of the width at the start."""
        left, right = [], []
        for i, (x, y, heading) in enumerate(paths.along(spine, _SAMPLES)):
            share = i / (_SAMPLES - 1)
            swell = math.sin(math.pi * share)
            half = width / 2 * (root + (1 - root) * swell if share < 0.5 else max(0, swell) ** 0.7)
            left.append(paths.polar(half, heading, x, y))
            right.append(paths.polar(-half, heading, x, y))
        return self.lock(paths.smooth(left), paths.smooth(right), shines, max(1, round(width / 16)), depth)

    def wisp(self, spine, width=7):
        return fill(paths.tapered(spine, width, 0.5, 0), self.paint(), stroke=self.ink, stroke_width=1.2)

    def _rounded(self, depth=0, **direction):
        tone = darker(self.colour, depth)
        return linear(darker(tone, 0.25), (0.35, mix(tone, self.shine, 0.55)), (0.62, tone), darker(tone, 0.3),
                      **direction)

    def plait(self, spine, width, taper=0.6, depth=0):
        """A three-strand plait that narrows to `taper` of its width."""
        lobe = fill("M-30-44C6-40 34-8 30 30C28 40 22 46 16 48C-16 38-42 0-30-44Z", self._rounded(depth),
                    stroke=self.ink, stroke_width=min(7, 170 / width))
        if width > 20:
            lobe += stroke("M-20-30Q-12 14 16 38M-10-32Q16-8 22 26", self.ink, 2.4, 0.4)
        stops = paths.along(spine, round(paths.length(spine) / (width * 0.36 * (1 + taper) / 2)))
        lobes = []
        for i, (x, y, heading) in enumerate(stops):
            size, way = width / 100 * (1 - (1 - taper) * i / len(stops)), 1 if i % 2 else -1
            lobes.append(at(x, y, at(-17, 0, lobe), scale=(size * way, size), rotate=heading - 90))
        return join(reversed(lobes))

    def ringlet(self, spine, width, depth=0):
        """A corkscrew curl."""
        coil = (fill(paths.ellipse(0, 32, 34, 40), darker(self.colour, depth + 0.35))
                + fill("M-38-8C-14-14 12-24 28-40C50-44 56-8 42 12C26 34-6 46-30 48C-52 44-56 4-38-8Z",
                       self._rounded(depth, end=(1, 0)), stroke=self.ink, stroke_width=190 / width)
                + stroke("M-44 10Q8 2 42-26M-44 24Q12 16 46-10M-38 36Q10 30 42 4", self.ink, 2.2, 0.3))
        stops = paths.along(spine, round(paths.length(spine) / (width * 0.54)))
        x, y, _ = stops[-1]
        tip = at(x, y, self.wisp("M-8 12C10 22 12 38-6 44", 11), scale=width / 50)
        return (tip + join(reversed([at(x, y, coil, scale=width / 100 * (1 - 0.36 * (i / len(stops)) ** 2),
                                        rotate=heading - 90) for i, (x, y, heading) in enumerate(stops)])))

    def curls(self, outline, size=15, depth=0):
        """A soft cloud of tight curls inside an outline that runs clockwise."""
        edge = paths.scallops(outline, round(paths.length(outline) / (size * 1.7)), -size * 0.42) + "Z"
        x, y, width, height = box = paths.bounds(outline)
        dark, bright = [], []
        for px, py, chance in motifs.scatter(box, round(width * height / size ** 2 / 2.2)):
            coil = paths.transformed("M-.5 .1C-.6-.5 .3-.7 .5-.2C.6 .2 .1 .5-.1 .2", px, py,
                                     size * (0.75 + 0.4 * chance), chance * 900)
            (bright if chance > 0.3 + 0.55 * (py - y) / height else dark).append(coil)
        sheen = fill(edge, radial((self.shine, 0.45), (0.6, self.shine, 0), (self.ink, 0.35), centre=(0.4, 0.25),
                                  radius=0.8))
        return self.mass(edge, sheen, stroke("".join(dark), self.ink, 1.8, 0.55),
                         stroke("".join(bright), self.shine, 1.8, 0.5), depth=depth)

    def swept(self, outline, hairline, gather):
        """Hair drawn back from the hairline to one point."""
        gx, gy = gather
        rows = [_points(f"M{x} {y}Q{x * 1.3} {(y + gy) / 2 - abs(x) * 0.42} {gx + x * 0.16} {gy}")
                for x, y, _ in paths.along(hairline, 9)]
        return self.mass(outline, self._rim(outline), (self._combed(a, b, (0.45,), 2) for a, b in zip(rows, rows[1:])))

    def bun(self, x, y, radius, depth=0):
        wraps = (("M34 36C70 6 56-44 6-46", "M0 44C20 20 20-20 6-46"),
                 ("M-36 34C-70 0-46-50 14-46", "M-14 42C-34 10-24-30 14-46"),
                 ("M-18 42C-40 4-20-38 22-43", "M20 42C-4 20-4-20 22-43"),
                 ("M14 44C-8 18 0-22 30-36", "M34 36C48 10 44-18 30-36"))
        return (self.mass(paths.ellipse(x, y, radius * 0.9, radius * 0.86), depth=0.3)
                + join(self.lock(*(paths.transformed(d, x, y, radius / 50) for d in pair), (0.45,), 3, depth)
                       for pair in wraps))
