"""Particle files (docs/formats/particles.md). A preset answers the fields, and any of them can be overridden:

    particles.write(pack, "particles/love.plist", particles.burst(picture=particles.HEART, colors=[ROSE, PINK]))
    particles.write(pack, "particles/shine.plist", particles.twinkle(area=(300, 500), rate=14))

A pair is a range that each particle draws from, except for `area` and `gravity`, which are (x, y). Here y runs up.
"""

import plistlib

from . import paths
from .palette import BLUE, GOLD, LILAC, MINT, PINK, ROSE, WHITE, lighter
from .svg import fill, glow

# A picture is SVG around (0, 0), within a radius of 32. These are white, to be tinted by `colors`; draw your own in
# full colour (a coin, a petal) and pass `colors=[WHITE]`.
PICTURE_SIZE = 64
GLOW = glow(0, 0, 31, colour=WHITE, opacity=1)
DOT = fill(paths.circle(0, 0, 29), WHITE)
SPARKLE = glow(0, 0, 22, colour=WHITE, opacity=0.7) + fill("M0-31Q5-5 31 0Q5 5 0 31Q-5 5-31 0Q-5-5 0-31Z", WHITE)
STAR = fill(paths.star(0, 2, 32, inner=0.52, rounding=0.2), WHITE)
HEART = fill(paths.heart(0, 0, 29), WHITE)
CONFETTI = fill("M-24-13H24V13H-24Z", WHITE)
BUBBLE = (fill(paths.circle(0, 0, 28), WHITE, 0.25) + fill(paths.circle(0, 0, 28), "none", stroke=WHITE, stroke_width=3)
          + fill(paths.circle(-10, -11, 6), WHITE))

SHINE = (WHITE, lighter(GOLD, 0.3), GOLD)
PARTY = (ROSE, PINK, GOLD, MINT, LILAC, BLUE)

FIELDS = {"duration", "burst", "rate", "limit", "area", "radius", "life", "direction", "speed", "gravity", "drag",
          "size", "endScale", "rotation", "spin", "colors", "fadeIn", "fadeOut", "glow"}


def write(pack, path, fields):
    """Writes a particle file and, under the same name, its picture. Answers `path`."""
    fields = dict(fields)
    picture = pack.picture(path.removesuffix(".plist") + ".png", PICTURE_SIZE, PICTURE_SIZE, fields.pop("picture"),
                           centred=True)
    if unknown := fields.keys() - FIELDS:
        raise ValueError(f"{path}: no such particle field: {', '.join(sorted(unknown))}")
    return pack.data(path, plistlib.dumps({**fields, "texture": picture.rpartition("/")[2]}))


def burst(**overrides):
    """One puff of stars that fly apart, slow down and fade. Over in a second."""
    return dict(picture=STAR, duration=0, burst=26, life=(0.55, 1), radius=(0, 16), speed=(160, 560), drag=4,
                gravity=(0, -160), size=(18, 42), endScale=0.4, rotation=(0, 360), spin=(-200, 200),
                colors=(GOLD, lighter(GOLD), PINK, WHITE), fadeOut=0.4) | overrides


def twinkle(**overrides):
    """Sparkles that come and go over an area, for ever."""
    return dict(picture=SPARKLE, rate=9, area=(200, 200), life=(0.7, 1.3), speed=(0, 10), size=(22, 54), endScale=0.6,
                spin=(-40, 40), colors=SHINE, fadeIn=0.35, fadeOut=0.5, glow=0.15) | overrides


def trail(**overrides):
    """Sparkles left behind by a moving emitter, until it is stopped."""
    return dict(picture=SPARKLE, rate=70, radius=(0, 16), life=(0.4, 0.8), speed=(10, 60), gravity=(0, -120),
                size=(20, 48), endScale=0.2, spin=(-120, 120), colors=(*SHINE, PINK), fadeOut=0.5, glow=0.1) | overrides


def fountain(**overrides):
    """A jet that rises and rains down for a second and a half."""
    return dict(picture=STAR, duration=1.5, rate=45, area=(30, 0), life=(1, 1.5), direction=(72, 108), speed=(420, 640),
                gravity=(0, -900), size=(18, 34), endScale=0.7, rotation=(0, 360), spin=(-260, 260), colors=PARTY,
                fadeOut=0.3) | overrides


def firework(**overrides):
    """One wide bloom that hangs for a moment and sinks."""
    return dict(picture=SPARKLE, duration=0, burst=110, life=(1, 1.6), speed=(240, 700), drag=3, gravity=(0, -170),
                size=(28, 54), endScale=0.3, spin=(-90, 90), colors=PARTY, fadeOut=0.45, glow=0.1) | overrides
