"""The snapshot dialog: a flash, then the photo drops in on a lace-edged card."""

from lib import motifs, paths
from lib.layout import SCREEN, Layout, group, layer, mid, share
from lib.palette import BLUE, CREAM, GOLD, LILAC, MINT, PINK, ROSE, WHITE, darker, lighter, mix
from lib.svg import at, fill, join, linear, metal, mirror, pattern, shape, soft, stroke
from ui import labels, pieces
from ui.widgets import box

CARD = (900, 730)
PHOTO = (746, 420)  # The shape of the design; the game stretches the card to other screens.
PHOTO_Y = 78  # Above the middle of the card.
CAPTION = (120, 48)  # Joins the tap area while the caption is still empty. Narrow, because a 4:3 card crowds the buttons.
BUTTONS = (("share", BLUE), ("mail", LILAC), ("album", MINT))


def card():
    width, height = CARD[0] - 70, CARD[1] - 70
    paper = box(width, height, 26)
    lace = paths.scallops(box(width + 6, height + 6, 30), 84, -13) + "Z"
    hearts = pattern(40, 40, fill(paths.heart(10, 10, 4.5) + paths.heart(30, 30, 4.5), PINK, 0.16))
    mount = box(PHOTO[0] + 24, PHOTO[1] + 24, 8)
    return join(
        shape(lace, WHITE, paint=WHITE, edge=PINK, gloss=0, shadow=5),
        stroke(box(width + 14, height + 14, 34), PINK, 4.5, dash=(0.1, 17)),
        shape(paper, CREAM, fill(paper, hearts), paint=linear(WHITE, (0.4, CREAM), mix(CREAM, PINK, 0.3)), edge=PINK, line=4,
              gloss=0),
        stroke(box(width, height, 26, 13), GOLD, 2.2, dash=(5, 8)),
        at(0, -PHOTO_Y, soft(paths.transformed(mount, 0, 4), darker(PINK, 0.7), 4, 0.35),
           shape(mount, GOLD, paint=metal(GOLD, end=(0.25, 1)), gloss=0),
           stroke(box(PHOTO[0] + 12, PHOTO[1] + 12, 4), WHITE, 3.5, 0.9, dash=(0.1, 9))),
        mirror(at(width / 2 - 52, height / 2 - 50, motifs.posy(0, 0, 62, (ROSE, "#fff3f6", lighter(PINK, 0.2))), rotate=-40)))


def build(pack):
    buttons = [pieces.round_button(pack, f"button{i}", sign, (200 * (i - 2), -218),
                                   labels.heading(f"text{i}", "", share(0.5, 0, 0, -14), darker(colour, 0.3), 28, box=CAPTION),
                                   colour=colour, size=108)
               for i, (sign, colour) in enumerate(BUTTONS, 1)]
    frame = group("mainLayer", (0, 0),
                  pieces.drawn(pack, "bg", CARD, card(), (0, 0)),
                  layer("pic", (0, PHOTO_Y), size=PHOTO, anchor=(0.5, 0.5), fill=WHITE),
                  pieces.drawn(pack, "bow", (170, 150), motifs.bow(0, -4, 56, ROSE), (0, PHOTO_Y + PHOTO[1] / 2 + 26)),
                  buttons,
                  pieces.close_button(pack, "close", (CARD[0] / 2 - 48, CARD[1] / 2 - 50)))

    # The game scales "mainLayer" itself, so a wrapper does the moving. It never fades: the photo is drawn unblended.
    wrapper = group("wrapper", mid(), frame, visible=False, animate={
        "aniFlash": {"visible": [(0, False)]},
        "aniShow": {"visible": [(0, True)], "scale": [(0, 1.7), (0.5, 1, "back_out")], "rotate": [(0, -9), (0.5, 0, "back_out")]},
        "aniClose": {"scale": [(0, 1), (0.35, 0, "back_in")], "rotate": [(0, 0), (0.35, 14, "sine_in")]}})
    flash = layer("flash", mid(), size=(3 * SCREEN[0], 2 * SCREEN[1]), anchor=(0.5, 0.5), fill=WHITE, visible=False, animate={
        "aniFlash": {"visible": [(0, True)], "opacity": [(0, 0), (0.12, 235, "sine_out"), (0.2, 235)]},
        "aniShow": {"visible": [(0, True), (0.35, False, "step")], "opacity": [(0, 235), (0.35, 0, "sine_out")]}})
    pack.layout("game/json/snapshot.json", Layout(wrapper, flash))
