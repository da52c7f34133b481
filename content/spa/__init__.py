"""The spa and its tool selection."""

from . import customer, effects, parlour, selection, skin, tools, treatment


def build(pack):
    for module in (parlour, customer, skin, tools, effects, treatment, selection):
        module.build(pack)
