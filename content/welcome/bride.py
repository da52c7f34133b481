"""The bride of the welcome screen, in doll units about her eyes. She breathes, tilts her head and blinks."""

import items
from doll import body, face, figure, geometry
from lib import motifs, paths
from lib.palette import BLUSH, LILAC, PINK, ROSE, WHITE, lighter, mix
from lib.skeleton import Skeleton, swing
from lib.svg import at, fill, join, linear, mirror, shape, soft, stroke

SCALE = 0.8  # The screen's lower edge then cuts her skirt at about y = 670.
ZOOM = 1.25
SECONDS = 6

_EYES = (-104, -56, 208, 104)  # With the brows and the longest lashes.
_SKIN = items.SKINS[1]
_SATIN = mix(WHITE, LILAC, 0.3)


def _satin(d, *inside, **options):
    paint = linear(_SATIN, (0.3, WHITE), (0.62, WHITE), _SATIN, end=(1, 0))
    return shape(d, WHITE, *inside, paint=paint, edge=LILAC, gloss=0, line=2.5, **options)


def _veil():
    outer = "M0-140C120-150 176-30 214 150C246 310 290 470 316 690H0"
    folds = "M110-60C170 100 200 400 236 690M130 60C150 260 160 480 176 690"
    return join(fill(paths.symmetric(outer), linear((WHITE, 0.95), (BLUSH, 0.6))),
                mirror(stroke(folds, LILAC, 2, 0.45), stroke(outer.removesuffix("H0"), WHITE, 9, dash=(0.1, 12)),
                       motifs.sparkles((170, 200, 70, 330), 7, 11)))


def _skirt():
    under = paths.symmetric("M0 400H54C170 420 280 540 318 720H0")
    folds = mirror(soft("M40 440Q90 560 104 720M20 520Q36 620 38 720M90 450Q190 560 216 720", LILAC, 7, 0.45, 9))
    swag = "M6 404H55C150 418 226 486 262 566C200 640 70 570 6 404Z"
    over = join(motifs.lace("M22 446C84 584 200 636 262 566", 13, edge=PINK),
                shape(swag, BLUSH, soft("M40 420Q130 540 226 570M70 420Q160 480 230 530", PINK, 5, 0.55, 7),
                      paint=linear(WHITE, BLUSH, lighter(PINK, 0.35)), edge=PINK, gloss=0),
                motifs.posy(244, 572, 44, rotate=-40))
    return _satin(under, folds, motifs.sparkles((-250, 590, 500, 100), 12, 10, PINK)) + mirror(over)


def _bodice():
    neckline = "M0 276C14 250 54 242 81 254"
    seams = mirror(stroke("M44 262Q46 330 26 400", LILAC, 2, 0.7))
    sleeve = paths.scallops(paths.ellipse(108, 256, 36, 30), 7, -6) + "Z"
    return join(_satin(geometry.bodice(neckline, 410), seams, motifs.pearls("M0 312V384", 4, gap=9)),
                mirror(_satin(sleeve, stroke("M96 234Q90 256 98 280M118 232Q124 256 118 280", LILAC, 2, 0.7)),
                       motifs.pearls(neckline, 5)),
                shape(paths.symmetric("M0 394Q34 394 58 386L58 412Q34 422 0 422"), ROSE), motifs.rose(0, 282, 16, PINK))


def _bouquet():
    blooms = ((-52, -14, 30, "#fff3f6"), (52, -14, 30, "#fff3f6"), (-24, -46, 29, PINK), (26, -46, 29, LILAC),
              (-38, 28, 29, LILAC), (38, 28, 29, PINK), (0, 46, 26, "#fff3f6"), (0, -4, 35, ROSE))
    leaves = (motifs.leaf(*paths.polar(56, angle), 56, angle) for angle in range(20, 360, 40))
    buds = (motifs.blossom(*paths.polar(74, angle), 11) for angle in range(0, 360, 60))
    return at(*geometry.HANDS, motifs.bow(0, 84, 46, ROSE), leaves, buds,
              (motifs.rose(x, y, radius, colour, 47 * i) for i, (x, y, radius, colour) in enumerate(blooms)))


def skeleton():
    worn = (figure.hair_parts("long waves", items.HAIR_SHADES["chestnut"][1]) | figure.made_up()
            | figure.jewels(earring=2, necklace=3, tiara=2))
    open_eyes = join(worn["modelShadow"], face.eyes(items.EYES[2]), face.own_lashes(), worn["modelLiner"],
                     worn["modelLash"])

    bride = Skeleton().bone("body", 0, 700).bone("head", 0, 130, "body").bone("veil", 0, -120, "body")
    bride.bone("backHair", 0, 130, "body").bone("bouquet", *geometry.HANDS, "body")
    for slot, bone, box, *drawing in (
            ("veil", "veil", (-330, -160, 660, 850), _veil()),
            ("backHair", "backHair", geometry.HAIR.box, worn["modelBackHair"]),
            ("body", "body", (-330, 70, 660, 650), body.trunk(_SKIN), _skirt(), _bodice(), body.forearms(_SKIN),
             worn["modelNecklace"]),
            ("face", "head", (-140, -130, 280, 280), body.head(_SKIN), worn["modelBlusher"], worn["modelLip"],
             worn["modelEarrings"], worn["modelEarrings_01"]),
            ("eyes", "head", _EYES, open_eyes),
            ("hair", "head", (-184, -230, 368, 586), worn["modelHair"], worn["modelTiara"]),
            ("bouquet", "bouquet", (-125, 400, 250, 290), _bouquet())):
        bride.part(slot, bone, box, *drawing, zoom=ZOOM)
    bride.part("eyes", "head", _EYES, face.closed_eyes(), name="shut", zoom=ZOOM)

    idle = bride.animation("aniIdle")
    idle.scale("body", swing(SECONDS, 0.004, 2, rest=1)).rotate("veil", swing(SECONDS, -1.1, 2))
    idle.rotate("head", swing(SECONDS, 2.6)).rotate("backHair", swing(SECONDS, 1.6))
    idle.rotate("bouquet", swing(SECONDS, 2, 2))
    idle.show("eyes", {2.3: "shut", 2.42: "eyes", 5.4: "shut", 5.52: "eyes", 5.7: "shut", 5.82: "eyes"})
    return bride
