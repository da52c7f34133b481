"""The spa's particles, and the numerals of its 3-2-1-go."""

from lib import motifs, particles
from lib.palette import BLUE, GOLD, MINT, ORANGE, PINK, ROSE, SKY, WHITE, darker, lighter
from lib.svg import linear, shadowed, text
from ui import widgets

from .places import file

DRIPS = "particles/spaDrips.plist"
_NUMERAL_SIZE = 420


def build(pack):
    files = {
        "particles/time001.plist": particles.trail(picture=particles.STAR, rate=110, size=(26, 56), radius=(0, 26)),
        "particles/spaFinish001.plist": particles.burst(
            picture=particles.SPARKLE, burst=48, radius=(60, 170), speed=(160, 520), size=(34, 76), life=(0.8, 1.3),
            gravity=(0, 40), colors=(WHITE, GOLD, lighter(GOLD), PINK, lighter(MINT))),
        "particles/spaIndia001.plist": particles.burst(burst=10, speed=(140, 300), size=(14, 28), life=(0.4, 0.6)),
        DRIPS: dict(picture=particles.DOT, rate=9, life=(0.3, 0.45), direction=(255, 285), speed=(10, 40),
                    gravity=(0, -420), size=(10, 15), endScale=0.6, colors=(lighter(MINT, 0.3), lighter(SKY)),
                    fadeOut=0.4),
    }
    for path, fields in files.items():
        particles.write(pack, path, fields)

    for name, words, colour in (("number003", "3", BLUE), ("number002", "2", ORANGE), ("number001", "1", ROSE),
                                ("go", "GO!", MINT)):
        pack.picture(file(name), _NUMERAL_SIZE, _NUMERAL_SIZE, _numeral(words, colour), centred=True)


def _numeral(words, colour):
    size = 300 if len(words) == 1 else 190
    line = (words, 0, size * 0.35, size)
    return (widgets.burst(_NUMERAL_SIZE)
            + shadowed(text(*line, edge=WHITE, edge_width=40), text(*line, edge=darker(colour, 0.3), edge_width=18),
                       text(*line, paint=linear(lighter(colour, 0.55), colour), edge=colour, edge_width=9),
                       dy=8, radius=6)
            + motifs.star(140, -120, 30, rotate=15) + motifs.star(-146, 116, 22, rotate=-12))
