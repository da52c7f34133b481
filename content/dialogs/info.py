"""The dialog that lets a grown-up write to us, like us or rate the game."""

from lib.layout import layer, mid, share
from lib.palette import BLUE, LILAC, ORANGE, ROSE, darker
from ui import labels, pieces

# Writing is in the middle, because some channels hide the other two.
BUTTONS = (("like_us", "glyph:heart", ROSE), ("contact_us", "mail", BLUE), ("rate_us", "glyph:star", ORANGE))
PITCH = 200


def build(pack):
    buttons = [pieces.round_button(pack, name, sign, mid(PITCH * (i - 1), 6),
                                   labels.heading("text", "", share(0.5, 0, 0, -20), darker(colour, 0.2), 30),
                                   colour=colour, size=140)
               for i, (name, sign, colour) in enumerate(BUTTONS)]
    caption_limit = layer("text_limited", size=(PITCH - 16, 50), visible=False)
    pack.layout("game/json/infoDialog.json", pieces.dialog(
        pack, (740, 400), buttons, caption_limit, pieces.close_button(pack, "close"),
        title="titileLabel", colour=LILAC))
