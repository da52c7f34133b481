"""Tiaras and wreaths, in doll units. They sit forward of the crown, where every hair style has hair."""

from lib import motifs, paths
from lib.palette import GOLD, LILAC, PINK, WHITE, lighter
from lib.svg import at, fill, join, mirror, stroke

from .charms import butterfly, cast, enamel, feather, moon, snowflake, strung, wire

_ARC = "M-78-96Q0-138 78-96"
_WREATH = "M-104-62C-84-132 84-132 104-62"


def _band(colour):
    return wire(_ARC, colour, 5)


def _rising(count, ornament, reach=70):
    """`ornament(height)` stood along the band, tallest in the middle and drawn last; height is 0 to 1."""
    stops = sorted(paths.along(f"M{-reach}-100Q0-134 {reach}-100", count), key=lambda stop: -abs(stop[0]))
    return join(at(x, y, ornament(1 - abs(x) / reach), rotate=turn * 0.8) for x, y, turn in stops)


def _golden_points(colour, stone):
    crown = paths.symmetric("M0-186Q8-150 22-146Q32-152 40-168Q42-140 54-134Q66-134 78-144Q72-118 76-96Q40-116 0-116")
    tips = (mirror(motifs.pearl(40, -170, 5.5), motifs.pearl(79, -146, 5), motifs.gem(40, -130, 7, stone))
            + motifs.pearl(0, -188, 6.5))
    return cast(crown, colour) + _band(colour) + tips + motifs.gem(0, -141, 15, stone, "diamond")


def _hearts(colour, stone):
    def heart(height):
        size = 12 + 19 * height ** 2
        return wire(paths.heart(0, -size, size), colour, 3.5) + motifs.gem(0, -size, size * 0.58, stone, "heart")

    return _rising(5, heart, 66) + _band(colour) + motifs.pearls(_ARC, 3.2, gap=6)


def _night_crown(colour, stone):
    def spike(height):
        top = 36 + 50 * height
        return (enamel(paths.symmetric(f"M0 {-top}Q3 {-top * 0.6} 13 {-top * 0.4}L7 2"), colour)
                + motifs.gem(0, -top * 0.38, 7 + 5 * height, lighter(stone, 0.2), "diamond"))

    return _rising(7, spike) + _band(colour) + motifs.pearls(_ARC, 2.6, LILAC, 6)


def _pearl_arches(colour, pearl):
    def arch(height):
        top = 26 + 30 * height
        return (wire(f"M-17 0C-26 {-top * 1.3} 26 {-top * 1.3} 17 0", colour, 3) + motifs.pearl(0, -top - 5, 6, pearl)
                + motifs.pearl(0, -top * 0.48, 5 + 3 * height, pearl))

    return _rising(5, arch, 62) + motifs.pearls(_ARC, 5, pearl)


def _laurel(colour, berries):
    half = "M102-64C92-98 56-114 22-115"
    return mirror(wire(half, berries, 2),
                  strung(half, 6, lambda i, x, y, turn: motifs.leaf(x, y, 33, turn + 128, colour)
                         + motifs.leaf(x, y, 26, turn + 56, colour) + motifs.pearl(x, y, 3.6, berries)))


def _moon_and_stars(colour, stone):
    rays = _rising(7, lambda height: height < 0.9 and wire(f"M0 0V{-24 - 52 * height}", colour, 1.4)
                   + motifs.star(0, -28 - 52 * height, 9 + 6 * height, GOLD))
    return rays + _band(colour) + moon(0, -146, 28, colour, -52) + motifs.gem(0, -152, 11, stone)


def _royal_crown(colour, velvet):
    cap = "M-46-134C-84-190-24-200 0-184C24-200 84-190 46-134Z"
    rim = "M-50-136Q0-148 50-136L46-112Q0-124-46-112Z"
    return (enamel(cap, velvet) + wire(cap, colour, 5) + wire("M0-184V-140", colour, 7)
            + mirror(motifs.pearls("M10-192C50-202 72-178 54-146", 3.6)) + cast(rim, colour)
            + motifs.heart(0, -201, 12, colour) + motifs.gem(0, -130, 8, velvet)
            + mirror(motifs.gem(29, -127, 6, "#3f68d4")) + wire("M-46-111Q0-123 46-111", WHITE, 7))


def _feathered_hat(colour, trim):
    plumes = join(feather(8, -14, length, tone, rotate=turn)
                  for length, tone, turn in ((66, trim, 232), (76, LILAC, 198), (66, trim, 165)))
    hat = (enamel(paths.ellipse(0, 0, 58, 18), colour) + enamel("M-32-2C-36-44 36-44 32-2Q0 10-32-2Z", colour,
                                                                stroke("M-34-7Q0 5 34-7", trim, 10)))
    return at(44, -118, plumes, hat, motifs.rose(-22, -4, 14, PINK), rotate=22)


def _ice_crystals(colour, frost):
    def crystal(height):
        top = 30 + 62 * height ** 1.4
        return enamel(paths.symmetric(f"M0 {-top}L9 {-top * 0.62}L5 2"), colour,
                      fill(f"M0 {-top}V2H-10V{-top}Z", frost, 0.6))

    return _rising(9, crystal) + _band(lighter(colour)) + snowflake(0, -126, 21, colour)


def _garland(count, flower):
    leaves = strung(_WREATH, count + 1, lambda i, x, y,
                    turn: motifs.leaf(x, y, 27, turn + 24) + motifs.leaf(x, y, 22, turn + 200))
    stops = sorted(enumerate(paths.along(_WREATH, count)), key=lambda stop: -abs(stop[1][0]))
    return leaves + join(flower(i, x, y, 1 - abs(x) / 104) for i, (x, y, _) in stops)


_DESIGNS = {
    "golden points": _golden_points,
    "heart tiara": _hearts,
    "daisy wreath": lambda c,
    _: _garland(9, lambda i, x, y, height: motifs.blossom(x, y, 15 + 5 * height, c, GOLD, 10)),
    "night crown": _night_crown,
    "pearl arches": _pearl_arches,
    "big bow": lambda c: wire("M-100-66C-80-132 80-132 100-66", c, 8) + motifs.bow(22, -130, 76, c, tails=False,
                                                                                   rotate=10),
    "laurel": _laurel,
    "moon and stars": _moon_and_stars,
    "royal crown": _royal_crown,
    "rose garland": lambda c,
    pale: _garland(7, lambda i, x, y, height: motifs.rose(x, y - 3, 17 + 10 * height, c if i % 2 else pale, i * 40)),
    "butterflies": lambda c, second: _band(GOLD) + wire("M-52-108L-62-128M52-108L66-126M0-117V-140")
    + butterfly(-64, -130, 23, second, -24)
    + butterfly(66, -128, 23, PINK, 24) + butterfly(0, -152, 35, c),
    "feathered hat": _feathered_hat,
    "ice crystals": _ice_crystals,
}


def draw(item):
    return "" if item.none else _DESIGNS[item.name](*item.colours)
