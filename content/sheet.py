#!/usr/bin/env python3
"""Puts pictures side by side on one contact sheet, to look at before committing."""

import argparse
import base64
import math
import struct
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from lib import palette, paths, svg  # noqa: E402
from lib.pack import render  # noqa: E402

CAPTION_HEIGHT = 20
MARGIN = 4


def cell(file, width, height, zoom, background):
    data = file.read_bytes()
    size = struct.unpack(">II", data[16:24])
    scale = min(zoom, (width - 2 * MARGIN) / size[0], (height - 2 * MARGIN) / size[1])
    w, h = size[0] * scale, size[1] * scale
    box = dict(x=(width - w) // 2, y=(height - h) // 2, width=w, height=h)
    return (svg.fill(paths.rect(1, 1, width - 2, height + CAPTION_HEIGHT - 2), palette.lighter(background, 0.45))
            + svg.element("rect", fill=background, **box)
            + svg.element("image", href="data:image/png;base64," + base64.b64encode(data).decode(), **box)
            + svg.text(f"{file.stem} {size[0]}x{size[1]}", width / 2, height + 12, 12, "#000"))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("pictures", nargs="+", type=Path, help="PNG files, or folders of them")
    parser.add_argument("-o", "--out", type=Path, default=Path("sheet.png"))
    parser.add_argument("--columns", type=int, help="default: as many as make a landscape sheet")
    parser.add_argument("--width", type=int, default=1600, help="of the whole sheet")
    parser.add_argument("--zoom", type=float, default=1, help="how far small pictures may be enlarged")
    parser.add_argument("--background", default="#b9aec4", metavar="#RRGGBB")
    options = parser.parse_args()

    files = [file for name in options.pictures for file in (sorted(name.rglob("*.png")) if name.is_dir() else [name])]
    if not files:
        parser.error("no pictures there")
    sizes = [struct.unpack(">II", file.read_bytes()[16:24]) for file in files]
    shape = sorted(h / w for w, h in sizes)[len(sizes) // 2]
    columns = options.columns or min(len(files), math.ceil(math.sqrt(len(files) * shape * 1.4)))
    width = options.width // columns
    height = round(min(width * shape, max(h for _, h in sizes) * options.zoom + 2 * MARGIN))
    pitch = height + CAPTION_HEIGHT
    cells = (svg.at(i % columns * width, i // columns * pitch,
                    cell(file, width, height, options.zoom, options.background))
             for i, file in enumerate(files))
    total = math.ceil(len(files) / columns) * pitch
    page = svg.fill(paths.rect(0, 0, options.width, total), palette.WHITE)
    options.out.write_bytes(render(svg.document(options.width, total, page, cells)))
    print(options.out)


if __name__ == "__main__":
    main()
