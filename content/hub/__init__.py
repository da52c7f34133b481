"""The boutique: its shop floor, host and task card, and the wedding photos."""

from . import card, effects, shop


def build(pack):
    for part in (effects, shop, card):
        part.build(pack)
