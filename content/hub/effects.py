"""The particle files that only the hub plays."""

from lib import motifs, particles
from lib.palette import BLUSH, GOLD, LILAC, PINK, ROSE, SKY, WHITE

CARD_TRAIL = "particles/endLongStar.plist"
WINDOW_SMALL = "particles/mainDressS.plist"
WINDOW_BIG = "particles/mainDressB.plist"


def build(pack):
    sparkle = dict(picture=particles.SPARKLE, colors=particles.SHINE)
    named = {
        "starjingzhi001": particles.burst(burst=10, speed=(120, 300), size=(14, 28)),
        "dianji001": particles.burst(**sparkle, burst=8, speed=(20, 110), size=(36, 70), gravity=(0, 0),
                                     life=(0.3, 0.6)),
        "diamon": particles.burst(picture=motifs.gem(0, 0, 27, WHITE, "diamond"), colors=(SKY, PINK, LILAC), burst=6,
                                  speed=(140, 280), size=(16, 26), gravity=(0, -420)),
        "mainModel001": particles.burst(picture=particles.HEART, colors=(ROSE, PINK, BLUSH, WHITE), burst=46,
                                        radius=(20, 150), speed=(160, 620), gravity=(0, 90), life=(0.9, 1.5),
                                        rotation=(-30, 30), spin=(-50, 50), endScale=0.7),
        "changehair": particles.burst(**sparkle, burst=30, radius=(30, 90), speed=(80, 320), size=(26, 58)),
        "dressmain": particles.twinkle(duration=1.3, burst=14, rate=50, area=(260, 280), size=(30, 70)),
        "iconend": particles.burst(burst=30, colors=(GOLD, PINK, ROSE, WHITE)),
    }
    # A tap on the window dress only restarts emitters that have ended, and may come every 1.5 seconds.
    files = {f"particles/{name}.plist": fields for name, fields in named.items()} | {
        WINDOW_SMALL: particles.twinkle(duration=0.7, rate=60, area=(230, 380), size=(14, 30)),
        WINDOW_BIG: particles.twinkle(duration=0.4, rate=36, area=(200, 340), size=(50, 90)),
        CARD_TRAIL: particles.twinkle(picture=particles.STAR, duration=2.6, rate=7, area=(140, 260), direction=(85, 95),
                                      speed=(50, 130), size=(14, 30), colors=(GOLD, PINK, WHITE)),
    }
    for path, fields in files.items():
        particles.write(pack, path, fields)
