"""The duels: two rivals, a heart to vote for each, and five stars that light up in turn."""

from doll import geometry
from lib import motifs, particles as presets, paths
from lib.layout import Layout, mid, particles, share, sprite
from lib.palette import GOLD, PINK, ROSE, VIOLET, WHITE
from lib.svg import at, fill, glow, join, linear, mirror, shape, stroke, tube
from ui import icons, pieces, widgets

from . import stage

DOLL_SCALE = 0.8
_VOTE, _VOTED = "game/ui/match/pk002.png", "game/ui/match/pk003.png"
_MARK, _LIT_MARK = "game/ui/match/pk004_01.png", "game/ui/match/pk004_02.png"
_HEARTS, _HALO, _GLITTER, _GLINT = (f"particles/{name}.plist"
                                    for name in ("voteHearts", "voteHalo", "rivalGlitter", "markGlint"))


def doll_place(name, x, floor):
    """Where a whole doll stands, `x` from the middle with her feet at the height `floor`."""
    lift = -geometry.WHOLE_BODY.offset(0, geometry.FLOOR_Y)[1] * DOLL_SCALE
    return sprite(name, "base/none.png", share(0.5, 0, x, floor + lift), scale=DOLL_SCALE)


def _heart(colour, sign):
    d = paths.heart(0, 2, 58)
    return join(glow(0, 0, 75, colour="#fff2b8"), stroke(d, WHITE, 13),
                shape(d, colour, fill(paths.tapered("M-44-10Q-44-36-20-35", 9), WHITE, 0.65), shadow=3),
                at(0, 0, widgets.icon(sign, 70, colour)))


def _prize():
    laurel = "M14 74C62 62 84 10 70-44"
    leaves = (motifs.leaf(x, y, 27, heading + turn, GOLD)
              for x, y, heading in paths.along(laurel, 7) for turn in (55, 125))
    return join(widgets.burst(220), mirror(tube(laurel, GOLD, 3, 1), leaves), at(0, 0, icons.trophy(), scale=1.15),
                motifs.bow(0, 76, 26, ROSE))


def _side(side, way, cheer):
    x = way * stage.PODIUM_X
    return [doll_place(f"model{side}", x, stage.PODIUM_Y - 8),
            # A rival is added at her place's depth, so these are in front of her.
            particles(f"modelParticle{side}", _GLITTER, share(0.5, 0, x, 360)),
            particles(f"pkParticle{side}", _HEARTS, share(0.5, 0, x, 110)),
            particles(f"pkParticle{side}{cheer}", _HALO, share(0.5, 0, x, 500)),
            sprite(f"pkBottom{side}", _VOTE, share(0.5, 0, x, 84))]


def _marks(pack):
    plate = widgets.box(340, 68, 34)
    places = [(number, mid((number - 3) * 62)) for number in range(1, 6)]
    return pieces.drawn(pack, "pkBar", (360, 88),
                        shape(plate, VIOLET, paint=linear("#4b3596", VIOLET), shadow=3) + tube(plate, GOLD, 5, 1.5),
                        mid(0, 246), (sprite(f"pkIcon{number:03}", _MARK, place) for number, place in places),
                        (particles(f"lightParticle{number:03}", _GLINT, place) for number, place in places))


def build(pack):
    pack.picture(_VOTE, 156, 150, _heart(ROSE, "glyph:star"), centred=True)
    pack.picture(_VOTED, 156, 150, _heart(GOLD, "tick"), centred=True)
    for path, lit in ((_MARK, False), (_LIT_MARK, True)):
        pack.picture(path, 58, 58, at(0, 0, icons.star(lit), scale=0.56, opacity=1 if lit else 0.45), centred=True)

    presets.write(pack, _HEARTS, presets.fountain(picture=motifs.heart(0, 0, 28, PINK), colors=[WHITE], duration=0.6,
                                                  rate=60, speed=(480, 800), direction=(60, 120), size=(28, 52),
                                                  area=(160, 0), rotation=(-25, 25),
                                                  spin=(-40, 40)))
    presets.write(pack, _HALO, presets.burst(burst=36, radius=(90, 110), speed=(220, 460)))
    presets.write(pack, _GLITTER, presets.twinkle(duration=1.2, rate=26, area=(300, 500)))
    presets.write(pack, _GLINT, presets.twinkle(rate=2.5, area=(44, 44), size=(14, 28)))
    presets.write(pack, "particles/showN002.plist", presets.burst(burst=16, speed=(120, 360), size=(14, 30)))

    pack.layout("game/json/p102_matchShow.json", Layout(
        pieces.drawn(pack, "pk", (230, 230), _prize(), mid(0, 60)), _side("Left", -1, "01"), _side("Right", 1, "02"),
        _marks(pack), sprite("cameraButton", "button/camera.png", (60, 708))))
