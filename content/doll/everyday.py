"""The clothes and shoes that a customer arrives in."""

from lib import motifs, paths
from lib.palette import GOLD, PINK, RUBY, WHITE, darker, lighter, outline
from lib.svg import fill, join, linear, mirror, pattern, shape, soft, stroke, tube

from . import geometry as g

_STRAPLESS = "M0 272C16 250 56 244 82 258"
_SHOULDER = "C56 164 86 164 100 179C92 204 85 232 83 256"
_ROUND_NECK = "M0 196C22 196 38 180 40 157" + _SHOULDER
_V_NECK = "M0 262L40 157" + _SHOULDER
_LINE = 2.6


def _cloth(d, colour, *inside, weave=None):
    """Fabric rounded by shade at its edges; `weave` is a pattern laid over it."""
    paint = linear(lighter(colour, 0.28), (0.5, colour), darker(colour, 0.08))
    return shape(d, colour, weave and fill(d, weave), soft(d, darker(colour, 0.35), 7, 0.4, 16), *inside, paint=paint,
                 gloss=0, line=_LINE)


def _top(neckline, colour, *inside, bottom=g.WAIST_Y + 6, weave=None):
    seams = mirror(stroke("M44 290Q40 350 30 404", outline(colour), 1.6, 0.4),
                   soft("M26 290Q24 330 18 370", WHITE, 7, 0.3, 14))
    return _cloth(g.bodice(neckline, bottom, 3), colour, seams, *inside, weave=weave)


def _hem(hem, width):
    return f"M{-width} {hem}Q0 {hem + width * 0.26} {width} {hem}"


def _skirt(hem, width, colour, *inside, folds=7, top=g.WAIST_Y, weave=None):
    """A skirt from her waist, or a tier from `top`, to `width` either side at the height `hem`."""
    start = g.side_x(min(top, g.HIP_Y)) + 3
    flank = f"M{start} {top}C{start + 26 + width * 0.16} {top + 50} {width * 0.88} {hem - (hem - top) * 0.45} {width} {hem}"
    edge = paths.scallops(_hem(hem, width), folds, 7) if folds else _hem(hem, width)
    pleats = []
    for x, y, _ in paths.along(_hem(hem, width), folds + 1)[1:-1]:
        fold = f"M{x * start / width * 0.9} {top + 16}Q{x * 0.85} {(top + y) / 2 - 30} {x} {y}"
        pleats.append(fill(paths.tapered(fold, 7, 0, 1.3), darker(colour, 0.4), 0.3))
        pleats.append(fill(paths.transformed(paths.tapered(fold, 10), -11), WHITE, 0.2))
    return _cloth(paths.joined(paths.flipped(flank), edge, paths.backwards(flank)), colour, *inside, pleats,
                  weave=weave)


def _belt(colour, height=22):
    top, bottom = 404 - height / 2, 404 + height / 2
    return shape(paths.symmetric(f"M0 {top + 6}L58 {top}L59 {bottom}Q30 {bottom + 6} 0 {bottom + 6}"), colour, gloss=0)


def _sleeves(end, colour, cuff=None, flare=4, weave=None):
    band = cuff and shape(g.sleeve(end - 0.25, end, 4 + flare), cuff, gloss=0)
    return mirror(_cloth(g.sleeve(0, end, 3, flare), colour, weave=weave), band)


def _puffs(colour, cuff, weave=None):
    puff = _cloth("M90 172C130 160 152 214 130 258Q104 268 80 256C78 224 82 196 90 172Z", colour,
                  stroke("M102 186Q98 220 98 254M116 190Q122 222 114 254", outline(colour), 1.6, 0.5), weave=weave)
    return mirror(puff, tube("M82 259Q104 268 128 259", cuff, 7, 1.5))


def _straps(colour, width=12):
    return mirror(stroke("M58 262L64 167", outline(colour), width + 4), stroke("M58 262L64 167", colour, width))


def _buttons(colour, *heights):
    return join(motifs.pearl(0, y, 6, colour) for y in heights)


def _round_collar(colour):
    return mirror(shape("M0 196C22 194 34 178 36 154L54 163C70 200 22 240 0 196Z", colour, gloss=0))


def _trousers(colour, bottom, ease):
    hips = paths.symmetric(paths.joined(f"M0 {g.WAIST_Y}", g.side(g.WAIST_Y, 620, ease), g.side(620, bottom, ease),
                                        paths.smooth([(max(1, g.leg_edges(y)[0] - ease), y)
                                                      for y in (bottom, 905, 820, 725, 650)]), closed=False))
    return _cloth(hips, colour, stroke("M0 420V650", outline(colour), 2),
                  mirror(soft("M44 620L36 900", WHITE, 8, 0.25, 16)))


def _dots(colour, pitch=30, radius=4.5):
    return pattern(pitch, pitch, fill(paths.circle(pitch / 2, pitch / 2, radius), colour), rotate=45)


def _slip(colour):
    return (_straps(colour, 3) + _skirt(670, 104, colour, folds=0) + _top(_STRAPLESS, colour)
            + motifs.lace(_hem(670, 104), 10))


def _sundress(colour, trim):
    daisies = join(motifs.blossom(x, y, 15, trim, "#f58a3c", 8)
                   for x, y, _ in motifs.scatter((-160, 470, 320, 330), 20))
    return (_straps(colour) + _skirt(800, 182, colour, daisies) + _top(_STRAPLESS, colour) + _belt(trim)
            + mirror(motifs.bow(64, 176, 22, trim)))


def _sailor(colour, navy):
    collar = mirror(shape("M0 262L36 154L92 174Q76 240 0 280Z", navy, stroke("M80 172Q66 230 0 268", WHITE, 3),
                          gloss=0))
    return (_skirt(760, 160, navy, stroke(_hem(732, 160), WHITE, 8), folds=9) + _sleeves(2.4, colour, navy)
            + _top(_V_NECK, colour) + _belt(navy) + collar + motifs.bow(0, 278, 36, RUBY))


def _shift(colour, trim):
    pockets = mirror(shape(paths.rect(42, 580, 44, 16, 6), trim, gloss=0))
    return (_skirt(740, 120, colour, stroke(_hem(730, 120), trim, 26), pockets, folds=0) + _top(_ROUND_NECK, colour)
            + _round_collar(trim) + _belt(darker(colour), 12) + _buttons(trim, 250, 296, 342))


def _gingham(colour, trim):
    checks = pattern(32, 32, fill("M0 0H16V32H0Z", WHITE, 0.4), fill("M0 0H32V16H0Z", WHITE, 0.4))
    return (motifs.lace(_hem(796, 190), 19) + _skirt(790, 190, colour, weave=checks)
            + _top("M0 246H52L58 165L98 178L83 256", colour, weave=checks) + motifs.lace("M-52 246H52", 9)
            + _puffs(colour, trim, checks) + _belt(darker(colour)) + motifs.bow(0, 408, 34, darker(colour)))


def _wrap(colour, trim):
    suns = pattern(56, 56, fill(paths.circle(28, 28, 15), trim), fill(paths.circle(28, 28, 8), "#fff1b0"),
                   fill(paths.star(0, 0, 10, 4) + paths.star(56, 56, 10, 4) + paths.star(0, 56, 10, 4)
                        + paths.star(56, 0, 10, 4), RUBY))
    return (_skirt(900, 140, colour, stroke("M40 410Q30 700-90 916", trim, 10), folds=5, weave=suns)
            + _sleeves(2, colour, flare=18, weave=suns)
            + _top(_V_NECK, colour, stroke("M-42 157L0 264L46 400M42 157L0 264", trim, 14), weave=suns) + _belt(trim)
            + motifs.bow(48, 408, 36, trim))


def _dungarees(denim, shirt):
    stripes = pattern(24, 24, fill("M0 0H24V10H0Z", WHITE, 0.8))
    bib = _cloth("M-48 256H48L56 412H-56Z", denim, stroke("M-26 296H26V330Q0 352-26 330Z", WHITE, 2, 0.8, dash=(5, 5)),
                 motifs.heart(0, 318, 12, PINK))
    straps = mirror(tube("M38 264L58 168", denim, 13, gloss=0), motifs.pearl(38, 268, 7, GOLD))
    return (_sleeves(3, shirt, weave=stripes) + _top(_ROUND_NECK, shirt, weave=stripes)
            + _skirt(710, 122, denim, stroke(_hem(694, 122), WHITE, 2, 0.8, dash=(6, 6)), folds=0) + bib
            + _belt(denim, 16) + straps)


def _jeans(shirt, denim):
    turn_ups = mirror(shape(g.stocking(1020, 1048, 8), lighter(denim, 0.5), gloss=0))
    return (_trousers(denim, 1040, 5) + turn_ups + _sleeves(2.3, shirt, WHITE)
            + _top(_ROUND_NECK, shirt, motifs.star(0, 296, 34, "#ffe37a")) + _belt("#a8683f", 18)
            + motifs.gem(0, 409, 10, GOLD, "square"))


def _cardigan(colour, skirt):
    blouse = fill("M-24 150H24L14 420H-14Z", WHITE) + mirror(stroke("M24 190L14 420", outline(colour), _LINE))
    return (_skirt(770, 156, skirt, folds=12) + _sleeves(3.4, colour, WHITE)
            + _top(_ROUND_NECK, colour, blouse, bottom=440) + _round_collar(WHITE) + motifs.bow(0, 204, 20, skirt)
            + _buttons(GOLD, 270, 314, 358, 402))


def _maxi(colour, trim):
    tiers = join(_skirt(hem, width, lighter(colour, pale), folds=9) + motifs.lace(_hem(hem + 2, width), 12, trim)
                 for hem, width, pale in ((1040, 190, 0), (840, 160, 0.2), (640, 126, 0.4)))
    frill = paths.joined("M-126 232Q0 272 126 232", paths.backwards(paths.scallops("M-136 282Q0 326 136 282", 9, 9)))
    return tiers + _top(_STRAPLESS, colour) + _cloth(frill, trim) + _belt("#a8683f", 14)


def _tunic(colour, trim):
    border = stroke(_hem(772, 126), trim, 30) + stroke(_hem(772, 126), colour, 10, dash=(0.1, 20))
    specks = _dots(trim, 36, 3.6)
    return (_trousers(trim, 1066, 3) + _skirt(790, 126, colour, border, folds=0, weave=specks)
            + _sleeves(3.2, colour, trim, weave=specks)
            + _top(_ROUND_NECK, colour, stroke("M-40 157C-38 210 38 210 40 157M0 200V300", trim, 16), weave=specks)
            + _belt(trim, 8))


def _tennis(colour, trim):
    collar = mirror(shape("M0 222L32 150L60 166L42 218L24 200Z", trim, gloss=0))
    return (_skirt(690, 142, trim, stroke(_hem(668, 142), colour, 12), folds=11)
            + _top("M0 222L38 157" + _SHOULDER, colour) + collar + _buttons(trim, 246, 274) + _belt(PINK, 16))


def _blouse(colour, blouse):
    dots = _dots(colour, 24, 3.6)
    buttons = mirror(motifs.pearl(24, y, 5.5, GOLD) for y in (376, 404))
    return (_skirt(880, 172, colour) + _top(_ROUND_NECK, blouse, weave=dots) + _puffs(blouse, colour, dots)
            + _cloth(paths.symmetric("M0 362L63 354Q54 400 60 424L0 428"), colour) + buttons
            + motifs.bow(0, 202, 30, colour))


def _dressing_gown(colour, trim):
    lapels = tube("M-42 162L0 268", WHITE, 18) + tube("M42 162L0 268L-30 396", WHITE, 18)
    return (_skirt(850, 136, colour, stroke("M-30 410L-44 870" + _hem(846, 136), WHITE, 18), folds=4)
            + _sleeves(3.3, colour, WHITE, 10) + _top(_V_NECK, colour) + lapels + _belt(trim, 18)
            + motifs.bow(-24, 408, 36, trim))


_DRESSES = {
    "plain slip": _slip, "sundress": _sundress, "sailor dress": _sailor, "collared shift": _shift,
    "gingham frock": _gingham,
    "wrap dress": _wrap, "dungaree dress": _dungarees, "tee and jeans": _jeans, "cardigan and pleats": _cardigan,
    "tiered maxi": _maxi, "tunic and leggings": _tunic, "tennis dress": _tennis, "dotted blouse and skirt": _blouse,
    "dressing gown": _dressing_gown,
}


def dress(item):
    """One of items.OWN_DRESSES. Its sleeves end above the elbow, so it is a single picture."""
    return _DRESSES[item.name](*item.colours)


def _flat(colour):
    toe = "M12 1136C12 1180 52 1180 50 1136C62 1170 60 1203 32 1204C8 1203 7 1170 12 1136Z"
    return shape(toe, colour, fill(paths.ellipse(26, 1188, 7, 4), WHITE, 0.5), gloss=0, line=_LINE)


def _sandal(colour):
    return (tube("M11 1184Q32 1220 55 1184", "#c99468", 5)
            + tube("M13 1172Q33 1160 54 1172M32 1164L30 1104M16 1100Q30 1108 44 1100", colour, 5, 1.5)
            + motifs.blossom(33, 1166, 11))


def _trainer(colour, trim):
    return (shape(g.stocking(1110, ease=5), colour, stroke("M4 1190Q32 1214 62 1190", trim, 12), gloss=0, line=_LINE)
            + stroke("M22 1128H40M22 1142H42M23 1156H43", trim, 4))


def _boot(colour):
    return (shape(g.stocking(1050, ease=4), colour, soft("M26 1090V1180", WHITE, 3, 0.4, 7), gloss=0, line=_LINE)
            + shape(g.stocking(1040, 1066, 7), lighter(colour, 0.6), gloss=0))


_SHOES = {
    "flats": lambda c: _flat(c) + motifs.bow(32, 1171, 13, WHITE, tails=False),
    "sandals": _sandal,
    "trainers": _trainer,
    "strap shoes": lambda c: _flat(c) + tube("M13 1140Q31 1132 49 1140", c, 5, 1.5) + motifs.pearl(47, 1139, 4, GOLD),
    "ankle boots": _boot,
}


def shoes(item):
    """A pair from items.OWN_SHOES."""
    return mirror(_SHOES[item.name](*item.colours))
