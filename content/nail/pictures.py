"""The hand's files."""

import items
from doll import coverage

from . import geometry as g, hand, jewels, polishes

FOLDER = "game/p005_nail/"
# Each nail holds some 40 cells, so a polish that missed one would fall short.
_POLISH_GRID = coverage.grid_over(g.NAILS, 10, fewest=190)


def add_hands(pack):
    table = hand.table()
    for skin in items.SKINS:
        g.TABLE.picture(pack, f"{FOLDER}bg_nail{skin.number:02}.png", table, hand.hand(skin))


def add_nails(pack):
    for shape in items.NAIL_SHAPES:
        g.NAILS.picture(pack, f"{FOLDER}2nail/{shape.name}.png", g.on_every_nail(hand.filed_nail(shape)))
        for item in items.POLISHES:
            coverage.picture(pack, f"{FOLDER}3nailPolish/nailPolish{item.number:02}_{shape.number}.png", _POLISH_GRID,
                             g.on_every_nail(polishes.draw(item, shape)))
    for item in items.NAIL_DECORATIONS:
        g.NAILS.picture(pack, f"{FOLDER}4decorate/decorate{item.number:02}.png",
                        g.on_every_nail(jewels.decoration(item)))


def add_rings(pack):
    for item in items.RINGS:
        g.RING.picture(pack, f"{FOLDER}5ring/ringT{item.number:02}.png", jewels.ring(item))
