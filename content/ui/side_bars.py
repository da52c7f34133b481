"""The side bar with a carousel, tabs and a handle, as src/scenes/common/SideBar.h works it.

    side_bars.bar(pack, "bottomBar", "closeButton", side_bars.window(pack, "dressShowLayer", 200, 650, MINT),
                  side_bars.tabs(pack, "bottomScrollLayer", {"dressTab": "dress", "shoeTab": "shoe"}, 60, colour=MINT),
                  colour=MINT)

Heights are from the foot of the screen. The frame's "next" and "back" buttons float over the bar above TOP.
"""

from lib.layout import SCREEN, group, layer, share
from lib.palette import PINK
from lib.svg import at

from . import pieces, widgets

WIDTH = 500
TOP = 650
_TRIM = 34  # the lace and gold down its left side
_LACE = 20  # the part of that trim left of the gold
INNER = WIDTH - _TRIM
OVERHANG = 110  # A bar stops short of a phone's notch, and its cloth goes on to the edge of the screen.


def bar(pack, name, handle, *children, colour=PINK, **options):
    """Code moves it to the right edge of the window. On the narrowest screen it leaves free what is left of x = 693."""
    # Its gold piping is what the carousel's items disappear behind. Beyond its right edge the same cloth goes on, in
    # pattern and shade, so that where a notch keeps the bar from the screen's edge it still looks to reach it.
    reach = OVERHANG + _LACE
    cloth = at(-(WIDTH + OVERHANG) / 2, 0, widgets.side_bar(WIDTH, SCREEN[1], colour, reach))
    overhang = pieces.drawn(pack, f"{name}Overhang", (OVERHANG, SCREEN[1]), cloth, share(1, 0.5), anchor=(0, 0.5))
    return pieces.side_bar(pack, name, WIDTH, share(1, 0.5, -WIDTH / 2), *children, overhang, handle=handle,
                           colour=colour, reach=reach, **options)


def window(pack, name, bottom, top=TOP, colour=PINK):
    """The layer that a carousel covers, INNER wide, on a sunken field. It starts at x = 0 in a parent of its own.

    The field ends at the bar's right edge, where the window's edge or the bar's own cloth takes over."""
    height = top - bottom
    return group(f"{name}Frame", (_TRIM, bottom),
                 pieces.well(pack, f"{name}Field", (INNER + 2, height), (-2, 0), anchor=(0, 0),
                             colour=colour),
                 layer(name, size=(INNER, height)))


def tabs(pack, strip, signs, y, columns=None, width=INNER, size=(140, 92), colour=PINK, left=_TRIM):
    """Tabs for {name: icon}, the first row at height `y` and spread over `width` from `left`.

    The selected looks carry the names and are the only children of the layer `strip`; the first starts visible.
    """
    columns = columns or len(signs)
    pitch = (width - 12) / columns
    places = [(left + 6 + pitch * (i % columns + 0.5), y - size[1] * (i // columns)) for i in range(len(signs))]

    def looks(selected):
        return [pieces.tab(pack, name if selected else f"{name}Plain", sign, place, selected=selected, colour=colour,
                           size=size, visible=not selected or place == places[0])
                for (name, sign), place in zip(signs.items(), places)]

    return [*looks(False), layer(strip, (0, 0), looks(True), size=(WIDTH, SCREEN[1]))]
