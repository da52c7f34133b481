"""The classic gowns: white and ivory, lace, satin and pearls."""

from doll import charms
from lib import motifs, paths
from lib.palette import RUBY, WHITE, darker, lighter, mix, outline
from lib.svg import at, fill, join, linear, mirror, stroke

from . import bodices as b, trims
from .cloth import Gown, cloth, crease, gleam, lacework, piping, woven
from .skirts import A_LINE, BALL, COLUMN, MERMAID, PANNIER, POINTS, SCALLOPS, WIDE_A, Skirt, steps


def sweetheart_ball_gown(white, pink):
    s, top = BALL, BALL.wider(0.012)
    skirt = s.layer(white, s.band(lighter(pink, 0.15), s.floor - 26, 1200), flutes=14)
    for hem, flutes, size in ((880, 6, 27), (640, 4, 24)):
        edge = top.edge(hem, flutes, 62, SCALLOPS)
        skirt += (motifs.lace(edge, 17, lighter(pink, 0.55)) + top.layer(white, hem=hem, flutes=flutes, depth=62,
                                                                         cut=SCALLOPS, casts=True))
        skirt += join(trims.rose_spray(*top.point(u, hem), size, pink) for u in top.creases(flutes)[1:-1])
    return Gown(skirt + b.bodice(b.SWEETHEART, white) + motifs.pearls(b.line_of(b.SWEETHEART), 6) + b.sash(pink)
                + motifs.rose(0, 286, 17, pink))


def lace_mermaid(white, silver):
    s, thread = MERMAID, darker(silver, 0.34)
    lace = woven(lacework(thread, size=54))
    sheath = s.layer(mix(white, silver, 0.45), hem=lambda u: 900 - 70 * abs(u), flutes=5, depth=20, cut=SCALLOPS,
                     under=lace, casts=True)
    tail = s.wider(0.1, 800).layer(white, top=780, hem=1112, flutes=14) + s.ruffle(white, 790, 1000, 12, 0.22)
    return Gown(tail + sheath + motifs.pearls(s.edge(lambda u: 900 - 70 * abs(u), 5, 20, SCALLOPS), 6)
                + b.yoke(white, woven(lacework(thread, size=40))) + b.bodice(b.SWEETHEART, mix(white, silver, 0.45),
                                                                             under=lace)
                + b.sash(silver, 12) + trims.starburst(0, 408, 22, silver),
                back=train(white, 390, 780))


def train(colour, width, top=520):
    """Cloth that spreads on the floor behind her."""
    s = Skirt((70, top), (width * 0.4, top + (1180 - top) * 0.5), (width * 0.78, 1100), (width, 1176), sag=0.07)
    return s.layer(darker(colour, 0.06), hem=1172, flutes=14, depth=14, cut=SCALLOPS)


def long_sleeved_lace(ivory, pearl):
    s, thread = A_LINE, mix(outline(ivory), "#c9a070", 0.6)
    lace, fine = woven(lacework(thread, size=76)), woven(lacework(thread, size=40))
    apron = lambda u: 1010 - 250 * abs(u) ** 1.4
    over = s.wider(0.02)
    skirt = (motifs.lace(s.row(s.floor - 10), 22, WHITE, thread) + s.layer(ivory, hem=s.floor - 14, depth=6)
             + motifs.lace(over.row(apron), 24, WHITE, thread)
             + over.layer(darker(ivory, 0.05), hem=apron, flutes=6, depth=0, under=lace))
    return Gown(skirt + b.yoke(ivory, fine) + b.bodice(b.SWEETHEART, ivory)
                + motifs.lace("M-36 156C-32 196 32 196 36 156", 8, WHITE, thread)
                + b.buttons(pearl, 290) + b.sash(darker(ivory, 0.18), 18),
                over=b.long_sleeves(ivory, fine, cuff=WHITE, sheer=0.7))


def royal_gold(white, gold):
    s = PANNIER
    petticoat = s.layer(lighter(gold, 0.2),
                        (trims.flourish(0, y, size, WHITE) for y, size in ((1120, 190), (900, 140), (730, 100))),
                        left=-0.6, right=0.6, flutes=6)
    opening = s.curve((0.04 + 0.36 * t ** 0.7, y) for t, y in zip(steps(0, 1, 9), steps(s.top, s.floor + 8, 9)))
    d = paths.joined(opening, s.row(s.floor + 8, 0.4, 1), paths.backwards(s.rib(1, s.top, s.floor + 8)))
    robe = cloth(d, white, s.folds(white, s.floor, s.top, s.creases(5, 0.1, 1), 14), s.band(gold, s.floor - 24, 1200),
                 s.swag(gold, 0.2, 1, 520, 150, 60), motifs.pearls(s.loop(0.2, 1, 530, 176), 7, gold),
                 (at(*s.point(u, s.floor - 34), trims.flourish(0, 0, 110, gold), rotate=-6) for u in (0.56, 0.82)),
                 (motifs.sparkle(*s.point(u, y), 15, gold)
                  for u, y in ((0.44, 770), (0.68, 820), (0.52, 890), (0.84, 900))))
    top = b.bodice(b.SQUARE, white, fill("M-44 240H44L0 470Z", gold), trims.flourish(0, 356, 84, WHITE), point=50)
    return Gown(petticoat + mirror(robe, piping(opening, gold, 16), motifs.pearls(opening, 6, gap=16)) + top
                + piping("M-54 249Q0 260 54 249", gold, 8) + b.puffs(white, gold, 1.1)
                + motifs.gem(0, 262, 14, RUBY, "oval", gold),
                back=b.fan_collar(white, gold))


def grecian_column(white, gold):
    s = COLUMN
    key = stroke("M-17 12V-12H13V5H-3V-3M-17 12H19", darker(gold, 0.4), 4)
    skirt = s.layer(white, s.band(gold, s.floor - 56, s.floor - 8), s.across(s.floor - 32, 9, key), flutes=12, depth=8)
    slant = lambda u: 730 - 150 * u
    over = s.wider(0.07)
    skirt += over.layer(white, stroke(over.edge(slant, 8, 10), gold, 26), hem=slant, flutes=8, depth=10, casts=True)
    laurel = join(motifs.leaf(x, 408, 26, turn, gold) for x in (8, 24, 40) for turn in (60, 120))
    scarf = Skirt((96, 176), (150, 300), (200, 600), (250, 1000))
    fall = lambda u: 700 + 330 * u
    return Gown(skirt + b.one_shoulder(white, b.ruching(white)) + piping("M-68 336Q0 352 68 336", gold, 6)
                + b.sash(gold, 12)
                + mirror(laurel) + trims.starburst(68, 176, 26, gold)
                + piping("M-128 290Q-108 298-88 292M-130 304Q-110 312-91 306", gold, 5),
                back=scarf.layer(white, stroke(scarf.row(fall, 0.3, 1), gold, 22), hem=fall, left=0.3, flutes=4,
                                 sheer=0.85))


def off_the_shoulder_satin(pearl, sky):
    s = WIDE_A
    shine = join(gleam(s.rib(u, 470, 1130), pearl, 44, 1.5) for u in (-0.62, -0.2, 0.24, 0.62))
    skirt = s.layer(pearl, shine, flutes=5, depth=20,
                    under=s.band(sky, s.floor - 70, 1200) + stroke(s.row(s.floor - 92), sky, 9))
    streamers = (trims.ribbon("M44 410C130 520 120 720 220 900", sky, 52)
                 + trims.ribbon("M40 410C70 560 30 700 96 960", sky, 52))
    return Gown(skirt + streamers + b.bodice(b.STRAIGHT, pearl) + b.bertha(sky) + b.sash(sky, 30)
                + trims.great_bow(40, 408, 62, sky, 0) + motifs.gem(0, 282, 15, WHITE, "oval", "#dfe5f2"))


def snow_queen(white, sky):
    s, ice = A_LINE, A_LINE.wider(0.03)
    flakes = join(charms.snowflake(*s.point(u, y), size, sky) for u, y, size in
                  ((0, 960, 58), (-0.5, 1000, 38), (0.5, 1000, 38), (-0.3, 860, 24), (0.3, 860, 24), (-0.75, 890, 24),
                   (0.75, 890, 24)))
    skirt = s.layer(white, flakes, paint=linear(white, (0.5, white), lighter(sky, 0.2)), depth=0, hem=s.floor - 14)
    skirt += ice.layer(sky, hem=lambda u: 660 - 60 * abs(u), flutes=7, depth=150, cut=POINTS, sheer=0.9, casts=True)
    skirt += ice.layer(lighter(sky, 0.6), hem=520, flutes=6, depth=110, cut=POINTS, casts=True)
    cape = Skirt((110, 220), (190, 480), (290, 820), (400, 1160), sag=0.07)
    frost = cape.strewn(500, 1130, 30, lambda x, y, chance: motifs.sparkle(x, y, 10 + 12 * chance))
    icicles = mirror(charms.enamel(paths.transformed("M0 0L-17-90L0-150L17-90Z", 60, 196, size, turn), sky, line=2.4)
                     for size, turn in ((1.3, 34), (1.1, 54), (0.85, 76)))
    return Gown(skirt + trims.fluff(s.row(s.floor - 14), 22)
                + b.bodice(b.STRAIGHT, lighter(sky, 0.4), charms.snowflake(0, 336, 36, sky), point=36),
                back=cape.layer(sky, frost, hem=1160, flutes=12, sheer=0.7) + icicles,
                over=b.long_sleeves(lighter(sky, 0.5), start=1.7) + trims.fluff("M-118 232Q0 300 118 232", 19)
                + mirror(trims.fluff("M46 482L66 504", 12)))


def halter_with_a_train(ivory, gold):
    s = Skirt((56, 400), (70, 460), (92, 540), (96, 660), (108, 860), (160, 1140))
    sweep = "M50 420C170 520 150 860 300 1020C360 1084 428 1110 424 1160"
    hem = paths.scallops("M424 1160C400 1230 100 1216-150 1190", 9, -12)
    flow = join(crease(f"M60 520C{110 + i * 14} 760 {70 + i * 40} 1020 {120 + i * 74} 1196", ivory, 9)
                + gleam(f"M66 560C{120 + i * 14} 780 {96 + i * 40} 1020 {156 + i * 74} 1190", ivory, 26)
                for i in range(4))
    tail = cloth(paths.joined(sweep, hem, "M-150 1190L-60 430"), ivory, flow, stroke(hem + sweep, gold, 22),
                 (at(x, y, trims.flourish(0, 0, 110, gold), rotate=-28) for x, y in ((240, 1180), (350, 1160))))
    skirt = s.layer(ivory, s.band(gold, s.floor - 8, 1200), trims.flourish(0, 1120, 170, gold), flutes=6, depth=10)
    return Gown(skirt + b.bodice(b.HALTER, ivory, mirror(crease("M14 180Q30 250 50 300", ivory, 4)))
                + piping("M-31 151Q0 186 31 151", gold, 11) + b.sash(gold, 22)
                + join(motifs.pearls(f"M-58 416Q0 {y} 58 416", 4.5, gold) for y in (470, 510))
                + motifs.gem(0, 408, 15, WHITE, "diamond", gold),
                back=tail)


def swags_and_pearls(white, lilac):
    s = BALL
    skirt = s.layer(lighter(lilac, 0.5), flutes=22, top=900, depth=10) + s.layer(white, hem=980, flutes=10, depth=0)
    for y, count, drop in ((960, 5, 96), (740, 4, 92), (540, 3, 84)):
        us = s.creases(count)
        for left, right in zip(us, us[1:]):
            skirt += motifs.pearls(s.loop(left, right, y, drop + 24), 7.5) + s.swag(lilac, left, right, y, drop, 74)
        skirt += join(motifs.bow(*s.point(u, y), 32, white) + motifs.pearl(*s.point(u, y), 9) for u in us[1:-1])
    ropes = join(motifs.pearls(f"M-70 272Q0 {y} 70 272", 5) for y in (350, 400))
    return Gown(skirt + b.bodice(b.SWEETHEART, white, point=36) + ropes + b.arm_swags(lilac)
                + piping(b.line_of(b.SWEETHEART), lilac, 8))
