"""The boutique: its shop floor, host and task card, and the wedding photos."""

from . import card, effects, photos, shop


def build(pack):
    for part in (effects, shop, card, photos):
        part.build(pack)
