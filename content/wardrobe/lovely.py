"""The lovely gowns: frills, bows, hearts and sweets."""

from lib import motifs, paths
from lib.palette import GOLD, LEAF, LILAC, RUBY, WHITE, darker, lighter, mix
from lib.svg import at, fill, join, linear, mirror, stroke

from . import bodices as b, trims
from .cloth import Gown, cloth, crease, dots, gleam, piping, woven
from .skirts import BALL, BELL, SCALLOPS, SWING, TOP, WIDE_A, Skirt, steps


def tiers_of_ruffles(blush, rose):
    s, hems = WIDE_A, steps(1106, 520, 6)
    tiers = join(s.ruffle(mix(rose, blush, 0.25 + 0.15 * i), max(TOP, hem - 150), hem, 18 - 2 * i, 0.12 + 0.05 * i,
                          WHITE)
                 for i, hem in enumerate(hems))
    return Gown(tiers + b.bodice(b.STRAIGHT, blush) + b.straps(rose) + b.shoulder_frill(blush, rose) + b.sash(rose)
                + motifs.bow(0, 410, 42, rose))


def big_bow_tea_dress(pink, white):
    s = BELL
    skirt = (s.ruffle(white, 780, 872, 18, 0.08, casts=False)
             + s.layer(pink, stroke(s.edge(790, 8, 30, SCALLOPS), white, 8), hem=816, flutes=8, depth=30, cut=SCALLOPS,
                       casts=True)
             + join(motifs.bow(*s.point(u, 790), 25, white) for u in s.creases(8)[1:-1]))
    return Gown(skirt + b.bodice(b.BOAT, pink) + b.sash(white, 32) + trims.great_bow(0, 268, 66, white, 0.5),
                back=trims.great_bow(0, 400, 310, white, 0.85))


def ballerina_tutu(lilac, white):
    layers = ((250, 690, lilac), (282, 636, white), (286, 586, lighter(lilac, 0.3)), (250, 536, white))
    tutu = join(Skirt((56, TOP), (width * 0.5, TOP + (hem - TOP) * 0.36), (width, hem), sag=0.2)
                .layer(colour, hem=hem - 16, flutes=20, depth=12, casts=i > 0)
                for i, (width, hem, colour) in enumerate(layers))
    plate = Skirt((56, TOP), (110, 440), (180, 510), sag=0.3)
    top = b.bodice(b.SWEETHEART, lilac, b.lacing(white, darker(lilac, 0.15)), point=44)
    return Gown(tutu + plate.petals(lilac, TOP, 506, 7, vein=False) + plate.across(492, 7, motifs.pearl(0, 0, 6), 0.84)
                + b.straps(white, 4) + top
                + b.arm_swags(white, sheer=0.8) + motifs.pearls(b.line_of(b.SWEETHEART), 5.5))


def queen_of_hearts(white, ruby):
    s = BALL
    us = s.creases(5)
    gores = join(fill(s.outline(1200, left=us[i], right=us[i + 1]), ruby) for i in (1, 3))
    hearts = join(motifs.heart(*s.point((left + right) / 2 * 0.96, y), size * (0.62 if i in (0, 4) else 1),
                               white if i % 2 else ruby)
                  for i, (left, right) in enumerate(zip(us, us[1:])) for y, size in ((650, 30), (810, 44), (990, 58)))
    skirt = (s.ruffle(ruby, 1040, s.floor, 22, 0.04, casts=False)
             + s.layer(white, (piping(s.rib(u, TOP, 1100), GOLD, 6) for u in us[1:-1]), hearts, under=gores, hem=1040,
                       flutes=5, depth=44, cut=SCALLOPS, casts=True))
    heart = paths.symmetric("M0 274C16 228 84 228 84 276C82 330 30 380 0 440")
    return Gown(skirt + b.bodice(b.SWEETHEART, white, point=36)
                + cloth(heart, ruby, gleam("M-60 290Q-56 254-24 262", ruby, 16, 2))
                + piping(heart, GOLD, 4) + b.puffs(white, ruby, under=motifs.heart(24, -2, 19, ruby)),
                back=b.fan_collar(ruby, white))


def puff_sleeved_princess(sky, white):
    s = BALL
    hem = s.edge(1000, 6, 50, SCALLOPS)
    skirt = (s.ruffle(white, 950, s.floor, 20, 0.03, casts=False) + motifs.lace(hem, 14)
             + s.layer(sky, s.strewn(620, 990, 26, trims.glitter(radius=18)), hem=1000, flutes=6, depth=50,
                       cut=SCALLOPS)
             + join(motifs.bow(*s.point(u, 996), 34, darker(sky, 0.2)) for u in s.creases(6)[1:-1]))
    pouf = cloth("M4 424L56 400C170 410 270 520 268 630C200 700 50 620 4 424Z", white,
                 (crease(d, white, 7)
                  for d in ("M30 430Q110 600 250 640", "M46 424Q150 540 264 590", "M60 416Q180 470 250 540")))
    top = b.bodice(b.SQUARE, sky, fill("M-36 240H36L10 460H-10Z", white), point=40)
    return Gown(skirt + mirror(pouf) + top + join(motifs.bow(0, y, size, darker(sky, 0.2), False)
                                                  for y, size in ((272, 28), (322, 23), (368, 18)))
                + b.puffs(white, sky, 1.45))


def cupcake(mint, pink):
    case = Skirt((262, 660), (240, 790), (206, 930), sag=0.14)
    pleats = join(fill(case.outline(960, left=u, right=u + 1 / 14), WHITE, 0.55) for u in steps(-1, 1, 15))
    skirt = case.layer(mint, under=pleats, hem=920, flutes=14, depth=10, cut=SCALLOPS)
    sweets = (GOLD, mint, LILAC, "#62aeee", RUBY)
    for width, y, colour in ((292, 690, pink), (236, 590, WHITE), (160, 490, pink)):
        dome = Skirt((56, TOP), (width * 0.6, TOP + (y - TOP) * 0.36), (width * 0.92, TOP + (y - TOP) * 0.8),
                     (width, y + 44), sag=0.16)
        sprinkles = dome.strewn(y - 50, y + 10, width // 14, lambda x, y, chance: at(
            x, y, piping("M-8 0H8", sweets[int(chance * 50) % 5], 7), rotate=chance * 900))
        skirt += dome.layer(colour, sprinkles, hem=y, flutes=width // 40, depth=42, cut=SCALLOPS, casts=True)
    cherries = (stroke("M-13 300Q-6 276 4 268Q12 282 14 302", darker(LEAF), 3) + motifs.pearl(-14, 308, 13, RUBY)
                + motifs.pearl(15, 310, 13, RUBY))
    return Gown(skirt + b.bodice(b.SWEETHEART, mint) + b.puffs(pink, WHITE, 0.9)
                + trims.fluff(b.line_of(b.SWEETHEART), 9) + cherries + b.sash(WHITE, 16))


def rainbow_tulle(*colours):
    s, order = WIDE_A, (*colours, colours[0])[:5]
    us = s.creases(5)
    gores = sorted(zip(order, us, us[1:]), key=lambda gore: -abs(gore[1] + gore[2]))
    skirt = join(s.layer(colour, left=left, right=right, hem=1086, flutes=3,
                         paint=linear(lighter(colour, 0.5), (0.5, colour), darker(colour, 0.12)))
                 for colour, left, right in gores)
    skirt += (s.wider(0.04).layer(WHITE, hem=700, flutes=12, depth=22, sheer=0.3)
              + s.strewn(560, 1020, 24, trims.glitter(radius=19)))
    arcs = join(stroke(paths.circle(0, 400, 150 - 22 * i), colour, 23) for i, colour in enumerate(order))
    return Gown(skirt + trims.fluff(s.row(1090), 30) + b.bodice(b.SWEETHEART, WHITE, under=arcs)
                + trims.fluff("M-52 408Q0 420 52 408", 13)
                + mirror(trims.fluff("M84 256Q108 256 122 240", 17)))


def polka_dot_swing(coral, white):
    s, spots = SWING, woven(dots(white, 66, 15))
    lift = lambda u: 770 - 26 * u * u
    skirt = (s.ruffle(white, 700, lambda u: lift(u) + 44, 20, 0.02, casts=False)
             + s.layer(coral, stroke(s.edge(lift, 7, 26), white, 14), under=spots, hem=lift, flutes=7, depth=26,
                       casts=True))
    neck = mirror(cloth("M30 250L24 150L38 156L74 254Z", coral))
    cuffs = mirror(cloth("M0 278C14 238 58 232 86 254L92 278C60 262 26 266 0 296Z", white))
    return Gown(skirt + neck + b.bodice(b.SWEETHEART, coral, under=woven(dots(white, 36, 7))) + cuffs
                + b.sash(white, 28)
                + piping(paths.rect(-14, 393, 28, 28, 7), GOLD, 5))


def bed_of_roses(rose, blush):
    s, beds = BALL, []
    for row, y in enumerate(steps(1056, 590, 8)):
        size = 52 - row * 2.4
        count = round(s.width(y) * 2 / (size * 1.5))
        for i, u in sorted(enumerate(steps(-0.9, 0.9, count)), key=lambda stop: -abs(stop[1])):
            x, height = s.point(u, y + (i % 2) * 14)
            colour = mix(rose, blush, min(1, row / 8 + 0.22 * ((i + row) % 3 == 0)))
            beds.append(((i + row * 2) % 4 == 0 and motifs.leaf(x, height, size * 1.6, 140 + i % 2 * 80) or "")
                        + motifs.rose(x, height, size, colour, i * 47))
    garland = join(motifs.rose(x, y, 19, (rose, blush)[i % 2], i * 31)
                   for i, (x, y, _) in enumerate(paths.along("M-118 236Q0 300 118 236", 9)))
    return Gown(s.layer(blush, hem=1056, paint=linear(blush, (0.3, blush), darker(rose))) + join(beds)
                + b.bodice(b.STRAIGHT, blush, point=30) + garland)
