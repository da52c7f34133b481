"""The four grooms, in doll units, standing on the bride's floor."""

from typing import NamedTuple

import items
from doll import body, face, geometry as g
from doll.tresses import Tresses
from lib import motifs, paths
from lib.palette import GOLD, PINK, ROSE, RUBY, WHITE, darker, lighter, luminance, mix, outline
from lib.paths import circle, ellipse, rect, symmetric
from lib.svg import at, clip, fill, join, linear, mirror, pattern, shape, soft, stroke, tube

_FACE = symmetric("M0-112C62-112 97-78 97-24C97 10 98 44 91 72C82 102 40 124 0 124")
_TALLER = 1.06
_SHOULDER = "M0 150H40C70 168 112 172 132 188C138 230 120 290 112 330"
_SLEEVE = "M128 184C158 196 164 290 168 400C170 470 164 540 156 600L108 596C112 520 114 440 110 380C104 300 104 220 128 184Z"


class Groom(NamedTuple):
    skin: int
    eyes: int
    hair: object  # draws its (back, front) with a Tresses
    shade: str
    outfit: object
    extra: object = None  # on his face


def _cloth(d, colour, *inside):
    sheen = mix(colour, "#dfe4ff", 0.4) if luminance(colour) < 0.5 else WHITE
    return shape(d, colour, soft(d, darker(colour, 0.4), 8, 0.5, 18),
                 soft(paths.transformed(d, 16, 6), sheen, 7, 0.25, 9), *inside,
                 paint=linear(lighter(colour, 0.14), colour, darker(colour, 0.12)), gloss=0, line=2.8)


def _legs(colour, shoes):
    leg = _cloth("M0 540H100C104 700 88 900 80 1140Q48 1152 16 1140C14 960 8 800 0 690Z", colour,
                 stroke("M54 640Q50 900 48 1140", lighter(colour, 0.3), 2.4, 0.6))
    shoe = shape("M18 1126H78C86 1160 100 1176 96 1196Q56 1210 16 1198Z", shoes,
                 fill(ellipse(58, 1178, 16, 6), WHITE, 0.4), gloss=0,
                 line=2.8)
    return mirror(shoe, leg)


def _arms(colour, skin, cuff=WHITE):
    hand = at(131, 604, body.flesh(g.HAND + "Z", skin, stroke(g.FINGERS, body.edge(skin), 1.5), line=1.8, depth=4),
              scale=(1.4, 1.2))
    return mirror(hand, shape(rect(111, 586, 43, 26, 5), cuff, gloss=0),
                  _cloth(_SLEEVE, colour, stroke("M116 400q18 12 34 2M116 420q14 8 26 4", outline(colour), 2, 0.5)))


def _suit(skin, coat, lapel, trousers, waistcoat, neckwear):
    shirt = shape("M-44 146H44L70 560H-70Z", WHITE, gloss=0) + join(motifs.pearl(0, y, 4.5, "#55506a")
                                                                    for y in (232, 266, 300))
    vest = shape(symmetric("M0 330L50 190L80 540L26 580L0 556"), waistcoat, gloss=0)
    half = _cloth("M40 150C70 168 112 172 132 188C136 250 108 340 102 430C102 500 114 570 116 640Q70 664 40 640Q8 560-4 450C20 360 40 260 40 150Z",
                  coat, stroke("M56 540L102 534", outline(coat), 4),
                  shape("M40 150L66 164L86 226L66 236L86 252C66 330 30 400-4 450C20 360 36 260 40 150Z", lapel, gloss=0,
                        line=2.4))
    collar = mirror(shape("M0 176L32 136L44 152L32 204Z", WHITE, gloss=0))
    return join(_legs(trousers, "#3a2f3f"), shirt, vest, _arms(coat, skin), mirror(half), collar, neckwear,
                motifs.pearl(0, 452, 8, GOLD), motifs.pearl(0, 380, 5, GOLD), motifs.leaf(78, 262, 44, 150),
                motifs.leaf(78, 258, 40, 40),
                motifs.rose(76, 256, 21, PINK), fill("M-104 290l12-22l10 12l10-14l8 22Z", WHITE))


def _dinner_suit(skin):
    return _suit(skin, "#35437e", "#232a55", "#35437e", "#dfe3f2", motifs.bow(0, 186, 38, ROSE, tails=False))


def _ivory_jacket(skin):
    return _suit(skin, "#fbf3e4", "#f1dfbd", "#3d3748", "#e3b552", motifs.bow(0, 186, 38, "#3d3748", tails=False))


def _morning_suit(skin):
    tie = shape("M-9 196H9L20 310L0 336L-20 310Z", "#a57ae0", gloss=0) + shape("M-15 172H15L9 200H-9Z", "#a57ae0",
                                                                               gloss=0)
    return _suit(skin, "#9aa3b8", "#b4bccd", "#737c94", "#e2d2fa", tie)


def _long_coat(skin):
    colour = "#a62c50"
    brocade = pattern(44, 44, fill(paths.star(22, 22, 8, 4), GOLD, 0.6), fill(circle(0, 0, 2.5), GOLD, 0.6), rotate=45)
    d = symmetric(_SHOULDER + "C102 400 100 450 104 500L126 790Q60 812 0 812")
    coat = _cloth(d, colour, fill(d, brocade), stroke("M0 160V812M-130 776Q0 816 130 776", GOLD, 20))
    return join(_legs("#fbf0dc", "#c9962e"), _arms(colour, skin, GOLD), coat,
                (motifs.gem(0, y, 8, RUBY) for y in range(300, 580, 54)),
                shape("M-38 130Q0 152 38 130L42 162Q0 186-42 162Z", GOLD, gloss=0),
                motifs.pearls("M-46 166C-60 290 60 290 46 166", 7))


def _short_back(t):
    return t.mass("M-100 20C-122-60-96-136 0-138C96-136 122-60 100 20Z", depth=0.25)


def _sideburns(t):
    return mirror(t.lock("M70-112C112-90 108-30 97 24", "M60-92C80-66 86-30 88 26", (0.4,), 2, 0.1))


def _quiff(t):
    return _short_back(t), join(_sideburns(t),
                                t.lock("M-46-122C-84-126-108-84-100-36", "M-44-84C-64-80-82-66-100-36", (0.4,), 3),
                                t.lock("M-50-124C-36-190 116-172 104-44", "M-46-82C-10-62 56-92 104-44", (0.3, 0.62),
                                       6),
                                t.tress("M-44-96C-30-150 40-158 84-128", 34, 0.4, (0.4,)),
                                t.wisp("M-30-84C-26-66-34-54-44-48", 9))


def _short_curls(t):
    return "", t.curls("M-98 4C-122-80-84-156 0-156C84-156 122-80 98 4L88-10C86-50 76-72 56-76H-56C-76-72-86-50-88-10Z",
                       11)


def _fringe(t):
    locks = (("M30-132C80-128 104-84 98-30", 42), ("M24-134C-50-150-112-100-100-24", 48),
             ("M28-128C-20-120-64-96-76-44", 46),
             ("M30-126C8-108-20-84-30-48", 40), ("M30-126C40-100 30-74 14-52", 34), ("M32-128C62-108 70-80 62-52", 32),
             ("M30-132C30-152 46-160 62-154", 14))
    cap = t.mass("M-92-50C-100-150 100-150 92-50Q0-110-92-50Z", depth=0.2)
    return _short_back(t), join(_sideburns(t), cap, (t.tress(d, width, 0.3, (0.4,)) for d, width in locks))


def _swept_back(t):
    hairline = "M-88-20C-84-56-70-84-40-82Q0-70 40-82C70-84 84-56 88-20"
    crown = paths.joined(hairline, "M104-20C122-110 70-166 0-162C-70-166-122-110-104-20")
    return _short_back(t), _sideburns(t) + t.swept(crown, hairline, (10, -164))


def _beard(t):
    d = symmetric("M0 112C22 112 38 98 42 82C66 84 84 56 89 20H98C102 90 66 136 0 138")
    return t.mass(d) + _moustache(t)


def _moustache(t):
    return mirror(t.mass("M0 66C14 60 34 64 44 82C30 74 14 76 0 73Z"))


def _glasses(_):
    return mirror(fill(circle(48, 12, 36), WHITE, 0.15),
                  tube(circle(48, 12, 36) + "M84 6L98 0", "#8a5a3c", 3.5, 0.8)) + stroke(
        "M-12 6Q0-2 12 6", "#6b4028", 4.5)


GROOMS = (Groom(1, 2, _quiff, "chestnut", _dinner_suit), Groom(3, 1, _short_curls, "black", _ivory_jacket, _beard),
          Groom(5, 1, _fringe, "black", _morning_suit, _glasses),
          Groom(6, 5, _swept_back, "espresso", _long_coat, _moustache))


def _smile(skin):
    mouth = symmetric("M0 83Q16 83 31 77Q24 101 0 101")
    return join(fill(mouth, "#8f2f45"),
                clip(mouth, fill(rect(-32, 70, 64, 22), WHITE), fill(ellipse(0, 103, 14, 7), "#f58a9a")),
                stroke(mouth, body.edge(skin), 2), mirror(stroke("M28 73Q34 75 35 80", body.edge(skin), 2)))


def draw(groom):
    skin, tresses = items.SKINS[groom.skin - 1], Tresses(items.HAIR_SHADES[groom.shade][1])
    back, front = groom.hair(tresses)
    neck = body.flesh(rect(-33, 90, 66, 100), skin,
                      soft("M-40 100H40V130Q0 156-40 130Z", body.shade(skin, 1.4), 4, 0.85))
    eyes = mirror(at(47, 12, at(-50, -12, clip(rect(0, -17, 100, 70), face.eye(items.EYES[groom.eyes - 1]))),
                     scale=0.84),
                  fill(paths.tapered("M23-31C40-41 62-38 78-22", 9, 0.8, 0.3), tresses.ink))
    him = join(back, neck, groom.outfit(skin), body.head(skin, 2.6, _FACE), eyes, groom.extra and groom.extra(tresses),
               _smile(skin), front)
    return at(0, g.FLOOR_Y * (1 - _TALLER), him, scale=_TALLER)
