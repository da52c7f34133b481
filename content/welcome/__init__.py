"""The welcome screen: a bride under a rose arch in a castle garden, with the logo and the play button beside her."""

from lib import particles
from lib.layout import SCREEN, Layout, layer, mid, particles as emitter, skeleton, sprite
from lib.palette import BLUSH, PINK, ROSE, WHITE
from lib.svg import shape
from ui import room

from . import bride, garden, title

PLAY_AREA = (520, 300)
PLAY_AT = (890, 190)
LOGO_AT = (890, 520)
BRIDE_EYES_Y = 232  # From the top.


def build(pack):
    petal = shape("M0 26C-30 8-24-24-6-24Q0-24 0-18Q0-24 6-24C24-24 30 8 0 26Z", PINK, gloss=0, line=1.5)
    petals = particles.write(pack, "particles/petals.plist", dict(
        picture=petal, rate=4, area=(1900, 20), life=(9, 11), direction=(235, 265), speed=(70, 110), size=(16, 30),
        rotation=(0, 360), spin=(-70, 70), colors=(WHITE, BLUSH), fadeIn=0.05, fadeOut=0.1))
    particles.write(pack, "particles/play.plist", particles.firework(
        picture=particles.HEART, burst=70, speed=(300, 1100), size=(26, 54), life=(0.8, 1.3), rotation=(-30, 30),
        colors=(ROSE, PINK, WHITE), glow=0))

    pack.layout("game/json/p001_welcome.json", Layout(
        sprite("garden", pack.picture("game/p001_welcome/garden.png", room.WIDTH, room.HEIGHT, garden.drawing()),
               mid()),
        emitter("petals", petals, mid(100, 400)),
        skeleton("bride", bride.skeleton().write(pack, "game/p001_welcome/bride"),
                 mid(garden.ARCH_X - room.WIDTH / 2, SCREEN[1] / 2 - BRIDE_EYES_Y), play="aniIdle", scale=bride.SCALE),
        skeleton("logoSk", title.logo().write(pack, "game/p001_welcome/logo"), LOGO_AT, scale=0.94),
        skeleton("playSk", title.play_button().write(pack, "game/p001_welcome/play"), PLAY_AT),
        layer("playTouchLayer", (PLAY_AT[0] - PLAY_AREA[0] / 2, PLAY_AT[1] - PLAY_AREA[1] / 2), size=PLAY_AREA)))
