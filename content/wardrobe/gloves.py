"""Gloves and what else she may wear on her arms. Each function draws one arm."""

from doll import geometry as g
from lib import motifs, paths
from lib.palette import RUBY, WHITE, darker, lighter, outline
from lib.svg import at, clip, join, mirror, stroke

from . import trims
from .cloth import cloth, crease, gleam, lacework, piping, stripes, woven
from .skirts import Skirt

_OPERA = 2.7  # where a long glove starts, above the elbow
_ARM_TURN = 41


def _glove(start, colour, *inside, **fabric):
    outer, inner = g.arm_sides(start, g.WRIST, 2)
    hand = g.hand_path(paths.transformed(g.HAND, 0, 1, (1.1, 1.03)))
    middle = paths.smooth([_middle(start + (g.WRIST - start) * i / 6) for i in range(7)])
    d = paths.joined(outer, hand, paths.backwards(inner))
    return cloth(d, colour, *inside, gleam(middle, colour, 11, 1.3), g.on_hand(stroke(g.FINGERS, outline(colour), 1.8)),
                 **fabric)


def _middle(place):
    (ax, ay), (bx, by) = g.arm_edges(place)
    return (ax + bx) / 2, (ay + by) / 2


def _round(place, ease=3, slant=0.0):
    """The path round her arm at a place."""
    outer, inner, (x, y) = g.arm_edges(place + slant, ease)[0], g.arm_edges(place - slant,
                                                                            ease)[1], _middle(place + 0.16)
    return f"M{paths.coordinates(inner)}Q{paths.coordinates((x, y), outer)}"


def _cuff(place, colour, length, width, **options):
    """A frill that opens toward her elbow."""
    frill = Skirt((15, 0), (15 + (width - 15) * 0.35, length / 2), (width, length), sag=0.1)
    return at(*_middle(place), frill.layer(colour, hem=length, **{"flutes": 4, "depth": 7} | options),
              rotate=180 + _ARM_TURN)


def _opera_satin(colour):
    return (_glove(_OPERA, colour, (crease(_round(place), colour, 2.5) for place in (4.4, 4.9, 7.6)))
            + piping(_round(_OPERA), colour, 4))


def _wrist_bows(colour):
    return (_glove(7.2, colour) + piping(_round(7.2), WHITE, 6) + motifs.bow(*_middle(7.3), 30, darker(colour, 0.2),
                                                                             rotate=_ARM_TURN))


def _winding_vines(colour):
    places = (3.3, 4.3, 5.5, 6.4, 7.2, 7.9)
    return join((piping(_round(place, 1, 0.3), darker(colour, 0.15), 3.5) for place in places),
                (motifs.leaf(*_middle(place), 30, 100 - i % 2 * 150, lighter(colour, 0.15))
                 for i, place in enumerate(places)))


def _black_lace(colour):
    return (_glove(5.4, colour, woven(lacework(darker(colour), colour, 26)), sheer=0.55)
            + motifs.lace(paths.backwards(_round(5.45, 6)), 7.5, colour, lighter(colour))
            + piping(_round(5.45), colour, 5))


def _pearl_cuffs(colour, pearl):
    return _glove(6.7, colour) + join(motifs.pearls(_round(place), 6, pearl) for place in (6.6, 6.95, 7.3))


def _ruffled_cuffs(colour):
    return (_cuff(7.2, lighter(colour, 0.6), 50, 44) + _cuff(7.6, colour, 40, 38) + _glove(7.5, colour)
            + piping(_round(7.55), darker(colour), 6))


def _flower_bracelets(colour, petals):
    return (piping(_round(7.5), "#6dbb6a", 5) + join(motifs.leaf(*_middle(7.3), 40, turn) for turn in (0, 90))
            + join(trims.daisy(*g.arm_edges(7.5)[edge], 14, petals) for edge in (0, 1))
            + motifs.blossom(*_middle(7.4), 20, colour, "#f58a3c", 6))


def _wine_velvet(colour, gold):
    return (_glove(_OPERA, colour) + piping(_round(_OPERA), gold, 9) + piping(_round(7.7), gold, 6)
            + motifs.gem(*_middle(7.75), 8, RUBY, setting=gold))


def _gold_bangles(colour):
    return (join(piping(_round(place, 4), colour, 6) for place in (3.1, 6.4, 6.75, 7.1, 7.45, 7.8))
            + motifs.gem(*_middle(3.15), 9, "#6fd6dc", "diamond", colour))


def _candy_stripes(colour, white):
    return _glove(3.2, white, woven(stripes(colour, 24, -12))) + piping(_round(3.2), colour, 7)


def _starry_gauntlets(colour, gold):
    return (_cuff(7.4, colour, 84, 38, flutes=1, depth=22) + _glove(7.3, colour) + piping(_round(7.4), gold, 5)
            + motifs.star(*_middle(5.9), 17, gold) + motifs.star(*_middle(6.75), 9, gold)
            + g.on_hand(motifs.star(0, 26, 9, gold)))


_GLOVES = {
    "opera satin": _opera_satin, "wrist bows": _wrist_bows, "winding vines": _winding_vines, "black lace": _black_lace,
    "pearl cuffs": _pearl_cuffs, "ruffled cuffs": _ruffled_cuffs, "flower bracelets": _flower_bracelets,
    "wine velvet": _wine_velvet, "gold bangles": _gold_bangles, "candy stripes": _candy_stripes,
    "starry gauntlets": _starry_gauntlets,
}


def one(item):
    return "" if item.none else _GLOVES[item.name](*item.colours)


def draw(item):
    """A pair from items.GLOVES as (lower, upper) pictures. They overlap a little, so that no seam shows."""
    pair = mirror(one(item))
    return (clip(paths.rect(-200, g.ELBOW_SEAM - 4, 400, 300), pair),
            clip(paths.rect(-200, 200, 400, g.ELBOW_SEAM - 196), pair))
