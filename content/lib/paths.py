"""Outlines, as SVG path data: common shapes, curves through points, mirroring and measuring. y runs down."""

import functools
import math
import re

_TOKENS = re.compile(r"[A-Za-z]|[-+]?(?:\d+\.?\d*|\.\d+)(?:e[-+]?\d+)?")
_ARGUMENT_COUNTS = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 7}


def number(value):
    """A number as short text; anything else as it is."""
    return f"{round(value, 3) + 0:g}" if isinstance(value, float) else str(value)


def coordinates(*points):
    return " ".join(f"{number(x)} {number(y)}" for x, y in points)


def polar(radius, degrees, x=0, y=0):
    """The point at `radius` from (x, y); 0 degrees is up and angles run clockwise."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def polygon(points, closed=True):
    return "M" + coordinates(*points) + ("Z" if closed else "")


def rect(x, y, width, height, radius=0):
    r = min(radius, width / 2, height / 2)
    corner = f"a{number(r)} {number(r)} 0 0 1 "
    right, bottom = x + width, y + height
    return (f"M{coordinates((x + r, y))}H{number(right - r)}{corner}{coordinates((r, r))}"
            f"V{number(bottom - r)}{corner}{coordinates((-r, r))}H{number(x + r)}{corner}{coordinates((-r, -r))}"
            f"V{number(y + r)}{corner}{coordinates((r, -r))}Z")


def ellipse(x, y, rx, ry):
    half = f"A{number(rx)} {number(ry)} 0 1 1 "
    return f"M{coordinates((x, y - ry))}{half}{coordinates((x, y + ry))}{half}{coordinates((x, y - ry))}Z"


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def rounded(points, radius):
    """A polygon with its corners rounded off."""
    parts = []
    for before, corner, after in zip([points[-1], *points], points, [*points[1:], points[0]]):
        start, end = (_between(corner, other, min(0.5, radius / math.dist(corner, other))) for other in (before, after))
        parts.append(f"{coordinates(start)}Q{coordinates(corner, end)}")
    return "M" + "L".join(parts) + "Z"


def star(x, y, radius, points=5, inner=0.52, rounding=0.14):
    corners = [polar(radius * (inner if i % 2 else 1), 180 * i / points, x, y) for i in range(2 * points)]
    return rounded(corners, radius * rounding)


def heart(x, y, radius):
    half = "M0-.48C.2-1.05 1-.98 1-.3C1 .2 .42 .58 0 .92"
    return transformed(symmetric(half), x, y, radius)


def smooth(points, closed=False, tension=1.0):
    """A curve through the points. Give a point twice to make it a corner."""
    count = len(points)

    def at(i):
        return points[i % count] if closed else points[max(0, min(count - 1, i))]

    def handle(i, toward):
        if at(i - toward) == at(i) and (closed or 0 < i < count - 1):
            return at(i)
        return tuple(p + (a - b) * tension / 6 for p, a, b in zip(at(i), at(i + toward), at(i - toward)))

    curves = ["C" + coordinates(handle(i, 1), handle(i + 1, -1), at(i + 1))
              for i in range(count if closed else count - 1) if at(i) != at(i + 1)]
    return "M" + coordinates(points[0]) + "".join(curves) + ("Z" if closed else "")


def scallops(d, count, depth):
    """The path `d` as a row of arcs. They hang below a path that runs to the right; a negative `depth` turns them."""
    stops = [(x, y) for x, y, _ in along(d, count + 1)]
    parts = []
    for a, b in zip(stops, stops[1:]):
        reach = depth * 4 / 3 / (math.dist(a, b) or 1)
        dx, dy = (a[1] - b[1]) * reach, (b[0] - a[0]) * reach
        handles = [(x + dx, y + dy) for x, y in (_between(a, b, 0.1), _between(a, b, 0.9))]
        parts.append("C" + coordinates(*handles, b))
    return "M" + coordinates(stops[0]) + "".join(parts)


def tapered(d, width, start=0.0, end=0.0):
    """The outline of a brush stroke along `d`: `width` in the middle, and the given shares of it at its two ends."""
    left, right = [], []
    samples = along(d, 15)
    for i, (x, y, heading) in enumerate(samples):
        share = i / (len(samples) - 1)
        tip = start if share < 0.5 else end
        half = width / 2 * (tip + (1 - tip) * math.sin(math.pi * share))
        left.append(polar(half, heading, x, y))
        right.append(polar(-half, heading, x, y))
    return joined(smooth(left), smooth(right[::-1]))


@functools.lru_cache(maxsize=2048)
def transformed(d, x=0, y=0, scale=1, rotate=0):
    """The path scaled (a number or a pair), turned clockwise and then moved."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    cos, sin = math.cos(math.radians(rotate)), math.sin(math.radians(rotate))
    return _write([([tuple((x + px * sx * cos - py * sy * sin, y + px * sx * sin + py * sy * cos) for px, py in curve)
                     for curve in curves], closed) for curves, closed in _parse(d)])


def flipped(d, axis=0):
    """The mirror image of the path in the upright line x = `axis`."""
    return transformed(d, 2 * axis, 0, (-1, 1))


def backwards(d):
    return _write([([curve[::-1] for curve in curves[::-1]], closed) for curves, closed in _parse(d)[::-1]])


def joined(*pieces, closed=True):
    """One outline from open paths, with straight lines over any gaps."""
    return pieces[0] + "".join("L" + piece.lstrip()[1:] for piece in pieces[1:]) + ("Z" if closed else "")


def symmetric(half, axis=0, closed=True):
    """A whole outline, with no seam, from one half drawn from top to bottom."""
    return joined(half, backwards(flipped(half, axis)), closed=closed)


@functools.lru_cache(maxsize=2048)
def bounds(d):
    """(x, y, width, height) around the path."""
    xs, ys = zip(*(point for line in _flatten(d) for point in line))
    return min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)


def length(d):
    return sum(math.dist(a, b) for a, b in _steps(d))


def along(d, count):
    """`count` evenly spaced (x, y, heading) from end to end. A heading is in degrees, clockwise from rightwards."""
    steps, total = _steps(d), length(d)
    result, index, passed = [], 0, 0
    for i in range(count):
        goal = total * (i / (count - 1) if count > 1 else 0.5)
        while index < len(steps) - 1 and passed + math.dist(*steps[index]) < goal:
            passed += math.dist(*steps[index])
            index += 1
        a, b = steps[index]
        heading = math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))
        result.append((*_between(a, b, (goal - passed) / math.dist(a, b)), heading))
    return result


def _between(a, b, share):
    return a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share


def _steps(d):
    return [(a, b) for line in _flatten(d) for a, b in zip(line, line[1:]) if math.dist(a, b) > 1e-9]


@functools.lru_cache(maxsize=512)
def _flatten(d, samples=12):
    def point(curve, t):
        a, b, c, e = (1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3
        (x0, y0), (x1, y1), (x2, y2), (x3, y3) = curve
        return a * x0 + b * x1 + c * x2 + e * x3, a * y0 + b * y1 + c * y2 + e * y3

    return [[curves[0][0], *(point(curve, (i + 1) / samples) for curve in curves for i in range(samples))]
            for curves, _ in _parse(d)]


def _write(subpaths):
    return "".join("M" + coordinates(curves[0][0]) + "".join("C" + coordinates(*curve[1:]) for curve in curves)
                   + ("Z" if closed else "") for curves, closed in subpaths)


def _commands(d):
    """Each command of the path as (letter, numbers), with repeats spelled out."""
    tokens, letter, i = _TOKENS.findall(d), None, 0
    while i < len(tokens):
        if tokens[i].isalpha():
            letter, i = tokens[i], i + 1
        elif letter in ("Z", "z", None):
            raise ValueError(f"stray number in path {d}")
        count = _ARGUMENT_COUNTS.get(letter.upper(), 0)
        yield letter, [float(token) for token in tokens[i:i + count]]
        letter, i = {"M": "L", "m": "l"}.get(letter, letter), i + count


@functools.lru_cache(maxsize=2048)
def _parse(d):
    """The path as [(cubic curves, closed)], each curve four points."""
    subpaths, here, start, handle, previous = [], (0, 0), (0, 0), (0, 0), ""
    for letter, numbers in _commands(d):
        kind, (ox, oy) = letter.upper(), here if letter.islower() else (0, 0)
        pairs = numbers[5:] if kind == "A" else numbers
        points = [(x + ox, y + oy) for x, y in zip(pairs[::2], pairs[1::2])]
        if kind in "HVZ":
            points = [start if kind == "Z" else (numbers[0] + ox, here[1]) if kind == "H"
                      else (here[0], numbers[0] + oy)]
        if kind in "ST":
            follows = previous in (("C", "S") if kind == "S" else ("Q", "T"))
            points.insert(0, _between(handle, here, 2) if follows else here)
        end = points[-1]
        if kind == "M":
            subpaths.append([[], False])
            start = end
        elif kind in "CS":
            subpaths[-1][0].append((here, *points))
            handle = points[1]
        elif kind in "QT":
            handle = points[0]
            subpaths[-1][0].append((here, _between(here, handle, 2 / 3), _between(end, handle, 2 / 3), end))
        elif end != here and kind == "A" and numbers[0] and numbers[1]:
            subpaths[-1][0].extend(_arc(here, *numbers[:5], end))
        elif end != here:
            subpaths[-1][0].append((here, _between(here, end, 1 / 3), _between(here, end, 2 / 3), end))
        subpaths[-1][1] |= kind == "Z"
        here, previous = end, kind
    return [(curves, closed) for curves, closed in subpaths if curves]


def _arc(start, rx, ry, rotation, large, sweep, end):
    """An elliptic arc as four cubic curves, worked out on the unit circle as complex numbers."""
    turn = complex(math.cos(math.radians(rotation)), math.sin(math.radians(rotation)))
    half = (complex(*start) - complex(*end)) / 2 / turn
    growth = max(1, abs(complex(half.real / rx, half.imag / ry)))
    rx, ry = rx * growth, ry * growth
    half = complex(half.real / rx, half.imag / ry)
    centre = half * (1j if large == sweep else -1j) * math.sqrt(max(0, 1 / abs(half) ** 2 - 1))
    ratio = (-half - centre) / (half - centre)
    span = math.atan2(ratio.imag, ratio.real) % math.tau - (0 if sweep else math.tau)
    step, reach = complex(math.cos(span / 4), math.sin(span / 4)), 4j / 3 * math.tan(span / 16)

    def placed(spoke):
        point = complex((centre + spoke).real * rx, (centre + spoke).imag * ry) * turn
        return point.real + (start[0] + end[0]) / 2, point.imag + (start[1] + end[1]) / 2

    spokes = [(half - centre) * step ** i for i in range(5)]
    return [tuple(map(placed, (a, a + a * reach, b - b * reach, b))) for a, b in zip(spokes, spokes[1:])]
