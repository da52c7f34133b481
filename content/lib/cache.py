"""A folder of finished files, each named by a hash of everything it was made from."""

import hashlib
import os
from contextlib import contextmanager
from pathlib import Path


def digest(*parts):
    """A hash of texts and byte strings."""
    hasher = hashlib.blake2b(digest_size=16)
    for part in parts:
        data = part if isinstance(part, bytes) else str(part).encode()
        hasher.update(b"%d:" % len(data) + data)
    return hasher.hexdigest()


@contextmanager
def replacing(path):
    """Yields a temporary name that becomes `path` on success, so that no reader ever sees half a file."""
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f".{os.getpid()}-{path.name}")
    try:
        yield temporary
        temporary.replace(path)
    finally:
        temporary.unlink(missing_ok=True)


class Cache:
    """Entries never change once written, so several builds may use one cache at the same time."""

    def __init__(self, folder):
        self.folder = Path(folder)

    def file(self, key):
        return self.folder / key[:2] / key

    def has(self, key):
        return self.file(key).exists()

    def store(self, data):
        """Keeps `data` and answers its key."""
        key = digest(data)
        if not self.has(key):
            with replacing(self.file(key)) as temporary:
                temporary.write_bytes(data)
        return key
