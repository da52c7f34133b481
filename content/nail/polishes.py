"""The polishes of items.POLISHES, each on one nail in a finger's own space."""

from lib import motifs, paths
from lib.palette import WHITE, darker, lighter, outline
from lib.svg import fill, glow, join, linear, metal, shape, soft, stroke

from . import geometry as g
from .hand import shine

_WHOLE_NAIL = paths.rect(-32, -90, 64, 132)


def _tips(paint):
    return fill("M-32-12Q0-46 32-12V-90H-32Z", paint)


def _fade(tip, *stops):
    """From the root of the nail to its tip."""
    return fill(_WHOLE_NAIL, linear(*stops, start=(0, g.NAIL_ROOT - 10), end=(0, tip + 10), absolute=True))


def _rainbow(colours, tip):
    band = (g.NAIL_ROOT - max(tip, -70)) / len(colours)
    return join(fill(f"M-32 {g.NAIL_ROOT - i * band + 6}q32-14 64 0V-99H-32Z" if i else _WHOLE_NAIL,
                     darker(colour, 0.1))
                for i, colour in enumerate(colours))


def _specks(count):
    return motifs.scatter((-25, -72, 50, 104), count, 4)


# What each paints over its main colour, from its colours and the y of the nail's tip. The rest are plain.
_PATTERNS = {
    "french tips": lambda colours, tip: _tips(colours[1]),
    "jet with silver tips": lambda colours, tip: _tips(metal(colours[1], end=(1, 0.3))),
    "polka dots": lambda colours, tip: join(fill(paths.circle(x, y, 5), colours[1])
                                            for row, y in enumerate(range(26, -80, -15))
                                            for x in range(-24 + row % 2 * 12, 30, 24)),
    "candy stripes": lambda colours, tip: stroke("".join(f"M-40 {y}l80-56" for y in range(-44, 80, 24)), colours[1], 8),
    "starry night": lambda colours, tip: join(motifs.sparkle(x, y, 3 + 6 * chance, colours[1])
                                              for x, y, chance in _specks(11)),
    "gold glitter": lambda colours, tip: join(
        fill(_WHOLE_NAIL, metal(darker(colours[0], 0.12))),
        (fill(paths.circle(x, y, 1.2 + 1.4 * chance), colours[1] if i % 2 else outline(colours[0]), 0.85)
         for i, (x, y, chance) in enumerate(_specks(60))), motifs.sparkle(11, -24, 11)),
    "ocean fade": lambda colours, tip: _fade(tip, *colours),
    "sunset fade": lambda colours, tip: _fade(tip, colours[0], (0.3, colours[0]), colours[1]),
    "pearl": lambda colours, tip: _fade(tip, colours[1], colours[0], "#e6d4fa", colours[0], colours[1])
    + glow(4, -8, 18, 26),
    "rainbow": _rainbow,
}


def pattern_of(item, tip):
    """What lies over its main colour, on a nail that ends at y = `tip`; None for a plain polish."""
    pattern = _PATTERNS.get(item.name)
    return pattern and pattern(item.colours, tip)


def draw(item, nail_shape):
    nail, tip = g.NAIL_OUTLINES[nail_shape.name]
    return shape(nail, item.colour, pattern_of(item, tip),
                 soft(nail, darker(item.colour, 0.3), 2.5, 0.4, 6), shine(tip),
                 fill(paths.circle(-15, 24, 2.2), WHITE, 0.75),
                 paint=linear(lighter(item.colour, 0.18), item.colour, darker(item.colour, 0.1)), gloss=0, line=2.4)
