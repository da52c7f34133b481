"""The dialogs that end a mini-game and a customer's whole task."""

from lib import motifs, particles
from lib.palette import GOLD, WHITE, lighter

from . import mini_game, task


def build(pack):
    mini_game.build(pack)
    task.build(pack)
    particles.write(pack, "particles/endStar001.plist",
                    particles.burst(picture=motifs.star(0, 1, 29), colors=[WHITE], burst=14, radius=(20, 40)))
    particles.write(pack, "particles/endStar002.plist",
                    particles.burst(picture=particles.SPARKLE, colors=(WHITE, lighter(GOLD)), burst=22, radius=(40, 60),
                                    speed=(80, 300), size=(26, 56), gravity=(0, 0)))
