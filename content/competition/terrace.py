"""The palace terrace on a starry night, where the offers are made and the winner is crowned."""

from lib import motifs, paths
from lib.palette import GOLD, LEAF, LILAC, MINT, PINK, ROSE, VIOLET, WHITE, darker, lighter, mix
from lib.paths import circle, rect
from lib.svg import at, cut, fill, glow, ground_shadow, join, linear, metal, mirror, shape, stroke, tube
from ui import room

_HORIZON = 590
_LAMPLIGHT = "#ffeaa6"
_STONE = "#e9dcfa"


def _sky():
    stars = (motifs.sparkle(x, y, 3 + 9 * chance ** 2, "#fff6d6", halo=chance > 0.7)
             for x, y, chance in motifs.scatter((0, 10, room.WIDTH, 400), 110))
    moon = glow(0, 0, 110, colour=_LAMPLIGHT, opacity=0.4) + cut(
        circle(20, -12, 38), fill(circle(0, 0, 46), linear("#fffbe0", GOLD)))
    return join(fill(rect(0, 0, room.WIDTH, _HORIZON), linear("#33297c", (0.5, "#7550bd"), "#f3a3cf")), stars,
                at(1310, 140, moon))


def _tower(x, width, top):
    half = width / 2
    roof = f"M{-half - 10} 0Q{-half * 0.3} {-width * 0.5} 0 {-width * 1.35}Q{half * 0.3} {-width * 0.5} {half + 10} 0Z"
    windows = (at(0, y, glow(0, 0, 30, colour=_LAMPLIGHT, opacity=0.5),
                  shape(room.arch(width * 0.32, 40), GOLD, paint=_LAMPLIGHT, gloss=0, line=1.5))
               for y in range(46, _HORIZON - top - 60, 78))
    return at(x, top, shape(rect(-half, 0, width, _HORIZON - top), mix(LILAC, VIOLET, 0.2), gloss=0), windows,
              at(0, -width * 1.35, stroke("M0 4V-26", GOLD, 2.5), fill("M0-26Q14-28 28-18Q14-16 0-10Z", PINK)),
              shape(roof, mix(ROSE, VIOLET, 0.3), gloss=0), motifs.lace(f"M{-half - 6} 1H{half + 6}", 5, _STONE))


def _palace():
    """Its right half."""
    wall = shape(paths.joined("M0 600V410", paths.scallops("M0 410H620", 20, -9), "M620 410V600"),
                 mix(LILAC, VIOLET, 0.4), gloss=0)
    return join(wall, (_tower(*tower) for tower in ((620, 70, 340), (470, 84, 290), (300, 66, 350), (130, 78, 270))))


def _trees():
    night_green = mix(LEAF, "#3c3a8c", 0.5)
    return join(at(x, 560, shape(paths.scallops(circle(0, -size * 0.7, size), 11, -size / 8), night_green, gloss=0),
                   (motifs.blossom(bx, by, 8, PINK)
                    for bx, by, _ in motifs.scatter((-size * 0.7, -size * 1.5, size * 1.4, size), 7, x)))
                for x, size in ((850, 104), (720, 80), (545, 52), (385, 44)))


def _balustrade():
    baluster = paths.symmetric("M0 0H7C3 14 15 30 11 44Q9 52 5 56H9V62H0")
    return join((at(x, 532, shape(baluster, _STONE, gloss=0, line=1.5)) for x in range(190, 920, 34)),
                (shape(rect(160, y, 760, 13, 4), _STONE, gloss=0) for y in (521, 590)),
                (at(x, 0, shape(rect(-20, 506, 40, 98, 5), _STONE, gloss=0), motifs.posy(0, 496, 44))
                 for x in (160, 400, 640, 880)))


def _carpet():
    return join(shape("M-135 590H135L330 775H-330Z", ROSE, paint=linear(darker(ROSE, 0.3), ROSE), gloss=0),
                mirror(stroke("M124 592L306 775", GOLD, 5)))


def _lamp():
    """It stands on (0, 0)."""
    return join(ground_shadow(0, 0, 50), glow(0, -372, 120, colour=_LAMPLIGHT, opacity=0.65),
                tube("M0-20V-336", GOLD, 9), shape("M-32 0Q-10-14-8-52H8Q10-14 32 0Z", GOLD, paint=metal(GOLD)),
                shape("M-18-336L-32-404H32L18-336Z", GOLD, stroke("M-7-336L-12-404M7-336L12-404", GOLD, 2),
                      paint=linear("#fffdf0", _LAMPLIGHT), line=3, gloss=0),
                shape("M-40-402Q-12-412 0-440Q12-412 40-402Z", GOLD, paint=metal(GOLD)), motifs.bow(0, -296, 34))


def _fairy_lights():
    string = "M0-10Q220 120 450 10Q680 150 910 40"
    colours = (_LAMPLIGHT, PINK, lighter(MINT), LILAC)
    return join(stroke(string, LILAC, 2),
                (glow(x, y + 8, 24, colour=colours[i % 4], opacity=0.7) + motifs.pearl(x, y + 8, 7, colours[i % 4])
                 for i, (x, y, _) in enumerate(paths.along(string, 20))))


def drawing():
    floor = fill(rect(0, _HORIZON, room.WIDTH, 200), linear((VIOLET, 0.5), (VIOLET, 0.12)))
    gate = glow(0, 520, 190, colour=_LAMPLIGHT, opacity=0.7) + at(0, 510, shape(
        room.arch(130, 170), GOLD, stroke("M0-90V90", GOLD, 3), paint=linear(WHITE, _LAMPLIGHT), line=6, edge=GOLD))
    return join(_sky(), at(room.MIDDLE, 0, mirror(_palace()), _tower(0, 120, 250), gate, mirror(_trees())),
                room.floor(LILAC, "tiles", _HORIZON), floor,
                at(room.MIDDLE, 0, _carpet(),
                   mirror(_balustrade(), at(590, 716, _lamp()), at(770, 752, room.plant(PINK), scale=0.85),
                          _fairy_lights())))
