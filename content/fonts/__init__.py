"""The two faces of the game's text, copied from the machine: Quicksand Bold, and what it lacks for Korean and Chinese."""

from lib.layout import FONT

INSTALLED = "/usr/share/fonts/truetype"


def build(pack):
    pack.copy(FONT, f"{INSTALLED}/quicksand/Quicksand-Bold.ttf")
    pack.copy("fonts/wqy-microhei.ttc", f"{INSTALLED}/wqy/wqy-microhei.ttc")
