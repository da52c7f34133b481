"""Her skin: the head, both bodies and the forearms. `skin` is an item of items.SKINS."""

from lib import motifs, paths
from lib.palette import WHITE, lighter, luminance, mix
from lib.svg import clip, fill, glow, join, linear, mask, mirror, shape, soft, stroke

from . import geometry as g

_EAR = "M92 6C98-6 111-4 111 12C111 24 108 32 106 40C104 47 94 48 90 40Z"
_SLIP = "#fbf1f7"
_ROBE = "#ffd3e4"


def shade(skin, amount=1.0):
    """The warm tone of this skin in shadow."""
    deep = luminance(skin.colour) < 0.6
    return mix(skin.colour, "#4a1f1c" if deep else "#b8553f", 0.26 * amount)


def edge(skin):
    return shade(skin, 2.1)


def light(skin):
    return mix(skin.colour, "#fff6ea" if luminance(skin.colour) > 0.75 else "#ffd9b0",
               0.25 + 0.3 * luminance(skin.colour) ** 3)


def flesh(d, skin, *inside, line=2, outline=None, depth=7):
    """The outline `d` as rounded skin. `outline` is the part of it to ink, where not all."""
    outline = outline or d
    return (fill(d, skin.colour) + clip(d, soft(outline, shade(skin), depth * 0.7, 0.7, depth * 2), *inside)
            + stroke(outline, edge(skin), line))


def _nose(skin):
    return (soft("M9 20Q8 40 11 53", shade(skin), 3, 0.4, 4) + soft(paths.ellipse(0, 60, 9, 3.5), shade(skin), 2, 0.8)
            + fill(paths.tapered("M-8 57Q0 64 8 57", 2.4, 0.3, 0.3), edge(skin))
            + glow(-1, 50, 5, 6, lighter(light(skin)), 0.8))


def _marks(skin):
    if skin.name == "freckled":
        spots = ((22, 46), (33, 51), (44, 47), (52, 55), (62, 49), (41, 58), (70, 55))
        return mirror(fill(paths.circle(x, y, 1.3 + x % 3 * 0.2), "#d58a62", 0.7) for x, y in spots)
    return fill(paths.circle(-46, 76, 1.7), "#7a4630", 0.8) if skin.name == "tan" else ""


def head(skin, line=2, face=g.FACE):
    """Her bare head with ears and nose; the eyes, lips and hair are parts of their own."""
    ear = flesh(_EAR, skin, stroke("M97 12C101 2 107 6 105 16C104 22 100 24 100 30", shade(skin, 1.6), 2), line=line,
                depth=3)
    cheeks = mirror(glow(*g.CHEEK, 30, 21, "#ff7f8c", 0.22), glow(48, 0, 40, 26, shade(skin), 0.4))
    return (mirror(ear) + flesh(face, skin, glow(0, -30, 80, 70, light(skin), 0.8),
                                mirror(glow(44, 48, 40, 28, light(skin), 0.6)), cheeks,
                                glow(0, 106, 16, 8, light(skin), 0.7), _nose(skin), _marks(skin), line=line))


def trunk(skin, line=2):
    """Neck, shoulders, upper arms and legs. Never shown without something over it."""
    collarbone = fill(paths.tapered("M12 184Q30 174 62 180", 2.6), shade(skin, 1.3), 0.7)
    knee = glow(36, g.KNEE_Y - 6, 16, 26, light(skin), 0.7) + stroke("M26 838Q36 845 46 837", shade(skin), 2.4)
    return flesh(g.SILHOUETTE, skin, soft("M-30 100H30V122Q0 150-30 122Z", shade(skin, 1.4), 3.5, 0.85),
                 glow(0, 218, 66, 36, light(skin), 0.7),
                 mirror(collarbone, glow(96, 208, 20, 26, light(skin), 0.6),
                        stroke("M81 254Q79 244 81 234", edge(skin), line), knee), line=line)


def forearms(skin):
    """Drawn over the dress. They fade in at the elbow, over the same skin on the body's picture."""
    outer, inner = g.arm_sides(g.UPPER_ARM, g.WRIST)
    outline = paths.joined(outer, g.hand_path(g.HAND.replace("M11-3", "M11 0").replace("-11-3", "-11 0")),
                           paths.backwards(inner), closed=False)
    arm = flesh(outline + "Z", skin, g.on_hand(stroke(g.FINGERS, edge(skin), 1.7)), line=2.6, outline=outline)
    fade = linear((WHITE, 0), WHITE, start=(0, g.ELBOW_SEAM), end=(0, g.ELBOW_SEAM + 14), absolute=True)
    return mask(fill(paths.rect(*g.ARMS.box), fade), mirror(arm))


def whole(skin):
    """The whole body's own picture: she is in her slip, and without her forearms."""
    slip = paths.symmetric(paths.joined(g.SLIP_TOP, g.side(272, g.SLIP_HEM, 0), closed=False))
    return trunk(skin, 2.6) + shape(slip, _SLIP, gloss=0, line=1.5) + head(skin, 2.6)


def _robe():
    """An off-the-shoulder satin wrap, low enough to show every necklace."""
    top = "M-127 240C-90 240-56 262 0 276C56 262 90 240 127 240"
    arm = shape(g.sleeve(1.9, 4.6, 3, 4), _ROBE, soft("M112 280L122 370", WHITE, 5, 0.6, 10), gloss=0)
    front = shape(g.bodice("M0 290L81 262", 400, 6), _ROBE,
                  mirror(soft("M40 310Q46 340 36 380", WHITE, 6, 0.7, 14),
                         stroke("M56 300Q52 340 44 380", "#e9a0bd", 1.5)), gloss=0)
    frill = paths.joined(top, paths.backwards(paths.scallops("M-136 278C-90 284-56 304 0 314C56 304 90 284 136 278", 12,
                                                             7)))
    folds = join(stroke(f"M{x:.0f} {y + 12:.0f}l{x / 24:.1f} 22", "#dfc3dc", 1.3)
                 for x, y, _ in paths.along(top, 13)[1:-1])
    return (mirror(arm) + front + shape(frill, WHITE, folds, gloss=0, shadow=4) + stroke(top, "#f58db6", 5)
            + stroke(top, "#ffd0e2", 1.5) + motifs.bow(0, 284, 24))


def half(skin):
    """The half body's own picture, for the salon and the make-up table."""
    return trunk(skin) + _robe() + head(skin)
