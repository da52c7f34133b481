"""What the carousels show for hair and jewellery. The screens draw the backgrounds behind them."""

import items
from lib import motifs, paths
from lib.palette import BLUE, LILAC, PINK, WHITE
from lib.svg import at, fill, ground_shadow, linear, mask, mirror, shadowed, shape, stroke

from . import body, earrings, face, necklaces, tiaras

HAIR_SIZE = (190, 250)
# The lace mat that jewellery, shoes, tiaras and gloves lie on; two-row carousels show it 1.32 times as large.
MAT_SIZE = 108
# What lies on a mat is drawn this much smaller than it was for the mat of 140 that its drawing was made on.
ON_MAT = MAT_SIZE / 140
# Wider than the disc behind it: the carousel steps by this width less 10. Its list rests with the first column in the
# middle after the sweep of a first showing, and at the end of its range (a column's half width and its leading space
# from the window's left) ever after. At this width the latter shows the next column whole, its price tags with it,
# and the one after wholly beyond; so does the former, but for a price tag at the lower right of the next column.
JEWEL_SIZE = (166, 140)
TIARA_SIZE = (170, 170)

_HAIR_VIEW = (-200, -222, 400, 400 * HAIR_SIZE[1] / HAIR_SIZE[0])


def nothing():
    """The sign for taking a thing off."""
    sign = paths.circle(0, 0, 34) + "M-24 24L24-24"
    return shadowed(stroke(sign, WHITE, 16), stroke(sign, PINK, 9), dy=2, radius=2)


def hair(pack, path, back, front, rinse=False):
    """A style on a model's head; `rinse` adds the drop of water that stands for washing the dye out."""
    model = body.half(items.SKINS[4]) + face.own_lips(items.OWN_LIPS[0]) + face.closed_eyes()
    fade = linear(WHITE, (WHITE, 0), start=(0, 240), end=(0, 300), absolute=True)
    drop = rinse and shape(paths.symmetric("M126 130C146 170 172 190 172 222C172 250 150 268 126 268", 126), BLUE,
                           line=6, edge=WHITE)
    pack.picture(path, *HAIR_SIZE, mask(fill(paths.rect(*_HAIR_VIEW), fade), back, model, front), drop, view=_HAIR_VIEW)


def earring(pack, path, item):
    pair = shadowed(at(0, -46, mirror(at(23, 0, earrings.draw(item))), scale=1.42), dy=2, radius=2)
    pack.picture(path, *JEWEL_SIZE, at(0, 0, nothing() if item.none else pair, scale=ON_MAT), centred=True)


def necklace(pack, path, item):
    bust = shape(paths.symmetric("M0 116H20Q25 116 24 124C22 150 34 158 62 168Q72 174 66 190C58 226 36 252 0 252"),
                 LILAC, gloss=0.3)
    shown = at(0, -163, bust, necklaces.draw(item), scale=0.89)
    pack.picture(path, *JEWEL_SIZE, at(0, 0, nothing() if item.none else shown, scale=ON_MAT), centred=True)


def tiara(pack, path, item):
    cushion = shape("M-108-66C-112-140 112-140 108-66C108-30-108-30-108-66Z", "#b99ae8",
                    motifs.sparkles((-70, -90, 140, 36), 4, 7), gloss=0.4)
    shown = at(0, 80, ground_shadow(0, -42, 96, 10), cushion,
               shadowed(tiaras.draw(item), dy=2, radius=2.5, opacity=0.45), scale=0.63)
    pack.picture(path, *TIARA_SIZE, at(0, 0, nothing() if item.none else shown, scale=ON_MAT), centred=True)
