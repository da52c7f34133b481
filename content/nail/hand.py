"""Her hand on the salon's table, and her nails without polish. `skin` is an item of items.SKINS."""

from doll import body
from lib import motifs, paths
from lib.palette import BLUSH, CREAM, GOLD, INK, LILAC, MINT, PINK, ROSE, SKY, WHITE, darker, lighter, mix
from lib.svg import at, fill, glow, join, linear, pattern, radial, shape, soft, stroke, tube

from . import geometry as g

_NAIL, _NAIL_TIP = "#fbc6bd", "#fffaf3"
_CUSHION = paths.rect(-335, 22, 660, 800, 150)


def _petal(x, y, turn, colour):
    return at(x, y, shape("M0-15C14-22 24-2 0 16C-24-2-14-22 0-15Z", colour, gloss=0, line=1.2), rotate=turn)


def _finger_bowl():
    water = fill(paths.circle(0, 0, 84), radial("#e6fbff", "#a5e0f2"), stroke="#8fcbe0", stroke_width=2)
    return join(shape(paths.scallops(paths.circle(0, 0, 100), 18, -7) + "Z", WHITE, shadow=6),
                stroke(paths.circle(0, 0, 93), GOLD, 3), water, stroke("M-62-30A68 68 0 0 1-14-66", WHITE, 5, 0.8),
                motifs.rose(-16, 10, 32, PINK), _petal(38, -30, 40, BLUSH), _petal(42, 34, 160, PINK))


def _towel():
    stripes = stroke("M-44-100V100M44-100V100", WHITE, 7, 0.9)
    return join(shape(paths.rect(-66, -104, 132, 208, 26), SKY, stripes, shadow=6),
                shape(paths.rect(-69, -11, 138, 22, 6), PINK, gloss=0), motifs.bow(0, 0, 40, ROSE))


def _saucer(radius):
    rim = paths.scallops(paths.circle(0, 0, radius), 16, -5) + "Z"
    return shape(rim, WHITE, shadow=5) + stroke(paths.circle(0, 0, radius - 7), GOLD, 2.5)


def _teacup():
    return join(_saucer(74), at(0, 0, tube("M44-9C78-16 78 16 44 9", SKY, 7), rotate=50),
                shape(paths.circle(0, 0, 50), SKY, shadow=4),
                fill(paths.circle(0, 0, 41), radial("#f0b98a", "#c9814f"), stroke=WHITE, stroke_width=3),
                fill(paths.heart(0, 2, 19), CREAM, 0.9))


def _macarons():
    def macaron(angle, colour):
        x, y = paths.polar(34, angle)
        return join(shape(paths.scallops(paths.circle(x, y + 3, 27), 16, -2) + "Z", lighter(colour), shadow=3, gloss=0),
                    shape(paths.circle(x, y, 25), colour))

    return _saucer(80) + join(map(macaron, (-20, 100, 220), (PINK, lighter(MINT, 0.3), LILAC)))


def table():
    """A dotted cloth and a satin cushion. What else lies about keeps clear of the hand and the tools, and is not cut by
    the edge of the usual window or the narrowest."""
    cloth = paths.rect(*g.TABLE.box)
    dots = pattern(72, 72, fill(paths.circle(18, 18, 7) + paths.circle(54, 54, 7), WHITE, 0.55))
    quilting = pattern(74, 74, stroke("M0 0H74V74H0Z", darker(LILAC, 0.1), 2, 0.4), glow(37, 37, 40, opacity=0.3),
                       rotate=45)
    petals = (_petal(x, y, 360 * chance, PINK if chance > 0.4 else WHITE)
              for box, seed in (((-760, 150, 190, 600), 2), ((830, -150, 190, 900), 5))
              for x, y, chance in motifs.scatter(box, 9, seed))
    return join(fill(cloth, linear(lighter(PINK, 0.76), lighter(PINK, 0.55))), fill(cloth, dots), petals,
                at(-466, 286, _finger_bowl(), scale=0.74), at(-690, 620, _towel(), rotate=-14),
                at(729, 190, _teacup(), scale=0.9), at(729, 400, _macarons(), scale=0.84),
                motifs.pearls("M664 760C664 660 700 690 740 620S880 560 930 600", 8),
                motifs.posy(-640, 90, 90, rotate=-20), motifs.posy(730, 612, 70, rotate=-62),
                motifs.posy(940, 150, 80, rotate=70), motifs.posy(-466, 676, 60, rotate=12),
                soft(paths.transformed(_CUSHION, 0, 10), INK, 10, 0.25, 40),
                motifs.lace(paths.backwards(_CUSHION), 22),
                shape(_CUSHION, lighter(LILAC, 0.2), fill(_CUSHION, quilting), line=2.5))


def _joints(finger, skin):
    """Creases and the light along a finger, in its own space."""
    def crease(y, half_width):
        return fill(paths.tapered(f"M{-half_width} {y}Q0 {y - 6} {half_width} {y}", 2.4), body.shade(skin, 1.2), 0.7)

    knuckle = finger.length * (0.5 if finger is g.THUMB else 0.56)
    return join(soft(f"M-7 56V{finger.length - 10}", body.light(skin), 7, 0.75, 20),
                glow(0, -14, 44, 50, "#ff7f8c", 0.2), crease(knuckle, 15), crease(knuckle + 10, 11),
                finger is not g.THUMB and (crease(finger.length * 0.25, 10),
                                           glow(0, finger.length + 48, 26, 30, body.light(skin), 0.7)))


def _bare_nail(skin):
    colour = mix(_NAIL, skin.colour, 0.4)
    return join(soft(g.BARE_NAIL, body.shade(skin, 1.5), 2, 0.7, 5),
                shape(g.BARE_NAIL, colour, fill("M-30-16Q0-34 30-16V-50H-30Z", _NAIL_TIP, 0.7),
                      fill(paths.ellipse(0, 36, 14, 11), _NAIL_TIP, 0.5), edge=body.shade(skin, 1.6), gloss=0,
                      line=1.5))


def _cuff():
    left, right = g.WRIST_LEFT - 24, g.WRIST_RIGHT + 30
    middle = (left + right) / 2
    edge = f"M{right} {g.CUFF_Y}Q{middle} {g.CUFF_Y - 26} {left} {g.CUFF_Y}"
    return join(motifs.lace(edge, 14), shape(f"{edge}V800H{right}Z", "#ffd3e4", gloss=0), motifs.pearls(edge, 5))


def hand(skin):
    tendons = (soft(f"M{x} {y + 26}L{x * 0.86} {y + 84}", body.shade(skin), 5, 0.45, 7) for x, y in g.WEBS)
    freckles = skin.name == "freckled" and [fill(paths.circle(x, y, 1.6 + chance), "#d58a62", 0.55)
                                            for x, y, chance in motifs.scatter((-120, 520, 190, 130), 11)]
    return join(soft(paths.transformed(g.HAND, 7, 12), INK, 9, 0.36),
                body.flesh(g.HAND, skin, glow(-24, 590, 140, 130, body.light(skin), 0.75), tendons, freckles,
                           soft("M130 524Q120 560 100 590", body.shade(skin), 6, 0.55, 10),
                           (finger.place(_joints(finger, skin)) for finger in g.FINGERS), line=2.6, depth=9),
                g.on_every_nail(_bare_nail(skin)), _cuff())


def shine(tip):
    return fill(paths.tapered(f"M-18 16Q-22-14 {-15 if tip > -70 else -10} -44", 6), WHITE, 0.75)


def filed_nail(item):
    """One nail of a shape in items.NAIL_SHAPES, in a finger's own space."""
    outline, tip = g.NAIL_OUTLINES[item.name]
    return shape(outline, _NAIL, fill("M-32-30Q0-56 32-30V-90H-32Z", _NAIL_TIP, 0.35),
                 fill(paths.ellipse(0, g.NAIL_ROOT, 15, 12), _NAIL_TIP, 0.6), shine(tip),
                 edge=darker(_NAIL, 0.28), gloss=0, line=1.8)
