"""The picture on an offer: a bride who shows what its style asks for, to a player who cannot read."""

import items
from doll import figure
from lib import motifs, paths
from lib.palette import BLUE, CORAL, GOLD, LEAF, LILAC, MINT, PEACH, PINK, ROSE, SKY, VIOLET, WHITE, lighter
from lib.svg import at, cut, fill, join, linear, stroke
from ui import room

SIZE = (228, 256)
_CORNERS = ((-72, -56), (72, -56), (-80, 6), (80, 6))


def _around(motif):
    return join(motif(x, y) for x, y in _CORNERS)


def _moon(x, y):
    return cut(paths.circle(x + 8, y - 5, 15), fill(paths.circle(x, y, 18), GOLD))


def _rainbow():
    bands = enumerate((CORAL, PEACH, "#ffe680", MINT, BLUE, LILAC))
    return join((stroke(paths.circle(0, 10, 112 - 11 * i), colour, 12) for i, colour in bands),
                room.cloud(-76, 30, 80), room.cloud(76, 30, 80))


def _bride(customer, hair, dye, tiara, necklace, **outfit):
    return figure.whole(items.CUSTOMERS[customer], **figure.hair_parts(hair, dye), **figure.made_up(),
                        **figure.jewels(necklace=necklace, tiara=tiara), **figure.bridal(**outfit))


def _scenes():
    """Sky, ornaments and bride of each style: classic, lovely, dark, natural, and anything."""
    yield (("#ffe7a8", "#e9b95c"), _around(lambda x, y: motifs.pearl(x, y, 12)),
           _bride(0, "ballerina bun", "#3a2a3c", 6, 2, dress=33, veil=1, gloves=2, bouquet=6))
    yield ((lighter(PINK, 0.5), PINK), _around(lambda x, y: motifs.heart(x, y, 15, ROSE, x / 5)),
           _bride(1, "twin tails", "#f0c064", 7, 3, dress=2, veil=6, bouquet=1))
    yield (("#3d3390", LILAC), motifs.sparkles((-95, -100, 190, 170), 14, 8) + _moon(70, -52),
           _bride(2, "sleek fringe", "#40305c", 9, 5, dress=4, veil=8, bouquet=8))
    yield ((lighter(MINT, 0.6), LEAF),
           _around(lambda x, y: motifs.leaf(x, y, 30, x) + motifs.blossom(x, y, 15, petals=11)),
           _bride(5, "side braid", "#b5602f", 4, 4, dress=3, veil=7, bouquet=3))
    yield ((SKY, lighter(VIOLET, 0.6)), _rainbow(),
           _bride(8, "cloud of curls", "#4a2c2a", 12, 11, dress=26, veil=14, bouquet=5))


def icons():
    frame = room.arch(SIZE[0] - 20, SIZE[1] - 20)
    return [room.gilt_frame(frame, fill(frame, linear(*sky)), ornaments, at(0, -50, bride, scale=0.27),
                            stroke(frame, WHITE, 3, 0.5))
            for sky, ornaments, bride in _scenes()]
