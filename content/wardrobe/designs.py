"""The designer's parts. Every bodice overlaps the top of every skirt, and every drape hangs from the waist with a shape
of its own, so they fit in any mix.
"""

import functools

from lib import motifs, paths
from lib.palette import GOLD, LEAF, PINK, SILVER, WHITE, darker, lighter, luminance
from lib.svg import join, linear, mirror, stroke

from . import bodices as b, trims
from .cloth import cloth, lacework, piping, woven
from .skirts import ARCHES, BALL, BELL, MERMAID, POINTS, SCALLOPS, TOP, WIDE_A, Skirt, steps


def _trim(colour):
    """What shows on cloth of this colour."""
    if colour == WHITE:
        return PINK
    return WHITE if luminance(colour) > 0.5 else GOLD if luminance(colour) > 0.3 else SILVER


def _sweetheart(colour):
    return (b.bodice(b.SWEETHEART, colour, b.ruching(colour), point=14) + motifs.pearls(b.line_of(b.SWEETHEART), 6)
            + motifs.gem(0, 288, 15, _trim(colour), "heart", GOLD))


def _puff_sleeves(colour):
    return (b.bodice(b.SQUARE, colour, point=14) + motifs.lace("M-54 249Q0 260 54 249", 11)
            + b.puffs(colour, _trim(colour), 1.3) + b.buttons(_trim(colour), 320)
            + motifs.bow(0, 266, 30, _trim(colour)))


def _one_shoulder_petals(colour):
    blooms = join(motifs.blossom(x, y, 17 + 2.2 * i, lighter(colour, 0.25 + 0.3 * (i % 2)), rotate=i * 25)
                  for i, (x, y, _) in enumerate(paths.along("M-70 262C-30 252 24 228 70 180", 6)))
    return (b.one_shoulder(colour, b.ruching(colour)) + motifs.leaf(70, 182, 60, 110) + motifs.leaf(66, 190, 56, 170)
            + blooms)


def _laced_corset(colour):
    boning = mirror(piping("M54 236Q50 340 34 424", _trim(colour), 3))
    return (b.bodice(b.PEAKED, colour, b.lacing(_trim(colour), darker(colour, 0.45), 286, 430), boning, point=52)
            + piping(b.line_of(b.PEAKED), _trim(colour), 5))


def _off_the_shoulder(colour):
    return (b.bodice(b.STRAIGHT, colour, point=28) + mirror(motifs.lace("M0 302C44 294 90 274 131 260", 11))
            + b.bertha(colour) + trims.rose_spray(0, 282, 20, _trim(colour)))


def _ball_gown(colour):
    s = BALL
    return s.layer(colour, stroke(s.edge(s.floor, 10, 14), _trim(colour), 20),
                   s.across(s.floor - 24, 5, trims.flourish(0, 0, 130, _trim(colour)), 0.76),
                   s.strewn(560, 900, 16, trims.glitter()))


def _ruffled_tiers(colour):
    return join(WIDE_A.ruffle(lighter(colour, 0.22 * (i % 2)), max(TOP, hem - 200), hem, 16 - 2 * i, 0.08 + 0.04 * i,
                              _trim(colour), casts=i > 0) for i, hem in enumerate(steps(1104, 590, 4)))


def _petals(colour):
    s = Skirt((56, TOP), (124, 466), (206, 620), (270, 850), (304, 1100))
    return s.layer(darker(colour, 0.15), hem=980) + join(
        s.petals(colour, max(TOP, tip - 480), tip, count,
                 paint=linear(darker(colour, 0.2), (0.6, colour), lighter(colour, 0.5)))
        for tip, count in ((1110, 6), (900, 5), (680, 4)))


def _mermaid(colour):
    s, knee = MERMAID, lambda u: 880 - 60 * abs(u)
    return (s.wider(0.1, 800).layer(colour, top=780, hem=1112, flutes=12)
            + s.layer(colour, hem=knee, flutes=3, depth=0,
                      under=woven(lacework(darker(colour, 0.25), lighter(colour, 0.35), 54)), casts=True)
            + motifs.pearls(s.row(knee), 7, _trim(colour)))


def _short_bell(colour):
    s = BELL
    return (s.ruffle(lighter(_trim(colour), 0.5), 700, 800, 18, 0.08, casts=False)
            + s.layer(colour, hem=740, flutes=7, depth=34, cut=SCALLOPS, casts=True)
            + s.across(716, 7, motifs.heart(0, 0, 16, _trim(colour)), 0.85))


def _open_overskirt(colour):
    s = BALL.wider(0.02)
    opening = s.curve((0.06 + 0.6 * t ** 0.9, y) for t, y in zip(steps(0, 1, 9), steps(TOP, 1110, 9)))
    d = paths.joined(opening, s.edge(1110, 2, 14, left=0.66), paths.backwards(s.rib(1, TOP, 1110)))
    panel = motifs.lace(opening, 15) + cloth(d, colour, s.folds(colour, 1110, TOP, s.creases(5, 0.1, 1), 14))
    return mirror(panel) + b.sash(colour, 20) + motifs.gem(0, 408, 13, _trim(colour),
                                                           setting=GOLD), s.layer(darker(colour, 0.18), hem=1120,
                                                                                  flutes=12)


def _big_bow(colour):
    return b.sash(colour, 34) + trims.great_bow(0, 406, 70, colour, 0.7), trims.great_bow(0, 400, 340, colour, 1.1)


def _flower_garland(colour):
    s = Skirt((56, TOP), (134, 456), (226, 570), (290, 740), (310, 860))
    hem = lambda u: 620 + 110 * u
    garland = join(motifs.leaf(x, y, 56, 140 + i % 2 * 80, LEAF)
                   + motifs.rose(x, y, 26 + 6 * (i % 2), lighter(colour, 0.4 * (i % 2)), i * 40)
                   for i, (x, y, _) in enumerate(paths.along(s.row(hem), 11)))
    mist = BALL.wider(0.03)
    trails = (mist.layer(colour, hem=980, flutes=12, depth=24, sheer=0.55)
              + mist.across(996, 11, motifs.blossom(0, 0, 24, lighter(colour, 0.3)), 0.96))
    return s.layer(colour, hem=hem, flutes=8, depth=0,
                   sheer=0.7) + garland + b.sash(colour, 14) + trims.rose_spray(-30, 408, 19, colour), trails


def _pointed_train(colour):
    s = Skirt((56, TOP), (150, 446), (256, 570), (340, 800), (416, 1160), sag=0.06)
    behind = s.layer(colour, stroke(s.edge(1080, 6, 110, ARCHES), _trim(colour), 16), hem=1080, flutes=6, depth=110,
                     cut=ARCHES)
    hem = lambda u: 470 + 70 * abs(u)
    peplum = s.layer(colour, stroke(s.edge(hem, 6, 110, POINTS), _trim(colour), 11), hem=hem, flutes=6, depth=110,
                     cut=POINTS)
    return peplum + b.sash(colour, 18) + motifs.gem(0, 408, 15, _trim(colour), "diamond", SILVER), behind


def _pearl_swags(colour):
    s = Skirt((56, TOP), (136, 456), (228, 570), (284, 710), (322, 870))
    us = s.creases(3)
    swags = join(motifs.pearls(s.loop(left, right, 590, 150), 8) + motifs.pearls(s.loop(left, right, 590, 118), 6)
                 + s.swag(colour, left, right, 590, 96, 100) for left, right in zip(us, us[1:]))
    tails = (motifs.pearls(s.edge(830, 7, 40, SCALLOPS), 8) + s.layer(darker(colour, 0.1), hem=822, flutes=7, depth=40,
                                                                      cut=SCALLOPS))
    return (s.layer(colour, hem=590, flutes=3, depth=30, cut=SCALLOPS) + swags
            + join(motifs.bow(*s.point(u, 592), 34, _trim(colour)) for u in us)
            + motifs.pearls("M-56 404Q0 420 56 404", 7)), tails


_CUTS = {
    "sweetheart": _sweetheart, "puff sleeves": _puff_sleeves, "one-shoulder petals": _one_shoulder_petals,
    "laced corset": _laced_corset, "off the shoulder": _off_the_shoulder,
    "ball gown": _ball_gown, "ruffled tiers": _ruffled_tiers, "petals": _petals, "mermaid": _mermaid,
    "short bell": _short_bell,
    "open overskirt": _open_overskirt, "big bow": _big_bow, "flower garland": _flower_garland,
    "pointed train": _pointed_train, "pearl swags": _pearl_swags,
}


@functools.cache
def draw(cut, colour):
    """A cut from one of the items.DESIGN_ lists in one of items.DESIGN_COLOURS. A drape is (upper, lower)."""
    return _CUTS[cut.name](colour.colour)


def parts(bodice, skirt, drape):
    """A whole design by the doll's part names, from three (cut, colour) pairs."""
    upper, lower = draw(*drape)
    return {"modelDIYCoat": draw(*bodice), "modelDIYDress": draw(*skirt), "modelDIYDressDrUp": upper,
            "modelDIYDressDrDown": lower}
