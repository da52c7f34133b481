"""Ready layout nodes, drawn at the size asked for. Places and options are those of lib/layout.py.

    pack.layout("game/json/ask.json", pieces.dialog(
        pack, (640, 420), labels.body("label", "", mid(0, 20), (500, 150)),
        pieces.pill(pack, "bottom01", share(0.5, 0, -125, 100), "bottomLaber01", sign="close"),
        pieces.pill(pack, "bottom02", share(0.5, 0, 125, 100), "bottomLaber02", sign="tick", colour=MINT),
        title="titleLabel"))
"""

from lib.layout import MIDDLE, Layout, mid, share, sprite
from lib.palette import PINK, ROSE

from . import labels, widgets

# Pictures that code loads into existing nodes, with the looks that those nodes must match.
STAR = "game/ui/task/star004.png"  # 140 square
STAR_UNLIT = "game/ui/task/starUnlit.png"  # the same size
STAR_SLOT = "game/ui/task/starSlot.png"  # as large as STAR at 0.35
PLAY_FREE = "game/ui/match/tb002.png"  # ENTRY_SIZE
PLAY_PRICED = "game/ui/gold002.png"  # the same size
PRICE_TAG = "game/ui/priceTag.png"
HAND = "game/p006_makeup/hand001.png"
SLIDE_CLOSE = "game/p008_diy/bottom/close.png"
ENTRY_SIZE = (160, 84)


def drawn(pack, name, size, drawing, at=MIDDLE, *children, **options):
    """A sprite of any drawing made about (0, 0)."""
    return sprite(name, pack.shared("piece", *size, drawing), at, *children, **options)


def panel(pack, name, size, at=MIDDLE, *children, colour=PINK, flowers=True, **options):
    return drawn(pack, name, size, widgets.panel(*size, colour, flowers), at, *children, **options)


def well(pack, name, size, at=MIDDLE, *children, colour=PINK, **options):
    return drawn(pack, name, size, widgets.well(*size, colour), at, *children, **options)


def ribbon(pack, name, at, label, text="", width=440, colour=ROSE, **options):
    """A title banner with a label named `label`."""
    title = labels.bright(label, text, mid(0, 8), colour, 36)
    return drawn(pack, name, (width, 96), widgets.ribbon(width, 96, colour), at, title, **options)


def dialog(pack, size, *children, title=None, colour=PINK, title_colour=ROSE, **options):
    """A whole layout as large as its panel, with a ribbon whose label is named `title`."""
    banner = title and ribbon(pack, "ribbon", share(0.5, 1, 0, -26), title, width=min(520, size[0] - 170),
                              colour=title_colour)
    return Layout(panel(pack, "panel", size, colour=colour), banner, *children, size=size, **options)


def pill(pack, name, at, label=None, text="", *children, sign=None, colour=ROSE, size=(230, 88), **options):
    """A button with an icon (see `widgets.icon`) and a label named `label`."""
    caption = label and labels.bright(label, text, mid(size[1] * 0.27 if sign else 0, 4), colour, 28)
    return drawn(pack, name, size, widgets.pill(*size, colour, sign), at, caption, *children, **options)


def round_button(pack, name, sign, at=MIDDLE, *children, colour=ROSE, size=100, **options):
    return drawn(pack, name, (size, size), widgets.round_button(sign, colour, size), at, *children, **options)


def close_button(pack, name, at=share(1, 1, -36, -36), **options):
    """The cross on a panel's top right corner."""
    return round_button(pack, name, "close", at, size=92, **options)


def icon(pack, name, sign, at=MIDDLE, *children, size=100, **options):
    return drawn(pack, name, (size, size), widgets.icon(sign, size * 0.92), at, *children, **options)


def price_tag(name, at, label, **options):
    return sprite(name, PRICE_TAG, at, labels.price(label, "0", mid(20, 1)), **options)


def tap_mark(pack, name, at, **options):
    """The same small sign on every bubble that waits for a tap; the game bobs it."""
    return drawn(pack, name, (64, 64), widgets.tap_mark(), at, **options)


def speech_bubble(pack, name, size, at, label, tail=-0.6, colour=PINK, **options):
    words = labels.body(label, "", mid(0, 19), (size[0] - 70, size[1] - 70), 27)
    return drawn(pack, name, size, widgets.speech_bubble(*size, tail, colour), at, words, **options)


def pointing_hand(name, at, **options):
    """The hint hand, with its fingertip on `at`."""
    tip = (0.5 + widgets.HAND_TIP[0] / widgets.HAND_SIZE, 0.5 - widgets.HAND_TIP[1] / widgets.HAND_SIZE)
    return sprite(name, HAND, at, **{"anchor": tip} | options)


def open_hand(pack, name, at, **options):
    return drawn(pack, name, (widgets.HAND_SIZE,) * 2, widgets.open_hand(), at, **options)


def side_bar(pack, name, width, at, *children, handle=None, handle_y=384, colour=PINK, reach=20, **options):
    """A full-height bar. `handle` names the grip that sticks out to its left and stays in view when it slides away."""
    grip = handle and sprite(handle, SLIDE_CLOSE, (-40, handle_y))
    return drawn(pack, name, (width, 768), widgets.side_bar(width, 768, colour, reach), at, grip, *children, **options)


def tab(pack, name, sign, at, *children, selected=False, colour=PINK, size=(104, 104), **options):
    return drawn(pack, name, size, widgets.tab(sign, selected, colour, *size), at, *children, **options)


def tray(pack, name, size, at=MIDDLE, *children, colour=PINK, **options):
    return drawn(pack, name, size, widgets.tray(*size, colour), at, *children, **options)


def corner_buttons(*names):
    """The mini-game frame's "home", "camera", "next" and "back". Code moves them to the corners of the window."""
    places = {"home": (60, 708), "camera": (60, 608), "next": (1303, 708), "back": (1203, 708)}
    return [sprite(name, f"button/{name}.png", places[name]) for name in names or places]
