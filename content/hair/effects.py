"""The salon's particles. The constants are for emitters placed in its layout."""

from lib import motifs, particles
from lib.palette import BLUE, GOLD, LILAC, MINT, PINK, ROSE, WHITE, lighter
from lib.svg import at, stroke

from . import heads

WARM_AIR = "particles/hairDryer.plist"
COMB_SHINE = "particles/hairComb.plist"
CREAM = "particles/hairCream.plist"
SPARKLE = "particles/hairChange.plist"


def build(pack):
    breeze = stroke("M-28 4Q-14-10 0 0T28-4", WHITE, 5)
    files = {
        "particles/shower2.plist": dict(
            picture=at(0, 0, heads.drop(), scale=1.15), colors=[WHITE], rate=150, area=(24, 50), life=(0.45, 0.75),
            direction=(195, 232), speed=(300, 520), gravity=(0, -900), size=(12, 24), rotation=(25, 50), fadeOut=0.3),
        "particles/spaWashBubble.plist": particles.burst(
            picture=particles.BUBBLE, colors=(WHITE, lighter(BLUE), lighter(PINK)), burst=14, life=(1, 1.8),
            speed=(90, 300), drag=2, gravity=(0, 110), size=(20, 52), endScale=1.1, spin=(-20, 20)),
        WARM_AIR: dict(picture=breeze, colors=(WHITE, "#fff0c2", "#ffe0ec"), rate=36, area=(10, 56), life=(0.35, 0.55),
                       direction=(176, 200), speed=(300, 460), size=(36, 60), endScale=1.3, rotation=(-14, 0),
                       fadeIn=0.1, fadeOut=0.5),
        COMB_SHINE: particles.trail(rate=30, area=(110, 20)),
        CREAM: particles.trail(picture=particles.DOT, colors=(WHITE, "#ffe3ef"), rate=26, size=(8, 20), glow=0),
        SPARKLE: particles.burst(picture=particles.SPARKLE, colors=(*particles.SHINE, PINK), burst=40, radius=(90, 170),
                                 size=(30, 70)),
    }
    # The colour brush takes these in turn.
    charms = ((particles.SPARKLE, particles.SHINE), (particles.HEART, (PINK, ROSE)), (particles.STAR, (GOLD, WHITE)),
              (motifs.blossom(0, 0, 28), (WHITE, PINK, LILAC)), (particles.BUBBLE, (BLUE, MINT, LILAC)))
    for number, (picture, colours) in enumerate(charms, 2):
        files[f"particles/hair{number:03}.plist"] = particles.trail(picture=picture, colors=colours, rate=18, glow=0,
                                                                    size=(16, 34), speed=(30, 90), life=(0.6, 1))
    for path, fields in files.items():
        particles.write(pack, path, fields)
