"""The wedding photo, the postcard that it comes on, and the dialog of a photo on the wall."""

from doll import geometry
from lib import paths
from lib.layout import Layout, layer, mid, share, sprite
from lib.palette import BLUE, CREAM, GOLD, MINT, PINK, ROSE, SKY, WHITE, lighter
from lib.svg import at, ground_shadow, join, linear, shape, stroke
from ui import icons, labels, pieces, widgets

from . import backdrops, grooms

SIZE = backdrops.SIZE
SHOWN = 0.28  # the game shows a photo at this share of its placeholder's scale

_FIGURE_SCALE = 0.8
_FLOOR = 26
_GROOM_X, _BRIDE_X = 272, 452
_GROOM = geometry.Canvas(-240, -280, 480, 1520, geometry.WHOLE_SCALE * _FIGURE_SCALE)


def build(pack):
    for number, groom in enumerate(grooms.GROOMS, 1):
        _GROOM.picture(pack, f"game/Photo/{number:03}.png", grooms.draw(groom))
    shadows = join(ground_shadow(x, SIZE[1] - _FLOOR, width, 10) for x, width in ((_GROOM_X, 60), (_BRIDE_X, 90)))
    for number, place in enumerate(backdrops.PLACES, 1):
        pack.picture(f"game/Photo/bg{number:03}.png", *SIZE, place(), shadows)

    groom_y = _FLOOR - _GROOM.offset(0, geometry.FLOOR_Y)[1]
    bride_y = _FLOOR - geometry.WHOLE_BODY.offset(0, geometry.FLOOR_Y)[1] * _FIGURE_SCALE
    pack.layout("game/json/photoShow.json", Layout(layer(
        "photoLayer", (0, 0), sprite("photoBg", "game/Photo/bg001.png"),
        sprite("manModel", "game/Photo/001.png", (_GROOM_X, groom_y)),
        sprite("womanModel", "base/none.png", (_BRIDE_X, bride_y), scale=_FIGURE_SCALE), size=SIZE), size=SIZE))

    size = (980, 600)
    pack.layout("game/json/photoPostcard.json", Layout(
        pieces.drawn(pack, "postcard", size, _postcard(*size)),
        _mounted(pack, mid(-166, 0), 0.68),
        labels.body("letterLable", "", mid(278, -6), (300, 230), 29),
        pieces.pill(pack, "preserveButton", mid(278, -186), "preserveLable", sign="tick", colour=MINT, size=(270, 96)),
        pieces.close_button(pack, "openedButton"), size=size))

    pack.layout("game/json/postcardShow.json", pieces.dialog(
        pack, (720, 660), _mounted(pack, mid(0, 36), 0.72),
        pieces.pill(pack, "button01", share(0.5, 0, -130, 62), "shareLable", sign="share", colour=BLUE),
        pieces.pill(pack, "button02", share(0.5, 0, 130, 62), "equipmentLable", sign="album", colour=MINT),
        pieces.close_button(pack, "openedButton")))


def _mounted(pack, place, scale):
    """A white mount, and the placeholder that has the photo fill it."""
    width, height = (round(side * scale) + 24 for side in SIZE)
    mount = shape(widgets.box(width, height, 6), WHITE, paint=WHITE, edge=PINK, gloss=0, shadow=4)
    return [pieces.drawn(pack, "mount", (width + 30, height + 30), mount, place),
            layer("photoLayer", place, size=(0, 0), scale=scale / SHOWN)]


def _postcard(width, height):
    card = widgets.box(width - 30, height - 30, 22)
    stamp = join(shape(paths.scallops(widgets.box(92, 108, 1), 26, 3) + "Z", WHITE, edge=PINK, gloss=0, line=1.5,
                       shadow=2),
                 shape(widgets.box(72, 88, 4), SKY, gloss=0), at(0, 0, icons.rings(), scale=0.62))
    postmark = join(stroke(paths.circle(0, 0, 36) + paths.heart(0, 1, 20), ROSE, 2.5, 0.55),
                    (stroke(f"M-150 {y}q14-9 28 0t28 0t28 0t24 0", ROSE, 2.5, 0.45) for y in (-14, 0, 14)))
    return shape(card, CREAM, stroke(card, WHITE, 36), stroke(card, PINK, 36, dash=(34, 102), stroke_linecap="butt"),
                 stroke(card, lighter(BLUE), 36, dash=(34, 102), stroke_linecap="butt", stroke_dashoffset=68),
                 stroke(widgets.box(width - 30, height - 30, 22, 20), GOLD, 2), at(372, -186, stamp, rotate=6),
                 at(300, -170, postmark), paint=linear(WHITE, "#fff0e6"), edge=PINK, gloss=0, shadow=4)
