"""Pictures that the player paints on with a finger, checked as they are made.

The game measures painting on a grid: a cell counts when the picture is opaque at its centre. A picture that slips
between the centres could never be finished, so it fails the build.
"""

import itertools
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


def grid_over(canvas, cell, fewest, height_share=1):
    """The grid that the game lays over a canvas. A `height_share` below 1 is for a part of the half body."""
    bottom = g.HALF_BODY.point(0, canvas.y + canvas.height)[1]
    top = bottom + canvas.size[1]
    rows = math.ceil((top * height_share - bottom) / cell)  # the share is of the top edge's height on her body
    if any((side - cell / 2) % cell == 0 for side in canvas.size):
        raise PackError(f"cell centres lie on the edge of {canvas}, where the game never counts them as painted")
    return Grid(canvas, cell, rows, fewest)


MAKE_UP = grid_over(g.MAKE_UP, 10, fewest=6)
FRONT_HAIR = grid_over(g.HAIR, 50, fewest=6)
BACK_HAIR = grid_over(g.HAIR, 50, fewest=2, height_share=0.5)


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
    middle = grid.cell // 2
    centres = itertools.islice(_alpha_rows(png), middle, grid.rows * grid.cell, grid.cell)
    return sum(alpha > _OPAQUE_ABOVE for row in centres for alpha in row[middle::grid.cell])


def _alpha_rows(png):
    """The alpha channel of an 8-bit RGBA PNG, row by row from the top."""
    width, height = struct.unpack(">II", png[16:24])
    packed, offset = b"", 8
    while offset < len(png):
        size, kind = struct.unpack(">I4s", png[offset:offset + 8])
        if kind == b"IDAT":
            packed += png[offset + 8:offset + 8 + size]
        offset += size + 12
    data, stride, row = zlib.decompress(packed), 1 + 4 * width, [0] * width
    for start in range(0, height * stride, stride):
        row = _unfiltered(data[start], data[start + 4:start + stride:4], row)
        yield row


def _unfiltered(method, stored, above):
    row, left, corner = [], 0, 0
    for value, up in zip(stored, above):
        if method < 4:
            guess = (0, left, up, (left + up) // 2)[method]
        elif up == corner:
            guess = left
        else:
            guess = min((left, up, corner), key=lambda neighbour: abs(left + up - corner - neighbour))
        left, corner = (value + guess) % 256, up
        row.append(left)
    return row
