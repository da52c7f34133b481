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


# A bride for each contest of a style, from the first to the third: two offers of one style never show the same bride.
_CLASSIC = (
    dict(customer=0, hair="ballerina bun", dye="#3a2a3c", tiara=6, necklace=2, dress=33, veil=1, gloves=2, bouquet=6),
    dict(customer=4, hair="long waves", dye="#57352c", tiara=10, necklace=14, dress=5, veil=5, gloves=6, bouquet=2),
    dict(customer=11, hair="high ponytail", dye="#f0c064", tiara=14, necklace=10, dress=25, veil=17, gloves=2,
         bouquet=6),
)
_LOVELY = (
    dict(customer=1, hair="twin tails", dye="#f0c064", tiara=7, necklace=3, dress=2, veil=6, bouquet=1),
    dict(customer=6, hair="ringlets", dye="#ff93bd", tiara=3, necklace=7, dress=10, veil=10, gloves=3, bouquet=9),
    dict(customer=8, hair="ballerina bun", dye="#b896ee", tiara=11, necklace=11, dress=14, veil=2, bouquet=5),
)
_DARK = (
    dict(customer=2, hair="sleek fringe", dye="#40305c", tiara=9, necklace=5, dress=4, veil=8, bouquet=8),
    dict(customer=9, hair="glamour bob", dye="#352e3b", tiara=5, necklace=13, dress=12, veil=4, gloves=5, bouquet=4),
    dict(customer=3, hair="long waves", dye="#34479a", tiara=13, necklace=9, dress=32, veil=16, gloves=12, bouquet=8),
)
_NATURAL = (
    dict(customer=5, hair="side braid", dye="#b5602f", tiara=4, necklace=4, dress=3, veil=7, bouquet=3),
    dict(customer=10, hair="braided chignon", dye="#ad4a2a", tiara=8, necklace=12, dress=23, veil=11, bouquet=10),
    dict(customer=7, hair="cloud of curls", dye="#96512f", tiara=12, necklace=4, dress=19, veil=15, gloves=8,
         bouquet=7),
)
_ANYTHING = (
    dict(customer=8, hair="cloud of curls", dye="#4a2c2a", tiara=12, necklace=11, dress=26, veil=14, bouquet=5),
    dict(customer=0, hair="high ponytail", dye="#ff93bd", tiara=7, necklace=3, dress=22, veil=14, bouquet=1),
    dict(customer=2, hair="ringlets", dye="#86c3f2", tiara=12, necklace=12, dress=28, veil=11, bouquet=3),
)
_BRIDES = (_CLASSIC, _LOVELY, _DARK, _NATURAL, _ANYTHING)


def _backdrops():
    """Sky and ornaments of each style: classic, lovely, dark, natural, and anything."""
    yield ("#ffe7a8", "#e9b95c"), _around(lambda x, y: motifs.pearl(x, y, 12))
    yield (lighter(PINK, 0.5), PINK), _around(lambda x, y: motifs.heart(x, y, 15, ROSE, x / 5))
    yield ("#3d3390", LILAC), motifs.sparkles((-95, -100, 190, 170), 14, 8) + _moon(70, -52)
    yield (lighter(MINT, 0.6), LEAF), _around(lambda x, y: motifs.leaf(x, y, 30, x)
                                              + motifs.blossom(x, y, 15, petals=11))
    yield (SKY, lighter(VIOLET, 0.6)), _rainbow()


def icons():
    """Contest by contest, and within each in the order of the styles, as the table numbers them."""
    frame = room.arch(SIZE[0] - 20, SIZE[1] - 20)
    backdrops = list(_backdrops())
    return [room.gilt_frame(frame, fill(frame, linear(*sky)), ornaments,
                            at(0, -50, _bride(**brides[contest]), scale=0.27), stroke(frame, WHITE, 3, 0.5))
            for contest in range(len(_CLASSIC)) for (sky, ornaments), brides in zip(backdrops, _BRIDES)]
