"""The dialog that offers more gold: for a video, or from the style competition."""

from lib import motifs
from lib.layout import mid, share
from lib.palette import BLUE, GOLD, LILAC, MINT, ORANGE, SKY, VIOLET, WHITE, darker, lighter
from lib.paths import rect
from lib.svg import at, ground_shadow, join, mirror, radial, shape, tube
from ui import icons, labels, pieces, widgets
from ui.widgets import box

_CARD = (320, 320)
_BUTTON = (270, 96)


def build(pack):
    # The stores differ in who supplies the videos, and in nothing that the player sees.
    for name in ("buyAddGold", "buyAddStepForChinaStore"):
        pack.layout(f"game/json/{name}.json", pieces.dialog(
            pack, (800, 620), _video_offer(pack), _contest_offer(pack), _purse(pack),
            pieces.close_button(pack, "continueButton"), title="gold_tittle"))


def _purse(pack):
    return pieces.well(pack, "purse", (400, 72), share(0.5, 1, 0, -130), labels.body("gold_now", "", mid(-100, 1)),
                       pieces.icon(pack, "coin", "coin", mid(16, 0), size=58),
                       labels.price("gold_nowNumber", "0", mid(116, 1), 38), colour=GOLD)


def _offer(pack, name, dx, colour, drawing, *children):
    card = join(widgets.card(*_CARD, colour), at(0, -50, widgets.burst(200), drawing))
    return pieces.drawn(pack, name, _CARD, card, mid(dx, -32), *children)


def _video_offer(pack):
    button = pieces.pill(
        pack, "getFreeButton", share(0.5, 0, 0, -6), None, "",
        pieces.drawn(pack, "getFree_1", (60, 60), widgets.icon("play", 48, MINT), mid(-82, 4)),
        labels.bright("getFree", "", mid(24, 4), MINT, 28), colour=MINT, size=_BUTTON)
    # Not the button's child, which would be greyed with it.
    waiting = labels.bright("connecting", "", share(0.5, 0, 0, -2), darker(MINT, 0.5), 28, visible=False)
    return _offer(pack, "video", -168, SKY, _television(), pieces.icon(pack, "coins", "coin", mid(-58, -68), size=54),
                  labels.price("plus", "+", mid(-14, -68), 40, edge=WHITE),
                  labels.price("gold_01", "0", mid(-2, -68), 40, edge=WHITE, anchor=(0, 0.5)), button, waiting)


def _contest_offer(pack):
    prize = join(ground_shadow(0, 72, 70), at(0, 0, icons.trophy(), scale=1.5),
                 mirror(at(80, 46, icons.coins(), scale=0.62)), motifs.sparkle(-84, -44, 15),
                 motifs.sparkle(88, -26, 11))
    button = pieces.pill(pack, "getMoreButton", share(0.5, 0, 0, -6), "getMore", sign="next", colour=ORANGE,
                         size=_BUTTON)
    return _offer(pack, "contest", 168, LILAC, prize, labels.heading("gold_03", "", mid(0, -68), VIOLET), button)


def _television():
    screen = shape(box(134, 84, 18), SKY, at(2, 0, widgets.icon("play", 60, BLUE)),
                   paint=radial(lighter(SKY, 0.6), lighter(BLUE, 0.15), radius=0.7), edge=WHITE, line=3, gloss=0)
    aerial = mirror(tube("M4-48L26-72", GOLD, 3, 1.2), motifs.heart(29, -75, 9))
    return at(0, 10, ground_shadow(0, 64, 76), aerial, mirror(shape(rect(38, 44, 16, 20, 6), GOLD, gloss=0)),
              shape(box(162, 108, 28), BLUE), screen, motifs.sparkle(-100, -40, 14), motifs.sparkle(102, 10, 11))
