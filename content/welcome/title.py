"""The logo and the play button. Each has an entrance, "aniIn", and a loop, "aniIdle"."""

from lib import motifs, paths
from lib.palette import GOLD, LILAC, MINT, PINK, ROSE, WHITE, darker, lighter
from lib.skeleton import BACK, IN, LINEAR, OUT, Skeleton, swing
from lib.svg import at, fill, join, linear, metal, mirror, pattern, radial, shadowed, shape, stroke, text
from ui import icons, widgets

ZOOM = 1.5  # Sharp on a large window too.

# Each letter's middle, size and tilt; the word arches a little.
_LETTERS = (("V", -198, 164, -8), ("e", -128, 124, -5), ("l", -78, 124, -3), ("a", -27, 124, -1), ("n", 44, 124, 1),
            ("d", 113, 124, 3), ("r", 172, 124, 5), ("a", 227, 124, 7))
_TWINKLES = ((-250, -96, 24), (128, -112, 18), (272, -44, 21), (-110, 92, 15), (196, 84, 17))


def _baseline(x):
    return 36 + x * x / 3600


def _letter(letter, size):
    """About the middle of its baseline."""
    face = linear((0, lighter(PINK, 0.45)), (0.42, PINK), (0.5, lighter(ROSE, 0.1)), darker(ROSE, 0.08),
                  start=(0, -size * 0.72), end=(0, 0), absolute=True)
    return join(text(letter, 0, 5, size, darker(ROSE, 0.45), darker(ROSE, 0.45), 25),
                text(letter, 0, 0, size, WHITE, WHITE, 21), text(letter, 0, 0, size, face, face, 6))


def _plaque():
    oval = paths.ellipse(0, 6, 276, 116)
    lace = paths.scallops(paths.ellipse(0, 6, 289, 128), 40, -13) + "Z"
    hearts = pattern(38, 38, fill(paths.heart(9, 9, 4.5) + paths.heart(28, 28, 4.5), WHITE, 0.5))
    return join(shape(lace, WHITE, paint=WHITE, edge=PINK, gloss=0, shadow=6),
                stroke(paths.ellipse(0, 6, 291, 130), PINK, 4.5, dash=(0.1, 16.5)),
                shape(oval, LILAC, fill(oval, hearts), paint=radial("#fff4fa", (0.5, lighter(LILAC, 0.55)), LILAC),
                      gloss=0, line=0),
                stroke(oval, darker(GOLD, 0.3), 11), stroke(oval, metal(GOLD), 8))


def _garland():
    return join(mirror(motifs.posy(104, 120, 50, (PINK, "#fff3f6", lighter(ROSE, 0.2)), -10),
                       motifs.blossom(168, 102, 15), motifs.pearl(190, 94, 6)), motifs.bow(0, 124, 48, ROSE))


def logo():
    sign = Skeleton().bone("sign", 0, 0).bone("crown", 0, -92, "sign").bone("garland", 0, 120, "sign")
    sign.part("plaque", "sign", (-320, -155, 640, 330), _plaque(), zoom=ZOOM)
    sign.part("garland", "garland", (-210, 60, 420, 140), _garland(), zoom=ZOOM)
    sign.part("crown", "crown", (-100, -220, 200, 160), shadowed(at(0, -136, icons.tiara(), scale=1.6), radius=3),
              zoom=ZOOM)
    for i, (letter, x, size, tilt) in enumerate(_LETTERS):
        y = _baseline(x)
        sign.bone(f"letter{i}", x, y, "sign")
        sign.part(f"letter{i}", f"letter{i}", (x - 85, y - 150, 170, 180),
                  at(x, y, _letter(letter, size), rotate=tilt, scale=0.92), zoom=ZOOM)
    for i, (x, y, radius) in enumerate(_TWINKLES):
        sign.bone(f"twinkle{i}", x, y, "sign")
        sign.part(f"twinkle{i}", f"twinkle{i}", (x - 40, y - 40, 80, 80), motifs.sparkle(x, y, radius, halo=True),
                  zoom=ZOOM)

    entrance, idle = sign.animation("aniIn"), sign.animation("aniIdle")
    entrance.scale("sign", {0: 0, 0.45: (1, BACK)})
    entrance.scale("garland", {0: 0, 0.3: 0, 0.7: (1, BACK)})
    entrance.move("crown",
                  {0: (0, -420), 0.85: (0, -420), 1.15: ((0, 0), IN), 1.27: ((0, -22), OUT), 1.4: ((0, 0), IN)})
    entrance.fade("crown", {0: 0, 0.85: 0, 0.95: 1})
    idle.move("sign", swing(4, (0, 5))).rotate("crown", swing(4, 4, 2))
    for i in range(len(_LETTERS)):
        start = 0.25 + 0.08 * i
        entrance.scale(f"letter{i}", {0: 0, start: 0, start + 0.35: (1, BACK)})
        hop = 0.8 + 0.1 * i
        idle.move(f"letter{i}", {hop: (0, 0), hop + 0.22: ((0, -16), OUT), hop + 0.48: ((0, 0), IN)})
    for i in range(len(_TWINKLES)):
        start = 0.1 + 0.62 * i
        entrance.scale(f"twinkle{i}", {0: 0})
        idle.scale(f"twinkle{i}", {0: 0, start: 0, start + 0.5: 1.2, start + 1.2: 0})
        idle.rotate(f"twinkle{i}", {start: 0, start + 1.2: 90}, LINEAR)
    return sign


def play_button():
    button = Skeleton().bone("button", 0, 0).bone("rays", 0, 0).bone("spin", 0, 0, "rays")
    button.part("rays", "spin", (-200, -200, 400, 400), widgets.burst(400, "#fff6c4", rays=12))
    ring = join(shape(paths.circle(0, -2, 102), GOLD, paint=metal(GOLD, end=(0.3, 1)), gloss=0, shadow=5),
                at(0, -2, motifs.pearls(paths.circle(0, 0, 97), 7.5)))
    button.part("button", "button", (-125, -125, 250, 255), ring, widgets.round_button("play", MINT, 200), zoom=ZOOM)

    entrance = button.animation("aniIn")
    entrance.scale("button", {0: 0, 0.5: (1, BACK)}).rotate("button", {0: -60, 0.5: (0, BACK)})
    entrance.scale("rays", {0: 0, 0.5: (1, OUT)})
    idle = button.animation("aniIdle")
    # A heartbeat; the rays turn by one ray's width, so that the loop has no seam.
    idle.scale("button", {0.2: (1.12, OUT), 0.42: 1, 0.6: (1.07, OUT), 0.95: 1, 1.8: 1})
    idle.rotate("spin", {1.8: 30}, LINEAR)
    return button
