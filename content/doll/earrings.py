"""Earrings. Each is drawn hanging from its hook at (0, 0), about which the game swings it."""

from lib import motifs, paths
from lib.palette import BLUE, GOLD, LEAF, LILAC, PINK, SILVER, WHITE
from lib.svg import at, fill, join, mirror, stroke

from . import geometry as g
from .charms import butterfly, cast, enamel, feather, moon, shell, snowflake, wire


def _hook(length=16, colour=GOLD):
    return wire(f"M0 4V{length}", colour, 1.2) + motifs.pearl(0, 5, 3.8, colour)


def _cherries(colour):
    return (_hook(10) + wire("M0 12Q-8 22-9 36M0 12Q8 26 9 42", LEAF, 1.2) + motifs.leaf(0, 13, 17, 80)
            + motifs.pearl(-9, 39, 9, colour) + motifs.pearl(9, 46, 9, colour))


def _tassel(colour):
    threads = stroke("M-3 26L-7 66M0 26V66M3 26L7 66", LILAC, 0.9)
    return _hook() + enamel("M-5 24H5L12 62Q0 68-12 62Z", colour, threads) + cast("M-6 27C-7 12 7 12 6 27Z")


def _chandelier(colour):
    drops = join(wire(f"M{x} 32V{y}", SILVER, 0.8) + motifs.gem(x, y + 4, 7, colour, "drop")
                 for x, y in ((-13, 42), (13, 42), (0, 52)))
    return _hook(14, SILVER) + drops + wire("M0 14L-14 33Q0 40 14 33Z", SILVER) + motifs.gem(0, 27, 5.5, colour)


def _bat(colour):
    wing = enamel("M2 28Q10 18 22 24Q19 29 20 36Q14 32 12 39Q7 35 2 42Z", colour)
    return (_hook(24, SILVER) + mirror(wing) + enamel(paths.symmetric("M0 25L3 25L6 19Q9 38 0 45"), colour)
            + mirror(fill(paths.circle(2.6, 30, 1.6), WHITE)))


def _strawberry(colour):
    seeds = join(fill(paths.ellipse(x, y, 0.9, 1.4), "#ffe9a8")
                 for x, y in ((-7, 31), (0, 32), (7, 31), (-4, 39), (4, 39), (0, 46)))
    return (_hook(20) + enamel(paths.symmetric("M0 21C18 18 17 40 0 53"), colour, seeds)
            + enamel("M0 17L12 21L5 23L6 28L0 24L-6 28L-5 23L-12 21Z", LEAF))


def _rainbow(colour):
    bands = join(stroke(f"M{-r} 40A{r} {r} 0 0 1 {r} 40", band, 4.2)
                 for r, band in ((17, colour), (13, "#ffe37a"), (9, BLUE)))
    cloud = enamel("M6 46C2 40 8 37 11 39C13 34 20 36 19 40C25 41 23 47 19 47Z", WHITE)
    return _hook(22) + stroke("M-13 40A13 13 0 0 1 13 40", LILAC, 14) + bands + mirror(cloud)


def _bell(colour):
    return (_hook() + motifs.pearl(0, 50, 4.5) + cast(paths.symmetric("M0 19C12 19 8 36 16 44Q16 48 0 48"), colour)
            + motifs.bow(0, 19, 10, PINK, tails=False))


def _peacock(colour):
    eye = (fill(paths.ellipse(0, 39, 8.5, 11), GOLD) + fill(paths.ellipse(0, 40, 5.5, 7.5), BLUE)
           + fill(paths.circle(0, 41, 3.4), "#2d3570"))
    return _hook(12) + feather(0, 11, 60, colour, eye)


_DESIGNS = {
    "pearl drops": lambda c: _hook(22) + motifs.pearl(0, 30, 10.5, c) + cast("M-4 21Q0 14 4 21Z"),
    "pink hearts": lambda c: _hook(24) + motifs.heart(0, 32, 15, c),
    "green leaves": lambda c: _hook(14) + motifs.leaf(0, 13, 44, 180, c),
    "crescent moons": lambda c: _hook(20, SILVER) + moon(0, 35, 17, c) + motifs.star(8, 31, 6),
    "gold hoops": lambda c: wire(paths.ellipse(2, 29, 16, 22), c, 3.6) + _hook(6),
    "ribbon bows": lambda c: _hook(24) + motifs.bow(0, 28, 19, c),
    "daisies": lambda c, centre: _hook() + motifs.blossom(0, 31, 17, c, centre, 10),
    "jet diamonds": lambda c: _hook(18, SILVER) + motifs.gem(0, 38, 18, c, "diamond", SILVER),
    "sapphire tears": lambda c: _hook(18, SILVER) + motifs.gem(0, 34, 15, c, "drop", SILVER),
    "cherries": _cherries,
    "butterflies": lambda c: _hook(26, SILVER) + butterfly(0, 34, 18, c),
    "violet tassels": _tassel,
    "chandeliers": _chandelier,
    "gold stars": lambda c: _hook(46) + motifs.star(0, 21, 8, c) + motifs.star(0, 46, 15, c),
    "seashells": lambda c: _hook() + shell(0, 30, 16, c),
    "little bats": _bat,
    "pearl strings": lambda c: _hook(56) + join(motifs.pearl(0, y, r, c) for y,
                                                r in ((15, 4), (26, 5), (39, 6), (55, 7.5))),
    "strawberries": _strawberry,
    "peacock feathers": _peacock,
    "wine roses": lambda c: _hook(50, SILVER) + mirror(motifs.leaf(0, 30, 21, 130)) + motifs.rose(0, 27, 14, c)
    + motifs.gem(0, 52, 7, c, "drop"),
    "snowflakes": lambda c: _hook(16, SILVER) + snowflake(0, 33, 17, c),
    "rainbows": _rainbow,
    "wedding bells": _bell,
}


def draw(item):
    """The earring for her ear at x > 0; the other is its mirror image."""
    return "" if item.none else _DESIGNS[item.name](*item.colours)


def worn(item):
    """One earring in its place on her ear."""
    return at(*g.EAR_LOBE, draw(item))
