"""Writes screen layouts. Positions are in points from the parent's lower left corner, y UP, unlike drawings.

    pack.layout("game/json/gift.json", Layout(
        sprite("box", "game/ui/box.png", (680, 300),
               label("price", "10", mid(0, -20), size=30),
               animate={"in": {"scale": [(0, 0), (0.4, 1, "back_out")]}})))

Every maker takes the name, what the node shows, its place, then its children (lists of them too; None is skipped).
Children are drawn in order. A place is (x, y), `mid(dx, dy)` or `share(...)`; the default is the parent's middle.
Sizes come from the pictures, whichever folder draws them, and naming a file that is not in the pack fails the build.

Options of every node: anchor, scale (number or pair), rotate (clockwise), opacity (0 to 255), colour, visible, tag,
user (its user string), swallow (takes touches on its whole box) and animate.

`animate` is {range name: {property: keys}}. A key is (seconds, value) or (seconds, value, easing of the way there).
Properties: position, offset (from the node's own place), scale, rotate, opacity, colour, visible, anchor, z, picture,
event, and for a nested layout play (a range name, ("loop", name) or a frame number). Easings: "linear", "step", and
sine, quad, cubic, quart, quint, expo, circ, elastic, back or bounce with _in, _out or _in_out. Until a range plays, a
node is as its own options say; a range lasts until its last key.
"""

import json
import struct
from dataclasses import dataclass, field

from .pack import PackError
from .palette import INK, WHITE, rgb

SCREEN = (1363, 768)
FRAMES_PER_SECOND = 60
FONT = "fonts/Quicksand-Bold.ttf"

_CURVES = ("sine", "quad", "cubic", "quart", "quint", "expo", "circ", "elastic", "back", "bounce")
_EASINGS = {"linear": 0} | {f"{curve}_{ends}": 1 + 3 * i + j
                            for i, curve in enumerate(_CURVES) for j, ends in enumerate(("in", "out", "in_out"))}
_ADDITIVE = {"Src": 1, "Dst": 1}


@dataclass(frozen=True)
class Place:
    """A position given as shares of the parent's size, plus an offset."""

    share_x: float
    share_y: float
    dx: float
    dy: float


def share(x, y, dx=0, dy=0):
    return Place(x, y, dx, dy)


def mid(dx=0, dy=0):
    return Place(0.5, 0.5, dx, dy)


MIDDLE = mid()


@dataclass
class Node:
    kind: str
    name: str
    at: object
    children: tuple
    members: dict  # Those of its kind, as the file has them.
    size: object = None  # A pair, or the path of the picture to measure.
    anchor: tuple = (0.5, 0.5)
    scale: object = 1
    rotate: float = 0
    opacity: int = 255
    colour: str = WHITE
    visible: bool = True
    tag: int = None
    user: str = None
    swallow: bool = False
    animate: dict = field(default_factory=dict)

    def __post_init__(self):
        self.children = _flat(self.children)


def layer(name, at=(0, 0), *children, size=SCREEN, anchor=(0, 0), clip=False, fill=None, fill_opacity=255, picture=None,
          border=None, **options):
    """A box that can take touches. Its background is `fill` (a colour, or a pair from top to bottom) or `picture`."""
    members = _box(clip, fill, fill_opacity, picture, border)
    return Node("PanelObjectData", name, at, children, members, size, anchor, **options)


def group(name, at=(0, 0), *children, **options):
    """A layer without extent, to move or hide its children together; they are placed from its own position."""
    return layer(name, at, *children, size=(0, 0), **options)


def marker(name, at=MIDDLE, *children, **options):
    """A plain node that marks a place. It takes no touches, and enabling does not reach through it."""
    return Node("SpriteObjectData", name, at, children, {"LayoutOnly": True}, (0, 0), **options)


def sprite(name, picture, at=MIDDLE, *children, flip_x=False, flip_y=False, additive=False, **options):
    members = {"FileData": _file(picture), "FlipX": flip_x, "FlipY": flip_y, "BlendFunc": additive and _ADDITIVE}
    return Node("SpriteObjectData", name, at, children, members, picture, **options)


def image(name, picture, at=MIDDLE, *children, size=None, border=None, **options):
    """A picture stretched to `size`; with `border` (points, or a pair) its edges and corners keep their shape."""
    members = {"FileData": _file(picture), "Border": border and (picture, border)}
    return Node("ImageViewObjectData", name, at, children, members, size or picture, **options)


def button(name, picture, at=MIDDLE, *children, pressed=None, disabled=None, enabled=True, title=None, title_size=30,
           title_colour=WHITE, **options):
    """The framework's button widget. Most buttons of the game are plain sprites."""
    members = {"NormalFileData": _file(picture), "PressedFileData": _file(pressed), "DisabledFileData": _file(disabled),
               "ButtonText": title, "FontResource": _file(FONT), "FontSize": title_size,
               "TextColor": _colour(title_colour)}
    return Node("ButtonObjectData", name, at, children, members | {"DisplayState": _Literal(enabled)}, picture,
                **options)


def label(name, text="", at=MIDDLE, *children, size=28, colour=INK, edge=None, edge_width=3, shadow=None, box=None,
          align="centre", valign="centre", font=FONT, **options):
    """Text, outlined in the colour `edge` and wrapped inside `box` (w, h). `font=None` is the system font."""
    members = {
        "LabelText": _Literal(text), "FontSize": size, "FontResource": _file(font), "IsCustomSize": bool(box),
        "HorizontalAlignmentType": {"left": None, "centre": "HT_Center", "right": "HT_Right"}[align],
        "VerticalAlignmentType": {"top": None, "centre": "VT_Center", "bottom": "VT_Bottom"}[valign],
    }
    if edge:
        members |= {"OutlineEnabled": True, "OutlineColor": _colour(edge), "OutlineSize": edge_width}
    if shadow:
        members |= {"ShadowEnabled": True, "ShadowColor": _colour(shadow), "ShadowOffsetX": _Literal(0),
                    "ShadowOffsetY": -2}
    return Node("TextObjectData", name, at, children, members, box or (0, 0), colour=colour, **options)


def bitmap_label(name, font, text="", at=MIDDLE, *children, **options):
    members = {"LabelBMFontFile_CNB": _file(font), "LabelText": text}
    return Node("TextBMFontObjectData", name, at, children, members, (0, 0), **options)


def skeleton(name, file, at=MIDDLE, *children, play=None, loop=True, skin=None, **options):
    members = {"JsonFile": _file(file), "Skin": skin, "Animation": play, "Loop": _Literal(loop)}
    return Node("KVSpineObjectData", name, at, children, members, (0, 0), **{"anchor": (0, 0)} | options)


def particles(name, file, at=MIDDLE, *children, additive=False, **options):
    """An emitter. The layout decides how it blends, whatever its own file says."""
    members = {"FileData": _file(file), "BlendFunc": additive and _ADDITIVE}
    return Node("ParticleObjectData", name, at, children, members, (0, 0), **options)


def nested(name, file, at=(0, 0), *children, anchor=(0, 0), **options):
    """Another layout, with its own names and timeline."""
    return Node("ProjectNodeObjectData", name, at, children, {"FileData": _file(file)}, (0, 0), anchor, **options)


def tile_map(name, file, at=(0, 0), *children, anchor=(0, 0), **options):
    return Node("GameMapObjectData", name, at, children, {"FileData": _file(file)}, (0, 0), anchor, **options)


def scroll(name, at=(0, 0), *children, kind="scroll", vertical=False, clip=True, **options):
    """A layer whose children scroll; `kind` is "scroll", "list" or "page"."""
    node = layer(name, at, *children, clip=clip, **options)
    node.kind = {"scroll": "ScrollViewObjectData", "list": "ListViewObjectData", "page": "PageViewObjectData"}[kind]
    node.members["ScrollDirectionType" if kind == "scroll"
                 else "DirectionType"] = "Vertical" if vertical else "Horizontal"
    return node


class Layout:
    """A whole file: the children of a root layer of `size` (a pair, or the path of a picture to measure)."""

    def __init__(self, *children, size=SCREEN, **options):
        self.root = layer("root", (0, 0), *children, size=size, **options)

    def write(self, sizes):
        """Answers the file's text and the set of files that it names, given the size of every picture."""
        writer = _Writer(sizes)
        content = {"ObjectData": writer.node(self.root, (0, 0))} | writer.timeline()
        return json.dumps({"Content": {"Content": content}}, ensure_ascii=False, separators=(",", ":")), writer.named


@dataclass
class _Literal:
    """A member that is written even when it is false, zero or empty."""

    value: object


def _flat(items):
    return tuple(node for item in items if item for node in ((item,) if isinstance(item, Node) else _flat(item)))


def _file(path):
    return path and {"Path": path}


def _colour(colour):
    return dict(zip("RGB", rgb(colour)))


def _pair(value):
    return value if isinstance(value, (tuple, list)) else (value, value)


def _single(value):
    return struct.unpack("f", struct.pack("f", value))[0]


def _number(value):
    """Two decimals, nudged where the game's single-precision cut would lose the last one."""
    hundredths = round(value * 100)
    if int(_single(_single(hundredths / 100) * 100)) != hundredths:
        return round((hundredths + (0.1 if hundredths > 0 else -0.1)) / 100, 3)
    return hundredths // 100 if hundredths % 100 == 0 else hundredths / 100


def _xy(value, prefix=""):
    return {prefix + axis: _number(part) for axis, part in zip("XY", _pair(value))}


def _box(clip, fill, opacity, picture, border):
    members = {"ClipAble": clip, "FileData": _file(picture), "Border": border and (picture, border)}
    if isinstance(fill, str):
        members |= {"ComboBoxIndex": 1, "SingleColor": _colour(fill)}
    elif fill:
        members |= {"ComboBoxIndex": 2, "FirstColor": _colour(fill[0]), "EndColor": _colour(fill[1]),
                    "ColorVector": _xy((0, -1), "Scale")}
    return members | {"BackColorAlpha": fill and _Literal(opacity)}


def _nested_play(value):
    if isinstance(value, int):
        return {"InnerActionType": "SingleFrame", "SingleFrameIndex": value}
    looping = isinstance(value, tuple)
    return {"InnerActionType": "LoopAction" if looping else "NoLoopAction",
            "CurrentAniamtionName": value[1] if looping else value}


# Property -> its name in the file, and how a key's value is written.
_TRACKS = {
    "position": ("Position", _xy),
    "scale": ("Scale", _xy),
    "rotate": ("RotationSkew", _xy),
    "anchor": ("AnchorPoint", _xy),
    "opacity": ("Alpha", lambda value: {"Value": round(value)}),
    "colour": ("CColor", lambda value: {"Color": _colour(value)}),
    "visible": ("VisibleForFrame", lambda value: {"Value": bool(value)}),
    "z": ("ZOrder", lambda value: {"Value": value}),
    "event": ("FrameEvent", lambda value: {"Value": value}),
    "picture": ("FileData", lambda value: {"TextureFile": {"Type": "Normal", "Path": value}}),
    "play": ("ActionValue", _nested_play),
}


class _Writer:
    def __init__(self, sizes):
        self.sizes = sizes
        self.named = set()
        self.tracks = []  # (action tag, property, value at rest or None, {range name: keys})

    def measure(self, size):
        if not isinstance(size, str):
            return size
        self.named.add(size)
        return self.sizes.get(size, (0, 0))

    def node(self, node, parent_size):
        position, size = _resolve(node.at, parent_size), self.measure(node.size)
        result = {"ctype": node.kind, "Name": node.name, "Size": _xy(size), "Position": _xy(position),
                  "AnchorPoint": _xy(node.anchor, "Scale"), "Scale": _xy(node.scale, "Scale")}
        members = node.members | {
            "RotationSkewX": _number(node.rotate), "RotationSkewY": _number(node.rotate),
            "CColor": node.colour != WHITE and _colour(node.colour),
            "VisibleForFrame": not node.visible and _Literal(False),
            "Alpha": node.opacity != 255 and _Literal(round(node.opacity)),
            "Tag": node.tag is not None and _Literal(node.tag),
            "UserData": node.user, "CallBackName": node.swallow and "touch",
            "ActionTag": node.animate and self.add_tracks(node, position, parent_size),
        }
        if border := members.pop("Border", None):
            members |= self.nine_slice(*border)
        for key, value in members.items():
            if value:
                result[key] = value.value if isinstance(value, _Literal) else value
                self.note_files(key, value)
        if node.children:
            result["Children"] = [self.node(child, size) for child in node.children]
        return result

    def note_files(self, key, value):
        if isinstance(value, dict) and (path := value.get("Path")):
            self.named.add(path)
            if key == "JsonFile":
                self.named.add(path.replace(".json", ".atlas", 1))
            elif key == "LabelBMFontFile_CNB":
                self.named.add(path.replace(".fnt", ".png", 1))

    def nine_slice(self, picture, border):
        (width, height), (x, y) = self.measure(picture), _pair(border)
        return {"Scale9Enable": True, "Scale9OriginX": x, "Scale9OriginY": y, "Scale9Width": width - 2 * x,
                "Scale9Height": height - 2 * y}

    def add_tracks(self, node, position, parent_size):
        tag, tracks = len(self.tracks) + 1, {}
        convert = {"offset": lambda value: (position[0] + value[0], position[1] + value[1]),
                   "position": lambda value: _resolve(value, parent_size)}
        for range_name, properties in node.animate.items():
            for name, keys in properties.items():
                if name not in _TRACKS and name != "offset":
                    raise PackError(f"{node.name} cannot animate {name}")
                keys = [(round(seconds * FRAMES_PER_SECOND), convert.get(name, lambda same: same)(value), *easing)
                        for seconds, value, *easing in keys]
                tracks.setdefault("position" if name == "offset" else name, {})[range_name] = keys
                if name == "picture":
                    self.named.update(key[1] for key in keys)
        rest = vars(node) | {"position": position, "picture": (node.members.get("FileData") or {}).get("Path")}
        self.tracks += [(tag, name, rest.get(name), ranges) for name, ranges in tracks.items()]
        return tag

    def timeline(self):
        """Frame 0 is the layout at rest; the ranges follow it one after another."""
        lengths = {}
        for *_, ranges in self.tracks:
            for name, keys in ranges.items():
                lengths[name] = max(lengths.get(name, 1), keys[-1][0])
        starts, last = {}, 0
        for name, length in lengths.items():
            starts[name], last = last + 1, last + 1 + length
        if not starts:
            return {}
        tracks = [{"ActionTag": tag, "Property": _TRACKS[name][0], "Frames": _frames(name, rest, ranges, starts)}
                  for tag, name, rest, ranges in self.tracks]
        return {"Animation": {"Duration": last, "Speed": 1, "Timelines": tracks},
                "AnimationList": [{"Name": name, "StartIndex": start, "EndIndex": start + lengths[name]}
                                  for name, start in starts.items()]}


def _resolve(at, parent_size):
    if isinstance(at, Place):
        return parent_size[0] * at.share_x + at.dx, parent_size[1] * at.share_y + at.dy
    if not isinstance(at, tuple):
        raise PackError(f"a place must come before the children, but found {at!r:.80}")
    return at


def _frames(name, rest, ranges, starts):
    def frame(index, value):
        return {"FrameIndex": index, "Tween": False} | _TRACKS[name][1](value)

    frames = [] if rest is None else [frame(0, rest)]
    for range_name in sorted(ranges, key=starts.get):
        start, keys = starts[range_name], ranges[range_name]
        if keys[0][0] > 0 and rest is not None:
            frames.append(frame(start, keys[0][1]))  # A late first key holds from the start of its range.
        for i, (index, value, *easing) in enumerate(keys):
            easing = easing[0] if easing else "linear"
            if i and easing != "step":
                frames[-1] |= {"Tween": True, "EasingData": {"Type": _EASINGS[easing]}}
            frames.append(frame(start + index, value))
    return frames
