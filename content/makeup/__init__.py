"""The make-up table: its room, tools and layout. What they paint on the doll is drawn in doll/."""

import items
from doll import geometry
from lib import particles as systems
from lib.layout import SCREEN, Layout, group, layer, particles, sprite
from lib.palette import CORAL, GOLD, LILAC, MINT, PINK, ROSE, WHITE
from ui import effects, frame, pieces, room, side_bars

from . import boudoir, tools, trays

_FOLDER = "game/p006_makeup/"
_DOLL = (490, 262)
_TRAY = (968, 330)
_ROOM_LEFT = (SCREEN[0] - room.WIDTH) / 2
_ROWS = (520, 336, 152)
_FIRST_TOOL = (_TRAY[0] - 100, _ROWS[0])  # The first eye and the liner: the hint hand starts here for both.


def build(pack):
    wall = pack.picture(_FOLDER + "room.png", room.WIDTH, room.HEIGHT, boudoir.draw(_DOLL[0] - _ROOM_LEFT))
    systems.write(pack, "particles/makeup001.plist",
                  systems.trail(rate=36, radius=(8, 26), size=(14, 32), colors=(WHITE, PINK, GOLD, LILAC)))
    pack.layout("game/json/p006_makeup.json", Layout(
        sprite("room", wall), frame.finished_doll("makeup", _FOLDER + "model/001.png", _DOLL, zoom=1.2, foot=56),
        _sparkles(pack),
        _around_face("drawnSoundLayer", 260, 300), _around_face("eyeCheckLayer", 340, 340),
        layer("screenTouchLayer", (_ROOM_LEFT, 0), size=(room.WIDTH, room.HEIGHT)),
        group("eye", (0, 0), _eye_step(pack)), group("liner", (0, 0), _liner_step(pack)),
        group("shadow", (0, 0), _shadow_step(pack)), group("lip", (0, 0), _lip_step(pack)),
        layer("jewelry", (0, 0), _jewellery_step(pack)), _hands(), frame.nodes(pack, CORAL)))


def _on_doll(x, y):
    """Where a point in doll units lies in the layout."""
    dx, dy = geometry.HALF_BODY.offset(x, y)
    return _DOLL[0] + dx, _DOLL[1] + dy


def _on_tray(x, y):
    """Where a point of a tray's drawing lies in the layout."""
    return _TRAY[0] + x, _TRAY[1] - y


def _around_face(name, width, height):
    x, y = _on_doll(0, 10)
    return layer(name, (x - width / 2, y - height / 2), size=(width, height))


def _sparkles(pack):
    def puff(name, **fields):
        small = dict(picture=systems.SPARKLE, colors=(WHITE, GOLD, PINK), size=(20, 44), speed=(40, 200),
                     gravity=(0, 0))
        return systems.write(pack, f"particles/{name}.plist", systems.burst(**small | fields))

    wide, small = puff("makeupEyes", area=(220, 40)), puff("makeupPuff", burst=14, radius=(10, 30))
    hearts = puff("makeupCheeks", picture=systems.HEART, colors=(PINK, ROSE), burst=14, area=(200, 20), size=(14, 28),
                  rotation=(-25, 25), spin=(-30, 30), gravity=(0, 260))
    ear_x, ear_y = geometry.EAR_LOBE
    return [particles("changeParticle01", wide, _on_doll(0, 0)),
            particles("changeParticle02", small, _on_doll(*geometry.MOUTH)),
            particles("changeParticle03", hearts, _on_doll(0, geometry.CHEEK[1])),
            particles("changeParticle04", effects.CHANGE, _on_doll(0, 200)),
            particles("earringsParticle001", small, _on_doll(ear_x, ear_y + 24)),
            particles("earringsParticle002", small, _on_doll(-ear_x, ear_y + 24))]


def _hands():
    """The hand ends under her eye: an eye can be dropped there, and the liner's tip is on her lids."""
    ends = {"hand": _FIRST_TOOL, "handMove": _on_doll(56, 44)}
    return [pieces.pointing_hand(f"{stem}{number:02}", place, visible=False)
            for number in (1, 2, 3) for stem, place in ends.items()]


def _prop(pack, name, size, drawing, place, *children, **options):
    return sprite(name, pack.picture(f"{_FOLDER}table/{name}.png", *size, drawing, centred=True), place, *children,
                  **options)


def _tool(pack, name, view, drawing, place, *children):
    """The part `view` (x, y, w, h) of a drawing, placed by the drawing's (0, 0). All of it takes touches."""
    x, y, width, height = view
    picture = pack.picture(f"{_FOLDER}table/{name}.png", width, height, drawing, view=view)
    return sprite(name, picture, place, *children, anchor=(-x / width, 1 + y / height))


def _eye_step(pack):
    def place(item):
        row, column = divmod(item.number - 1, 2)
        return _FIRST_TOOL[0] + 200 * column, _ROWS[row]

    def lid(item):
        # The game hangs the price half a width right of the lid's position, which is why that is its corner.
        (x, y), (width, height) = place(item), trays.EYE_BOX_SIZE
        return pieces.drawn(pack, f"eyeBox{item.number:02}", trays.EYE_BOX_SIZE, trays.eye_box_lid(),
                            (x - width / 2, y - height / 2), anchor=(0, 0))

    return [_prop(pack, "eyeUi", trays.SIZE, trays.eye_tray(), _TRAY),
            [[pieces.drawn(pack, f"eyeBox{item.number:02}_s", trays.EYE_BOX_SIZE, trays.open_eye_box(), place(item)),
              _prop(pack, f"eyeThum{item.number:02}", tools.EYE_SIZE, tools.eye(item), place(item)), lid(item)]
             for item in items.EYES]]


def _liner_step(pack):
    x, rows = _TRAY[0], (536, 334, 132)
    stands = [_prop(pack, f"makeupChoose{i + 1:02}", trays.STAND_SIZE, trays.stand(kind), (x, rows[i]))
              for i, kind in enumerate(("liner", "lash", "blusher"))]
    ticks = [pieces.round_button(pack, f"useButton{i + 1:02}", "tick", (x + 172, y - 48), colour=MINT, size=76)
             for i, y in enumerate(rows)]
    return [stands,
            _prop(pack, "mascara", (60, 136), tools.mascara_tube(), (x + 2, rows[1])),
            _prop(pack, "blusherBox", (108, 136), tools.blusher_box(), (x - 2, rows[2])),
            _tool(pack, "linerApplier", (-76, -64, 190, 160), tools.liner(), (x - 96, rows[0] + 18)),
            _tool(pack, "lashApplier", (-50, -72, 150, 166), tools.mascara_wand(), (x - 140, rows[1] + 8)),
            _tool(pack, "blusherApplier", (-30, -36, 140, 164), tools.blusher_brush(), (x - 162, rows[2] + 46)), ticks]


def _shadow_step(pack):
    drop = 54  # of the palette, below the tray's middle

    def sponge(item):
        # Off its pan's middle, so that its head is in the powder and its price on the pan's lower edge.
        (x, y), (dx, dy) = trays.pan_place(item), (-32, 0) if item.number % 2 else (30, -6)
        return _tool(pack, f"shadowApplier{item.number:02}", (-66 - dx, -58 - dy, 132, 112), tools.shadow_sponge(item),
                     _on_tray(x + dx, y + dy + drop))

    pans = layer("shadowChooseLayer", (0, 0), pieces.drawn(pack, "shadowPans", trays.PALETTE_SIZE, trays.pans()),
                 size=trays.PALETTE_SIZE)
    return [_prop(pack, "trayShadow", trays.SIZE, trays.shadow_tray(), _TRAY),
            _prop(pack, "shadowBox", trays.LID_SIZE, trays.palette_lid(), _on_tray(0, -242)),
            _prop(pack, "shadowChoose", trays.PALETTE_SIZE, trays.palette(), _on_tray(0, drop), pans),
            [sponge(item) for item in items.SHADOWS]]


def _lip_step(pack):
    view, foot = (-55, -66, 110, 166), 92

    def lipstick(item):
        row, column = divmod(item.number - 1, 3)
        gloss = pieces.drawn(pack, f"reflectionLipStick{item.number:02}", (80, 116), tools.lipstick_gloss(),
                             (-view[0], view[3] + view[1]))
        return _tool(pack, f"lipStick{item.number:02}", view, tools.lipstick(item),
                     _on_tray((column - 1) * 124, trays.SHELVES[row] - foot), gloss)

    return [_prop(pack, "trayLip", trays.SIZE, trays.lipstick_rack(), _TRAY),
            [lipstick(item) for item in items.LIPSTICKS]]


def _jewellery_step(pack):
    """The handle is low, or on a narrow screen it would hide her earring."""
    tabs = {"earringsButton": "earrings", "necklaceButton": "necklace"}
    return side_bars.bar(pack, "jewelryChoose", "closeButton",
                         side_bars.window(pack, "jewelryShowLayer", 124, colour=CORAL),
                         side_bars.tabs(pack, "jewelryTabs", tabs, 64, size=(190, 100), colour=CORAL),
                         colour=CORAL, handle_y=170)
