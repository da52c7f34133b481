"""The particle files that more than one screen plays. The constants are for emitters placed in layouts."""

from lib import motifs, particles
from lib.palette import BLUSH, GOLD, LILAC, PINK, ROSE, WHITE
from lib.svg import at

from . import icons

TWINKLE = "particles/twinkle.plist"  # endless, over 200 points square; scale the node to suit
CONFETTI = "particles/confetti.plist"  # endless, falling from a line 700 wide
CHANGE = "particles/change.plist"  # one puff of sparkles, for an item put on
FIREWORK = "particles/firework.plist"  # one bloom

_OWN_COLOURS = [WHITE]
_ROSY = (WHITE, GOLD, PINK, ROSE, LILAC)


def build(pack):
    coin = dict(picture=at(0, 0, icons.coin(), scale=0.6), colors=_OWN_COLOURS, glow=0)
    jewel = dict(picture=at(0, 0, icons.experience(), scale=0.6), colors=_OWN_COLOURS, glow=0)
    stream = dict(rate=40, size=(30, 50), endScale=0.5, speed=(30, 130), life=(0.5, 0.8), fadeOut=0.3)
    named = {
        "star": particles.burst(picture=motifs.star(0, 1, 29), colors=_OWN_COLOURS, burst=18),
        "buycoin": particles.fountain(**coin, duration=1, rate=26, size=(30, 46), speed=(320, 520)),
        "getGold001": particles.trail(**coin, **stream),
        "getEXP001": particles.trail(**jewel, **stream),
        "spaSZ001": particles.trail(),
        "done001": particles.burst(picture=particles.SPARKLE, colors=particles.SHINE, burst=20, radius=(36, 48),
                                   speed=(90, 260),
                                   size=(26, 52), gravity=(0, 0)),
        "head": particles.burst(picture=motifs.heart(0, 0, 28, PINK), colors=_OWN_COLOURS, burst=10, radius=(30, 60),
                                speed=(120, 320), gravity=(0, 120), rotation=(-25, 25), spin=(-30, 30), size=(20, 36)),
        # Tall and rising, because it is played both at a figure's middle and at her feet.
        "changedress01": particles.twinkle(duration=0.6, burst=30, rate=150, area=(300, 620), direction=(80, 100),
                                           speed=(120, 480), size=(30, 76), colors=_ROSY, fadeIn=0.15),
        "diyfinish": particles.firework(picture=particles.HEART, burst=130, speed=(250, 1700), size=(22, 50),
                                        life=(1.2, 1.9),
                                        endScale=0.7, rotation=(-30, 30), colors=(*particles.PARTY, BLUSH), glow=0),
    }
    files = {f"particles/{name}.plist": fields for name, fields in named.items()} | {
        TWINKLE: particles.twinkle(),
        CHANGE: particles.burst(picture=particles.SPARKLE, colors=_ROSY, size=(28, 60), radius=(10, 50)),
        FIREWORK: particles.firework(),
        CONFETTI: dict(picture=particles.CONFETTI, rate=22, area=(700, 20), life=(2.6, 3.6), direction=(250, 290),
                       speed=(90, 190),
                       gravity=(0, -30), size=(16, 28), rotation=(0, 360), spin=(-240, 240), colors=particles.PARTY,
                       fadeIn=0.05,
                       fadeOut=0.25),
    }
    for path, fields in files.items():
        particles.write(pack, path, fields)
