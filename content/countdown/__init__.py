"""The spa's countdown dial with its pause button, and the pause dialog."""

from lib import motifs
from lib.layout import SCREEN, Layout, mid
from lib.palette import BLUE, CREAM, GOLD, GREY, MINT, ORANGE, PINK, ROSE, WHITE, lighter
from lib.paths import circle, rect
from lib.svg import around, at, fill, glow, join, linear, metal, mirror, shape, stroke
from ui import labels, pieces

DIAL = 156
RING_RADIUS = 46  # The light travels along the middle of the ring.
RING_WIDTH = 17
FACE = mid(0, -5)


def build(pack):
    ring = stroke(circle(0, 0, RING_RADIUS), linear(lighter(PINK, 0.1), ROSE), RING_WIDTH)
    light = join(glow(0, 0, 21, colour="#fff2b8"), motifs.star(0, 0, 13))
    dial = pieces.drawn(
        pack, "timerFrame", (DIAL, DIAL), at(0, 5, _watch()), (SCREEN[0] - 80, SCREEN[1] - 80),
        pieces.drawn(pack, "time", (2 * RING_RADIUS + RING_WIDTH + 5,) * 2, ring, FACE),
        pieces.drawn(pack, "timeLight", (44, 44), light, mid(0, FACE.dy + RING_RADIUS)),
        [labels.heading(name, "0", mid(x, FACE.dy + 1), size=40)
         for name, x in (("tenNumber", -12), ("oneNumber", 12))])
    pack.layout("game/json/progressBar.json",
                Layout(pieces.round_button(pack, "stop", "pause", (60, SCREEN[1] - 60), colour=BLUE), dial))

    pack.layout("game/json/pause_win001.json", pieces.dialog(
        pack, (600, 340), pieces.round_button(pack, "homeButton", "home", mid(-110, -18), colour=ORANGE, size=130),
        pieces.round_button(pack, "playButton", "play", mid(95, -18), colour=MINT, size=170), title="title_pause"))


def _watch():
    """A gold pocket watch with an empty track for the ring."""
    gold = dict(paint=metal(GOLD, end=(0.3, 1)), gloss=0)
    return join(shape(rect(-12, -79, 24, 18, 6), GOLD, **gold),
                mirror(at(0, 0, shape(rect(-7, -74, 14, 14, 4), GOLD, **gold), rotate=42)),
                shape(circle(0, 0, 65), GOLD, shadow=2, **gold), around(24, fill(circle(0, -60.5, 1.7), WHITE, 0.9)),
                shape(circle(0, 0, 56), CREAM, paint=lighter(GREY, 0.45), edge=lighter(GOLD, 0.2), gloss=0),
                shape(circle(0, 0, RING_RADIUS - RING_WIDTH / 2), CREAM, paint=linear(WHITE, CREAM), edge=PINK,
                      gloss=0))
