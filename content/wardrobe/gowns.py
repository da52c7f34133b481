"""The wedding dresses. Each is drawn by the function of its name, in the module of its mood."""

import re

from . import classic, dark, lovely, natural

_MOODS = {"classic": classic, "lovely": lovely, "natural": natural, "dark": dark}


def draw(item):
    """The `cloth.Gown` of one of items.DRESSES."""
    return getattr(_MOODS[item.mood], re.sub(r"\W", "_", item.name))(*item.colours)
