"""Writing music down, and turning it into a MIDI file.

A melody is a text of notes: "C5:1.5 E5:.5 G5 r:1 C5+E5". The number after a colon is the length in beats, and holds
until the next one; "r" is a rest, "+" sounds notes together and "|" is a bar line, which is checked.
"""

import random
import re
import struct
from dataclasses import dataclass

from lib.pack import PackError

# General MIDI programs, counted from 0.
PIANO, ELECTRIC_PIANO, CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA, XYLOPHONE = 0, 4, 8, 9, 10, 11, 12, 13
TUBULAR_BELLS, GUITAR, UPRIGHT_BASS, PIZZICATO, HARP, TIMPANI, STRINGS, SLOW_STRINGS = 14, 24, 32, 45, 46, 47, 48, 49
TRUMPET, HORN, OBOE, CLARINET, FLUTE, KALIMBA = 56, 60, 68, 71, 73, 108
DRUMS = -1

# The notes that strike the drum kit.
SIDE_STICK, SNARE, CYMBAL, SHAKER, TRIANGLE = "C#2", "D2", "A3", "A#5", "A5"

_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_ACCIDENTALS = {"": 0, "#": 1, "b": -1}
_CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10)}
_TICKS_PER_BEAT = 480
_DRUM_CHANNEL = 9
_VOLUME, _PAN, _REVERB = 7, 10, 91


@dataclass(frozen=True)
class Player:
    """An instrument, and how it sits in the band."""

    program: int
    volume: int = 100
    pan: int = 0  # -64 (left) to 63
    reverb: int = 50
    hold: float = 0.95  # the share of a note's length that its key is down


def _spell(name):
    """The semitones above C of a note or chord name, and what follows them in the name."""
    letter, accidental, rest = re.fullmatch(r"([A-G])([#b]?)(.*)", name).groups()
    return _STEPS[letter] + _ACCIDENTALS[accidental], rest


def pitch(name):
    """The MIDI number of a note: "C4" is 60."""
    step, octave = _spell(name)
    return step + 12 * (int(octave) + 1)


def _steps(text, beats_per_bar):
    """Yields the (beat, length, names) of a melody's notes."""
    beat, length = 0, 1
    for bar in text.split("|"):
        start = beat
        for word in bar.split():
            names, _, given = word.partition(":")
            length = float(given) if given else length
            if names != "r":
                yield beat, length, names.split("+")
            beat += length
        if "|" in text and abs(beat - start - beats_per_bar) > 1e-6:
            raise PackError(f'the bar "{bar.strip()}" does not have {beats_per_bar} beats')


def _chord_tone(chord, degree, lowest):
    """The note for one step of a figure; see `Score.accompany`."""
    root, kind = _spell(chord)
    if degree in ("R", "F"):
        return lowest + (root + (7 if degree == "F" else 0) - lowest) % 12
    intervals = [interval for interval in _CHORDS[kind] if interval or kind != "7"]  # The bass has a seventh's root.
    voicing = sorted(lowest + (root + interval - lowest) % 12 for interval in intervals)
    octave, index = divmod(int(degree) - 1, len(voicing))
    return voicing[index] + 12 * octave


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.append(number & 0x7F | 0x80)
    return bytes(reversed(groups))


class Score:
    """Notes for a few players. At the tempo of 60 a beat is a second; `swing` makes off-beats that many beats late."""

    def __init__(self, tempo=60, beats_per_bar=4, swing=0):
        self.tempo, self.beats_per_bar, self.swing = tempo, beats_per_bar, swing
        self.notes = {}  # player -> [(beat, length, pitch, velocity)]
        self.bars = 0  # as far as the accompaniment reaches
        self._touch = random.Random(1)

    @property
    def seconds(self):
        return self.bars * self.beats_per_bar * 60 / self.tempo

    def play(self, player, melody, bar=0, velocity=80, octave=0):
        for beat, length, names in _steps(melody, self.beats_per_bar):
            for name in names:
                self._add(player, bar * self.beats_per_bar + beat, length, pitch(name) + 12 * octave, velocity)

    def accompany(self, player, chords, figure, lowest, bar=0, velocity=60):
        """Repeats a figure of one bar over chords such as "F Dm Gm,C7", where a comma splits a bar.

        The figure is a melody of "R" (the root), "F" (the fifth) and 1, 2, 3... (the chord's notes, counted upwards).
        All lie at or above the note `lowest`, so that one chord leads smoothly to the next.
        """
        for number, names in enumerate(chords.split(), bar):
            shares = names.split(",")
            for beat, length, degrees in _steps(figure, self.beats_per_bar):
                chord = shares[int(beat * len(shares) / self.beats_per_bar)]
                for degree in degrees:
                    note = _chord_tone(chord, degree, pitch(lowest))
                    self._add(player, number * self.beats_per_bar + beat, length, note, velocity)
            self.bars = max(self.bars, number + 1)

    def sustain(self, player, chords, lowest, bar=0, velocity=50):
        """Holds each chord for as long as it lasts."""
        for number, names in enumerate(chords.split(), bar):
            shares = len(names.split(","))
            self.accompany(player, names, f"1+2+3:{self.beats_per_bar / shares} " * shares, lowest, number, velocity)

    def repeat(self, player, figure, bars, velocity=60):
        for bar in bars:
            self.play(player, figure, bar, velocity)

    def _add(self, player, beat, length, note, velocity):
        # A player leans on the first beat, and never strikes twice quite alike.
        accent = 6 if beat % self.beats_per_bar == 0 else 0 if beat % 1 == 0 else -5
        start, end = (time + (self.swing if time % 1 == 0.5 else 0) for time in (beat, beat + length))
        velocity = min(127, velocity + accent + self._touch.randint(-3, 3))
        self.notes.setdefault(player, []).append((start, (end - start) * player.hold, note, velocity))

    def _events(self):
        """Yields (beat, message)."""
        channels = (channel for channel in range(16) if channel != _DRUM_CHANNEL)
        for player, notes in self.notes.items():
            channel = _DRUM_CHANNEL if player.program == DRUMS else next(channels)
            yield 0, (0xC0 | channel, max(player.program, 0))
            for control, value in ((_VOLUME, player.volume), (_PAN, 64 + player.pan), (_REVERB, player.reverb)):
                yield 0, (0xB0 | channel, control, value)
            ends = {}
            for beat, length, note, velocity in sorted(notes, reverse=True):
                # A key that is let go late would silence the next note on it.
                yield min(beat + length, ends.get(note, beat + length)), (0x80 | channel, note, 0)
                yield beat, (0x90 | channel, note, velocity)
                ends[note] = beat

    def midi(self):
        """The bytes of a MIDI file."""
        def order(event):
            return round(event[0] * _TICKS_PER_BEAT), event[1][0] >> 4 == 0x9

        track, now = b"\x00\xff\x51\x03" + round(60e6 / self.tempo).to_bytes(3, "big"), 0
        for event in sorted(self._events(), key=order):
            tick = order(event)[0]
            track += _variable_length(tick - now) + bytes(event[1])
            now = tick
        track += b"\x00\xff\x2f\x00"
        return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, _TICKS_PER_BEAT, b"MTrk", len(track)) + track
