"""The seven alcoves that lead to the games, each furnished for its trade. (0, 0) is on the floor in front of one."""

from lib import motifs, paths
from lib.palette import (BLUE, CORAL, CREAM, GOLD, INK, LEAF, LILAC, MINT, ORANGE, PEACH, PINK, ROSE, RUBY, SILVER, SKY,
                         VIOLET, WHITE, WOOD, darker, lighter)
from lib.paths import circle, ellipse, rect, symmetric
from lib.svg import at, clip, fill, glow, ground_shadow, join, linear, mirror, shape, soft, stroke, tube
from ui import icons, room
from wardrobe import form

from . import furniture, games
from .furniture import gilt

WIDTH, HEIGHT = 300, 460
PODIUM_TOP = 122

_OPENING = "M-146-44V-340C-146-420-80-456 0-456C80-456 146-420 146-340V-44Z"
_RAINBOW = (ROSE, ORANGE, GOLD, MINT, BLUE, VIOLET, PINK, RUBY)


def _alcove(colour, paper, *inside, wall=None):
    papered = wall or at(-150, -460, room.wall(colour, paper, 380, WIDTH), fill(rect(0, 0, WIDTH, 380), colour, 0.22))
    floor = fill(rect(-150, -96, 300, 54), linear(darker(colour, 0.05), lighter(colour, 0.5)))
    column = join(shape(rect(136, -336, 24, 296), WHITE, stroke("M144-330V-50M152-330V-50", colour, 2, 0.4), gloss=0),
                  gilt(rect(131, -348, 34, 16, 5)), gilt(rect(131, -52, 34, 16, 5)))
    return join(at(0, 6, room.rug(300, 76, lighter(colour, 0.25))),
                clip(_OPENING, papered, floor, stroke("M-150-96H150", WHITE, 7), *inside,
                     soft(_OPENING, darker(colour, 0.4), 9, 0.5, 24)),
                tube("M-148-346C-146-422-80-458 0-458C80-458 146-422 148-346", colour, 22),
                stroke("M-148-346C-146-422-80-458 0-458C80-458 146-422 148-346", WHITE, 7, 0.9, dash=(0.1, 17)),
                mirror(column))


def _bottle(colour, height=46, width=24):
    return join(gilt(rect(-5, -height - 11, 10, 13, 2)),
                shape(rect(-width / 2, -height, width, height, 8), colour,
                      fill(ellipse(0, -height * 0.45, width * 0.3, 8), WHITE, 0.8),
                      line=1.5, gloss=0))


def _lipstick(colour):
    return join(shape("M-6-26V-42L6-50V-26Z", colour, line=1.2, gloss=0), gilt(rect(-8, -28, 16, 13, 2)),
                shape(rect(-9, -16, 18, 16, 3), darker(ROSE, 0.4), line=1.2, gloss=0))


def _spool(colour):
    return join(shape(rect(-11, -32, 22, 30), colour, stroke("M-11-24l22-3M-11-16l22-3M-11-8l22-3", WHITE, 1.2, 0.6),
                      line=1.2,
                      gloss=0), (shape(rect(-15, y, 30, 6, 3), WOOD, line=1.2, gloss=0) for y in (-37, -6)))


def _row(y, pitch, things):
    things = list(things)
    return join(at(pitch * (i - (len(things) - 1) / 2), y, thing) for i, thing in enumerate(things))


def _makeup():
    glass = ellipse(0, -272, 84, 86)
    bulbs = (glow(x, y, 20, colour="#fff3b0") + motifs.pearl(x, y, 8, "#fff6cf")
             for x, y, _ in paths.along(glass, 15)[1:])
    brushes = join((at(0, -20, tube("M0 0V-40", ROSE, 4, 1),
                       shape("M-4-40Q-14-62 0-66Q14-62 4-40Z", PEACH, line=1.2, gloss=0),
                       rotate=turn) for turn in (-20, 2, 22)), shape(rect(-16, -34, 32, 34, 6), LILAC, line=1.5))
    pans = join(shape(rect(-34, -36, 68, 36, 6), WHITE, gloss=0, line=1.5),
                (fill(circle(-22 + 15 * (i % 4), -26 + 16 * (i // 4), 6), colour) for i, colour in enumerate(_RAINBOW)))
    gleam = at(0, -284, fill(rect(-40, -120, 26, 240) + rect(-4, -120, 9, 240), WHITE, 0.55), rotate=24)
    return join(_alcove(CORAL, "hearts"), shape(glass, SKY, gleam, paint=linear("#f2fbff", SKY), gloss=0),
                tube(glass, CORAL, 20),
                bulbs, at(0, -156, room.counter(256, 136, CORAL)), at(-100, -156, brushes, scale=1.1),
                at(-26, 0, _row(-156, 25, (at(0, 0, _lipstick(c), scale=1.15) for c in (RUBY, PINK, ORANGE)))),
                at(50, -156, pans),
                at(106, -156, _bottle(PINK, 36, 32)), at(0, 26, furniture.pouffe(ROSE, 110)))


def _dressup():
    rail = join(at(x, -100, furniture.hung_gown(number, 240)) for x, number in ((-86, 10), (86, 15)))
    return join(_alcove(ROSE, "trellis", tube("M-150-340H150", GOLD, 6, 1.2), rail), ground_shadow(0, 12, 110, 10),
                at(0, 10, furniture.gown(1, 372)), at(-116, 4, icons.shoe(ROSE), scale=0.5),
                at(118, 30, furniture.hat_box(64, 40, LILAC), at(0, -60, icons.tiara(), scale=0.56)))


def _hair():
    hood = join(tube("M40-150C74-200 70-280 30-300", SILVER, 10),
                shape("M-58-246C-66-350 66-350 58-246Q0-262-58-246Z", VIOLET, stroke("M-62-268Q0-286 62-268", WHITE, 8),
                      (fill(circle(x, -300, 3.5), WHITE, 0.8) for x in (-24, -8, 8, 24))),
                shape(ellipse(0, -246, 58, 11), darker(VIOLET, 0.3), gloss=0))
    chair = join(ground_shadow(0, 0, 66, 9), shape(rect(-8, -70, 16, 66), SILVER), shape("M-54 0Q0-28 54 0Z", SILVER),
                 shape(rect(-54, -214, 108, 124, 34), PINK,
                       furniture.tufts(range(-44, 45, 22), (-184, -158, -132), PINK)),
                 shape(rect(-64, -108, 128, 42, 18), PINK), mirror(shape(rect(52, -140, 26, 62, 13), ROSE)))
    comb = join(stroke("".join(f"M{x} 0v18" for x in range(-28, 29, 7)), darker(MINT, 0.1), 3.5),
                shape(rect(-32, -10, 64, 13, 6), MINT, gloss=0))
    trolley = join(ground_shadow(0, 0, 48, 6),
                   mirror(tube("M38-130V-8", GOLD, 5, 1.2), motifs.pearl(38, -5, 7, VIOLET)),
                   _row(-44, 26, (_bottle(c, 40, 21) for c in (ORANGE, PINK, MINT))),
                   at(0, -166, icons.hair(), scale=0.84),
                   (shape(rect(-46, y, 92, 10, 5), WHITE, gloss=0) for y in (-126, -44)))
    return join(_alcove(LILAC, "dots", at(-72, -304, room.looking_glass(140, 190), scale=0.62),
                        at(80, -368, comb, rotate=14)),
                at(44, 14, hood, chair), at(-86, 16, trolley))


def _nail():
    def polishes(y, start, count):
        return at(0, y, room.shelf(40 + 40 * count),
                  _row(-23, 41, (at(0, 0, icons.nail(_RAINBOW[(start + i) % 8]), scale=0.5) for i in range(count))))

    fingers = (("M-20-50L-50-84", 18), ("M-16-70L-27-132", 17), ("M0-74V-146", 17), ("M15-70L25-136", 17),
               ("M24-58L46-112", 15))
    palm, skin = "M-18 0V-24C-34-44-30-70-24-80H26C36-60 32-40 18-24V0Z", "#fcd2b4"
    hand = join((stroke(d, darker(skin, 0.34), width + 4) for d, width in fingers), stroke(palm, darker(skin, 0.34), 4),
                (stroke(d, skin, width) for d, width in fingers), fill(palm, skin),
                (at(x, y, shape(ellipse(0, 0, 6.5, 11), colour, line=1.2), rotate=heading + 90)
                 for (d, _), colour in zip(fingers, (ROSE, VIOLET, RUBY, MINT, BLUE)) for x, y,
                 heading in paths.along(d, 2)[1:]),
                stroke("M10-94L27-91", GOLD, 5), motifs.gem(19, -93, 7, SKY), motifs.pearls("M-18-14H18", 4.5),
                gilt(rect(-30, -6, 60, 9, 4)))
    return join(_alcove(GOLD, "stripes", polishes(-324, 0, 5), polishes(-256, 3, 6)),
                at(0, 14, furniture.round_table(PINK, 210, 84)), at(0, -72, hand),
                at(-74, -104, icons.nail(ROSE), scale=0.74), at(76, -104, icons.nail(VIOLET), scale=0.74))


def _spa():
    tub = symmetric("M0-128H122C122-60 100-22 60-22H0")
    foam = join(shape(circle(x, -134 - 20 * chance, 18 + 12 * chance), WHITE, edge="#9fd4e8", gloss=0, line=1.5,
                      paint=linear(WHITE, "#e0f4ff")) for x, _, chance in motifs.scatter((-102, 0, 204, 1), 12, 4))
    bubbles = join(fill(circle(x, y, 6 + 10 * chance), WHITE, 0.4) + stroke(circle(x, y, 6 + 10 * chance), WHITE, 2)
                   + fill(circle(x - 3, y - 4, 2.5), WHITE)
                   for x, y, chance in motifs.scatter((-100, -330, 130, 140), 9, 2))
    duck = join(shape("M-22-14Q-8-6 2-14H16C26 10-24 16-22-14Z", "#ffdd55", gloss=0),
                shape("M19-26l13 3l-12 5Z", ORANGE, gloss=0, line=1),
                shape(circle(10, -23, 12), "#ffdd55", gloss=0), fill(circle(14, -26, 2), INK))
    towels = join(shape(circle(x, y, 15), colour, gloss=0)
                  + at(x, y, stroke("M0 0c5-2 6 6 0 7s-11-9-2-14", darker(colour, 0.3), 1.6))
                  for x, y, colour in ((-16, -15, WHITE), (16, -15, PINK), (0, -41, SKY)))
    bamboo = join(tube("M0 0V-290", LEAF, 9, 1.5),
                  (stroke(f"M-6 {y}h12", darker(LEAF, 0.4), 3) + motifs.leaf(0, y, 44, turn)
                                                   for y, turn in ((-140, 50), (-190, -40), (-240, 56), (-286, 14))))
    candle = join(glow(0, -42, 24, colour="#fff3b0"), shape(rect(-12, -30, 24, 30, 5), CREAM, gloss=0),
                  shape("M0-54c11 14 6 22 0 22s-11-8 0-22Z", GOLD, gloss=0, line=1))
    return join(_alcove(MINT, "tiles", at(-116, -90, bamboo), at(80, -290, room.shelf(116), towels)), bubbles,
                tube("M96-130V-216C96-246 56-246 56-216", GOLD, 9), ground_shadow(0, 4, 116, 10),
                at(0, 6, furniture.legs(78, 40)),
                foam, at(-30, -168, duck, scale=1.2), shape(tub, WHITE, edge="#8fc4d4", paint=linear(WHITE, "#d4ecf4")),
                shape(rect(-132, -136, 264, 20, 10), WHITE, edge="#8fc4d4"), at(0, -72, icons.spa(), scale=0.68),
                at(-112, 30, candle), at(108, 32, candle), at(132, 26, candle, scale=0.75))


def _designer():
    machine = join(stroke("M-42-40V-10", SILVER, 4), shape(rect(-62, -12, 124, 12, 5), WHITE, gloss=0),
                   at(18, -84, _spool(ROSE), scale=0.62),
                   shape(circle(56, -60, 17), SILVER),
                   shape("M-54-36V-72Q-54-86-40-86H36Q52-86 52-70V-12H20V-44Q20-56 8-56H-28V-36Z", PINK),
                   motifs.pearl(36, -40, 7, GOLD),
                   motifs.heart(-6, -71, 8, WHITE))
    table = join(ground_shadow(0, 0, 78, 8), furniture.legs(64, 116), shape(rect(-80, -126, 160, 20, 8), WOOD),
                 at(0, -126, machine),
                 shape("M-56-136H-14L-8-60L-22-68L-34-54L-46-66L-60-58Z", LILAC, (fill(circle(x, y, 3.5), WHITE)
                       for x, y, _ in motifs.scatter((-54, -128, 40, 58), 6)), gloss=0))
    tape = "M-40 160C-90 260-30 330 50 400C110 450 20 520-70 480C-120 560-80 700-110 780"
    dummy = furniture.on_floor(330, form.dressed(), at(0, 590, icons.skirt(BLUE), scale=(3.5, 5.6)),
                               stroke(tape, darker(GOLD), 26),
               stroke(tape, "#ffe680", 20), stroke(tape, darker(GOLD, 0.5), 10, dash=(3, 16), stroke_linecap="butt"))
    return join(_alcove(BLUE, "sprigs", at(0, -330, room.shelf(220), _row(0, 34, map(_spool, _RAINBOW[:6]))),
                        at(64, -268, icons.designer(), scale=0.6)), ground_shadow(-84, 20, 44, 6), at(-84, 20, dummy),
                at(54, 16, table))


def _competition():
    night = join(fill(rect(-150, -460, 300, 380), linear("#3d2a80", VIOLET)),
                 motifs.sparkles((-130, -420, 260, 300), 22, 7, lighter(GOLD)))
    beams = mirror(fill("M110-420L-70-90H60Z", linear(("#fff6c8", 0.55), ("#fff6c8", 0.05))))
    steps = ((-84, 72, SILVER), (84, 52, PEACH), (0, PODIUM_TOP, GOLD))
    podium = join(shape(rect(x - 46, -height, 92, height, 6), WHITE, gloss=0)
                  + gilt(rect(x - 50, -height - 3, 100, 11, 5))
                  + motifs.star(x, 4 - height / 2, 10 + height / 7, colour) for x, height, colour in steps)
    return join(_alcove(VIOLET, None, beams, mirror(at(-150, -450, room.curtain(104, 370, RUBY))), wall=night),
                shape("M-56-10H56L92 104H-92Z", RUBY, mirror(stroke("M48-10L80 104", GOLD, 4)), gloss=0),
                ground_shadow(0, 0, 140, 9), podium)


DRAWINGS = {games.MAKEUP: _makeup, games.DRESSUP: _dressup, games.HAIR: _hair, games.NAIL: _nail, games.SPA: _spa,
            games.DESIGNER: _designer, games.COMPETITION: _competition}
