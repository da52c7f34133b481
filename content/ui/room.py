"""Walls, floors and furnishings. A room is WIDTH x HEIGHT with (0, 0) at its top left; `colour` is its lead colour.

    pack.picture("game/spa/bg.png", room.WIDTH, room.HEIGHT,
                 room.shell(MINT, paper="tiles", flooring="tiles"), at(420, 290, room.draped_window(220, 320)))

Only the middle 1024 points show on every screen. Furnishings are drawn about (0, 0) unless they say otherwise.
"""

from lib import motifs, paths
from lib.palette import BLUSH, GOLD, INK, LEAF, LILAC, PINK, ROSE, SKY, WHITE, WOOD, darker, lighter, mix, outline
from lib.paths import circle, ellipse, rect, symmetric
from lib.svg import (around, at, clip, fill, glow, ground_shadow, join, linear, metal, mirror, pattern, shape, soft,
                     stroke, tube)

WIDTH, HEIGHT = 1800, 768
MIDDLE = WIDTH // 2


def _paper(name, colour):
    def sprig(x, y):
        leaves = mirror(fill("M1 26C4 12 14 9 21 10C19 21 11 26 1 26Z", WHITE), stroke("M0 6V32", WHITE, 2))
        return at(x, y - 6, leaves,
                  at(0, -8, around(5, fill(circle(0, -9, 6.5), WHITE)), fill(circle(0, 0, 4), colour)), opacity=0.6)

    tiles = join(fill(rect(x + 2, y + 2, 56, 56, 7), linear((WHITE, 0.55), (WHITE, 0.12), end=(1, 1)), stroke=WHITE)
                 for x in (0, 60) for y in (0, 60))
    return {
        "stripes": pattern(72, 72, fill(rect(0, 0, 36, 72), WHITE, 0.32), stroke("M54 0V72", WHITE, 1.5, 0.5)),
        "sprigs": pattern(120, 140, sprig(30, 35), sprig(90, 105),
                          fill(circle(90, 35, 3) + circle(30, 105, 3), WHITE, 0.7)),
        "dots": pattern(64, 64, fill(circle(16, 16, 7) + circle(48, 48, 7), WHITE, 0.5)),
        "hearts": pattern(96, 96, fill(paths.heart(24, 24, 11) + paths.heart(72, 72, 11), WHITE, 0.5)),
        "trellis": pattern(64, 64, stroke("M0 0H64V64H0Z", WHITE, 3, 0.55), fill(circle(32, 32, 3.5), WHITE, 0.7),
                           rotate=45),
        "tiles": pattern(120, 120, tiles),
    }[name]


def wall(colour, paper="stripes", bottom=HEIGHT, width=WIDTH):
    """Wallpaper: "stripes", "sprigs", "dots", "hearts", "trellis" or "tiles"."""
    area = rect(0, 0, width, bottom)
    return join(fill(area, linear(lighter(colour, 0.76), lighter(colour, 0.5))), fill(area, _paper(paper, colour)),
                fill(rect(0, 0, width, 90), linear((darker(colour, 0.2), 0.22), (colour, 0))))


def wainscot(colour, top=480, bottom=620, width=WIDTH):
    """White panelling under a gilt rail."""
    paint, line = lighter(colour, 0.9), lighter(colour, 0.45)
    count = round(width / 150)
    panels = (rect(width / count * i + 16, top + 28, width / count - 32, bottom - top - 62, 9) for i in range(count))
    return join(fill(rect(0, top, width, bottom - top),
                     linear(lighter(colour, 0.8), (0.15, paint), lighter(colour, 0.82))),
                (at(0, 2, stroke(d, WHITE, 4)) + fill(d, colour, 0.08) + stroke(d, line, 3) for d in panels),
                shape(rect(-5, bottom - 18, width + 10, 18), paint, edge=line, gloss=0),
                shape(rect(-5, top - 5, width + 10, 11), GOLD, paint=metal(GOLD), gloss=0, line=1))


def floor(colour=WOOD, flooring="boards", top=620, width=WIDTH):
    """A floor in perspective: "boards", "tiles" or "carpet"."""
    depth, pitch = HEIGHT - top, 84 if flooring == "boards" else 110

    def point(column, share):
        return width / 2 + column * pitch * (1 + 0.6 * share), top + depth * share

    def patch(column, near, far):
        return paths.polygon([point(column, far), point(column + 1, far), point(column + 1, near), point(column, near)])

    columns, rows = range(-int(width / pitch / 2) - 1, int(width / pitch / 2) + 1), (0, 0.16, 0.38, 0.66, 1)
    if flooring == "tiles":
        marks = (fill(patch(c, rows[r + 1], rows[r]), WHITE, 0.6) for c in columns for r in range(4) if (c + r) % 2)
    elif flooring == "boards":
        marks = (fill(patch(c, near, far), WHITE, (c * 7 + i * 3) % 5 * 0.045)
                 + stroke(patch(c, near, far), outline(colour), 1, 0.25)
                 for c in columns for joint in [0.2 + c * 3 % 5 * 0.15]
                 for i, (far, near) in enumerate(((0, joint), (joint, 1))))
    else:
        marks = fill(rect(0, top, width, depth),
                     pattern(44, 20, fill(ellipse(11, 5, 4, 1.8) + ellipse(33, 15, 4, 1.8), WHITE, 0.3)))
    return join(fill(rect(0, top, width, depth), linear(lighter(colour, 0.4), colour)), marks,
                fill(rect(0, top, width, 26), linear((INK, 0.18), (INK, 0))))


def shell(colour, paper="stripes", flooring="boards", floor_colour=None, horizon=620, width=WIDTH):
    """An empty room: wall, panelling and a floor that begins at `horizon`."""
    floor_colour = floor_colour or (WOOD if flooring == "boards" else lighter(colour, 0.3))
    return join(wall(colour, paper, horizon, width), wainscot(colour, horizon - 140, horizon, width),
                floor(floor_colour, flooring, horizon, width))


def swags(colour=ROSE, width=WIDTH, span=200, drop=52):
    """Festoons along the ceiling, pinned with roses."""
    count = round(width / span)
    span = width / count

    def curve(share):
        return f"M0 0Q{span / 2} {drop * 2 * share} {span} 0"

    swag = join(motifs.pearls(curve(1.28), 4, gap=1),
                shape(curve(1) + "Z", colour, stroke(curve(0.72), darker(colour, 0.2), 3, 0.5),
                      stroke(curve(0.58), WHITE, 4, 0.35),
                      stroke(curve(0.34), darker(colour, 0.2), 3, 0.4), gloss=0, shadow=4))
    return join((at(i * span, 0, swag) for i in range(count)),
                (motifs.posy(i * span, 12, 40, ("#fff3f6", lighter(colour, 0.4), lighter(colour, 0.4)))
                 for i in range(count + 1)))


def pleats(colour, count):
    """The paint of cloth that hangs in `count` folds."""
    tones = (darker(colour, 0.16), colour, lighter(colour, 0.36), colour)
    return linear(*(tones[i % 4] for i in range(4 * count + 1)), end=(1, 0))


def curtain(width, height, colour=ROSE):
    """A curtain that hangs from (0, 0) to (width, 0) and is tied back to the left; `flip` it for the right."""
    tie = height * 0.62

    def edge(share):
        x = width * share
        return (f"M{x} 0C{x} {tie * 0.5} {x * 0.7} {tie * 0.85} {x * 0.3} {tie}"
                f"C{x * 0.48} {tie + 40} {x * 0.56} {height - 50} {x * 0.56} {height}")

    folds = (shape(paths.joined(edge((i + 1) / 5),
                                f"M{width * 0.112 * (i + 1)} {height}q{-width * 0.056} 12 {-width * 0.112} 0",
                                paths.backwards(edge(i / 5 + 0.001))), colour,
                   soft(edge((i + 0.55) / 5), WHITE, 3, 0.4, width / 22),
                   paint=linear(colour, lighter(colour, 0.2), darker(colour, 0.1)),
                   edge=darker(colour, 0.22), gloss=0) for i in range(5))
    return join(soft(edge(1), INK, 6, 0.25, 12), folds,
                tube(f"M0 {tie - 6}Q{width * 0.16} {tie + 10} {width * 0.32} {tie}", GOLD, 8),
                motifs.rose(width * 0.3, tie, 10 + width / 22, "#fff3f6"))


def arch(width, height):
    """The outline of a round-headed opening about (0, 0)."""
    r = width / 2
    return f"M{-r} {height / 2}V{r - height / 2}A{r} {r} 0 0 1 {r} {r - height / 2}V{height / 2}Z"


def cloud(x, y, size):
    return at(x, y, fill("M-44 14C-62 14-60-12-40-9C-38-30-10-34-2-18C10-32 36-24 34-6C56-12 62 14 42 14Z",
                         linear(WHITE, "#f2f6ff"), 0.95),
              scale=size / 100)


def window(width, height, colour=WHITE):
    """An arched window on a garden."""
    d, r, bottom = arch(width, height), width / 2, height / 2
    bushes = (shape(paths.scallops(circle(x * r, bottom + y * r, r * 0.5), 11, -r * 0.06) + "Z", lighter(LEAF, tone),
                    gloss=0, line=1.2)
              for x, y, tone in ((0.1, -0.05, 0.45), (-0.7, -0.1, 0.25), (0.8, 0.02, 0.15)))
    flowers = (motifs.blossom(x, y, 6 + 3 * chance, PINK if chance > 0.4 else WHITE)
               for x, y, chance in motifs.scatter((-r, bottom - r * 0.42, width, r * 0.36), 9))
    bars = f"M0 {-bottom}V{bottom}M{-r} {r - bottom}H{r}M{-r} {r / 2}H{r}"
    return join(soft(paths.transformed(d, 0, 6), INK, 6, 0.25, 18), fill(d, linear("#9fd2f7", "#eaf8ff")),
                clip(d, cloud(-r * 0.4, -bottom * 0.55, r * 0.7), cloud(r * 0.55, -bottom * 0.05, r * 0.6), bushes,
                     flowers),
                tube(bars, colour, 5, 1), tube(d, colour, 14, 1.5),
                shape(rect(-r - 20, bottom - 4, width + 40, 18, 7), colour, shadow=4))


def draped_window(width, height, colour=ROSE):
    """A window between curtains on a gilt rod."""
    left, top = -width / 2 - 56, -height / 2 - 26
    return join(window(width, height), mirror(at(left, top, curtain(width * 0.3 + 40, height + 70, colour))),
                tube(f"M{left - 12} {top}H{12 - left}", GOLD, 8, 1.5), mirror(motifs.pearl(left - 18, top, 11, GOLD)))


def gilt_frame(d, *picture):
    """A gold frame along the outline `d`, around `picture`."""
    return join(soft(paths.transformed(d, 3, 8), INK, 6, 0.28, 18), clip(d, *picture), stroke(d, outline(GOLD), 20),
                stroke(d, metal(GOLD, end=(0.6, 1)), 16), stroke(d, lighter(GOLD, 0.75), 5, dash=(0.1, 10)))


def looking_glass(width, height):
    """An oval mirror crowned with roses."""
    d = ellipse(0, 0, width / 2, height / 2)
    gleams = at(0, 0, fill(rect(-width * 0.3, -height, width * 0.16, 2 * height), WHITE, 0.45),
                fill(rect(-width * 0.09, -height, width * 0.05, 2 * height), WHITE, 0.45), rotate=24)
    glass = fill(d, linear("#f2fbff", SKY, end=(1, 1)))
    return gilt_frame(d, glass, gleams) + motifs.posy(0, -height / 2, 30 + width / 7)


def shelf(width, colour=WHITE):
    """A wall shelf; things stand on y = 0."""
    bracket = tube(f"M{width / 2 - 30} 14V46Q{width / 2 - 34} 22 {width / 2 - 62} 16", GOLD, 4, 1.2)
    return mirror(bracket) + shape(rect(-width / 2, 0, width, 15, 6), colour, shadow=5)


def counter(width, height, colour=PINK):
    """A chest of drawers under a white top; things stand on y = 0."""
    count = max(1, round(width / 170))
    pitch = (width - 44) / count
    drawers = (shape(rect(x + 6, 32, pitch - 12, height - 72, 10), lighter(colour, 0.55), edge=colour, gloss=0)
               + motifs.pearl(x + pitch / 2, height / 2 - 4, 8, GOLD)
               for x in (22 - width / 2 + i * pitch for i in range(count)))
    leg = shape(f"M{width / 2 - 52} {height - 28}h30q2 16-8 28h-10q0-16-12-28Z", GOLD, gloss=0)
    return join(ground_shadow(0, height, width * 0.52, 12), mirror(leg),
                shape(rect(10 - width / 2, 10, width - 20, height - 34, 10), lighter(colour, 0.25), gloss=0), drawers,
                shape(rect(-width / 2, 0, width, 20, 9), WHITE, shadow=3))


def vase(colour=SKY, flowers=(ROSE, PINK, "#fff3f6")):
    """Roses in a vase, 170 high, standing on (0, 0)."""
    heads = ((-24, -142), (22, -144), (-42, -112), (42, -112), (0, -152), (-15, -114), (17, -116))
    return join(ground_shadow(0, 0, 34), mirror(motifs.leaf(14, -94, 58, 96), motifs.leaf(16, -108, 62, 52)),
                shape(symmetric("M0-92H22C8-74 38-62 35-36C33-18 14-14 14-8L22 0H0"), colour,
                      stroke("M-36-46Q0-36 36-46", GOLD, 5)),
                (motifs.rose(x, y, 21, flowers[i % len(flowers)], 40 * i) for i, (x, y) in enumerate(heads)))


def plant(colour=LILAC):
    """A rose tree in a pot, 300 high, standing on (0, 0)."""
    crown = paths.scallops(circle(0, -222, 68), 14, -10) + "Z"
    leaves = (motifs.leaf(x, y, 26, chance * 360, lighter(LEAF, 0.25))
              for x, y, chance in motifs.scatter((-50, -272, 100, 100), 14, 3))
    roses = (motifs.rose(*paths.polar(46 if i else 0, 60 * i + 15, 0, -222), 15, PINK if i % 2 else "#fff3f6")
             for i in range(7))
    return join(ground_shadow(0, 0, 52), tube("M0-70Q-6-120 0-170", darker(WOOD, 0.3), 8), shape(crown, LEAF), leaves,
                roses, motifs.bow(-2, -124, 24, ROSE),
                shape(paths.rounded([(-42, -66), (42, -66), (31, 0), (-31, 0)], 8), colour),
                shape(rect(-48, -78, 96, 18, 8), lighter(colour, 0.3)), motifs.heart(0, -31, 13, WHITE))


def chandelier(drop=120):
    """A chandelier 240 wide that hangs `drop` below (0, 0)."""
    def arm(x, y):
        return join(glow(x, y - 44, 34, colour="#fff3c4"), tube(f"M0 20C{x * 0.4} 62 {x} 52 {x} {y}", GOLD, 4.5, 1.2),
                    shape(rect(x - 5, y - 32, 10, 30, 3), WHITE, gloss=0, line=1.2),
                    shape(f"M{x} {y - 56}c11 14 6 22 0 22s-11-8 0-22Z", GOLD, gloss=0, line=1),
                    shape(f"M{x - 15} {y - 4}h30q-15 18-30 0Z", GOLD, gloss=0, line=1.2),
                    motifs.gem(x, y + 46, 10, SKY, "drop"))

    return tube(f"M0 0V{drop}", GOLD, 4, 1.2) + at(
        0, drop, mirror(motifs.pearls("M0-34Q40 24 104 4", 3), arm(104, 2), arm(52, 12)),
        shape(symmetric("M0-44C16-36 3-22 6-8C24 10 18 34 0 46"), GOLD, paint=metal(GOLD)),
        motifs.gem(0, 62, 14, PINK, "drop"))


def rug(width, height, colour=PINK):
    """An oval rug with a lace border."""
    edge = paths.scallops(ellipse(0, 0, width / 2, height / 2), round(width / 16), -6) + "Z"
    return join(shape(edge, WHITE, edge=colour, gloss=0, line=1.5, shadow=3),
                shape(ellipse(0, 0, width / 2 - 14, height / 2 - 6), colour, gloss=0, line=1.5),
                stroke(ellipse(0, 0, width / 2 - 40, height / 2 - 16), mix(WHITE, BLUSH), 2.5, dash=(7, 8)))
