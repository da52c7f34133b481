"""How the customer's wish is placed in the window of a mini-game's task picture (ui/frame.py)."""

from doll import geometry as doll
from lib.layout import Layout, layer, sprite
from nail import geometry as hand
from ui.frame import WISH_CORNER, WISH_SIZE

# The result dialog shows more than the window of the nails, all of it to the right of the window node's position. With
# that position this far left of the window, her hand is in the middle of both.
_NAIL_MARGIN = 0.05 * WISH_SIZE[0]


def _placed(name, picture, canvas, point, at, scale, *children):
    """A sprite of the canvas, such that the drawing's `point` lands `at` that place in the window."""
    dx, dy = canvas.offset(*point)
    return sprite(name, picture, (at[0] - dx * scale, at[1] - dy * scale), *children, scale=scale)


def _hand():
    nails = hand.TABLE.point(*hand.centre(hand.NAILS))
    finger = hand.RING_FINGER
    # The table fills the window, and also the larger part of it that the result dialog shows.
    return _placed("modelHand", "game/p005_nail/bg_nail01.png", hand.TABLE, (0, hand.CUFF_Y + 68),
                   (201 + _NAIL_MARGIN, 0), 0.68,
                   sprite("nailStyle", "game/p005_nail/2nail/circular.png", nails),
                   sprite("nailPolish", "game/p005_nail/3nailPolish/nailPolish01_1.png", nails),
                   sprite("nailDecorate", "game/p005_nail/4decorate/decorate01.png", nails),
                   sprite("nailRing", "game/p005_nail/5ring/ringT01.png", hand.TABLE.point(*finger.ring),
                          rotate=finger.lean, scale=finger.size))


def build(pack):
    middle = WISH_SIZE[0] / 2
    pack.layout("game/json/playerTask.json", Layout(
        [layer(f"{kind}ShowRectLayer", WISH_CORNER, size=WISH_SIZE) for kind in ("half", "whole")],
        layer("nailShowRectLayer", (WISH_CORNER[0] - _NAIL_MARGIN, WISH_CORNER[1]), size=WISH_SIZE,
              anchor=(-_NAIL_MARGIN / WISH_SIZE[0], 0)),
        _placed("modelHalf", "game/p006_makeup/model/001.png", doll.HALF_BODY, (0, 0), (middle, 298), 0.85),
        _placed("modelWhole", "game/p007_dressup/model/001.png", doll.WHOLE_BODY, (0, doll.FLOOR_Y), (middle, 16), 0.73),
        _hand()))
