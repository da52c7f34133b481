"""The style competition: its offers on a palace terrace at night, the match dialog, the stage and the results."""

from . import match_dialog, offers, results, show


def build(pack):
    for module in (offers, match_dialog, show, results):
        module.build(pack)
