"""`Pack`, the object that a folder's `build(pack)` adds its files to."""

import json
import os
import pickle
import subprocess
import sys
import tempfile
from pathlib import Path, PurePosixPath
from types import ModuleType

from . import svg
from .cache import digest

ROOT = Path(__file__).resolve().parent.parent
SHARED = "game/shared/"

# Pictures already render side by side, and every blur asks for a fresh canvas. With one thread each and freed memory
# kept for reuse, they take a third of the time.
_LEAN_RENDERING = {"RAYON_NUM_THREADS": "1", "MALLOC_MMAP_THRESHOLD_": str(1 << 28),
                   "MALLOC_TRIM_THRESHOLD_": str(1 << 30)}


class PackError(Exception):
    """A slip in the content, with a message that says it all."""


class Pack:
    """Collects the files of one folder. Paths are as the game names them, and every method answers its path.

    Slow work (pictures, commands, jobs) is only noted here; it runs later, in parallel, unless the cache has it.
    """

    def __init__(self, cache):
        self._cache = cache
        self.files = {}  # path -> cache key
        self.sizes = {}  # path of a picture -> (width, height)
        self.layouts = {}  # path -> pickled layout, written out once the size of every picture is known
        self.jobs = {}  # cache key -> (path, pickled call)
        self.watched = set()  # patterns of the files outside the folder that it has read

    def picture(self, path, width, height, *body, view=None, centred=False):
        """A PNG of `width` x `height` points, drawn from SVG fragments (y runs down).

        `view=(x, y, w, h)` is the part of the drawing that fills the picture; `centred` puts (0, 0) in its middle.
        """
        width, height = round(width), round(height)
        if centred:
            view = (-width / 2, -height / 2, width, height)
        source = svg.document(width, height, *body, view=view)
        self.sizes[path] = (width, height)
        return self._defer(path, digest("picture", source), render, source)

    def shared(self, name, width, height, *body):
        """A picture drawn about (0, 0) that only layouts name. Its path follows from its content, so any number of
        folders may ask for the same one and the pack holds it once.
        """
        body = svg.join(*body)
        path = f"{SHARED}{name}_{digest(round(width), round(height), body)[:8]}.png"
        return path if path in self.files else self.picture(path, width, height, body, centred=True)

    def data(self, path, data):
        """A file of the given bytes."""
        self._claim(path)
        self.files[path] = self._cache.store(data)
        return path

    def text(self, path, text):
        return self.data(path, text.encode())

    def json(self, path, value):
        return self.text(path, json.dumps(value, ensure_ascii=False, separators=(",", ":")))

    def copy(self, path, source):
        """A copy of a file on this machine, such as an installed font."""
        return self.data(path, Path(source).read_bytes())

    def layout(self, path, layout):
        """A layout made with lib/layout.py. It may name the pictures of any folder."""
        self._claim(path)
        self.layouts[path] = pickle.dumps(layout)
        return path

    def command(self, path, *commands, inputs=None):
        """The file that the commands (lists of arguments) leave under the name "{out}".

        They run one after another in an empty folder that holds `inputs`, a dict of file name to text or bytes.
        """
        inputs = inputs or {}
        return self._defer(path, digest("command", commands, sorted(inputs.items())), run_commands, commands, inputs)

    def job(self, path, function, *arguments):
        """The bytes that `function(*arguments)` answers.

        The function must be a module's own. It runs again when the `repr` of its arguments changes, or the source of
        its module or of a content module imported there.
        """
        sources = [file.read_bytes() for file in sorted(_sources_of(sys.modules[function.__module__], set()))]
        return self._defer(path, digest("job", function.__qualname__, repr(arguments), *sources), function, *arguments)

    def read(self, pattern):
        """{path: text} of the files matching a pattern from content/. The folder runs again when they change."""
        self.watched.add(pattern)
        return {file: file.read_text() for file in sorted(ROOT.glob(pattern))}

    def _defer(self, path, key, function, *arguments):
        self._claim(path)
        self.files[path] = key
        if not self._cache.has(key):
            self.jobs[key] = (path, pickle.dumps((function, arguments)))
        return path

    def _claim(self, path):
        pure = PurePosixPath(path)
        if pure.is_absolute() or ".." in pure.parts or str(pure) != path:
            raise PackError(f"{path} is not a plain path inside the pack")
        if path in self.files or path in self.layouts:
            raise PackError(f"{path} is written twice")


def render(source):
    """The PNG of an SVG document."""
    return _run(["rsvg-convert", "--unlimited"], input=source.encode(), env=os.environ | _LEAN_RENDERING)


def run_commands(commands, inputs):
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        for file, data in inputs.items():
            (folder / file).write_bytes(data if isinstance(data, bytes) else data.encode())
        for command in commands:
            _run([str(word).replace("{out}", "result") for word in command], cwd=folder, input=b"")
        return (folder / "result").read_bytes()


def source_of(module):
    """The file of a module under content/, or None for any other."""
    file = getattr(module, "__file__", None)
    return Path(file) if file and Path(file).is_relative_to(ROOT) else None


def _sources_of(module, found):
    file = source_of(module)
    if file and file not in found:
        found.add(file)
        for value in vars(module).values():
            origin = value if isinstance(value, ModuleType) else sys.modules.get(getattr(value, "__module__", None))
            _sources_of(origin, found)
    return found


def _run(command, **options):
    try:
        result = subprocess.run(command, capture_output=True, **options)
    except FileNotFoundError:
        raise PackError(f"{command[0]} is not installed") from None
    if result.returncode:
        raise PackError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout
