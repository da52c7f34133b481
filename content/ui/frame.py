"""The nodes that the mini-game frame (MiniGameBase) looks for in a screen's layout. They go last, above the rest:

    pack.layout("game/json/p004_hair.json", Layout(
        room, frame.finished_layer(doll, cape), tools, frame.nodes(pack, LILAC)))

Code moves the corner buttons to the window's corners: "home" and "camera" down the left, "next" and "back" along the
right. Once small, the task picture covers about 165 x 225 points, from 20 right of and 90 above the lower left corner.
"""

from lib import motifs
from lib.layout import SCREEN, group, layer, mid, particles, share, sprite
from lib.palette import GOLD, PINK, ROSE, WHITE, darker, lighter
from lib.paths import scallops
from lib.svg import at, cut, fill, join, metal, mirror, radial, shape, stroke

from . import effects, icons, labels, pieces, widgets
from .widgets import box

CARD = (500, 690)
# Where the wish shows, in the task picture's own space: the show rects of "playerTask.json". The result dialog shows
# the same window at half its size, and the nails' at 0.45, which brings a ninth more into view above and to the right.
WISH_CORNER = (40, 44)
WISH_SIZE = (420, 540)
RESULT_WINDOW = (210, 270)
RIBBON = (600, 132)

# The part (x, y, w, h) of `finished_layer` that the result dialog shows: what the game changed must end up inside.
FINISHED_VIEWS = {
    "hair": (446, 217, 396, 509), "nail": (265, 100, 700, 668), "makeup": (314, 0, 618, 768),
    "dressup": (239, 0, 600, 768),
}


def nodes(pack, colour=PINK):
    """The task picture and all four corner buttons. A screen without a wish takes `pieces.corner_buttons` alone."""
    return [task_picture(pack, colour), pieces.corner_buttons()]


def finished_layer(*children, **options):
    """Holds the doll and all that is on her; the result dialog shows a picture of it. Keep the room out of it."""
    return layer("modelAllThingLayer", (0, 0), *children, **options)


def finished_doll(game, picture, place, scale=1, zoom=1, foot=0):
    """The placeholder "model", at `place` and `scale` on screen, in a `finished_layer` that is laid around her.

    The result dialog then shows her in the middle of its window, `zoom` times as large, from the height `foot` up.
    """
    left, _, width, _ = FINISHED_VIEWS[game]
    x = left + width / 2
    doll = sprite("model", picture, (x, (place[1] - foot) * zoom), scale=scale * zoom)
    return group("dollPlace", (place[0] - x / zoom, foot), finished_layer(doll), scale=1 / zoom)


def backdrop(width, height, colour):
    """What a doll stands in front of, on the task picture and in the result dialog."""
    window = box(width, height, 0)
    return join(fill(window, radial(WHITE, (0.35, lighter(colour, 0.72)), lighter(colour, 0.25), radius=0.75)),
                motifs.sparkles((-width * 0.44, -height * 0.45, width * 0.88, height * 0.9), 12, width / 34))


def gilt_rim(width, height, thickness):
    """A beaded gold frame that covers the edge of a window of that size."""
    outer, inner = box(width + 1.4 * thickness, height + 1.4 * thickness, thickness * 1.5), box(
        width - 0.6 * thickness, height - 0.6 * thickness, thickness)
    beads = box(width + 0.4 * thickness, height + 0.4 * thickness, thickness * 1.25)
    return join(cut(inner, shape(outer, GOLD, paint=metal(GOLD, end=(0.3, 1)), gloss=0)),
                stroke(inner, darker(GOLD, 0.34), 2),
                stroke(beads, WHITE, thickness * 0.3, 0.9, dash=(0.1, thickness * 0.7)))


def task_picture(pack, colour=PINK):
    """The card that the game draws the customer's wish on, big in the middle of the screen."""
    (x, y), (width, height) = WISH_CORNER, WISH_SIZE
    window = (x + width / 2, y + height / 2)
    lace = scallops(box(CARD[0] - 34, CARD[1] - 74, 30), 62, -12) + "Z"
    card = join(at(0, 18, shape(lace, WHITE, paint=WHITE, edge=colour, gloss=0, shadow=3),
                   shape(box(CARD[0] - 38, CARD[1] - 78, 28), colour, gloss=0)),
                at(0, CARD[1] / 2 - window[1], backdrop(width, height, colour)))
    rim = join(gilt_rim(width, height, 14),
               mirror(at(width / 2 - 12, height / 2 - 10, motifs.posy(0, 0, 46), rotate=-42)))

    # The frame shows one set of ornaments in Chinese and another elsewhere; having no words, ours are the same.
    def hearts(name):
        drawing = mirror(motifs.heart(206, 2, 22, ROSE, 16), motifs.sparkle(176, -26, 11, GOLD))
        return pieces.drawn(pack, name, (470, 90), drawing, share(0.5, 1, 0, -118))

    def dream(name):
        drawing = join(widgets.thought_bubble(150), at(0, -10, icons.face("love"), scale=0.78))
        return pieces.drawn(pack, name, (150, 150), drawing, share(1, 1, 18, -150), visible=False)

    return pieces.drawn(
        pack, "drawingBig", CARD, card, ((SCREEN[0] - CARD[0]) / 2, 40),
        pieces.drawn(pack, "drawingRim", (width + 70, height + 70), rim, window),
        # Wider than the card, so that its words stay readable once the card is small.
        pieces.drawn(pack, "drawingRibbon", RIBBON, widgets.ribbon(*RIBBON), share(0.5, 1, 0, -56),
                     labels.bright("drawingLabel", "", mid(0, RIBBON[1] / 12), size=64)),
        layer("drawing", (0, 0),  # Only while the card is big.
              [particles("drawingTwinkle", effects.TWINKLE, place) for place in (share(0, 0.3), share(1, 0.55))],
              hearts("drawingLabel_01"), hearts("drawingLabelC_01"), dream("drawingLabel_02"),
              dream("drawingLabelC_02"),
              size=CARD),
        anchor=(0, 0))
