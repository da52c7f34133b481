#!/usr/bin/env python3
"""Builds the asset pack from the folders beside this file. README.md tells how to add one."""

import argparse
import os
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from lib import pipeline  # noqa: E402


def main():
    default_out = pipeline.ROOT.parent / "build" / "release" / "assets"
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=default_out, metavar="DIR", help="where the pack goes")
    parser.add_argument("--cache", type=Path, default=os.environ.get("VELANDRA_CONTENT_CACHE") or None, metavar="DIR",
                        help="keeps what was rendered; builds may share it (default: $VELANDRA_CONTENT_CACHE)")
    parser.add_argument("--only", nargs="+", metavar="FOLDER", help="leave all other folders as they were last built")
    options = parser.parse_args()

    out = options.out.resolve()
    cache = (options.cache or out.with_name(out.name + ".cache")).resolve()
    problems = pipeline.build(out, cache, options.only)
    for problem in problems:
        print(f"content: error: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
