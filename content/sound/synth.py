"""Signals, as lists of samples, and the ways to make, filter and join them.

Wherever a value may change over a sound's length, it is a number or a tuple of numbers to pass through evenly.
"""

import math
import random
from itertools import accumulate
from operator import add, mul

RATE = 44100


def count(seconds):
    return round(seconds * RATE)


def curve(value, length):
    """`length` samples of a value that may change."""
    if not isinstance(value, tuple):
        return [value] * length
    samples = []
    for index, (start, end) in enumerate(zip(value, value[1:]), 1):
        span = length * index // (len(value) - 1) - len(samples)
        samples += [start + (end - start) * step / span for step in range(span)]
    return samples


def peak(signal):
    return max(max(signal), -min(signal))


def scaled(signal, factor):
    return [sample * factor for sample in signal]


def noise(seconds):
    return [random.random() * 2 - 1 for _ in range(count(seconds))]


def tone(seconds, hertz, harmonics=(1,)):
    """A pitched sound; `harmonics` are the strengths of the fundamental and its multiples."""
    phases = list(accumulate(scaled(curve(hertz, count(seconds)), math.tau / RATE)))
    partials = ([strength * math.sin(phase * multiple) for phase in phases]
                for multiple, strength in enumerate(harmonics, 1))
    return list(map(sum, zip(*partials)))


def band(signal, hertz, sharpness=1):
    """What lies about one frequency. Noise is a hiss at a sharpness of 1 and nearly a whistle at 20."""
    damping, low, middle, out = 1 / sharpness, 0, 0, []
    for sample, frequency in zip(signal, curve(hertz, len(signal))):
        gain = math.tan(math.pi * frequency / RATE)
        high = (sample - (damping + gain) * middle - low) / (1 + gain * (gain + damping))
        passed = gain * high + middle
        middle = gain * high + passed
        low += 2 * gain * passed
        out.append(passed)
    return out


def dull(signal, hertz):
    """The signal with what lies above a frequency softened."""
    share = 1 - math.exp(-math.tau * hertz / RATE)
    return list(accumulate(signal, lambda held, sample: held + share * (sample - held), initial=0))[1:]


def shaped(signal, *levels):
    """The signal, its loudness passing through the levels."""
    return list(map(mul, signal, curve(levels, len(signal))))


def struck(signal, attack=0.002):
    """The signal, starting at once and dying away by its end."""
    rise, length = count(attack), len(signal)
    return [sample * min(1, index / rise) * math.exp(-4 * index / length) * (1 - index / length)
            for index, sample in enumerate(signal)]


def fluttering(signal, hertz, depth=1):
    return [sample * (1 - depth * (1 + wave) / 2) for sample, wave in zip(signal, tone(len(signal) / RATE, hertz))]


def mix(*layers):
    """Joins layers of (start in seconds, peak level, signal)."""
    out = [0.0] * max(count(start) + len(signal) for start, _, signal in layers)
    for start, level, signal in layers:
        span = slice(count(start), count(start) + len(signal))
        out[span] = map(add, out[span], scaled(signal, level / peak(signal)))
    return out


def scatter(seconds, number, make):
    """A number of sounds from `make()`, at uneven times and levels, the first at once."""
    times = [0] + [(index + random.random()) * seconds / number for index in range(1, number)]
    return mix(*((time, random.uniform(0.35, 1), make()) for time in times))


def wrapped(signal, length):
    """A loop of `length` samples, in which all that sounds past the end is heard over the start."""
    out = list(signal[:length]) + [0.0] * (length - len(signal))
    for start in range(length, len(signal), length):
        tail = signal[start:start + length]
        out[:len(tail)] = map(add, out, tail)
    return out


def endless(signal, seconds):
    """A loop of a steady noise that is somewhat longer than `seconds`: the surplus fades into the start."""
    length = count(seconds)
    out, surplus = signal[:length], signal[length:]
    for index, sample in enumerate(surplus):
        angle = index / len(surplus) * math.pi / 2
        out[index] = out[index] * math.sin(angle) + sample * math.cos(angle)
    return out
