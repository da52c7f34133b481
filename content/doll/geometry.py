"""The one body that everything worn is drawn on.

All drawing is in *doll units*: (0, 0) lies between her eyes, y runs down, and she is symmetric about x = 0. Whatever is
given for one side is for x > 0; `svg.mirror` or `paths.symmetric` gives the other. She stands with her hands joined
below her waist.

    y  -136 top of the hair    118 chin     178 shoulder    285 bust    405 waist    540 hip
        820 knee              1095 ankle   1200 floor      (a hem at FLOOR_HEM still shows her shoes)
"""

from typing import NamedTuple

from lib import paths, svg

HALF_SCALE = 1.25  # points to a unit on the half body, and in every picture that both bodies share
WHOLE_SCALE = 0.5  # points to a unit on the whole body


class Canvas(NamedTuple):
    """The box, in units, that all pictures of a family share; the game swaps them without moving the sprite."""

    x: float
    y: float
    width: float
    height: float
    scale: float

    @property
    def box(self):
        return self[:4]

    @property
    def size(self):
        """Of the picture, in points."""
        return round(self.width * self.scale), round(self.height * self.scale)

    def picture(self, pack, path, *body):
        """Adds a drawing in doll units to the pack; with no body, a blank picture."""
        return pack.picture(path, *self.size, *body, view=self.box)

    def point(self, x, y):
        """A doll point in the picture's own node space: points from its lower left corner, y up."""
        return (x - self.x) * self.scale, (self.y + self.height - y) * self.scale

    def offset(self, x, y):
        """A doll point from the picture's centre, y up: where it lands around a placeholder of scale 1."""
        return (x - self.x - self.width / 2) * self.scale, (self.y + self.height / 2 - y) * self.scale


def _centred(half_width, top, bottom, scale):
    return Canvas(-half_width, top, 2 * half_width, bottom - top, scale)


# 400 x 600 points. Her eyes are 150 above its centre; its lower edge is a cut, to be kept off screen or covered.
HALF_BODY = _centred(160, -120, 360, HALF_SCALE)
# 340 x 800 points. Her eyes are 340 above its centre and the floor 260 below. The hub hangs her talk and her mood
# bubble from this picture's centre and corner, which is why it has room beside her and under her feet.
WHOLE_BODY = _centred(340, -120, 1480, WHOLE_SCALE)

HAIR = _centred(184, -220, 356, HALF_SCALE)
EYES = _centred(96, -56, 44, HALF_SCALE)
MAKE_UP = _centred(104, -40, 112, HALF_SCALE)
NECKLACE = _centred(80, 112, 272, HALF_SCALE)
TIARA = _centred(136, -224, -40, HALF_SCALE)
EARRING = _centred(28, -8, 84, HALF_SCALE)  # about its own hook, which hangs at EAR_LOBE

GOWN = _centred(440, 0, 1240, WHOLE_SCALE)  # the three pictures of a dress; the designer's skirt and both drapes
BODICE = _centred(200, 100, 520, WHOLE_SCALE)  # the designer's bodice
VEIL = _centred(440, -240, 1240, WHOLE_SCALE)
ARMS = _centred(180, 200, 600, WHOLE_SCALE)  # her forearms, and both pictures of a pair of gloves
SHOES = _centred(100, 840, 1220, WHOLE_SCALE)
BOUQUET = _centred(160, 340, 780, WHOLE_SCALE)

# Every part of the whole body, back to front, as name: (canvas, depth). The body's own picture has depth 0.
PARTS = {
    "modelVeil": (VEIL, -4),  # behind even her hair: it shows where it is wider than she is
    "modelBackHair": (HAIR, -3),
    "modelDrawnBackHair": (HAIR, -2),
    "modelDress_s": (GOWN, -1),  # a train, a cape, the inside of a skirt
    "modelDIYDressDrDown": (GOWN, -1),
    "modelEarrings_01": (EARRING, -1),
    "modelShoe": (SHOES, 1),
    "modelGloves_s": (ARMS, 2),  # the part of a glove above the elbow, under any sleeve
    "modelDress": (GOWN, 3),  # over her upper arms, under her forearms
    "modelDIYDress": (GOWN, 4),
    "modelDIYCoat": (BODICE, 5),  # its sleeves must end above ELBOW_SEAM
    "modelDIYDressDrUp": (GOWN, 6),
    "modeArmlWhole": (ARMS, 7),  # from ELBOW_SEAM to her fingertips
    "modelGloves": (ARMS, 8),  # from ELBOW_SEAM down
    "modelDress_01": (GOWN, 9),  # over her forearms: sleeves that pass the elbow
    "modelNecklace": (NECKLACE, 10),
    "modelBlusher": (MAKE_UP, 11),
    "modelLip": (MAKE_UP, 12),
    "modelShadow": (MAKE_UP, 13),
    "modelEye": (EYES, 14),
    "modelLashDefault": (MAKE_UP, 15),
    "modelLiner": (MAKE_UP, 16),
    "modelLash": (MAKE_UP, 17),
    "modelEarrings": (EARRING, 18),
    "modelHair": (HAIR, 19),
    "modelDrawnHair": (HAIR, 20),
    "modelTiara": (TIARA, 21),
    "modelFlower": (BOUQUET, 22),
}

CROWN_Y, CHIN_Y, SHOULDER_Y, BUST_Y, WAIST_Y, HIP_Y = -136, 118, 178, 285, 405, 540
KNEE_Y, ANKLE_Y, FLOOR_HEM, FLOOR_Y = 820, 1095, 1150, 1200
ELBOW_SEAM = 350
EYE, CHEEK, MOUTH, EAR_LOBE = (50, 12), (62, 58), (0, 85), (102, 43)
HANDS = (0, 525)  # where a bouquet is held

FACE = paths.symmetric("M0-112C62-112 97-78 97-24C97 8 97 36 87 60C75 88 32 118 0 118")
NECK_AND_SHOULDER = "M23 90C22 124 21 144 34 155C50 168 84 166 98 181"

# The slip that she always wears lies between this line and SLIP_HEM: every neckline and hem must cover it.
SLIP_TOP = "M0 284C16 264 52 258 79 270"
SLIP_HEM = 640

# Edges as points to curve through. The two edges of a limb pair off, point for point.
_SIDE = [(81, 254), (77, 292), (65, 340), (53, 405), (65, 460), (86, 540), (87, 620)]
_ARM_OUTER = [(98, 181), (116, 208), (124, 256), (130, 315), (137, 372), (134, 402), (114, 440), (84, 476), (55, 507)]
_ARM_INNER = [(76, 190), (78, 220), (81, 254), (93, 315), (102, 366), (101, 386), (87, 414), (64, 456), (40, 491)]
_LEG_OUTER = [(87, 620), (75, 725), (61, 820), (65, 905), (53, 1010), (43, 1095), (47, 1130), (54, 1168)]
_LEG_INNER = [(1, 620), (7, 725), (12, 820), (10, 905), (15, 1010), (17, 1095), (14, 1130), (13, 1168)]
_TOES = "M54 1168C56 1186 44 1199 31 1199C19 1199 12 1186 13 1168"

# Places along the arm, for `arm_edges` and `sleeve`.
SHOULDER, ARMPIT, UPPER_ARM, ELBOW, FOREARM, WRIST = 0, 2, 3, 4.5, 6, 8

# A hand hangs straight down from (0, 0) in its own space; `on_hand` puts such a drawing in its place.
_WRIST_POINT, _HAND_TURN = (47.5, 499), 43
HAND = ("M11-3C12 10 18 22 17.5 36C17 48 15 57 12 65Q8.5 69 6.5 64Q6 73 3 75Q0 76-1 72Q-2 79-5.5 78Q-8.5 77-8.5 70"
        "Q-11 74-13.5 71Q-15 60-14 40Q-17 50-21 49Q-24 47-22 40C-22 24-13 12-11-3")
FINGERS = "M6.5 64Q9 54 9 45M-1 72Q1 58 1 46M-8.5 70Q-7 58-7 46M-14 40L-12 30"


def _curve_at(points, place):
    """The point `place` steps along the curve through `points`."""
    i = min(int(place), len(points) - 2)
    t = place - i
    around = [points[max(0, min(len(points) - 1, i + step))] for step in (-1, 0, 1, 2)]
    return tuple(b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
                 for a, b, c, d in zip(*around))


def _x_at(points, y):
    samples = (_curve_at(points, step / 40) for step in range(40 * (len(points) - 1) + 1))
    return min(samples, key=lambda point: abs(point[1] - y))[0]


def side_x(y):
    """Half her width at height `y`, from armpit to ankle, arms left out."""
    return _x_at(_SIDE if y <= _SIDE[-1][1] else _LEG_OUTER, y)


def side(top, bottom, ease=2):
    """The open path down her side between two heights, `ease` clear of her."""
    heights = [top + (bottom - top) * i / 10 for i in range(11)]
    return paths.smooth([(side_x(y) + ease, y) for y in heights])


def bodice(neckline, bottom=WAIST_Y, ease=2):
    """A fitted outline. `neckline` runs from x = 0 out to her armpit (81, 254), over the shoulder or not."""
    return paths.symmetric(paths.joined(neckline, side(272, bottom, ease), closed=False))


def arm_edges(place, ease=0):
    """The (outer, inner) points across her arm at a place from SHOULDER to WRIST."""
    (ax, ay), (bx, by) = _curve_at(_ARM_OUTER, place), _curve_at(_ARM_INNER, place)
    share = ease / ((ax - bx) ** 2 + (ay - by) ** 2) ** 0.5
    dx, dy = (ax - bx) * share, (ay - by) * share
    return (ax + dx, ay + dy), (bx - dx, by - dy)


def arm_sides(start, end, ease=0, flare=0):
    """The open (outer, inner) paths down her arm; `flare` is ease gained by the end."""
    steps = max(2, round((end - start) * 3))
    pairs = [arm_edges(start + (end - start) * i / steps, ease + flare * (i / steps) ** 2) for i in range(steps + 1)]
    return tuple(paths.smooth(list(edge)) for edge in zip(*pairs))


def sleeve(start, end, ease=2, flare=0):
    """The outline of a sleeve or a glove's arm between two places."""
    outer, inner = arm_sides(start, end, ease, flare)
    return paths.joined(outer, paths.backwards(inner))


def on_hand(*body):
    return svg.at(*_WRIST_POINT, *body, rotate=_HAND_TURN)


def hand_path(d):
    """A path in the hand's own space, such as HAND, in doll units."""
    return paths.transformed(d, *_WRIST_POINT, rotate=_HAND_TURN)


def leg_edges(y):
    """The (inner, outer) x of her leg at a height from the top of the thigh to the ball of the foot."""
    return _x_at(_LEG_INNER, y), _x_at(_LEG_OUTER, y)


def stocking(top, bottom=None, ease=2):
    """The outline of one leg from `top` down to `bottom`, or round her toes: a boot, a trouser leg."""
    heights = [top + ((bottom or 1168) - top) * i / 12 for i in range(13)]
    inner, outer = ([(leg_edges(y)[edge] + way * ease, y) for y in heights] for edge, way in ((0, -1), (1, 1)))
    toes = [] if bottom else [f"M{54 + ease} 1168C{56 + ease} 1188 46 {1199 + ease} 31 {1199 + ease}"
                              f"C18 {1199 + ease} {12 - ease} 1188 {13 - ease} 1168"]
    return paths.joined(paths.smooth(outer), *toes, paths.smooth(inner[::-1]))


def behind_chin(*body):
    """For a collar or a choker, which would otherwise be drawn over her face."""
    return svg.cut(FACE, *body)


def _silhouette():
    outer, inner = arm_sides(SHOULDER, 5)[0], arm_sides(ARMPIT, 5)[1]
    return paths.symmetric(paths.joined(NECK_AND_SHOULDER, outer, paths.backwards(inner),
                                        paths.smooth(_SIDE + _LEG_OUTER[1:]), _TOES, paths.smooth(_LEG_INNER[::-1]),
                                        closed=False))


SILHOUETTE = _silhouette()  # from the neck down, without the forearms
