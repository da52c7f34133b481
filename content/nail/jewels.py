"""The decorations of items.NAIL_DECORATIONS and the rings of items.RINGS, each drawn about (0, 0)."""

from doll import charms
from lib import motifs, paths
from lib.palette import GOLD, INK, WHITE, darker, lighter, outline
from lib.svg import at, fill, haloed, join, linear, metal, mirror, shadowed, shape, soft, stroke

from . import geometry as g


def _lace(colour):
    loops = "M0-20C9-12 9-5 0 0C-9-5-9-12 0-20M0 20C9 12 9 5 0 0C-9 5-9 12 0 20"
    dots = "".join(paths.circle(*paths.polar(16, angle), 2.6) for angle in (45, 135, 225, 315))
    return stroke(loops, colour, 3.4) + at(0, 0, stroke(loops, colour, 3.4), rotate=90) + fill(dots, colour)


_DECORATIONS = {
    "hearts": lambda main: motifs.heart(0, 4, 18, main) + motifs.heart(7, -24, 8, lighter(main, 0.3), 18),
    "pearls": lambda main: motifs.pearls("M-18 4C-16 28 16 28 18 4", 5.5, main) + motifs.pearl(0, -12, 10, main),
    "daisies": lambda main, centre: motifs.blossom(0, 0, 22, main, centre, petals=9),
    "moons": lambda main: charms.moon(0, 0, 20, main) + motifs.sparkle(10, -9, 8, GOLD),
    "bows": lambda main: motifs.bow(0, -3, 22, darker(main, 0.08)),
    "diamonds": lambda main: motifs.gem(0, 3, 23, main, "diamond") + motifs.gem(0, -30, 6, main),
    "butterflies": lambda main: charms.butterfly(0, 0, 22, main),
    "black lace": _lace,
    "stars": lambda main: motifs.star(0, 4, 20, main) + motifs.star(7, -25, 8, main, 20),
    "leaves": lambda main: mirror(motifs.leaf(0, 22, 29, 38, main)) + motifs.leaf(0, 12, 40, 0, main),
}


def decoration(item):
    """A sticker for one nail. Its white border and its shadow set it off from a polish of its own colour."""
    return shadowed(haloed(_DECORATIONS[item.name](*item.colours), width=3), dy=0.8, radius=1.2, opacity=0.9)


def _crown(stone, setting):
    points = ((-27, -16), (0, -27), (27, -16))
    return join(charms.cast("M-22 15L-27-16L-12-3L0-27L12-3L27-16L22 15Q0 20-22 15Z", setting),
                (motifs.pearl(x, y, 4.5) for x, y in points), motifs.gem(0, 5, 9, stone))


# From the colours of the stone and of the metal.
_RING_HEADS = {
    "solitaire": lambda stone, setting: motifs.gem(0, 0, 22, stone, "round", setting) + motifs.sparkle(19, -19, 11),
    "pink heart": lambda stone, setting: motifs.gem(0, 0, 23, stone, "heart", setting),
    "daisy": lambda stone, setting: motifs.blossom(0, 0, 31, stone, setting, petals=10),
    "black rose": lambda stone, setting: mirror(motifs.leaf(12, 6, 28, 116, setting))
    + haloed(motifs.rose(0, 0, 26, lighter(stone, 0.14)), width=1.5, colour=setting),
    "pearl": lambda stone, setting: mirror(motifs.pearl(26, 2, 8, stone))
    + charms.cast(paths.circle(0, 0, 22), setting) + motifs.pearl(0, 0, 18, stone),
    "bow": lambda stone, setting: motifs.bow(0, -2, 34, stone) + motifs.pearl(0, -2, 6, setting),
    "emerald leaf": lambda stone, setting: haloed(motifs.leaf(-18, 25, 62, 36, stone), width=3, colour=setting),
    "amethyst moon": lambda stone, setting: haloed(charms.moon(0, 0, 27, stone), width=2.5, colour=setting)
    + motifs.star(13, -9, 9, setting),
    "little crown": _crown,
    "butterfly": lambda stone, setting: haloed(charms.butterfly(0, 0, 31, stone), width=2, colour=setting),
}


def ring(item):
    """As it looks on a finger: the front of the band, and its head."""
    stone, setting = item.colours
    reach = g.BASE_HALF_WIDTH + 3
    band = f"M{-reach} -4Q0-14 {reach} -4Q{reach + 3} 3 {reach} 10Q0 1 {-reach} 10Q{-reach - 3} 3 {-reach} -4Z"
    roundness = linear(darker(setting, 0.25), (0.25, lighter(setting, 0.6)), setting, darker(setting, 0.25), end=(1, 0))
    return join(soft(f"M{6 - reach} 10Q0 2 {reach - 6} 10", INK, 2, 0.35, 6),
                shape(band, setting, stroke(f"M{-reach} -1Q0-11 {reach} -1", WHITE, 2, 0.7), paint=roundness,
                      edge=outline(darker(setting, 0.1)), gloss=0, line=1.6),
                shadowed(at(0, -4, _RING_HEADS[item.name](stone, setting)), dy=3, radius=2, opacity=0.4))


def loose_ring(item):
    """As it stands in its box: the whole band, under its head."""
    stone, setting = item.colours
    band = paths.ellipse(0, 14, 27, 25)
    return shadowed(stroke(band, outline(darker(setting, 0.1)), 11), stroke(band, metal(setting), 7.5),
                    stroke("M-24 24A27 25 0 0 0-4 38", WHITE, 2, 0.9),
                    at(0, -16, _RING_HEADS[item.name](stone, setting), scale=1.05), dy=3, radius=2, opacity=0.45)
