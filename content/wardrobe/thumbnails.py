"""What the carousels and the tray show. The screens draw the backgrounds behind them."""

import items
from doll import body, geometry as g
from doll.thumbnails import nothing
from lib import motifs, paths
from lib.palette import BLUSH, GOLD, LILAC, ROSE, WHITE
from lib.svg import at, clip, fill, haloed, join, linear, mask, mirror, shape, stroke

from . import bouquets, designs, form, gloves, shoes, veils

GOWN_SIZE = (630, 470)  # mostly empty: the carousel overlaps its dresses by 400
SMALL_SIZE = (170, 170)
VEIL_SIZE = (218, 280)
BOUQUET_SIZE = (140, 170)
CUT_SIZE = (260, 340)
COLOUR_SIZE = (84, 84)
NEW_DESIGN_SIZE = (240, 380)


def _framed(pack, path, size, top, bottom, *drawing):
    """A picture that shows the drawing between two heights."""
    width = (bottom - top) * size[0] / size[1]
    pack.picture(path, *size, *drawing, view=(-width / 2, top, width, bottom - top))


def gown(pack, path, drawn):
    _framed(pack, path, GOWN_SIZE, 0, 1270, form.dressed(drawn.front + drawn.over, drawn.back))


def shoe(pack, path, item):
    pack.picture(path, *SMALL_SIZE, nothing() if item.none else at(0, -2, shoes.side_view(item), scale=0.98), centred=True)


def glove(pack, path, item):
    """A pair of display arms, hands up."""
    arm = body.flesh(paths.joined(*_arm_outline()), items.SKINS[4], g.on_hand(stroke(g.FINGERS, body.edge(items.SKINS[4]), 1.7)), depth=3)
    raised = at(-16, 8, at(0, 0, at(-72, -462, arm, gloves.one(item)), rotate=139), scale=(0.86, 0.6), rotate=-10)
    pair = clip(paths.circle(0, 0, 76), mirror(at(-9, 0, raised)))
    pack.picture(path, *SMALL_SIZE, nothing() if item.none else pair, centred=True)


def _arm_outline():
    outer, inner = g.arm_sides(g.UPPER_ARM, g.WRIST)
    return outer, g.hand_path(g.HAND), paths.backwards(inner)


def veil(pack, path, item):
    """Seen from behind, where she hides none of it."""
    drawn = veils.draw(item)
    head = shape(paths.ellipse(0, -10, 112, 124), "#96512f", stroke("M-70 80Q-90-40-20-110M0 112V-110M70 80Q90-40 20-110", "#6e3820", 5), gloss=0, line=4)
    bun = shape(paths.circle(0, -140, 50), "#96512f", gloss=0, line=4)
    bottom = veils.LENGTHS.get(item.name, 760)
    fade = linear(WHITE, (WHITE, 0), start=(0, 430), end=(0, 620), absolute=True)
    figure = mask(fill(paths.rect(*g.VEIL.box), fade), form.torso(), shape(g.bodice("M0 262L82 256", 620), LILAC, gloss=0))
    _framed(pack, path, VEIL_SIZE, -310, bottom + 130, figure, head, bun, drawn, motifs.pearls("M-62-150Q0-190 62-150", 15))


def bouquet(pack, path, item, chosen=False):
    drawn = bouquets.loose(item)
    if chosen:
        drawn = haloed(drawn, width=11, colour="#ffe36b") + motifs.sparkle(-96, -96, 28) + motifs.sparkle(100, 76, 22)
    long = item.name == "white cascade"
    _framed(pack, path, BOUQUET_SIZE, -136 if long else -156, 264 if long else 184, drawn)


def _on_form(cut, colour):
    drawn = designs.draw(cut, colour)
    return form.dressed(drawn) if isinstance(drawn, str) else form.dressed(*drawn)


def cut(pack, path, item, colour):
    if item in items.DESIGN_BODICES:
        bust = clip("M-200 0H200V470Q0 520-200 470Z", form.torso()) + designs.draw(item, colour)
        _framed(pack, path, CUT_SIZE, 30, 530, bust)
    else:
        _framed(pack, path, CUT_SIZE, 44, 1240, _on_form(item, colour))


def colour(pack, path, item, dye):
    """The part itself in that colour, on a button."""
    drawn = designs.draw(item, dye)
    drawn = drawn if isinstance(drawn, str) else join(drawn[::-1])
    y, scale = (300, 0.2) if item in items.DESIGN_BODICES else (620, 0.105) if item.name in ("short bell", "pearl swags") else (620, 0.08) if item.name == "big bow" else (830, 0.074)
    button = shape(paths.circle(0, 0, 38), "#f3e3f3", line=0, gloss=0) + stroke(paths.circle(0, 0, 38), WHITE, 8)
    pack.picture(path, *COLOUR_SIZE, button, at(0, 0, at(0, -y, drawn), scale=scale), stroke(paths.circle(0, 0, 38), dye.colour, 4.5), centred=True)


def new_design(pack, path):
    """The way to the designer: a gown that is still a sketch, and a plus."""
    sketch = paths.symmetric("M0 276C14 240 58 234 83 258L57 405C230 500 330 800 350 1120Q180 1170 0 1170")
    plus = "M-70 0H70M0-70V70"
    _framed(pack, path, NEW_DESIGN_SIZE, 20, 1250, form.dressed(), fill(sketch, BLUSH, 0.75), stroke(sketch, ROSE, 12, dash=(30, 26)),
            at(0, 810, shape(paths.circle(0, 0, 140), ROSE, line=14, edge=WHITE), stroke(plus, WHITE, 40)),
            motifs.sparkle(-220, 380, 60, GOLD), motifs.sparkle(230, 270, 44, GOLD))
