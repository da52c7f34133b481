"""The task card, and the talk that comes before it."""

from lib import motifs, paths
from lib.layout import Layout, layer, mid, particles, share, sprite
from lib.palette import LILAC, PINK, ROSE, WHITE, lighter
from lib.svg import at, glow, join, linear, shape
from ui import labels, pieces, widgets

from . import effects, games

_SIZE = (968, 580)
# The card shrinks into its corner by this box, which is narrow to leave the customer's feet in sight.
_BODY = (528, 580)
_PITCH = 174
_EVERYWHERE = dict(size=(2800, 768), anchor=(0.5, 0.5))
_SPEECH = (470, 170)


def build(pack):
    columns = [_column(pack, game, i) for i, game in enumerate(games.TASK)]
    big = layer("bigTaskShowLayer", ((_BODY[0] - _SIZE[0]) / 2, 0), pieces.panel(pack, "taskPanel", _SIZE), columns,
                pieces.ribbon(pack, "ribbon", share(0.5, 1, 0, -28), "taskLaber", width=480),
                pieces.pill(pack, "completeButton", share(0.5, 0, 0, 62), "completeButtonLaber", sign="tick",
                            size=(300, 96)),
                pieces.close_button(pack, "closeButton"), size=_SIZE)
    # Drawn at half size, so that it is still crisp when the card has shrunk to a quarter.
    cover = pieces.drawn(pack, "cover", (_BODY[0] / 2, _BODY[1] / 2), _cover(), mid(),
                         labels.bright("smallTitle", "", mid(0, 94), ROSE, 28, scale=1.6), scale=2)
    small = layer("smallTaskSHowLayer", (0, 0), cover, size=_BODY, visible=False)
    pack.layout("game/json/p103_task.json", Layout(
        layer("taskTouchLayer", mid(), **_EVERYWHERE),
        pieces.drawn(pack, "taskBar", _BODY, "", mid(-_BODY[0] / 2, -336), big, small, anchor=(0, 0))))

    pack.layout("game/json/talk.json", Layout(
        layer("talkTouchLayer", mid(), **_EVERYWHERE),  # the frames shrink to nothing, and the talk still needs a tap
        _speech(pack, 1, PINK, -1, (0.02, 1.14)),
        _speech(pack, 2, LILAC, 1, (1.02, 0.2)),
        # Shown by the customer once both frames have gone and the talk still waits for its first tap.
        pieces.tap_mark(pack, "talkNext003", mid(), visible=False)))


def _column(pack, game, index):
    def place(y, dx=0):
        return share(0.5, 0, (index - 2) * _PITCH + dx, y)

    arch = "M-80 160V-100A80 80 0 0 1 80-100V160Q80 180 60 180H-60Q-80 180-80 160Z"
    niche = shape(arch, game.colour, glow(0, -92, 86), motifs.sparkles((-64, -150, 128, 130), 5, 8, seed=index),
                  paint=linear(lighter(game.colour, 0.4), lighter(game.colour, 0.82)), edge=game.colour, line=3,
                  gloss=0)
    caption = labels.bright(f"buttonLaber{index + 1:02}", "", mid(0, 4), "#8a8a8a", 30)
    return [pieces.drawn(pack, game.name + "Niche", (168, 368), niche, place(306)),
            pieces.icon(pack, game.name + "Icon", game.icon, place(398), size=136),
            [sprite(f"{game.name}Star_s{n:03}", pieces.STAR_SLOT, place(300 - 8 * (n != 2), 49 * (n - 2)))
             for n in (1, 2, 3)],
            sprite(game.name + "Button", pieces.PLAY_FREE, place(214), caption),
            pieces.price_tag(game.name + "PriceBg", place(156), game.name + "PriceLabel"),
            particles(f"endLongStar{index + 1:03}", effects.CARD_TRAIL, place(310))]


def _cover():
    places = [(-74, -4), (0, -4), (74, -4), (-42, 80), (42, 80)]
    return join(shape(widgets.box(258, 284, 34), ROSE, gloss=0, edge=WHITE, line=6),
                shape(paths.rect(-116, -52, 232, 180, 24), WHITE, gloss=0, edge=PINK, line=4),
                (at(x, y, widgets.icon(game.icon, 78)) for (x, y), game in zip(places, games.TASK)))


def _speech(pack, number, colour, side, anchor):
    """A speech frame whose tail points to `side`, towards the speaker's mouth."""
    d = ("M-186-76H148Q192-76 192-44Q212-44 228-62Q226-16 192-2V32Q192 74 148 74H-186Q-228 74-228 32V-34Q-228-76-186-76Z")
    frame = shape(paths.transformed(d, scale=(side, 1)), WHITE,
                  paint=linear(WHITE, (0.6, WHITE), lighter(colour, 0.75)),
                  edge=colour, line=5, gloss=0, shadow=2)
    words = labels.body(f"talkLabel{number:03}", "", mid(-18 * side, 1), (372, 136), 28)
    # On the lower rim, away from the tail, and below the words.
    mark = pieces.tap_mark(pack, f"talkNext{number:03}", mid(-170 * side, -_SPEECH[1] / 2 + 8))
    return pieces.drawn(pack, f"task{number:03}", _SPEECH, frame, mid(), words, mark, anchor=anchor)
