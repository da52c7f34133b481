"""Fifteen places for a wedding photo. The couple hides the middle, so what tells a place is at its sides and top."""

from lib import motifs, paths
from lib.palette import (BLUE, CORAL, CREAM, GOLD, LEAF, LILAC, MINT, ORANGE, PINK, ROSE, RUBY, VIOLET, WHITE, WOOD,
                         darker, lighter)
from lib.paths import circle, ellipse, rect, symmetric
from lib.svg import around, at, clip, fill, glow, join, linear, mirror, shape, stroke, tube
from ui import room

from . import furniture

SIZE = WIDTH, HEIGHT = 760, 640

_MIDDLE = WIDTH // 2
_DAY, _SUNSET, _NIGHT = ("#86c8f7", "#eaf8ff"), ("#b99af0", "#ffa9c0", "#ffe2a0"), ("#2c2770", "#8a66cf")
_RAINBOW = (ROSE, ORANGE, GOLD, MINT, BLUE, VIOLET)
_BARK = "#a9785a"


def _both_sides(*body):
    return mirror(*body, axis=_MIDDLE)


def _sky(colours, clouds=4):
    return join(fill(rect(0, 0, WIDTH, HEIGHT), linear(*colours, end=(0, 0.7))),
                (room.cloud(x, y, 90 + 70 * chance) for x, y, chance in motifs.scatter((0, 40, WIDTH, 200), clouds, 3)))


def _starry():
    return _sky(_NIGHT, 0) + motifs.sparkles((0, 0, WIDTH, 380), 46, 9, "#fff3c4")


def _ground(top, colour, swell=0):
    edge = paths.smooth([(x, top + swell * (-1) ** i) for i, x in enumerate(range(-120, 1100, 240))])
    return fill(f"{edge}V{HEIGHT}H-120Z", linear(lighter(colour, 0.35), colour), stroke=darker(colour, 0.12),
                stroke_width=1.5)


def _meadow(colour=LEAF):
    return _ground(390, lighter(colour, 0.45), 30) + _ground(470, colour, -14)


def _strewn(box, count, thing):
    """`thing(x, y, chance)` all over a box, the nearer ones in front."""
    return join(thing(*spot) for spot in sorted(motifs.scatter(box, count, 7), key=lambda spot: spot[1]))


def _flowers(*colours):
    return _strewn((0, 500, WIDTH, 140), 44, lambda x, y,
                   chance: motifs.blossom(x, y, (y - 420) / 15, colours[int(chance * 97) % len(colours)]))


def _water(top, colour):
    return _ground(top, colour) + _strewn((0, top + 12, WIDTH, 150), 26, lambda x, y,
                                          _: stroke(f"M{x} {y}q10-7 20 0t20 0", WHITE, 2.5, 0.6))


def _tree(colour, fruit=None):
    """460 high, on (0, 0)."""
    puffs = ((-84, -290, 76), (86, -300, 80), (0, -376, 92), (0, -280, 70))
    return join(shape("M-34 0Q-12-60-18-260H18Q12-60 34 0Z", _BARK),
                (shape(paths.scallops(circle(x, y, r), 11, -10) + "Z", colour) for x, y, r in puffs),
                fruit and _strewn((-130, -420, 260, 180), 20, fruit))


def _fir(colour, snow):
    tiers = ((-20, 96), (-100, 76), (-172, 54))
    return shape(rect(-12, -30, 24, 30), _BARK, gloss=0) + join(
        shape(paths.joined(f"M0 {y - 130}", paths.scallops(f"M{-half} {y}H{half}", 4, 10)), colour,
              stroke(paths.scallops(f"M{-half} {y}H{half}", 4, 10), snow, 26), gloss=0) for y, half in tiers)


def _hanging(sag, count, thing):
    d = f"M-10 20Q{_MIDDLE} {20 + sag} {WIDTH + 10} 20"
    return stroke(d, "#f6e6d0", 2.5) + join(at(x, y, thing(_RAINBOW[i % 6]), rotate=heading)
                                            for i, (x, y, heading) in enumerate(paths.along(d, count)))


def _bunting():
    return _hanging(70, 15, lambda colour: shape("M-20 0H20L0 42Z", colour, gloss=0, line=1.5))


def _tower(x, top, width, roof):
    half = width / 2
    return at(x, top, shape(rect(-half, 0, width, 480 - top), "#fdf0f6", gloss=0),
              at(0, 46, shape(room.arch(width * 0.34, 44), BLUE, gloss=0)),
              stroke(f"M0 {-width * 1.2}v-30", GOLD, 3),
              shape(f"M0 {-width * 1.2 - 30}l30 9l-30 9Z", GOLD, gloss=0, line=1),
              shape(f"M{-half - 10} 4Q0 16 {half + 10} 4L0 {-width * 1.25}Z", roof))


def rose_arch():
    arch = "M110 600V270A270 240 0 0 1 650 270V600"
    return join(_sky(_DAY), _meadow(), _flowers(WHITE, PINK), tube(arch, WHITE, 26),
                furniture.garland(arch, 52, size=24))


def beach():
    frond = shape("M0 0C40-56 120-46 160 24C110-8 60-12 0 0Z", LEAF, stroke("M0 0Q84-50 160 24", darker(LEAF), 2),
                  gloss=0)
    palm = join(tube("M40 560Q50 330 110 170", _BARK, 24),
                at(110, 166, mirror(at(0, 0, frond, rotate=turn) for turn in (-48, -8, 30)),
                                                             motifs.pearl(-10, 14, 14, _BARK),
                   motifs.pearl(14, 16, 14, _BARK)))
    return join(_sky(_SUNSET, 2), glow(640, 340, 190, colour="#fff3b0"), fill(circle(640, 340, 62), "#fff2b8"),
                _water(360, "#58bfdc"),
                at(0, -9, _ground(500, WHITE, 12)), _ground(500, "#f8d9a0", 12), palm,
                motifs.star(690, 580, 26, CORAL, 20),
                motifs.star(130, 600, 18, PINK), motifs.pearl(730, 612, 8))


def castle():
    wall = shape("M60 480V290" + "h22v-18h22v18" * 15 + "V480Z", "#f7e3ee", gloss=0)
    return join(_sky(_DAY), _tower(_MIDDLE, 170, 100, ROSE), _both_sides(_tower(180, 150, 66, VIOLET)), wall,
                _both_sides(_tower(74, 230, 84, ROSE)), _ground(470, LEAF),
                shape("M270 470H490L660 640H100Z", "#f6e0c8", gloss=0),
                _both_sides(at(60, 610, room.plant(), scale=0.66)))


def ballroom():
    return join(room.shell(GOLD, "trellis", "tiles", PINK, 500, WIDTH),
                _both_sides(at(104, 260, room.draped_window(110, 280, RUBY))),
                at(_MIDDLE, -30, room.chandelier(50)), _both_sides(at(70, 600, room.vase(), scale=0.9)))


def cherry_blossom():
    tree = _tree("#ffc2da", lambda x, y, chance: motifs.blossom(x, y, 10 + 6 * chance))
    return join(_sky(_DAY), _meadow(), _both_sides(at(80, 520, tree, scale=1.1)),
                _strewn((0, 200, WIDTH, 440), 60, lambda x, y,
                        chance: at(x, y, fill(ellipse(0, 0, 7, 4), "#ffd9e8"), rotate=chance * 180)))


def moonlight():
    moon = glow(0, 0, 130, colour="#fff3c4", opacity=0.5) + shape("M20-62A64 64 0 1 0 62 24A54 54 0 0 1 20-62Z",
                                                                  "#ffe98f")
    balusters = (at(x, 420, shape(symmetric("M0 0H8C2 20 20 46 14 66L6 84L12 96H0"), "#ece2fb", gloss=0))
                 for x in range(20, WIDTH, 48))
    return join(_starry(), at(646, 124, moon), _ground(390, "#4a3f96", 24), balusters,
                shape(rect(-9, 404, 780, 22), "#ece2fb"),
                room.floor(LILAC, "tiles", 514, WIDTH), _both_sides(at(64, 406, room.vase(LILAC), scale=0.8)))


def snow():
    snowman = join(shape(circle(0, -44, 48), WHITE), shape(circle(0, -114, 34), WHITE),
                   tube("M-26-86Q0-74 26-86M14-80l6 34", RUBY, 11),
                   mirror(fill(circle(12, -122, 4), "#453a55")), shape("M0-116l24 6l-24 5Z", ORANGE, gloss=0, line=1),
                   shape("M-34-140H34V-148H20V-178H-20V-148H-34Z", VIOLET, gloss=0))
    return join(_sky(("#9fb8f0", "#f3ecff"), 0), _meadow("#dfeafb"), at(680, 470, _fir("#4fae94", WHITE), scale=1.2),
                at(150, 450, _fir("#74c4ac", WHITE), scale=0.9), at(50, 540, _fir("#4fae94", WHITE), scale=1.4),
                at(692, 610, snowman),
                _strewn((0, 0, WIDTH, HEIGHT), 90, lambda x, y, chance: fill(circle(x, y, 2 + 4 * chance), WHITE)))


def rainbow():
    bands = (stroke(circle(_MIDDLE, 430, 390 - 20 * i), lighter(colour, 0.2), 21) for i, colour in enumerate(_RAINBOW))
    return join(_sky(_DAY), bands, _both_sides(room.cloud(50, 360, 200)), _meadow(), _flowers(WHITE, GOLD, PINK, LILAC))


def stained_glass():
    def window(width, height):
        d = room.arch(width, height)
        panes = (at(column * 40 + row % 2 * 20, row * 30,
                    fill("M0-30L20 0L0 30L-20 0Z", lighter(_RAINBOW[(column + 2 * row) % 6], 0.3),
                                                               stroke=WHITE, stroke_width=3)) for row in range(-6, 7)
                 for column in range(-4, 4))
        return clip(d, panes) + tube(d, WHITE, 14) + motifs.heart(0, -height / 4, 28)

    return join(room.shell(LILAC, "sprigs", "tiles", None, 500, WIDTH), _both_sides(at(96, 230, window(116, 300))),
                at(_MIDDLE, 190, window(240, 330)), shape("M250 500H510L620 640H140Z", ROSE, gloss=0),
                _both_sides(at(70, 610, furniture.round_table(WHITE, 90, 90), at(0, -88, room.vase(), scale=0.8))))


def boat():
    yacht = join(shape("M0-8V-120L58-8Z", WHITE, gloss=0), shape("M-8-8V-96L-50-8Z", PINK, gloss=0),
                 shape("M-56 0H64L44 24H-40Z", RUBY))
    ring = tube(circle(0, 0, 38), WHITE, 22) + stroke(circle(0, 0, 38), RUBY, 22, dash=(29.8, 29.8),
                                                      stroke_linecap="butt")
    return join(_sky(_DAY), _water(320, "#4fb0e8"), at(670, 316, yacht), at(110, 316, yacht, scale=0.5),
                tube("M-9 420H770M-9 470H770" + "".join(f"M{x} 420V520" for x in range(20, WIDTH, 90)), WHITE, 9),
                room.floor(WOOD, "boards", 516, WIDTH), at(96, 462, ring), _bunting())


def autumn():
    def leaf(x, y, chance):
        return motifs.leaf(x, y, 30, chance * 360, (ORANGE, GOLD, CORAL)[int(chance * 50) % 3])

    return join(_sky(("#a8d8f5", "#fff0c8"), 3), _meadow("#d9c36a"), at(690, 500, _tree(GOLD, leaf)),
                at(70, 550, _tree(ORANGE, leaf), scale=1.2),
                _strewn((0, 490, WIDTH, 150), 40, leaf))


def hot_air_balloons():
    def balloon(colour):
        d = symmetric("M0-80C90-80 84 20 20 70H0")
        return join(stroke("M-18 70L-13 96M18 70L13 96", _BARK, 2), shape(rect(-17, 94, 34, 26, 6), WOOD),
                    shape(d, colour, stroke(ellipse(0, -4, 38, 84), WHITE, 18, 0.85), motifs.heart(0, -14, 16, WHITE)))

    flights = ((100, 150, ROSE, 1.1), (664, 120, MINT, 0.9), (700, 330, GOLD, 0.55), (60, 350, BLUE, 0.45),
               (380, 50, VIOLET, 0.4))
    return join(_sky(_SUNSET), _meadow(), (at(x, y, balloon(colour), scale=size) for x, y, colour, size in flights),
                _flowers(WHITE))


def sunflowers():
    def sunflower(x, y, _):
        size = (y - 280) / 6
        return join(tube(f"M{x} {y}v{size * 4}", LEAF, size / 7, 1), motifs.leaf(x, y + size * 2, size * 1.2, 60),
                    motifs.blossom(x, y, size, "#ffd23f", _BARK, 13), motifs.pearl(x, y, size * 0.38, "#8a5a3c"))

    sails = around(4, shape(rect(2, -96, 26, 80), CREAM, stroke("M15-96v80M2-70h26M2-44h26", WOOD, 2), gloss=0,
                            edge=_BARK),
                   stroke("M0 0V-96", _BARK, 5), start=25)
    windmill = join(shape("M-50 170L-30 0H30L50 170Z", CORAL), shape("M-38 4Q0-60 38 4Z", VIOLET), sails,
                    motifs.pearl(0, 0, 9, GOLD))
    return join(_sky(_DAY), glow(90, 90, 130, colour="#fff3b0"), shape(circle(90, 90, 46), "#ffe36e", line=0),
                at(656, 220, windmill), _meadow(),
                _both_sides(_strewn((0, 390, 170, 170), 11, sunflower)))


def fireworks():
    def bloom(colour):
        return glow(0, 0, 90, colour=colour, opacity=0.5) + around(
            16, fill(paths.tapered("M0-16V-70", 6), lighter(colour)), motifs.sparkle(0, -82, 8),
            at(0, 0, fill(circle(0, -52, 3), WHITE), rotate=11))

    houses = (shape(rect(x, 440 - height, 66, height), "#54449e", gloss=0)
              + join(fill(rect(x + dx, y, 12, 16, 3), "#ffe58f") for dx in (14, 40)
                     for y in range(454 - height, 420, 32))
              for x in range(-10, WIDTH, 70) for height in [80 + x * 37 % 90])
    blooms = ((104, 120, PINK, 1.1), (660, 100, GOLD, 1), (380, 56, MINT, 0.6), (700, 250, BLUE, 0.55))
    return join(_starry(), (at(x, y, bloom(colour), scale=size) for x, y, colour, size in blooms), houses,
                _water(440, "#5a58b8"),
                room.floor(WOOD, "boards", 530, WIDTH))


def lantern_party():
    def lantern(colour):
        return join(glow(0, 36, 56, colour="#fff3c4", opacity=0.6),
                    shape(ellipse(0, 36, 28, 26), lighter(colour, 0.25), stroke(ellipse(0, 36, 13, 26), WHITE, 2, 0.6)),
                    furniture.gilt(rect(-10, 2, 20, 9, 3) + rect(-10, 60, 20, 8, 3)))

    return join(_sky(("#5b4aa8", "#f7a3c4"), 0), _meadow("#5fae8f"),
                _both_sides(at(30, 480, _tree("#4f9f86"), scale=0.85)), _hanging(30, 9, lantern),
                at(96, 600, furniture.round_table(PINK, 140, 100), at(0, -98, furniture.cake(), scale=0.8)),
                at(684, 606, furniture.balloons(), scale=0.85))


PLACES = (rose_arch, beach, castle, ballroom, cherry_blossom, moonlight, snow, rainbow, stained_glass, boat, autumn,
          hot_air_balloons, sunflowers, fireworks, lantern_party)
