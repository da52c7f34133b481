"""What the carousels and the tray show. The screens draw the backgrounds behind them."""

import functools

import items
from doll import body, face, geometry as g, hair
from doll.thumbnails import ON_MAT, nothing
from lib import motifs, paths
from lib.palette import BLUSH, GOLD, ROSE, WHITE
from lib.svg import at, clip, cut, fill, haloed, join, linear, mask, mirror, shape, stroke

from . import bouquets, designs, form, gloves, shoes, veils

GOWN_SIZE = (630, 470)  # mostly empty: the carousel overlaps its dresses by 400
SMALL_SIZE = (170, 170)
VEIL_SIZE = (218, 280)
BOUQUET_SIZE = (140, 170)
# The empty height that a bouquet's picture keeps above its drawing, for the price tag that the stand lays over its
# top. With the drawings' own margins, the tallest bouquet, lavender, ends just below the tag.
_BOUQUET_PRICE_ROOM = 30
STYLE_SIZE = (220, 300)
COLOUR_SIZE = (84, 84)
NEW_DESIGN_SIZE = (240, 380)

_ABOVE_ELBOW = "M40 200H220V440L170 412Q140 362 84 362H40Z"
# The middle height and the scale on a colour's button, for the cuts that stop short of the floor.
_SWATCH_VIEWS = {"short bell": (640, 0.105), "pearl swags": (690, 0.09), "big bow": (620, 0.072),
                 "flower garland": (770, 0.074)}


def _framed(pack, path, size, top, bottom, *drawing):
    """A picture that shows the drawing between two heights."""
    width = (bottom - top) * size[0] / size[1]
    pack.picture(path, *size, *drawing, view=(-width / 2, top, width, bottom - top))


def gown(pack, path, drawn):
    _framed(pack, path, GOWN_SIZE, 0, 1270, form.dressed(drawn.front + drawn.over, drawn.back))


def shoe(pack, path, item):
    drawn = nothing() if item.none else at(0, -2, shoes.side_view(item), scale=0.98)
    pack.picture(path, *SMALL_SIZE, at(0, 0, drawn, scale=ON_MAT), centred=True)


def glove(pack, path, item):
    """A pair of display arms, hands up."""
    arm = body.flesh(paths.joined(*_arm_outline()), items.SKINS[4],
                     g.on_hand(stroke(g.FINGERS, body.edge(items.SKINS[4]), 1.7)), depth=3)
    raised = at(-34, 8, at(0, 0, at(-72, -462, cut(_ABOVE_ELBOW, arm, gloves.one(item))), rotate=139),
                scale=(0.8, 0.58), rotate=8)
    pair = mirror(raised)
    pack.picture(path, *SMALL_SIZE, at(0, 0, nothing() if item.none else pair, scale=ON_MAT), centred=True)


def _arm_outline():
    outer, inner = g.arm_sides(3.6, g.WRIST)
    return outer, g.hand_path(g.HAND), paths.backwards(inner)


def veil(pack, path, item):
    _framed(pack, path, VEIL_SIZE, -300, veils.LENGTHS.get(item.name, 760) + 130, veils.draw(item), _veil_model())


@functools.cache
def _veil_model():
    """She fades away below the shoulders."""
    back, front = hair.draw("glamour bob", "#96512f")
    fade = linear(WHITE, (WHITE, 0), start=(0, 300), end=(0, 380), absolute=True)
    return (back + mask(fill(paths.rect(*g.VEIL.box), fade), body.half(items.SKINS[4]))
            + face.own_lips(items.OWN_LIPS[0]) + face.closed_eyes() + front)


def bouquet(pack, path, item, chosen=False):
    drawn = bouquets.loose(item)
    if chosen:
        drawn = haloed(drawn, width=11, colour="#ffe36b") + motifs.sparkle(-96, -96, 28) + motifs.sparkle(100, 76, 22)
    top, bottom = (-136, 264) if item.name == "white cascade" else (-156, 184)
    # Smaller, and as low as before, so that a price leaves the flowers in sight.
    height = BOUQUET_SIZE[1]
    _framed(pack, path, BOUQUET_SIZE, bottom - (bottom - top) * height / (height - _BOUQUET_PRICE_ROOM), bottom, drawn)


def _on_form(item, colour):
    drawn = designs.draw(item, colour)
    return form.dressed(drawn) if isinstance(drawn, str) else form.dressed(*drawn)


def style(pack, path, item, colour):
    if item in items.DESIGN_BODICES:
        bust = clip("M-200 0H200V470Q0 520-200 470Z", form.torso()) + designs.draw(item, colour)
        _framed(pack, path, STYLE_SIZE, 30, 530, bust)
    else:
        _framed(pack, path, STYLE_SIZE, 44, 1240, _on_form(item, colour))


def colour(pack, path, item, dye):
    """The part itself in that colour, on a button."""
    drawn = designs.draw(item, dye)
    drawn = drawn if isinstance(drawn, str) else join(drawn[::-1])
    y, scale = (310, 0.22) if item in items.DESIGN_BODICES else _SWATCH_VIEWS.get(item.name, (830, 0.074))
    button = (shape(paths.circle(0, 0, 37), "#d9bfe8" if dye.colour == WHITE else "#fff6fa", line=0, gloss=0)
              + stroke(paths.circle(0, 0, 37), WHITE, 8))
    pack.picture(path, *COLOUR_SIZE, button, at(0, 0, at(0, -y, drawn), scale=scale),
                 stroke(paths.circle(0, 0, 37), dye.colour, 4.5), centred=True)


def new_design(pack, path):
    """The way to the designer: a gown that is still a sketch, and a plus."""
    sketch = paths.symmetric("M0 276C14 240 58 234 83 258L57 405C230 500 330 800 350 1120Q180 1170 0 1170")
    plus = "M-70 0H70M0-70V70"
    _framed(pack, path, NEW_DESIGN_SIZE, 20, 1250, form.dressed(), fill(sketch, BLUSH, 0.75),
            stroke(sketch, ROSE, 12, dash=(30, 26)),
            at(0, 810, shape(paths.circle(0, 0, 140), ROSE, line=14, edge=WHITE), stroke(plus, WHITE, 40)),
            motifs.sparkle(-220, 380, 60, GOLD), motifs.sparkle(230, 270, 44, GOLD))
