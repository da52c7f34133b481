"""The match dialog: the contest's wish and prize, above either the three models or the four mini-games."""

import items
from doll import figure
from lib import motifs, paths
from lib.layout import Layout, layer, mid, share, sprite
from lib.palette import CORAL, LILAC, MINT, PINK, SKY, WHITE, lighter
from lib.svg import at, fill, glow, join, linear
from ui import labels, pieces, room, widgets

from . import scores

_SIZE = (1000, 650)
_BAR = (128, 24)
_CAPTION_EDGE = "#8a8a8a"  # an entry is green while it is free, and orange once it has a price


def _portrait(person, colour):
    frame = paths.ellipse(0, 0, 98, 122)
    return join(room.gilt_frame(frame, fill(frame, linear(lighter(colour, 0.6), colour)), glow(0, -20, 100),
                                at(0, -44, figure.whole(person), scale=0.38)), motifs.posy(0, 118, 40))


def _model(pack, number, person, colour):
    return layer(f"modelShowRectLayer{number:03}", mid((number - 2) * 280, -100),
                 pieces.drawn(pack, f"model{number:03}", (230, 300), _portrait(person, colour), mid(0, 42)),
                 pieces.pill(pack, f"modelBttom{number:03}", mid(0, -140), f"modelBttomLaber{number:03}", sign="tick",
                             colour=MINT, size=(220, 84)),
                 size=(260, 380), anchor=(0.5, 0.5))


def _entry(pack, number, game):
    card = join(widgets.card(220, 320, game.colour), glow(0, -74, 80, colour=WHITE),
                at(0, -72, widgets.icon(game.icon, 108)), at(-10, 4, scores.track(game, *_BAR)))
    button = sprite(game.name + "Button", pieces.PLAY_FREE, mid(0, -98),
                    labels.bright(f"buttonLabel{number:02}", "", mid(0, 2), _CAPTION_EDGE, 28),
                    pieces.price_tag(game.name + "PriceBg", share(0.5, 1, 0, 6), game.name + "PriceLabel"))
    return pieces.drawn(pack, game.name + "Card", (220, 320), card, mid((number - 2.5) * 224, -36),
                        scores.filling(pack, game, *_BAR, mid(-10, -4)), button)


def build(pack):
    prize = pieces.well(pack, "prize", (270, 104), mid(305, 186),
                        labels.heading("rewardLabel", "", mid(0, 27), scores.COLOUR, 23),
                        scores.amount(pack, "coin", "goldRewardLabel", -56, -16),
                        scores.amount(pack, "experience", "levelRewardLabel", 62, -16), colour=LILAC)
    choices = enumerate(zip(items.COMPETITORS, (SKY, PINK, LILAC)), 1)
    models = layer("modelShowLayer", (0, 0), labels.heading("chooseLabel", "", mid(0, 112), size=30),
                   (_model(pack, number, *choice) for number, choice in choices), size=_SIZE)
    # Alone, "give up" moves 200 to the right.
    entries = layer("taskShowLayer", (0, 0), (_entry(pack, n, game) for n, game in enumerate(scores.GAMES, 1)),
                    pieces.pill(pack, "matchButton01", mid(-200, -240), "matchButtonLabel01", sign="close",
                                colour=CORAL, size=(270, 86)),
                    pieces.pill(pack, "matchButton02", mid(200, -240), "matchButtonLabel02", sign="trophy",
                                colour=MINT, size=(270, 86)), size=_SIZE)
    # It sits low, clear of the gold and level bar.
    body = pieces.panel(pack, "panel", _SIZE, mid(0, -56),
                        pieces.ribbon(pack, "ribbon", share(0.5, 1, 0, -26), "matchLaber", width=600,
                                      colour=scores.COLOUR),
                        labels.body("matchSynopsisLaber", "", mid(-140, 188), (580, 100), 27), prize, models, entries,
                        pieces.close_button(pack, "menu_opened", share(1, 1, -44, -40)), colour=LILAC)
    pack.layout("game/json/p102_matchThing.json", Layout(body, size=_SIZE))
