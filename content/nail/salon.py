"""The salon's layout: her hand, and to its right the tools of one step at a time.

The tools keep within x = 855 to 1195, between her thumb and the edge of the narrowest window, and below the corner
buttons. Each step has a group of its own, so that a tool in the hand rises above all the others of its step.
"""

import items
from lib import particles as emitters
from lib.layout import SCREEN, Layout, group, layer, mid, particles, sprite
from lib.palette import BLUE, GOLD, LILAC, MINT, PINK, ROSE, WHITE
from lib.svg import at, fill
from ui import frame, pieces

from . import geometry as g, jewels, tools
from .pictures import FOLDER

_X = 1024
_BLANK = "base/none.png"
_CENTRED = (0.5, 0.5)
_NAIL_SPARKLE, _RING_SPARKLE = "particles/nailSparkle.plist", "particles/ringSparkle.plist"
_CLIPPINGS = "particles/nailClippings.plist"
_RINGS_IN_BOX = ((9, 6, 7, 1, 4), (8, 10, 2, 3, 5))  # as the game has them
_POLISHES_ON_SHELF = ((3, 2, 2), (3, 3, 2))  # by page


def add_salon(pack):
    _add_particles(pack)
    pack.layout("game/json/p005_nail.json", Layout(
        # Below every tool, or it would drive the old applier along with a new one.
        layer("screenTouchLayer", mid(), size=(g.TABLE.width, SCREEN[1]), anchor=_CENTRED),
        _hand(pack), map(_about_finger, g.FINGERS),
        _clipping(pack), _shapes(pack), _polishes(pack), _decorations(pack), _rings(pack),
        [sprite(name, _BLANK, (_X, 0))
         for name in ("nailTray03", "nailPolishTray03", "nailPolishTray03_s", "handRingPos")],
        frame.nodes(pack, LILAC)))


def _add_particles(pack):
    sparkle = dict(picture=emitters.SPARKLE, gravity=(0, -40), colors=(WHITE, GOLD, PINK, ROSE))
    paring = fill("M-28 8Q0-30 28 8Q0-8-28 8Z", "#f3e2b4", stroke="#a9855a", stroke_width=3)
    for path, fields in {
        _NAIL_SPARKLE: emitters.burst(**sparkle, burst=12, radius=(14, 36), speed=(60, 260), size=(22, 46)),
        _RING_SPARKLE: emitters.burst(**sparkle, burst=22, radius=(24, 44), speed=(90, 380), size=(26, 54)),
        _CLIPPINGS: emitters.burst(picture=paring, colors=[WHITE], burst=6, direction=(50, 170), speed=(220, 420),
                                   drag=1, gravity=(0, -1100), size=(20, 32), endScale=0.9, glow=0),
        "particles/nailShuazi001.plist": emitters.trail(rate=26, size=(14, 30)),
    }.items():
        emitters.write(pack, path, fields)


def _picture(pack, path, size, drawing):
    return pack.picture(FOLDER + path, *size, drawing, centred=True)


def _on_finger(finger):
    return dict(rotate=finger.lean, scale=finger.size)


def _hand(pack):
    nails = g.on_screen(*g.centre(g.NAILS))
    hand = [
        sprite("bg_nail01", FOLDER + "bg_nail01.png", g.on_screen(*g.centre(g.TABLE))),
        [pieces.drawn(pack, f"agnail{finger.number:02}", tools.HANGNAIL_SIZE, tools.hangnail(finger),
                      g.on_screen(*finger.nail), **_on_finger(finger)) for finger in g.FINGERS],
        [sprite(shape.name, f"{FOLDER}2nail/{shape.name}.png", nails) for shape in items.NAIL_SHAPES],
        sprite("nailPolishSprite", FOLDER + "3nailPolish/nailPolish01_1.png", nails),
        sprite("decorateSprite", FOLDER + "4decorate/decorate01.png", nails),
        [sprite(f"handRingPos{finger.number:02}", FOLDER + "5ring/ringT01.png", g.on_screen(*finger.ring),
                **_on_finger(finger)) for finger in g.FINGERS]]
    # The result dialog's window is taller than the screen. Shifted within her layer, and the layer back again, her hand
    # sits in it as the wish does in its own.
    x, y, height = 46, 144, 1000
    return group("table", (-x, -y), frame.finished_layer(group("hand", (x, y), hand), size=(SCREEN[0], height)))


def _about_finger(finger):
    """Where it takes a tool or a ring, and sparkles for it. The areas are as wide as the neighbours allow."""
    number, nail = finger.number, g.on_screen(*finger.point(0, -10))
    above_ring = g.on_screen(*finger.point(0, finger.length - g.RING_ABOVE_WEB - 30))
    return [layer(f"nailCheckLayer{number:03}", nail, size=(120, 150), anchor=_CENTRED),
            layer(f"ringCheckLayer{number:02}", above_ring, size=(122 if finger is g.THUMB else 96, 230),
                  anchor=_CENTRED),
            particles(f"agnailParticle{number:02}", _NAIL_SPARKLE, nail),
            particles(f"ringParticle{number:02}", _RING_SPARKLE, g.on_screen(*finger.ring))]


def _clipping(pack):
    size, middle = (330, 440), 330
    rest = (_X, middle + 52)
    _picture(pack, "1clippers/clipperss.png", tools.CLIPPERS_SIZE, tools.clippers(closed=True))
    return group(
        "clipping", (0, 0),
        pieces.drawn(pack, "nailTray01", size, tools.clippers_tray(*size), (_X, middle)),
        sprite("clippersSprite", _picture(pack, "1clippers/clippers.png", tools.CLIPPERS_SIZE, tools.clippers(False)),
               rest, particles("clippersSpriteParticle", _CLIPPINGS, mid(tools.JAWS[0], -tools.JAWS[1]))),
        # A finger that follows the hint to this nail has the jaws on the next one.
        pieces.pointing_hand("hand01", rest), pieces.pointing_hand("handMove01", g.on_screen(*g.INDEX.nail)))


def _shapes(pack):
    def thumbnail(shape, y):
        plain, _ = (_picture(pack, f"2nail/Thum{shape.name}{look}.png", tools.THUMBNAIL_SIZE,
                             tools.shape_thumbnail(shape, chosen=bool(look))) for look in ("", "choose"))
        return sprite(f"thum{shape.name}", plain, (_X, y))

    heights = {"circular": 516, "pointed": 330, "square": 144}
    return group("shapes", (0, 0), pieces.tray(pack, "nailTray02", (264, 630), (_X, 330), colour=MINT),
                 [thumbnail(shape, heights[shape.name]) for shape in items.NAIL_SHAPES])


def _bottle(pack, item, x, y):
    """The applier stands behind its bottle, and shows only when it is drawn out."""
    drawing = at(0, -tools.APPLIER_Y, tools.applier(item))
    pivot = (0.5, 0.5 - (tools.PIVOT_Y - tools.APPLIER_Y) / tools.APPLIER_SIZE[1])
    top = pieces.drawn(pack, f"nailBottleTop{item.number:02}", tools.CAP_SIZE, tools.cap(item), mid(0, -tools.CAP_Y))
    return [pieces.drawn(pack, f"nailApplier{item.number:02}", tools.APPLIER_SIZE, drawing, (x, y - tools.PIVOT_Y),
                         anchor=pivot),
            pieces.drawn(pack, f"nailBottle{item.number:02}", tools.BOTTLE_SIZE, tools.bottle(item), (x, y), top)]


def _polishes(pack):
    size, middle, pitch = (352, 644), 326, 106
    shelves, bottle_foot = (440, 244, 48), 46
    racks, bottles, polishes = [], [], iter(items.POLISHES)
    for page, (counts, colour) in enumerate(zip(_POLISHES_ON_SHELF, (MINT, BLUE)), 1):
        name = f"nailPolishTray{page:02}"
        rack = tools.rack(*size, [middle - y for y in shelves], colour)
        racks += [pieces.drawn(pack, name, size, rack, (_X, middle)),
                  pieces.drawn(pack, name + "_s", tools.CREST_SIZE, tools.crest(), (_X, 636))]
        for shelf, count in zip(shelves, counts):
            left = _X - pitch * (1 if shelf == shelves[-1] else (count - 1) / 2)  # The last shelf ends in the button.
            bottles += [_bottle(pack, next(polishes), left + i * pitch, shelf + bottle_foot) for i in range(count)]
    buttons = [pieces.round_button(pack, name, sign, (_X + pitch, shelves[-1] + 66), colour=ROSE, size=88)
               for name, sign in (("pgUp", "up"), ("pgDown", "down"))]
    return group("polishes", (0, 0), racks, buttons, bottles)


def _tag_places(family, number, place):
    return [sprite(f"{family}{kind}{number:03}", pieces.PRICE_TAG, place) for kind in ("Price", "GetFree")]


def _decorations(pack):
    places = [(_X + 103 * (i - (count - 1) / 2), y)
              for count, y in ((2, 562), (3, 420), (3, 272), (2, 126)) for i in range(count)]
    dishes, tags = [], []
    for item, (x, y) in zip(items.NAIL_DECORATIONS, places):
        name = f"decorateTray{item.number:02}"
        _picture(pack, f"4decorate/{name}-{item.number:02}.png", tools.STICKER_SIZE, tools.sticker(item))
        dishes.append(pieces.drawn(pack, name, tools.DISH_SIZE, tools.dish(item), (x, y)))
        tags.append(_tag_places("decorate", item.number, (x, y - 60)))
    return group("decorations", (0, 0), pieces.tray(pack, "decorateTray11", (356, 640), (_X, 330), colour=MINT),
                 dishes, tags)


def _rings(pack):
    def ring_box(number, colour, look, other_look):
        name, slots = f"ringBox{number:02}", list(zip(_RINGS_IN_BOX[number - 1], tools.RING_SLOTS))
        return [pieces.drawn(pack, name, tools.RING_BOX_SIZE, tools.ring_box(colour), (_X, look[0]),
                             layer(name + "TouchLayer", size=tools.RING_BOX_SIZE),
                             [pieces.drawn(pack, f"ring{ring:02}", tools.LOOSE_RING_SIZE,
                                           jewels.loose_ring(items.RINGS[ring - 1]), mid(x, -y))
                              for ring, (x, y) in slots],
                             [_tag_places("ring", ring, mid(x, -y - 58)) for ring, (x, y) in slots], scale=look[1]),
                sprite(name + "Change", _BLANK, (_X, other_look[0]), scale=other_look[1])]

    # As (y, scale): the first box is always the upper one.
    return group("rings", (0, 0), ring_box(1, "#e0568f", (436, 1), (552, 0.46)),
                 ring_box(2, "#3fb4a8", (112, 0.46), (228, 1)))
