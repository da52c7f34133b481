"""What the salon works with, each drawn about (0, 0) unless it says otherwise."""

import math

import items
from doll import body
from lib import motifs, paths
from lib.palette import CREAM, GOLD, INK, MINT, PINK, ROSE, SILVER, WHITE, darker, lighter, outline
from lib.svg import (at, clip, fill, glow, ground_shadow, join, linear, metal, mirror, pattern, radial, shadowed, shape,
                     soft, stroke)
from ui import widgets
from ui.widgets import box

from . import geometry as g, hand, jewels, polishes

# ---- Clipping ----

CLIPPERS_SIZE = (270, 256)
JAWS = (-98, 30)  # where the game cuts
_STEEL = "#c3cbe0"


def clippers(closed):
    """From the side, with the jaws on JAWS and the lever in pink enamel."""
    def steel(d):
        return shape(d, _STEEL, paint=metal(_STEEL), edge=darker(_STEEL, 0.45), gloss=0, line=2.2)

    blade = "M-104 0Q-110 30-80 32L104 17Q116 15 116 0H30L-76 12Q-90 12-96 0Z"
    gap = 0 if closed else 2.4
    lever = join(shape("M-76-7Q-84 4-70 8L-44 10L-30 3Q30 8 92 6Q116 4 116-10Q116-25 92-25Q10-22-76-7Z", ROSE),
                 motifs.heart(88, -10, 10, WHITE), motifs.pearls("M14-7L62-9", 3.4, gap=4))
    tool = join(steel(paths.rect(-70, -46, 13, 84, 6)),
                at(116, 0, at(-116, 0, steel(blade)), rotate=-gap),
                at(116, 0, at(-116, 0, steel(blade), scale=(1, -1)), rotate=gap),
                steel(paths.circle(106, 0, 14)), fill(paths.circle(106, 0, 5), darker(_STEEL, 0.45)),
                at(-64, -40, at(64, 0, lever), rotate=3 if closed else -6), motifs.pearl(-64, -40, 6, GOLD))
    return shadowed(at(0, 0, tool, rotate=-math.degrees(math.atan2(JAWS[1], -JAWS[0]))), dy=5)


def clippers_tray(width, height):
    """A folded towel for the clippers, above a file and some cotton wool."""
    towel = box(width - 70, 220, 40)
    stripes = stroke(f"M{-width} -82H{width}M{-width} 82H{width}", lighter(PINK, 0.3), 9)
    grit = [fill(paths.circle(x, y, 1.3), WHITE, 0.7) for x, y, _ in motifs.scatter((-110, -14, 220, 28), 70)]
    file = shape(box(230, 32, 16), "#c9a6f5", grit, shadow=3)

    def wool(x, y):
        return shape(paths.scallops(paths.circle(x, y, 21), 8, -5) + "Z", WHITE, shadow=2, line=1.4)

    return join(widgets.tray(width, height, MINT),
                at(0, -height * 0.17, shape(towel, CREAM, stripes, edge=PINK, shadow=4)),
                at(0, height * 0.2, file, rotate=-12), wool(-62, height * 0.335), wool(-8, height * 0.35),
                motifs.posy(66, height * 0.33, 44, rotate=-20))


HANGNAIL_SIZE = (110, 180)
_RAGGED_TIPS = (
    "L-24-56L-15-50L-9-70L1-59L12-73L17-55L25-60", "L-26-64L-14-71L-8-54L3-68L11-57L22-66L24-48",
    "L-23-50L-17-72L-5-62L2-74L10-52L18-65L26-54",
)


def hangnail(finger):
    """A nail grown long, ragged and grubby, in a finger's own space."""
    worn, grime = "#f3e2b4", "#a9855a"
    tip = f"M-25-14{_RAGGED_TIPS[finger.number % len(_RAGGED_TIPS)]}L25-14Q0-40-25-14Z"
    specks = [fill(paths.circle(x, y, 1.2 + chance), grime, 0.6)
              for x, y, chance in motifs.scatter((-20, -58, 40, 24), 5, finger.number)]
    return shadowed(shape(tip, worn, soft("M-25-16Q0-42 25-16", grime, 2, 0.8, 7), specks,
                          stroke("M-8-54l3 9l-4 7M11-55l-2 10", grime, 1.4), edge=grime, gloss=0), dy=2, radius=2)


# ---- Shapes ----

THUMBNAIL_SIZE = (190, 190)


def shape_thumbnail(item, chosen):
    """A fingertip with that nail, on a lace mat."""
    window = paths.circle(0, -1, 70)
    finger = body.flesh(paths.rect(-g.TIP_HALF_WIDTH, g.TIP_Y, 2 * g.TIP_HALF_WIDTH, 200, 35), items.SKINS[0])
    nail, _ = g.NAIL_OUTLINES[item.name]
    return join(widgets.doily(188, ROSE if chosen else "#a880ea"),
                clip(window, at(0, 22, finger, hand.filed_nail(item), stroke(nail, ROSE, 2.4), scale=0.98)),
                chosen and (widgets.highlight(window), at(60, 58, widgets.round_button("tick", MINT, 58))))


# ---- Polish ----

BOTTLE_SIZE = (100, 124)
CAP_SIZE = (60, 84)
CAP_Y = -76  # of the cap's middle, on its bottle
APPLIER_SIZE = (104, 190)
APPLIER_Y = -30  # of the picture's middle, in its bottle; the picture spans bottle and cap, for the finger to find
PIVOT_Y = 4  # what the applier turns about. The game paints 31 points from here, just inside the bristles' end.
_BRUSH_END = PIVOT_Y + 34
_FLASKS = {
    items.LOVELY: "M0-26H16C40-34 50-12 44 8C40 26 30 38 22 46H0",
    items.CLASSIC: "M0-28H28Q41-28 41-14V36Q41 46 30 46H0",
    items.NATURAL: "M0-30H14C34-24 45-4 45 14Q45 46 24 46H0",
    items.DARK: "M0-30H22L44-8L36 46H0",
}


def bottle(item):
    """An open flask, shaped by its mood and filled with the very pattern that it paints."""
    flask = paths.symmetric(_FLASKS[item.mood])
    liquid = paths.transformed(flask, 0, 1, 0.88)
    glass = lighter(item.colour, 0.7)
    return join(ground_shadow(0, 47, 40), shape(paths.rect(-13, -46, 26, 22, 4), glass, gloss=0, line=1.6),
                stroke("M-13-39H13M-13-34H13", outline(glass), 1.4),
                shape(flask, glass, edge=outline(item.colour), gloss=0),
                shape(liquid, item.colour, at(0, 16, polishes.pattern_of(item, -58), scale=(1.3, 0.86)), line=0),
                fill(paths.tapered("M-25-13Q-34 4-26 26", 7), WHITE, 0.75))


def cap(item):
    cone = paths.symmetric("M0-38H8Q12-38 13-32L19 32Q19 38 14 38H0")
    return shape(cone, GOLD, fill(paths.rect(-22, 18, 44, 11), item.colour, stroke=outline(GOLD), stroke_width=1.4),
                 stroke("M-6-30L-9 10", WHITE, 3.5, 0.8), paint=metal(GOLD, end=(1, 0)), gloss=0)


def applier(item):
    """The cap with its loaded brush, about the middle of the bottle that it stands in."""
    bristles = paths.symmetric(f"M0 2H5Q12 20 9 {_BRUSH_END - 4}Q5 {_BRUSH_END + 1} 0 {_BRUSH_END + 1}")
    return join(shape(paths.rect(-4, -42, 8, 48, 3), SILVER, gloss=0, line=1.4),
                shape(bristles, item.colour, stroke("M-3 10Q-6 22-4 30", WHITE, 2, 0.7), gloss=0, line=1.6),
                at(0, CAP_Y, cap(item)))


def rack(width, height, shelves, colour):
    """A cabinet with a shelf at each y of `shelves`."""
    inside = box(width - 16, height - 16, 30, 9)
    stripes = pattern(36, 36, fill(paths.rect(0, 0, 18, 36), WHITE, 0.35))

    def shelf(y):
        return join(soft(f"M{-width} {y + 20}H{width}", INK, 5, 0.25, 12),
                    motifs.lace(f"M{-width / 2} {y + 12}h{width}", 9),
                    shape(paths.rect(-width / 2, y - 3, width, 16), GOLD, paint=metal(GOLD), gloss=0, line=1.6))

    return join(shape(box(width - 16, height - 16, 30), WHITE, edge=outline(colour), shadow=3),
                shape(inside, colour, fill(inside, stripes), soft(inside, darker(colour, 0.3), 5, 0.45, 10),
                      map(shelf, shelves), paint=linear(lighter(colour, 0.7), lighter(colour, 0.45)), gloss=0))


CREST_SIZE = (240, 70)


def crest():
    """What crowns a cabinet."""
    return mirror(motifs.pearls("M30 4Q66 20 104 2", 4.5), motifs.rose(104, 2, 11, PINK)) + motifs.posy(0, 0, 44)


# ---- Decorations ----

DISH_SIZE = (108, 108)
STICKER_SIZE = (120, 120)


def dish(item):
    well = paths.circle(0, -1, 42)
    colour = "#b994f2"
    return join(shape(paths.scallops(paths.circle(0, -1, 46), 14, -4) + "Z", WHITE, edge=outline(GOLD), gloss=0,
                      shadow=1.5, line=1.5),
                shape(well, colour, paint=radial(lighter(colour, 0.5), colour, radius=0.6), edge=GOLD, line=3, gloss=0),
                at(0, 2, jewels.decoration(item), scale=1.25))


def sticker(item):
    """A decoration on its way to the nails."""
    return glow(0, 0, 58) + at(0, 4, jewels.decoration(item), scale=1.5)


# ---- Rings ----

RING_BOX_SIZE = (346, 430)
LOOSE_RING_SIZE = (100, 100)
RING_SLOTS = ((-104, -34), (0, -34), (104, -34), (-56, 104), (56, 104))


def ring_box(colour):
    """A jewel case with its lid up, and a slit in its velvet for each of RING_SLOTS."""
    lid = "M-150-104V-160Q-150-206-100-206H100Q150-206 150-160V-104Z"
    satin = paths.transformed(lid, 0, -24, (0.91, 0.84))
    quilting = pattern(30, 30, stroke("M0 0H30V30H0Z", colour, 1.4, 0.4), rotate=45)
    case, velvet = paths.rect(-166, -108, 332, 308, 34), paths.rect(-155, -97, 310, 284, 25)

    def slit(x, y):
        return glow(x, y - 4, 52, opacity=0.4) + stroke(f"M{x - 30} {y + 37}h60", darker(colour, 0.45), 6, 0.7)

    return join(shape(lid, darker(colour, 0.1)),
                shape(satin, CREAM, fill(satin, quilting), edge=GOLD, line=3, gloss=0),
                mirror(motifs.pearls("M34-160Q76-128 122-166", 4.5)), motifs.gem(0, -156, 24, colour, "heart", GOLD),
                shape(case, GOLD, paint=metal(GOLD, end=(0.3, 1)), gloss=0, shadow=3),
                shape(velvet, colour, soft(velvet, darker(colour, 0.4), 6, 0.6, 14),
                      (slit(*slot) for slot in RING_SLOTS), edge=outline(GOLD), gloss=0,
                      paint=radial(lighter(colour, 0.25), darker(colour, 0.08), radius=0.7)),
                stroke(paths.rect(-160.5, -102.5, 321, 295, 30), WHITE, 3.5, 0.85, dash=(0.1, 9)),
                mirror(shape(paths.rect(70, -116, 44, 15, 6), GOLD, paint=metal(GOLD), gloss=0)),
                motifs.bow(0, 190, 24, WHITE, tails=False))
