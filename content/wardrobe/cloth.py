"""Fabric: its light and shade, and the patterns woven into it. Nothing here blurs, as there are hundreds to render."""

from typing import NamedTuple

import items
from lib import paths
from lib.palette import WHITE, darker, lighter, luminance, mix, outline
from lib.svg import around, at, clip, fill, join, linear, pattern, stroke

LINE = 2.6


class Gown(NamedTuple):
    """A dress's three pictures: on her body, behind it, and over her forearms."""

    front: str
    back: str = ""
    over: str = ""


def wash(d, paint, opacity):
    """A see-through fill. It renders several times faster than one with `opacity`, which takes a layer of its own."""
    return fill(d, paint, fill_opacity=opacity)


def shade(colour):
    """White cloth shades to a clear lilac, and yellow to amber."""
    if colour == WHITE:
        return "#c3abdc"
    if colour == items.LEMON:
        return "#f0a52c"
    return darker(colour, 0.3 if luminance(colour) > 0.55 else 0.55)


def seam(colour):
    """The outline of a piece of cloth: the palest need a deeper one to stand out from a pale room."""
    return "#b094c6" if colour == WHITE else darker(colour, 0.46) if luminance(colour) > 0.92 else outline(colour)


def sheen(colour):
    light = luminance(colour)
    return mix(colour, "#d9c6ff", 0.42) if light < 0.3 else lighter(colour, 0.45 if light < 0.6 else 0.85)


def dyed(colour):
    """The plain paint of a piece of cloth."""
    return linear(mix(colour, sheen(colour), 0.35), (0.5, colour), mix(colour, shade(colour), 0.34))


def cloth(d, colour, *inside, paint=None, sheer=None, edge=None):
    """A piece of fabric, rounded by shade at its sides. `sheer` is the opacity of one that can be seen through."""
    dark = shade(colour)
    rounding = linear((0, dark, 0.4), (0.16, dark, 0.06), (0.4, dark, 0), (0.75, dark, 0.08), (1, dark, 0.5),
                      end=(1, 0))
    inside = join(*inside)
    return join(wash(d, paint or dyed(colour), sheer), inside and clip(d, inside), wash(d, rounding, sheer),
                stroke(d, edge or seam(colour), LINE * (0.75 if sheer else 1)))


def gleam(d, colour, width, strength=1):
    """The light along a ridge of satin."""
    return join(wash(paths.tapered(d, width * share), sheen(colour), 0.26 * strength) for share in (1, 0.6, 0.28))


def crease(d, colour, width=5):
    return (wash(paths.tapered(d, width * 2.4), shade(colour), 0.2) + wash(paths.tapered(d, width * 0.6), shade(colour),
                                                                           0.7))


def piping(d, colour, width=5):
    """A ribbon or cord sewn along a path."""
    return (stroke(d, outline(colour), width + 2.6) + stroke(d, colour, width)
            + at(0, -width * 0.16, stroke(d, sheen(colour), width * 0.3, stroke_opacity=0.7)))


def dots(colour, pitch=60, radius=11):
    return pattern(pitch, pitch, fill(paths.circle(pitch / 2, pitch / 2, radius), colour), rotate=45)


def stripes(colour, pitch=24, rotate=0):
    return pattern(pitch, pitch, fill(paths.rect(0, 0, pitch, pitch / 2), colour), rotate=rotate)


def net(colour, pitch=12):
    return pattern(pitch, pitch, stroke(f"M0 {pitch / 2}H{pitch}M{pitch / 2} 0V{pitch}", colour, 1.5), rotate=45)


def lacework(thread, petals=WHITE, size=64):
    """Flowers and tendrils on a fine net."""
    petal = fill("M0-3C-9-8-8-19 0-20C8-19 9-8 0-3Z", petals, stroke=thread, stroke_width=1.7)
    flower = around(6, petal) + fill(paths.circle(0, 0, 3.5), thread)
    tendrils = around(4, stroke("M0-22C0-30 10-33 14-28C16-24 11-21 9-25", thread, 1.6))
    beads = "".join(paths.circle(x, y, 4.5) for x in (-32, 32) for y in (-32, 32))
    tile = flower + tendrils + fill(beads, petals, stroke=thread, stroke_width=1.5)
    return pattern(size, size, at(size / 2, size / 2, tile, scale=size / 64), rotate=45)


EVERYWHERE = paths.rect(-440, -240, 880, 1480)


def woven(paint):
    """A pattern over the whole of the piece that it is put inside."""
    return fill(EVERYWHERE, paint)
