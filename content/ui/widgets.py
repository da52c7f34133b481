"""Drawings of panels, buttons and the other furniture of the interface.

Each is drawn about (0, 0) and fits, shadow and all, in a picture of the size it is given.
"""

from lib import motifs, paths
from lib.palette import BLUSH, CREAM, GOLD, LILAC, PINK, ROSE, WHITE, darker, lighter, mix, outline
from lib.paths import circle, ellipse, rect
from lib.svg import (around, at, blur, fill, glow, join, linear, metal, mirror, pattern, radial, shadowed, shape, soft,
                     stroke, tube)

from .glyphs import glyph
from .icons import ICONS, coin

_SKIN = "#fff8fb"


def box(width, height, radius, inset=0):
    """A rounded rectangle about (0, 0), `inset` smaller all round."""
    return rect(inset - width / 2, inset - height / 2, width - 2 * inset, height - 2 * inset, max(2, radius - inset))


def icon(name, size=100, colour=ROSE):
    """A coloured icon (icons.py) or else a white sign (glyphs.py); "glyph:star" asks for the sign where both exist."""
    drawing = ICONS[name]() if name in ICONS else glyph(name.removeprefix("glyph:"), colour)
    return at(0, 0, drawing, scale=size / 100)


def _candy(d, colour, sheen, depth):
    """The body of every button: a glossy sweet with a white rim, standing on a darker edge."""
    x, y, width, height = paths.bounds(d)
    return join(shape(paths.transformed(d, 0, depth), darker(colour, 0.25), gloss=0, line=4, edge=darker(colour, 0.3)),
                shape(d, colour,
                      glow(x + width / 2, y + height, width * 0.45, height * 0.35, lighter(colour, 0.6), 0.7),
                      fill(sheen, linear((WHITE, 0.65), (WHITE, 0.08))),
                      paint=linear(lighter(colour, 0.35), darker(colour, 0.04)),
                      gloss=0, line=3.5, edge=WHITE))


def round_button(sign=None, colour=ROSE, size=100, captioned=False):
    """A round button with an `icon`; `captioned` lays a plate across its foot, 28 below the middle, for a label."""
    body = _candy(circle(0, -3, 42), colour, ellipse(0, -25, 27, 15), 4)
    mark = sign and at(0, -15 if captioned else -4, icon(sign, 44 if captioned else 60, colour))
    plate = captioned and shape(rect(-49, 12, 98, 32, 16), darker(colour, 0.2), gloss=0, line=2.5, edge=WHITE)
    return at(0, 0, soft(circle(0, 3, 42), darker(colour, 0.7), 2, 0.3), body, mark, plate, scale=size / 100)


def pill(width=220, height=88, colour=ROSE, sign=None):
    """A button for a label, with an `icon` at its left end."""
    w, h = width - 12, height - 18
    face = rect(-w / 2, -h / 2 - 3, w, h, h / 2)
    sheen = rect(-w / 2 + h * 0.28, -h / 2 + 3, w - h * 0.56, h * 0.32, h * 0.16)
    return join(soft(paths.transformed(face, 0, 7), darker(colour, 0.7), 2, 0.3), _candy(face, colour, sheen, 4),
                sign and at(-w / 2 + h * 0.6, -4, icon(sign, h * 0.66, colour)))


def panel(width, height, colour=PINK, flowers=True):
    """A dialog's card. About 44 points all round are shadow, frame and stitching."""
    w, h = width - 28, height - 28
    dots = pattern(36, 36, fill(paths.heart(9, 9, 4) + paths.heart(27, 27, 4), colour, 0.1))
    corner = at(w / 2 - 29, h / 2 - 28, motifs.posy(0, 0, 44, (darker(colour, 0.15), "#fff3f6", lighter(colour, 0.3))),
                rotate=-42)
    return join(soft(paths.transformed(box(w, h, 44), 0, 5), darker(colour, 0.8), 4, 0.35),
                shape(box(w, h, 44), colour, gloss=0),
                stroke(box(w, h, 44, 4), WHITE, 2, 0.55),
                shape(box(w, h, 44, 12), CREAM, fill(box(w, h, 44), dots), stroke(box(w, h, 44, 12), colour, 10, 0.18),
                      paint=linear(WHITE, (0.3, CREAM), mix(CREAM, colour, 0.14)), edge=darker(colour, 0.15), gloss=0),
                stroke(box(w, h, 44, 25), GOLD, 2.2, dash=(5, 8)), flowers and mirror(corner))


def well(width, height, colour=PINK, radius=22):
    """A sunken field inside a panel: behind a number, a row or a picture."""
    d = box(width - 4, height - 4, radius)
    return shape(d, colour, soft(paths.transformed(d, 0, 3), darker(colour, 0.2), 3, 0.4, 7),
                 paint=linear(lighter(colour, 0.66), lighter(colour, 0.8)), edge=lighter(colour, 0.15), gloss=0)


def ribbon(width, height=96, colour=ROSE):
    """A title banner. Its label goes `height / 12` above the middle and may be `width - 1.7 * height` wide."""
    end, top, bottom = width / 2 - 4, -height * 0.42, height * 0.26
    edge = end - height * 0.62
    tail = paths.rounded([(edge - 26, top + 18), (end, top + 18), (end - height * 0.24, (top + bottom) / 2 + 17),
                          (end, bottom + 16), (edge - 26, bottom + 16)], 4)
    face = rect(-edge, top, 2 * edge, bottom - top, 14)
    sheen = fill(rect(-edge + 12, top + 6, 2 * edge - 24, height * 0.2, 9), linear((WHITE, 0.5), (WHITE, 0.05)))
    return join(mirror(shape(tail, darker(colour, 0.14), gloss=0, shadow=2),
                       fill(paths.polygon([(edge - 26, bottom), (edge - 2, bottom - 4), (edge - 26, bottom + 16)]),
                            darker(colour, 0.5))),
                shape(face, colour, sheen, gloss=0, line=3.5, edge=WHITE, shadow=3),
                mirror(motifs.pearl(edge - 16, (top + bottom) / 2, 5)))


def price_tag(width=108, height=48):
    """A tag with a coin at its left; the number goes 20 right of the middle."""
    tag = rect(-width / 2 + 14, -height / 2 + 6, width - 17, height - 14, height)
    return join(shape(tag, CREAM, paint=linear(WHITE, lighter(GOLD, 0.6)), edge=outline(GOLD), gloss=0, line=2.5,
                      shadow=1.5),
                at(-width / 2 + height / 2, -1, coin(), scale=height / 104))


def bar(width, height, colour=ROSE):
    """The filling of a progress bar; a `well` a little larger makes its track."""
    stripes = pattern(26, 26, fill(rect(0, 0, 13, 26), WHITE, 0.16), rotate=30)
    sheen = fill(rect(-width / 2 + height / 3, -height * 0.34, width - height / 1.5, height * 0.26, height), WHITE, 0.5)
    return shape(box(width - 2, height - 2, height), colour, fill(box(width, height, 0), stripes), sheen, gloss=0,
                 line=1.5)


def speech_bubble(width, height, tail=-0.6, colour=PINK):
    """A bubble with its tail at `tail`, from -1 at the left to 1 at the right. Text goes 18 above the middle."""
    w, h = width / 2 - 10, height / 2
    top, bottom, side = 8 - h, h - 46, 1 if tail > 0 else -1
    x = abs(tail) * (w - 70)
    d = (f"M{-w + 40} {top}H{w - 40}Q{w} {top} {w} {top + 40}V{bottom - 40}Q{w} {bottom} {w - 40} {bottom}H{x + 22}"
         f"Q{x + 22} {bottom + 20} {x + 38} {bottom + 34}Q{x - 10} {bottom + 30} {x - 26} {bottom}H{-w + 40}"
         f"Q{-w} {bottom} {-w} {bottom - 40}V{top + 40}Q{-w} {top} {-w + 40} {top}Z")
    return shape(paths.transformed(d, scale=(side, 1)), WHITE, paint=linear(WHITE, (0.6, WHITE), lighter(colour, 0.75)),
                 edge=colour, line=5, gloss=0, shadow=3)


def thought_bubble(size=160):
    """A cloud that trails off to the lower left. What she thinks goes 10 above the middle."""
    style = dict(paint=linear(WHITE, (0.6, WHITE), BLUSH), edge=PINK, line=3, gloss=0, shadow=2)
    return at(0, 0, shape(circle(-62, 66, 6), WHITE, **style), shape(circle(-46, 52, 10), WHITE, **style),
              shape(paths.scallops(ellipse(0, -10, 60, 53), 10, -10) + "Z", WHITE, **style), scale=size / 160)


HAND_SIZE = 140
HAND_TIP = (52, -58)  # Where the pointing finger ends.


def _cuff():
    return join(motifs.lace("M-27 52H29", 7), shape(rect(-28, 38, 58, 17, 7), PINK),
                motifs.bow(1, 46, 17, ROSE, tails=False))


def pointing_hand():
    """A gloved hand that points to the upper right corner of a picture HAND_SIZE square."""
    d = ("M-21 42C-30 30-44 14-47 0C-48-11-36-13-31-4L-24 7V-60C-24-76-3-76-3-60V-22C-1-33 14-32 15-19"
         "C19-28 31-25 31-13C36-20 46-16 45-4C45 16 38 30 25 42Z")
    creases = stroke("M-3-22V-6M15-19V-4M31-13V0M-24 7V14", outline(LILAC), 2.2)
    return shadowed(at(13, 5, shape(d, _SKIN, creases, edge=outline(LILAC), line=3), _cuff(), rotate=42), dy=3,
                    radius=2.5)


def open_hand():
    """A gloved hand with its fingers spread, for rubbing; HAND_SIZE square."""
    d = ("M-21 42C-32 30-46 16-52 2C-54-8-43-12-37-3L-27 9L-33-44C-34-57-18-59-16-46L-11-18L-10-58C-10-71 7-71 7-58"
         "L8-18L15-50C18-62 33-59 31-46L25-12L36-32C42-42 54-36 49-25C40-4 40 26 25 42Z")
    return shadowed(at(0, 2, shape(d, _SKIN, stroke("M-12 14Q2 6 16 14", outline(LILAC), 2, 0.6), edge=outline(LILAC),
                                   line=3),
                       _cuff(), scale=0.94), dy=3, radius=2.5)


def arrow(size=110, colour=GOLD):
    """A hint arrow that points right."""
    d = paths.rounded([(-44, -16), (0, -16), (0, -42), (50, 0), (0, 42), (0, 16), (-44, 16)], 8)
    return at(0, 0, stroke(d, WHITE, 9), shape(d, colour, line=2.5), scale=size / 110)


def tap_mark(size=56, colour=ROSE):
    """The sign on whatever waits for a tap: a round white button with a chevron that points on."""
    chevron = paths.rounded([(-15, -8), (0, 6), (15, -8), (15, 4), (0, 18), (-15, 4)], 3)
    return at(0, 0, shape(circle(0, 0, 24), WHITE, paint=radial(WHITE, lighter(colour, 0.8)), edge=colour, line=3.5,
                          gloss=0, shadow=2),
              shape(paths.transformed(chevron, 0, -6), colour, line=1.5, gloss=0), scale=size / 56)


def side_bar(width, height=768, colour=PINK, reach=20):
    """A quilted panel for the right edge of the screen, with lace and gold down its left 34 points. Its cloth goes on
    `reach` points past its right edge, the same for every picture that shows a part of it."""
    left, top = 20 - width / 2, -height / 2
    body = rect(left, top - 10, width - 20 + reach, height + 20)
    quilt = pattern(52, 52, stroke("M0 0H52M0 0V52M52 0V52M0 52H52", WHITE, 2.5, 0.5), rotate=45)
    return join(soft(rect(left - 8, top - 20, 30, height + 40), darker(colour, 0.7), 4, 0.3),
                motifs.lace(f"M{left + 2} {top}V{-top}", 16, edge=darker(colour, 0.1)),
                fill(body,
                     linear(lighter(colour, 0.5), (0.25, lighter(colour, 0.72)), lighter(colour, 0.5), end=(1, 0))),
                fill(body, quilt),
                shape(rect(left, top - 10, 12, height + 20), GOLD, paint=metal(GOLD, end=(1, 0)), gloss=0, line=1.5))


def slide_handle(sign, colour=ROSE, width=84, height=128):
    """The grip that sticks out to the left of a side bar."""
    d = rect(4 - width / 2, 4 - height / 2, width - 8, height - 13, 30)
    return join(_candy(d, colour, rect(16 - width / 2, 11 - height / 2, width - 32, 24, 12), 4),
                at(0, -3, icon(sign, 62, colour)))


def tab(sign, selected=False, colour=PINK, width=104, height=104):
    """A category tab. The selected look covers the plain one."""
    d = box(width - 12, height - 12, 26)
    face = shape(d, colour, paint=radial(WHITE, lighter(GOLD, 0.35) if selected else lighter(colour, 0.6), radius=0.75),
                 edge=WHITE, line=3, gloss=0)
    return join(stroke(d, darker(GOLD, 0.15) if selected else darker(colour, 0.08), 10 if selected else 7), face,
                sign and icon(sign, min(width, height) * (0.8 if selected else 0.7), colour))


def tray(width, height, colour=PINK):
    """A gilt tray lined with velvet, seen from above, for tools to lie on."""
    w, h, radius = width - 20, height - 20, min(width, height) * 0.3
    lining = box(w, h, radius, 11)
    return join(shape(box(w, h, radius), GOLD, paint=metal(GOLD, end=(0.3, 1)), gloss=0, shadow=3),
                shape(lining, colour, soft(paths.transformed(lining, 0, 4), darker(colour, 0.3), 5, 0.5, 10),
                      paint=radial(lighter(colour, 0.75), lighter(colour, 0.35), radius=0.7), edge=outline(GOLD),
                      gloss=0),
                stroke(box(w, h, radius, 5.5), WHITE, 3.5, 0.85, dash=(0.1, 9)))


def doily(size, colour=PINK):
    """A round lace mat, for one small thing to lie on."""
    mat = paths.scallops(circle(0, -1, 60), 18, -5.5) + "Z"
    return at(0, 0, shape(mat, WHITE, edge=lighter(colour, 0.1), line=1.6, gloss=0, shadow=1.5),
              at(0, -1, around(18, fill(circle(0, -58, 1.9), colour, 0.7), start=10)),
              shape(circle(0, -1, 52), colour, paint=radial(lighter(colour, 0.7), lighter(colour, 0.25), radius=0.62),
                    edge=colour, line=1.5, gloss=0), scale=size / 140)


def card(width, height, colour=PINK):
    """A framed card, for one tall thing to stand on."""
    w, h = width - 16, height - 16
    return join(shape(box(w, h, 34), WHITE, edge=colour, line=2.5, gloss=0, shadow=2.5),
                shape(box(w, h, 34, 9), colour, paint=radial(lighter(colour, 0.75), lighter(colour, 0.2), radius=0.75),
                      edge=colour, line=1.5, gloss=0), stroke(box(w, h, 34, 17), WHITE, 2, 0.9, dash=(4, 7)))


def highlight(d):
    """A shining gold frame along the outline `d`, to mark what is chosen. It glows about 14 points outwards."""
    return soft(d, "#ffe27a", 4, 0.95, 16) + tube(d, GOLD, 6, line=1.2, gloss=0.8)


def burst(size, colour="#fff2b8", rays=14):
    """Soft rays of light, to put behind a prize."""
    ray = fill(paths.polygon([(0, 0), paths.polar(96, -90 / rays), paths.polar(96, 90 / rays)]),
               radial((colour, 0.95), (0.5, colour, 0.6), (colour, 0), centre=(0, 0), radius=96, absolute=True))
    return at(0, 0, blur(0.7, around(rays, ray), box=(-98, -98, 196, 196)), glow(0, 0, 78, colour=colour),
              glow(0, 0, 46),
              scale=size / 200)
