"""Light on hair and in eyes."""

import colorsys

from lib.palette import from_rgb, rgb


def brighter(colour, amount):
    """A lighter tone that keeps the colour's richness, where mixing in white would grey it."""
    hue, lightness, saturation = colorsys.rgb_to_hls(*(channel / 255 for channel in rgb(colour)))
    channels = colorsys.hls_to_rgb(hue + 0.012, min(0.97, lightness + amount), min(1, saturation * (1 + amount * 0.6)))
    return from_rgb(*(255 * channel for channel in channels))
