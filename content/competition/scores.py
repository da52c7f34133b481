"""What the match dialog and the results share: the four mini-games, their score bars and the prize's amounts."""

from hub import games
from lib import motifs
from lib.layout import mid
from lib.palette import GOLD, VIOLET, WHITE, darker
from lib.svg import at, haloed, shape
from ui import labels, pieces, widgets

COLOUR = VIOLET
GAMES = (games.HAIR, games.NAIL, games.MAKEUP, games.DRESSUP)


def track(game, width, height):
    """An empty score bar, with a star at full marks."""
    return shape(widgets.box(width + 8, height + 8, height / 2 + 4), game.colour, paint=WHITE, gloss=0) + at(
        width / 2 + height * 0.55, -1, haloed(motifs.star(0, 0, height * 0.72, GOLD), width=2, colour=WHITE))


def filling(pack, game, width, height, place):
    return pieces.drawn(pack, game.name + "Bar02", (width, height),
                        widgets.bar(width, height, darker(game.colour, 0.18)), place)


def amount(pack, sign, label, x, y, size=27):
    """A coin or a jewel with a number beside it, placed from the parent's middle."""
    return [pieces.icon(pack, sign, sign, mid(x - size, y), size=size + 19),
            labels.body(label, "0", mid(x + 20, y), size=size)]
