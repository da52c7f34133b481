"""Necklaces, in doll units."""

from lib import motifs, paths
from lib.palette import BLUE, GOLD, LILAC, MINT, PINK, SILVER, WHITE
from lib.svg import join, mirror, stroke

from . import geometry as g
from .charms import butterfly, enamel, moon, shell, strung, wire

_BAND = "M-24 128Q0 139 24 128L27 143Q0 156-27 143Z"


def _loop(low, spread=0):
    """A curve that leaves her neck on both sides and hangs down to `low`."""
    x, y = 29 + spread, 150 + spread * 0.75
    reach = y + (low - y) * 4 / 3
    return f"M{-x} {y}C{-x - 12} {reach} {x + 12} {reach} {x} {y}"


def _chain(low, colour=GOLD):
    """A chain pulled to a point by its pendant."""
    d = f"M-28 149Q-30 {low - 22} 0 {low}Q30 {low - 22} 28 149"
    return wire(d, colour, 1.4) + stroke(d, WHITE, 1.2, 0.8, dash=(0.5, 3.5))


def _lace_choker(colour, stone):
    swags = mirror(wire("M0 156Q14 182 26 148", colour, 0.8))
    return (swags + motifs.lace("M-27 143Q0 156 27 143", 5.5, colour, LILAC) + enamel(_BAND, colour)
            + motifs.gem(0, 143, 7, stone, "oval", SILVER) + motifs.gem(0, 170, 9, stone, "drop"))


def _leaf_garland(colour):
    half = "M29 150C36 176 22 194 4 198"
    return (mirror(wire(half),
                   strung(half, 5, lambda i, x, y, turn: motifs.leaf(x, y, 17 + 2 * i, turn + 20, colour)
                          + motifs.leaf(x, y, 13, turn + 130, colour))) + motifs.pearl(0, 199, 5, GOLD))


def _cascade(colour):
    def fringe(i, x, y, _):
        fall = 40 - 9 * abs(i - 4)
        return (wire(f"M{x} {y}V{y + fall}", SILVER, 0.8) + motifs.gem(x * 1.05, y + fall, 8 - abs(i - 4) * 0.6, colour,
                                                                       "drop"))

    return (strung("M-33 168Q0 212 33 168", 9, fringe)
            + strung(_loop(190), 13, lambda i, x, y, _: motifs.gem(x, y, 4.6, "#eef6ff")))


def _collar(colour):
    plate = paths.symmetric("M0 178C18 178 28 166 27 148L42 158L52 180L40 184L38 204L20 202L0 232")
    stones = mirror(motifs.gem(39, 170, 6, colour, "diamond", rotate=-50),
                    motifs.gem(26, 190, 8, colour, "diamond", rotate=-32))
    return (enamel(plate, "#4a3d5a") + stroke(plate, SILVER, 1.2) + stones
            + motifs.gem(0, 202, 16, colour, "diamond", SILVER))


def _candy(colour):
    sweets = (colour, "#ffe37a", MINT, BLUE, LILAC)
    return strung(_loop(206), 11, lambda i, x, y, _: motifs.pearl(x, y, 8.6 - abs(i - 5) * 0.5, sweets[i % 5]))


_DESIGNS = {
    "string of pearls": lambda c: motifs.pearls(_loop(192), 5.2, c),
    "heart locket": lambda c: _chain(200) + motifs.heart(0, 211, 20, GOLD) + motifs.gem(0, 211, 13, c, "heart"),
    "daisy chain": lambda c, centre: wire(_loop(194), MINT) + strung(
        _loop(194), 7, lambda i, x, y, _: motifs.blossom(x, y, 13 - 1.8 * abs(i - 3), c, centre, 9)),
    "lace choker": _lace_choker,
    "sapphire pendant": lambda c: _chain(202, SILVER) + motifs.gem(0, 220, 17, c, "drop", SILVER),
    "ribbon bow": lambda c: enamel("M-24 134Q0 145 24 134L27 143Q0 156-27 143Z", c) + motifs.bow(0, 150, 28, c)
    + motifs.pearl(0, 150, 5),
    "leaf garland": _leaf_garland,
    "moon and stars": lambda c: _chain(204, SILVER) + moon(0, 221, 20, c) + mirror(motifs.star(28, 172, 7),
                                                                                   motifs.star(18, 192, 8)),
    "diamond cascade": _cascade,
    "candy beads": _candy,
    "butterfly": lambda c: _chain(200, SILVER) + butterfly(0, 206, 27, c),
    "ruby collar": _collar,
    "three rows of pearls": lambda c, clasp: join(motifs.pearls(_loop(low, spread), 4.2, c) for low,
                                                  spread in ((226, 14), (203, 7), (180, -1)))
    + motifs.gem(0, 228, 7, PINK, "oval", clasp),
    "seashell": lambda c, beads: motifs.pearls(_loop(196), 3, beads, 1) + shell(0, 212, 19, c)
    + mirror(motifs.star(27, 187, 9, beads)),
}


def draw(item):
    return "" if item.none else g.behind_chin(_DESIGNS[item.name](*item.colours))
