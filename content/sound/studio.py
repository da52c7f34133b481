"""Plays scores on sampled instruments, brings sounds to an even loudness and encodes them."""

import math
from array import array
from itertools import accumulate
from operator import add, mul, sub

from lib.pack import run_commands

from . import synth
from .synth import RATE, count

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"

# In decibels below full scale. The ceiling leaves room for the music and several effects at once.
MUSIC_LOUDNESS = -26  # on average
EFFECT_LOUDNESS = -20  # in its loudest tenth of a second
CEILING = -8

_SYNTH_SETTINGS = {"dynamic-sample-loading": 1, "lock-memory": 0, "chorus.active": 0, "reverb.room-size": 0.6,
                   "reverb.damp": 0.4, "reverb.width": 0.8, "reverb.level": 0.7}


def _amplitude(decibels):
    return 10 ** (decibels / 20)


def perform(score):
    """The score's samples, left and right in turn, until the last note has died away."""
    settings = [word for name, value in _SYNTH_SETTINGS.items() for word in ("-o", f"synth.{name}={value}")]
    command = ["fluidsynth", "-niq", *settings, "-r", RATE, "-T", "raw", "-O", "float", "-F", "{out}", SOUND_FONT,
               "score.mid"]
    return array("f", run_commands([command], {"score.mid": score.midi()}))


def perform_mono(score, seconds):
    samples = perform(score)[:2 * count(seconds)]
    return list(map(add, samples[0::2], samples[1::2]))


def _encode(samples, mode):
    # Written to a file, the MP3 records the encoder's delay and padding, which lets a decoder loop it without a gap.
    command = ["lame", "--quiet", "-r", "-s", RATE / 1000, "--resample", RATE / 1000, "-m", mode, "-V", 3,
               "--noreplaygain", "sound.raw", "{out}"]
    return run_commands([command], {"sound.raw": array("h", [round(sample * 32767) for sample in samples]).tobytes()})


def _loudest(signal):
    """The root mean square of the loudest tenth of a second."""
    window = count(0.1)
    energy = list(accumulate(map(mul, signal, signal), initial=0))
    return math.sqrt(max(map(sub, energy[window:], energy), default=energy[-1]) / window)


def _under_ceiling(samples, gain):
    """Amplifies, rounding off the few peaks that come near the ceiling."""
    knee = _amplitude(CEILING) * 0.6
    room = _amplitude(CEILING) - knee

    def rounded(sample):
        return math.copysign(knee + room * math.tanh((abs(sample) - knee) / room), sample)

    return [sample if -knee < sample < knee else rounded(sample) for sample in synth.scaled(samples, gain)]


def master_effect(signal, softer=0):
    """The MP3 of a mono signal; `softer` is in decibels."""
    return _encode(_under_ceiling(signal, _amplitude(EFFECT_LOUDNESS - softer) / _loudest(signal)), "m")


def master_tune(score):
    """The MP3 of a score, as a loop."""
    samples = synth.wrapped(perform(score), 2 * count(score.seconds))
    level = math.sqrt(sum(map(mul, samples, samples)) / len(samples))
    return _encode(_under_ceiling(samples, _amplitude(MUSIC_LOUDNESS) / level), "j")


def trimmed(signal, seconds):
    """The signal without silence at either end, fading out within `seconds`."""
    audible = synth.peak(signal) * _amplitude(-50)
    heard = [index for index, sample in enumerate(signal) if abs(sample) > audible]
    signal = signal[heard[0]:heard[-1]][:count(seconds)]
    fade = len(signal) // 4
    return signal[:-fade] + synth.shaped(signal[-fade:], 1, 0.7, 0.25, 0)
