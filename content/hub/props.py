"""The things that move when they are tapped, and the competition's trophy. Each stands on (0, 0)."""

from lib import motifs
from lib.palette import CREAM, GOLD, LILAC, PINK, ROSE, RUBY, SKY, WOOD
from lib.paths import rect
from lib.skeleton import BACK, LINEAR, OUT, Skeleton, swing
from lib.svg import at, flip, ground_shadow, join, mirror, shape, stroke, tube
from ui import icons, widgets

BILLBOARD_SIZE = (170, 250)
TROPHY_IDLE = "aniIdle"


def billboard():
    """A pavement sign, drawn about its middle."""
    board = rect(-62, -102, 124, 168, 14)
    return join(ground_shadow(0, 110, 62, 7), mirror(tube("M44-80L66 108", WOOD, 9)),
                shape(board, "#7d5a8c", motifs.sparkles((-50, -88, 100, 140), 8, 6), gloss=0), tube(board, GOLD, 8),
                at(0, -26, icons.rings(), scale=0.8), (motifs.heart(x, 40, 10, PINK) for x in (-28, 0, 28)),
                motifs.posy(0, -102, 42))


def book(pack):
    """The open catalogue: a tap turns its pages."""
    def page(colour):
        return join(shape("M0-12V-78Q26-92 56-82V-16Q26-26 0-12Z", CREAM, gloss=0, line=1.5),
                    at(29, -53, icons.dress(colour), scale=0.48))

    figure = Skeleton().bone("book", 0, 0).bone("page", 0, -50, parent="book")
    figure.part("book", "book", (-70, -96, 140, 100), shape("M-24 0L-12-20H12L24 0Z", GOLD, gloss=0),
                shape(rect(-63, -82, 126, 76, 7), ROSE, gloss=0), page(LILAC), flip(page(PINK)), zoom=1.5)
    figure.part("page", "page", (-2, -94, 62, 86), page(SKY), hidden=True, zoom=1.5)
    turn = figure.animation("aniClick")
    turn.show("page", {0: "page", 1.1: None})
    turn.scale("page", {0.35: (-1, 1), 0.36: (1, 1), 0.7: (-1, 1), 0.71: (1, 1), 1.08: (-1, 1)})
    turn.scale("book", {0.15: 1.15, 1: 1.15, 1.2: 1})
    return figure.write(pack, "game/skeleton/map/book")


def ring(pack):
    """The wedding rings in their box: a tap makes them leap."""
    figure = Skeleton().bone("box", 0, 0).bone("rings", 0, -52, parent="box").bone("glint", 12, -78, parent="rings")
    figure.part("lid", "box", (-46, -92, 92, 66), shape(rect(-40, -88, 80, 58, 16), RUBY),
                shape(rect(-32, -80, 64, 46, 11), "#fff3f6", gloss=0), zoom=1.5)
    figure.part("rings", "rings", (-36, -88, 72, 72), at(0, -52, icons.rings(), scale=0.64), zoom=1.5)
    figure.part("box", "box", (-48, -40, 96, 44),
                shape(rect(-42, -34, 84, 34, 10), RUBY, stroke("M-42-26H42", GOLD, 4)),
                motifs.heart(0, -14, 8, GOLD), zoom=1.5)
    figure.part("glint", "glint", (-12, -102, 48, 48), motifs.sparkle(12, -78, 22, halo=True), hidden=True)
    leap = figure.animation("aniClick")
    leap.move("rings", {0.35: ((0, -56), OUT), 0.8: (0, -50), 1.15: (0, 0)})
    leap.scale("rings", {0.35: (1.5, BACK), 0.8: 1.5, 1.15: 1}).rotate("rings", swing(1.15, 14, 2))
    leap.show("glint", {0.3: "glint", 0.9: None}).rotate("glint", {0.3: 0, 0.9: 120})
    return figure.write(pack, "game/skeleton/map/ring")


def trophy(pack):
    figure = Skeleton().bone("rays", 0, -84).bone("cup", 0, 0)
    figure.part("rays", "rays", (-115, -199, 230, 230), at(0, -84, widgets.burst(226, rays=12)))
    figure.part("cup", "cup", (-84, -156, 168, 160), at(0, -74, icons.trophy(), scale=1.5), zoom=1.5)
    shine = figure.animation(TROPHY_IDLE)
    shine.rotate("rays", {4: 60}, ease=LINEAR).rotate("cup", swing(4, 4, 2))
    for i, (x, y) in enumerate(((-76, -150), (0, -188), (76, -150))):
        star = f"star{i}"
        figure.bone(star, x, y).part(star, star, (x - 22, y - 22, 44, 44), motifs.star(x, y, 18), zoom=1.5)
        shine.scale(star, swing(4, 0.25 if i % 2 else -0.25, 3, rest=1))
    return figure.write(pack, "game/skeleton/map/designcompetition")
