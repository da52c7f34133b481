"""Drawing in the house style. Everything answers SVG text, so pieces join with `+`; y runs down.

Gradients, blurs and clips need no <defs> of your own: each is named after its content, and `document` gathers the ones
that a picture uses. A `*body` takes fragments and lists or generators of them, and skips None and False. Keywords
become attributes (`stroke_width=2`).
"""

import re
from html import escape

from . import paths
from .cache import digest
from .palette import INK, WHITE, brighter, darker, lighter, outline
from .paths import number

FONT = "Quicksand"

_definitions = {}
_REFERENCE = re.compile(r"url\(#(_\w+)\)")


def join(*body):
    return "".join(part if isinstance(part, str) else join(*part) for part in body if part)


def element(name, *body, **attributes):
    text = "".join(f' {key.replace("_", "-")}="{number(value)}"'
                   for key, value in attributes.items() if value is not None)
    return f"<{name}{text}>{join(*body)}</{name}>"


def define(name, *body, **attributes):
    """Registers a definition (gradient, filter, clip, mask, pattern) and answers its "url(#...)"."""
    key = "_" + digest(element(name, body := join(*body), **attributes))[:10]
    _definitions[key] = element(name, body, id=key, **attributes)
    return f"url(#{key})"


def document(width, height, *body, view=None):
    """A whole SVG file. `view=(x, y, w, h)` is the part of the drawing to show."""
    drawing = join(*body)
    used, unread = {}, [drawing]
    while unread:
        for key in _REFERENCE.findall(unread.pop()):
            if key not in used:
                used[key] = _definitions[key]
                unread.append(used[key])
    return element("svg", element("defs", used.values()), drawing, xmlns="http://www.w3.org/2000/svg", width=width,
                   height=height, viewBox=" ".join(map(number, view)) if view else None, stroke_linejoin="round",
                   stroke_linecap="round")


# Paints


def _stops(stops):
    for i, stop in enumerate(stops):
        stop = (stop,) if isinstance(stop, str) else stop
        if isinstance(stop[0], str):
            stop = (i / (len(stops) - 1), *stop)
        yield element("stop", offset=stop[0], stop_color=stop[1], stop_opacity=stop[2] if len(stop) > 2 else None)


def linear(*stops, start=(0, 0), end=(0, 1), absolute=False):
    """A gradient, top to bottom unless told. A stop is colour, (colour, opacity) or (offset, colour[, opacity]).

    `start` and `end` are shares of the shape's box; with `absolute` they are points, so shapes can share one gradient.
    """
    return define("linearGradient", _stops(stops), x1=start[0], y1=start[1], x2=end[0], y2=end[1],
                  gradientUnits="userSpaceOnUse" if absolute else None)


def radial(*stops, centre=(0.5, 0.5), radius=0.5, absolute=False):
    return define("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=radius,
                  gradientUnits="userSpaceOnUse" if absolute else None)


def shaded(colour, **direction):
    """The house gradient of a colour: lit from above."""
    return linear(lighter(colour, 0.42), (0.55, colour), darker(colour, 0.13), **direction)


def metal(colour, **direction):
    """A gradient with the sheen of polished gold or silver."""
    return linear(brighter(colour, 0.75), (0.35, brighter(colour, 0.3)), (0.72, darker(colour, 0.1)),
                  brighter(colour, 0.2), **direction)


def pattern(width, height, *body, rotate=0):
    """A paint that repeats a tile."""
    return define("pattern", *body, width=width, height=height, patternUnits="userSpaceOnUse",
                  patternTransform=f"rotate({rotate})" if rotate else None)


# Plain marks


def fill(d, paint, opacity=None, **attributes):
    return element("path", d=d, fill=paint, opacity=opacity, **attributes)


def stroke(d, paint, width=2, opacity=None, dash=None, **attributes):
    return element("path", d=d, fill="none", stroke=paint, stroke_width=width, opacity=opacity,
                   stroke_dasharray=dash and " ".join(map(number, dash)), **attributes)


def text(words, x, y, size, paint=WHITE, edge=None, edge_width=None, **attributes):
    """Centred lettering on the baseline `y`, for the logo and numerals; other text belongs in labels."""
    return element("text", escape(words), x=x, y=y, font_size=size, font_family=FONT, font_weight="bold", fill=paint,
                   text_anchor="middle", stroke=edge, stroke_width=edge and (edge_width or size / 6),
                   paint_order="stroke", **attributes)


# Placing and treating whole pieces


def group(*body, **attributes):
    return element("g", *body, **attributes)


def at(x, y, *body, scale=1, rotate=0, **attributes):
    """The body scaled (a number or a pair), turned clockwise and moved to (x, y)."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({number(x)} {number(y)})rotate({number(rotate)})scale({number(sx)} {number(sy)})"
    return group(*body, transform=transform, **attributes)


def flip(*body, axis=0):
    return at(2 * axis, 0, *body, scale=(-1, 1))


def mirror(*body, axis=0):
    """The body and its mirror image. For a single outline, `paths.symmetric` leaves no seam."""
    body = join(*body)
    return body + flip(body, axis=axis)


def around(count, *body, start=0):
    """`count` copies turned about (0, 0)."""
    body = join(*body)
    return join(at(0, 0, body, rotate=start + 360 * i / count) for i in range(count))


def clip(d, *body):
    """Only what lies inside the outline `d`."""
    return group(*body, clip_path=define("clipPath", element("path", d=d)))


def cut(d, *body):
    """Only what lies outside the outline `d`."""
    outside = element("path", d="M-9999-9999H9999V9999H-9999Z" + d, clip_rule="evenodd")
    return group(*body, clip_path=define("clipPath", outside))


def mask(stencil, *body):
    """The body where the drawing `stencil` is white."""
    return group(*body,
                 mask=define("mask", stencil, maskUnits="userSpaceOnUse", x=-9999, y=-9999, width=19998, height=19998))


def _filter(box, margin, *steps):
    if box:
        x, y, width, height = box
        region = dict(filterUnits="userSpaceOnUse", x=x - margin, y=y - margin, width=width + 2 * margin,
                      height=height + 2 * margin)
    else:
        region = dict(x="-60%", y="-80%", width="220%", height="260%")
    return define("filter", *steps, color_interpolation_filters="sRGB", **region)


def blur(radius, *body, box=None, **attributes):
    """A softened body. Give the `box` (x, y, w, h) of a thin one, whose blur would be cut off."""
    return group(*body, filter=_filter(box, 3 * radius, element("feGaussianBlur", stdDeviation=radius)), **attributes)


def soft(d, paint, radius=4, opacity=None, width=0):
    """A blurred patch, or with `width` a blurred line: blush, sheen, the shade in a fold."""
    x, y, w, h = paths.bounds(d)
    mark = stroke(d, paint, width) if width else fill(d, paint)
    return blur(radius, mark, box=(x - width, y - width, w + 2 * width, h + 2 * width), opacity=opacity)


def _silhouette(colour, opacity, *steps):
    """Filter steps that paint whatever `steps` make of the drawing in one colour."""
    return (*steps, element("feOffset", result="stencil"),
            element("feFlood", flood_color=colour, flood_opacity=opacity),
            element("feComposite", in2="stencil", operator="in"))


_UNDER_THE_DRAWING = '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>'


def shadowed(*body, dx=0, dy=4, radius=4, colour=INK, opacity=0.3):
    """The body over its own blurred shadow."""
    shadow = _silhouette(colour, opacity, element("feGaussianBlur", stdDeviation=radius),
                         element("feOffset", dx=dx, dy=dy))
    return group(*body, filter=_filter(None, 0, shadow, _UNDER_THE_DRAWING))


def tinted(colour, *body, **attributes):
    """The body's silhouette in one colour."""
    return group(*body, filter=_filter(None, 0, _silhouette(colour, 1)), **attributes)


def haloed(*body, width=4, colour=WHITE):
    """The body with an even border all round, like a sticker."""
    harden = element("feComponentTransfer", element("feFuncA", type="linear", slope=14, intercept=-0.8))
    border = _silhouette(colour, 1, element("feGaussianBlur", stdDeviation=width / 1.4), harden)
    return group(*body, filter=_filter(None, 0, border, _UNDER_THE_DRAWING))


def ground_shadow(x, y, rx, ry=None, opacity=0.3):
    """The shadow under a thing that stands."""
    ry = ry or rx / 6
    return soft(paths.ellipse(x, y, rx, ry), INK, ry / 2.2, opacity)


def glow(x, y, rx, ry=None, colour=WHITE, opacity=0.9):
    return fill(paths.ellipse(x, y, rx, ry or rx),
                radial((colour, opacity), (0.45, colour, opacity * 0.5), (colour, 0)))


# The house style in one call


def shape(d, colour, *inside, paint=None, line=2, edge=None, gloss=0.55, shadow=0, **attributes):
    """The outline `d` with a gradient, a soft highlight and an outline in a darker tone of its own colour.

    `inside` is drawn on the shape and clipped to it. `paint` and `edge` replace the gradient and the outline's colour;
    `line=0` and `gloss=0` leave those out (`gloss=0` is also faster); `shadow` is how far below it a shadow falls.
    """
    inside = join(*inside)
    if gloss:
        depth = min(14, min(paths.bounds(d)[2:]) * 0.09)
        inside += soft(paths.transformed(d, -depth * 0.2, -depth * 0.3), darker(colour, 0.3), depth * 0.8, 0.3,
                       depth * 1.2)
        inside += mask(fill(d, linear(WHITE, (0.55, "#000"), end=(0.55, 1))),
                       soft(paths.transformed(d, depth, depth * 1.3), WHITE, depth * 0.35, gloss, depth))
    return group(shadow and soft(paths.transformed(d, 0, shadow), INK, abs(shadow), 0.3),
                 fill(d, paint or shaded(colour)),
                 inside and clip(d, inside), line and stroke(d, edge or outline(colour), line), **attributes)


def tube(d, colour, width, line=2, gloss=0.55):
    """A thick outlined line with a highlight: a handle, a stem, a wire."""
    return (stroke(d, outline(colour), width + 2 * line) + stroke(d, colour, width)
            + at(-width * 0.12, -width * 0.16, stroke(d, WHITE, width * 0.28, gloss)))
