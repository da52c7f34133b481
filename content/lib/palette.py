"""The game's colours, as "#rrggbb", and ways to derive tones from them."""

import colorsys

BLUSH = "#ffe9f0"
PINK = "#ff9cc2"
ROSE = "#ec4f8f"
INK = "#6b3a52"
GOLD = "#f4c454"
MINT = "#4fc3a5"
LILAC = "#c9a6f5"
SKY = "#cfe4f7"

WHITE = "#ffffff"
CREAM = "#fffaf5"
PEARL = "#f6eef7"
SILVER = "#d5d9e6"
GREY = "#cdbfca"
PEACH = "#ffb877"
ORANGE = "#ff9d42"
CORAL = "#ff7f7f"
RUBY = "#e0365c"
VIOLET = "#9467dc"
BLUE = "#62aeee"
LEAF = "#6fc48f"
WOOD = "#e2b79c"


def rgb(colour):
    """The three channels, 0 to 255, of "#rrggbb" or "#rgb"."""
    digits = colour.lstrip("#")
    if len(digits) == 3:
        digits = "".join(digit * 2 for digit in digits)
    return tuple(int(digits[i:i + 2], 16) for i in (0, 2, 4))


def from_rgb(*channels):
    return "#" + "".join(f"{max(0, min(255, round(channel))):02x}" for channel in channels)


def mix(first, second, amount=0.5):
    """`amount` of the way from `first` to `second`."""
    return from_rgb(*(a + (b - a) * amount for a, b in zip(rgb(first), rgb(second))))


def lighter(colour, amount=0.4):
    return mix(colour, WHITE, amount)


def brighter(colour, amount=0.4):
    """Lighter as if in sunshine: gold turns lemon where `lighter` would turn it beige."""
    hue, saturation, value = colorsys.rgb_to_hsv(*(channel / 255 for channel in rgb(colour)))
    if 0.09 < hue < 0.15:
        hue += (0.15 - hue) * amount
    value += (1 - value) * min(1, 3 * amount)
    return from_rgb(*(255 * channel for channel in colorsys.hsv_to_rgb(hue, saturation * (1 - amount * 0.7), value)))


def darker(colour, amount=0.25):
    """A richer tone of the same colour. Yellows lean to amber and whites to lilac, so that no shadow looks dirty."""
    hue, saturation, value = colorsys.rgb_to_hsv(*(channel / 255 for channel in rgb(colour)))
    if saturation < 0.06 and value > 0.8:
        return mix(colour, "#6e3f80", amount * 0.9)
    if 0.06 < hue < 0.2:
        hue -= (hue - 0.04) * amount * 0.7
    value *= 1 - amount * min(0.75, 0.3 + saturation + 1 - value)
    saturation = min(1, saturation + amount * min(0.6, saturation * 4))
    return from_rgb(*(255 * channel for channel in colorsys.hsv_to_rgb(hue, saturation, value)))


def outline(colour):
    """The tone that outlines a shape of this colour."""
    return darker(colour, 0.34)


def luminance(colour):
    """How light the colour looks, 0 to 1."""
    red, green, blue = rgb(colour)
    return (0.299 * red + 0.587 * green + 0.114 * blue) / 255
