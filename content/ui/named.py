"""The shared pictures and label styles that code asks for by name."""

from doll.thumbnails import MAT_SIZE
from lib import motifs
from lib.layout import Layout, sprite
from lib.palette import BLUE, GOLD, GREY, LILAC, MINT, ORANGE, PINK, ROSE, SKY, VIOLET, WHITE, darker, lighter
from lib.paths import circle
from lib.svg import at, fill, glow, haloed, join, mirror, radial, shape, soft, stroke

from . import icons, labels, pieces, widgets
from .widgets import box

_PURPLE = lighter(VIOLET, 0.15)
_MUTED = darker(GREY, 0.12)

# File -> sign and colour.
_BUTTONS = {
    "menu": ("menu", ROSE), "menu_opened": ("close", ROSE), "home": ("home", ROSE), "camera": ("camera", BLUE),
    "next": ("next", MINT), "back": ("back", ORANGE), "rate": ("glyph:star", ORANGE), "uiButton014": ("info", BLUE),
    "music_on": ("music", _PURPLE), "music_def_on": ("music", _PURPLE), "uiButton015": ("music", _PURPLE),
    "music_off": ("mute", _MUTED), "music_def_off": ("mute", _MUTED), "uiButton016": ("mute", _MUTED),
}
# Those that code gives a label: file -> sign, colour and label style.
_CAPTIONED_BUTTONS = {
    "ok": ("tick", MINT, "okLabel"), "moregame": ("glyph:gift", MINT, "moteGameLabel"),
    "forParents": ("parents", _PURPLE, "forParentsLabel"), "tips": ("skip", ORANGE, "skipLabel"),
}
_MOODS = {1: "smile", 2: "love", 3: "sad", 5: "worried", 6: "wink", 7: "wow", 8: "laugh"}


def build(pack):
    def picture(path, width, height, *body):
        pack.picture(path, width, height, *body, centred=True)

    for file, (sign, colour) in _BUTTONS.items():
        picture(f"button/{file}.png", 100, 100, widgets.round_button(sign, colour))
    for file, (sign, colour, _) in _CAPTIONED_BUTTONS.items():
        picture(f"button/{file}.png", 100, 100, widgets.round_button(sign, colour, captioned=True))
    pack.layout("game/json/CommonButton.json", _label_styles())

    picture("base/none.png", 2, 2)
    picture("pen/solid_brush.png", 96, 96, fill(circle(0, 0, 48), radial(WHITE, (0.88, WHITE), (WHITE, 0))))
    picture("dotGray.png", 8, 8, fill(circle(0, 0, 4), "#888888"))
    picture("appIcon.png", 128, 128, _app_icon())

    picture(pieces.PRICE_TAG, 108, 48, widgets.price_tag())
    picture("game/ui/sign.png", 540, 116, _name_sign())
    picture("game/ui/ok.png", 92, 92, widgets.round_button(None, MINT, 92))
    picture(pieces.PLAY_FREE, *pieces.ENTRY_SIZE, widgets.pill(*pieces.ENTRY_SIZE, MINT))
    picture(pieces.PLAY_PRICED, *pieces.ENTRY_SIZE, widgets.pill(*pieces.ENTRY_SIZE, ORANGE))

    # The guide cuts these out of its darkness: one round a card's button, one round a competition offer.
    picture("game/ui/circle.png", 640, 640, fill(circle(0, 0, 320), radial(WHITE, (0.8, WHITE), (WHITE, 0))))
    picture("game/ui/quan.png", 380, 560, soft(box(330, 510, 70), WHITE, 8))
    picture(pieces.HAND, widgets.HAND_SIZE, widgets.HAND_SIZE, widgets.pointing_hand())

    picture(pieces.STAR, 140, 140, at(0, 0, icons.star(), scale=1.36))
    picture(pieces.STAR_UNLIT, 140, 140, at(0, 0, icons.star(lit=False), scale=1.36))
    picture(pieces.STAR_SLOT, 49, 49, at(0, 0, icons.star(lit=False), scale=1.36 * 0.35))
    for stars, number in enumerate((10, 7, 8, 9)):
        picture(f"game/ui/task/star{number:03}.png", 340, 120, _verdict(stars))

    picture("game/expression/bubble.png", 160, 160, widgets.thought_bubble())
    for number, mood in _MOODS.items():
        picture(f"game/expression/brow{number:03}.png", 88, 88, at(0, 0, icons.face(mood), scale=0.88))

    picture(pieces.SLIDE_CLOSE, 84, 128, widgets.slide_handle("right"))
    picture("game/p008_diy/bottom/open.png", 84, 128, widgets.slide_handle("left"))

    # A carousel item's mat and the light that marks it. Two-row carousels scale the mat 1.32 and the light 1.2. At
    # this size a wardrobe list that opens with its first column in the middle, or at the end of its range, shows its
    # next column whole and the one after wholly beyond; the small things' thumbnails are drawn to fit it.
    mat = MAT_SIZE / 140
    picture("game/p006_makeup/makeupChoose03.png", MAT_SIZE, MAT_SIZE, widgets.doily(MAT_SIZE, LILAC))
    picture("game/p006_makeup/makeupChoose03_s.png", 176 * mat, 176 * mat,
            at(0, 0, glow(0, 0, 70, colour="#fff2b8"), widgets.highlight(circle(0, -1, 68)),
               motifs.sparkle(-48, -50, 16), motifs.sparkle(56, 38, 11), scale=mat))
    picture("game/p004_hair/scrollBg003_01.png", 218, 280, widgets.card(218, 280, LILAC))
    picture("game/p004_hair/scrollBg003_02.png", 244, 306, glow(0, 0, 105, 140, "#fff2b8"),
            widgets.highlight(box(202, 264, 34)), motifs.sparkle(-90, -120, 22), motifs.sparkle(96, 108, 15))
    picture("game/p007_dressup/choose01.png", 400, 480, at(0, 0, widgets.burst(400, "#fff0a8"), scale=(1, 1.2)),
            motifs.sparkles((-150, -190, 300, 380), 10, 18))


def _label_styles():
    # Code centres each label on its button; the anchor drops a caption onto the plate at the button's foot.
    captions = [labels.bright(style, on=darker(colour, 0.2), size=24, anchor=(0.5, 1.4))
                for _, colour, style in _CAPTIONED_BUTTONS.values()]
    return Layout(captions, labels.bright("inputOkLabel", on=MINT, size=28, anchor=(0.5, 0.42)),
                  labels.price("priceLabel"),
                  sprite("okButton", "button/ok.png"))


def _app_icon():
    tile = box(118, 118, 30)
    return shape(tile, ROSE, widgets.burst(190, WHITE),
                 at(0, 12, haloed(icons.dress(WHITE), width=2, colour=darker(ROSE, 0.1)), scale=0.84),
                 at(0, -40, icons.tiara(), scale=0.36), motifs.sparkle(-39, -24, 9), motifs.sparkle(40, -12, 7),
                 edge=WHITE, line=4)


def _name_sign():
    """The shop's name is typed in white, 50 left of the middle; the ok button sits 60 from the right end."""
    return join(shape(box(524, 100, 50), PINK, edge=WHITE, line=4, shadow=2),
                at(-50, 0, shape(box(380, 68, 34), ROSE, paint=darker(ROSE, 0.22), gloss=0),
                   stroke("M-160 25H160", PINK, 2, dash=(4, 7))))


def _verdict(stars):
    """How pleased she is, for those who cannot read: a face on a garland that grows with the stars."""
    colour, mood = ((SKY, "hopeful"), (MINT, "smile"), (LILAC, "laugh"), (ROSE, "love"))[stars]
    streamer = shape("M30-6C70-26 104 4 160-14L146 10L164 30C110 48 72 16 30 36Z", colour,
                     stroke("M30 15C70-5 106 26 146 10", WHITE, 2, 0.7, dash=(4, 6)), shadow=2)
    flowers = (motifs.blossom(66, 8, 17), motifs.rose(68, 8, 21, "#fff3f6"), motifs.rose(103, 15, 17, PINK),
               motifs.heart(134, 9, 13, GOLD))
    extras = (motifs.sparkle(74, -36, 12, GOLD), motifs.heart(112, -32, 11, PINK, 16))[:max(0, stars - 1)]
    return join(mirror(streamer, stars and motifs.leaf(48, 6, 44, 42), flowers[1:stars + 1] or flowers[0], extras),
                at(0, 11, stroke(circle(0, 0, 47), WHITE, 7), icons.face(mood), scale=0.9),
                stars == 3 and at(0, -37, icons.tiara(), scale=0.52))
