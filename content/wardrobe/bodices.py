"""Everything above the waist: necklines, sleeves, collars and sashes."""

from doll import geometry as g
from lib import motifs, paths
from lib.palette import WHITE
from lib.svg import at, fill, glow, join, mirror, stroke

from .cloth import cloth, crease, gleam, piping, shade, sheen

# Necklines run from her middle to her armpit.
_SHOULDER = "C58 163 86 163 101 179C94 204 86 232 83 256"
SWEETHEART = "M0 276C14 240 58 234 83 258"
STRAIGHT = "M0 254Q50 252 83 256"
PEAKED = "M0 278Q26 262 52 222Q66 250 83 256"
SQUARE = "M0 254Q30 254 54 248L60 165L84 169C80 200 80 232 83 256"
V_NECK = "M0 274Q30 230 48 161L80 167C76 200 78 232 83 256"
BOAT = "M0 198Q46 196 66 164C80 165 92 169 101 179C94 204 86 232 83 256"
ROUND = "M0 186C20 186 34 174 36 154" + _SHOULDER
HALTER = "M0 168Q18 166 27 148L36 156C42 204 60 240 83 258"
_ONE_SHOULDER = "M-83 257C-40 246 16 226 50 161L84 168C80 200 80 232 83 256"

_FLANK = g.side(272, g.WAIST_Y + 6, 3.5)


def line_of(neckline):
    """The whole of a neckline, from left to right, for a trim to follow."""
    return paths.joined(paths.backwards(paths.flipped(neckline)), neckline, closed=False)


def _fitted(d, colour, *inside, under="", **fabric):
    modelling = mirror(glow(38, 284, 34, 30, sheen(colour), 0.6), crease("M14 314Q42 330 70 308", colour, 3),
                       stroke("M42 322Q34 364 26 420", shade(colour), 1.8, 0.6),
                       gleam("M20 318Q16 360 12 410", colour, 14))
    return cloth(d, colour, under, modelling, *inside, **fabric)


def bodice(neckline, colour, *inside, point=8, **options):
    """A fitted bodice that dips `point` below the waist at the front."""
    waist = f"M57 {g.WAIST_Y + 6}Q24 {g.WAIST_Y + 10 + point * 0.25} 0 {g.WAIST_Y + 6 + point}"
    return _fitted(paths.symmetric(paths.joined(neckline, _FLANK, waist, closed=False)), colour, *inside, **options)


def one_shoulder(colour, *inside, **options):
    d = paths.joined(_ONE_SHOULDER, _FLANK, "M57 411Q0 426-57 411", paths.backwards(paths.flipped(_FLANK)))
    return _fitted(d, colour, *inside, **options)


def yoke(colour, *inside):
    """Sheer cloth from the bust to the neck, to go under a strapless bodice."""
    return cloth(g.bodice(ROUND, 300, 2), colour, *inside, sheer=0.5)


def ruching(colour):
    """Folds that cross over the bust."""
    return join(crease(f"M84 {250 + drop}Q10 {290 + drop} -70 {316 + drop}", colour, 4) for drop in range(0, 110, 24))


def lacing(colour, panel, top=276, bottom=410):
    rungs = "".join(f"M-15 {y}L15 {y + 24}M15 {y}L-15 {y + 24}" for y in range(top, bottom - 12, 24))
    return fill(f"M-24 230H24L14 {bottom + 60}H-14Z", panel) + piping(rungs, colour, 3)


def sash(colour, height=26, y=402):
    top, bottom = y - height / 2, y + height / 2
    upper, lower = g.side_x(top) + 5, g.side_x(bottom) + 6
    d = paths.symmetric(f"M0 {top + 6}Q30 {top + 6} {upper} {top}Q{(upper + lower) / 2 - 1} {y} {lower} {bottom}"
                        f"Q30 {bottom + 7} 0 {bottom + 7}")
    return cloth(d, colour, gleam(f"M-54 {y - 3}Q0 {y + 5} 54 {y - 3}", colour, height * 0.4),
                 crease(f"M-54 {y + 4}Q0 {y + 14} 54 {y + 4}", colour, 2.5))


def straps(colour, width=7):
    return mirror(piping("M56 250L66 168", colour, width))


def puffs(colour, cuff, size=1.0, under=""):
    puff = cloth("M0-44C36-66 68-22 56 16C52 32 44 40 38 44Q14 52-10 42C-14 10-10-20 0-44Z", colour, under,
                 gleam("M20-42Q34-6 22 36", colour, 20), crease("M6-36Q2 0 6 44", colour, 4),
                 crease("M28-46Q56-6 32 44", colour, 4))
    swollen = at(91, 258 - 44 * size, puff, scale=size)
    return mirror(swollen, piping("M83 261Q105 270 128 260", cuff, 9))


def flutters(colour, **fabric):
    """Short sleeves that float off the shoulder."""
    d = paths.joined("M76 167C116 160 140 204 162 262", paths.scallops("M162 262Q130 292 84 256", 4, -7),
                     "M84 256L78 210")
    return mirror(cloth(d, colour, (crease(f"M92 178Q{x - 8} 220 {x} 276", colour, 3.5) for x in (104, 124, 144)),
                        **fabric))


def bertha(colour, *inside):
    """A folded band round both arms, below her bare shoulders."""
    d = paths.symmetric("M0 262C40 250 84 226 120 212Q134 234 131 262C90 276 44 296 0 304")
    return cloth(d, colour,
                 mirror(gleam("M4 274Q70 250 124 228", colour, 14), crease("M0 288Q70 268 130 244", colour, 4)),
                 *inside)


def shoulder_frill(colour, trim=None):
    hem = paths.scallops("M-142 274Q0 344 142 274", 10, 9)
    gathers = join(crease(f"M{x * 0.86} {y - 50}L{x} {y}", colour, 3)
                   for x, y, _ in paths.along("M-142 274Q0 344 142 274", 11))
    return cloth(paths.joined("M-122 222Q0 284 122 222", paths.backwards(hem)), colour, gathers,
                 trim and stroke(hem, trim, 12))


def arm_swags(colour, **fabric):
    """Loops of cloth that have slipped from her shoulders."""
    return mirror(cloth("M80 254Q104 254 124 232Q138 262 133 292Q104 300 80 272Z", colour,
                        crease("M82 264Q110 276 130 258", colour, 3.5), **fabric))


def short_sleeves(colour, *inside):
    return mirror(cloth(g.sleeve(0, 3.2, 3), colour, *inside))


def long_sleeves(colour, *inside, cuff=None, start=0, **fabric):
    """They pass the elbow, so they belong over her forearms."""
    return mirror(cloth(g.sleeve(start, g.WRIST, 3), colour, gleam("M108 220Q122 330 118 384", colour, 12), *inside,
                        **fabric),
                  cuff and cloth(g.sleeve(7.55, g.WRIST, 6), cuff))


def hanging_sleeves(colour, lining, trim, *inside, length=720):
    """Sleeves that open at the forearm and hang far below it."""
    outer, inner = g.arm_sides(0, 4.4, 4)[0], g.arm_sides(0, 6.6, 4)[1]
    mouth = f"M70 436C110 470 120 {length - 110} 226 {length}"
    d = paths.joined(outer, f"M141 380C170 450 250 {length - 150} 226 {length}", paths.backwards(mouth),
                     paths.backwards(inner))
    opening = cloth(f"M88 476C70 550 120 {length - 20} 226 {length}L150 500Z", lining)
    return mirror(opening, cloth(d, colour, gleam(f"M112 230Q124 400 206 {length - 90}", colour, 24),
                                 crease(f"M116 400Q140 500 208 {length - 50}", colour), *inside),
                  piping(mouth, trim, 9))


def fan_collar(colour, rim, points=False):
    """A collar that stands behind her neck; it belongs behind her body."""
    half = "M96 190C200 150 206 70 150 24"
    edge = paths.scallops(half, 4, -11 if points else 10)
    ribs = join(stroke(f"M30 170L{x:.0f} {y:.0f}", rim, 3) for x, y, _ in paths.along(half, 5))
    return mirror(cloth(paths.joined(edge, "M150 24Q90 110 10 130L10 190"), colour, ribs), piping(edge, rim, 4))


def round_collar(colour=WHITE):
    return mirror(cloth("M0 190C20 188 32 174 34 152L58 162C76 204 24 240 0 190Z", colour))


def buttons(colour, top=280, bottom=396, radius=5):
    return motifs.pearls(f"M0 {top}V{bottom}", radius, colour, 12)
