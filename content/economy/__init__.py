"""The gold and level bar, and the dialogs about gold, levels and the shop."""

from . import bar, level_up, questions, shop, top_up


def build(pack):
    for part in (bar, questions, top_up, level_up, shop):
        part.build(pack)
