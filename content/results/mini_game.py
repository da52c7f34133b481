"""The result of one mini-game, in three looks: won, won in the spa, and failed."""

from lib import motifs
from lib.layout import layer, mid, share, sprite
from lib.palette import BLUE, LILAC, MINT, ORANGE, PINK, SKY, WHITE, lighter
from lib.paths import circle, ellipse, scallops
from lib.svg import at, fill, glow, join, linear, mirror, shape, stroke
from ui import frame, icons, labels, pieces, widgets

from . import celebration

SIZE = (780, 612)
WORDS = "game/ui/task/star009.png"  # The game loads the one that goes with the stars.
NO_STAR_WORDS = "game/ui/task/star010.png"


def build(pack):
    def look(name, colour, *children, rays=True, visible=False):
        return layer(name, (0, 0), rays and celebration.rays(pack), pieces.panel(pack, "panel", SIZE, colour=colour),
                     *children, size=SIZE, visible=visible)

    won = look("gameEnd", PINK, celebration.stars(f"star{i:03}" for i in (1, 2, 3)),
               _portrait(pack, "nowShowRect", "gameLaber01", -205, PINK),
               _portrait(pack, "taskShowRect", "gameLaber02", 205, LILAC),
               pieces.drawn(pack, "match", (110, 110), motifs.heart(0, 0, 40), mid(0, -10)),
               sprite("gameWords", WORDS, share(0.5, 1, 0, -128), scale=0.9),
               _choices(pack, "againWin", "startWin", "priceTagWin", "priceNumberWin"), visible=True)
    spa = look("spaEnd", MINT, celebration.stars(f"star1{i:02}" for i in (1, 2, 3)),
               pieces.drawn(pack, "spaPicture", (560, 300), _spa_picture(), mid(0, -30), scale=0.92),
               sprite("spaWords", WORDS, share(0.5, 1, 0, -138), scale=1.1),
               _choices(pack, "spaAgainWin", "spaStartWin", "spaPriceTagWin", "spaPriceNumberWin"))
    failed = look("faildedEnd", BLUE, celebration.stars(),
                  pieces.drawn(pack, "rainbow", (560, 300), _rainbow(), mid(0, 46)),
                  sprite("failedWords", NO_STAR_WORDS, mid(0, -66), scale=1.3),
                  _choices(pack, "againFailded", "startFailded", "priceTagFailded", "priceNumberFailded"),
                  rays=False)

    pack.layout("game/json/p103_taskEnd.json", celebration.layout(SIZE, won, spa, failed))


def _portrait(pack, window, caption, x, colour):
    width, height = frame.RESULT_WINDOW
    place = mid(x, 12)
    return [pieces.drawn(pack, "backdrop", (width, height), frame.backdrop(width, height, colour), place),
            layer(window, mid(x - width / 2, 12 - height / 2), size=(width, height)),
            pieces.drawn(pack, "rim", (width + 24, height + 24), frame.gilt_rim(width, height, 10), place),
            labels.heading(caption, "", mid(x, -150), size=26)]


def _choices(pack, again, start, tag, price):
    def button(name, sign, x, colour, *children):
        drawing = join(widgets.pill(190, 96, colour), at(0, -4, widgets.icon(sign, 62, colour)))
        return pieces.drawn(pack, name, (190, 96), drawing, share(0.5, 0, x, 84), *children)

    return [button(again, "again", -135, ORANGE, pieces.price_tag(tag, share(0.5, 0, 0, -2), price, scale=0.9)),
            button(start, "next", 135, MINT)]


def _spa_picture():
    def bubble(x, y, chance):
        radius = 9 + 17 * chance
        return join(fill(circle(x, y, radius), SKY, 0.45), stroke(circle(x, y, radius), lighter(BLUE, 0.2), 2),
                    fill(circle(x - radius / 3, y - radius / 3, radius / 4), WHITE))

    return join(glow(0, 0, 230, 145, lighter(MINT, 0.45)), at(0, 0, icons.spa(), scale=2.3),
                mirror((bubble(*spot) for spot in motifs.scatter((140, -110, 105, 150), 5)),
                       motifs.leaf(130, 96, 70, 66), motifs.blossom(128, 92, 30, PINK)))


def _rainbow():
    """After the rain: she did not get her wish, but the next try may."""
    bands = join(stroke(f"M{-r} 100A{r} {r} 0 0 1 {r} 100", colour, 22, stroke_linecap="butt")
                 for r, colour in zip(range(204, 0, -21),
                                      ("#ff8fb4", "#ffc48a", "#ffe98f", "#9fe3c0", "#a9d3f7", LILAC)))
    cloud = shape(scallops(ellipse(0, 0, 78, 26), 8, -15) + "Z", WHITE, paint=linear(WHITE, SKY), edge=BLUE, gloss=0)
    return join(bands, mirror(at(162, 104, cloud)), motifs.sparkle(-210, -70, 18, ORANGE),
                motifs.sparkle(224, -40, 13, PINK))
