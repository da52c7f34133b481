"""What both result dialogs have: three big stars over the panel's top edge, and confetti."""

from lib.layout import Layout, layer, particles, share, sprite
from lib.palette import GOLD
from ui import effects, pieces, widgets

# Each star's place from the middle of the panel's top edge, and its tilt.
_ARC = ((-140, -26, -14), (0, -2, 0), (140, -26, 14))


def layout(size, *children):
    """The dialog, with confetti behind it. It sits low, so that its stars stay clear of the gold and level bar."""
    return Layout(layer("body", (0, -68), _confetti(), *children, size=size), size=size)


def rays(pack):
    """Goes behind the panel."""
    return pieces.drawn(pack, "rays", (400, 400), widgets.burst(400, GOLD), share(0.5, 1, 0, -30), scale=(2, 1.2),
                        additive=True)


def stars(names=()):
    """Three unlit stars and, on them, the lit ones of those names for the game to pop in."""
    def arc(picture, names):
        return [sprite(name, picture, share(0.5, 1, x, y), rotate=tilt) for name, (x, y, tilt) in zip(names, _ARC)]

    return arc(pieces.STAR_UNLIT, ["starSlot"] * 3) + arc(pieces.STAR, names)


def _confetti():
    """The four emitters that the game stops when there is nothing to celebrate."""
    emitters = ((effects.CONFETTI, share(0.5, 1, -360, 160)), (effects.CONFETTI, share(0.5, 1, 360, 160)),
                (effects.TWINKLE, share(0, 0.7, -70)), (effects.TWINKLE, share(1, 0.7, 70)))
    return [particles(f"endWin{i:03}", file, place) for i, (file, place) in enumerate(emitters, 1)]
