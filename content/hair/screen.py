"""The salon's layout, and the pictures that it and the game name."""

import items
from doll import coverage, geometry as g
from lib import motifs, paths
from lib.layout import SCREEN, Layout, group, layer, particles, share, sprite
from lib.palette import GOLD, LILAC, MINT, PINK, WHITE
from lib.svg import at, fill, join
from ui import effects as shared_effects, frame, pieces, room, side_bars, widgets

from . import effects, heads, salon, tools

_FOLDER = "game/p004_hair/"
_BLANK = "base/none.png"

# Where her placeholder is on the screen: clear of the side bar on the narrowest one, and of the gold bar above.
_SEAT = (474, 262)
# The result dialog shows a fixed part of the finished layer. So she is placed and shrunk to suit that, inside a group
# that undoes both for the screen.
_PORTRAIT_SCALE = 0.8
_VIEW = frame.FINISHED_VIEWS["hair"]
_POSE = ((_VIEW[0] + _VIEW[2] / 2) / _PORTRAIT_SCALE, (_VIEW[1] + 160) / _PORTRAIT_SCALE)

_HANDLE_Y = 90  # by her shoulder: on the narrowest screen a higher one would cover her ear

_TRAY_SIZE = (290, 216)
_TRAYS = ((1036, 572), (1036, 350), (1036, 128))  # shampoo; shower, then comb; conditioner, then dryer
_SPOTS = ((-52, -50), (52, 30), (-36, 126))  # in doll units, as are the drops
_DROPS = ((-104, 60), (-66, 230), (-20, 150), (36, 250), (70, 90), (108, 200))

# When the wash ends the game scales the cape to 1.2 and lowers it by 55. About an anchor far below, from a scale a
# little smaller, the two cancel out and it stays on her shoulders.
_CAPE_SCALE, _WORN_CAPE_SCALE, _WORN_CAPE_DROP = 1.15, 1.2, 55


def _on_her(x, y, seat=_SEAT):
    dx, dy = g.HALF_BODY.offset(x, y)
    return seat[0] + dx, seat[1] + dy


def _over_her(canvas, seat=_SEAT):
    return _on_her(canvas.x + canvas.width / 2, canvas.y + canvas.height / 2, seat)


def _head(pack, name, canvas, draw, seat=_SEAT, **options):
    """In every shade. The game swaps the first "001" of the path for the customer's."""
    files = [canvas.picture(pack, f"{_FOLDER}head/{name.replace('001', f'{shade.number:03}', 1)}.png",
                            draw(shade.colour))
             for shade in items.WASH_SHADES]
    return sprite(name, files[0], _over_her(canvas, seat), **options)


def _cape(pack):
    canvas = heads.CAPE._replace(scale=g.HALF_SCALE / _WORN_CAPE_SCALE)
    height = canvas.size[1]
    collar = canvas.point(0, 140)[1]
    anchor = round((collar - _WORN_CAPE_DROP / (_WORN_CAPE_SCALE - _CAPE_SCALE)) / height, 2)
    x, y = _on_her(0, 140, _POSE)
    return sprite("apron", canvas.picture(pack, _FOLDER + "apron.png", heads.cape()),
                  (x, y - (collar - anchor * height) * _CAPE_SCALE), anchor=(0.5, anchor), scale=_CAPE_SCALE)


def _from_the_front(pack):
    def loose(name, draw, side, **options):
        return _head(pack, name, g.HAIR, lambda colour: draw(colour)[side], _POSE, **options)

    # The cape keeps its depth when it moves onto the doll: as the fifth child it lies just over her necklace.
    return group("seat", (_SEAT[0] - _POSE[0], _SEAT[1] - _POSE[1]), frame.finished_layer(
        loose("dirty001_s", heads.dirty, 0), loose("clean001_s", heads.clean, 0, visible=False),
        sprite("model", "game/p006_makeup/model/001.png", _POSE),
        particles("hairFinishParticle", shared_effects.TWINKLE, _on_her(0, -40, _POSE)),
        _cape(pack), loose("clean001", heads.clean, 1, visible=False), loose("dirty001", heads.dirty, 1),
        scale=_PORTRAIT_SCALE), scale=1 / _PORTRAIT_SCALE)


def _from_behind(pack):
    looks = {"hair001_wet002": heads.wet, "hair001_wet001": heads.damp, "hair001": heads.unwashed,
             "hair001_dry001": heads.dried, "hair001_dry002": heads.combed}
    cream = coverage.picture(pack, _FOLDER + "conditioner.png", coverage.grid_over(heads.CREAM, 20, fewest=150),
                             heads.conditioner())
    return [sprite("apronBack", heads.CAPE.picture(pack, _FOLDER + "apronBack.png", heads.cape_from_behind()),
                   _over_her(heads.CAPE)),
            [_head(pack, name, heads.BACK, draw) for name, draw in looks.items()],
            sprite("hair_conditioner", cream, _over_her(heads.CREAM))]


def _on_the_hair(pack):
    pack.picture(_FOLDER + "bubble.png", 112, 112, heads.foam(), centred=True)
    ring = paths.circle(0, 0, 48)
    mark = join(fill(ring, WHITE, 0.4), widgets.highlight(ring), at(0, 0, heads.lather(), scale=0.55))
    left, bottom = _on_her(-128, 236)
    right, top = _on_her(128, -128)
    return [[pieces.drawn(pack, f"shampoo{n:02}", (130, 130), heads.lather(), _on_her(*spot))
             for n, spot in enumerate(_SPOTS, 1)],
            [pieces.drawn(pack, f"shampooPrompt{n:02}", (140, 140), mark, _on_her(*spot))
             for n, spot in enumerate(_SPOTS, 1)],
            layer("hairTouchLayer", (left, bottom), size=(right - left, top - bottom)),
            sprite("hair_water", _BLANK, _SEAT),
            [pieces.drawn(pack, f"hair_water{n:02}", (40, 56), heads.drop(), _on_her(*drop))
             for n, drop in enumerate(_DROPS, 1)],
            particles("changeHariParticle", effects.SPARKLE, _on_her(0, 0))]


def _beside(place, dx, dy):
    return place[0] + dx, place[1] + dy


def _wash_tools(pack):
    def tool(name, kind, file, drawing, place, *children):
        return kind.sprite(name, kind.picture(pack, f"{_FOLDER}{file}.png", drawing), place, *children)

    def at_tip(name, file, kind):
        return particles(name, file, kind.tip_place, rotate=-kind.angle)

    def tick(name, tray):
        return pieces.round_button(pack, name, "tick", _beside(tray, 104, -66), colour=MINT, size=72)

    top, middle, bottom = _TRAYS
    tools.SHOWER.picture(pack, _FOLDER + "02_showerback.png", tools.shower(running=True))
    trays = zip((top, middle, bottom, bottom, middle), (MINT, PINK, MINT, MINT, PINK))
    return [[pieces.tray(pack, f"scrollBg{n:03}", _TRAY_SIZE, place, colour=colour)
             for n, (place, colour) in enumerate(trays, 1)],
            pieces.drawn(pack, "shampoo_s", (150, 50), tools.shampoo_shadow(), _beside(top, 0, -76)),
            pieces.drawn(pack, "conditioner", (140, 170), tools.conditioner_pot(), _beside(bottom, 56, -6)),
            tool("conditionerApplie", tools.APPLICATOR, "applicator", tools.applicator(), _beside(bottom, -62, 0),
                 at_tip("hairShuaziParticle", effects.CREAM, tools.APPLICATOR)),
            tool("shower", tools.SHOWER, "02_shower", tools.shower(running=False), middle),
            tool("shampoo", tools.SHAMPOO, "shampoo", tools.shampoo(), _beside(top, 0, 18),
                 sprite("shampooCheckPoint", _BLANK, tools.SHAMPOO.tip_place)),
            tool("dryer", tools.DRYER, "dryer", tools.dryer(), _beside(bottom, 0, 4),
                 at_tip("dryerParticle", effects.WARM_AIR, tools.DRYER)),
            tool("comb", tools.COMB, "comb", tools.comb(), middle,
                 at_tip("combParticle", effects.COMB_SHINE, tools.COMB)),
            tick("useButton01", top), tick("useButton02", bottom)]


def _hints(pack):
    """Each hand goes from a tool to where the finger must be for the tool to work on the hair."""
    def finger_for(kind, x, y):
        return _beside(_on_her(x, y), -kind.reach[0], -kind.reach[1])

    strokes = ((_TRAYS[0], finger_for(tools.SHAMPOO, *_SPOTS[0])), (_TRAYS[1], finger_for(tools.COMB, -10, 20)),
               (_beside(_TRAYS[2], -50, 0), finger_for(tools.APPLICATOR, 20, 30)))
    return [pieces.drawn(pack, "arrow", (180, 180), widgets.arrow(170), _on_her(256, 30)),
            pieces.open_hand(pack, "handFive", _on_her(0, 30)),
            [[pieces.pointing_hand(f"hand{n:02}", start), pieces.pointing_hand(f"handMove{n:02}", end)]
             for n, (start, end) in enumerate(strokes, 1)]]


def _side_bars(pack):
    def bar(name, handle, window, colour, *below):
        # It swallows touches, or a tap beside the carousel would start a stroke of the brush.
        return side_bars.bar(pack, name, handle, side_bars.window(pack, window, 270, 630, colour), *below,
                             colour=colour, handle_y=_HANDLE_Y, swallow=True)

    shelf = share(0.5, 0, 17, 140)
    kit = join(at(-84, 4, tools.scissors(), rotate=-36, scale=0.85), at(76, 0, tools.comb(), rotate=-30, scale=0.66),
               motifs.sparkle(150, 46, 14, GOLD))
    brush = tools.BRUSH.sprite("applie02", tools.BRUSH.picture(pack, _FOLDER + "brush.png", tools.brush()),
                               (side_bars.WIDTH / 2 + 17, 140))
    return [bar("scrollBg006", "hairStyleCloseButton", "selectHairShowLayer", LILAC,
                pieces.tray(pack, "styleTray", (400, 210), shelf, pieces.drawn(pack, "styleKit", (380, 200), kit),
                            colour=PINK)),
            bar("scrollBg007", "hairColorCloseButton", "drawnHairShowLayer", PINK,
                pieces.tray(pack, "brushTray", (400, 210), shelf, colour=LILAC),
                pieces.drawn(pack, "highlights", (240, 240), widgets.burst(240), shelf), brush)]


def build(pack):
    margin = (room.WIDTH - SCREEN[0]) / 2
    backdrop = pack.picture(_FOLDER + "room.png", room.WIDTH, room.HEIGHT, salon.drawing(_SEAT[0] + margin))
    pack.layout("game/json/p004_hair.json", Layout(
        sprite("room", backdrop), layer("screenTouchLayer", (-margin, 0), size=(room.WIDTH, room.HEIGHT)),
        _from_the_front(pack), _from_behind(pack), _on_the_hair(pack), _wash_tools(pack), _side_bars(pack),
        _hints(pack), frame.nodes(pack, LILAC)))
