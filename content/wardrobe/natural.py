"""The natural gowns: flowers, leaves, wings and water."""

from doll import charms
from lib import motifs, paths
from lib.palette import CORAL, GOLD, PEACH, VIOLET, WHITE, darker, lighter, mix
from lib.svg import at, fill, join, linear, mirror, stroke

from . import bodices as b, trims
from .cloth import Gown, cloth, crease, gleam, piping
from .skirts import A_LINE, BELL, COLUMN, POINTS, TOP, WIDE_A, Skirt, steps

_BARK = "#8a5a3c"
_CREST = "M0 0C.3 0 .3-.72 .72-.72C.94-.72 1.02-.5 .9-.4C.8-.52 .62-.44 .64-.26C.66-.08 .84 0 1 0"


def daisy_meadow(ivory, green):
    s, hem = WIDE_A, 1040
    grass = join(fill(paths.tapered(s.curve(((u, hem + 40), (u + 0.01, hem - tall / 2),
                                             (u + (i % 3 - 1) * 0.05, hem - tall))), 20, 1),
                      (green, lighter(green, 0.3), darker(green, 0.15))[i % 3])
                 for i, u in enumerate(steps(-1, 1, 46)) for tall in [90 + i * 37 % 90])
    flowers = join(stroke(s.rib(u, y, hem), darker(green, 0.2), 5)
                   + motifs.leaf(*s.point(u, y + 110), 46, 40 - i % 2 * 80, green)
                   + trims.daisy(*s.point(u, y), 46 - 12 * abs(u))
                   for i, u in enumerate(steps(-0.8, 0.8, 7)) for y in [(850, 720)[i % 2]])
    skirt = s.layer(ivory, grass, flowers, s.across(990, 6, trims.daisy(0, 0, 26), 0.72), hem=hem,
                    paint=linear(ivory, (0.3, ivory), lighter(green, 0.5)))
    return Gown(skirt + b.flutters(ivory) + b.bodice(b.SQUARE, ivory) + b.sash(green)
                + trims.on_path("M-52 252Q0 262 52 252", 5, trims.daisy(0, 0, 17)))


def tulip_petals(peach, green):
    s = Skirt((56, TOP), (130, 466), (204, 610), (236, 780), (246, 930), (300, 1100), sag=0.08)
    blushing = linear(lighter(peach, 0.6), (0.4, peach), (0.75, "#ff9a9a"), "#f4608c")
    skirt = s.layer(lighter(peach, 0.5), hem=1060, flutes=14)
    skirt += join(s.petal(peach, u, TOP, tip, span, paint=blushing, edge="#e5647e")
                  for u, tip, span in ((-0.86, 1110, 0.4), (0.86, 1110, 0.4), (-0.46, 1130, 0.44), (0.46, 1130, 0.44),
                                       (0, 1040, 0.52)))
    leaf = cloth("M0 410C-10 330 10 262 74 226C96 290 70 360 40 414Z", green, gleam("M20 390Q24 300 64 246", green, 18),
                 crease("M16 410Q36 310 72 232", green, 4))
    blade = cloth("M30 410C150 400 250 520 290 760C220 640 90 580 30 410Z", green,
                  gleam("M70 430Q200 480 262 680", green, 22), crease("M44 420Q190 520 284 746", green))
    return Gown(skirt + mirror(blade) + b.bodice(b.SWEETHEART, "#f9809a") + mirror(leaf)
                + b.sash(darker(green, 0.15), 14))


def woodland_leaves(green, emerald):
    s, tones = A_LINE.wider(0.03), (emerald, green, mix(green, "#e6ee7a", 0.55))
    skirt = s.layer(darker(emerald), hem=930)
    for row, tip in enumerate(steps(1060, 570, 5)):
        count = 8 - row
        for i, u in sorted(enumerate(steps(-0.88, 0.88, count)), key=lambda stop: -abs(stop[1])):
            skirt += s.petal(tones[(i + row * 2) % 3], u, max(TOP, tip - 260), tip - i % 2 * 26, 1.08 / (count - 1),
                             curl=u * 0.12)
    vine = "M-80 262C-30 250 20 226 66 168"
    sprigs = charms.strung(vine, 8, lambda i, x, y,
                           heading: motifs.leaf(x, y, 42, heading + 90 + (50 if i % 2 else -50), tones[1 + i % 2]))
    return Gown(skirt + b.one_shoulder(emerald, b.ruching(emerald)) + sprigs
                + piping("M-56 400Q0 424 56 406M-56 412Q0 404 56 398", _BARK, 6)
                + motifs.blossom(66, 178, 21)
                + s.strewn(600, 960, 9, lambda x, y, chance: motifs.blossom(x, y, 15 + 5 * chance)))


def _breakers(s, y, count):
    """The path of curling waves across a skirt, and the line of their foam."""
    crests, foam = [], ""
    us = steps(-1.2, 1.2, count + 1)
    for left, right in zip(us, us[1:]):
        (x, base), span = s.point(left, y), s.point(right, y)[0] - s.point(left, y)[0]
        crest = paths.transformed(_CREST, x, base, (span, 112))
        crests.append(crest)
        foam += stroke(crest, WHITE, 9)
    return paths.joined(*crests, "M440 1300H-440"), foam


def ocean_waves(aqua, pearl):
    s, deep = Skirt((56, TOP), (72, 460), (100, 550), (150, 700), (230, 900), (330, 1120)), "#2f7fd6"
    sea = join(fill(water, mix(aqua, deep, 0.34 * (i + 1))) + foam
               for i, (y, count) in enumerate(((740, 3), (900, 4), (1060, 5)))
               for water, foam in [_breakers(s, y, count)])
    bubbles = s.strewn(520, 660, 7, lambda x, y, chance: motifs.pearl(x, y, 5 + 5 * chance, pearl))
    skirt = (s.layer(aqua, bubbles, under=sea, flutes=7, hem=1100, paint=linear(lighter(aqua, 0.5), (0.4, aqua), aqua))
             + trims.fluff(s.row(1104), 17))
    treasures = motifs.star(-190, 1106, 36, CORAL, 14) + charms.shell(170, 1112, 32, PEACH)
    shells = mirror(at(39, 282, charms.shell(0, 0, 46, lighter(aqua, 0.75)), rotate=196))
    return Gown(skirt + treasures + mirror(motifs.pearls("M56 246L66 168", 5, pearl)) + b.bodice(b.SWEETHEART, aqua)
                + shells
                + motifs.pearls("M-56 404Q0 424 56 404", 6.5, pearl) + motifs.star(0, 412, 17, CORAL))


def sunflower(yellow, green):
    s = Skirt((56, TOP), (130, 462), (224, 600), (300, 780), (340, 950), sag=0.2)
    skirt = join(s.petals(yellow, max(TOP, tip - 420), tip, count, 0.92, 1.2,
                          paint=linear("#f7931e", (0.62, tone), lighter(tone, 0.3)))
                 for tone, tip, count in (("#ffc02e", 930, 9), ("#ffd43b", 810, 8), (yellow, 680, 7)))
    seeds = s.strewn(440, 510, 26, lambda x, y, _: fill(paths.circle(x, y, 4), GOLD))
    return Gown(skirt + s.layer("#8a5230", seeds, hem=510, flutes=9, depth=10, casts=True) + b.straps(green, 12)
                + b.bodice(b.STRAIGHT, green, point=24)
                + trims.sunflower(0, 290, 46, yellow)
                + mirror(motifs.leaf(66, 174, 58, 112, green), trims.sunflower(68, 176, 20, yellow)))


def butterfly_wings(lilac, aqua):
    rim = darker(VIOLET, 0.2)
    lower = trims.wing("M10 430C120 520 300 760 296 930C290 1010 250 1040 250 1110"
                       "C200 1040 90 1040 56 900C30 760 20 600 10 430Z", lilac, aqua, rim,
                       "M20 480Q90 760 120 1000M20 480Q160 740 220 1040M20 480Q200 680 280 920",
                       "M270 820C310 960 240 1010 238 1062C160 1010 90 1000 68 880")
    upper = trims.wing("M14 410C130 390 350 470 392 590C400 690 300 770 210 760C120 700 50 560 14 410Z", aqua, lilac,
                       rim,
                       "M30 420Q220 480 380 600M30 420Q190 540 330 720M30 420Q120 580 230 750",
                       "M300 506C420 580 390 690 270 744Q220 756 180 722")
    return Gown(COLUMN.wider(0.05).layer(lighter(lilac, 0.45), flutes=8, hem=1128) + mirror(lower, upper)
                + b.straps(rim, 4) + b.bodice(b.SWEETHEART, lilac, point=30)
                + charms.butterfly(0, 306, 72, aqua))


def cherry_blossom(white, pink):
    s = A_LINE.wider(0.04)
    boughs = (("M250 1080C120 1020 40 900-20 800S-70 660-60 600", 17), ("M110 985C20 990-90 980-200 900", 11),
              ("M10 850Q80 790 96 690", 9))
    branch = join(fill(paths.tapered(d, width, 1.2, 0.2), _BARK) for d, width in boughs)
    flowers = join(motifs.blossom(x + (i % 2 * 2 - 1) * 17, y - i % 3 * 9, 21 + i * 5 % 12,
                                  (pink, lighter(pink, 0.45))[i % 2], darker(pink), rotate=i * 23)
                   for d, width in boughs for i, (x, y, _) in enumerate(paths.along(d, width // 2 + 2)))
    petals = s.strewn(960, 1100, 14, lambda x, y,
                      chance: at(x, y, fill(paths.heart(0, 0, 9), WHITE), rotate=chance * 360))
    skirt = s.layer(white, petals, branch, flowers, flutes=8, paint=linear(white, (0.55, white), pink))
    wrap = (b.bodice("M0 236L36 155C58 163 86 163 101 179C94 204 86 232 83 256", white)
            + piping("M-38 160L0 240", pink, 13) + piping("M38 160L-44 340", pink, 13))
    sleeve_flowers = join(motifs.blossom(x, y, 17, pink, darker(pink)) for x, y in ((160, 500), (198, 570), (130, 440)))
    return Gown(skirt + wrap + b.sash(darker(pink, 0.15), 74, 372) + piping("M-60 376Q0 386 60 376", GOLD, 4)
                + motifs.blossom(0, 382, 19),
                over=b.hanging_sleeves(white, pink, pink, sleeve_flowers, length=660))


def bluebell(sky, green):
    blue, skirt = mix(sky, "#7d86f0", 0.55), ""
    for width, tip, colour in ((330, 1080, blue), (260, 800, mix(sky, blue, 0.4))):
        drop = tip - TOP
        s = Skirt((56, TOP), (width * 0.42, TOP + drop * 0.14), (width * 0.62, TOP + drop * 0.42),
                  (width * 0.68, TOP + drop * 0.72),
                  (width * 0.8, TOP + drop * 0.9), (width * 1.08, tip), sag=0.14)
        skirt += s.layer(darker(colour, 0.2), hem=tip - drop * 0.17, depth=0)
        skirt += s.petals(colour, TOP, tip, 5, 0.84, 1.35,
                          paint=linear(lighter(colour, 0.7), (0.6, colour), darker(colour, 0.15)))
    cap = mirror(at(84, 170, Skirt((12, 0), (34, 30), (40, 70), (54, 96)).petals(blue, 0, 96, 3, 0.7, 1, vein=False),
                    rotate=-20))
    return Gown(skirt + BELL.petals(green, TOP, 520, 5, 0.74, 0.9) + b.bodice(b.V_NECK, sky) + cap + b.sash(green, 16)
                + mirror(motifs.leaf(0, 404, 84, 22, green)))


def autumn_handkerchief(orange, ruby):
    s = WIDE_A
    skirt = join(s.layer(colour, stroke(s.edge(hem, flutes, depth, POINTS), GOLD, 14), hem=hem, flutes=flutes,
                         depth=depth, cut=POINTS, casts=flutes < 5 or hem < 800)
                 for colour, hem, flutes, depth in ((darker(ruby, 0.1), 850, 5, 210), (orange, 690, 4, 230),
                                                    (lighter(GOLD, 0.1), 540, 3, 220)))
    tones = (ruby, GOLD, darker(orange, 0.2))
    falling = join(trims.maple_leaf(*s.point(u, y), 30, colour, u * 70 + 180)
                   for u, y, colour in ((0, 660, ruby), (-0.62, 640, ruby), (0.62, 640, ruby),
                                        (-0.25, 820, lighter(GOLD)), (0.25, 820, lighter(GOLD)),
                                        (0, 960, orange), (-0.4, 960, orange), (0.4, 960, orange)))
    garland = charms.strung("M-112 232Q0 296 112 232", 7, lambda i, x, y,
                            _: trims.maple_leaf(x, y, 28, tones[i % 3], 180 - x / 3))
    return Gown(skirt + falling + b.bodice(b.STRAIGHT, orange, b.lacing(_BARK, lighter(GOLD, 0.4))) + garland
                + b.sash(_BARK, 20))
