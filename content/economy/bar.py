"""The badges along the top of every screen."""

import shopkeepers
from lib import motifs, paths
from lib.layout import Layout, layer, mid, share, sprite
from lib.palette import CREAM, GOLD, LILAC, MINT, VIOLET, WHITE, darker, lighter, outline
from lib.svg import at, clip, fill, join, linear, radial, shape, stroke, tube
from ui import icons, labels, pieces, widgets
from ui.widgets import box

_Y = 722
# The x of the level badge and of the gold badge. In the narrowest window, which shows 170 to 1193, they clear the
# shop's badge and the open menu in the hub, and the corner buttons elsewhere.
_PLACES = {"": (582, 812), "_game": (412, 642), "_dressup": (672, 892)}
_LEVEL_SIZE, _GOLD_SIZE, _SHOP_SIZE = (232, 84), (208, 84), (280, 104)


def build(pack):
    for host in shopkeepers.HOSTS:
        pack.picture(f"game/ui/infor{host.number:03}.png", *_SHOP_SIZE, _shop_plate(host), centred=True)

    markers = [sprite(name + scene, "base/none.png", (x, _Y), visible=False)
               for scene, xs in _PLACES.items() if scene for name, x in zip(("levelBg", "gold"), xs)]
    level_x, gold_x = _PLACES[""]
    shop = sprite("modelInfo", "game/ui/infor001.png", (10, _Y - 8),
                  labels.body("modelNameLabel", "", mid(42, 7), size=21), anchor=(0, 0.5), visible=False)
    pack.layout("game/json/playerMessage.json",
                Layout(_level(pack, (level_x, _Y)), _gold(pack, (gold_x, _Y)), shop, markers))


def level_medal(radius):
    """The heart that a level's number is written on."""
    heart = paths.heart(0, 2, 46)
    return at(0, 0, stroke(heart, WHITE, 13), tube(heart, GOLD, 6, line=1.3),
              shape(paths.heart(0, 2, 42), VIOLET, fill(paths.tapered("M-33-8Q-33-27-16-26", 7), WHITE, 0.65),
                    paint=radial(LILAC, VIOLET, centre=(0.5, 0.25), radius=0.7), edge=outline(GOLD), line=1.3, gloss=0),
              scale=radius / 50)


def _plate(width, colour):
    rim = box(width, 52, 26)
    return join(shape(rim, colour, gloss=0, line=3, edge=WHITE, shadow=2.5),
                shape(box(width, 52, 26, 6), CREAM, paint=linear(WHITE, lighter(colour, 0.75)),
                      edge=darker(colour, 0.12), line=1.5, gloss=0))


def _level(pack, place):
    def count(name, text, dx, anchor_x):
        return labels.body(name, text, mid(dx, 1), size=22, anchor=(anchor_x, 0.5))

    # The number is drawn at twice its size, because it swells to three times when the level rises.
    number = labels.bright("levelNumber", "1", mid(0, 2), VIOLET, 60, scale=0.5)
    return pieces.drawn(
        pack, "levelBg", _LEVEL_SIZE, at(14, 0, _plate(192, LILAC)), place,
        pieces.drawn(pack, "levelProgress", (146, 34), widgets.bar(146, 34, LILAC), mid(28, 0)),
        count("levelOne", "0", 24, 1), count("levelSlash", "/", 32, 0.5), count("levelTwo", "0", 40, 0),
        pieces.drawn(pack, "levelFrame", (88, 84), level_medal(39), mid(-72, 0), number))


def _gold(pack, place):
    plate = join(at(4, 0, _plate(176, GOLD)), at(-70, 0, icons.coin(), scale=0.68),
                 at(76, 1, widgets.round_button("plus", MINT, 54)))
    return pieces.drawn(pack, "gold", _GOLD_SIZE, plate, place, labels.price("goldLabel", "0", mid(8, 1), 28),
                        layer("goldTouchLayer", share(0, 0), size=_GOLD_SIZE))


def _shop_plate(host):
    disc = paths.circle(0, 0, 43)
    cameo = join(shape(disc, host.colour, paint=radial(WHITE, lighter(host.colour, 0.3)), gloss=0, shadow=2.5),
                 clip(disc, at(0, 3, shopkeepers.whole(host), scale=0.24)), tube(disc, GOLD, 4.5, line=1.3))
    return join(at(22, -6, _plate(224, host.colour)), at(-90, -2, cameo), motifs.posy(-60, 34, 20, rotate=-30))
