"""The tape measure: a smiling case that unrolls its tape across her shoulders, round her, and down her leg.

Each animation plays with the node on the middle of what it measures, or for the leg on her hip.
"""

from doll import geometry as doll
from lib import motifs, paths
from lib.palette import GOLD, INK, PINK, ROSE, SILVER, WHITE, brighter, darker
from lib.paths import circle, ellipse, rect
from lib.skeleton import BACK, LINEAR, Skeleton
from lib.svg import at, fill, join, mirror, shape, stroke

_TAPE = brighter(GOLD, 0.35)
_SMALL = 0.56  # the case, while it works
_REACH = 26  # from the small case's middle to its mouth

_LEG_X = (doll.side_x(doll.HIP_Y) + 12) * doll.WHOLE_SCALE
_LEG = (doll.FLOOR_Y - doll.HIP_Y) * doll.WHOLE_SCALE
_SHOULDERS = 122 * doll.WHOLE_SCALE

# The height on her of each marker, in doll units.
MARKERS = {"rulerSkForShoulder": doll.SHOULDER_Y + 16, "rulerSkForBust": doll.BUST_Y + 6,
           "rulerSkForWaist": doll.WAIST_Y, "rulerSkForLeg": doll.HIP_Y}


def tape(d, width=15):
    """A length of tape along the path `d`."""
    marks = paths.along(d, round(paths.length(d) / 6) + 1)
    ticks = "".join(paths.polygon([paths.polar(width / 2, heading, x, y),
                                   paths.polar(width * (0.16 if i % 4 else -0.2), heading, x, y)], closed=False)
                    for i, (x, y, heading) in enumerate(marks[1:-1]))
    return join(stroke(d, darker(GOLD, 0.34), width + 3, stroke_linecap="butt"),
                stroke(d, _TAPE, width, stroke_linecap="butt"), stroke(ticks, INK, 1.1))


def _tab(x, y, rotate=0):
    return at(x, y, shape(rect(-4, -11, 8, 22, 3), SILVER, gloss=0, line=1.5), rotate=rotate)


def _case():
    face = join(mirror(fill(ellipse(11, -4, 3.6, 5), INK), fill(circle(12, -6, 1.4), WHITE),
                       fill(ellipse(19, 6, 5.5, 3.5), PINK, 0.8)), stroke("M-7 7Q0 15 7 7", INK, 2.4))
    return join(shape(paths.scallops(circle(0, 0, 44), 12, -5) + "Z", ROSE, shadow=2),
                stroke(circle(0, 0, 38), WHITE, 2, 0.8, dash=(4, 5)), shape(circle(0, 0, 31), "#fff3f6", edge=ROSE),
                face, motifs.bow(24, -38, 18, GOLD, tails=False, rotate=28))


def _unroll(animation, name, start, end, growth):
    """The case hops to `start`, draws the tape out to `end`, shows it off, and winds it in again."""
    animation.fade("curl", {0.15: 0, 2.0: 0, 2.2: 1}).scale("case", {0.3: _SMALL, 1.9: _SMALL, 2.2: (1, BACK)})
    animation.move("case", {0.3: start, 1.0: end, 1.55: end, 1.9: start, 2.2: (0, 0)})
    animation.rotate("case", {0.3: 0, 0.55: 120, 0.75: 240, 1.0: 360, 1.55: 360, 1.67: 240, 1.78: 120, 1.9: 0}, LINEAR)
    animation.show(name, {0.3: name, 1.9: None}).scale(name, {0: growth, 0.3: growth, 1.0: 1, 1.55: 1, 1.9: growth})
    animation.move("twinkle", {0: (end[0] - 30, end[1] - 26)}).show("twinkle", {1.0: "twinkle", 1.55: None})
    animation.scale("twinkle", {0: 0, 1.0: 0, 1.2: (1, BACK), 1.55: 0})


def skeleton():
    ruler = Skeleton().bone("case", 0, 0).bone("twinkle", 0, 0)
    across = {"aniJian": (_SHOULDERS, 0),
              "aniXiong": (doll.side_x(doll.BUST_Y) * doll.WHOLE_SCALE + 4, 12),
              "aniYao": (doll.side_x(doll.WAIST_Y) * doll.WHOLE_SCALE + 4, 9)}
    for name, (half, sag) in across.items():
        ruler.bone(name, -half, 0)
        ruler.part(name, name, (-half - 8, -16, 2 * half + _REACH + 16, 40),
                   tape(f"M{-half} 0Q0 {sag} {half} 0h{_REACH}"), _tab(-half, 0), hidden=True, zoom=1.5)
    ruler.bone("aniTui", _LEG_X, 0)
    ruler.part("aniTui", "aniTui", (_LEG_X - 16, -8, 32, _LEG + 8), tape(f"M{_LEG_X} 0V{_LEG - _REACH}"),
               _tab(_LEG_X, 0, 90), hidden=True, zoom=1.5)
    ruler.part("curl", "case", (-136, -6, 150, 66), tape("M0 34C-40 54-56 12-84 20S-112 40-126 34", 19),
               _tab(-126, 34, 20))
    ruler.part("case", "case", (-58, -60, 116, 118), _case())
    ruler.part("twinkle", "twinkle", (-28, -28, 56, 56), motifs.sparkle(0, 0, 22, halo=True), hidden=True)

    for name, (half, _) in across.items():
        _unroll(ruler.animation(name), name, (-half, 0), (half + _REACH, 0), (0.01, 1))
    _unroll(ruler.animation("aniTui"), "aniTui", (_LEG_X, 0), (_LEG_X, _LEG - _REACH), (1, 0.01))
    return ruler
