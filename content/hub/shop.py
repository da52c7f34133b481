"""The boutique from its door to its stage. Places are (x along the shop, y down), until `_up` turns them for the layout.

The game relies on this plan: the photo wall is in view at the shop's start, the host stands far enough along to be
scrolled to the right edge, and the shop goes on for 750 points past its last entry.
"""

from lib import motifs, paths
from lib.layout import Layout, group, layer, mid, particles, scroll, skeleton, sprite
from lib.palette import BLUSH, CREAM, GOLD, INK, LEAF, LILAC, MINT, PINK, ROSE, SKY, WHITE, lighter
from lib.paths import circle, ellipse, rect
from lib.svg import at, cut, fill, ground_shadow, join, linear, pattern, shape, stroke, tube
from ui import pieces, room, widgets

from . import effects, furniture, games, host, photos, props, stalls

FOLDER = "game/p002_main/"

_START, _STRIP, _STRIPS = -480, 1500, 4
_LENGTH = _STRIP * _STRIPS
_HORIZON, _STALL_FLOOR, _SIGN_Y = 600, 644, 200
# A new design is shown about the middle of a sign's picture. Empty space under the disc keeps it on the screen.
_SIGN_SIZE, _DISC_ABOVE_MIDDLE = 132, 48
# The customer is placed while her layer is here, and then slides left with the shop: this makes up for that slide.
_CUSTOMER_LAYER_X = -40

_STALLS = {games.MAKEUP: 1490, games.DRESSUP: 1850, games.HAIR: 3070, games.NAIL: 3430, games.SPA: 3790,
           games.DESIGNER: 4150, games.COMPETITION: 4510}
_DOOR, _WALL, _HOST, _DESK, _DISPLAY = 150, 660, 2130, 2350, 2700
_WINDOWS = (1120, 4920)
_FRAMES = [(_WALL + dx, y) for y in (208, 412) for dx in (-122, 122)]
_WALL_PHOTO_SCALE = 0.92
_GARDEN_TOP, _GARDEN_SIZE = 130, (2200, 400)


def build(pack):
    things = _furnishings()
    strips = []
    for i in range(_STRIPS):
        # A strip overlaps the next, or a seam would show as the shop drifts.
        left, width = _START + i * _STRIP, _STRIP + 4
        near = (at(x, y, drawing) for x, y, drawing in things if left - 330 < x < left + width + 330)
        picture = pack.picture(f"{FOLDER}shop{i + 1}.png", width, 768, _shell(), near,
                               at(_START, 0, room.swags(ROSE, _LENGTH, 250, 46)),
                               view=(left, 0, width, 768))
        strips.append(sprite(f"shop{i + 1}", picture, (left, 0), anchor=(0, 0)))
    for name, played in (("005", False), ("005_2", True)):
        pack.picture(f"{FOLDER}{name}.png", _SIGN_SIZE, _SIGN_SIZE + 2 * _DISC_ABOVE_MIDDLE,
                     at(0, -_DISC_ABOVE_MIDDLE, _sign(played)), centred=True)
    for number, dress in enumerate((13, 2, 18), 2):
        pack.picture(f"{FOLDER}003_{number}.png", 320, 420, at(0, 200, furniture.gown(dress, 396)), centred=True)
    garden = pack.picture(FOLDER + "garden.png", *_GARDEN_SIZE, _garden())

    # The new doll's sparkles play in the middle of her layer, so the layer is moved to have her there.
    customer = group("customerPlace", (-430 - _CUSTOMER_LAYER_X, -50),
                     sprite("customerModel", "base/none.png", (680, 304), scale=0.88))
    pack.layout("game/json/p002_main.json", Layout(
        layer("bgLayer", (0, 0), sprite("garden", garden, (-300, 768 - _GARDEN_TOP), anchor=(0, 1))),
        scroll("bgScrollLayer", (0, 0), group("shop", (0, 0), strips), _entries(pack), _playthings(pack), clip=False),
        layer("customerModelLayer", (_CUSTOMER_LAYER_X, 0), customer),
        layer("touchLayer", mid(), size=(2800, 768), anchor=(0.5, 0.5))))


def _up(x, y):
    return x, 768 - y


def _entries(pack):
    trophy = props.trophy(pack)
    on_podium = _up(_STALLS[games.COMPETITION], _STALL_FLOOR - stalls.PODIUM_TOP)
    return [[layer(game.name + "Layer", _up(x, _STALL_FLOOR + 40), size=(stalls.WIDTH + 20, 560), anchor=(0.5, 0)),
             sprite(game.sign, FOLDER + "005.png", _up(x, _SIGN_Y + _DISC_ABOVE_MIDDLE),
                    pieces.icon(pack, game.name + "SignIcon", game.icon, mid(0, _DISC_ABOVE_MIDDLE), size=92))]
            for game, x in _STALLS.items()] + [
        skeleton(name, trophy, on_podium, play=props.TROPHY_IDLE, visible=name == "matchSpine")
        for name in ("matchSpine", "matchSpine_zh")]


def _playthings(pack):
    on_display = _up(_DISPLAY, 424)
    return [[sprite(f"photoSprite{n:03}", "base/none.png", _up(*place), scale=_WALL_PHOTO_SCALE)
             for n, place in enumerate(_FRAMES, 1)],
            sprite("dress", FOLDER + "003_2.png", on_display),
            particles("mainDressS", effects.WINDOW_SMALL, on_display),
            particles("mainDressB", effects.WINDOW_BIG, on_display),
            pieces.drawn(pack, "billboard", props.BILLBOARD_SIZE, props.billboard(), _up(_WALL + 236, 612)),
            skeleton("mainBookSpine", props.book(pack), _up(_DESK - 54, 504)),
            skeleton("mainRingSpine", props.ring(pack), _up(_DESK + 72, 504)),
            skeleton("modelSpine", host.write(pack), _up(_HOST, 700), play=host.IDLE, skin="skin01")]


def _sign(played):
    rim = GOLD if played else PINK
    return join(shape(paths.scallops(circle(0, 0, 56), 18, -5) + "Z", rim, gloss=0, shadow=2),
                shape(circle(0, 0, 50), "#fff3c4" if played else WHITE, gloss=0, edge=WHITE if played else GOLD, line=3,
                      paint=linear(WHITE, "#ffeeb0" if played else BLUSH)),
                played and at(44, 44, widgets.round_button("tick", MINT, 44)))


def _shell():
    """Wall and floor, with openings through which the garden stays still while the shop moves."""
    openings = "".join(paths.transformed(room.arch(width, height), x, y) for x, y, width, height in
                       [(_DOOR, 385, 250, 430), (_DISPLAY, 325, 300, 350), *((x, 320, 210, 320) for x in _WINDOWS)])
    wall = at(_START, 0, room.wall(PINK, "stripes", _HORIZON, _LENGTH), room.wainscot(PINK, 470, _HORIZON, _LENGTH))
    ground = rect(_START, _HORIZON, _LENGTH, 768 - _HORIZON)
    marble = pattern(150, 56, fill("M75 0L150 28L75 56L0 28Z", "#f3cfdc"),
                     stroke("M0 28L75 0L150 28L75 56Z", WHITE, 1.5))
    return join(cut(openings, wall), fill(ground, "#fff7f3"), fill(ground, marble),
                fill(ground, linear((INK, 0.22), (0.16, WHITE, 0.25), (0.5, WHITE, 0), (ROSE, 0.1))))


def _photo_frame():
    width, height = (side * photos.SHOWN * _WALL_PHOTO_SCALE + 14 for side in photos.SIZE)
    d = widgets.box(width, height, 6)
    empty = join(fill(d, linear(CREAM, BLUSH)), stroke(paths.heart(0, 0, 46), PINK, 4, dash=(2, 10)),
                 at(0, -2, widgets.icon("camera", 50, PINK)))
    return room.gilt_frame(d, empty) + motifs.bow(0, -height / 2 - 12, 24, ROSE, tails=False)


def _display():
    dais = join(ground_shadow(0, 30, 176, 16), shape("M-166-10V16A166 24 0 0 0 166 16V-10Z", ROSE, gloss=0),
                motifs.pearls("M-160 14Q0 50 160 14", 4.5), shape(ellipse(0, -10, 166, 24), WHITE, gloss=0))
    return join(at(0, -305, furniture.curtained(300, 350, LILAC), furniture.garland("M-150-25A150 150 0 0 1 150-25")),
                dais)


def _furnishings():
    """(x, y, drawing), from back to front."""
    shelves = join(at(0, y, room.shelf(190),
                      (at(58 * (i - 1), -28, widgets.icon(name, 56)) for i, name in enumerate(names)))
                   for y, names in ((0, ("necklace", "tiara", "earrings")), (96, ("shoe", "bouquet", "gift"))))
    between = [1670, *(x + 180 for x in list(_STALLS.values())[2:6])]
    return [
        (_DOOR, 385, furniture.door(250, 430)), (_DOOR, 650, room.rug(300, 60, MINT)), (-90, 640, room.plant()),
        (-290, 300, room.looking_glass(150, 230)), (-290, 660, furniture.sofa(240, LILAC)),
        (350, 300, furniture.sconce()),
        *((x, y, _photo_frame()) for x, y in _FRAMES), (_WALL, 700, room.rug(520, 84, PINK)),
        (_WALL, 690, furniture.sofa(330, MINT)),
        (410, 680, furniture.parcels()),
        *((x, 320, furniture.curtained(210, 320, ROSE)) for x in _WINDOWS),
        (_WINDOWS[0], 664, furniture.sofa(250, LILAC)),
        (_HOST, 0, at(0, 0, room.chandelier(96), scale=0.72)), (_DESK, 290, shelves), (_DESK, 160, furniture.clock()),
        (_DISPLAY, 630, _display()), (_DESK, 668, furniture.desk()), (_HOST, 700, room.rug(230, 60, LILAC)),
        *((x, _STALL_FLOOR, stalls.DRAWINGS[game]()) for game, x in _STALLS.items()),
        *((x, 196, furniture.sconce()) for x in between),
        *((x, 664, at(0, 0, room.vase(colour), scale=0.7))
          for x, colour in zip(between, (SKY, MINT, LILAC, PINK, GOLD))),
        (1304, 664, at(0, 0, room.plant(MINT), scale=0.72)), (4724, 660, furniture.balloons()),
        (_WINDOWS[1], 690, furniture.round_table(PINK, 200, 116)), (_WINDOWS[1], 578, furniture.cake()),
        (5230, 0, room.chandelier(110)), (5230, 370, room.looking_glass(130, 190)),
        (5230, 680, furniture.sofa(270, LILAC)),
        (5440, 660, room.plant(PINK)),
    ]


def _garden():
    width, height = _GARDEN_SIZE
    hills = join(fill(paths.smooth([(x, top + 22 * (-1) ** (x // 275)) for x in range(start, width + 550, 275)])
                      + f"V{height}H{start}Z",
                      linear(lighter(LEAF, pale), lighter(LEAF, pale - 0.2)))
                 for start, top, pale in ((-140, 240, 0.6), (-275, 290, 0.35)))
    trees = (at(x, 270 + 30 * chance, tube("M0 0V-50", "#b98a68", 7, 1),
                shape(paths.scallops(circle(0, -72, 36), 9, -7) + "Z", PINK if chance > 0.45 else LEAF, gloss=0,
                      line=1.2))
             for x, _, chance in motifs.scatter((0, 0, width, 1), 13, 5))
    flowers = (motifs.blossom(x, y, 6 + 4 * chance, (WHITE, PINK, LILAC)[int(chance * 30) % 3])
               for x, y, chance in motifs.scatter((0, 320, width, 70), 90))
    clouds = (room.cloud(x, y, 70 + 60 * chance) for x, y, chance in motifs.scatter((0, 50, width, 110), 12, 2))
    return join(fill(rect(0, 0, width, height), linear("#8ecbf7", "#eaf8ff")), clouds, hills, trees, flowers)
