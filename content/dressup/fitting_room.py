"""The fitting room: a curtained stage in a powder-blue salon, between a rail of gowns and shelves of finery."""

from lib import motifs, paths
from lib.palette import BLUE, GOLD, LILAC, MINT, PEACH, PINK, ROSE, VIOLET, WHITE, darker, lighter, mix
from lib.paths import ellipse, rect
from lib.svg import at, fill, glow, ground_shadow, join, linear, metal, mirror, shape, soft, stroke, tube
from ui import icons, room

COLOUR = BLUE
_HORIZON = 610


def _alcove():
    """Deep enough in colour for a white gown to shine against."""
    velvet = mix(LILAC, VIOLET, 0.25)
    d = "M-300 630V190Q-300 62-120 54H120Q300 62 300 190V630Z"
    lights = (motifs.sparkle(x, y, 5 + 8 * chance, "#fff3c4", halo=True)
              for x, y, chance in motifs.scatter((-250, 110, 500, 460), 26))
    return join(room.gilt_frame(d, fill(rect(-300, 40, 600, 600), room.pleats(velvet, 13)),
                                fill(rect(-300, 40, 600, 600), linear((VIOLET, 0.3), (WHITE, 0.3))),
                                glow(-60, 380, 300, 380, opacity=0.45), lights,
                                mirror(at(-302, 40, room.curtain(190, 586, PINK)))),
                mirror(at(268, 104, motifs.posy(0, 0, 58), rotate=42)))


def _stage():
    edge = "M-372 700V724A372 56 0 0 0 372 724V700Z"
    return join(ground_shadow(0, 738, 392, 46), shape(edge, PINK, gloss=0),
                motifs.pearls("M-368 716A372 56 0 0 0 368 716", 4.5, gap=5),
                shape(ellipse(0, 696, 372, 66), WHITE, paint=linear(lighter(PINK, 0.45), lighter(PINK, 0.85)),
                      edge=GOLD, line=5, gloss=0), stroke(ellipse(0, 696, 338, 53), WHITE, 3, dash=(8, 9)))


def _hanging_gown(colour, trim):
    hem = paths.scallops("M-62 250Q0 272 62 250", 6, 7)
    skirt = paths.joined("M-17 84C-44 120-58 190-62 250", hem, "M62 250C58 190 44 120 17 84")
    folds = stroke("M-8 96Q-26 180-30 258M8 96Q26 180 30 258M0 100V262", darker(colour, 0.2), 1.5, 0.6)
    return join(tube("M0 16V6C12 2 8-12 0-12Q-7-12-8-5M-32 32L0 16L32 32", GOLD, 3, 1),
                stroke("M-19 26V48M19 26V48", darker(colour, 0.2), 3),
                shape(skirt, colour, folds, motifs.lace("M-60 196Q0 216 60 196", 7, trim), shadow=4),
                shape(paths.symmetric("M0 52C8 38 26 40 26 54C26 66 18 74 17 88H0"), colour),
                motifs.bow(0, 88, 17, trim))


def _rail():
    """It stands on (0, 0)."""
    gowns = ((-104, LILAC, WHITE), (-36, WHITE, PINK), (34, lighter(MINT, 0.4), WHITE), (104, PINK, WHITE))
    return join(ground_shadow(0, 0, 190, 14),
                tube("M-176 0V-340Q-176-372-144-372H144Q176-372 176-340V0", GOLD, 8, 1.5),
                mirror(tube("M150 2Q176-22 202 2", GOLD, 7, 1.5)),
                (at(x, -362, _hanging_gown(colour, trim), scale=1.08) for x, colour, trim in gowns))


def _hat_box(width, height, colour):
    """It stands on (0, 0)."""
    stripes = (fill(rect(x, -height, 9, height), WHITE, 0.45) for x in range(8 - width // 2, width // 2, 22))
    return join(shape(rect(-width / 2, -height, width, height, 8), colour, stripes, gloss=0),
                shape(rect(-width / 2 - 5, -height - 4, width + 10, 18, 6), lighter(colour, 0.3), gloss=0))


def _hat_boxes():
    return join(ground_shadow(0, 0, 76), _hat_box(128, 66, PINK), at(-4, -70, _hat_box(102, 54, lighter(MINT, 0.2))),
                at(3, -128, _hat_box(74, 44, LILAC)), motifs.bow(3, -182, 26, ROSE))


def _cabinet():
    """Shoes and tiaras on show; it stands on (0, 0)."""
    def cushion(x, y):
        return at(x, y, shape(rect(-38, -15, 76, 15, 8), ROSE, gloss=0), at(0, -34, icons.tiara(), scale=0.62))

    def pair(x, y, colour):
        return join(at(x + dx, y - 24, icons.shoe(colour), scale=0.6) for dx in (8, -6))

    inside = "M-104-30V-370Q0-450 104-370V-30Z"
    return join(ground_shadow(0, 0, 140, 12), shape("M-122 0V-382Q0-476 122-382V0Z", WHITE, gloss=0, shadow=4),
                shape(inside, PINK, soft(inside, darker(PINK, 0.3), 7, 0.4, 14), paint=lighter(PINK, 0.55), gloss=0),
                (shape(rect(-106, y, 212, 9, 3), GOLD, paint=metal(GOLD), gloss=0, line=1) for y in (-296, -208, -120)),
                cushion(-50, -296), cushion(50, -296), pair(-52, -208, ROSE), pair(50, -208, BLUE),
                pair(-52, -120, GOLD), pair(50, -120, VIOLET), at(-50, -30, _hat_box(72, 46, PEACH)),
                at(48, -30, _hat_box(76, 58, LILAC)), motifs.posy(0, -426, 44))


def _pouf():
    return join(ground_shadow(0, 0, 78), mirror(tube("M44-22Q58-10 52 0", GOLD, 7, 1.5)),
                shape(rect(-70, -62, 140, 46, 16), ROSE, gloss=0), motifs.lace("M-66-22H66", 7),
                shape(ellipse(0, -62, 70, 19), PINK), motifs.pearl(0, -63, 5))


def drawing(stage_x):
    return join(room.shell(COLOUR, "trellis", "tiles", horizon=_HORIZON),
                at(stage_x, 0, _alcove(), _stage()),
                at(130, 290, room.draped_window(170, 300, PINK)), at(352, 660, _cabinet(), scale=0.94),
                at(150, 700, room.plant(), scale=0.9),
                at(1266, 0, room.chandelier(112), scale=0.9), at(1320, 664, _rail()),
                at(1660, 320, room.looking_glass(170, 290)), at(1660, 706, _pouf()), at(1520, 738, _hat_boxes()),
                room.swags(PINK, drop=34))
