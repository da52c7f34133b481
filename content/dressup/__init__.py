"""The dress-up screen. What she wears, and its thumbnails, are in wardrobe/ and doll/."""

from doll import geometry as doll
from lib import particles as emitters
from lib.layout import SCREEN, Layout, particles, share, sprite
from lib.palette import CORAL, GOLD, LILAC, PINK, WHITE
from lib.paths import rounded
from lib.svg import at, join, shape, stroke
from ui import effects, frame, pieces, room, side_bars, widgets

from . import fitting_room, flower_stand
from .fitting_room import COLOUR

FOLDER = "game/p007_dressup"
_DOLL = (496, 274)
_DOLL_SCALE = 0.9  # Her tallest tiara stays below the gold and level bar.
_TABS = {"dressTab": "dress", "shoeTab": "shoe", "tiaraTab": "tiara", "veilTab": "veil", "glovesTab": "glove",
         "designsTab": "designer"}
# Six tabs share the bar's width inside its trim, clear of the screen's foot; the carousel's window stands on them.
_TAB_SIZE = (76, 92)
_TAB_MIDDLE = 64
_WINDOW_FOOT = 116

# Where on her, in doll units, each emitter sparkles.
_SPARKLES = {"changeDressParticle01": doll.WAIST_Y, "changeDressParticle02": doll.KNEE_Y, "changeMantillaParticle": -90,
             "changeMittenParticle": 470, "changeShoeParticle": doll.FLOOR_HEM, "changeFlowerParticle": doll.HANDS[1]}


def build(pack):
    # The stage lies under both her place and the middle of the screen, where she goes when the bar is put away.
    stage_x = room.MIDDLE + (_DOLL[0] - SCREEN[0] / 2) * 0.68
    backdrop = pack.picture(f"{FOLDER}/room.png", room.WIDTH, room.HEIGHT, fitting_room.drawing(stage_x))
    pack.data(f"{FOLDER}/flower.plist", flower_stand.path_file())
    emitters.write(pack, "particles/diyicon.plist", emitters.burst(
        picture=emitters.SPARKLE, burst=46, radius=(70, 130), speed=(90, 420), size=(30, 66), life=(0.8, 1.4),
        colors=(WHITE, GOLD, PINK, LILAC)))

    pack.layout("game/json/p007_dressup.json", Layout(
        sprite("room", backdrop),
        frame.finished_doll("dressup", f"{FOLDER}/model/001.png", _DOLL, _DOLL_SCALE, zoom=1 / _DOLL_SCALE, foot=10),
        [particles(name, effects.CHANGE, (_DOLL[0], _DOLL[1] + doll.WHOLE_BODY.offset(0, y)[1] * _DOLL_SCALE))
         for name, y in _SPARKLES.items()],
        pieces.drawn(pack, "tray", flower_stand.SIZE, flower_stand.drawing(), flower_stand.CENTRE),
        [sprite(f"flowerThum{number:03}", f"{FOLDER}/flower/flowerThumb/{number:03}.png", place)
         for number, place in flower_stand.PLACES.items()],
        _side_bar(pack), frame.nodes(pack, COLOUR)))


def _side_bar(pack):
    remove = pieces.drawn(pack, "DIYRemoveButton", (88, 88), _bin_button(88), share(0.5, 0, 17, _WINDOW_FOOT + 62))
    return side_bars.bar(pack, "bottomBar", "closeButton",
                         side_bars.window(pack, "dressShowLayer", _WINDOW_FOOT, colour=COLOUR),
                         side_bars.tabs(pack, "bottomScrollLayer", _TABS, _TAB_MIDDLE, size=_TAB_SIZE, colour=COLOUR),
                         remove, colour=COLOUR)


def _bin_button(size):
    can = join(shape(rounded([(-17, -10), (17, -10), (13, 24), (-13, 24)], 5), WHITE,
                     stroke("M-7-2L-6 16M0-2V16M7-2L6 16", CORAL, 3), edge=CORAL, gloss=0, line=1),
               stroke("M-20-17H20M-6-18V-24H6V-18", WHITE, 5))
    return widgets.round_button(None, CORAL, size) + at(0, -3, can, scale=size / 100)
