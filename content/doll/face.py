"""Eyes, lips and make-up. All eyes share one upper lid, so that one liner and one set of lashes fit them all."""

from lib import motifs, paths
from lib.palette import WHITE, darker, lighter, mix
from lib.svg import at, clip, fill, flip, glow, join, linear, mirror, radial, soft, stroke

from . import geometry as g
from .tones import brighter

LASH = "#35202e"
LINER = "#24142a"
BROW = "#4f2e28"

_LID = "M21 20C22 0 36-11 52-11C67-11 78-1 82 12"
_LOWER_LIDS = {
    "round": "M82 12C79 28 66 36 51 36C37 36 26 31 21 20",
    "soft": "M82 12C78 26 65 33 51 33C38 33 27 29 21 20",
    "almond": "M82 12C75 24 64 30 51 30C39 30 28 27 21 20",
}
_BROWS = {
    "arched": "M25-31C40-41 62-46 82-28",
    "gentle": "M25-35C42-44 64-41 81-27",
    "level": "M25-33C44-39 64-40 82-31",
}
# eye: (lower lid, brow, the shape of its highlight)
_LOOKS = {
    "warm brown": ("soft", "gentle", None), "ocean blue": ("round", "arched", None),
    "forest green": ("soft", "level", "ring"), "starry violet": ("almond", "arched", "star"),
    "honey amber": ("almond", "gentle", "ring"), "sweetheart pink": ("round", "gentle", "heart"),
}


def _narrowed(*body):
    """Lids, lashes and shadow are drawn wide open and then relaxed together."""
    return at(0, 3, *body, scale=(0.975, 0.87))


def _iris(colour, mark):
    rays = "".join(paths.polygon([paths.polar(11, a), paths.polar(17, a)], closed=False) for a in range(100, 270, 20))
    highlight = {"star": paths.star(-7, -6, 8.5), "heart": paths.heart(-7, -6, 7)}.get(mark, paths.circle(-7, -7, 5.6))
    return join(
        fill(paths.ellipse(0, 0, 19.5, 22), linear(darker(colour, 0.85), (0.55, colour), brighter(colour, 0.18)),
             stroke=darker(colour, 0.8), stroke_width=1.8),
        glow(0, 13, 14, 8, brighter(colour, 0.32), 0.8), stroke(rays, darker(colour, 0.3), 0.9, 0.35),
        mark == "ring" and stroke(paths.ellipse(0, -1, 11.5, 13.5), "#ffe08a", 2.2, 0.6),
        fill(paths.ellipse(0, -1, 9, 11), mix("#1c1424", colour, 0.1)),
        fill(highlight, WHITE), fill(paths.circle(8, 9, 2.6), WHITE, 0.9), fill(paths.circle(10.5, 2, 1.2), WHITE, 0.8))


def _brow(kind):
    return at(-1, 4, fill(paths.tapered(_BROWS[kind], 5, 0.65, 0.08), BROW, 0.92))


def _eye(item, way):
    lower, brow, mark = _LOOKS[item.name]
    opening = paths.joined(_LID, _LOWER_LIDS[lower])
    iris = at(50, 11, _iris(item.colour, mark), scale=(way * 1.02, 1.1))  # both eyes catch the same light
    return _brow(brow) + _narrowed(
        fill(opening, WHITE), clip(opening, iris, stroke(_LID, "#5b3a68", 13, 0.2)),
        fill(paths.tapered(_LOWER_LIDS[lower], 1.8, 1, 0.2), "#74444c", 0.85),
        fill("M19.5 22C19-2 35-14 52-14C68-14 80-4 85 10L81 15C76 1 66-7.5 52-7.5C37-7.5 24 2 19.5 22Z", LASH),
        fill(paths.tapered("M27-7C38-21 62-24 77-10", 1.6), "#7a4038", 0.35))


def eye(item):
    """One open eye and its brow, around geometry.EYE."""
    return _eye(item, 1)


def eyes(item):
    """Both eyes and brows; `item` is one of items.EYES."""
    return _eye(item, 1) + flip(_eye(item, -1))


def _lashes(*curves, width):
    return join(fill(paths.tapered(curve, width * 0.7, 1.4, 0), LASH) for curve in curves)


def closed_eyes():
    """Resting eyes with their brows, for the spa."""
    return mirror(fill(paths.tapered("M22 16C34 32 66 33 82 12", 4.4, 0.3, 0.6), LASH),
                  _lashes("M77 18Q84 22 90 20", "M70 23Q75 30 82 30", "M61 26Q64 33 70 36", "M51 27Q52 34 56 37",
                          width=3), _brow("gentle"))


def own_lashes():
    return mirror(_narrowed(_lashes("M80 8Q87 9 92 2", "M75-2Q83-2 87-9", width=3.6)))


def mascara():
    return mirror(_narrowed(_lashes("M80 8Q90 9 96-2", "M75-2Q86-2 91-15", "M68-8Q78-10 81-22", "M59-11Q68-14 70-25",
                                    "M50-12Q57-15 58-24", width=3.2),
                            _lashes("M78 19Q82 23 86 23", "M73 24Q76 29 80 30", width=1.6)))


def liner():
    wing = "M19 22C18-3 34-15.5 52-15.5C67-15.5 77-7 83 2Q90 3 97-2Q93 12 81 16C76 1 66-8 52-8C37-8 24 2 19 22Z"
    return mirror(_narrowed(fill(wing, LINER), fill(paths.tapered("M82 12C79 20 74 25 66 29", 2, 1.3, 0), LINER)))


def blusher():
    x, y = g.CHEEK
    rouge = radial(("#ff5c86", 0.5), (0.5, "#ff6f93", 0.29), ("#ff7f98", 0))
    return clip(g.FACE, mirror(fill(paths.ellipse(x - 2, y - 1, 29, 20), rouge),
                               fill(paths.ellipse(x + 2, y - 7, 3.4, 2.2), WHITE, 0.45)))


_SHADOW_SHAPES = {
    "classic": "M19 14C16-14 36-28 56-27C74-26 86-14 88 6L80 10Q52-20 22 16Z",
    "lovely": "M18 14C12-16 34-31 54-31C76-31 90-14 88 10L80 12Q52-20 22 16Z",
    "dark": "M18 16C16-14 36-27 58-27C74-27 86-24 96-20C94 0 88 24 70 34Q84 14 70 0Q44-16 22 18Z",
    "natural": "M20 14C20-12 38-25 58-25C72-25 84-20 93-12Q91 2 82 12Q52-20 22 16Z",
}


def shadow(item):
    """Eye shadow; its shape follows its mood."""
    colours = item.colours if len(item.colours) > 1 else (lighter(item.colour, 0.35), item.colour,
                                                          darker(item.colour, 0.15))
    glitter = item.mood in ("lovely", "classic") and join(
        motifs.sparkle(x, y, size, opacity=0.9) for x, y, size in ((38, -18, 2.6), (64, -22, 3.4), (80, -14, 2.4)))
    return clip(g.FACE, mirror(_narrowed(soft(_SHADOW_SHAPES[item.mood], linear(*colours, end=(1, 0)), 3, 0.85),
                                         glitter)))


def _lips(colour, fullness, gloss):
    top, bottom = 79 - 4.4 * fullness, 88.5 + 9 * fullness
    outline = paths.symmetric(f"M0 {top + 2.6}Q3 {top - 0.6} 7 {top}Q15 {top + 2.6} 26 77C20 {bottom - 8} 12 {bottom} 0 {bottom}")
    smile = paths.symmetric("M0 84Q13 84 24.5 77.8Q14 88.6 0 88.6")
    deep = mix(darker(colour, 0.4), "#a82848", 0.4)
    return join(
        fill(outline, linear(darker(colour, 0.08), (0.5, colour), lighter(colour, 0.1)), stroke=darker(colour, 0.14),
             stroke_width=0.8),
        fill(smile, "#fffaf8", stroke=deep, stroke_width=0.9),
        mirror(fill(paths.tapered("M23 79Q27 77.5 29 73.5", 1.8, 0.6, 0.3), deep)),
        fill(paths.tapered(f"M-10 {bottom - 5.6}Q-3 {bottom - 3.4} 4 {bottom - 4.4}", 2.6), WHITE, gloss),
        gloss > 0.5 and fill(paths.circle(8, bottom - 5.6, 1.1), WHITE, gloss))


def own_lips(item):
    """Her unpainted smile. It lies within every lipstick."""
    return _lips(item.colour, (0.72, 0.85, 1, 0.66, 0.78, 0.95)[item.number - 1], 0.35)


def lipstick(item):
    return _lips(item.colour, 1.1, 0.8)
