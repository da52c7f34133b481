"""What the tools lie on, drawn about (0, 0)."""

import items
from lib import motifs
from lib.palette import CORAL, CREAM, GOLD, LILAC, MINT, PINK, ROSE, SKY, WHITE, darker, lighter
from lib.paths import rect
from lib.svg import at, cut, fill, join, linear, metal, mirror, shape, stroke
from ui import widgets
from ui.widgets import box

from . import tools

SIZE = (444, 640)
STAND_SIZE = (444, 206)
EYE_BOX_SIZE = (204, 164)
PALETTE_SIZE = (420, 500)
LID_SIZE = (400, 124)
SHELVES = (-112, 82, 276)  # where the lipsticks stand

_PAN = (116, 92)


def _tray(colour):
    width, height = SIZE[0] - 20, SIZE[1] - 20
    return join(shape(box(width, height, 54), GOLD, paint=metal(GOLD, end=(0.3, 1)), gloss=0, shadow=3),
                shape(box(width, height, 54, 11), colour, paint=linear(lighter(colour, 0.7), lighter(colour, 0.3)),
                      edge=darker(GOLD, 0.34), gloss=0),
                stroke(box(width, height, 54, 5.5), WHITE, 3.5, 0.85, dash=(0.1, 9)))


def eye_tray():
    return join(_tray(LILAC), mirror(motifs.posy(166, 284, 34, rotate=-24)), motifs.bow(0, -288, 32, ROSE))


def open_eye_box():
    """It shines, and shows while the lid is off."""
    rim = box(176, 136, 56)
    return join(shape(rim, CREAM, gloss=0), widgets.highlight(rim))


def eye_box_lid():
    """A glass lid in a frame wide enough to hide the open box's shine."""
    outer, glass = box(198, 158, 66), box(150, 110, 46)
    return join(cut(glass, shape(outer, WHITE, paint=linear(WHITE, lighter(PINK, 0.45)), edge=PINK, gloss=0)),
                stroke(box(176, 136, 56), PINK, 4, dash=(0.1, 11)), fill(glass, SKY, 0.12), stroke(glass, PINK, 2.5),
                stroke("M-62-18Q-58-42-34-45", WHITE, 5, 0.8))


def stand(kind):
    colour = {"liner": MINT, "lash": LILAC, "blusher": PINK}[kind]
    return join(widgets.tray(*STAND_SIZE, colour), at(122, 0, stroke(box(128, 108, 46), WHITE, 8), tools.sample(kind)))


def shadow_tray():
    return _tray(MINT)


def palette_lid():
    glass = box(310, 66, 26)
    gleams = stroke("M-96 40L-50-40M70 40L116-40", WHITE, 18, 0.7) + stroke("M-66 40L-20-40", WHITE, 6, 0.7)
    return join(shape(box(380, 104, 38), ROSE, shadow=3), shape(glass, SKY, gleams, gloss=0), stroke(glass, GOLD, 5),
                mirror(motifs.gem(172, 0, 9, WHITE)), motifs.posy(0, -36, 36))


def palette():
    width, height = PALETTE_SIZE[0] - 14, PALETTE_SIZE[1] - 14
    return join(mirror(shape(rect(90, -height / 2 - 6, 50, 16, 5), GOLD, gloss=0)), shape(box(width, height, 34), ROSE),
                shape(box(width, height, 34, 7), CREAM, edge=GOLD, gloss=0))


def pan_place(item):
    """The middle of a shadow's pan on the palette."""
    row, column = divmod(item.number - 1, 3)
    return (column - 1) * 128, (row - 1.5) * 116 - 2


def pans():
    def pan(item):
        d = box(*_PAN, 28)
        return join(stroke(d, metal(GOLD), 7),
                    shape(d, item.colour, motifs.sparkles((-48, -38, 96, 50), 4, 6, seed=item.number),
                          paint=tools.powder(item), gloss=0.35, line=1.5))

    return join(at(*pan_place(item), pan(item)) for item in items.SHADOWS)


def lipstick_rack():
    def shelf(y):
        return join(motifs.lace(f"M-182 {y + 12}H182", 11, edge=CORAL),
                    shape(rect(-190, y - 4, 380, 18, 8), WHITE, edge=darker(GOLD, 0.1), gloss=0, shadow=3))

    return join(_tray(SKY), map(shelf, SHELVES))
