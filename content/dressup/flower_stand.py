"""The stand that the ten bouquets lie on, and the path along which they hop to their places.

The game turns the path into points, and stops each bouquet at a fixed one of them. Those stops are unevenly spaced and
too close for a bouquet, so the path is made of short pieces that each give exactly one point, however long they are.
"""

import math
import plistlib

from lib import motifs, paths
from lib.palette import LEAF, MINT, PINK, ROSE, WHITE, darker, lighter
from lib.paths import rect
from lib.svg import at, fill, join, linear, mirror, pattern, shape, soft, stroke, tube

SIZE = (520, 680)
CENTRE = (936, 338)
_SHELVES = (508, 322, 136)  # the heights of the rows' middles

# Bouquet number: (its point of the path, its place), in the order in which the path passes them.
_STOPS = {
    10: (0, (1086, _SHELVES[0])), 9: (6, (936, _SHELVES[0])), 8: (15, (786, _SHELVES[0])),
    7: (27, (786, _SHELVES[1])), 6: (33, (936, _SHELVES[1])), 5: (39, (1086, _SHELVES[1])),
    4: (51, (1113, _SHELVES[2])), 3: (60, (995, _SHELVES[2])), 2: (69, (877, _SHELVES[2])),
    1: (81, (759, _SHELVES[2])),
}
PLACES = {number: place for number, (_, place) in sorted(_STOPS.items())}

_DROP = 70  # the game lowers every point by this much
# The game gives a piece one point for each 10 of its length, but measures only 0.67 of a piece whose handles both lie
# on its start. So these lengths give one point.
_SHORTEST, _LONGEST = 15.5, 29


def _hop(start, end, steps):
    """`steps` points from `start` on, along the flattest arc to `end` whose pieces are long enough."""
    (ax, ay), (bx, by) = start, end
    span = math.dist(start, end)
    side = -1 if bx < ax else 1
    for height in range(16, 200, 4):
        bulge = (ax + bx) / 2 + side * (ay - by) / span * 2 * height, (ay + by) / 2 + abs(bx - ax) / span * 2 * height
        arc = f"M{paths.coordinates(start)}Q{paths.coordinates(bulge, end)}"
        points = [(x, y) for x, y, _ in paths.along(arc, steps + 1)]
        if all(_SHORTEST < math.dist(a, b) < _LONGEST for a, b in zip(points, points[1:])):
            return points[:-1]
    raise ValueError(f"no hop of {steps} points leads from {start} to {end}")


def path_file():
    stops = list(_STOPS.values())
    points = [point for (first, start), (last, end) in zip(stops, stops[1:])
              for point in _hop(start, end, last - first)]
    spots = [f"{{{x:.1f},{y + _DROP:.1f}}}" for x, y in (*points, stops[-1][1])]
    nodes = [f"{spot}|{before}|{spot}" for before, spot in zip([spots[0], *spots], spots)]
    return plistlib.dumps({"points": nodes, "curves": [",".join(map(str, range(len(nodes))))]})


def _awning(half, top):
    width = 2 * half / 9

    def stripe(i):
        left = -half + i * width
        d = (f"M{left * 0.9} {top}h{width * 0.9}L{left + width} {top + 40}v8"
             f"a{width / 2} 20 0 0 1 {-width} 0v-8Z")
        return shape(d, WHITE if i % 2 else PINK, stroke(f"M{left} {top + 40}h{width}", ROSE, 2, 0.35),
                     edge=darker(PINK, 0.2), gloss=0)

    return join(soft(rect(-half + 14, top + 40, 2 * half - 28, 34), darker(MINT, 0.5), 7, 0.3),
                map(stripe, range(9)), tube(f"M{-half * 0.92} {top}H{half * 0.92}", WHITE, 9, 1.5))


def _shelf(half, y):
    return join(motifs.lace(f"M{10 - half} {y + 15}H{half - 10}", 11, edge=PINK),
                shape(rect(-half, y, 2 * half, 17, 7), WHITE, gloss=0, shadow=4))


def _climber(x, top, bottom):
    heights = range(top, bottom, 46)
    stem = paths.smooth([(x + (8 if i % 2 else -8), y) for i, y in enumerate(heights)])
    return join(tube(stem, LEAF, 3, 1),
                (motifs.leaf(x, y, 22, 55 if i % 2 else -55) for i, y in enumerate(heights)),
                (motifs.blossom(x, y + 20, 10, PINK) for y in heights[::3]))


def drawing():
    """A garden stall under a striped awning, about (0, 0)."""
    half, top, bottom = SIZE[0] / 2 - 24, 12 - SIZE[1] / 2, SIZE[1] / 2 - 12
    back = rect(-half, top + 30, 2 * half, bottom - top - 44, 10)
    lattice = pattern(40, 40, stroke("M0 0H40V40H0Z", WHITE, 5, 0.5), rotate=45)
    return join(shape(back, MINT, fill(back, lattice), paint=linear(lighter(MINT, 0.3), lighter(MINT, 0.55)), gloss=0,
                      shadow=5),
                mirror(shape(rect(half - 8, top + 30, 16, bottom - top - 30, 7), WHITE, gloss=0),
                       _climber(half, int(top) + 100, int(bottom) - 20)),
                (_shelf(half + 10, CENTRE[1] - height + 72) for height in _SHELVES),
                _awning(half + 18, top), at(0, top + 10, motifs.posy(0, 0, 34)))
