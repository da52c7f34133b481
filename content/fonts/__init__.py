"""The faces of the game's text, copied from the machine: Quicksand Bold, and for what it lacks a rounded bold Korean
face and a Chinese one."""

from lib.layout import FONT

INSTALLED = "/usr/share/fonts/truetype"


def build(pack):
    pack.copy(FONT, f"{INSTALLED}/quicksand/Quicksand-Bold.ttf")
    pack.copy("fonts/NanumSquareRoundB.ttf", f"{INSTALLED}/nanum/NanumSquareRoundB.ttf")
    pack.copy("fonts/wqy-microhei.ttc", f"{INSTALLED}/wqy/wqy-microhei.ttc")
