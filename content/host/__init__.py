"""The waiting card that the hosts show in place of a rewarded video."""

from lib import motifs, paths
from lib.palette import BLUSH, CREAM, GOLD, LILAC, MINT, PINK, ROSE, WHITE, lighter
from lib.svg import at, fill, glow, ground_shadow, linear, mirror, shape, stroke
from ui import room, widgets

# The host writes the title on the ribbon, this far above the card's middle; y runs down here.
TITLE_RIBBON = (800, 110, -262)


def card():
    frame = paths.rect(-380, -285, 760, 570, 56)
    return [
        shape(frame, PINK, line=3, gloss=0.3, shadow=10),
        shape(paths.rect(-360, -265, 720, 530, 42), CREAM, paint=linear(WHITE, CREAM), edge=PINK, gloss=0),
        stroke(paths.rect(-346, -251, 692, 502, 32), PINK, 3, dash="1 11"),
        glow(0, -15, 230, 170, lighter(GOLD, 0.55)),
        ground_shadow(0, 122, 130, 16, 0.22),
        mirror(motifs.posy(-335, 255, 62, rotate=28)),
        at(0, TITLE_RIBBON[2], widgets.ribbon(*TITLE_RIBBON[:2])),
    ]


def backdrop():
    """A room of the shop, behind the card; the hint is written on its floor."""
    return [room.shell(LILAC, "hearts"), room.swags(PINK)]


def present():
    dots = [fill(paths.circle(x, y, 8), WHITE, 0.75)
            for x, y in ((-72, 22), (-44, 58), (-74, 98), (72, 22), (44, 58), (74, 98), (-38, 112), (38, 112))]
    return [
        shape(paths.rect(-102, -20, 204, 150, 16), MINT, *dots, line=3),
        shape(paths.rect(-19, -20, 38, 150), ROSE, gloss=0.3),
        shape(paths.rect(-118, -54, 236, 54, 14), lighter(MINT, 0.2), line=3, shadow=3),
        shape(paths.rect(-22, -54, 44, 54, 4), ROSE, gloss=0.3),
        motifs.bow(0, -72, 84, ROSE, tails=False),
    ]


def sparkles():
    return [
        motifs.star(-190, -60, 26, rotate=-14), motifs.star(205, 35, 21, rotate=18),
        motifs.sparkle(175, -85, 26, GOLD), motifs.sparkle(-215, 45, 22, LILAC),
        motifs.sparkle(-150, 100, 13, GOLD), motifs.sparkle(250, -40, 14, PINK),
        motifs.sparkle(-262, -25, 12, PINK), motifs.sparkle(160, 100, 14, LILAC),
    ]


def build(pack):
    pack.picture("host/room.png", room.WIDTH, room.HEIGHT, *backdrop())
    pack.picture("host/card.png", 880, 680, *card(), centred=True)
    pack.picture("host/present.png", 280, 290, *present(), centred=True)
    pack.picture("host/sparkles.png", 580, 260, *sparkles(), centred=True)
    pack.picture("host/heartEmpty.png", 90, 90, motifs.heart(0, 0, 34, BLUSH), centred=True)
    pack.picture("host/heartFull.png", 90, 90, motifs.heart(0, 0, 34, ROSE), centred=True)
