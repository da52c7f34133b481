"""The layout of the spa itself."""

from lib import paths
from lib.layout import Layout, layer, mid, particles, sprite
from lib.palette import GOLD, MINT, PINK, WHITE, lighter, outline
from lib.svg import around, at, ground_shadow, join, metal, radial, shape, stroke
from ui import pieces, widgets

from . import effects, parlour, tools
from .places import CUSTOMER, FACE, ICE, POURED_AT, SCALE, SPOTS, STONES, TOWEL, TRAY, file, middle_of, on_screen

_NOTHING = "base/none.png"
_WAITING_DROP = 420  # from the tray to where the tools wait, below the screen
_SPOUT = (-62, 48)  # a tipped bottle's mouth from its middle, y down
_BRUSH_OVER_BOWL = (34, 38)
# Between the fourth spot and the ring beside it, nearer the ring: the ice is hinted while the spots show.
_HINTED_PLACE = (SPOTS[3][0] + 18, SPOTS[3][1] - 6)


def build(pack):
    pack.layout("game/json/p003_spa.json", Layout(
        sprite("room", parlour.ROOM),
        sprite("modelBg", file("model/001"), on_screen(*middle_of(CUSTOMER))),
        layer("theBackLayer", on_screen(*middle_of(FACE)), _on_her_face(), size=FACE.size, anchor=(0.5, 0.5)),
        sprite("towel001", file("towel001"), on_screen(*middle_of(TOWEL))),
        [pieces.drawn(pack, name, (110, 110), at(0, 0, widgets.arrow(), rotate=turn), on_screen(148, y))
         for name, turn, y in (("towelUp", -90, -30), ("towelDown", 90, 40))],
        pieces.drawn(pack, "spaChoose", (330, 330), _tray(), TRAY),
        _tool(pack, "oilOther", tools.OIL_BOWL),
        [_tool(pack, key, tool) for key, tool in tools.TOOLS.items()],
        _hints(pack),
        sprite("countdown", file("number003"))))


def _on_her_face():
    def numbered(name, picture, places):
        return [sprite(f"{name}{number:03}", file(picture), FACE.point(*place))
                for number, place in enumerate(places, 1)]

    def lotion(key):
        # The bottle flies to the first picture's position, so that is where its mouth comes over the puddle.
        x, y = FACE.point(POURED_AT[0] - _SPOUT[0] / SCALE, POURED_AT[1] - (_SPOUT[1] + 20) / SCALE)
        return [sprite(f"{key}001", file(f"{key}001"), (x, y), anchor=(x / FACE.size[0], y / FACE.size[1])),
                [sprite(f"{key}{stage:03}", file(f"{key}{stage:03}")) for stage in (2, 3)]]

    return [[sprite(name, file(name)) for name in ("dull", "red", "coarse", "dry")],
            numbered("india", "india001", SPOTS),
            sprite("oil002", file("oil002")), lotion("attar"), lotion("milk"),
            numbered("iceChoose", "iceChoose", ICE), numbered("ice", "ice001", ICE),
            numbered("stoneChoose", "stoneChoose", STONES), numbered("stone", "stone0013", STONES)]


def _tray():
    petal = paths.symmetric("M0-158C30-140 40-112 30-90H0")
    return join(around(12, shape(petal, PINK, gloss=0), start=15),
                around(12, shape(petal, lighter(PINK, 0.55), gloss=0)),
                shape(paths.circle(0, 0, 130), GOLD, paint=metal(GOLD), gloss=0, shadow=3),
                shape(paths.circle(0, 0, 119), MINT, paint=radial(WHITE, "#fff1e2"), edge=outline(GOLD), gloss=0),
                stroke(paths.circle(0, 0, 124.5), WHITE, 3.5, 0.85, dash=(0.1, 9)))


def _tool(pack, key, tool):
    """The tool below the screen, the marker of its rest on the tray, and its shadow there."""
    def inside(point):
        return mid(point[0], -point[1])

    dx, dy = _BRUSH_OVER_BOWL if key == "oil" else (0, 0)
    x, y = TRAY[0] + dx, TRAY[1] + dy
    rest = (x + tool.pivot[0], y - tool.pivot[1])
    anchor = (0.5 + tool.pivot[0] / tools.SIZE, 0.5 - tool.pivot[1] / tools.SIZE)
    shadow_x, shadow_y, half_width = tool.shadow
    return [
        pieces.drawn(pack, f"{key}Image", (tools.SIZE, 60), ground_shadow(0, 0, half_width, 12, 0.35),
                     (x + shadow_x, y - shadow_y)),
        sprite(f"{key}MovePos", _NOTHING, rest),
        sprite(key, file(key), (rest[0], rest[1] - _WAITING_DROP),
               tool.tip and sprite(f"{key}CheckPoint", _NOTHING, inside(tool.tip)),
               key == "pimpleOil" and particles("pimpleOilParticle", effects.DRIPS, inside(tool.tip)),
               # A finger on the bowl takes the brush.
               key == "oil" and layer("oilTouchRect", (-dx, -dy), size=(tools.SIZE + dx, tools.SIZE + dy)),
               anchor=anchor)]


def _hints(pack):
    # A finger that follows the hand brings a cube, a stone or either tip onto her cheek.
    x, y = on_screen(*_HINTED_PLACE)
    return [pieces.pointing_hand("hand01", (TRAY[0], TRAY[1] - 10)), sprite("handMove01", _NOTHING, (x + 56, y - 50)),
            pieces.open_hand(pack, "handFive", on_screen(0, 40))]
