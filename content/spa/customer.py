"""The customer in each skin, resting in a bathrobe and a towel turban."""

import items
from doll import body, face
from lib import motifs, paths
from lib.palette import PINK, WHITE, darker, lighter
from lib.svg import fill, flip, join, mirror, pattern, shape, soft, stroke

from .places import CUSTOMER, file

_TURBAN, _ROBE = "#ffc2da", "#fffafc"


def build(pack):
    for skin in items.SKINS:
        CUSTOMER.picture(pack, file(f"model/{skin.number:03}"), body.trunk(skin, 1.5), _robe(), body.head(skin, 1.5),
                         face.closed_eyes(), face.own_lips(items.OWN_LIPS[skin.number - 1]), _turban())


def terry(d, colour, *inside, line=1.5, **options):
    """The outline `d` in towelling."""
    loops = pattern(9, 9, stroke("M1 4q1.5-3 3 0", darker(colour, 0.16), 0.7, 0.55),
                    stroke("M5.5 8q1.5-3 3 0", WHITE, 0.9, 0.7), rotate=20)
    return shape(d, colour, fill(d, loops), *inside, line=line, **options)


def _robe():
    shoulders = paths.symmetric("M0 176L30 140C60 152 104 152 122 184C132 204 136 226 138 240H0")
    lapel = "M25 128C44 126 62 142 66 160C56 196 10 232-26 244L-40 226C-4 200 24 166 25 128Z"
    collar = terry(lapel, _ROBE, stroke("M59 150C54 190 8 226-30 238", PINK, 4), shadow=2)
    return join(terry(shoulders, _ROBE, mirror(stroke("M104 186Q98 206 100 230", darker(_ROBE, 0.2), 1.5))),
                flip(collar), collar)


def _turban():
    def fold(d):
        return stroke(d, darker(_TURBAN, 0.2), 1.6, 0.8) + soft(paths.transformed(d, 0, 5), WHITE, 2, 0.5, 4)

    crown = terry("M-96-70C-112-140-56-172 0-172C56-172 112-140 96-70Q0-150-96-70Z", darker(_TURBAN, 0.04),
                  mirror(fold("M0-120Q20-156 52-164")))
    side = "M-24-108C30-96 82-72 95 6C112-4 122-44 116-82C108-130 56-152 4-146Z"
    wrap = terry(side, _TURBAN, fold("M0-118C50-112 96-76 106-20"), fold("M10-134C60-132 104-104 114-56"),
                 stroke("M-24-112C32-100 86-76 99 4", WHITE, 5, 0.9), shadow=2)
    return join(crown, flip(wrap), wrap, motifs.leaf(80, -116, 40, 118), motifs.leaf(74, -124, 38, -26),
                motifs.blossom(78, -120, 25, WHITE), motifs.blossom(103, -94, 13, lighter(PINK, 0.1)))
