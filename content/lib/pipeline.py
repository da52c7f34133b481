"""Runs the folders that changed, makes what the cache lacks, and brings the pack in line with the result."""

import fcntl
import functools
import importlib
import multiprocessing
import os
import pickle
import re
import shutil
import sys
import time
import traceback
from dataclasses import dataclass, field

from .cache import Cache, digest, replacing
from .pack import ROOT, SHARED, Pack, PackError, source_of

_DEFINES_BUILD = re.compile(r"^(def build\(|from \S+ import .*\bbuild\b)", re.MULTILINE)


@dataclass
class Manifest:
    """What one run of a folder gave, and the sources that it was given by."""

    sources: dict
    files: dict
    sizes: dict
    layouts: dict


@dataclass
class State:
    """What is remembered between builds, in a file beside the pack."""

    manifests: dict = field(default_factory=dict)  # folder -> Manifest
    installed: dict = field(default_factory=dict)  # path in the pack -> cache key


def build(out, cache_folder, only=None):
    """Builds the pack in `out` and answers the problems found, as texts."""
    folders = discover()
    if unknown := sorted(set(only or ()) - set(folders)):
        return [f"content/{name}/__init__.py has no build(pack)" for name in unknown]

    out.mkdir(parents=True, exist_ok=True)
    state_file = out.with_name(out.name + ".state")
    with open(out.with_name(out.name + ".lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        cache, state, problems = Cache(cache_folder), _load(state_file), []
        state.manifests = {name: manifest for name, manifest in state.manifests.items() if name in folders}
        stale = [name for name in only or folders if not _is_current(name, state.manifests.get(name), cache)]
        if stale:
            _make(_run_folders(stale, cache, state, problems), cache, problems)
        changes = _install(_link(state.manifests, cache, problems), cache, out, state)
        if stale or changes:
            with replacing(state_file) as temporary:
                temporary.write_bytes(pickle.dumps(state))
            print(f"content: {len(state.installed)} files in the pack, {changes} changed", flush=True)
    return problems


def discover():
    """The names of the folders whose __init__.py has a `build`."""
    return sorted(file.parent.name for file in ROOT.glob("*/__init__.py") if _DEFINES_BUILD.search(file.read_text()))


def _load(state_file):
    try:
        return pickle.loads(state_file.read_bytes())
    except (OSError, EOFError, AttributeError, pickle.UnpicklingError):
        return State()


@functools.cache
def _fingerprint(name):
    """A hash of a file under content/, or of all that match a pattern."""
    files = sorted(ROOT.glob(name)) if "*" in name else [ROOT / name]
    return digest(*(file.read_bytes() for file in files if file.is_file()))


def _own_files(folder):
    files = (file for file in (ROOT / folder).rglob("*") if file.is_file() and "__pycache__" not in file.parts)
    return {str(file.relative_to(ROOT)) for file in files}


def _is_current(folder, manifest, cache):
    return (manifest is not None and _own_files(folder) <= manifest.sources.keys()
            and all(_fingerprint(name) == known for name, known in manifest.sources.items())
            and all(map(cache.has, manifest.files.values())))


def _describe(error):
    return str(error) if isinstance(error, PackError) else "\n" + "".join(traceback.format_exception(error))


def _pool(tasks, **options):
    return multiprocessing.get_context("fork").Pool(min(tasks, len(os.sched_getaffinity(0))), **options)


def _run_folders(folders, cache, state, problems):
    """Answers the jobs that the folders ask for. Each runs in a fresh process, whose modules are then its imports."""
    print(f"content: drawing {', '.join(folders)}", flush=True)
    for file in ROOT.rglob("*.py"):
        _fingerprint(str(file.relative_to(ROOT)))  # Taken first, so that an edit made during the run counts next time.
    all_jobs = {}
    with _pool(len(folders), maxtasksperchild=1) as pool:
        for folder, manifest, jobs, error in pool.imap(functools.partial(_run_folder, cache), folders):
            if error:
                problems.append(f"{folder}: {error}")
            else:
                state.manifests[folder] = manifest
                all_jobs.update(jobs)
    return all_jobs


def _run_folder(cache, folder):
    pack = Pack(cache)
    try:
        importlib.import_module(folder).build(pack)
    except Exception as error:
        return folder, None, None, _describe(error)
    imported = {str(file.relative_to(ROOT)) for file in map(source_of, list(sys.modules.values())) if file}
    sources = {name: _fingerprint(name) for name in imported | _own_files(folder) | pack.watched}
    return folder, Manifest(sources, pack.files, pack.sizes, pack.layouts), pack.jobs, None


def _make(jobs, cache, problems):
    if not jobs:
        return
    on_terminal, shown = sys.stdout.isatty(), time.monotonic()
    with _pool(len(jobs)) as pool:
        for done, error in enumerate(pool.imap_unordered(functools.partial(_run_job, cache), jobs.items()), 1):
            if error:
                problems.append(error)
            finished = done == len(jobs)
            if finished or time.monotonic() - shown > (0.1 if on_terminal else 3):
                shown = time.monotonic()
                print(f"content: made {done} of {len(jobs)} files", end="\r" if on_terminal and not finished else "\n",
                      flush=True)


def _run_job(cache, job):
    key, (path, call) = job
    try:
        if not cache.has(key):
            function, arguments = pickle.loads(call)
            with replacing(cache.file(key)) as temporary:
                temporary.write_bytes(function(*arguments))
    except Exception as error:
        return f"{path}: {_describe(error)}"
    return None


def _link(manifests, cache, problems):
    """Joins the folders into one dict of path to cache key; layouts are written and checked against all of it."""
    owners, files, sizes, layouts = {}, {}, {}, {}
    for folder, manifest in sorted(manifests.items()):
        for path in [*manifest.files, *manifest.layouts]:
            if owners.setdefault(path, folder) != folder and not path.startswith(SHARED):
                problems.append(f"{path} is written by both {owners[path]} and {folder}")
        files.update(manifest.files)
        sizes.update(manifest.sizes)
        layouts.update(manifest.layouts)

    for path, pickled in layouts.items():
        try:
            text, named = pickle.loads(pickled).write(sizes)
        except Exception as error:
            problems.append(f"{path}: {_describe(error)}")
            continue
        files[path] = cache.store(text.encode())
        problems += [f"{path} names {name}, which is not in the pack" for name in sorted(named - owners.keys())]
    return files


def _install(files, cache, out, state):
    """Copies what differs into the pack and removes what an earlier build left. Answers how many files changed."""
    changes = 0
    for path in state.installed.keys() - files.keys():
        del state.installed[path]
        (out / path).unlink(missing_ok=True)
        folder = (out / path).parent
        while folder != out and folder.is_dir() and not any(folder.iterdir()):
            folder.rmdir()
            folder = folder.parent
        changes += 1
    for path, key in files.items():
        if (state.installed.get(path) != key or not (out / path).exists()) and cache.has(key):
            with replacing(out / path) as temporary:
                shutil.copyfile(cache.file(key), temporary)
            state.installed[path] = key
            changes += 1
    return changes
