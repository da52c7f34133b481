"""Pictures that the player paints on with a finger, checked as they are made.

The game measures painting on a grid: a cell counts when the picture is opaque at its centre. A picture that slips
between the centres could never be finished, so it fails the build.
"""

import base64
import math
import struct
import zlib
from typing import NamedTuple

from lib import svg
from lib.pack import PackError, render

from . import geometry as g

_OPAQUE_ABOVE = 30


class Grid(NamedTuple):
    canvas: g.Canvas
    cell: int  # points
    rows: int  # measured, from the top of the picture
    fewest: int  # cells, below which a dab would count as the whole job


def _grid(canvas, cell, fewest, height_share=1):
    bottom = g.HALF_BODY.point(0, canvas.y + canvas.height)[1]
    top = bottom + canvas.size[1]
    rows = math.ceil((top * height_share - bottom) / cell)  # the share is of the top edge's height on her body
    if any((side - cell / 2) % cell == 0 for side in canvas.size):
        raise PackError(f"cell centres lie on the edge of {canvas}, where the game never counts them as painted")
    return Grid(canvas, cell, rows, fewest)


MAKE_UP = _grid(g.MAKE_UP, 10, fewest=6)
FRONT_HAIR = _grid(g.HAIR, 50, fewest=6)
BACK_HAIR = _grid(g.HAIR, 50, fewest=2, height_share=0.5)


def picture(pack, path, grid, *body):
    """Adds the picture to the pack; making it fails unless the grid finds enough of it."""
    pack.sizes[path] = grid.canvas.size
    return pack.job(path, _render_checked, svg.document(*grid.canvas.size, *body, view=grid.canvas.box), grid)


def _render_checked(source, grid):
    png = render(source)
    cells = count_cells(png, grid)
    if cells < grid.fewest:
        raise PackError(f"only {cells} of its coverage cells are opaque, and it needs {grid.fewest}")
    return png


def count_cells(png, grid):
    """Shrinks the picture to one unblended pixel a cell, which is far quicker than decoding all of it here."""
    width, height = grid.canvas.size
    columns = math.ceil(width / grid.cell)
    image = svg.element("image", href="data:image/png;base64," + base64.b64encode(png).decode(), width=width, height=height,
                        image_rendering="optimizeSpeed")
    centres = render(svg.document(columns, grid.rows, image, view=(0.5, 0.5, columns * grid.cell, grid.rows * grid.cell)))
    return sum(alpha > _OPAQUE_ABOVE for alpha in _alphas(centres))


def _alphas(png):
    """The alpha of every pixel of an 8-bit RGBA PNG."""
    width, height = struct.unpack(">II", png[16:24])
    packed, offset = b"", 8
    while offset < len(png):
        size, kind = struct.unpack(">I4s", png[offset:offset + 8])
        if kind == b"IDAT":
            packed += png[offset + 8:offset + 8 + size]
        offset += size + 12
    data, stride, above = zlib.decompress(packed), 1 + 4 * width, [0] * (width + 1)
    for y in range(height):
        method, row = data[y * stride], [0]
        for x, stored in enumerate(data[y * stride + 4:(y + 1) * stride:4]):
            left, up, corner = row[x], above[x + 1], above[x]
            nearest = min((left, up, corner), key=lambda value: abs(left + up - corner - value))
            row.append((stored + (0, left, up, (left + up) // 2, nearest)[method]) % 256)
        yield from row[1:]
        above = row
