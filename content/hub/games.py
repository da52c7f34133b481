"""The seven games. Each has one colour and one icon, on its stall in the shop and on the task card alike."""

from typing import NamedTuple

from lib.palette import BLUE, CORAL, GOLD, LILAC, MINT, ROSE, VIOLET


class Game(NamedTuple):
    name: str  # begins the names of its nodes
    icon: str
    colour: str
    sign: str


MAKEUP = Game("makeup", "makeup", CORAL, "makeupSign")
DRESSUP = Game("dressup", "dress", ROSE, "dressupSign")
HAIR = Game("hair", "hair", LILAC, "hairSign")
NAIL = Game("nail", "nail", GOLD, "nailSign")
SPA = Game("spa", "spa", MINT, "spaSign")
DESIGNER = Game("diy", "designer", BLUE, "sign06")
COMPETITION = Game("match", "trophy", VIOLET, "sign07")

TASK = (MAKEUP, DRESSUP, HAIR, NAIL, SPA)  # in the order that they pop onto a new card
