"""What lies on her face: complaints, the warm towel, the oil and the lotions. All of it suits every skin."""

from doll import coverage
from lib import motifs, paths
from lib.palette import GOLD, MINT, ROSE, SKY, WHITE, darker, lighter
from lib.paths import circle, ellipse
from lib.svg import at, clip, cut, fill, flip, glow, join, mirror, radial, shape, soft, stroke

from .customer import terry
from .places import FACE, POURED_AT, TOWEL, file

TOWEL_COLOUR, OIL, ATTAR, MILK = lighter(MINT, 0.5), "#b7dc5a", "#ff8fc0", "#fffdf8"
SPOT_SIZE = 104  # points; much larger than the spot, to forgive a shaky hand
SPOT_RIM = 17  # points from the middle of a fresh spot to the outside of its rim

_BARE = paths.symmetric("M0-94C40-88 80-62 90-6C92 20 90 38 82 58C71 84 30 112 0 112")
_EYE_HOLE = "M15 8C14-16 36-24 54-22C76-20 88-4 88 14C86 36 68 43 52 42C32 41 16 32 15 8Z"
_HOLES = _EYE_HOLE + paths.flipped(_EYE_HOLE) + ellipse(0, 84, 34, 18)
_PATCHES = ((-40, -60), (0, -68), (40, -60), (-60, 58), (60, 58))
# The game lays this grid over the oil.
_OIL_GRID = coverage.Grid(FACE, cell=50, rows=9, fewest=24)


def build(pack):
    films = {"red": _flush(), "coarse": _bumps(), "dry": _flakes(), "dull": _tiredness()}
    for key, colour, extra in (("attar", ATTAR, _petals), ("milk", MILK, _pearls)):
        films |= {f"{key}001": _puddle(colour), f"{key}002": _swirls(colour) + extra(5),
                  f"{key}003": _film(colour, 0.5 if key == "attar" else 0.82) + extra(12)}
    for name, drawing in films.items():
        FACE.picture(pack, file(name), drawing)
    coverage.picture(pack, file("oil002"), _OIL_GRID, _film(OIL, 0.9))

    for number, drawing in enumerate((_wrapped_towel(), _wrapped_towel() + _foam(), _neck_roll()), 1):
        TOWEL.picture(pack, file(f"towel{number:03}"), drawing)
    for name, drawing in (("india001", _spot()), ("india002", _opened_spot())):
        pack.picture(file(name), SPOT_SIZE, SPOT_SIZE, drawing, centred=True)


def _on_bare_skin(*body):
    return clip(_BARE, cut(_HOLES, *body))


def _in_patches(count, mark):
    return _on_bare_skin(at(x + dx, y + dy, mark, rotate=chance * 360, scale=0.7 + chance * 0.6)
                         for seed, (x, y) in enumerate(_PATCHES)
                         for dx, dy, chance in motifs.scatter((-20, -15, 40, 30), count, seed))


def _flush():
    hatching = stroke("M50 52l-4 11M60 52l-4 11M70 52l-4 11", "#e8304a", 1.8, 0.6)
    return clip(_BARE, glow(0, -62, 70, 32, "#ff5a64", 0.36), glow(0, 44, 20, 20, "#ff5a64", 0.36),
                mirror(glow(60, 56, 44, 36, "#ff5a64", 0.52), hatching))


def _bumps():
    return _in_patches(8, fill(circle(0, 0.8, 1.9), "#6a3420", 0.35) + fill(circle(0, 0, 1.3), "#ffe9d6", 0.6))


def _flakes():
    crack = "M-5 0L-1-2L2 1L6-1M-1-2L0-6"
    return _in_patches(4, at(0, 0.8, stroke(crack, "#7a4630", 1, 0.4)) + stroke(crack, WHITE, 1.1, 0.85))


def _tiredness():
    return clip(_BARE, glow(0, 0, 130, 150, "#77709a", 0.16),
                mirror(soft("M28 36Q52 50 76 36", "#5c4a86", 3, 0.3, 7)))


def _film(colour, opacity):
    edge = darker(colour, 0.14)
    sheen = join(fill(paths.tapered(d, 6), WHITE, 0.7) for d in ("M-62-52Q-44-76-14-80", "M-78 46Q-72 64-56 76",
                                                                 "M48 60Q60 58 70 50"))
    return at(0, 0, cut(_HOLES, fill(_BARE, radial(lighter(colour, 0.35), colour, radius=0.62), stroke=edge,
                                     stroke_width=1.4), sheen),
              clip(_BARE, stroke(_HOLES, edge, 1.4)), stroke("M-9 57Q0 65 9 57", darker(colour, 0.3), 1.6),
              opacity=opacity)


def _puddle(colour):
    blob = paths.smooth([(-26, 0), (-16, -13), (4, -15), (24, -8), (26, 6), (14, 12), (9, 25), (1, 14), (-16, 12)],
                        True)
    return at(*POURED_AT, shape(blob, colour, line=1.2, shadow=1.5), shape(circle(-36, 9, 4.5), colour, line=1),
              shape(circle(35, 13, 3.5), colour, line=1))


def _swirls(colour):
    spiral = paths.smooth([paths.polar(2 + turn / 40, turn) for turn in range(0, 720, 40)])
    smear = stroke(spiral, darker(colour, 0.14), 8.5) + stroke(spiral, colour, 7) + stroke(spiral, WHITE, 1.5, 0.7)
    return clip(_BARE, (at(x, y, smear, scale=(1.1, 0.85), opacity=0.85) for x, y in _PATCHES))


def _sprinkled(count, mark):
    return _on_bare_skin(at(_PATCHES[i % 5][0] + dx, _PATCHES[i % 5][1] + dy, mark, rotate=chance * 360)
                         for i, (dx, dy, chance) in enumerate(motifs.scatter((-16, -14, 32, 28), count)))


def _petals(count):
    return _sprinkled(count, shape("M0 7C-10 0-7-9 0-6C7-9 10 0 0 7Z", ROSE, gloss=0, line=0.8))


def _pearls(count):
    return _sprinkled(count, motifs.sparkle(0, 0, 6, lighter(GOLD, 0.2)))


def _wrapped_towel():
    half = ("M-44-108C44-126 116-80 118 4C120 70 84 128-8 152Q-34 156-40 134Q-40 116-22 110C30 104 62 80 72 48"
            "C92 30 94-10 70-26C44-42 10-42-8-44Q-36-66-44-108Z")
    stripes = join(stroke(d, WHITE, 4) for d in ("M-4 106L8 152", "M8 104L21 148"))
    side = terry(half, TOWEL_COLOUR, stroke("M0-78C60-80 104-50 102 10C100 60 70 104 20 124",
                                            darker(TOWEL_COLOUR, 0.15), 1.6), stripes, shadow=3)
    steam = join(soft(f"M{x} {y}q-9-12 0-24t0-24", WHITE, 1.8, 0.85, 5)
                 for x, y in ((-112, -56), (112, -60), (-92, -68)))
    return flip(side) + side + motifs.heart(8, -80, 11, lighter(ROSE, 0.3)) + steam


def _foam():
    ring = paths.along(ellipse(0, 18, 90, 100), 34)
    return join(shape(circle(x + (i * 7 % 5 - 2) * 5, y + (i * 3 % 7 - 3) * 4, 7 + i * 5 % 9), WHITE,
                      paint=radial(WHITE, lighter(SKY, 0.3), centre=(0.35, 0.3), radius=0.8), edge=darker(SKY, 0.12),
                      gloss=0, line=0.9) for i, (x, y, _) in enumerate(ring))


def _neck_roll():
    """The towel stays for the rest of the treatment, so it ends up clear of her face."""
    roll = "M-78 112C-56 138 56 138 78 112C98 112 104 138 92 152C56 190-56 190-92 152C-104 138-98 112-78 112Z"
    stripes = mirror(stroke("M58 120L72 172M68 116L83 164", WHITE, 4))
    return terry(roll, TOWEL_COLOUR, stroke("M-90 134C-50 168 50 168 90 134", darker(TOWEL_COLOUR, 0.15), 1.6), stripes,
                 shadow=3) + motifs.heart(0, 156, 11, lighter(ROSE, 0.3))


def _spot():
    """A small raised red bump: the needle's place. Its pale rim shows it on dark skin; it stays quiet beside the bold
    rings where pieces go, which may wait on her at the same time."""
    return join(glow(0, 0, 25, colour="#ff5a64", opacity=0.5),
                stroke(circle(0, 0, SPOT_RIM - 1.5), lighter(ROSE, 0.75), 3, 0.85),
                shape(circle(0, 1, 10.5), "#f0646c", paint=radial("#ff9a9a", "#d8404f", centre=(0.4, 0.35)), line=1.4,
                      shadow=1.5),
                fill(circle(-2.5, -3, 4), radial(WHITE, "#ffe6b0", centre=(0.4, 0.35))))


def _opened_spot():
    """The same spot, opened: the bump lies flat and its rim turns the mint of the oil that heals it next. It keeps the
    fresh spot's size, so that spots side by side stay apart."""
    rim = circle(0, 0, SPOT_RIM - 2)
    return join(glow(0, 0, 25, colour=MINT, opacity=0.55), fill(rim, lighter(MINT, 0.55), 0.6),
                stroke(rim, darker(MINT, 0.3), 4), stroke(rim, WHITE, 1.6, 0.9),
                fill(circle(0, 0.5, 7), lighter("#f0646c", 0.35), 0.9), fill(circle(0, 0.5, 3.5), "#d2506e"),
                motifs.sparkle(9, -10, 6))
