"""Coloured icons of the shop's activities, wardrobe and rewards. Each fills about 100 points around (0, 0)."""

from lib import motifs, paths
from lib.palette import (BLUE, GOLD, GREY, INK, LEAF, LILAC, MINT, PINK, ROSE, RUBY, SILVER, SKY, VIOLET, WHITE, WOOD,
                         brighter, darker, lighter, outline)
from lib.paths import circle, ellipse, rect, symmetric
from lib.svg import at, fill, join, linear, metal, mirror, radial, shape, stroke, tube


def _gold(d, *inside, **options):
    return shape(d, GOLD, *inside, paint=metal(GOLD, end=(0.5, 1)), **options)


def _shine(d, width=5):
    return fill(paths.tapered(d, width), WHITE, 0.7)


def coin():
    return join(shape(circle(0, 3, 45), darker(GOLD, 0.2), line=3, gloss=0), _gold(circle(0, -1, 45), line=3),
                shape(circle(0, -1, 33), GOLD, paint=linear(darker(GOLD, 0.1), brighter(GOLD, 0.3)), gloss=0),
                shape(paths.heart(0, 1, 21), brighter(GOLD, 0.75), edge=outline(GOLD), gloss=0),
                motifs.sparkle(-27, -29, 15))


def coins():
    def flat(x, y):
        return (_gold(f"M{x - 27} {y}v9a27 11 0 0 0 54 0v-9Z", gloss=0)
                + shape(ellipse(x, y, 27, 11), brighter(GOLD, 0.4), edge=outline(GOLD), gloss=0))

    return join((flat(-20 + i % 2 * 2, 26 - 12 * i) for i in range(5)), at(19, 17, coin(), scale=0.66))


def experience():
    return motifs.gem(0, 2, 38, VIOLET, "heart", setting=GOLD)


def star(lit=True):
    if lit:
        return motifs.star(0, 3, 47)
    return shape(paths.star(0, 3, 51, inner=0.55, rounding=0.2), "#ecdfea", edge=GREY, line=3, gloss=0)


def bodice(colour=PINK):
    top = symmetric("M0-18C8-34 30-34 31-14C31 4 20 14 19 30Q10 36 0 42")
    return join(mirror(shape("M22-27C34-42 52-26 46-10Q38-4 29-10Z", lighter(colour, 0.4))),
                shape(top, colour, mirror(stroke("M15-22Q18 4 9 36", outline(colour), 1.5, 0.5))),
                motifs.pearls("M0-6V26", 3.4, gap=4))


def skirt(colour=PINK):
    hem = paths.scallops("M-48 32Q0 46 48 32", 5, 6)
    folds = mirror(stroke("M5-28Q12 4 10 39M11-28Q28 0 29 36", outline(colour), 1.5, 0.5))
    return join(shape(paths.joined("M-15-32C-38-18-44 6-48 32", hem, "M48 32C44 6 38-18 15-32"), colour, folds),
                shape(rect(-17, -40, 34, 11, 5), darker(colour, 0.2), gloss=0))


def drape(colour=LILAC):
    half = "M0-32H15C38-18 46 8 50 34Q40 40 36 28Q24 28 24 14Q10 10 11-4Q0-12 0-32Z"
    return at(0, 2, skirt(WHITE), mirror(shape(half, colour)), motifs.bow(0, -33, 19, darker(colour, 0.1)), scale=0.95)


def dress(colour=PINK):
    return join(at(0, 18, skirt(colour), scale=(0.88, 0.72)), at(0, -29, bodice(colour), scale=0.56),
                motifs.bow(0, -8, 14, WHITE if colour != WHITE else PINK))


def shoe(colour=ROSE):
    upper = ("M-36-36C-22-26-6 10 14 16Q20 12 26 15C40 22 50 30 46 35C34 40 10 40 2 35"
             "C-10 26-14 2-38-4C-46-14-42-28-36-36Z")
    return join(shape("M-41-10C-34 6-33 22-34 38H-27C-28 22-26 10-18 4Z", darker(colour, 0.15), gloss=0),
                shape("M-36-36C-18-34 0-2 26 15L12 20L-30-16Z", lighter(GOLD, 0.55), edge=outline(colour), gloss=0),
                shape(upper, colour), motifs.bow(22, 15, 15, WHITE, tails=False, rotate=20))


def tiara():
    crown = symmetric("M0-34Q6-10 15-6Q24-8 27-22Q30-4 37-2Q44-4 47-10L40 30Q22 21 0 21")
    return join(_gold(crown, stroke("M-42 21Q0 3 42 21", outline(GOLD), 1.5)), motifs.pearl(0, -36, 6),
                mirror(motifs.pearl(27, -24, 5), motifs.pearl(46, -13, 4.5), motifs.gem(26, 6, 5, BLUE)),
                motifs.gem(0, -1, 11, ROSE, "diamond"))


def veil():
    def tier(width, bottom, colour):
        hem = paths.scallops(f"M{-width} {bottom}Q0 {bottom + 14} {width} {bottom}", 6, 5)
        sides = f"M-14-38C-30-28 {-width + 8} {bottom - 30} {-width} {bottom}"
        return shape(paths.joined(sides, hem, paths.backwards(paths.flipped(sides))), colour,
                     mirror(stroke(f"M4-34Q{width * 0.3} -10 {width / 3} {bottom + 6}", outline(LILAC), 1.2, 0.5)),
                     edge=outline(LILAC))

    return tier(44, 36, lighter(LILAC, 0.65)) + tier(34, 6, WHITE) + motifs.posy(0, -36, 33)


def glove(colour=LILAC):
    hand = ("M-14 44L-11 12C-18 6-24-2-30-12C-32-19-24-21-21-15L-15-7L-17-38C-17-45-9-45-8-38L-6-20L-5-45"
            "C-5-52 4-52 4-45L4-20L8-41C9-47 17-46 16-39L13-17L19-31C21-36 28-34 26-28C22-10 20 2 13 12L17 44Z")
    return at(0, 1, shape(hand, colour), motifs.lace("M-17 41H20", 6.2), motifs.bow(1, 14, 16, WHITE), rotate=14,
              scale=0.96)


def earrings():
    return mirror(stroke("M24-30V-6", outline(GOLD), 4), stroke("M24-30V-6", GOLD, 2), motifs.pearl(24, -34, 9),
                  motifs.pearl(24, -17, 4.5, GOLD), motifs.gem(24, 16, 22, BLUE, "drop", setting=GOLD))


def necklace():
    return join(motifs.pearls("M-26-40C-52-14-30 16 0 16S52-14 26-40", 6.5),
                motifs.gem(0, 29, 15, ROSE, "heart", setting=GOLD))


def bouquet():
    return join((tube(f"M{-x} 0L{x} 45", LEAF, 3.5, 1.2) for x in (-9, 0, 9)),
                mirror(motifs.leaf(6, -6, 44, 100), motifs.leaf(6, -12, 44, 44)), motifs.rose(0, -30, 17, "#fff3f6"),
                motifs.rose(-20, -11, 17, PINK), motifs.rose(20, -11, 17, LILAC), motifs.rose(0, -5, 18, ROSE),
                motifs.bow(0, 22, 21, PINK))


def spa():
    def petal(angle, colour, size=1):
        return at(0, 24, shape(symmetric("M0-62C22-42 24-14 0 0"), colour), rotate=angle, scale=size)

    return join(shape(ellipse(0, 30, 46, 12), MINT), mirror(petal(72, darker(PINK, 0.1), 0.8), petal(38, PINK, 0.94)),
                petal(0, lighter(PINK, 0.35)), (shape(circle(x, y, r), SKY, line=1.5) for x, y, r in
                                                ((-33, -36, 7), (30, -41, 6), (41, -30, 3.5))))


def hair():
    return at(5, 0, shape("M6 0H28L34 42Q24 50 14 44Z", darker(VIOLET, 0.05)),
              shape(rect(17, 18, 8, 13, 4), PINK, gloss=0),
              shape("M-30-28L-43-33V1L-30-4Z", SILVER),
              shape("M-32-29C-8-36 8-42 22-40A24 24 0 0 1 22 8C8 10-8 4-32-3Z", LILAC),
              shape(circle(20, -16, 14), WHITE, gloss=0), motifs.heart(20, -15, 8),
              stroke("M-49-27h-7M-49-16h-9M-49-5h-7", BLUE, 3), rotate=-8, scale=0.93)


def nail(colour=ROSE):
    return join(_gold(paths.rounded([(-8, -49), (8, -49), (13, -4), (-13, -4)], 4)),
                shape(symmetric("M0-5H14C34-2 36 30 26 42Q24 47 0 47"), lighter(colour, 0.6), gloss=0,
                      edge=outline(colour)),
                shape(symmetric("M0 1H12C28 4 30 28 22 37Q20 40 0 40"), colour, line=0), _shine("M-17 7Q-25 18-19 32"),
                motifs.heart(3, 21, 9, WHITE), motifs.sparkle(34, -20, 11, GOLD))


def makeup():
    compact = join(shape(circle(-18, 16, 29), LILAC), shape(circle(-18, 16, 20), PINK, gloss=0),
                   motifs.blossom(-18, 16, 11, lighter(PINK, 0.5)))
    stick = join(shape("M-10-8V-32Q-9-46 8-50Q11-48 10-40V-8Z", RUBY, _shine("M-5-12V-36", 4)),
                 _gold(rect(-13, -12, 26, 22, 2)),
                 shape(rect(-16, 8, 32, 38, 5), ROSE, _shine("M-9 14V40")), _gold(rect(-17, 6, 34, 7, 3), gloss=0))
    return compact + at(22, 0, stick, rotate=12)


def designer():
    blade = join(shape("M-3 8L-5-20Q-3-42 3-50Q8-20 4 8Z", SILVER, gloss=0),
                 tube("M0 8V16" + ellipse(0, 29, 9, 13), ROSE, 5))
    spool = join(shape(rect(-16, -22, 32, 46, 4), MINT, (stroke(f"M-16 {y}l32-4", outline(MINT), 1.2, 0.6)
                                                       for y in range(-14, 26, 6))),
                 (shape(rect(-22, y, 44, 9, 4), WOOD, gloss=0) for y in (-29, 21)))
    return at(-26, 12, spool, rotate=-8) + at(19, 0, mirror(at(0, 0, blade, rotate=22)), motifs.pearl(0, 0, 4, GOLD),
                                              rotate=10)


def trophy():
    return join(mirror(tube("M26-32C54-38 48-2 18 2", GOLD, 5)), _gold(symmetric("M0 8H7Q4 26 18 33H0")),
                _gold(symmetric("M0-42H30C32-6 20 14 0 15")), _gold(rect(-33, -46, 66, 8, 4), gloss=0),
                shape(rect(-27, 32, 54, 15, 5), ROSE), motifs.heart(0, -16, 14))


def rings():
    return join(tube(circle(-17, 16, 25), SILVER, 7), tube(circle(16, 10, 26), GOLD, 7),
                tube("M7.3 22A25 25 0 0 1-7 39", SILVER, 7, line=0), motifs.gem(16, -29, 17, SKY, setting=GOLD))


def gift():
    band = fill(rect(-8, -30, 16, 80), linear(lighter(GOLD), GOLD), stroke=outline(GOLD), stroke_width=1.5)
    return join(shape(rect(-35, -8, 70, 53, 6), ROSE, band), shape(rect(-41, -22, 82, 20, 6), PINK, band),
                motifs.bow(0, -28, 32, GOLD, tails=False))


def face(mood, colour="#ffdc6e"):
    """A round face: "smile", "love", "laugh", "wink", "wow", "hopeful", "worried" or "sad"."""
    def line(d):
        return stroke(d, INK, 4)

    open_eye = fill(ellipse(17, -6, 6.5, 8.5), INK) + fill(circle(17, -10, 2.7), WHITE)
    shut_eye = line("M9-5Q17-16 25-5")
    smile = line("M-13 15Q0 28 13 15")
    grin = shape("M-17 11Q0 15 17 11C16 37-16 37-17 11Z", darker(RUBY, 0.3), fill(ellipse(0, 30, 11, 8), PINK),
                 edge=INK, gloss=0)
    brows = mirror(stroke("M9-25Q16-20 26-19", INK, 2.5))
    features = {
        "smile": (mirror(open_eye), smile),
        "love": (mirror(motifs.heart(18, -8, 13, RUBY, 10)), grin),
        "laugh": (mirror(shut_eye), grin),
        "wink": (at(-34, 0, shut_eye), open_eye, smile),
        "wow": (mirror(motifs.star(18, -8, 13, ROSE)), grin),
        "hopeful": (mirror(open_eye), brows, line("M-8 18Q0 24 8 18")),
        "worried": (mirror(open_eye), brows, line("M-11 22q4-5 7.5 0t7.5 0t7.5 0")),
        "sad": (mirror(open_eye), brows, line("M-10 24Q0 14 10 24"),
                shape("M27 2C38 16 32 22 27 22S16 16 27 2Z", SKY, line=1.5)),
    }[mood]
    cheek = fill(ellipse(29, 10, 13, 10), radial((ROSE, 0.55), (ROSE, 0)))
    return join(shape(circle(0, 0, 46), colour, mirror(cheek), paint=linear(brighter(colour, 0.6), colour), line=2.5),
                features)


ICONS = {draw.__name__: draw for draw in (
    coin, coins, experience, star, trophy, gift, rings, spa, hair, nail, makeup, designer, dress, shoe, tiara, veil,
    glove, earrings, necklace, bouquet, bodice, skirt, drape)}
