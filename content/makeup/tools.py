"""The things that the player picks up. Each is drawn about the point that the game holds it by, with its tip where
the paint lands (see MakeupBrush.cpp).
"""

import math

import items
from doll import face
from lib import motifs, paths
from lib.palette import GOLD, LILAC, PINK, ROSE, VIOLET, WHITE, darker, lighter, mix
from lib.paths import ellipse, rect, symmetric
from lib.svg import at, fill, join, linear, metal, radial, shape, stroke

# From the finger, y up: where a tool is held, and where each paints.
_HOLD = (-40, 40)
_TIPS = {"liner": (-85, 81), "lash": (-47, 77), "blusher": (-21, 35), "shadow": (-76, 54), "lip": (-60, 79)}
_INKY = "#3d2547"
_SKIN = "#fcdcc6"

EYE_SIZE = (156, 116)


def _held(kind, *body):
    """An upright drawing with its tip at (0, 0), put in the hand: its handle runs under the finger."""
    x, y = _TIPS[kind]
    return at(x - _HOLD[0], _HOLD[1] - y, *body, rotate=math.degrees(math.atan2(x, y)))


def _barrel(d, colour, *inside):
    """Something round that stands upright, lit from the left."""
    sheen = linear(colour, (0.28, lighter(colour, 0.55)), (0.6, colour), darker(colour, 0.22), end=(1, 0))
    return shape(d, colour, *inside, paint=sheen, gloss=0, line=1.6)


def _gilt(d, *inside):
    return shape(d, GOLD, *inside, paint=metal(GOLD, end=(1, 0)), gloss=0, line=1.5)


def liner():
    return _held("liner",
                 _barrel(symmetric("M0-4C3 6 7 16 7 28H0"), _INKY), _gilt(symmetric("M0 26H8L12 50H0")),
                 _barrel(symmetric("M0 48H13L11 160Q10 172 0 172"), VIOLET,
                         stroke("M-14 58H14M-14 150H14", GOLD, 4), motifs.sparkle(0, 88, 9), motifs.sparkle(0, 116, 6)))


def mascara_wand():
    bristles = "".join(f"M{-width} {y + 2}L0 {y}L{width} {y + 2}"
                       for y in range(-24, 28, 5) for width in [13 - abs(y - 4) ** 2 / 100])
    return _held("lash",
                 _barrel(rect(-3, 20, 6, 46), _INKY), stroke(bristles, _INKY, 2.8), stroke("M0-25V28", _INKY, 7),
                 _barrel(symmetric("M0 66H14Q17 104 12 126Q10 134 0 134"), ROSE, motifs.heart(0, 102, 8, WHITE)),
                 _gilt(rect(-15, 60, 30, 14, 4)))


def mascara_tube():
    lashes = "M-10 6Q0 16 10 6M-8 10l-4 6M0 12v8M8 10l4 6"
    return join(_gilt(rect(-9, -62, 18, 18, 3)), fill(ellipse(0, -61, 6, 2), _INKY),
                _barrel(symmetric("M0-46H16Q24 10 16 52Q14 62 0 62"), ROSE, stroke(lashes, WHITE, 2.5)),
                _gilt(rect(-18, -50, 36, 12, 4)))


def blusher_brush():
    hairs = "".join(f"M{x * 0.3} 36Q{x * 0.8} 10 {x} -16" for x in range(-24, 25, 8))
    head = shape(symmetric("M0-28C24-28 38-14 33 2C29 16 18 28 13 40H0"), PINK, stroke(hairs, WHITE, 1.5, 0.55),
                 paint=linear("#ff7fa6", (0.45, "#ffc6d6"), "#f3dcc8"), gloss=0, line=1.6)
    return _held("blusher", head, _barrel(symmetric("M0 60H12C17 84 11 110 6 122Q4 127 0 127"), LILAC),
                 _gilt(symmetric("M0 36H15L13 64H0"), stroke("M-16 56H16", darker(GOLD), 1.5)))


def blusher_box():
    return join(_gilt(ellipse(0, -24, 42, 38)),
                shape(ellipse(0, -24, 34, 30), "#dcefff", stroke("M-22-14L2-48M-8-6L16-40", WHITE, 6, 0.8), gloss=0),
                shape("M-48 22v10a48 27 0 0 0 96 0v-10Z", ROSE, gloss=0, shadow=3), _gilt(ellipse(0, 22, 48, 26)),
                shape(ellipse(0, 22, 39, 19), "#ff86a8", paint=radial("#ffb3c8", "#ff7aa0"), gloss=0),
                at(0, 22, fill(paths.heart(0, 0, 17), WHITE, 0.55), scale=(1.2, 0.7)))


def powder(item):
    """The paint of a shadow's pan."""
    colours = item.colours if len(item.colours) > 1 else (lighter(item.colour, 0.3), item.colour,
                                                          darker(item.colour, 0.1))
    return linear(*colours, end=(1, 0.6))


def shadow_sponge(item):
    """It lies head down in its pan, until the game turns it."""
    head = symmetric("M0-12C9-12 13-2 11 7Q9 15 5 18H0")
    sponge = shape(head, item.colour, paint=linear(item.colour, (0.3, lighter(item.colour, 0.3)), (0.62, WHITE)),
                   gloss=0,
                   edge=darker(item.colour, 0.6))
    stick = _barrel(symmetric("M0 22H4C6 34 9 46 8 58Q6 66 0 66"), "#fff0f6", fill(rect(-12, 46, 24, 7), item.colour))
    body = join(stroke(head, WHITE, 4), stick, sponge, _gilt(rect(-7, 16, 14, 9, 3)))
    return at(0, 0, _held("shadow", body), rotate=-160 if item.number % 2 else -90)


def lipstick(item):
    """It stands upright, until the game tilts it."""
    x, y = _TIPS["lip"]
    tip = -math.hypot(x - _HOLD[0], y - _HOLD[1])
    case = mix(item.colour, WHITE, 0.12)
    return at(0, tip,
              _barrel("M-17 48V14C-17 4 2-10 11-9Q17-8 17 2V48Z", item.colour),
              fill("M-15 15C-12 5 3-7 11-7C17-4 2 14-15 15Z", lighter(item.colour, 0.4)),
              _gilt(rect(-21, 42, 42, 36, 3)),
              _barrel(rect(-28, 72, 56, 64, 9), case, fill(rect(-30, 72, 60, 8), metal(GOLD, end=(1, 0))),
                      motifs.heart(0, 100, 11, WHITE)))


def lipstick_gloss():
    return join(stroke("M-9-22V-8", WHITE, 4, 0.7), motifs.sparkle(22, -42, 12), motifs.sparkle(-26, -26, 7))


def _cameo(width, height, view, scale, *features):
    """A piece of a face in a rounded window; `view` is the doll's point in its middle."""
    window = rect(-width / 2, -height / 2, width, height, height * 0.42)
    return shape(window, _SKIN, at(-view[0] * scale, -view[1] * scale, *features, scale=scale), gloss=0,
                 paint=radial(lighter(_SKIN, 0.4), _SKIN, radius=0.7))


def eye(item):
    return _cameo(EYE_SIZE[0] - 6, EYE_SIZE[1] - 6, (54, -2), 1.3, face.eye(item), face.own_lashes())


def sample(kind):
    """What an applier does, for the child who has never met one."""
    eyes = face.eyes(items.EYES[1])
    if kind == "blusher":
        features = (eyes, face.own_lashes(), face.blusher() * 2, face.own_lips(items.OWN_LIPS[0]))
        return _cameo(124, 104, (0, 40), 0.62, *features)
    return _cameo(124, 104, (57, 0), 1.2, eyes, face.liner() if kind == "liner" else face.mascara())
