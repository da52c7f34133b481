"""The salon's room, as one picture. The customer sits before its mirror; tools and side bars cover its right."""

import items
from doll import figure
from lib import motifs, paths
from lib.palette import BLUE, GOLD, LILAC, MINT, PEACH, PINK, ROSE, SILVER, SKY, VIOLET, WHITE, darker, lighter
from lib.paths import circle, ellipse, rect, symmetric
from lib.svg import at, fill, glow, ground_shadow, join, linear, mirror, shape, stroke, tube
from ui import room


def _bottle(x, colour, height=70, width=30):
    return at(x, 0, shape(rect(-7, -height - 14, 14, 18, 3), GOLD, gloss=0, line=1.2),
              shape(rect(-width / 2, -height, width, height, 10), colour, line=1.5),
              motifs.heart(0, -height / 2, width / 4, WHITE))


def _towels(x):
    return join(shape(rect(x - 42, -20 * (i + 1), 84, 20, 10), colour, stroke(f"M{x + 22} -70V0", WHITE, 5, 0.7),
                      gloss=0, line=1.5) for i, colour in enumerate((PINK, lighter(MINT, 0.3), "#fff3f6")))


def _mirror():
    d = room.arch(520, 520)
    gleams = at(0, 0,
                fill(rect(-190, -400, 60, 800) + rect(-112, -400, 18, 800) + rect(150, -400, 34, 800), WHITE, 0.45),
                rotate=24)
    bulbs = (glow(x, y, 34, colour="#fff3c4") + motifs.pearl(x, y, 13, "#fff6d6")
             for x, y, _ in paths.along(d.removesuffix("Z"), 14)[1:-1])
    return join(room.gilt_frame(d, fill(d, linear("#f4fbff", SKY, end=(1, 1))), gleams), bulbs)


def _hood_dryer():
    """An armchair under a drying hood, standing on (0, 0)."""
    arm = shape(rect(62, -150, 40, 104, 20), ROSE)
    buttons = (motifs.pearl(x, y, 4.5, GOLD) for x, y in ((-32, -196), (0, -204), (32, -196), (-16, -160), (16, -160)))
    return join(ground_shadow(0, 0, 112, 14), tube("M0-230V-300", SILVER, 14),
                mirror(tube("M66-44L78-4", GOLD, 9)), shape(rect(-76, -242, 152, 170, 50), PINK), buttons,
                shape(rect(-84, -108, 168, 68, 22), PINK), mirror(arm),
                shape(ellipse(0, -288, 66, 14), darker(MINT, 0.3), gloss=0),
                shape(symmetric("M0-404C48-404 74-360 70-292Q40-306 0-306"), lighter(MINT, 0.3),
                      stroke("M-74-318Q0-342 74-318", GOLD, 9)), motifs.heart(0, -364, 13, WHITE))


def _portrait(person, style, colour):
    d = ellipse(0, 0, 66, 84)
    bride = at(0, 2, figure.half(person, **figure.hair_parts(style, colour)), scale=0.34)
    return room.gilt_frame(d, fill(d, linear(WHITE, lighter(PINK, 0.4))), bride)


def _trolley():
    """Standing on (0, 0)."""
    rollers = (shape(rect(x, -62, 22, 30, 6), colour, stroke(f"M{x} -52h22m-22 10h22", WHITE, 2), gloss=0, line=1.2)
               for x, colour in ((-48, PINK), (-22, BLUE), (4, GOLD), (28, MINT)))
    return join(ground_shadow(0, 0, 76, 10),
                mirror(tube("M60-10V-176", GOLD, 6), shape(circle(60, -10, 10), VIOLET, gloss=0)),
                rollers, at(0, -112, _towels(0), scale=0.85), at(0, -186, _bottle(-34, PEACH, 50), _bottle(2, MINT, 66),
                                                                 _bottle(36, PINK, 44)),
                (shape(rect(-70, y, 140, 13, 6), WHITE, gloss=0) for y in (-34, -112, -186)))


def drawing(seat):
    """`seat` is the customer's x in the picture."""
    return join(
        room.shell(LILAC, "trellis", "tiles", horizon=640),
        at(110, 310, room.draped_window(170, 300, VIOLET)), at(130, 720, room.plant(PINK)),
        at(seat, 330, _mirror()), at(seat, 570, room.counter(640, 170, LILAC)),
        at(seat, 570, _bottle(-288, MINT, 84), _bottle(-252, PINK, 58), _bottle(250, PEACH, 56),
           _bottle(286, BLUE, 78)),
        at(seat - 364, 300, room.shelf(130), _bottle(-38, ROSE, 54), _bottle(0, GOLD, 70), _bottle(38, VIOLET, 48)),
        at(seat - 364, 430, room.shelf(130), _towels(0)),
        # The trays slide in before this window, so it is kept plain.
        at(seat + 562, 300, room.window(230, 340)),
        at(seat + 356, 186, _portrait(items.CUSTOMERS[1], "ballerina bun", "#f0c064")),
        at(seat + 800, 186, _portrait(items.CUSTOMERS[0], "cloud of curls", "#57352c")),
        at(seat + 970, 206, _portrait(items.CUSTOMERS[2], "twin tails", "#ff93bd")),
        at(seat + 640, 716, room.rug(620, 70, PINK)), at(seat + 562, 712, _trolley()),
        at(seat + 812, 716, _hood_dryer()), at(seat + 1000, 724, room.plant(MINT)),
        room.swags(VIOLET))
