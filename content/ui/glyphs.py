"""The white signs on buttons. Each fills about 84 points around (0, 0)."""

from typing import NamedTuple

from lib import paths
from lib.palette import WHITE, darker, lighter
from lib.paths import circle, rect, rounded
from lib.svg import at, fill, join, linear, stroke


class Glyph(NamedTuple):
    solid: str = ""
    lines: str = ""
    holes: str = ""
    grooves: str = ""
    weight: float = 13


def _turned(glyph, **change):
    return Glyph(*(d and paths.transformed(d, **change) for d in glyph[:4]), glyph.weight)


_ARROW = Glyph(rounded([(-36, -14), (-2, -14), (-2, -38), (42, 0), (-2, 38), (-2, 14), (-36, 14)], 6))
_CHEVRON = Glyph(lines="M-13-29L16 0L-13 29", weight=17)
_PLAY = rounded([(-24, -40), (42, 0), (-24, 40)], 12)

GLYPHS = {
    "next": _ARROW,
    "back": _turned(_ARROW, scale=(-1, 1)),
    "right": _CHEVRON,
    "down": _turned(_CHEVRON, rotate=90),
    "left": _turned(_CHEVRON, rotate=180),
    "up": _turned(_CHEVRON, rotate=270),
    "tick": Glyph(lines="M-30 2L-9 24L31-22", weight=17),
    "close": Glyph(lines="M-23-23L23 23M23-23L-23 23", weight=17),
    "plus": Glyph(lines="M-28 0H28M0-28V28", weight=18),
    "menu": Glyph(lines="M-28-25H28M-28 0H28M-28 25H28", weight=12),
    "play": Glyph(_PLAY),
    "pause": Glyph(rect(-28, -32, 20, 64, 7) + rect(8, -32, 20, 64, 7)),
    "skip": Glyph(paths.transformed(_PLAY, -22, 0, 0.72) + paths.transformed(_PLAY, 16, 0, 0.72)),
    "again": Glyph(rounded([(2, -8), (40, -4), (36, -42)], 4), "M27 15A30 30 0 1 1 19-22", weight=14),
    "home": Glyph(rounded([(0, -42), (46, 0), (31, 0), (31, 35), (-31, 35), (-31, 0), (-46, 0)], 6),
                  holes=paths.heart(0, 8, 15)),
    "camera": Glyph(rect(-41, -22, 82, 55, 11) + rounded([(-20, -16), (-13, -35), (13, -35), (20, -16)], 5),
                    holes=circle(30, -11, 3.5) + circle(0, 5, 8), grooves=circle(0, 5, 17)),
    "music": Glyph(paths.ellipse(-23, 25, 14, 11) + paths.ellipse(19, 17, 14, 11) + "M-15-28L31-38V-22L-15-12Z",
                   "M-12 23V-26M30 15V-35", weight=8),
    "info": Glyph(circle(0, -29, 9), "M-8-4H1V29M-11 30H13", weight=14),
    "heart": Glyph(paths.heart(0, 2, 39)),
    "star": Glyph(paths.star(0, 3, 46)),
    "mail": Glyph(rect(-40, -28, 80, 56, 9), holes=paths.heart(0, 7, 11), grooves="M-33-20L-13-3M33-20L13-3"),
    "share": Glyph(circle(-24, 0, 14) + circle(21, -25, 14) + circle(21, 25, 14), "M21-25L-24 0L21 25", weight=8),
    "album": Glyph(rect(-39, -32, 78, 64, 10),
                   holes=circle(18, -14, 7) + rounded([(-31, 23), (-11, -10), (4, 12), (14, 1), (31, 23)], 3)),
    "video": Glyph(rect(-41, -24, 82, 58, 12), "M-16-39L0-25L16-39", rounded([(-11, -13), (19, 5), (-11, 23)], 4),
                   weight=6),
    "gift": Glyph(rect(-31, -4, 62, 41, 6) + rect(-37, -18, 74, 17, 5), "M0-19C-34-22-20-52 0-19C20-52 34-22 0-19",
                  grooves="M0-14V34M-28 1H28", weight=7),
    "parents": Glyph(circle(-16, -25, 14) + circle(24, -4, 11) + "M-40 34C-42-14 10-14 6 34ZM10 34C8 4 42 4 41 34Z"),
    "bin": Glyph(rounded([(-27, -11), (27, -11), (22, 38), (-22, 38)], 7), "M-31-23H31M-11-24V-35H11V-24",
                 grooves="M-11 0L-9 27M11 0L9 27", weight=8),
    "pencil": _turned(Glyph("M-12-36Q-12-44 0-44T12-36V22L0 45L-12 22Z", grooves="M-11-26H11M-11 21H11"), rotate=42),
    "erase": Glyph(rounded([(-46, 0), (-20, -28), (40, -28), (40, 28), (-20, 28)], 8),
                   grooves="M-4-11L18 11M18-11L-4 11"),
    "lock": Glyph(rect(-30, -8, 60, 46, 10), "M-18-8V-18A18 18 0 0 1 18-18V-8", paths.heart(0, 15, 11), weight=10),
    "clock": Glyph(circle(0, 5, 34), "M-10-38H10M0-38V-28", grooves="M0-14V6L14 15", weight=8),
}


def glyph(name, colour):
    """A sign for a button of `colour`; "mute" is the music sign struck through."""
    if name == "mute":
        return glyph("music", colour) + _draw(Glyph(lines="M-33-31L33 33", weight=8), colour)
    return _draw(GLYPHS[name], colour)


def _draw(sign, colour):
    edge = darker(colour, 0.36)
    face = linear(WHITE, (0.55, WHITE), lighter(colour, 0.8), start=(0, -40), end=(0, 40), absolute=True)

    def body(paint, spread):
        return join(sign.solid and fill(sign.solid, paint, stroke=paint, stroke_width=spread + 2),
                    sign.lines and stroke(sign.lines, paint, sign.weight + spread))

    return join(at(0, 3, body(edge, 7)), body(edge, 7), body(face, 0),
                sign.holes and fill(sign.holes, darker(colour, 0.15)),
                sign.grooves and stroke(sign.grooves, darker(colour, 0.15), 5.5))
