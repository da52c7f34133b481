"""The three dialogs with a no and a yes. The signs on their buttons answer for a child who cannot read."""

from lib import motifs
from lib.layout import mid, share
from lib.palette import BLUE, GOLD, MINT, PINK, WHITE
from lib.svg import at, join, mirror
from ui import icons, labels, pieces, widgets


def build(pack):
    pack.layout("game/json/p102_noEntoughLevel.json", _question(
        pack, (680, 420), pieces.drawn(pack, "crest", (280, 130), _crest(), share(0.5, 1, 0, -26)),
        labels.body("laber", "", mid(0, 32), (540, 170), 32)))

    pack.layout("game/json/noGold.json", _question(
        pack, (720, 450), pieces.drawn(pack, "picture", (200, 190), _last_coin(), mid(-200, 26)),
        labels.body("label", "", mid(104, 26), (380, 180)), title="titleLabel"))

    price = pieces.well(pack, "price", (210, 84), mid(0, -10), pieces.icon(pack, "coin", "coin", mid(-58, 0), size=70),
                        labels.price("numLabel", "0", mid(32, 1), 46), colour=GOLD)
    pack.layout("game/json/tryAgain.json", _question(
        pack, (680, 470), labels.body("label", "", mid(0, 86), (540, 90)), price,
        pieces.drawn(pack, "shine", (420, 96), mirror(at(160, 0, _twinkles())), mid(0, -10)), title="titleLabel"))


def _question(pack, size, *children, title=None):
    def answer(number, dx, **look):
        return pieces.pill(pack, f"bottom{number}", share(0.5, 0, dx, 100), f"bottomLaber{number}",
                           size=(250, 96), **look)

    return pieces.dialog(pack, size, *children, answer("01", -132, sign="close"),
                         answer("02", 132, sign="tick", colour=MINT), title=title)


def _twinkles():
    return join(motifs.sparkle(-10, 4, 26, GOLD), motifs.sparkle(22, -22, 14, PINK), motifs.sparkle(24, 26, 10, GOLD))


def _crest():
    return join(mirror(motifs.posy(72, 4, 52, rotate=8)), motifs.bow(0, -2, 58))


def _last_coin():
    """A worried face beside the one coin that is left."""
    return join(widgets.burst(190), at(-10, -8, icons.face("worried"), scale=1.35),
                at(52, 48, icons.coin(), scale=0.66, rotate=14), motifs.sparkle(-74, -62, 12, BLUE),
                motifs.sparkle(72, -54, 14, GOLD), motifs.sparkle(78, 16, 9, WHITE))
