"""The results: the player's bride on a podium under fireworks, beside her scores, rank and prize."""

from lib import motifs, particles as presets, paths
from lib.layout import Layout, mid, particles, share, sprite
from lib.palette import BLUE, CREAM, GOLD, LILAC, MINT, PINK, ROSE, WHITE, lighter
from lib.svg import at, glow, join, linear, metal, mirror, shape, stroke
from ui import effects, labels, pieces, widgets

from . import scores, show, stage

_DOLL_X = -270
_BAR = (270, 28)
# From the middle of the screen, clear of the panel; and each one's colour.
_FIREWORKS = ((-470, 220, PINK), (-90, 250, GOLD), (-560, 20, MINT), (570, 200, BLUE), (-270, 300, LILAC))


def _rosette():
    medal = paths.scallops(paths.circle(0, -26, 72), 18, -6)
    return join(shape(medal, GOLD, paint=metal(GOLD), shadow=3),
                shape(paths.circle(0, -26, 59), GOLD, paint=linear(WHITE, CREAM), gloss=0),
                stroke(paths.circle(0, -26, 53), GOLD, 2, dash=(3, 6)),
                mirror(motifs.star(116, -44, 20, rotate=14), motifs.sparkle(150, -8, 12, GOLD)),
                mirror(motifs.posy(62, 36, 28)), at(0, 82, widgets.ribbon(400, 72, scores.COLOUR)))


def _score(pack, row, game):
    drawing = at(-178, 0, widgets.icon(game.icon, 58)) + at(8, 0, scores.track(game, *_BAR))
    return pieces.drawn(pack, game.name + "Bar01", (420, 62), drawing, mid(0, -56 - 60 * row),
                        scores.filling(pack, game, *_BAR, mid(8)))


def _prize(pack, name, sign, label, x):
    drawing = at(14, 0, widgets.well(176, 70, GOLD)) + at(-60, 0, widgets.icon(sign, 84))
    # The widest prize stands in for the amount, which the game must write even when it is 0.
    return pieces.drawn(pack, name, (210, 96), drawing, mid(x, -92), labels.body(label, "888", mid(36), size=38))


def _fireworks(pack):
    for number, (x, y, colour) in enumerate(_FIREWORKS, 1):
        fields = presets.firework(colors=(colour, lighter(colour), WHITE), burst=130, life=(1.4, 2.4), speed=(260, 480),
                                  size=(12, 30), gravity=(0, -110))
        yield particles(f"yanhua{number:03}", presets.write(pack, f"particles/firework{number:03}.plist", fields),
                        mid(x, y))


def build(pack):
    rank = pieces.drawn(pack, "matchMark01", (410, 240), _rosette(), mid(0, 92),
                        labels.heading("matchNumber", "", mid(0, 27), size=58),
                        labels.bright("matchName", "", mid(0, -76), scores.COLOUR, 30))
    # The rosette covers the trophy that keeps its place.
    panel = pieces.panel(
        pack, "panel", (520, 640), mid(240, -56),
        pieces.ribbon(pack, "ribbon", share(0.5, 1, 0, -26), "matchNo02", width=400),
        labels.heading("matchNo01", "", mid(0, 222), scores.COLOUR, 28),
        pieces.icon(pack, "trophy", "trophy", mid(0, 118), size=116), rank,
        (_score(pack, row, game) for row, game in enumerate(scores.GAMES)),
        _prize(pack, "lvBg", "experience", "lvNumber", -104), _prize(pack, "goldBg", "coin", "goldNumber", 106),
        pieces.pill(pack, "button", mid(0, -208), "buttonLaber", sign="gift", colour=MINT, size=(260, 92)),
        colour=LILAC)
    pack.layout("game/json/p102_matchEnd.json", Layout(
        _fireworks(pack),
        pieces.drawn(pack, "halo", (120, 160), glow(0, 0, 60, 80, "#fff4c9", 0.75), mid(_DOLL_X, 0), scale=4),
        pieces.drawn(pack, "podium", (480, 200), stage.podium(210, ROSE), share(0.5, 0, _DOLL_X, 96)),
        show.doll_place("modelBigl001", _DOLL_X, 88),
        particles("twinkles", effects.TWINKLE, mid(_DOLL_X, -140)), panel,
        sprite("cameraButton", "button/camera.png", (60, 708))))
