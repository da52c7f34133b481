"""The level-up celebration: the new level on a crowned heart, over the gold that it pays."""

from lib import motifs
from lib.layout import Layout, layer, mid, particles
from lib.palette import GOLD, LILAC, MINT, VIOLET, lighter
from lib.svg import at, join, mirror
from ui import effects, icons, labels, pieces, widgets

from .bar import level_medal

_RAYS = 14
_ENTRANCE_SECONDS, _IDLE_SECONDS = 1, 2.4
_HEART_Y = 110


def build(pack):
    # One turn of the idle loop moves each ray to its neighbour's place, so the loop has no seam.
    burst = widgets.burst(380, rays=_RAYS)
    rays = pieces.drawn(pack, "bg_lv", (380, 380), burst, mid(0, _HEART_Y), scale=2.1, animate={
        "in": {"rotate": [(0, -40), (_ENTRANCE_SECONDS, 0, "sine_out")]},
        "idle": {"rotate": [(0, 0), (_IDLE_SECONDS, 360 / _RAYS)]}})
    pack.layout("game/json/levelUp.json", Layout(
        layer("tapArea", (-300, 0), size=(1963, 768)), rays, _reward(pack), _heart(pack),
        [_arrow(pack, side) for side in (-1, 1)],
        particles("confetti", effects.CONFETTI, mid(0, 400), scale=1.3),
        [particles(f"firework{side}", effects.FIREWORK, mid(side * 330, 170)) for side in (-1, 1)]))


def _reward(pack):
    return pieces.panel(
        pack, "panel", (560, 330), mid(0, -160),
        pieces.well(pack, "track", (400, 50), mid(0, 38), colour=LILAC),
        pieces.drawn(pack, "levelProgress", (386, 38), widgets.bar(386, 38, lighter(VIOLET, 0.15)), mid(0, 38)),
        pieces.icon(pack, "coins", "coins", mid(-90, -52), size=104),
        labels.price("plus", "+", mid(-10, -54), 58),
        labels.price("golaLable", "0", mid(12, -54), 58, anchor=(0, 0.5)), colour=LILAC)


def _heart(pack):
    medal = join(mirror(motifs.posy(108, 104, 66, rotate=-34)), at(0, 20, level_medal(150)),
                 at(0, -112, icons.tiara(), scale=1.5), motifs.sparkle(112, -52, 20), motifs.sparkle(-124, 30, 14))
    return pieces.drawn(pack, "medal", (400, 380), medal, mid(0, _HEART_Y + 16),
                        labels.bright("levelLable", "1", mid(0, -20), VIOLET, 120), animate={
                            "in": {"scale": [(0, 0.2), (0.2, 0.2), (0.8, 1, "back_out")]},
                            "idle": {"scale": [(0, 1), (_IDLE_SECONDS / 2, 1.05, "sine_in_out"),
                                               (_IDLE_SECONDS, 1, "sine_in_out")]}})


def _arrow(pack, side):
    """Up, for those who cannot read."""
    arrow = join(at(0, 6, widgets.arrow(120, MINT), rotate=-90), motifs.sparkle(-40, -40, 12, GOLD))
    return pieces.drawn(pack, f"arrow{side}", (130, 140), arrow, mid(side * 240, _HEART_Y + 10), animate={
        "in": {"scale": [(0, 0), (0.5, 0), (_ENTRANCE_SECONDS, 1, "back_out")]},
        "idle": {"offset": [(_IDLE_SECONDS * step / 4, (0, 26 * (step % 2)), "sine_in_out") for step in range(5)]}})
