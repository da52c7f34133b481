"""The layout of the tool selection: five shadows on a board, and the list to fill them from."""

from lib import motifs, paths
from lib.layout import SCREEN, Layout, group, layer, mid, sprite
from lib.palette import GOLD, MINT, PINK, lighter
from lib.svg import fill, join, linear, metal, mirror, shape
from ui import pieces, widgets

from . import parlour, tools
from .places import file

_SLOTS = {"spaStyle001_Tool001": (-195, 92), "spaStyle001_Tool002": (0, 92), "spaStyle002_Tool001": (195, 92),
          "spaStyle002_Tool002": (-98, -100), "spaStyle003_Tool001": (98, -100)}
_BOARD_SIZE = (700, 520)
_LIST_X, _LIST_WIDTH = 1040, 270


def build(pack):
    def slot(name, place):
        return [pieces.drawn(pack, f"{name}_mat", (190, 190), widgets.doily(190, lighter(GOLD, 0.35)), mid(*place)),
                sprite(name, file("towelCut"), mid(*place), scale=tools.SHADOW_SCALE)]

    def item(key):
        mat = pieces.drawn(pack, f"{key}Mat", (256, 256), widgets.doily(256, PINK))
        return sprite(key, file(key), (_LIST_WIDTH / 2, 0), mat)

    pack.layout("game/json/p003_spaSelect.json", Layout(
        sprite("room", parlour.EMPTY_ROOM),
        pieces.panel(pack, "board", _BOARD_SIZE, (535, 350), [slot(*entry) for entry in _SLOTS.items()],
                     pieces.drawn(pack, "crest", (240, 130), parlour.lotus(0, 46, 96), mid(0, 262)), colour=MINT),
        pieces.drawn(pack, "runner", (_LIST_WIDTH + 80, SCREEN[1]), _runner(), (_LIST_X, SCREEN[1] / 2)),
        # The list that replaces this layer lies right only when the layer is at its parent's origin.
        group("list", (_LIST_X - _LIST_WIDTH / 2, 0),
              layer("chooseScrollView", (0, 0), map(item, tools.TOOLS), size=(_LIST_WIDTH, SCREEN[1]))),
        pieces.corner_buttons("home")))


def _runner():
    x, y = _LIST_WIDTH / 2 + 4, SCREEN[1] / 2 + 10
    cloth = linear(lighter(MINT, 0.35), lighter(MINT, 0.7), lighter(MINT, 0.35), end=(1, 0))
    return join(mirror(motifs.lace(f"M{-x} {-y}V{y}", 16)), fill(paths.rect(-x, -y, 2 * x, 2 * y), cloth),
                mirror(shape(paths.rect(x - 4, -y, 9, 2 * y), GOLD, paint=metal(GOLD, end=(1, 0)), gloss=0, line=1.5)))
