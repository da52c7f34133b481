"""The scene's own layout: the stage, the terrace that hides it, and the three offers."""

from economy.bar import level_medal
from lib import motifs
from lib.layout import Layout, layer, mid, sprite
from lib.palette import CREAM, GOLD, MINT, ROSE, WHITE, lighter
from lib.svg import at, join, linear, mirror, shape, stroke, tube
from ui import icons, labels, pieces, room, widgets

from . import scores, stage, styles, terrace

_ICON = "game/ui/match/match003_{:02}.png"
_CARD = (272, 490)
_PITCH = 280  # the game deals the offers from one pile by this much
_COLOURS = (MINT, ROSE, scores.COLOUR)


def _card(colour):
    """A hanging banner."""
    cloth = "M-124-226H124V192Q60 204 0 234Q-60 204-124 192Z"
    field = "M-113-214H113V183Q56 194 0 221Q-56 194-113 183Z"
    return join(shape(cloth, colour, shadow=4, edge=GOLD, line=4),
                shape(field, colour, paint=linear(lighter(colour, 0.55), (0.5, CREAM), CREAM), gloss=0, edge=WHITE),
                tube("M-122-230H122", GOLD, 9), mirror(motifs.pearl(125, -230, 9, GOLD)),
                at(0, 156, widgets.well(216, 56, colour)), motifs.heart(0, 201, 10, colour))


def _offer(pack, number, colour):
    level = pieces.drawn(pack, "levelMedal", (84, 84), level_medal(38), mid(-88, 192),
                         labels.bright(f"levelLimitsLabel{number:03}", "0", mid(0, 2), scores.COLOUR, 30))
    return pieces.drawn(
        pack, f"matchBottom{number:03}", _CARD, _card(colour), mid((number - 2) * _PITCH, -84),
        sprite(f"matchIcon{number:03}", _ICON.format(1), mid(0, 86)), level,
        labels.heading(f"matchLabel{number:03}", "", mid(0, -74), colour, 27, box=(222, 70)),
        labels.body(f"rewardLabel{number:02}", "", mid(0, -116), size=18),
        scores.amount(pack, "coin", f"goldLabel{number:03}", -52, -156, 23),
        scores.amount(pack, "experience", f"levelLabel{number:03}", 52, -156, 23))


def _title():
    """A trophy between garlands."""
    streamer = shape("M30 4C100-22 160 22 250-6L232 20L254 44C170 66 104 24 30 50Z", ROSE,
                     stroke("M30 27C100 1 160 45 232 20", WHITE, 2, 0.7, dash=(5, 7)), shadow=3)
    return join(mirror(streamer, motifs.posy(88, 22, 42), motifs.star(168, 28, 20), motifs.sparkle(130, -30, 13, GOLD)),
                at(0, 0, icons.trophy(), scale=1.2))


def build(pack):
    for number, icon in enumerate(styles.icons(), 1):
        pack.picture(_ICON.format(number), *styles.SIZE, icon, centred=True)

    def backdrop(name, drawing):
        return pack.picture(f"game/p009_match/{name}.png", room.WIDTH, room.HEIGHT, drawing)

    pack.layout("game/json/p102_match.json", Layout(
        sprite("stage", backdrop("stage", stage.drawing())),
        sprite("blackLayer", backdrop("terrace", terrace.drawing())),
        pieces.drawn(pack, "titleLayer", (530, 136), _title(), mid(0, 228)),
        layer("match001", (0, 0), (_offer(pack, number, colour) for number, colour in enumerate(_COLOURS, 1))),
        pieces.corner_buttons("home")))
