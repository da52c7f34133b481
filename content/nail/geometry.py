"""The one hand: her left, seen from above, with the fingers pointing up and the thumb on the right.

All drawing is in *table points*: x = 0 runs through her middle finger, and y runs down from near the top of the screen.
Her hand lies between x = -265 and 290, on a cushion left of the screen's middle; right of x = 300 is room for tools.

    sprite("hand", "game/p005_nail/bg_nail01.png", on_screen(*centre(TABLE)))
    sprite("polish", "game/p005_nail/3nailPolish/nailPolish01_1.png", on_screen(*centre(NAILS)))
    sprite("ring", "game/p005_nail/5ring/ringT01.png", on_screen(*finger.ring), rotate=finger.lean, scale=finger.size)

For a child of the hand's own sprite, take `TABLE.point` in place of `on_screen`.
"""

from typing import NamedTuple

from doll.geometry import Canvas
from lib import paths, svg
from lib.layout import SCREEN

# The hand's own picture. It reaches above the screen, for the small frames that show more than a screen's height.
TABLE = Canvas(-770, -192, 1800, 960, 1)
NAILS = Canvas(-290, 30, 600, 480, 1)  # every shape, polish and decoration, each on all five nails
RING = Canvas(-55, -55, 110, 110, 1)  # a ring about the middle of its band, for an upright finger of size 1
_TOP_ON_SCREEN = SCREEN[1] - 46  # The longest nail ends where the gold and level bar begins.


def centre(canvas):
    return canvas.x + canvas.width / 2, canvas.y + canvas.height / 2


def on_screen(x, y):
    """A table point in a screen's layout, y up."""
    return x - centre(TABLE)[0] + SCREEN[0] // 2, _TOP_ON_SCREEN - y


class Finger(NamedTuple):
    """In a finger's own space (0, 0) is the middle of its nail, it points up, and its size is 1."""

    number: int  # as the salon counts them
    x: float
    y: float
    lean: float  # degrees clockwise
    size: float
    length: float  # from the middle of the nail to the web, in its own space

    def point(self, x, y):
        """A point of its own space on the table."""
        return paths.polar(x * self.size, self.lean + 90, *paths.polar(-y * self.size, self.lean, self.x, self.y))

    def place(self, *body):
        """A drawing in its own space on the table."""
        return svg.at(self.x, self.y, *body, scale=self.size, rotate=self.lean)

    @property
    def nail(self):
        return self.x, self.y

    @property
    def ring(self):
        """Where the middle of a ring's band lies."""
        return self.point(0, self.length - RING_ABOVE_WEB)


FINGERS = THUMB, INDEX, MIDDLE, RING_FINGER, LITTLE = (
    Finger(1, 243, 432, 32, 1.08, 150), Finger(2, 122, 172, 8, 0.98, 272), Finger(3, 0, 128, 0, 1, 296),
    Finger(4, -124, 168, -8, 0.97, 280), Finger(5, -230, 288, -17, 0.85, 226),
)

# In a finger's own space.
TIP_Y, TIP_HALF_WIDTH, BASE_HALF_WIDTH, RING_ABOVE_WEB = -44, 35, 40, 52
NAIL_ROOT = 38
_NAIL_BED = "M28 2C28 26 16 38 0 38"
BARE_NAIL = paths.symmetric("M0-33C14-34 25-27 25-10L25 4C25 24 15 35 0 35")  # every shape covers it
# By the names of items.NAIL_SHAPES, as (outline, y of its tip).
NAIL_OUTLINES = {
    name: (paths.symmetric(paths.joined(top, _NAIL_BED, closed=False)), tip) for name, top, tip in (
        ("circular", "M0-58C19-58 28-44 28-22", -58),
        ("square", "M0-60H24Q29-60 29-54", -60),
        ("pointed", "M0-84C10-72 28-46 28-14", -84),
    )
}


def on_every_nail(*body):
    body = svg.join(*body)
    return svg.join(finger.place(body) for finger in FINGERS)


def _finger_edge(finger):
    """Points up its left side, round its tip and down its right side."""
    half = [(BASE_HALF_WIDTH, finger.length - 16), (BASE_HALF_WIDTH - 0.5, finger.length * 0.52),
            (TIP_HALF_WIDTH + 1.5, finger.length * 0.26), (TIP_HALF_WIDTH, 0), (26, -33)]
    return [finger.point(x, y) for x, y in [(-x, y) for x, y in half] + [(0, TIP_Y)] + half[::-1]]


def _web(left, right):
    (ax, ay), (bx, by) = left.point(BASE_HALF_WIDTH, left.length), right.point(-BASE_HALF_WIDTH, right.length)
    return (ax + bx) / 2, (ay + by) / 2


WEBS = [_web(LITTLE, RING_FINGER), _web(RING_FINGER, MIDDLE), _web(MIDDLE, INDEX)]
WRIST_LEFT, WRIST_RIGHT, CUFF_Y = -128, 96, 700

HAND = paths.smooth([
    (WRIST_LEFT - 2, 800), (WRIST_LEFT - 2, 735), (-156, 668), (-184, 570), *_finger_edge(LITTLE), WEBS[0],
    *_finger_edge(RING_FINGER), WEBS[1], *_finger_edge(MIDDLE), WEBS[2], *_finger_edge(INDEX), (122, 486), (131, 516),
    *_finger_edge(THUMB)[1:], (168, 640), (116, 700), (WRIST_RIGHT, 745), (WRIST_RIGHT, 800),
], tension=0.9) + "Z"
