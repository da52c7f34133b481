"""The standard label styles. Each takes what `layout.label` takes."""

from lib.layout import MIDDLE, label
from lib.palette import INK, ROSE, WHITE, darker


def bright(name, text="", at=MIDDLE, on=ROSE, size=32, **options):
    """White with an outline, for buttons, ribbons and bars of the colour `on`."""
    return label(name, text, at, size=size, colour=WHITE, edge=darker(on, 0.38), edge_width=3 if size >= 28 else 2,
                 **options)


def body(name, text="", at=MIDDLE, box=None, size=30, **options):
    """Plum sentences on a panel, wrapped inside `box`."""
    return label(name, text, at, size=size, colour=INK, box=box, **options)


def heading(name, text="", at=MIDDLE, colour=ROSE, size=34, **options):
    """A coloured line on a panel."""
    return label(name, text, at, size=size, colour=darker(colour, 0.1), edge=WHITE, **options)


def price(name, text="0", at=MIDDLE, size=25, **options):
    """The number on a price tag."""
    return label(name, text, at, size=size, colour="#96540f", **options)
