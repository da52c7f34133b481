"""The dark gowns: velvet, feathers and night skies, with nothing to frighten."""

from doll import charms
from lib import motifs, paths
from lib.palette import GOLD, RUBY, VIOLET, WHITE, darker, lighter, mix
from lib.svg import at, join, linear, mirror, stroke

from . import bodices as b, trims
from .cloth import Gown, cloth, crease, dots, gleam, lacework, net, piping, woven
from .skirts import A_LINE, ARCHES, BALL, COLUMN, MERMAID, ROUND_PETAL, SCALLOPS, TRUMPET, WIDE_A, Skirt, steps


def starry_night(midnight, gold):
    s = BALL
    stars = s.strewn(560, 1070, 24, lambda x, y, chance: motifs.star(x, y, 11 + 17 * chance ** 2, gold, chance * 200),
                     4)
    skirt = s.layer(midnight, s.strewn(480, 1100, 60, trims.glitter(radius=9), 2), stars,
                    stroke(s.edge(s.floor, 10, 14), gold, 18),
                    paint=linear(darker(midnight), (0.45, midnight), (0.8, "#5b48b0"), "#b06ad0"))
    return Gown(skirt + b.yoke(midnight, motifs.sparkles((-80, 176, 160, 70), 9, 8, gold))
                + b.bodice(b.SWEETHEART, midnight, charms.moon(0, 330, 34, gold))
                + b.flutters(midnight, sheer=0.7) + b.sash(gold, 12) + motifs.star(0, 408, 20, gold))


def wine_velvet(wine, gold):
    s = A_LINE.wider(0.04)
    skirt = s.layer(wine, s.band(gold, s.floor - 22, 1200),
                    s.across(s.floor - 30, 5, trims.flourish(0, 0, 96, gold), 0.78), flutes=8)
    girdle = "M-58 406Q-30 440 0 462Q30 440 58 406M0 462V880"
    return Gown(skirt + b.bodice(b.SQUARE, wine, b.lacing(gold, darker(wine, 0.4)), point=50)
                + piping("M-55 249Q0 260 55 249", gold, 10) + piping(girdle, gold, 13)
                + join(motifs.gem(0, y, 13, RUBY, "diamond", gold) for y in (462, 620, 710, 800))
                + motifs.gem(0, 892, 21, RUBY, "drop", gold),
                over=b.hanging_sleeves(lighter(wine, 0.14), gold, gold, stroke("M80 296L140 286", gold, 16), length=780)
                + b.puffs(wine, gold, 0.95))


def black_swan(jet, silver):
    s = TRUMPET.wider(0.05, 600)
    skirt = s.layer(jet, hem=1040)
    for row, tip in enumerate(steps(1124, 720, 5)):
        skirt += s.petals(jet, tip - 210, tip, 11 - row - row // 2, 0.92,
                          paint=linear(jet, (0.62, jet), mix(jet, silver, 0.75)))
    skirt += s.layer(jet, s.strewn(450, 640, 14, trims.glitter(silver, 9)), hem=lambda u: 660 - 70 * abs(u), flutes=3,
                     depth=0)
    plumes = mirror(trims.wing_feather(70, 290, length, jet, silver, turn)
                    for length, turn in ((170, 112), (210, 96), (250, 80), (285, 64), (305, 48), (300, 32), (170, 84),
                                         (190, 64), (200, 44)))
    breast = mirror(trims.wing_feather(2, 386, length, jet, silver, turn)
                    for length, turn in ((130, 32), (172, 21), (130, 8)))
    return Gown(skirt + motifs.pearls(s.row(lambda u: 660 - 70 * abs(u)), 6, silver) + b.bodice(b.PEAKED, jet) + breast
                + motifs.gem(0, 384, 17, silver, "drop", silver), back=plumes)


def violet_high_low(violet, jet):
    s = WIDE_A
    rise = lambda u: 680 + 400 * abs(u) ** 1.7
    lining = s.layer(mix(jet, violet, 0.2), hem=1110, flutes=12)
    front = (s.wider(0.015).layer(jet, woven(net(lighter(violet, 0.3))), hem=lambda u: rise(u) + 52, flutes=18,
                                  depth=18)
             + s.layer(violet, s.strewn(480, 680, 12, trims.glitter()), hem=rise, flutes=10, depth=20, casts=True))
    return Gown(front + b.one_shoulder(violet, b.ruching(violet)) + b.sash(jet, 34)
                + trims.great_bow(66, 178, 52, jet, 0.6) + motifs.gem(0, 408, 15, lighter(violet), "diamond", WHITE),
                back=lining)


def flamenco(ruby, jet):
    s, skirt = TRUMPET, ""
    for i, level in enumerate((1104, 990, 880, 770)):
        slope = 0 if i == 0 else 40 + 12 * i
        hem, top = (lambda u: level - slope * u), (lambda u: level - 190 - slope * u)
        skirt += s.ruffle(jet if i % 2 else ruby, top, hem, 13 - i, 0.1 + 0.08 * i, ruby if i % 2 else jet, 22,
                          under=i % 2 and woven(dots(WHITE, 44, 6)))
    skirt += s.layer(ruby, hem=lambda u: 660 - 70 * u, flutes=3, depth=0, under=woven(dots(jet, 46, 9)), casts=True)
    frills = mirror(at(116, 300,
                       Skirt((20, y - 44), (34, y - 20), (52, y), sag=0.2).layer(colour, hem=y, flutes=5, depth=8),
                       rotate=-8) for y, colour in ((74, jet), (44, ruby)))
    return Gown(skirt + b.bodice(b.V_NECK, ruby, under=woven(dots(jet, 46, 9)))
                + piping("M-48 163Q-30 230 0 274Q30 230 48 163", jet, 8) + trims.rose_spray(0, 282, 21, ruby),
                over=b.short_sleeves(ruby, woven(dots(jet, 46, 9))) + frills)


def cobweb_lace(plum, silver):
    s = WIDE_A
    skirt = (s.layer(mix(plum, "#c07ae0", 0.6), flutes=16) + s.wider(0.01).layer(plum, hem=1010, flutes=6, depth=90,
                                                                                 cut=ARCHES, casts=True))
    skirt += trims.cobweb(s, silver, (540, 670, 800, 930, 1060), 6, 4)
    web = stroke("M0 410L-70 250M0 410L70 250M0 410V270"
                 "M-26 350Q-12 352 0 340Q12 352 26 350M-48 300Q-22 308 0 290Q22 308 48 300", silver, 3)
    return Gown(skirt + b.bodice(b.PEAKED, plum, web, point=40) + motifs.gem(0, 412, 16, lighter(VIOLET, 0.2), "oval",
                                                                             silver),
                back=b.fan_collar(plum, silver, points=True),
                over=b.long_sleeves(plum, woven(net(plum)), cuff=plum, sheer=0.45))


def peacock(emerald, sapphire):
    def plume(length, turn, colour):
        half = f"M0 0C16 {-length * 0.4} 58 {-length * 0.7} 50 {-length * 0.87}Q40 {-length} 0 {-length - 6}"
        blade = cloth(paths.symmetric(half), colour, stroke(f"M0 0V{-length}", lighter(colour, 0.5), 3))
        return at(0, 720, blade, trims.peacock_eye(0, 56 - length, 34, emerald, sapphire), rotate=turn)

    fan = mirror((plume(410, turn, emerald) for turn in steps(24, 136, 8)),
                 (plume(290, turn, mix(emerald, "#a6e06a", 0.45)) for turn in steps(32, 128, 6)))
    s = MERMAID
    skirt = s.layer(darker(emerald), top=800, hem=1090) + s.petals(emerald, 800, 1122, 7, 0.88, form=ROUND_PETAL)
    skirt += s.across(1066, 7, trims.peacock_eye(0, 0, 26, emerald, sapphire), 0.86)
    scales = stroke("".join(s.edge(y, 5 + i % 2, 20, SCALLOPS) for i, y in enumerate(range(450, 860, 44))), "#7fe3dc",
                    2.6, 0.8)
    skirt += s.layer(sapphire, scales, hem=880, flutes=5, depth=34, cut=SCALLOPS, casts=True)
    return Gown(skirt + b.bodice(b.PEAKED, sapphire, trims.peacock_eye(0, 330, 28, emerald, sapphire))
                + piping(b.line_of(b.PEAKED), GOLD, 5) + b.sash(GOLD, 12), back=fan)


def moonlit_cape(sapphire, silver):
    cape = Skirt((100, 180), (160, 300), (240, 600), (320, 900), (386, 1160), sag=0.06)
    night = darker(sapphire, 0.55)
    sky = (cape.strewn(420, 1130, 50, trims.glitter(silver, 15))
           + mirror(charms.moon(x, y, size, "#fff1b8") for x, y, size in ((250, 1020, 54), (196, 760, 36))))
    behind = cape.layer(night, sky, hem=1160, flutes=10) + mirror(piping(cape.rib(1, 200, 1160), silver, 12))
    s = COLUMN
    skirt = s.layer(sapphire, s.strewn(800, 1120, 20, trims.glitter()), flutes=6,
                    paint=linear(sapphire, (0.55, sapphire), lighter(sapphire, 0.75)))
    hem = paths.scallops("M150 300Q70 300 6 196", 3, -12)
    capelet = mirror(cloth(paths.joined("M6 196Q30 180 34 153C70 164 100 160 116 190Q140 240 150 300", hem), night,
                           gleam("M60 180Q110 190 126 270", night, 22)), piping(hem, silver, 6))
    return Gown(skirt + b.bodice(b.SWEETHEART, sapphire) + b.sash(silver, 14) + capelet
                + charms.moon(0, 200, 21, "#fff1b8"), back=behind)


def black_rose_corset(white, jet):
    s = BALL
    skirt = s.layer(jet, woven(lacework(lighter(jet, 0.5), jet)), top=600, flutes=14)
    rise = lambda u: 1000 - 330 * 2.2 ** (-((u + 0.36) / 0.3) ** 2)
    gather = s.point(-0.36, 660)
    drapes = join(crease(paths.smooth([gather, s.point(0.1, y), s.point(0.95, y - 90)]), white, 10)
                  for y in (720, 830, 940))
    skirt += motifs.lace(s.row(rise), 18, jet, lighter(jet, 0.5)) + s.layer(white, drapes, hem=rise, flutes=4, depth=0)
    roses = join(trims.dark_rose(gather[0] + x, gather[1] + y, size, jet, x)
                 for x, y, size in ((-52, 22, 32), (48, -20, 30), (0, 0, 46)))
    leaves = join(motifs.leaf(*gather, 104, turn, "#b9c2d6") for turn in (-50, 10, 110, 190))
    return Gown(skirt + leaves + roses + b.bodice(b.SWEETHEART, jet, b.lacing(jet, white), point=48)
                + motifs.lace(b.line_of(b.SWEETHEART), 8) + b.arm_swags(white)
                + mirror(trims.dark_rose(78, 258, 18, jet)))
