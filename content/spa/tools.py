"""The tools, each drawn about (0, 0) in a picture SIZE square, and the pieces that come out of their bowls."""

from typing import NamedTuple

from lib import motifs, paths
from lib.palette import (BLUE, CORAL, CREAM, GOLD, INK, LEAF, LILAC, MINT, ORANGE, PINK, ROSE, SILVER, SKY, VIOLET,
                         WHITE, WOOD, darker, lighter, mix)
from lib.paths import circle, ellipse, rect, rounded, symmetric
from lib.svg import around, at, fill, glow, join, linear, metal, mirror, radial, shape, soft, stroke, tinted, tube

from .customer import terry
from .parlour import lotus
from .places import STONES, file
from .skin import ATTAR, MILK, OIL, TOWEL_COLOUR

SIZE = 240
PIECE_SIZE = 104
SLOT_SIZE = 132  # the game looks ten times a second, so a quick finger needs this much to be seen in a slot
SHADOW_SCALE = 1.35  # of the selection's slots, which makes them easier to hit
_ICE = "#b5e6ff"
ICE_RING = 48  # points from the middle of a place for ice to the outside of its ring
_RING_WIDTH = 10


class Tool(NamedTuple):
    """Points are those of the drawing."""

    drawing: str
    pivot: tuple = (0, 0)  # the point that the game holds 40 up and left of the finger, and turns the tool about
    tip: tuple = None  # where it works on a spot
    shadow: tuple = (0, 84, 76)  # x, y and half the width


def _gilt(d):
    return shape(d, GOLD, paint=metal(GOLD, end=(1, 0)), gloss=0, line=1.6)


def _drop(x, y, size, colour):
    return at(x, y, shape(symmetric("M0-14C6-4 10 0 10 5A10 10 0 0 1 0 15"), colour, line=1.4), scale=size / 14)


def _towel():
    def layer(y, colour):
        return terry(rect(-88, y, 176, 46, 23), colour, stroke(f"M-90 {y + 24}H56", darker(colour, 0.22), 2.5),
                     stroke(f"M-58 {y}v46M-46 {y}v46", WHITE, 6, 0.9), line=2)

    steam = join(stroke(f"M{x} -52q-11-12 0-24t0-24", colour, width) for x in (-40, 0, 40)
                 for colour, width in ((darker(SKY, 0.1), 9), (WHITE, 6)))
    return steam + layer(36, TOWEL_COLOUR) + layer(-2, lighter(TOWEL_COLOUR, 0.2)) + layer(-40, TOWEL_COLOUR) \
        + motifs.heart(38, -18, 15, lighter(ROSE, 0.3))


def _cube(x=0, y=0, rotate=0, scale=1):
    top, edge = rounded([(0, -36), (33, -20), (0, -3), (-33, -20)], 5), darker(BLUE, 0.02)
    whole = rounded([(0, -37), (34, -20), (34, 20), (0, 38), (-34, 20), (-34, -20)], 8)
    return at(x, y, shape(whole, _ICE, fill("M0-3L36-21V22L0 40Z", BLUE, 0.3), fill(top, WHITE, 0.75),
                          stroke("M0-3V36M-25-6V12", WHITE, 3, 0.85), edge=edge, gloss=0),
              motifs.sparkle(18, -20, 11), rotate=rotate, scale=scale)


def _bowl(colour, contents, emblem):
    return join(shape(ellipse(0, 4, 92, 22), darker(colour, 0.2), gloss=0), contents,
                shape(rect(-40, 70, 80, 16, 7), darker(colour, 0.08), gloss=0),
                shape("M-92 4C-60 32 60 32 92 4C92 52 52 78 0 78C-52 78-92 52-92 4Z", colour),
                tube("M-91 5C-60 32 60 32 91 5", GOLD, 5, 1.2), at(0, 51, emblem))


def _ice_bowl():
    flake = around(6, stroke("M0 0V-17M-5-14L0-9L5-14", WHITE, 2.6))
    cubes = (_cube(*place, 0.9) for place in ((-26, -44, -14), (28, -46, 16), (-52, -4, 10), (52, -4, -12), (0, -4, 4)))
    return _bowl(BLUE, cubes, flake)


def _stone(number, heat):
    """Each of the five has its own shape and emblem; `heat` runs from 1, cool, to 3."""
    lean = (0, 5, -4, 3, -6)[number - 1]
    d = paths.smooth([(-40, lean), (-22, -26), (18 + lean, -27), (40, -lean), (24, 25), (-20 + lean, 26)], True)
    colour = mix("#6f7390", "#e8503a", (0, 0.45, 0.9)[heat - 1])
    emblem = (fill(paths.heart(0, 1, 12), WHITE), fill(paths.star(0, 0, 14), WHITE),
              around(5, fill(circle(0, -8, 5), WHITE)), fill("M5-12A12 12 0 1 0 10 7A10 10 0 0 1 5-12Z", WHITE),
              fill("M-12 9C-12-8 0-12 12-10C12 4 4 12-12 9Z", WHITE))[number - 1]
    return join(heat > 1 and glow(0, 0, 51, 44, ORANGE, 0.45 * heat - 0.4),
                shape(d, colour, heat > 1 and glow(0, 4, 34, 22, GOLD, 0.35 * (heat - 1)), shadow=3),
                at(0, 0, emblem, opacity=0.75))


def _stone_bowl():
    places = ((0, -58, 4), (-34, -26, -16), (36, -28, 14), (-44, 4, 8), (40, 4, -8))
    stones = (at(x, y, _stone(number, 2), rotate=turn, scale=0.95) for number, (x, y, turn) in enumerate(places, 1))
    return _bowl(WOOD, stones, lotus(0, 14, 30))


def _needle():
    grips = stroke("M-14-12V12M-4-12V12M6-12V12", WHITE, 3, 0.7)
    return join(shape("M-40-6L-100-2.5Q-105 0-100 2.5L-40 6Z", darker(SILVER, 0.1), paint=metal(SILVER), gloss=0),
                shape("M-36-11C0-17 50-16 74-9V9C50 16 0 17-36 11Z", VIOLET, grips), _gilt(rect(-46, -12, 16, 24, 5)),
                _gilt(rect(66, -11, 12, 22, 4)), motifs.gem(92, 0, 19, PINK, "heart", GOLD, rotate=90),
                motifs.sparkle(-90, -16, 12, GOLD))


def _dropper_bottle(capped):
    label = shape(circle(0, 32, 27), CREAM, gloss=0, line=1.5) + motifs.leaf(-12, 46, 40, 40)
    nozzle = shape(symmetric("M0-84Q5-84 6-76L13-44H0"), WHITE, gloss=0)
    cap = shape(symmetric("M0-92Q15-92 17-76L21-40H0"), LEAF)
    return join(cap if capped else nozzle, shape(symmetric("M0-34H18C20-20 43-22 43 4V66Q43 84 26 84H0"), MINT), label,
                _gilt(rect(-23, -46, 46, 16, 5)))


def _brush():
    hairs = "M0-15C-24-20-44-28-56-22Q-66 0-56 22C-44 28-24 20 0 15Z"
    wet = fill("M-70-30H-34Q-26-14-36-4Q-24 10-34 30H-70Z", linear(lighter(OIL), darker(OIL, 0.1)))
    return at(-26, 18, shape("M18-11C60-13 110-9 132-7Q142 0 132 7C110 9 60 13 18 11Z", CORAL),
              shape(hairs, "#f7e0b5", wet, stroke("M0-8L-50-13M0 0H-54M0 8L-50 13", darker(OIL, 0.3), 1.2, 0.5)),
              _gilt(rect(-4, -16, 30, 32, 5)), motifs.heart(108, 0, 5, WHITE), rotate=-36)


def _oil_bowl():
    return _bowl(lighter(GOLD, 0.25), shape(ellipse(0, 7, 82, 17), OIL), _drop(0, 0, 15, OIL))


def _sponge():
    d = paths.scallops(ellipse(0, 0, 66, 50), 11, -6) + "Z"
    pores = (fill(ellipse(x, y, 3 + chance * 5, 2.5 + chance * 3.5), darker(GOLD, 0.18), 0.7)
             for x, y, chance in motifs.scatter((-56, -36, 112, 76), 18))
    bubbles = (shape(circle(x, y, r), WHITE, paint=radial(WHITE, SKY, centre=(0.35, 0.3), radius=0.9), edge=BLUE,
                     gloss=0, line=1.2)
               for x, y, r in ((-44, -42, 17), (-18, -52, 20), (10, -50, 13), (56, -62, 10), (36, -84, 7),
                               (-70, -70, 8)))
    return join(at(0, 14, shape(d, PINK, gloss=0)), shape(d, "#ffdf70", pores), bubbles)


def _attar(stoppered):
    flask = symmetric("M0-56H14V-34C50-28 68 0 66 28C64 60 36 76 26 78L34 86H0")
    liquid = fill("M-70-4Q-34-14 0-4T70-4V90H-70Z", linear(ATTAR, ROSE))
    return join(stoppered and motifs.gem(0, -82, 22, LILAC, "drop"),
                shape(flask, "#ffe6f2", liquid, fill(paths.tapered("M-28-16Q-56 6-50 42", 8), WHITE, 0.7), edge=ROSE),
                motifs.leaf(6, 40, 38, 108), motifs.leaf(-6, 40, 38, -108), motifs.rose(0, 32, 24, "#fff3f6"),
                _gilt(rect(-21, -62, 42, 14, 6)), motifs.bow(0, -36, 22, LILAC))


def _milk(capped):
    band = fill("M-60 4Q-30-8 0 4T60 4V62Q30 74 0 62T-60 62Z", linear(lighter(BLUE, 0.4), BLUE))
    return join(shape(symmetric("M0-72H20V-54C22-34 50-30 50 0V68Q50 88 30 88H0"), MILK, band, edge=darker(SKY, 0.25)),
                _drop(0, 31, 22, WHITE), mirror(motifs.sparkle(30, 34, 9)),
                shape(rect(-27, -94, 54, 28, 9), PINK, motifs.heart(0, -80, 7, WHITE)) if capped
                else shape(rect(-24, -78, 48, 11, 5), WHITE, edge=darker(SKY, 0.25), gloss=0))


_DROPPER_TILT = -112
TOOLS = {
    "towel": Tool(_towel(), shadow=(0, 80, 92)),
    "ice": Tool(_ice_bowl()),
    "stone": Tool(_stone_bowl()),
    "needle": Tool(_needle(), pivot=(-58, 0), tip=(-102, 0), shadow=(0, 26, 100)),
    "pimpleOil": Tool(_dropper_bottle(True), pivot=(-52, 34), tip=paths.polar(86, _DROPPER_TILT), shadow=(0, 84, 52)),
    # The game paints 18 left of the oil's pivot and 3 above it, and wipes 4 right of the sponge's and 7 above.
    "oil": Tool(_brush(), pivot=(-40, 42), shadow=(-40, 56, 30)),
    "clean": Tool(_sponge(), pivot=(-4, 7), shadow=(0, 68, 70)),
    "attar": Tool(_attar(True), shadow=(0, 86, 56)),
    "milk": Tool(_milk(True), shadow=(0, 88, 60)),
}
OIL_BOWL = Tool(_oil_bowl())


def build(pack):
    pictures = {key: tool.drawing for key, tool in TOOLS.items()} | {
        "oilOther": OIL_BOWL.drawing, "attarOpen": _attar(False), "milk004": _milk(False),
        "pimpleOil004": at(0, 0, _dropper_bottle(False), rotate=_DROPPER_TILT)}
    for name, drawing in pictures.items():
        pack.picture(file(name), SIZE, SIZE, drawing, centred=True)
    # A chosen tool lands at half its size.
    for key, tool in TOOLS.items():
        pack.picture(file(f"{key}Cut"), SIZE // 2, SIZE // 2,
                     at(0, 0, tinted(INK, tool.drawing), scale=0.5 / SHADOW_SCALE, opacity=0.55),
                     centred=True)

    pieces = {"ice001": _cube(), "water": _water()}
    pieces |= {f"stone{number:03}{heat}": _stone(number, heat)
               for number in range(1, len(STONES) + 1) for heat in (1, 2, 3)}
    for name, drawing in pieces.items():
        pack.picture(file(name), PIECE_SIZE, PIECE_SIZE, drawing, centred=True)
    ice_ring = circle(0, 0, ICE_RING - _RING_WIDTH / 2)
    for name, d, colour, piece in (("iceChoose", ice_ring, BLUE, _cube(scale=0.66)),
                                   ("stoneChoose", ellipse(0, 0, 48, 38), VIOLET, _stone(1, 1))):
        pack.picture(file(name), SLOT_SIZE, SLOT_SIZE, _slot(d, colour, piece), centred=True)


def _water():
    puddle = paths.smooth([(-36, 4), (-22, -18), (8, -20), (34, -8), (32, 14), (6, 22), (-18, 20)], True)
    return at(0, 0, shape(puddle, _ICE, edge=BLUE, line=1.5), _drop(22, 36, 9, _ICE), opacity=0.8)


def _slot(d, colour, piece):
    """A bold ring with the ghost of the piece it takes. A white halo shows it on dark skin and a deep edge on light;
    it is opaque, so that nothing beneath it shows through."""
    return join(soft(d, WHITE, 5, 0.95, 18), fill(d, lighter(colour, 0.62)),
                at(0, 0, tinted(WHITE, piece), opacity=0.8), at(0, 0, piece, opacity=0.55),
                stroke(d, darker(colour, 0.5), _RING_WIDTH), stroke(d, WHITE, 5.5, dash=(11, 6)))
