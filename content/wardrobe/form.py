"""The dress form, which has her very shape, so that whatever fits her fits it.

The designer's layout shows it as "model_01" at the scale LIFE_SIZE, with `part_sprites()` as its children. CANVAS is
larger than life because dress-up shows PICTURE at 0.4 behind every saved design.
"""

from doll import geometry as g
from lib import paths
from lib.layout import sprite
from lib.palette import GOLD, WHITE, darker
from lib.svg import glow, metal, mirror, shape, soft, stroke

CANVAS = g.Canvas(-440, 40, 880, 1200, 0.75)
PICTURE = "game/p008_diy/size005.png"
LIFE_SIZE = g.WHOLE_SCALE / CANVAS.scale

# The folder of each part's pictures, back to front.
FOLDERS = {
    "modelDIYDressDrDown": "game/p008_diy/dressDr/dressDrDown/", "modelDIYDress": "game/p008_diy/dress/dress/",
    "modelDIYCoat": "game/p008_diy/coat/coat/", "modelDIYDressDrUp": "game/p008_diy/dressDr/dressDrUp/",
}

LINEN = "#e9cdbd"
_TORSO = paths.symmetric(paths.joined("M0 112H23C22 130 22 144 34 155C50 168 84 166 98 181C110 200 96 236 81 254",
                                      g.side(262, 620, 0), "M87 620Q50 640 0 640", closed=False))


def _brass(d):
    return shape(d, GOLD, paint=metal(GOLD, end=(1, 0)), gloss=0, line=2.6)


def stand():
    foot = "M0 630H8V1090Q24 1104 10 1122C20 1160 96 1160 104 1194Q60 1210 0 1210"
    return _brass(paths.symmetric(foot)) + _brass(paths.ellipse(0, 680, 20, 14))


def torso():
    seams = (stroke("M0 116V640", darker(LINEN), 2, dash=(7, 7))
             + mirror(stroke("M60 168C30 260 56 290 28 405Q44 520 48 636", darker(LINEN), 2, dash=(7, 7))))
    return (_brass(paths.circle(0, 78, 17)) + shape(_TORSO, LINEN, mirror(glow(38, 280, 40, opacity=0.4)), seams,
                                                    gloss=0, line=2.6)
            + _brass("M-27 118Q-27 94 0 92Q27 94 27 118Z"))


def dressed(front="", back=""):
    """The form with drawings on it and behind it."""
    return back + stand() + torso() + front


def halo():
    """A glow as wide as the widest design. A miniature takes taps only where its own picture is not clear."""
    return soft(paths.symmetric("M0 90C190 90 170 300 200 420C340 560 390 900 385 1190H0"), WHITE, 16, 0.3)


def part_sprites():
    """The four parts of a design as layout sprites, to be the children of a sprite of PICTURE."""
    def place(name):
        canvas = g.PARTS[name][0]
        return CANVAS.point(canvas.x + canvas.width / 2, canvas.y + canvas.height / 2)

    return [sprite(name, folder + "001_01.png", place(name), scale=1 / LIFE_SIZE) for name, folder in FOLDERS.items()]
