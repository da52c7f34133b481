"""Hair styles. Each is a back, which hangs behind her body, and a front, which leaves her ears free for earrings."""

from lib import motifs, paths
from lib.palette import GOLD, MINT, PINK, ROSE, WHITE
from lib.svg import at, clip, cut, define, element, flip, group, join, mirror, stroke, tube

from . import geometry as g
from .tresses import Tresses

_HAIRLINE = "M-96 12C-95-20-86-50-66-68C-46-84-18-86 0-80C18-86 46-84 66-68C86-50 95-20 96 12"
_TENDRIL = "M92-20C94 0 86 16 89 38C91 56 80 66 82 80"
_CAP = paths.joined(_HAIRLINE, "M96 12C104 4 109-6 110-20C114-86 70-132 0-132C-70-132-114-86-110-20C-109-6-104 4-96 12")
# Nothing is drawn behind her face: the salon would ask for dye where the player cannot see any hair.
_BEHIND_FACE = paths.transformed(g.FACE, 0, 0, 0.95)


def _side_parting(t):
    return (t.lock("M26-134C84-142 121-86 114-14C112 0 106 8 96 16", "M28-98C40-74 66-66 80-44C90-28 95-6 96 16",
                   (0.36,)) + t.lock("M20-128C-50-130-116-90-112-14C-110 0-104 8-96 16",
                                     "M28-98C12-66-32-62-64-48C-84-36-94-10-96 16", (0.42,), 5)
            + t.lock("M27-134C-40-160-124-108-116-18", "M29-102C-4-88-84-96-116-18", (0.42,), 4))


def _centre_parting(t):
    return mirror(t.lock("M0-130C56-136 116-94 112-14C110 0 104 8 96 16", "M0-98C8-72 48-68 72-48C88-32 95-8 96 16",
                         (0.4,)), t.lock("M0-133C52-154 124-104 115-20", "M0-104C26-94 92-96 115-20", (0.4,), 3))


def _swept_back(t, gather=(0, -134)):
    return t.swept(_CAP, _HAIRLINE, gather)


def _wispy_fringe(t):
    locks = (("M6-124C60-120 92-76 88-22", "M4-116C36-96 56-52 88-22"),
             ("M2-124C44-112 64-76 56-38", "M0-118C14-96 22-58 56-38"))
    return (_centre_parting(t) + mirror(t.lock(*pair, (0.42,), 3) for pair in locks)
            + t.lock("M0-124C-34-106-34-62-8-38", "M0-124C34-104 26-66-8-38", (0.42,), 4))


def _nape(t, half_width, bottom):
    """The shaded hair behind her neck."""
    half = (f"M0-128C80-128 112-70 112-10C112 40 {half_width} {bottom - 90} {half_width} {bottom - 30}"
            f"Q{half_width * 0.7} {bottom} 0 {bottom}")
    return t.mass(paths.symmetric(half), depth=0.42)


def _long_waves(t):
    waves = (("M70 20C60 80 96 110 84 160C74 210 110 250 92 320", 50, 0.26),
             ("M88-50C120 10 92 60 116 112C138 160 108 200 128 250C140 286 130 320 110 340", 52, 0.14),
             ("M70-100C128-60 108 0 126 50C146 100 124 130 146 176C168 224 140 250 152 284Q158 300 170 304", 40, 0.04))
    return (_nape(t, 120, 300) + mirror(t.tress(d, width, 0.6, (0.3, 0.56, 0.8), depth) for d, width, depth in waves),
            _side_parting(t))


def _ballerina_bun(t):
    back = t.bun(0, -160, 58) + _nape(t, 50, 84)
    return back, (_swept_back(t) + motifs.pearls("M-44-125Q0-142 44-125", 5) + mirror(t.wisp(_TENDRIL, 5)))


def _twin_tails(t):
    tail = (t.tress("M100-92C150-70 112 30 126 100C136 150 112 180 122 226", 46, 0.3, (0.3, 0.7), 0.2)
            + t.tress("M96-98C176-118 150 0 148 60C148 120 170 170 140 250", 46, 0.35, (0.22, 0.6), 0.04))
    return (mirror(tail) + _nape(t, 50, 84),
            _wispy_fringe(t) + mirror(motifs.bow(98, -100, 30, ROSE, tails=False, rotate=48)))


def _side_braid(t):
    back = _nape(t, 66, 110) + t.tress("M-96-50C-132 10-112 80-66 140", 56, 0.6, (0.4,), 0.12)
    braid = (t.tress("M-92 292C-98 312-84 328-94 348", 32, 0.4, (0.4,))
             + t.plait("M-66 106C-72 160-94 200-92 286", 58, 0.6)
             + join(motifs.blossom(x, y, size) for x, y, size in ((-92, 300, 14), (-76, 168, 8), (-96, 226, 8))))
    return back, g.behind_chin(braid) + _side_parting(t) + t.wisp(_TENDRIL, 5)


def _blunt_fringe(t):
    outline = "M0-134C-64-134-102-92-90-30Q-70-38-48-40L-45-58L-41-41Q-10-44 22-42L26-60L29-42Q62-40 90-30C102-92 64-134 0-134Z"
    sides = mirror(t.lock("M0-136C70-142 122-92 116-10C114 2 106 8 96 16", "M0-126C50-110 90-70 96 16", (0.42,), 3))
    return (sides + t.mass(outline,
                           t.combed_between("M-4-134C-64-134-102-92-90-30", "M4-134C64-134 102-92 90-30", (0.5,), 11)))


def _sleek_fringe(t):
    sheets = mirror(t.lock("M60-20C90 60 104 200 110 334", "M30 20C50 100 60 200 60 338", (0.35,), 4, 0.26),
                    t.lock("M40-128C110-116 124-50 126 20C128 120 146 220 150 322",
                           "M40-60C80-20 96 40 98 110C100 180 106 260 108 336", (0.36, 0.62), 4, 0.06))
    return _nape(t, 110, 330) + sheets, _blunt_fringe(t)


def _cloud_of_curls(t):
    back = t.curls("M0-186C96-186 164-120 164-30C164 50 120 112 50 118H-50C-120 112-164 50-164-30C-164-120-96-186 0-186", 17, 0.06)
    inner = "M-96 8C-96-30-76-76 0-78C76-76 96-30 96 8"
    ring = paths.joined(paths.scallops(inner, 14, 6), "M96 8C140-20 130-140 0-140C-130-140-140-20-96 8")
    return back, clip(ring, back) + stroke(paths.scallops(inner, 14, 6), t.ink, 2)


def _ringlets(t):
    coils = mirror(t.ringlet("M62 70L66 200", 50, 0.3), t.ringlet("M100 10Q104 120 124 236", 52, 0.14),
                   t.ringlet("M112-16Q134 60 140 150", 50),
                   t.tress("M60-116C116-96 128-50 122 10", 44, 0.5, (0.5,), 0.06))
    return _nape(t, 100, 190) + coils, _centre_parting(t) + motifs.bow(-84, -98, 24, PINK, rotate=-40)


def _glamour_bob(t):
    sides = mirror(t.lock("M50-20C110 20 110 100 40 134", "M20 20L20 128", (), 3, 0.3),
                   t.lock("M40-130C116-120 138-40 140 30C142 96 112 138 62 134",
                          "M40-60C90-30 108 30 102 76C98 104 84 124 62 134", (0.56,), 4, 0.05))
    wave = t.lock("M-30-134C30-160 126-110 118-18C116-2 106 10 96 16", "M-32-98C-20-56 22-66 50-46C70-32 92-30 96 16",
                  (0.3, 0.62), 6)
    return (_nape(t, 108, 128) + sides,
            flip(t.lock("M30-134C86-140 123-86 117-14C114 0 106 8 96 16", "M32-98C42-74 66-66 80-44C90-28 95-6 96 16",
                        (0.36,))) + wave)


def _braided_chignon(t):
    back = _nape(t, 60, 100) + t.bun(78, 96, 54, 0.08) + motifs.posy(126, 116, 26, (WHITE, PINK, WHITE), 110)
    crown = t.plait("M-108-14C-122-90-60-134 0-134C60-134 122-90 108-14", 42, 1)
    return back, _centre_parting(t) + crown + flip(t.wisp(_TENDRIL, 5))


def _high_ponytail(t):
    tail = (t.tress("M30-146C120-180 118-40 116 40C114 120 140 170 112 250", 54, 0.4, (0.3, 0.7), 0.22)
            + t.tress("M14-136C20-206 128-200 140-90C148-10 136 40 148 110C160 176 156 230 132 286", 54, 0.5,
                      (0.16, 0.45, 0.75), 0.02))
    sweep = t.tress("M52-92C10-118-76-96-98-4", 42, 0.05, (0.42,))
    return tail + _nape(t, 50, 84), tube("M-4-136Q18-150 40-132", GOLD, 10, 1.5) + _swept_back(t, (18, -134)) + sweep


def _puffs(t):
    puff = t.curls(paths.circle(96, -122, 60), 14, 0.04)
    return mirror(puff) + _nape(t, 50, 84), _swept_back(t) + mirror(motifs.pearls("M46-124Q84-116 104-78", 5.5, GOLD))


def _flicked_lob(t):
    flicks = mirror(t.tress("M70 20C70 90 70 150 112 172", 50, 0.6, (0.5,), 0.26),
                    t.tress("M70-100C130-60 104 30 110 100C114 150 140 160 162 136", 46, 0.6, (0.4, 0.7), 0.05))
    return _nape(t, 100, 170) + flicks, flip(_side_parting(t))


def _box_braids(t):
    braids = [t.plait(f"M{x} {top}Q{x + 24} 60 {x + 26} {bottom}", 19, 0.8, depth)
              + motifs.pearl(x + 26, bottom + 8, 6, GOLD)
              for x, top, bottom, depth in ((30, 40, 300, 0.3), (48, 20, 310, 0.25), (66, 0, 320, 0.2),
                                            (82, -20, 316, 0.1), (97, -40, 300, 0.05), (110, -50, 276, 0))]
    rows = [t.plait(f"M2 {y}C{reach * 0.55} {y - lift} {reach} {y * 0.66} {reach} {end}", 19, 0.9)
            for y, lift, reach, end in ((-130, 12, 117, -30), (-116, 8, 109, -14), (-102, 2, 101, 0),
                                        (-88, -6, 94, -4))]
    return _nape(t, 110, 280) + mirror(braids), t.mass(_CAP, depth=0.3) + mirror(rows)


def _two_plaits(t):
    plait = (t.tress("M86 256C92 280 80 296 88 318", 28, 0.4, (0.4,))
             + t.plait("M70 100C74 150 88 190 86 250", 46, 0.65) + motifs.bow(86, 262, 20, MINT, tails=False))
    return (_nape(t, 70, 110) + mirror(t.tress("M96-50C126 10 110 70 66 130", 46, 0.6, (0.4,), 0.12)),
            g.behind_chin(mirror(plait)) + _wispy_fringe(t))


def _pixie(t):
    back = _nape(t, 60, 96) + mirror(t.tress("M96-50C116 0 96 50 74 70Q76 88 92 92", 36, 0.7, (0.3,), 0.2))
    locks = (("M40-126C-30-150-112-100-108-40Q-110-24-122-18", 40), ("M42-120C0-116-70-96-86-24", 46),
             ("M44-118C24-100-10-64-50-48", 38), ("M44-116C44-92 30-66 8-54", 26), ("M40-132C30-152 6-156-12-150", 14))
    return back, _side_parting(t) + join(t.tress(d, width, 0.3, (0.4,)) for d, width in locks)


_STYLES = {
    "long waves": _long_waves, "ballerina bun": _ballerina_bun, "twin tails": _twin_tails, "side braid": _side_braid,
    "sleek fringe": _sleek_fringe, "cloud of curls": _cloud_of_curls, "ringlets": _ringlets,
    "glamour bob": _glamour_bob,
    "braided chignon": _braided_chignon, "high ponytail": _high_ponytail, "puffs": _puffs, "flicked lob": _flicked_lob,
    "box braids": _box_braids, "two plaits": _two_plaits, "pixie": _pixie,
}


def _shadow_of(front):
    x, y, width, height = paths.bounds(g.FACE)
    warm = element("feColorMatrix", values="0 0 0 0 .48  0 0 0 0 .2  0 0 0 0 .16  0 0 0 .24 0")
    return group(front, filter=define("filter", warm, element("feGaussianBlur", stdDeviation=3),
                                      filterUnits="userSpaceOnUse", x=x - 10, y=y, width=width + 20, height=height,
                                      color_interpolation_filters="sRGB"))


def draw(style, colour):
    """The (back, front) of the style of that name in items.HAIR_STYLES or items.OWN_HAIRS."""
    back, front = _STYLES[style](Tresses(colour))
    on_her_brow = clip(g.FACE, at(0, 5, _shadow_of(front)))
    return cut(_BEHIND_FACE, back), on_her_brow + front
