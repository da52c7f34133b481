"""Writes a skeleton: its JSON, its atlas and the packed pages (docs/formats/skeleton.md and atlas.md).

Draw the whole figure standing at rest in one SVG space whose (0, 0) is the node's position. Everything here is in that
space: y runs down and angles run clockwise.

    host = Skeleton()
    host.bone("body", 0, -200).bone("arm", 60, -380, parent="body").bone("head", 0, -420, parent="body")
    host.part("dress", "body", (-150, -420, 300, 430), dress)            # slot, bone, box, drawing; back to front
    host.part("arm", "arm", (40, -400, 90, 220), arm, skin="skin01")     # once for each skin
    host.part("eyes", "head", (-50, -510, 100, 40), open_eyes)
    host.part("eyes", "head", (-50, -510, 100, 40), shut_eyes, name="shut")

    wave = host.animation("aniWave")
    wave.rotate("arm", {0.4: -120, 0.7: -90, 1.0: (-120, OUT), 1.5: 0})  # seconds: value, or (value, way to get there)
    wave.show("eyes", {0.5: "shut", 0.65: "eyes"})
    host.write(pack, "game/skeleton/host")

Every channel starts from rest unless it has a key at 0, and an animation returns to rest whatever only the others move,
so one can cut into another at any moment.
"""

import base64
import math
from dataclasses import dataclass

from . import svg
from .pack import PackError, render
from .palette import rgb

DEFAULT_SKIN = "default"
PAGE_SIDE = 2048
GAP = 2  # Clear pixels between regions, so that filtering never picks up a neighbour.


@dataclass(frozen=True)
class Ease:
    curve: object


LINEAR = Ease("linear")
STEP = Ease("stepped")
SMOOTH = Ease((0.4, 0, 0.6, 1))
IN = Ease((0.45, 0, 1, 1))
OUT = Ease((0, 0, 0.45, 1))
BACK = Ease((0.3, 1.5, 0.6, 1))  # Overshoots and settles.


@dataclass
class _Part:
    box: tuple
    drawing: str
    zoom: float
    grid: tuple
    bends: tuple

    def size(self):
        return math.ceil(self.box[2] * self.zoom), math.ceil(self.box[3] * self.zoom)

    def fractions(self):
        columns, rows = self.grid
        return [(i / columns, j / rows) for j in range(rows + 1) for i in range(columns + 1)]

    def points(self):
        x, y, width, height = self.box
        return [(x + u * width, y + v * height) for u, v in self.fractions()]

    def triangles(self):
        columns, rows = self.grid
        corners = (j * (columns + 1) + i for j in range(rows) for i in range(columns))
        return [corner + step for corner in corners for step in (0, 1, columns + 1, 1, columns + 2, columns + 1)]


class Skeleton:
    """Bones, the parts drawn on them, and their animations. The bone "root" is there already, at (0, 0)."""

    def __init__(self):
        self._bones = {"root": (0, 0, None)}
        self._slots = {}  # name -> its entry in the file
        self._parts = {}  # (skin, slot, name) -> _Part
        self._animations = {}

    def bone(self, name, x, y, parent="root"):
        """A joint at (x, y) about which its parts, and the bones under it, turn and scale."""
        _known("bone", parent, self._bones)
        self._bones[name] = (x, y, parent)
        return self

    def part(self, slot, bone, box, *body, name=None, skin=DEFAULT_SKIN, hidden=False, opacity=1, additive=False,
             zoom=1, grid=None, bends=()):
        """What lies in `box` (x, y, w, h) of a drawing, in front of every slot named before.

        A slot's first part is what it shows at rest, unless `hidden`; it also sets the slot's bone, `opacity` and
        `additive`. Name the slot again with another `name` (for `show`) or `skin`. `zoom` is pixels to a point.
        `grid=(columns, rows)` makes a mesh, for `warp`; with `bends`, a chain of bones, it curves smoothly along them.
        """
        for used in (bone, *bends):
            _known("bone", used, self._bones)
        name = name or slot
        self._slots.setdefault(slot, _without_none(name=slot, bone=bone, attachment=None if hidden else name,
                                                   color=_colour("#fff", opacity), blend="additive" if additive else None))
        self._parts[skin, slot, name] = _Part(tuple(box), svg.join(*body), zoom, grid or (bends and (8, 8)), tuple(bends))
        return self

    def animation(self, name, overlay=False):
        """A new animation. An `overlay`, meant for a higher track, leaves alone what it does not key."""
        self._animations[name] = Animation(self, overlay)
        return self._animations[name]

    def drawing(self, skin=DEFAULT_SKIN):
        """The figure at rest as SVG, for a portrait or a contact sheet."""
        parts = (self._parts.get((skin, *key)) or self._parts.get((DEFAULT_SKIN, *key))
                 for key in ((name, slot.get("attachment")) for name, slot in self._slots.items()))
        return svg.join(part.drawing for part in parts if part)

    def write(self, pack, base):
        """Adds base.json, base.atlas and the pages base.png, base2.png ... Answers the path of the JSON."""
        pictures = {}  # (SVG file, width, height) -> region name; a drawing used twice is packed once
        skins = {}
        for (skin, slot, name), part in self._parts.items():
            source = svg.document(*part.size(), part.drawing, view=part.box)
            region = pictures.setdefault((source, *part.size()), f"{skin}/{slot}/{name}")
            skins.setdefault(skin, {}).setdefault(slot, {})[name] = {"path": region, **self._attachment(slot, part)}
        _write_atlas(pack, base, pictures)

        animations = self._animations.values()
        moved = {path: rest for animation in animations if not animation.overlay for path, rest in animation.rests.items()}
        return pack.json(base + ".json", _rounded({
            "bones": [self._bone(name) for name in self._bones],
            "slots": list(self._slots.values()),
            "skins": skins,
            "events": {key["name"]: {} for animation in animations for key in animation.channels.get(("events",), ())},
            "animations": {name: animation.tree(moved) for name, animation in self._animations.items()},
        }))

    def _local(self, bone, x, y):
        """A point of the drawing in a bone's space, where y runs up."""
        return x - self._bones[bone][0], self._bones[bone][1] - y

    def _bone(self, name):
        x, y, parent = self._bones[name]
        return {"name": name, "parent": parent, **dict(zip("xy", self._local(parent, x, y)))} if parent else {"name": name}

    def _attachment(self, slot, part):
        bone = self._slots[slot]["bone"]
        if not part.grid:
            x, y, width, height = part.box
            return dict(zip("xy", self._local(bone, x + width / 2, y + height / 2)), width=width, height=height)
        mesh = {"uvs": _flat(part.fractions()), "triangles": part.triangles()}
        if not part.bends:
            return {"type": "mesh", **mesh, "vertices": _flat(self._local(bone, *point) for point in part.points())}
        vertices = []
        for point in part.points():
            pulls = self._pulls(part, point)
            vertices += [len(pulls), *_flat((list(self._bones).index(name), *self._local(name, *point), weight)
                                            for name, weight in pulls)]
        return {"type": "weightedmesh", **mesh, "vertices": vertices}

    def _pulls(self, part, point):
        """(bone, weight) for a point of a mesh: the two nearest joints of its chain share it."""
        nearness = sorted(((1 / (1 + math.dist(point, self._bones[name][:2]) ** 2), name) for name in part.bends))[-2:]
        return [(name, share / sum(share for share, _ in nearness)) for share, name in nearness]


class Animation:
    """Keys are a dict of seconds to value, or to (value, ease); `ease` is how the others are reached."""

    def __init__(self, skeleton, overlay):
        self._skeleton = skeleton
        self.overlay = overlay
        self.channels = {}  # path in the file -> keys
        self.rests = {}  # path in the file -> the key that stands for rest

    def rotate(self, bone, keys, ease=SMOOTH):
        """Degrees clockwise from rest. Neighbouring keys must be less than half a turn apart."""
        self._bone_channel(bone, "rotate", keys, ease, 0, lambda angle: {"angle": -angle})
        angles = [key["angle"] for key in self.channels["bones", bone, "rotate"]]
        if any(abs(a - b) >= 180 for a, b in zip(angles, angles[1:])):
            raise PackError(f"{bone} turns 180 degrees or more between two keys and would take the short way")
        return self

    def move(self, bone, keys, ease=SMOOTH):
        """(x, y) from rest."""
        return self._bone_channel(bone, "translate", keys, ease, (0, 0), lambda shift: {"x": shift[0], "y": -shift[1]})

    def scale(self, bone, keys, ease=SMOOTH):
        """A factor, or a pair of them."""
        return self._bone_channel(bone, "scale", keys, ease, 1,
                                  lambda factor: dict(zip("xy", factor if isinstance(factor, tuple) else (factor,) * 2)))

    def fade(self, slot, keys, ease=SMOOTH):
        """Opacity from 0 to 1; or a tint, "#rrggbb"; or (tint, opacity)."""
        def colour(value):
            pair = value if isinstance(value, tuple) else (value, 1) if isinstance(value, str) else ("#fff", value)
            return {"color": _colour(*pair)}
        return self._channel(("slots", slot, "color"), keys, ease, {"color": self._slot(slot)["color"]}, colour)

    def show(self, slot, keys):
        """The name of one of the slot's parts, or None for nothing."""
        names = {None, *(name for _, owner, name in self._skeleton._parts if owner == slot)}
        return self._channel(("slots", slot, "attachment"), keys, LINEAR, {"name": self._slot(slot).get("attachment")},
                             lambda name: {"name": _known(f"part in {slot} named", name, names)})

    def warp(self, slot, keys, ease=SMOOTH):
        """For a slot of meshes: a function from a point (x, y) of the drawing to its shift (x, y), or None for rest."""
        def shifts(part, function):
            pins = (point for point in part.points() for _ in range(min(2, len(part.bends)) or 1))
            return {"vertices": _flat((x, -y) for x, y in (function(*pin) for pin in pins))} if function else {}
        meshes = {key: part for key, part in self._skeleton._parts.items() if key[1] == slot and part.grid}
        _known("slot with a mesh named", slot, {key[1] for key in meshes})
        for key, part in meshes.items():
            self._channel(("deform", *key), keys, ease, {}, lambda function: shifts(part, function))
        return self

    def reorder(self, keys):
        """A dict of slot to how many places it moves towards the front; an empty one for the order at rest."""
        return self._channel(("drawOrder",), keys, LINEAR, {}, lambda moves: {
            "offsets": [{"slot": self._slot(slot)["name"], "offset": places} for slot, places in moves.items()]})

    def event(self, time, name, text=None):
        self.channels.setdefault(("events",), []).append(_without_none(time=time, name=name, string=text))
        self.channels["events",].sort(key=lambda key: key["time"])
        return self

    def tree(self, moved):
        """The animation as the file holds it. `moved` has the rest key of every channel that any animation keys."""
        resting = {} if self.overlay else {path: [{"time": 0, **rest}] for path, rest in moved.items()}
        tree = {}
        for (*groups, last), keys in {**resting, **self.channels}.items():
            branch = tree
            for group in groups:
                branch = branch.setdefault(group, {})
            branch[last] = keys
        return tree

    def _slot(self, name):
        return self._skeleton._slots[_known("slot", name, self._skeleton._slots)]

    def _bone_channel(self, bone, kind, keys, ease, rest, fields):
        return self._channel(("bones", _known("bone", bone, self._skeleton._bones), kind), keys, ease, fields(rest), fields)

    def _channel(self, path, keys, ease, rest, fields):
        written = [] if 0 in keys else [{"time": 0, **rest}]
        for time, value in sorted(keys.items()):
            value, way = value if isinstance(value, tuple) and isinstance(value[-1], Ease) else (value, ease)
            if written and way != LINEAR:
                written[-1]["curve"] = way.curve  # The file keeps a curve with the key that it leaves.
            written.append({"time": time, **fields(value)})
        self.channels[path], self.rests[path] = written, rest
        return self


def swing(seconds, amount, cycles=1, rest=0):
    """Keys that go to either side of `rest` and back, `cycles` times in `seconds`, like a sine. They loop seamlessly.

    `amount` is a number, for `rotate`, or for `scale` with `rest=1`; or a pair, for `move`.
    """
    def value(side):
        return tuple(side * part for part in amount) if isinstance(amount, tuple) else rest + side * amount
    quarter_ways = Ease((0.36, 0, 0.64, 0.44)), Ease((0.36, 0.56, 0.64, 1))
    return {seconds * i / (4 * cycles): (value((0, 1, 0, -1)[i % 4]), quarter_ways[i % 2]) for i in range(4 * cycles + 1)}


def _known(kind, name, names):
    if name not in names:
        raise PackError(f"the skeleton has no {kind} {name!r}")
    return name


def _without_none(**fields):
    return {name: value for name, value in fields.items() if value is not None}


def _flat(rows):
    return [value for row in rows for value in row]


def _colour(tint, opacity):
    return bytes((*rgb(tint), round(255 * opacity))).hex()


def _rounded(value):
    if isinstance(value, dict):
        return {name: _rounded(member) for name, member in value.items()}
    if isinstance(value, (list, tuple)):
        return [_rounded(element) for element in value]
    return round(value, 4) if isinstance(value, float) else value


def _shelve(pictures):
    """Pages of (x, y, width, height, SVG file, region name), filled in rows, tallest first."""
    area = sum((width + GAP) * (height + GAP) for _, width, height in pictures)
    side = min(PAGE_SIDE, max(1.2 * math.sqrt(area), *(width + 2 * GAP for _, width, _ in pictures)))
    pages, x, y, next_row = [[]], GAP, GAP, GAP
    for (source, width, height), name in sorted(pictures.items(), key=lambda item: -item[0][2]):
        if max(width, height) + 2 * GAP > PAGE_SIDE:
            raise PackError(f"{name} does not fit on a page of {PAGE_SIDE} pixels; give it a smaller zoom")
        if x + width + GAP > side:
            x, y = GAP, next_row
        if y + height + GAP > PAGE_SIDE:
            pages.append([])
            x = y = next_row = GAP
        pages[-1].append((x, y, width, height, source, name))
        x, next_row = x + width + GAP, max(next_row, y + height + GAP)
    return pages


def _write_atlas(pack, base, pictures):
    if not pictures:
        raise PackError(f"{base} has no parts")
    lines = []
    for number, regions in enumerate(_shelve(pictures), 1):
        size = [max(region[axis] + region[axis + 2] for region in regions) + GAP for axis in (0, 1)]
        page = pack.job(f"{base}{number if number > 1 else ''}.png", render_page, *size, regions)
        lines += ["", page.rpartition("/")[2], f"size: {size[0]}, {size[1]}", "format: RGBA8888",
                  "filter: Linear,Linear", "repeat: none"]
        for x, y, width, height, _, name in regions:
            lines += [name, "  rotate: false", f"  xy: {x}, {y}", f"  size: {width}, {height}",
                      f"  orig: {width}, {height}", "  offset: 0, 0", "  index: -1"]
    pack.text(base + ".atlas", "\n".join(lines) + "\n")


def render_page(page_width, page_height, regions):
    """Each part is drawn alone: its blurs then cost only its own area, and nothing spills out of its box."""
    images = (svg.element("image", x=x, y=y, width=width, height=height,
                          href="data:image/png;base64," + base64.b64encode(render(source)).decode())
              for x, y, width, height, source, _ in regions)
    return render(svg.document(page_width, page_height, images))
