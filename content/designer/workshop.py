"""The designer's workshop: a sunny peach room of cloth, thread and sketches."""

from lib import motifs, paths
from lib.palette import (BLUE, CREAM, GOLD, LILAC, MINT, PEACH, PINK, ROSE, RUBY, SILVER, VIOLET, WHITE, WOOD, darker,
                         lighter, mix)
from lib.paths import circle, ellipse, rect
from lib.svg import at, fill, glow, ground_shadow, join, mirror, pattern, shape, soft, stroke, tube
from ui import icons, room

COLOUR = PEACH
THREADS = (ROSE, GOLD, MINT, BLUE, LILAC, RUBY, PINK, VIOLET)
_TIMBER = darker(WOOD, 0.12)


def spool(colour):
    """A reel of thread 56 high, standing on (0, 0)."""
    winding = stroke("".join(f"M-16 {y}l32-3" for y in range(-42, -6, 5)), darker(colour, 0.25), 1, 0.6)
    return join(shape(rect(-15, -49, 30, 42, 4), colour, winding, fill(rect(-10, -49, 5, 42), WHITE, 0.4), gloss=0,
                      line=1.5),
                (shape(rect(-20, y, 40, 8, 4), WOOD, gloss=0, line=1.5) for y in (-56, -8)))


def button(x, y, radius, colour):
    holes = "".join(circle(dx * radius / 4, dy * radius / 4, radius / 8) for dx in (-1, 1) for dy in (-1, 1))
    return at(x, y, shape(circle(0, 0, radius), colour, gloss=0, line=1.5),
              stroke(circle(0, 0, radius * 0.68), darker(colour, 0.2), 1.2), fill(holes, darker(colour, 0.45)))


def pincushion():
    """It stands on (0, 0)."""
    pins = (at(0, -24, stroke("M0 0V-42", darker(SILVER, 0.3), 2), motifs.pearl(0, -44, 5, colour), rotate=angle)
            for angle, colour in ((-38, BLUE), (-12, GOLD), (14, WHITE), (40, MINT)))
    seams = stroke("M0-48V0M-10-48Q-34-24-12 0M10-48Q34-24 12 0", darker(RUBY, 0.25), 1.5)
    return join(pins, shape(ellipse(0, -23, 35, 24), RUBY, seams), motifs.blossom(0, -44, 11, MINT))


def _bolt(height, colour, print_):
    """A roll of cloth standing on (0, 0)."""
    prints = {"dots": pattern(18, 18, fill(circle(5, 5, 3) + circle(14, 14, 3), WHITE, 0.7)),
              "stripes": pattern(18, 18, fill(rect(0, 0, 18, 7), WHITE, 0.5), rotate=-24),
              "hearts": pattern(24, 24, fill(paths.heart(12, 12, 6), WHITE, 0.7))}
    body = rect(-22, -height, 44, height, 8)
    return join(shape(body, colour, fill(body, prints[print_])),
                shape(ellipse(0, 4 - height, 22, 9), lighter(colour, 0.4), gloss=0),
                stroke(ellipse(0, 4 - height, 10, 4), darker(colour, 0.25), 2))


def _basket_of_cloth():
    bolts = ((-44, 270, BLUE, "dots", -9), (44, 250, MINT, "stripes", 10), (-14, 310, ROSE, "hearts", -3),
             (18, 220, LILAC, "dots", 4))
    d = paths.rounded([(-84, -120), (84, -120), (68, 0), (-68, 0)], 14)
    weave = pattern(28, 20, stroke("M2 5H12M16 15H26", darker(WOOD, 0.35), 5, 0.45))
    return join(ground_shadow(0, 0, 90), (at(x, -20, _bolt(*look), rotate=lean) for x, *look, lean in bolts),
                shape(d, _TIMBER, fill(d, weave)), tube("M-84-120H84", WOOD, 12), motifs.bow(0, -108, 26, PINK))


def _sewing_machine():
    """It stands on (0, 0)."""
    body = "M-84-52V-104Q-84-126-60-126H62Q88-126 88-100V-12H40V-66Q40-80 26-80H-36Q-48-80-48-66V-52Z"
    return join(at(40, -126, spool(ROSE), scale=0.6), stroke("M40-146Q-30-150-66-124", ROSE, 1.5),
                tube("M-66-52V-22", SILVER, 3, 1), shape(rect(86, -116, 16, 56, 7), GOLD, gloss=0), shape(body, MINT),
                motifs.posy(-10, -103, 22), button(64, -50, 13, WHITE), shape(rect(-104, -14, 208, 14, 6), MINT),
                shape("M-120-14Q-80-26-30-16L-22-8Q-60 0-66 20L-60 84Q-92 96-126 80Q-112 30-120-14Z", PINK,
                      stroke("M-66-16Q-92 10-88 86", WHITE, 2, dash=(5, 5))))


def _sketch(drawing, pin):
    return join(shape(rect(-42, -54, 84, 108, 3), CREAM, gloss=0, line=1, shadow=2), at(0, 4, drawing, scale=0.74),
                motifs.pearl(0, -48, 5, pin))


def _pinboard():
    sketches = ((-96, -2, -6, icons.dress(PINK), BLUE), (0, 6, 3, icons.dress(LILAC), ROSE),
                (96, -4, 7, icons.dress(MINT), GOLD))
    return join(shape(rect(-164, -88, 328, 176, 14), WHITE, gloss=0, shadow=5),
                shape(rect(-152, -76, 304, 152, 8), _TIMBER, gloss=0),
                (at(x, y, _sketch(drawing, pin), rotate=lean) for x, y, lean, drawing, pin in sketches))


def _thread_shelves():
    return join(at(0, 96 * row, room.shelf(230),
                   (at(-84 + 42 * i, 0, spool(THREADS[(3 * row + i) % 8])) for i in range(5)))
                for row in range(3))


def _bunting():
    def string(left):
        line = f"M{left} 6Q{left + 180} 74 {left + 360} 6"
        flags = (at(x, y, shape(paths.rounded([(-19, 0), (19, 0), (0, 44)], 4), lighter(THREADS[i % 5], 0.15), gloss=0,
                                line=1.5), fill(circle(0, 14, 4.5), WHITE, 0.8), rotate=heading)
                 for i, (x, y, heading) in enumerate(paths.along(line, 9)[1:-1]))
        return join(flags, stroke(line, WHITE, 3), motifs.bow(left, 10, 18, PINK))

    return join(map(string, range(0, room.WIDTH + 1, 360)))


def _screen():
    """A folding screen for her to stand in front of, so that pale cloth shows; it stands on (0, 0)."""
    cloth = mix(darker(MINT, 0.12), BLUE, 0.3)
    sprigs = pattern(56, 64, motifs.blossom(14, 16, 7), fill(circle(42, 48, 3), WHITE, 0.7))

    def leaf(left, width, height):
        d = f"M{left} -14V{70 - height}Q{left + width / 2} {-50 - height} {left + width} {70 - height}V-14Z"
        return join(soft(d, darker(PEACH, 0.6), 8, 0.3), shape(d, cloth, fill(d, sprigs, 0.7), gloss=0),
                    tube(d, WHITE, 10, 1.5), (tube(f"M{x} -14V2", WHITE, 10, 1.5) for x in (left, left + width)))

    return join(ground_shadow(0, 0, 270, 14), mirror(leaf(104, 150, 470)), leaf(-104, 208, 530),
                glow(0, -280, 240, 300, opacity=0.3),
                mirror(motifs.posy(179, -456, 30)))


def drawing(stand_x):
    return join(room.shell(COLOUR, "dots", "boards", horizon=610), _bunting(),
                at(stand_x + 90, 712, room.rug(760, 112, PINK)), at(stand_x, 646, _screen()),
                at(270, 240, _thread_shelves()), at(88, 690, _basket_of_cloth()),
                at(290, 560, room.counter(240, 120, PINK), at(-56, 0, pincushion()),
                   at(50, -34, icons.designer(), scale=0.8, rotate=50)),
                at(1180, 230, _pinboard()),
                at(1200, 520, room.counter(380, 160, LILAC), at(-30, 0, _sewing_machine()), at(134, 0, pincushion())),
                at(1580, 290, room.draped_window(200, 300, MINT)), at(1520, 700, _basket_of_cloth(), scale=0.85),
                at(1720, 710, room.plant(PINK), scale=0.9),
                (button(x, y, 9, THREADS[i])
                 for i, (x, y) in enumerate(((1270, 730), (1310, 744), (1346, 722), (250, 736)))))
