"""The theatre of the duels: two podiums under spotlights, between velvet curtains."""

from lib import motifs, paths
from lib.palette import GOLD, LILAC, PEACH, PINK, ROSE, RUBY, VIOLET, WHITE, darker, lighter, mix
from lib.paths import ellipse, rect
from lib.svg import at, fill, glow, ground_shadow, join, linear, metal, mirror, shape, soft, tube
from ui import room

PODIUM_X = 285  # from the middle
PODIUM_Y = 112  # of its top, from the foot of the screen
_HORIZON = 590
_LIGHT = "#fff4c9"


def podium(radius, colour=PINK):
    """A round step whose top is centred on (0, 0)."""
    depth = radius / 6
    front = f"M{-radius} 0V30A{radius} {depth} 0 0 0 {radius} 30V0Z"
    return join(ground_shadow(0, 42, radius + 12, depth), shape(front, colour, gloss=0),
                motifs.pearls(f"M{6 - radius} 22A{radius} {depth} 0 0 0 {radius - 6} 22", 5, _LIGHT, gap=12),
                shape(ellipse(0, 0, radius, depth), WHITE, paint=linear(lighter(colour, 0.5), WHITE), edge=GOLD, line=5,
                      gloss=0))


def _arch_of_bulbs():
    d = "M-190 600V300A190 190 0 0 1 190 300V600"
    bulbs = (glow(x, y, 20, colour=_LIGHT) + motifs.pearl(x, y, 6, _LIGHT) for x, y, _ in paths.along(d, 29))
    return join(fill(d + "Z", linear(mix(VIOLET, ROSE, 0.3), PINK, lighter(PEACH, 0.3))),
                motifs.sparkles((-150, 170, 300, 380), 14, 10), tube(d, GOLD, 18), bulbs)


def _spotlight():
    """It hangs at (0, 0) and shines down."""
    return join(soft("M-18 30L-190 700H190L18 30Z", linear((_LIGHT, 0.7), (_LIGHT, 0.06)), 8),
                shape("M-15-26H15L26 30H-26Z", GOLD, paint=metal(GOLD)), glow(0, 32, 46, colour=_LIGHT),
                shape(ellipse(0, 30, 26, 9), GOLD, paint=WHITE, gloss=0))


def _footlights():
    shell = paths.scallops("M-26 0A26 26 0 0 1 26 0", 5, -4) + "Z"
    return join(shape(rect(-10, 748, room.WIDTH + 20, 30), GOLD, paint=metal(GOLD), gloss=0),
                (at(x, 752, glow(0, -20, 56, 40, _LIGHT, 0.8), shape(shell, GOLD, gloss=0))
                 for x in range(45, room.WIDTH, 114)))


def drawing():
    velvet = darker(VIOLET, 0.28)
    wings = mix(RUBY, ROSE, 0.5)
    stars = (motifs.sparkle(x, y, 4 + 8 * chance, _LIGHT, halo=True)
             for x, y, chance in motifs.scatter((0, 60, room.WIDTH, 480), 70))
    half = join(at(PODIUM_X, 0, _arch_of_bulbs()), at(PODIUM_X, room.HEIGHT - PODIUM_Y, podium(205)),
                at(455, 138, _spotlight(), rotate=20), at(560, 700, room.vase(LILAC)),
                at(910, -6, room.curtain(250, 745, darker(wings, 0.15)), scale=(-1, 1)),
                at(720, -6, room.curtain(240, 700, wings), scale=(-1, 1)))
    side_drapes = mirror(fill(rect(715, 0, 200, 700), room.pleats(darker(wings, 0.25), 5)))
    return join(fill(rect(0, 0, room.WIDTH, _HORIZON), room.pleats(velvet, 44)), stars,
                room.floor(mix(LILAC, PINK, 0.35), "boards", _HORIZON),
                at(room.MIDDLE, 0, side_drapes, mirror(half)), room.swags(wings, drop=50), _footlights())
