"""A castle garden on a sunny morning, room.WIDTH wide, with the rose arch that the bride stands under."""

from lib import motifs, paths
from lib.palette import BLUSH, CREAM, GOLD, LEAF, LILAC, PINK, ROSE, VIOLET, WHITE, darker, lighter, mix
from lib.svg import at, fill, glow, join, linear, mirror, shape, soft, stroke, tube
from ui.room import HEIGHT, WIDTH

ARCH_X = 612  # From the picture's left edge.
_BLOOMS = (ROSE, PINK, "#fff3f6", lighter(PINK, 0.3), lighter(LILAC, 0.1))


def drawing():
    return join(_sky(), at(1500, 520, _castle(), scale=0.95), _hills(), _path(),
                [at(x, y, _bush(size, seed)) for seed, (x, y, size) in enumerate(
                    ((250, 600, 120), (60, 640, 150), (920, 596, 80), (1370, 640, 100), (1720, 650, 150)))],
                at(ARCH_X, 0, _arch()), _flower_bed())


def _cloud(x, y, size):
    puffs = "".join(paths.circle(*puff) for puff in ((-62, 8, 30), (-20, -14, 44), (32, -4, 36), (70, 12, 24)))
    return at(x, y, fill(puffs + paths.rect(-70, 6, 146, 32, 16), linear(WHITE, (0.6, WHITE), BLUSH), 0.92), scale=size)


def _sky():
    rainbow = join(stroke(paths.circle(1230, 700, 640 - 20 * i), colour, 20, 0.5)
                   for i, colour in enumerate((PINK, "#ffc9a3", "#fff0a0", "#b5f0d8", "#a9d3f7", LILAC)))
    clouds = ((120, 130, 1.3), (370, 70, 0.8), (880, 60, 0.9), (1520, 110, 1.2), (1730, 260, 0.9), (250, 330, 0.9))
    return join(fill(paths.rect(0, 0, WIDTH, HEIGHT), linear("#a9d6fa", (0.36, "#dcdcfb"), (0.62, "#ffdcec"), CREAM)),
                rainbow, glow(ARCH_X, 330, 420, 400), [_cloud(*cloud) for cloud in clouds],
                motifs.sparkles((40, 20, WIDTH - 80, 420), 34, 11))


def _castle():
    wall, roof = mix(WHITE, LILAC, 0.16), lighter(ROSE, 0.3)

    def opening(x, y, width, height):
        half = width / 2
        return shape(f"M{x - half} {y}V{y - height + half}A{half} {half} 0 0 1 {x + half} {y - height + half}V{y}Z",
                     lighter(VIOLET, 0.4), gloss=0, line=1.5)

    def tower(x, width, height):
        half, top = width / 2, -height
        tip = top - width * 1.35
        return join(shape(paths.rect(x - half, top, width, height + 60), wall, gloss=0, edge=LILAC,
                          paint=linear(WHITE, wall, lighter(LILAC, 0.4), end=(1, 0))),
                    stroke(f"M{x} {tip}v-26", darker(GOLD, 0.1), 2.5),
                    shape(f"M{x} {tip - 26}q14-2 26 7q-12 7-26 7Z", GOLD, gloss=0, line=1),
                    shape(f"M{x - half - 9} {top}Q{x - half / 3} {top - width / 2} {x} {tip}"
                          f"Q{x + half / 3} {top - width / 2} {x + half + 9} {top}"
                          f"Q{x} {top + 12} {x - half - 9} {top}Z",
                          roof, gloss=0),
                    opening(x, top + 56, width * 0.3, 32))

    return join(tower(0, 66, 250), mirror(tower(62, 44, 180)),
                shape(paths.rect(-130, -104, 260, 164), wall, gloss=0, edge=LILAC),
                mirror(tower(134, 54, 130), opening(64, -40, 18, 34)), opening(0, 40, 56, 100),
                motifs.heart(0, -80, 11, PINK))


def _hills():
    def hill(points, colour):
        d = paths.smooth(points) + f"V{HEIGHT}H{points[0][0]}Z"
        return shape(d, colour, paint=linear(lighter(colour, 0.35), colour), edge=darker(colour, 0.1), gloss=0)

    return join(hill([(-10, 470), (300, 500), (700, 540), (1100, 548), (1480, 522), (1810, 540)], "#b9e8cf"),
                hill([(-10, 590), (400, 570), (900, 590), (1400, 610), (1810, 580)], "#8fdcae"))


def _path():
    d = f"M{ARCH_X - 150} 600H{ARCH_X + 150}L{ARCH_X + 400} {HEIGHT + 10}H{ARCH_X - 400}Z"
    return shape(d, PINK, paint=linear(lighter(PINK, 0.6), lighter(ROSE, 0.3)), edge=WHITE, line=6, gloss=0)


def _bush(size, seed):
    crown = paths.scallops(paths.ellipse(0, 0, size, size * 0.55), 13, -size * 0.12) + "Z"
    spots = motifs.scatter((-size * 0.72, -size * 0.42, size * 1.44, size * 0.7), round(size / 14), seed)
    return join(shape(crown, LEAF, gloss=0, shadow=4),
                (motifs.rose(x, y, 11 + 6 * chance, _BLOOMS[i % len(_BLOOMS)], 70 * i)
                 for i, (x, y, chance) in enumerate(spots)))


def _arch():
    bow = "M-226 660V250A226 216 0 0 1 226 250V660"
    drape = "M-4 40C70 60 170 150 206 380C190 470 176 560 184 650H232V250C220 110 120 36-4 40Z"
    folds = "M30 50C120 100 190 200 210 380C200 470 198 560 202 646M90 58C170 120 214 230 216 380"
    spots = paths.along(bow, 47)
    leaves = (motifs.leaf(x, y, 46, heading + way * 50 + 90 * (way + 1) + 17 * (i % 3))
              for i, (x, y, heading) in enumerate(spots) for way in (-1, 1))
    roses = (motifs.rose(x + 9 * (i % 3 - 1), y + 8 * (i % 2), 25 - 4 * (i % 3), _BLOOMS[i % len(_BLOOMS)], 53 * i)
             for i, (x, y, _) in enumerate(spots))
    return join(mirror(soft(paths.ellipse(226, 668, 50, 10), darker(LEAF, 0.5), 5, 0.4),
                       fill(drape, WHITE, 0.66), stroke(folds, lighter(LILAC, 0.3), 2, 0.7)),
                tube(bow, WHITE, 16), leaves, roses)


def _flower_bed():
    def clump(x, y, chance, i):
        colour = (WHITE, PINK, lighter(GOLD, 0.3), LILAC)[i % 4]
        return join(motifs.leaf(x, y + 8, 26, -60), motifs.leaf(x, y + 8, 26, 60),
                    motifs.blossom(x, y, 11 + 7 * chance, colour))

    spots = (spot for spot in motifs.scatter((10, 690, WIDTH - 20, 66), 54) if abs(spot[0] - ARCH_X) > 400)
    return join(clump(*spot, i) for i, spot in enumerate(spots))
