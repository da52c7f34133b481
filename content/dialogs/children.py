"""Two young players and a birthday cake, each drawn about (0, 0) to fit SIZE."""

from lib import motifs, paths
from lib.palette import BLUE, CREAM, GOLD, INK, LILAC, MINT, PINK, ROSE, RUBY, SILVER, WHITE, darker, lighter, outline
from lib.paths import circle, ellipse, rect, symmetric
from lib.svg import at, clip, fill, glow, ground_shadow, join, linear, metal, mirror, radial, shape, soft, stroke
from ui import widgets

SIZE = (250, 250)
_HEAD = symmetric("M0-84C42-84 66-56 66-16C66 26 36 50 0 50")
_SHOULDERS = symmetric("M0 58H20C48 62 64 78 68 108Q68 118 56 118H0")


def _head(skin, eyes, brows, lashes=False):
    iris = at(26, -7, fill(ellipse(0, 0, 10.5, 13), linear(darker(eyes, 0.5), lighter(eyes, 0.25))),
              fill(ellipse(0, 0, 5.5, 7), darker(INK, 0.6)))
    eye = join(shape(ellipse(27, -8, 13, 15), WHITE, iris, paint=WHITE, line=0, gloss=0),
               stroke("M14-12C16-27 38-27 41-10", darker(INK, 0.3), 3.4),
               lashes and stroke("M40-13L47-17M37-19L43-25", darker(INK, 0.3), 2.4),
               stroke("M17-33Q28-39 39-32", brows, 3))
    glints = (fill(circle(x - 3, -13, 4) + circle(x + 4, -1, 1.8), WHITE) for x in (-26, 26))
    cheek = fill(ellipse(41, 17, 17, 12), radial((ROSE, 0.5), (ROSE, 0)))
    smile = shape("M-15 21Q0 25 15 21C13 41-13 41-15 21Z", darker(RUBY, 0.3), fill(ellipse(0, 37, 10, 7), PINK),
                  fill("M-15 20H15V26Q0 29-15 26Z", WHITE), gloss=0, line=1.5)
    return join(mirror(shape(ellipse(66, -2, 10, 13), skin, gloss=0)),
                shape(_HEAD, skin, mirror(cheek),
                      paint=radial(lighter(skin, 0.3), (0.75, skin), darker(skin, 0.08), radius=0.62), gloss=0),
                mirror(eye), glints, stroke("M-4 11Q0 15 4 11", outline(skin), 2), smile)


def _neck(skin):
    return shape(symmetric("M0 36H15V60Q12 76 0 76"), darker(skin, 0.08),
                 soft(ellipse(0, 50, 22, 9), darker(skin, 0.4), 3, 0.5), gloss=0)


def _hair(d, colour, strands, sheen=None):
    return shape(d, colour, stroke(strands, darker(colour, 0.35), 1.8, 0.7), sheen and soft(sheen, WHITE, 2.5, 0.45, 7), gloss=0)


def girl():
    skin, hair = "#ffdcc2", "#b5652f"
    pigtail = _hair("M58-66C96-84 122-44 112-4C106 22 118 36 106 58C100 48 96 48 92 52C68 30 84-10 64-40Z", hair,
                    "M82-56C108-30 92 10 102 44M74-44C92-16 82 14 92 40", "M92-58Q108-42 106-18")
    fringe = _hair(symmetric("M0-100C52-100 80-62 70-4C62-18 58-32 55-46C34-42 12-52 0-70"), hair,
                   "M0-98V-70M4-92C20-66 44-62 62-58M-4-92C-20-66-44-62-62-58", "M-52-68Q-38-88-14-90")
    collar = shape("M0 76C10 70 16 64 18 57C30 57 40 62 42 68C40 90 12 96 0 76Z", WHITE, edge=darker(PINK, 0.15), gloss=0)
    return join(mirror(pigtail), shape(_SHOULDERS, PINK, motifs.sparkles((-56, 90, 112, 24), 6, 5)), _neck(skin), mirror(collar),
                motifs.heart(0, 86, 8), _head(skin, "#4aa3cf", darker(hair, 0.25), lashes=True), fringe,
                mirror(motifs.bow(66, -66, 24, ROSE, tails=False, rotate=42)))


def boy():
    skin, hair = "#d9a074", "#54394a"
    mop = _hair("M-67-8C-84-50-70-86-38-96C-30-108-12-112 4-104C10-114 22-116 32-112C28-108 28-104 30-100C70-92 84-50 67-8"
                "C62-20 58-34 56-48C44-46 34-50 28-58C20-46 4-42-10-46C-6-50-4-54-4-58C-18-46-38-42-56-46C-58-32-62-20-67-8Z",
                hair,
                "M28-58Q32-78 22-94M-4-58Q6-76 2-92M-40-52Q-22-66-20-88", "M-58-64Q-48-86-24-92")
    stripes = stroke("M-70 92H70M-70 108H70", WHITE, 6, 0.55)
    collar = shape("M0 76L18 56L34 63L22 88Z", WHITE, edge=darker(BLUE, 0.15), gloss=0)
    return join(shape(_SHOULDERS, BLUE, stripes), _neck(skin), mirror(collar), motifs.bow(0, 79, 17, GOLD, tails=False),
                _head(skin, "#9a6236", hair), mop)


def portrait_card(child, width, height, colour):
    """A child on a card, with room for a caption at its foot."""
    return join(widgets.card(width, height, colour), motifs.sparkles((-104, -136, 208, 60), 5, 10),
                clip(widgets.box(width - 16, height - 16, 34, 9), at(0, -22, child, scale=0.98)))


def birthday_cake(colour=PINK):
    def tier(half, top, bottom, sponge):
        side = f"M{-half} {top}V{bottom}A{half} 14 0 0 0 {half} {bottom}V{top}Z"
        icing = paths.scallops(f"M{-half - 2} {top + 10}Q0 {top + 36} {half + 2} {top + 10}", round(half / 13), 10)
        return join(shape(side, sponge, paint=linear(darker(sponge, 0.05), (0.3, lighter(sponge, 0.45)), darker(sponge, 0.1),
                                                     end=(1, 0)), gloss=0),
                    shape(f"{icing}V{top}A{half + 2} 14 0 0 0 {-half - 2} {top}Z", CREAM, paint=linear(WHITE, "#fff0f4"),
                          edge=darker(sponge, 0.12), gloss=0, shadow=1.5),
                    motifs.pearls(f"M{-half + 3} {bottom + 2}Q0 {bottom + 24} {half - 3} {bottom + 2}", 4.5))

    def candle(x, y, wax):
        flame = "M0-66C10-54 10-43 0-42C-10-43-10-54 0-66Z"
        return at(x, y, glow(0, -52, 22, colour="#ffe9a0"), stroke("M0-36V-44", INK, 1.5),
                  shape(rect(-5.5, -38, 11, 40, 4), wax, stroke("M-7-26L7-32M-7-14L7-20M-7-2L7-8", WHITE, 3.5, 0.85), gloss=0,
                        line=1.5),
                  shape(flame, GOLD, paint=radial(WHITE, (0.5, "#ffe27a"), "#ffa94d", centre=(0.5, 0.75), radius=0.7), gloss=0,
                        line=1))

    return join(ground_shadow(0, 106, 96), shape(ellipse(0, 92, 112, 21), SILVER, paint=metal("#e9e4f2"), gloss=0),
                tier(88, 24, 80, colour), tier(58, -36, 16, LILAC),
                candle(-30, -36, MINT), candle(30, -36, GOLD), candle(0, -32, ROSE),
                motifs.rose(-66, 26, 15, ROSE), motifs.rose(66, 26, 15, ROSE),
                (motifs.heart(x, 72 - abs(x) / 9, 7, WHITE) for x in (-54, -18, 18, 54)))
