"""What is sewn on: embroidery, ribbons, flowers, feathers and fur."""

from doll import charms
from lib import motifs, paths
from lib.palette import GOLD, LEAF, WHITE, darker, lighter, mix, outline
from lib.svg import around, at, fill, glow, join, linear, mirror, stroke

from .cloth import cloth, crease, gleam, shade


def flourish(x, y, height, colour):
    """An embroidered spray that stands on (x, y)."""
    curls = "M0 0C4-22 44-18 42-42C40-58 20-54 24-42M0-26C4-46 28-56 24-74C20-84 10-78 14-71M0 0C14-6 40 2 54-12"
    leaves = "M0-52C12-66 10-84 0-102C-10-84-12-66 0-52Z" + paths.circle(0, -16, 5) + paths.circle(56, -22, 4)
    return at(x, y, mirror(stroke(curls, outline(colour), 6.5), stroke(curls, colour, 4),
                           fill(leaves, colour, stroke=outline(colour), stroke_width=1.3)), scale=height / 100)


def wing_feather(x, y, length, colour, tip, rotate):
    """A long curved feather with its quill at (x, y), pointing up until turned."""
    blade = cloth("M0 0C-26-60-34-140 8-200C14-150 40-80 0 0Z", colour, stroke("M0 0Q-10-100 6-190", tip, 1.6, 0.7),
                  paint=linear(tip, (0.45, colour), colour))
    return at(x, y, blade, scale=length / 200, rotate=rotate)


def rose_spray(x, y, radius, colour, leaves=LEAF):
    return (motifs.leaf(x, y, radius * 1.9, 112, leaves) + motifs.leaf(x, y, radius * 1.9, -112, leaves)
            + motifs.rose(x, y, radius, colour))


def dark_rose(x, y, radius, colour, rotate=0):
    """A rose whose petals catch the light, which a plain one of so deep a colour would lose."""
    return motifs.rose(x, y, radius, mix(colour, "#b9a6d8", 0.16), rotate)


def daisy(x, y, radius, colour=WHITE, centre=GOLD):
    return motifs.blossom(x, y, radius, colour, centre, 10)


def sunflower(x, y, radius, colour):
    seeds = fill("".join(paths.circle(*paths.polar(i ** 0.5 * radius * 0.075, i * 137.5, x, y), radius * 0.03)
                         for i in range(22)), "#d9a05a")
    return (motifs.blossom(x, y, radius, darker(colour, 0.15), colour, 12, 15)
            + motifs.blossom(x, y, radius * 0.92, colour, colour, 12)
            + fill(paths.circle(x, y, radius * 0.42), "#7d4a28", stroke="#5f351d", stroke_width=1.5) + seeds)


def maple_leaf(x, y, radius, colour, rotate=0):
    half = "M0-20L4-11L8-13L7-3L14-9L15-5L20-5L17 2L19 5L9 10L10 14L1 12L1 20H0"
    return charms.placed(x, y, radius, charms.enamel(paths.symmetric(half), colour, line=1),
                         stroke("M0 12V-13M0 9L13-2M0 9L-13-2", outline(colour), 0.8), rotate=rotate)


def peacock_eye(x, y, radius, colour, pupil):
    return at(x, y, fill(paths.ellipse(0, 0, 17, 21), GOLD, stroke=outline(GOLD), stroke_width=1),
              fill(paths.ellipse(0, 2, 13, 15.5), "#5fe0d2"), fill(paths.heart(0, 3, 10), darker(pupil, 0.3)),
              fill(paths.circle(-4, -1, 2.4), lighter(colour, 0.8)), scale=radius / 20)


def glitter(colour=WHITE, radius=13):
    """An ornament for `Skirt.strewn`."""
    return lambda x, y, chance: motifs.sparkle(x, y, radius * (0.45 + 0.55 * chance), colour)


def ribbon(d, colour, width):
    """A streamer that widens toward its end."""
    return cloth(paths.tapered(d, width, 0.3, 0.9), colour, gleam(d, colour, width * 0.5))


def great_bow(x, y, radius, colour, tails=1.0):
    """A bow of real cloth, big enough to show its folds. `tails` stretches them."""
    loop = cloth("M10-14C50-80 140-150 192-126C226-100 204-52 210-20C218 20 212 58 178 66C130 74 60 40 10 16Z", colour,
                 fill("M14-2C70-20 150-40 210-22C190 20 90 22 14 6Z",
                      linear((shade(colour), 0.9), (shade(colour), 0.15), end=(1, 0))),
                 gleam("M40-44Q120-122 190-104", colour, 30), crease("M24-16Q100-70 190-66", colour, 6),
                 crease("M40 22Q120 62 196 46", colour, 6))
    tail = cloth("M4 6C90 40 190 160 226 330L168 300L136 362C120 230 70 110-6 24Z", darker(colour, 0.05),
                 gleam("M40 50Q150 170 186 300", colour, 28), crease("M30 60Q120 180 150 320", colour, 6))
    return at(x, y, mirror(tails and at(0, 0, tail, scale=(1, tails)), loop),
              cloth(paths.rect(-24, -28, 48, 56, 18), colour),
              scale=radius / 220)


def fluff(d, radius, colour=WHITE):
    """Fur, foam or cloud along a path."""
    stops = paths.along(d, round(paths.length(d) / radius * 0.9) + 2)
    tufts = [(x, y + radius * 0.22 * (i % 3 - 1), radius * (0.84 + 0.12 * (i * 7 % 4)))
             for i, (x, y, _) in enumerate(stops)]
    whole = "".join(paths.circle(*tuft) for tuft in tufts)
    return (stroke(whole, outline(colour), 4.6) + fill(whole, darker(colour, 0.12))
            + fill("".join(paths.circle(x - r * 0.06, y - r * 0.16, r * 0.82) for x, y, r in tufts), colour))


def pompom(x, y, radius, colour):
    ball = paths.scallops(paths.circle(x, y, radius * 0.86), 11, -radius * 0.16) + "Z"
    return charms.enamel(ball, colour, glow(x - radius * 0.2, y - radius * 0.3, radius * 0.7), line=1.8)


def cobweb(surface, colour, heights, spokes, width=3):
    """Threads over a `Skirt`."""
    us = surface.creases(spokes)
    threads = [surface.rib(u, surface.top, heights[-1]) for u in us]
    threads += [surface.loop(a, b, y, -surface.width(y) * 0.1) for y in heights for a, b in zip(us, us[1:])]
    dew = "".join(paths.circle(*surface.point(u, y), width * 1.6) for y in heights for u in us)
    return stroke("".join(threads), colour, width, 0.9) + fill(dew, WHITE)


def wing(d, colour, tip, rim, veins, spots):
    """A butterfly's wing with a dark rim; `spots` is the path that its white dots follow."""
    return cloth(d, colour, stroke(veins, rim, 4, 0.8), stroke(d, rim, 46),
                 fill("".join(paths.circle(x, y, 7 - i % 2 * 2.5)
                              for i, (x, y, _) in enumerate(paths.along(spots, 13))), WHITE),
                 paint=linear(lighter(colour, 0.5), (0.45, colour), tip), edge=darker(rim))


def starburst(x, y, radius, colour):
    return at(x, y, around(8, fill("M0-20L3-7H-3Z", colour, stroke=outline(colour), stroke_width=0.6)),
              motifs.gem(0, 0, 8, colour),
              scale=radius / 20)


def on_path(d, count, ornament):
    """A drawing about (0, 0) at even steps along a path."""
    return join(at(x, y, ornament) for x, y, _ in paths.along(d, count))
