"""The host as a skeleton with one skin for each shopkeeper. She stands on (0, 0)."""

import items
import shopkeepers
from doll import body, everyday, face, geometry as g
from lib import paths
from lib.skeleton import IN, OUT, Skeleton, swing
from lib.svg import at, ground_shadow, join, stroke

IDLE = "aniMood0101"

_SCALE = 0.4
_ELBOW = (118, 388)
_FOREARM_TURN = 33  # from hanging straight down to her joined hands
_RAISED = 188  # from there, across her chest, to beside her head
_SIDES = {"right": 1, "left": -1}


def _point(x, y):
    return x * _SCALE, (y - g.FLOOR_Y) * _SCALE


def _forearm(skin, raised):
    """About its elbow. Lowered, it runs on from her upper arm; raised, it shows a round elbow and spread fingers."""
    if raised:
        hand = ("M11 0C16 10 22 22 22 34L34 56Q32 65 25 60L16 44L20 72Q16 80 11 73L5 48L2 78Q-4 84-8 77L-6 47L-17 71"
                "Q-24 73-25 66L-15 34L-32 41Q-39 36-33 31C-20 22-13 12-11 0")
    else:
        hand = g.HAND
    hand = paths.transformed(hand, 0, 130, rotate=0 if raised else 10)
    sides = paths.joined("M19 0C21 40 13 90 11 124", hand, "M-11 124C-13 90-20 40-19 0", closed=False)
    whole = sides + "A19 19 0 0 1 19 0Z"
    fingers = not raised and at(0, 130, stroke(g.FINGERS, body.edge(skin), 1.7), rotate=10)
    return at(*_ELBOW, body.flesh(whole, skin, fingers, line=2.6, outline=whole if raised else sides),
              rotate=_FOREARM_TURN)


def _dress_up(figure, host):
    def part(slot, bone, box, *drawing, **options):
        figure.part(slot, bone, (*_point(*box[:2]), box[2] * _SCALE, box[3] * _SCALE),
                    at(*_point(0, 0), *drawing, scale=_SCALE), skin=f"skin{host.number:02}", zoom=1.5, **options)

    def worn(*names):
        return join(wears["model" + name] for name in names)

    wears, skin = shopkeepers.parts(host), items.SKINS[host.person.skin - 1]
    hair = (-180, -230, 360, 590)
    part("backHair", "head", hair, worn("BackHair"))
    part("body", "body", (-200, 80, 400, 1130), body.trunk(skin, 2.6),
         everyday.shoes(items.OWN_SHOES[host.person.shoe - 1]), worn("Dress", "Necklace"))
    part("face", "head", (-120, -120, 240, 245), body.head(skin, 2.6), worn("Blusher", "Lip", "Shadow"))
    part("eyes", "head", g.MAKE_UP.box, face.eyes(items.EYES[host.person.eye - 1]), worn("Liner", "Lash"))
    part("eyes", "head", g.MAKE_UP.box, face.closed_eyes(), name="shut")
    part("hair", "head", hair, worn("Earrings", "Earrings_01", "Hair", "Tiara"))
    for arm, side in _SIDES.items():
        for name in (arm, "raised"):
            part(arm, arm, (-30 if side > 0 else -145, 360, 175, 230),
                 at(0, 0, _forearm(skin, name != arm), scale=(side, 1)),
                 name=name)


def _blinks(*times):
    return {time + lag: name for time in times for lag, name in ((0, "shut"), (0.14, "eyes"))}


def _wave(animation, arm, start, flaps):
    """Raises an arm, waves and lowers it. Answers when it is down again."""
    side, top = _SIDES[arm], start + 0.4
    end = top + 0.22 * flaps + 0.45
    angles = {top + 0.22 * i: _RAISED - 26 * (i % 2) for i in range(flaps + 1)}
    halfway = side * _RAISED / 2
    animation.rotate(arm, {time: side * angle for time, angle in angles.items()} | {
        start: 0, start + 0.2: (halfway, IN), top: (side * _RAISED, OUT), end - 0.22: (halfway, IN), end: (0, OUT)})
    animation.show(arm, {start + 0.1: "raised", end - 0.12: arm})
    return end


def write(pack):
    figure = Skeleton()
    figure.bone("body", 0, 0).bone("head", *_point(0, 110), parent="body")
    for arm, side in _SIDES.items():
        figure.bone(arm, *_point(side * _ELBOW[0], _ELBOW[1]), parent="body")
    figure.part("shadow", "root", (-80, -22, 160, 44), ground_shadow(0, 0, 58, 10))
    for host in shopkeepers.HOSTS:
        _dress_up(figure, host)

    idle = figure.animation(IDLE)
    idle.rotate("head", swing(10, 3, 2)).rotate("body", swing(10, -0.5, 2))
    idle.scale("body", {1.25 * i: (1, 1 + 0.006 * (i % 2)) for i in range(9)})
    idle.show("eyes", _blinks(1.2, 3.6, 6.9, 7.25, 9.2))
    _wave(idle, "right", 4, 5)

    hello = figure.animation("aniMood0102")
    end = _wave(hello, "left", 0, 7)
    hello.rotate("head", {0.4: 7, end - 0.4: 6, end: 0}).show("eyes", _blinks(0.9))

    cheer = figure.animation("aniMood0103")
    end = max(_wave(cheer, arm, 0, 4) for arm in _SIDES)
    cheer.move("body", {0.25: (0, 0), 0.48: ((0, -26), OUT), 0.7: (0, 0), 0.92: ((0, -18), OUT), 1.14: (0, 0)})
    cheer.rotate("head", {0.45: -5, 0.9: 5, end: 0}).show("eyes", {0.3: "shut", 1.2: "eyes"})
    return figure.write(pack, "game/skeleton/map/host")
