"""Small ornaments that earrings, necklaces and tiaras share. Each is drawn about (x, y); `radius` is half its width."""

from lib import motifs, paths
from lib.palette import GOLD, INK, WHITE, darker, lighter, outline
from lib.svg import around, at, fill, join, metal, mirror, shape, stroke


def placed(x, y, radius, *body, rotate=0):
    """A drawing of radius 20, in its place."""
    return at(x, y, *body, scale=radius / 20, rotate=rotate)


def enamel(d, colour, *inside, line=1.3):
    return shape(d, colour, *inside, line=line, gloss=0)


def cast(d, colour=GOLD, *inside):
    """A piece of polished metal."""
    return shape(d, colour, *inside, paint=metal(colour), line=1.4, gloss=0)


def wire(d, colour=GOLD, width=1.6):
    return stroke(d, outline(colour), width + 1.4) + stroke(d, lighter(colour, 0.2), width)


def butterfly(x, y, radius, colour, rotate=0):
    wings = (enamel("M1 1C10 0 18 6 15 14C11 21 2 14 1 1Z", lighter(colour, 0.3),
                    fill(paths.circle(10, 10, 2.2), WHITE)) + enamel("M1 1C2-12 14-20 19-15C24-8 16 3 1 1Z", colour,
                                                                     fill(paths.circle(14, -9, 3), WHITE, 0.9)))
    return placed(x, y, radius, mirror(wings, stroke("M0-6Q2-13 5-15", INK, 0.9)),
                  fill(paths.ellipse(0, 1, 1.9, 9), INK), rotate=rotate)


def moon(x, y, radius, colour, rotate=0):
    return placed(x, y, radius, cast("M4-19A19.5 19.5 0 1 0 18 8A15 15 0 0 1 4-19Z", colour), rotate=rotate)


def shell(x, y, radius, colour):
    fan = paths.joined(paths.scallops("M-19 0C-18 22 18 22 19 0", 5, 2.6), "M5-15L-5-15")
    ribs = stroke("M-2-13L-14 10M-1-13L-5 16M1-13L5 16M2-13L14 10", darker(colour, 0.3), 1)
    return placed(x, y, radius, enamel(paths.rect(-8, -19, 16, 8, 3), darker(colour, 0.1)), enamel(fan, colour, ribs))


def snowflake(x, y, radius, colour):
    arm = "M0 0V-19M-5-16L0-11L5-16"
    return placed(x, y, radius, around(6, stroke(arm, darker(colour, 0.45), 4)),
                  around(6, stroke(arm, lighter(colour, 0.7), 2)), motifs.gem(0, 0, 5, colour))


def feather(x, y, length, colour, *inside, rotate=0):
    """A plume with its quill at (x, y), hanging down until turned."""
    barbs = mirror(stroke("".join(f"M0 {top}l12 11" for top in range(4, 52, 6)), lighter(colour, 0.45), 0.7))
    return at(x, y, enamel(paths.symmetric("M0 0C6 10 15 24 14 38C13 50 5 56 0 60"), colour, barbs,
                           stroke("M0 0V52", lighter(colour, 0.6), 1), *inside), scale=length / 60, rotate=rotate)


def strung(d, count, ornament):
    """`ornament(i, x, y, heading)` at even steps along a path."""
    return join(ornament(i, *stop) for i, stop in enumerate(paths.along(d, count)))
