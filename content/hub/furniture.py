"""What furnishes the boutique. A thing stands on (0, 0) unless it says otherwise."""

import items
from doll import geometry as g
from lib import motifs, paths
from lib.palette import CREAM, GOLD, LILAC, MINT, PINK, ROSE, SKY, WHITE, darker, lighter, outline
from lib.paths import circle, ellipse, rect, symmetric
from lib.svg import at, clip, fill, glow, ground_shadow, join, metal, mirror, shape, stroke, tube
from ui import icons, room
from wardrobe import form, gowns

ROSES = (ROSE, PINK, "#fff3f6")


def gilt(d, *inside):
    return shape(d, GOLD, *inside, paint=metal(GOLD, end=(0.5, 1)), gloss=0, line=1.5)


def legs(half_width, height):
    return mirror(tube(f"M{half_width - 8} {-height}C{half_width + 10} {-height * 0.6} {half_width - 12} -14 {half_width} -3",
                       GOLD, 7, 1.5))


def tufts(xs, ys, colour):
    return join(stroke(f"M{x - 9} {y - 9}l18 18m0-18l-18 18", darker(colour, 0.2), 1.5, 0.5) + motifs.pearl(x, y, 3.5)
                for row, y in enumerate(ys) for x in (xs[row % 2::2]))


def sofa(width, colour):
    half = width / 2
    back = symmetric(f"M0-146C{half * 0.3} -172 {half * 0.5} -128 {half - 40} -136Q{half - 12} -132 {half - 18} -50H0")
    return join(ground_shadow(0, 0, half, 11), legs(half - 24, 30), stroke(back, outline(GOLD), 13),
                stroke(back, GOLD, 9),
                shape(back, colour, tufts(range(-120, 121, 30), (-124, -98), colour)),
                mirror(motifs.heart(half - 66, -96, 30, "#fff3f6", 14)),
                shape(rect(14 - half, -72, width - 28, 46, 18), lighter(colour, 0.2)),
                mirror(shape(rect(half - 34, -104, 36, 80, 18), colour)),
                tube(f"M{16 - half} -26H{half - 16}", GOLD, 6, 1.5))


def pouffe(colour, width=96):
    return join(ground_shadow(0, 0, width * 0.55, 8), legs(width / 2 - 12, 34),
                shape(rect(-width / 2, -64, width, 36, 17), colour),
                motifs.lace(f"M{8 - width / 2} -31H{width / 2 - 8}", 8))


def round_table(colour, width=150, height=110):
    half = width / 2
    hem = paths.scallops(f"M{-half - 10} -6Q0 8 {half + 10} -6", 6, 5)
    cloth = paths.joined(f"M{-half} {-height}", hem, f"M{half} {-height}")
    return join(ground_shadow(0, 0, half + 16, 9),
                shape(cloth, colour, paint=room.pleats(lighter(colour, 0.3), 6), gloss=0),
                motifs.lace(f"M{-half} {4 - height}Q0 {22 - height} {half} {4 - height}", 13),
                shape(ellipse(0, -height, half + 2, 13), WHITE, gloss=0))


def cake():
    def tier(half, top, height):
        icing = paths.joined(f"M{-half} {top}", paths.scallops(f"M{-half} {top + 14}H{half}", half // 11, 7),
                             f"M{half} {top}")
        return join(shape(rect(-half, top, 2 * half, height, 9), "#fff6ee", shape(icing, PINK, gloss=0, line=1),
                          edge="#dcb4b8"),
                    motifs.pearls(f"M{4 - half} {top + height - 3}H{half - 4}", 3.5))

    return join(gilt("M-26 0Q-6-6-6-18H6Q6-6 26 0Z"), gilt(rect(-80, -24, 160, 8, 4)), tier(68, -78, 54),
                tier(50, -126, 48),
                tier(32, -168, 42), motifs.posy(-42, -80, 28), motifs.posy(32, -128, 24), motifs.heart(0, -186, 20))


def desk(width=250):
    half = width / 2
    front = rect(8 - half, -150, width - 16, 146, 10)
    flutes = join(stroke(f"M{x} -140V-14", WHITE, 5, 0.45) for x in range(int(24 - half), int(half - 16), 18))
    return join(ground_shadow(0, 0, half + 10, 11), shape(front, PINK, flutes, gloss=0),
                gilt(rect(-half, -14, width, 14, 6)),
                shape(ellipse(0, -78, 50, 42), CREAM, gloss=0), tube(ellipse(0, -78, 50, 42), GOLD, 5, 1.2),
                at(0, -80, icons.tiara(), scale=0.7), shape(rect(-half - 6, -166, width + 12, 22, 10), WHITE, shadow=3))


def hat_box(width, height, colour):
    stripes = join(stroke(f"M{x} 0V{-height}", WHITE, 7, 0.55) for x in range(-60, 61, 20))
    return join(shape(rect(-width / 2, -height, width, height, 6), colour, stripes, gloss=0),
                shape(rect(-width / 2 - 4, -height - 2, width + 8, 15, 5), darker(colour, 0.08), gloss=0))


def parcels():
    return join(ground_shadow(0, 0, 60, 7), hat_box(104, 58, LILAC), at(-4, -60, hat_box(82, 46, MINT)),
                at(2, -108, hat_box(58, 36, PINK)), motifs.bow(2, -152, 24, GOLD, tails=False))


def balloons():
    bunch = ((-40, -300, LILAC, -14), (42, -290, GOLD, 14), (0, -350, PINK, 0), (-2, -256, ROSE, -3))
    return join((stroke(f"M0-30Q{x * 0.2} -140 {x} {y + 30}", "#c9a0b8", 1.5) for x, y, *_ in bunch),
                (motifs.heart(x, y, 42, colour, turn) for x, y, colour, turn in bunch), ground_shadow(0, 0, 30),
                at(0, -26, icons.gift(), scale=0.56))


def sconce():
    """A wall lamp, about its plate."""
    return join(glow(0, -34, 62, colour="#fff3c4"), gilt(ellipse(0, 18, 9, 20)), tube("M0 20V-14", GOLD, 5, 1.2),
                shape("M-12-52H12L22-16Q0-8-22-16Z", "#fff1d0", gloss=0, line=1.5), motifs.lace("M-21-15H21", 4),
                motifs.gem(0, 48, 8, SKY, "drop"))


def clock():
    """About its middle."""
    hours = join(fill(circle(*paths.polar(29, 30 * i), 2.4), ROSE) for i in range(12))
    return join(room.gilt_frame(circle(0, 0, 44), fill(circle(0, 0, 44), CREAM)), hours,
                stroke("M-14-10L0 0L17-19", darker(ROSE, 0.5), 3.5), motifs.heart(0, 0, 5),
                motifs.bow(0, -52, 26, ROSE))


def garland(d, pitch=46, colours=ROSES, size=15):
    stops = paths.along(d, round(paths.length(d) / pitch) + 1)
    return join((motifs.leaf(x, y, size * 2.3, heading + turn) for x, y, heading in stops for turn in (62, 118, 262)),
                (motifs.rose(x, y, size, colours[i % len(colours)], 50 * i) for i, (x, y, _) in enumerate(stops)))


def glazing(width, height):
    """The frame and bars of an arched opening about (0, 0), through which the garden shows."""
    d, half, bottom = room.arch(width, height), width / 2, height / 2
    spring = half - bottom
    fan = "".join(f"M0 {spring}L" + paths.coordinates(paths.polar(half, turn, 0, spring)) for turn in (-45, 45))
    gleam = clip(d, at(0, 0, fill(rect(-width * 0.3, -height, 34, 2 * height)
                                  + rect(-width * 0.3 + 46, -height, 12, 2 * height),
                                  WHITE, 0.22), rotate=22))
    return join(gleam, tube(f"M0 {-bottom}V{bottom}M{-half} {spring}H{half}M{-half} {(spring + bottom) / 2}H{half}"
                            + fan,
                            WHITE, 5, 1), tube(d, WHITE, 15, 1.5))


def curtained(width, height, colour):
    left, top = -width / 2 - 50, -height / 2 - 24
    return join(glazing(width, height),
                shape(rect(-width / 2 - 20, height / 2 - 4, width + 40, 18, 7), WHITE, shadow=4),
                mirror(at(left, top, room.curtain(width * 0.22 + 44, height + 120, colour))),
                tube(f"M{left - 10} {top}H{10 - left}", GOLD, 8, 1.5), mirror(motifs.pearl(left - 16, top, 11, GOLD)))


def door(width, height):
    """Glazed double doors about (0, 0)."""
    half, bottom = width / 2, height / 2
    leaf = join(shape(rect(0, bottom - 120, half, 120), lighter(MINT, 0.45), gloss=0),
                shape(rect(20, bottom - 98, half - 42, 74, 8), lighter(MINT, 0.7), gloss=0, edge=MINT),
                tube(f"M16 {bottom - 190}q16 26 0 52", GOLD, 6, 1.2))
    return join(glazing(width, height), mirror(leaf), tube(f"M0 {half - bottom}V{bottom}", WHITE, 10, 1.5),
                tube(room.arch(width, height), WHITE, 18, 1.5),
                garland(f"M{-half - 8} 20V{half - bottom}A{half + 8} {half + 8} 0 0 1 {half + 8} {half - bottom}V20"))


def on_floor(height, *drawing):
    """A drawing in doll units, `height` from the floor to the top of the dress form."""
    return at(0, 0, at(0, -g.FLOOR_Y, *drawing), scale=height / (g.FLOOR_Y - 60))


def gown(number, height):
    """One of items.DRESSES on the dress form."""
    dress = gowns.draw(items.DRESSES[number - 1])
    return on_floor(height, form.dressed(dress.front, dress.back))


def hung_gown(number, height):
    dress = gowns.draw(items.DRESSES[number - 1])
    return on_floor(height, dress.back, tube("M-100 186L0 136L100 186ZM0 136V60", GOLD, 12, 4), dress.front)
