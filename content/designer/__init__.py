"""The dress designer's screen. The dress form, the parts of a design and their thumbnails are in wardrobe/."""

import items
from doll import geometry as doll
from lib import motifs, particles as emitters
from lib.layout import SCREEN, Layout, layer, marker, particles, share, skeleton, sprite
from lib.palette import BLUE, GOLD, LILAC, MINT, PINK, ROSE, VIOLET, WHITE, lighter
from lib.paths import circle
from lib.svg import at, clip, glow, join, shape, stroke
from ui import effects, icons, labels, pieces, room, side_bars, widgets
from wardrobe import form

from . import ruler, workshop
from .workshop import COLOUR

FOLDER = "game/p008_diy"
_FIGURE = (430, 274)  # the middle of the doll's picture; the dress form stands where she stood
_SCALE = 0.92  # Her hair stays below the gold and level bar.
_TABS = {"coatTab": "bodice", "dressTab": "skirt", "drapeTab": "drape"}
_COLOUR_BAR = (side_bars.WIDTH, 276)
_SIZE_CARD = (460, 440)
_TAPE_PLACE = (975, 122)


def _on_her(y):
    """The place on screen of a height on her, in doll units."""
    return _FIGURE[0], _FIGURE[1] + doll.WHOLE_BODY.offset(0, y)[1] * _SCALE


def build(pack):
    backdrop = pack.picture(f"{FOLDER}/room.png", room.WIDTH, room.HEIGHT,
                            workshop.drawing(room.MIDDLE + _FIGURE[0] - SCREEN[0] / 2))
    dress_form = form.CANVAS.picture(pack, f"{FOLDER}/form.png", form.dressed())
    emitters.write(pack, "particles/surveySizeShow.plist", emitters.burst(
        burst=16, radius=(24, 50), speed=(80, 260), size=(16, 32), colors=(GOLD, PINK, MINT, WHITE)))

    pack.layout("game/json/p008_diy.json", Layout(
        sprite("room", backdrop),
        sprite("model", "game/p007_dressup/model/001.png", _FIGURE, scale=_SCALE),
        sprite("model_01", dress_form, _on_her(form.CANVAS.y + form.CANVAS.height / 2), form.part_sprites(),
               scale=form.LIFE_SIZE * _SCALE),
        particles("changeCoatParticle", effects.CHANGE, _on_her(doll.BUST_Y)),
        particles("changeDressParticle01", effects.CHANGE, _on_her(doll.HIP_Y)),
        particles("changeDressParticle02", effects.CHANGE, _on_her(doll.KNEE_Y + 100)),
        _measuring(pack), _side_bar(pack), _colour_bar(pack), pieces.corner_buttons("home", "camera", "next")))


# ---- Measuring --------------------------------------------------------------------------------------------------


def _measuring(pack):
    pins = join(widgets.tray(400, 170, MINT), at(-138, 28, workshop.pincushion()),
                at(140, 36, workshop.spool(BLUE), scale=1.1), workshop.button(104, -42, 13, LILAC))
    return layer("sizeLayer", (0, 0),
                 layer("surveyCheckLayer", (_FIGURE[0] - 190, 0), size=(360, SCREEN[1])),
                 [marker(name, _on_her(y)) for name, y in ruler.MARKERS.items()],
                 _size_card(pack),
                 pieces.drawn(pack, "tapeBar", (400, 170), pins, (_TAPE_PLACE[0] - 30, _TAPE_PLACE[1] - 8)),
                 skeleton("rulerSk", ruler.skeleton().write(pack, f"{FOLDER}/ruler"), _TAPE_PLACE, scale=_SCALE),
                 pieces.pointing_hand("gesture", _TAPE_PLACE))


def _size_sign(tape):
    """For those who cannot read: a little dress with the tape where this size is taken."""
    disc = circle(0, 0, 32)
    dress = at(0, 0, icons.dress(LILAC), scale=0.58)
    return shape(disc, WHITE, edge=COLOUR, gloss=0) + clip(disc, dress, stroke(tape, WHITE, 8), stroke(tape, ROSE, 4.5))


def _size_card(pack):
    tapes = ("M-15-25H15", "M-14-16H14", "M-11-6H11", "M0-2V26")

    def row(number, tape):
        return pieces.well(pack, f"sizeRow{number}", (366, 66), share(0.5, 1, 0, -50 - 74 * number),
                           pieces.drawn(pack, f"sizeSign{number}", (68, 68), _size_sign(tape), share(0, 0.5, 26)),
                           labels.body(f"size{number:03}", "", share(0, 0.5, 70), size=27, anchor=(0, 0.5)),
                           labels.heading(f"sizeNumber{number:03}", "", share(1, 0.5, -74), size=30), colour=COLOUR)

    return pieces.panel(pack, "sizeBar", _SIZE_CARD, (945, 424),
                        pieces.ribbon(pack, "sizeRibbon", share(0.5, 1, 0, -32), "sizeLittle", width=380),
                        [row(number, tape) for number, tape in enumerate(tapes, 1)], colour=COLOUR, flowers=False)


# ---- Designing --------------------------------------------------------------------------------------------------


def _side_bar(pack):
    # What shows where the colour bar will open.
    spools = (at(-168 + 56 * i, 30, workshop.spool(colour), scale=1.25)
              for i, colour in enumerate(workshop.THREADS[:7]))
    shelf = join(at(0, 30, room.shelf(420)), spools, ruler.tape("M-150 44C-120 96-40 40 10 70S110 96 150 44", 13))
    return side_bars.bar(pack, "bottomBar", "closeButton",
                         side_bars.window(pack, "diyShowLayer", _COLOUR_BAR[1], colour=VIOLET),
                         side_bars.tabs(pack, "diyBottomLayer", _TABS, 708, left=50, width=342, size=(108, 100),
                                        colour=COLOUR),
                         pieces.drawn(pack, "threadShelf", (440, 200), shelf, share(0.5, 0, 17, 140)), colour=COLOUR)


def _colour_bar(pack):
    width, height = _COLOUR_BAR
    card = (width + side_bars.OVERHANG + 20, height)
    face = join(shape(widgets.box(*card, 42, 6), MINT, edge=WHITE, line=4, paint=lighter(MINT, 0.45), gloss=0,
                      shadow=2),
                stroke(widgets.box(*card, 42, 16), WHITE, 2, dash=(5, 7)))
    light = join(glow(0, 0, 56, colour="#fff2b8"), widgets.highlight(circle(0, 0, 43)), motifs.sparkle(-34, -36, 13))
    # Five above and four below, each with room for a price under it.
    places = {colour.number: (82 + 91 * (i % 5) + 45 * (i // 5), 208 - 116 * (i // 5))
              for i, colour in enumerate(items.DESIGN_COLOURS)}
    return pieces.drawn(
        pack, "colorBar", _COLOUR_BAR, "", share(1, 0, -width / 2, height / 2),
        pieces.drawn(pack, "colorCard", card, face, share(0, 0.5, 10), anchor=(0, 0.5)),
        [pieces.drawn(pack, f"colorChoose{n:03}", (124, 124), light, place) for n, place in places.items()],
        [sprite(f"color{n:03}", f"{FOLDER}/coat/thumColor/001_{n:02}.png", place) for n, place in places.items()])
