"""Ornaments that recur all over the shop. Each is drawn about (x, y), and `radius` is half its width."""

import random

from . import paths
from .palette import GOLD, LEAF, PEARL, PINK, ROSE, WHITE, brighter, darker, lighter, outline
from .svg import around, at, fill, glow, join, linear, metal, mirror, radial, shaded, shape, stroke


def _line(radius):
    """An outline's width on a drawing of radius 50, such that small ornaments stay delicate and large ones crisp."""
    return min(2.2, 0.55 + radius * 0.035) * 50 / radius


def _placed(x, y, radius, *body, rotate=0):
    return at(x, y, *body, scale=radius / 50, rotate=rotate)


def rose(x, y, radius, colour=PINK, rotate=0):
    """An open rose seen from above."""
    edge = dict(stroke=outline(colour), stroke_width=_line(radius) * 0.8)
    paint = linear(lighter(colour, 0.45), (0.45, colour), darker(colour, 0.25))
    petal = fill("M0 0C-22-6-36-28-22-42C-14-51-5-48 0-50C8-52 18-49 24-41C36-26 20-6 0 0Z", paint, **edge)
    heart = (fill(paths.circle(0, 0, 17), radial(darker(colour, 0.3), colour, lighter(colour, 0.2)), **edge)
             + stroke("M1 1C-4 3-6-4 0-6C9-8 12 4 4 9C-6 14-15 3-10-7", edge["stroke"], edge["stroke_width"]))
    return _placed(x, y, radius, around(6, petal), at(0, 0, around(5, petal, start=25), scale=0.76),
                   at(0, 0, around(3, petal, start=70), scale=0.54), heart, rotate=rotate)


def blossom(x, y, radius, colour=WHITE, centre=GOLD, petals=5, rotate=0):
    """A simple flower; with a dozen petals, a daisy."""
    width = min(27, 135 / petals)
    petal = fill(paths.symmetric(f"M0-50C{width} -50 {width * 1.1} -20 0 0"),
                 linear(lighter(colour, 0.5), colour, darker(colour, 0.2)), stroke=outline(colour),
                 stroke_width=_line(radius) * 0.8)
    return _placed(x, y, radius, around(petals, petal), pearl(0, 0, 13, centre), rotate=rotate)


def leaf(x, y, length, rotate=0, colour=LEAF):
    """A leaf with its stalk at (x, y), pointing up until turned."""
    line = _line(length / 2) * 0.8
    veins = "M0-4V-82M0-22L15-40M0-22L-15-40M0-46L11-61M0-46L-11-61" if length > 24 else "M0-4V-76"
    return _placed(x, y, length / 2,
                   fill(paths.symmetric("M0-100C10-80 30-66 28-38C26-16 12-4 0 0"), shaded(colour, end=(1, 0.4)),
                        stroke=outline(colour), stroke_width=line),
                   stroke(veins, outline(colour), line * 0.8, 0.6), rotate=rotate)


def posy(x, y, radius, colours=(ROSE, PINK, "#fff3f6"), rotate=0):
    """A spray of three roses among leaves, wider than it is tall."""
    leaves = mirror(leaf(0, 4, 52, 82), leaf(4, 4, 40, 122), leaf(4, 0, 36, 48))
    return _placed(x, y, radius, leaves, rose(-22, 4, 14, colours[1 % len(colours)], 20),
                   rose(22, 4, 14, colours[2 % len(colours)], 50), rose(0, 0, 19, colours[0]), rotate=rotate)


def pearl(x, y, radius, colour=PEARL):
    paint = radial(lighter(colour, 0.9), (0.45, colour), darker(colour, 0.22), centre=(0.36, 0.3), radius=0.75)
    return (fill(paths.circle(x, y, radius), paint, stroke=darker(colour, 0.3), stroke_width=min(1.2, radius * 0.12))
            + fill(paths.circle(x - radius * 0.3, y - radius * 0.36, radius * 0.22), WHITE, 0.9))


def pearls(d, radius, colour=PEARL, gap=0):
    """A string of pearls along the path `d`."""
    count = round(paths.length(d) / (2 * radius + gap)) + 1
    return join(pearl(x, y, radius, colour) for x, y, _ in paths.along(d, count))


_CUTS = {
    "round": [paths.polar(50, 22.5 + 45 * i) for i in range(8)],
    "oval": [(x * 0.74, y) for x, y in (paths.polar(50, 36 * i) for i in range(10))],
    "diamond": [(0, -50), (34, 0), (0, 50), (-34, 0)],
    "square": [(-26, -46), (26, -46), (40, -32), (40, 32), (26, 46), (-26, 46), (-40, 32), (-40, -32)],
    "drop": [(0, -54), (20, -20), (33, 12), (26, 38), (0, 50), (-26, 38), (-33, 12), (-20, -20)],
    "heart": [(0, -26), (20, -44), (42, -38), (50, -14), (34, 16), (0, 46), (-34, 16), (-50, -14), (-42, -38),
              (-20, -44)],
}


def gem(x, y, radius, colour=ROSE, cut="round", setting=None, rotate=0):
    """A faceted stone: "round", "oval", "diamond", "square", "drop" or "heart". `setting` is the metal around it."""
    rim = _CUTS[cut]
    table = [(px * 0.55, py * 0.55) for px, py in rim]
    facets = []
    for i, (px, py) in enumerate(rim):
        light = -(px * 0.5 + py + rim[i - 1][0] * 0.5 + rim[i - 1][1]) / 190 + (0.1 if i % 2 else -0.05)
        tone = lighter(colour, light) if light > 0 else darker(colour, -light * 0.7)
        facets.append(fill(paths.polygon([rim[i - 1], rim[i], table[i], table[i - 1]]), tone))
    mount = setting and fill(paths.transformed(paths.rounded(rim, 12), scale=1.28), metal(setting),
                             stroke=outline(setting), stroke_width=_line(radius))
    return _placed(x, y, radius, mount, fill(paths.polygon(rim), colour), facets,
                   fill(paths.polygon(table), linear(colour, lighter(colour, 0.55), end=(0.6, 1)),
                        stroke=lighter(colour, 0.7), stroke_width=1.5),
                   stroke(paths.polygon(rim), outline(colour), _line(radius) * 0.8), sparkle(-13, -17, 17),
                   rotate=rotate)


def heart(x, y, radius, colour=ROSE, rotate=0):
    return _placed(x, y, radius, shape(paths.heart(0, 0, 50), colour, line=_line(radius), gloss=0),
                   fill(paths.tapered("M-38-10Q-38-32-18-31", 9), WHITE, 0.7), rotate=rotate)


def star(x, y, radius, colour=GOLD, rotate=0):
    """A plump five-pointed star with a bevel."""
    facet = fill(paths.polygon([(0, 0), paths.polar(56, 0), paths.polar(30, 36)]), darker(colour, 0.15), 0.3)
    body = shape(paths.star(0, 0, 54, inner=0.55, rounding=0.2), colour, around(5, facet), line=_line(radius) * 1.3,
                 paint=linear(brighter(colour, 0.7), (0.5, brighter(colour, 0.2)), colour), gloss=0)
    return _placed(x, y, radius, body, fill(paths.tapered("M-32-12Q-14-12-6-34", 6), WHITE, 0.75), rotate=rotate)


def sparkle(x, y, radius, colour=WHITE, halo=False, opacity=None):
    """A four-pointed twinkle."""
    rays = paths.transformed("M0-1Q.13-.13 1 0Q.13 .13 0 1Q-.13 .13-1 0Q-.13-.13 0-1Z", x, y, radius)
    return join(halo and glow(x, y, radius * 0.8, colour=colour, opacity=0.7), fill(rays, colour, opacity))


def scatter(box, count, seed=1):
    """`count` well-spread (x, y, chance) inside the box (x, y, w, h), the same on every build; chance is 0 to 1."""
    dice, points = random.Random(seed), []
    for _ in range(count):
        tries = [(box[0] + dice.random() * box[2], box[1] + dice.random() * box[3]) for _ in range(8)]
        best = max(tries, key=lambda t: min(((t[0] - x) ** 2 + (t[1] - y) ** 2 for x, y, _ in points), default=0))
        points.append((*best, dice.random()))
    return points


def sparkles(box, count, radius=12, colour=WHITE, seed=1):
    return join(sparkle(x, y, radius * (0.45 + 0.55 * chance), colour) for x, y, chance in scatter(box, count, seed))


def bow(x, y, radius, colour=PINK, tails=True, rotate=0):
    style = dict(line=_line(radius), gloss=0)
    tail = shape("M2 2C14 10 28 26 36 44L23 41L18 53C12 36 4 22-4 8Z", darker(colour, 0.08), **style)
    loop = shape("M3-4C14-20 36-32 46-26C53-18 52 8 45 16C34 21 14 12 3 4Z", colour,
                 fill("M4-2C14-9 24-11 31-8C24-5 24-1 30 4C20 6 12 4 4 2Z", darker(colour, 0.3), 0.55),
                 fill(paths.tapered("M18-15Q32-26 43-21", 5), WHITE, 0.6), **style)
    return _placed(x, y, radius, mirror(tails and tail, loop), shape(paths.rect(-8, -10, 16, 20, 7), colour, **style),
                   rotate=rotate)


def lace(d, radius, colour=WHITE, edge=None):
    """A row of pierced scallops that hang below a path running to the right."""
    count = max(1, round(paths.length(d) / (2 * radius)))
    edge = edge or outline(colour)
    holes = "".join(paths.circle(*paths.polar(6.4, angle), 1.15) for angle in (125, 162, 198, 235))
    scallop = (fill("M-10.2 0A10.2 10.2 0 0 0 10.2 0V-1.5H-10.2Z", colour)
               + stroke("M-10 0A10 10 0 0 0 10 0", edge, 0.9)
               + fill(holes, edge, 0.6) + stroke("M-3 0A3 3 0 0 0 3 0", edge, 0.7, 0.7))
    return join(at(x, y, scallop, scale=radius / 10, rotate=heading)
                for x, y, heading in paths.along(d, 2 * count + 1)[1::2])
