"""Bridal shoes. Each is described once and drawn twice: on her feet, and from the side for its thumbnail."""

from typing import NamedTuple

from doll import charms, geometry as g
from lib import motifs, paths
from lib.palette import GOLD, PINK, SILVER, WHITE, darker, lighter, outline
from lib.svg import at, fill, join, mirror, stroke

from . import trims
from .cloth import cloth, gleam, lacework, piping, woven

_SOLE = "#d9a879"
_BOOTS = ("boot", "bootee")
_POINTED_TOE = "C64 1166 52 1200 32 1213C12 1200 2 1166 12 1132Z"
_ROUND_TOE = "C60 1160 62 1204 33 1205C6 1204 6 1160 12 1132Z"


class Shoe(NamedTuple):
    """`cut` is "pump", "flat", "sandal", "platform", "bootee" or "boot". Ornaments are drawn about (0, 0)."""

    cut: str
    toe: str = ""  # the ornament on the toe, which is all that a long gown shows
    ankle: str = ""  # a colour: of a strap, or of a boot's cuff
    ties: str = ""  # a colour: of ribbons up the calf, or of a boot's laces
    charm: str = ""  # repeated on the strap or the ties, or up a boot
    weave: str = ""
    sheer: float = None


def _sprig(colour):
    return motifs.leaf(0, 2, 22, 62, colour) + motifs.leaf(0, 2, 22, -62, colour)


_SHOES = {
    "satin pumps": lambda c: Shoe("pump", motifs.rose(0, 0, 14, c)),
    "bow pumps": lambda c: Shoe("pump", motifs.bow(0, 0, 24, darker(c, 0.2), False)),
    "vine sandals": lambda c: Shoe("sandal", _sprig(c) + motifs.blossom(0, 0, 10, PINK), ties=c,
                                   charm=_sprig(lighter(c, 0.2))),
    "laced boots": lambda c: Shoe("boot", ankle=lighter(c, 0.25), ties=SILVER),
    "glass slippers": lambda c: Shoe("pump", motifs.gem(0, 0, 13, WHITE, "heart") + motifs.sparkle(15, -12, 11),
                                     sheer=0.75),
    "ballet ribbons": lambda c: Shoe("flat", motifs.bow(0, 0, 13, PINK), ties=PINK),
    "daisy flats": lambda c, petals: Shoe("flat", trims.daisy(0, 0, 20, petals, "#f58a3c")),
    "ruby heels": lambda c: Shoe("pump", motifs.gem(0, 0, 11, c, "square", GOLD),
                                 weave=motifs.sparkles((-30, -30, 60, 60), 6, 7)),
    "gold sandals": lambda c: Shoe("sandal", motifs.gem(0, 0, 10, WHITE, "diamond", c), ankle=c, ties=c),
    "heart straps": lambda c: Shoe("pump", motifs.heart(0, 0, 14, WHITE), ankle=c, charm=motifs.heart(0, 0, 12, PINK)),
    "butterfly heels": lambda c: Shoe("pump", charms.butterfly(0, 0, 21, "#c9a6f5"), ankle=c),
    "star boots": lambda c,
    gold: Shoe("boot", motifs.star(0, 0, 13, gold), ankle=gold, charm=motifs.star(0, 0, 13, gold)),
    "pearl anklets": lambda c,
    pearl: Shoe("pump", motifs.pearls("M-12-2Q0 8 12-2", 6, pearl), ankle=GOLD,
                charm=motifs.pearls("M-16 0Q0 7 16 0", 5.5, pearl)),
    "pompom slippers": lambda c: Shoe("flat", trims.pompom(0, -2, 20, lighter(c, 0.7))),
    "seashell sandals": lambda c: Shoe("sandal", charms.shell(0, 0, 18, c), ankle="#ff8672",
                                       charm=motifs.star(0, 0, 10, c)),
    "violet platforms": lambda c: Shoe("platform", motifs.gem(0, 0, 10, lighter(c), setting=SILVER), ankle=darker(c)),
    "lace bootees": lambda c,
    silver: Shoe("bootee", motifs.bow(0, 0, 15, silver, False), ankle=c,
                 weave=woven(lacework(darker(silver, 0.3), size=28))),
}


def _worn_boot(shoe, colour):
    top = 900 if shoe.cut == "boot" else 1060
    laces = shoe.ties and stroke("".join(f"M{x - 9} {y}l18 20m0-20l-18 20" for y in range(top + 30, 1150, 22)
                                         for x in [sum(g.leg_edges(y)) / 2]), shoe.ties, 2.8)
    charms_up = join(at(sum(g.leg_edges(y)) / 2, y, shoe.charm) for y in range(top + 56, 1120, 62))
    inner, outer = g.leg_edges(top)
    frill = motifs.lace(f"M{outer + 10} {top + 2}H{inner - 9}", 8, colour) if shoe.cut == "bootee" else ""
    return join(frill, cloth(g.stocking(top, ease=4), colour, shoe.weave,
                             gleam(f"M24 {top}Q22 1100 22 1190", colour, 12), laces, charms_up),
                cloth(g.stocking(top, top + (20 if shoe.cut == "boot" else 8), 7), shoe.ankle))


def _worn_shoe(shoe, colour):
    if shoe.cut == "sandal":
        return (piping("M11 1184Q32 1222 55 1184", darker(colour, 0.1), 6)
                + piping("M13 1178Q33 1166 54 1178M14 1148L52 1162M49 1146L13 1162", colour, 4.5))
    tip = _POINTED_TOE if shoe.cut == "pump" else _ROUND_TOE
    platform = shoe.cut == "platform" and cloth(paths.rect(7, 1180, 53, 36, 12), darker(colour, 0.4),
                                                stroke("M0 1208H70", SILVER, 3))
    return join(platform,
                cloth("M12 1132C12 1174 51 1174 50 1132" + tip, colour, at(32, 1180, shoe.weave),
                      gleam("M15 1168Q17 1192 29 1201", colour, 8, 2), sheer=shoe.sheer))


def _worn_straps(shoe):
    heights = range(1110, 950, -44) if shoe.ties else ()
    crosses = "".join(f"M{low[0]} {y}L{high[1]} {y - 44}M{low[1]} {y}L{high[0]} {y - 44}" for y in heights
                      for low, high in [(g.leg_edges(y), g.leg_edges(y - 44))])
    places = [y - 22 for y in heights] or [1106]
    return join(crosses and piping(crosses, shoe.ties, 4),
                shoe.ankle and piping("M16 1102Q30 1110 44 1102M30 1108L32 1160", shoe.ankle, 5.5),
                (at(sum(g.leg_edges(y)) / 2, y, shoe.charm) for y in places))


def draw(item):
    """A pair from items.SHOES, on her feet."""
    if item.none:
        return ""
    shoe, colour = _SHOES[item.name](*item.colours), item.colour
    one = _worn_boot(shoe, colour) if shoe.cut in _BOOTS else _worn_straps(shoe) + _worn_shoe(shoe, colour)
    return mirror(one, at(33, 1177, shoe.toe))


_HEEL = "M-54-6C-52 14-45 24-45 52H-37C-37 30-34 16-24 6Z"
_ARCH = "M-55-8C-20-2-16 50 16 51H60"
_PUMP = "M-50-34C-64-16-58 0-46 4C-18 12-14 52 16 52H54C70 52 66 40 50 34L28 22C4 36-18-20-50-34Z"
_FLAT = "M-58 6C-68 24-62 44-48 44H46C72 44 70 22 46 16L26 8C6 26-34 24-58 6Z"


def _side_boot(shoe, colour):
    top = -70 if shoe.cut == "boot" else -36
    d = (f"M-44 {top}C-44-30-34-14-42 6C-46 18-40 26-30 30C-12 38-8 60 14 60"
         f"H44C60 60 56 48 42 42C18 32 0 14 0-10L4 {top}Z")
    laces = shoe.ties and stroke("".join(f"M{x - 12} {y}l12 9m0-9l-12 9"
                                         for x, y in ((0, -54), (-1, -41), (-2, -28), (-2, -15), (0, -2), (5, 11))),
                                 shoe.ties, 2.2)
    return join(cloth("M-42 18L-36 60H-25L-20 30Z", darker(colour, 0.2)),
                shoe.cut == "bootee" and motifs.lace(f"M10 {top}H-50", 7.5, colour),
                cloth(d, colour, shoe.weave, gleam(f"M-32 {top}Q-24-10-30 20", colour, 10), laces,
                      (at(x, y, shoe.charm, scale=0.8) for x, y in ((-20, -40), (-20, -6)))),
                cloth(paths.rect(-48, top - 2, 56, 11, 4), shoe.ankle), at(28, 42, shoe.toe, scale=0.9))


def _side_straps(shoe, x, y):
    crosses = "".join(f"M{x - 14} {y - i * 20}l30-20m0 20l-30-20" for i in range(2))
    ring = paths.ellipse(x + 2, y - 8, 20, 6) + f"M{x - 16} {y - 6}L{x - 14} {y + 24}"
    return join(shoe.ties and piping(crosses + f"M{x - 14} {y}v22M{x + 16} {y}L{x + 34} 32", shoe.ties, 4),
                shoe.ankle and piping(ring, shoe.ankle, 5),
                at(x + 4, y - (20 if shoe.ties else 3), shoe.charm, scale=1.1))


def side_view(item):
    """One shoe about (0, 0), within a radius of 80."""
    shoe, colour = _SHOES[item.name](*item.colours), item.colour
    if shoe.cut in _BOOTS:
        return _side_boot(shoe, colour)
    if shoe.cut == "flat":
        return join(_side_straps(shoe, -30, -8), cloth(paths.ellipse(-14, 14, 44, 12), darker(colour, 0.22)),
                    cloth(paths.rect(-58, 38, 114, 10, 5), _SOLE),
                    cloth(_FLAT, colour, gleam("M-52 26Q-10 40 50 28", colour, 9, 2)), at(34, 12, shoe.toe, scale=1.3))
    if shoe.cut == "sandal":
        return join(cloth(_HEEL, darker(colour, 0.1)), _side_straps(shoe, -36, -26),
                    piping("M10 48Q20 16 46 48M-12 26Q8 4 24 48", colour, 5), piping(_ARCH, colour, 7),
                    at(28, 26, shoe.toe, scale=1.25))
    under = (cloth("M-54-4L-48 62H-28L-24 10ZM2 40H62L60 62H8Z", darker(colour, 0.4),
                   stroke("M-60 57H70", SILVER, 2.5)) if shoe.cut == "platform"
             else cloth(_HEEL, darker(colour, 0.12), sheer=shoe.sheer))
    return join(under, _side_straps(shoe, -34, -44),
                fill("M-50-34C-20-34 4 10 28 22L0 36Z", darker(colour, 0.25), shoe.sheer, stroke=outline(colour),
                     stroke_width=2),
                cloth(_PUMP, colour, at(0, 20, shoe.weave, scale=1.3), gleam("M-50-18C-20-4-12 42 30 42", colour, 9, 2),
                      sheer=shoe.sheer), at(32, 26, shoe.toe, scale=1.25))
