"""The result of a customer's whole task: each mini-game's stars, the task's own, and the reward."""

from hub import games
from lib.layout import mid, share, sprite
from lib.palette import GOLD, LILAC, MINT, ROSE
from ui import labels, pieces

from . import celebration

SIZE = (900, 612)
SMALL_STAR = 0.35  # The scale that the game leaves a lit star at.


def build(pack):
    pack.layout("game/json/p103_allTaskFinish.json", celebration.layout(
        SIZE, celebration.rays(pack), pieces.panel(pack, "panel", SIZE),
        celebration.stars(f"taskStar{i:03}" for i in (1, 2, 3)),
        sprite("taskWords", "game/ui/task/star009.png", share(0.5, 1, 0, -130)),
        [_game(pack, game, mid(158 * (i - 2), 24)) for i, game in enumerate(games.TASK)],
        _reward(pack, "lv", "experience", LILAC, -150), _reward(pack, "gold", "coin", GOLD, 150),
        pieces.pill(pack, "button", share(0.5, 0, 0, 84), "taskLabel", sign="tick", colour=MINT)))


def _game(pack, game, at):
    stars = [sprite(f"{game.name}Star{i:03}", pieces.STAR_UNLIT, mid(44 * (i - 2), -52), scale=SMALL_STAR)
             for i in (1, 2, 3)]
    return pieces.well(pack, f"{game.name}Well", (152, 184), at,
                       pieces.icon(pack, "icon", game.icon, mid(0, 28), size=108), stars, colour=game.colour)


def _reward(pack, name, sign, colour, x):
    return pieces.well(pack, f"{name}Well", (270, 84), mid(x, -122),
                       pieces.icon(pack, name, sign, mid(-82, 0), size=76),
                       labels.bright(f"{name}NumberAdd", "+", mid(-22, 2), ROSE, 44),
                       labels.bright(f"{name}Number", "0", mid(52, 2), ROSE, 46), colour=colour)
