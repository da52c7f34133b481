"""Bouquets, drawn about the middle of their flowers, with the stems below."""

from doll import charms, geometry as g
from lib import motifs, paths
from lib.palette import GOLD, LEAF, PINK, SILVER, WHITE, darker, lighter
from lib.svg import around, at, fill, join, linear, mirror, stroke

from . import trims
from .cloth import cloth, crease, gleam, piping

_ABOVE_HANDS = 24


def _stems(ribbon):
    return join(piping(f"M{-x} 30L{x} 136", LEAF, 5) for x in (-17, 17, -6, 6)) + motifs.bow(0, 96, 40, ribbon)


def _leaves(count, length, colour=LEAF):
    return around(count, motifs.leaf(0, -44, length, 0, colour), start=180 / count)


def _dome(flower, radius=50, count=7):
    """`flower(i, x, y)` in a ring, and one in the middle."""
    return join(flower(i + 1, *paths.polar(radius, 360 * i / count)) for i in range(count)) + flower(0, 0, 0)


def _pink_roses(rose, blush):
    return (_stems(rose) + _leaves(8, 60)
            + _dome(lambda i, x, y: motifs.rose(x, y, 31 if i else 36, (rose, blush, PINK)[i % 3], i * 40))
            + around(7, motifs.pearl(0, -72, 5), start=26))


def _calla_lilies(white, yellow):
    bloom = (piping("M0 0V-90", LEAF, 6)
             + cloth("M0-70C-6-96-30-110-26-136C-20-156-4-156 6-178C10-156 30-150 27-128C24-108 6-96 0-70Z", white,
                                                  crease("M-24-128Q-6-104 22-116", white, 4),
                     paint=linear(white, (0.6, white), lighter(LEAF, 0.3)))
             + piping("M0-116L1-140", darker(yellow, 0.1), 6))
    return (_stems(GOLD) + mirror(motifs.leaf(0, 60, 124, 58, darker(LEAF, 0.15)))
            + join(at(0, drop, bloom, rotate=turn, scale=size)
                   for turn, drop, size in ((-17, 56, 1), (17, 56, 1), (-40, 62, 0.92), (40, 62, 0.92), (0, 84, 0.95))))


def _sunflowers(yellow):
    return (_stems("#f58a3c") + _leaves(6, 72)
            + join(trims.sunflower(x, y, size, yellow) for x, y, size in ((0, -44, 54), (-48, 18, 54), (48, 20, 56))))


def _wine_roses(wine, jet):
    collar = (fill(paths.circle(0, 0, 80), jet) + motifs.lace(paths.backwards(paths.circle(0, 0, 78)), 19, jet,
                                                              lighter(jet)))
    return (_stems(jet) + collar
            + _dome(lambda i, x, y: trims.dark_rose(x, y, 32, lighter(wine, 0.1 * (i % 2)), i * 50), 46, 6)
            + around(6, motifs.pearl(0, -68, 6, SILVER), start=30))


def _tulips(coral, pink):
    def tulip(colour):
        side = cloth("M0-96C-30-96-30-130-20-156C0-144 12-120 0-96Z", colour,
                     gleam("M-14-108Q-22-126-17-144", colour, 8))
        return (piping("M0 0V-100", LEAF, 6) + cloth("M0-100C-24-120-14-148 0-162C14-148 24-120 0-100Z",
                                                     darker(colour, 0.15)) + mirror(side))

    blooms = ((0, 50, coral), (-24, 54, pink), (24, 54, pink), (-46, 70, coral), (46, 70, coral), (-13, 108, GOLD),
              (15, 112, lighter(pink)))
    return (mirror(motifs.leaf(0, 84, 116, 62))
            + join(at(0, min(drop, 70), at(0, max(0, drop - 70), tulip(colour)), rotate=turn)
                   for turn, drop, colour in blooms) + _stems(pink))


def _white_cascade(white, green):
    trail = ((0, 196, 14), (-14, 164, 18), (14, 134, 21), (-20, 100, 25), (24, 74, 27))
    greens = join(motifs.leaf(x, y, 30 + size, turn, green) for x, y, size in trail for turn in (125, 235))
    return (_leaves(8, 56, green) + greens + motifs.leaf(0, 196, 44, 180, green)
            + join(motifs.rose(x, y, size, white, y) for x, y, size in trail)
            + _dome(lambda i, x, y: motifs.blossom(x, y, 31, white, GOLD, 6) if i % 2 else motifs.rose(x, y, 31, white),
                    46, 6))


def _lavender_sheaf(lilac):
    def spike(colour):
        buds = join(mirror(at(0, y, charms.enamel(paths.ellipse(0, -9, 5.5, 10), colour), rotate=38,
                              scale=1.25 + (y + 100) / 170)) for y in range(-186, -96, 15))
        return stroke("M0 0V-180", darker(LEAF, 0.1), 3.5) + buds

    return (join(at(0, 84, spike(darker(lilac, 0.3 - 0.13 * (i % 3))), rotate=turn, scale=size)
                 for i, (turn, size) in enumerate(((-34, 0.92), (34, 0.92), (-22, 1), (22, 1), (-8, 1.05), (8, 1.05),
                                                   (-15, 0.74), (15, 0.74), (0, 0.78)))) + _stems("#f3e0bd"))


def _midnight_orchids(violet, sapphire):
    def orchid(x, y, size, colour, turn):
        sepals = around(3, charms.enamel("M0 0C-9-6-7-16 0-22C7-16 9-6 0 0Z", darker(colour, 0.15), line=0.8))
        wings = mirror(charms.enamel("M0 0C4-14 22-16 21-3C20 7 8 6 0 0Z", lighter(colour, 0.2),
                                     stroke("M2-1L15-7M2 0L15 0", WHITE, 0.6, 0.7), line=0.8))
        return charms.placed(x, y, size, sepals, wings, charms.enamel(paths.heart(0, 5, 5.5), PINK, line=0.6),
                             motifs.pearl(0, -1, 2.6, GOLD), rotate=turn)

    sprays = join(motifs.leaf(0, 0, length, turn, "#3f8f86")
                  for turn, length in ((-60, 126), (-20, 110), (60, 110), (130, 126), (-120, 100)))
    blooms = ((78, 112, 22, sapphire, 20), (62, 68, 30, violet, -10), (-66, -50, 30, sapphire, -20),
              (38, -38, 40, sapphire, 16), (-44, 24, 42, violet, -14), (22, 22, 42, sapphire, 8),
              (-12, -30, 44, violet, 0))
    return _stems(SILVER) + sprays + join(orchid(*bloom) for bloom in blooms)


def _heart_of_blossom(pink, white):
    rings = join(trims.on_path(paths.heart(0, 0, size), count, motifs.blossom(0, 0, 19, colour))
                 for size, count, colour in ((90, 21, darker(pink, 0.15)), (60, 14, lighter(pink, 0.3)),
                                             (28, 7, white)))
    return _stems(white) + fill(paths.heart(0, 0, 92), darker(pink, 0.25)) + rings + motifs.heart(0, 2, 16)


def _wild_daisies(white, sky):
    grasses = join(at(0, 50, stroke("M0 0V-130", LEAF, 3), motifs.blossom(0, -136, 15, darker(sky, 0.25)),
                      motifs.leaf(0, -84, 34, 40), rotate=turn) for turn in (-52, -32, -11, 11, 32, 52))
    return (_stems(sky) + grasses + _leaves(6, 44)
            + _dome(lambda i, x, y: trims.daisy(x * 1.15, y * 0.9 + 6, 33, white), 46, 5))


_BOUQUETS = {
    "pink roses": _pink_roses, "calla lilies": _calla_lilies, "sunflowers": _sunflowers, "wine roses": _wine_roses,
    "tulips": _tulips, "white cascade": _white_cascade, "lavender sheaf": _lavender_sheaf,
    "midnight orchids": _midnight_orchids, "heart of blossom": _heart_of_blossom, "wild daisies": _wild_daisies,
}


def loose(item):
    """One of items.FLOWERS about (0, 0)."""
    return _BOUQUETS[item.name](*item.colours)


def draw(item):
    """The same in her hands."""
    return at(g.HANDS[0], g.HANDS[1] - _ABOVE_HANDS, loose(item))
