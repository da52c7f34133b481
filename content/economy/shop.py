"""The dialog in which the player names her shop and picks its host."""

import shopkeepers
from lib import motifs, particles as emitters
from lib.layout import Layout, layer, mid, particles, sprite
from lib.palette import BLUE, GOLD, MINT, WHITE, lighter
from lib.svg import at, clip, join, radial, shape, stroke
from ui import effects, labels, pieces, room, widgets

_PORTRAIT = (250, 320)
_PORTRAIT_OFFSET = 4  # A host's portrait is numbered this much higher than her badge.
# Where the sign that the name is typed on comes to lie, 540 wide: it covers the name and its button.
_NAME_Y, _NAME_X = 142, -48
# A name may be 95% of this wide, which is what still fits on the shop's badge in its smaller letters.
_NAME_WIDTH = 312


def build(pack):
    for host in shopkeepers.HOSTS:
        for suffix in ("", "_s"):
            pack.picture(_portrait_file(host, suffix), *_PORTRAIT, _portrait(host, bool(suffix)), centred=True)
    light = emitters.write(pack, "particles/chosenHost.plist",
                           emitters.twinkle(area=(250, 300), rate=12, life=(0.5, 0.9)))

    pack.layout("game/json/changePlayerInfo.json", Layout(
        pieces.panel(pack, "panel", (880, 600), mid(0, -14)),
        pieces.ribbon(pack, "ribbon", mid(0, 262), "titleLabel", width=520),
        pieces.well(pack, "nameField", (400, 76), mid(_NAME_X, _NAME_Y)),
        labels.heading("shopNameLabel", "", mid(_NAME_X, _NAME_Y + 1), size=38),
        layer("shopNameTouchLayer", mid(_NAME_X, _NAME_Y), size=(_NAME_WIDTH, 84), anchor=(0.5, 0.5)),
        pieces.round_button(pack, "shopNameButton", "pencil", mid(208, _NAME_Y), colour=BLUE, size=92),
        [sprite(f"model{host.number:03}", _portrait_file(host), _place(host)) for host in shopkeepers.HOSTS],
        [particles(f"chooseParticle{host.number:02}", light, _place(host)) for host in shopkeepers.HOSTS],
        pieces.pill(pack, "okButton", mid(0, -296), "okLabel", sign="tick", colour=MINT, size=(250, 96)),
        particles("changeName", effects.CHANGE, mid(_NAME_X, _NAME_Y))))


def _portrait_file(host, suffix=""):
    return f"game/ui/infor{host.number + _PORTRAIT_OFFSET:03}{suffix}.png"


def _place(host):
    return mid(250 * (host.number - 2), -78)


def _portrait(host, chosen):
    arch = room.arch(212, 284)
    view = join(shape(arch, host.colour, paint=radial(WHITE, lighter(host.colour, 0.2), radius=0.75), gloss=0,
                      shadow=3),
                clip(arch, chosen and at(0, -30, widgets.burst(380, WHITE)),
                     motifs.sparkles((-96, -110, 192, 230), 9, 9),
                     at(0, -26, shopkeepers.whole(host), scale=0.5)))
    if not chosen:
        return at(0, 4, view, stroke(arch, host.colour, 9), stroke(arch, WHITE, 4), scale=0.9)
    return join(view, widgets.highlight(arch), motifs.posy(-80, 130, 36, rotate=20),
                at(88, 124, widgets.round_button("tick", MINT, 66)), motifs.sparkle(-84, -112, 16, lighter(GOLD, 0.6)))
