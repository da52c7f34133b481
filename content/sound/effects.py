"""Every sound effect, by its file's name. The chimes are all in C, so that those which sound together agree."""

import random
from dataclasses import dataclass
from typing import Callable

from . import foley, studio
from .foley import bubble, click, clink, coins, knock, stroke, whoosh
from .score import (CELESTA, CLARINET, CYMBAL, DRUMS, GLOCKENSPIEL, HARP, HORN, KALIMBA, MARIMBA, MUSIC_BOX, PIZZICATO,
                    STRINGS, TIMPANI, TRUMPET, TUBULAR_BELLS, VIBRAPHONE, XYLOPHONE, Player, Score)
from .synth import fluttering, mix, shaped, struck, tone


@dataclass(frozen=True)
class Effect:
    seconds: float  # at most
    make: Callable
    softer: float = 0  # decibels, for what is heard over and over and for hiss, which seems louder than it measures
    loops: bool = False


def notes(*parts):
    """Plays parts of (program, melody[, velocity]). Lengths are in seconds, and struck notes ring on."""
    score = Score()
    for program, melody, *velocity in parts:
        hold = 0.92 if program in (TRUMPET, HORN, CLARINET, STRINGS) else 6
        volume = 127 if program in (GLOCKENSPIEL, TIMPANI, DRUMS) else 90  # The sound font has these much quieter.
        score.play(Player(program, volume, reverb=40, hold=hold), melody, 0, *velocity)
    return studio.perform_mono(score, 3.5)


def chime(seconds, *parts, softer=0):
    return Effect(seconds, lambda: notes(*parts), softer)


def layered(seconds, layers, softer=0):
    return Effect(seconds, lambda: mix(*layers()), softer)


def countdown(note):
    return chime(0.6, (MARIMBA, f"{note}:.3", 100), (VIBRAPHONE, f"{note}:.1", 70))


# A change of scene cuts every sound off after 0.6 s, so those that set one off are shorter.
_EVERYWHERE = {
    "Common_001": chime(0.52, (CELESTA, "G5:.06 C6 E6 G6+C7", 90), (MARIMBA, "C5:.2")),  # play
    "button": layered(0.16, lambda: [(0, 1, bubble(520, 0.13)), (0, 0.5, knock(784))], softer=1),
    "common_011": chime(0.3, (KALIMBA, "G5:.05 C6", 90), softer=1),  # picking something
    "popup": layered(0.45, lambda: [(0, 1, bubble(330, 0.14)), (0.06, 0.7, notes((CELESTA, "E6:.07 A6")))]),
    "close": layered(0.28, lambda: [(0, 1, struck(tone(0.12, (784, 587), (1, 0.2)))),
                                    (0.08, 0.9, struck(tone(0.2, (523, 330), (1, 0.2))))], softer=1),
    "camera": Effect(0.42, foley.shutter, softer=3),
    "getfree": layered(1.2, lambda: [(0, 1, notes((MUSIC_BOX, "C6:.1 G5 C6 E6 G6:.3"))), (0.4, 0.5, coins(0.4, 5))]),
    "common_006": layered(0.9, lambda: [(0, 0.6, knock(300)), (0.03, 0.6, coins(0.12, 3)),  # paying, at a till
                                        (0.14, 1, clink(2093, 0.8))], softer=2),
    "common_007": Effect(1.3, lambda: coins(1.1, 17), softer=3),  # gold comes in
    "common_009": chime(0.6, (VIBRAPHONE, "E5:.12 C6")),
    "common_010": chime(0.5, (MARIMBA, "E4:.14 C4", 100)),
    "common_013": chime(0.7, (GLOCKENSPIEL, "G5:.05 C6+G6"), (CELESTA, "C6:.05 E6"), softer=1),  # a star
    "common_014": chime(2.4, (HARP, "C4:.06 E4 G4 A4 C5 D5 E5 G5 A5 C6:.4", 90),  # the logo
                        (CELESTA, "r:.56 E6:.16 G6 C7:.4"), (STRINGS, "r:.3 C4+G4+E5:1.2", 50)),
    "common_018": chime(2.2, (TRUMPET, "C5:.12 E5 G5 E5 A5:.24 B5 C6:.7"),  # a new level
                        (HORN, "C4+G4:.48 C4+F4:.24 D4+G4 E4+G4:.7", 65), (GLOCKENSPIEL, "r:.96 C6:.07 E6 G6 C7", 70)),
}

_SHOP = {
    "main_001": layered(0.3, lambda: [(0, 0.8, bubble(440, 0.1)), (0.09, 1, bubble(660, 0.16))], softer=2),  # a thought
    "main_004": layered(0.8, lambda: [(0, 0.8, whoosh(0.35, 700, 2200)),  # the window's dress changes
                                      (0.15, 1, notes((HARP, "G5:.06 A5 C6 E6")))]),
    "main_010": chime(1.5, (CELESTA, "C6:.05 G5 E6 C6 G6 E6 C7:.2"), (HARP, "C4:.07 G4 E5 G5")),  # someone appears
    "main_011": chime(0.5, (MARIMBA, "C5:.07 E5 G5+C6", 100)),  # off to a game
    "main_013": chime(1.3, (TUBULAR_BELLS, "E5:.3 C5")),
    "postcard_001": layered(0.8, lambda: [(0, 0.7, stroke(0.12, 2600, 1500)), (0.07, 0.7, knock(260)),
                                          (0.1, 0.9, notes((MUSIC_BOX, "A5:.09 E6")))]),
    "task_001": chime(0.5, (GLOCKENSPIEL, "E6:.1"), (MARIMBA, "E5:.1"), softer=1),  # a star lights on the card
    "task_006": chime(1.8, (XYLOPHONE, "G4:.11 C5 E5 G5:.22 A5:.11 G5 C6:.4"),  # a result opens
                      (PIZZICATO, "C3+E4:.33 E3+G4 G3:.11 C3+E4+G4:.4"), (CELESTA, "r:.77 E6+G6:.3", 70)),
    "task_007": chime(1.2, (HARP, "G4:.045 A4 C5 D5 E5 G5 A5 C6 D6 E6 G6:.2"), softer=2),  # a shooting star
    "task_008": chime(1.6, (CLARINET, "G4:.24 E4 F4:.16 E4 D4:.55"),  # not this time, but kindly
                      (PIZZICATO, "C3:.48 F3:.32 G3:.4", 70)),
}

_SPA = {
    "spa_001": countdown("C5"),
    "spa_002": countdown("E5"),
    "spa_003": countdown("G5"),
    "spa_004": chime(1.0, (MARIMBA, "C5+G5+C6:.3", 100), (GLOCKENSPIEL, "C6:.06 E6 G6")),  # go
    "spa_005": Effect(1.0, foley.alarm_clock, softer=1),  # time is up
    "spa_006": layered(0.2, lambda: [(0, 1, knock(1047)), (0.11, 0.45, knock(784))], softer=3),  # its last seconds
    "spa_007": layered(0.12, lambda: [(0, 1, bubble(750, 0.07)), (0, 0.5, click(2000))], softer=2),  # a spot pops
    "spa_008": layered(0.42, lambda: [(0, 0.5, stroke(0.25, 1100, 1900)), (0.05, 1, bubble(900, 0.1)),  # ointment
                                      (0.17, 0.6, bubble(1200, 0.1))], softer=2),
    "spa_009": layered(0.35, lambda: [(0, 1, knock(620, 0.12)), (0.07, 0.5, knock(700)),  # ice or a stone set down
                                      (0, 0.3, clink(1976, 0.3))], softer=1),
    "spa_010": layered(0.7, lambda: [(0, 1, whoosh(0.25, 1200, 400)), (0.16, 0.8, struck(tone(0.16, (190, 110)))),
                                     (0.2, 0.35, stroke(0.5, 4200, 3200))], softer=2),  # a steaming towel
    "spa_011": layered(0.7, lambda: [(0, 1, stroke(0.25, 600, 1100)), (0.2, 0.8, stroke(0.25, 1100, 550)),  # rubbing
                                     (0.42, 0.9, stroke(0.25, 650, 1200))], softer=3),
    "spa_012": layered(0.9, lambda: [(0.16 * drop, 1 - 0.12 * drop, bubble(hertz, 0.14))  # oil drips
                                     for drop, hertz in enumerate((620, 520, 700, 580, 800))], softer=1),
    "spa_013_1": Effect(0.53, lambda: foley.lather(0.55, 750), softer=4),  # a massage
    "spa_013_2": Effect(0.53, lambda: foley.lather(0.55, 980), softer=4),
    "spa_014": chime(1.3, (VIBRAPHONE, "C5:.1 G5 E6"), (CELESTA, "r:.3 G6:.08 C7", 70)),  # a treatment is done
    "spa_015": chime(0.5, (MUSIC_BOX, "G6:.07 E6"), softer=3),
}

_SALON = {
    "hair_001": Effect(0.45, foley.squirt, softer=1),  # shampoo
    "hair_002": Effect(0.73, lambda: foley.lather(0.75, 1700), softer=4),
    "hair_003": Effect(3, lambda: foley.shower(3), softer=6, loops=True),
    "hair_004": Effect(2, lambda: foley.dryer(2), softer=5, loops=True),
    "hair_005": Effect(0.43, lambda: foley.comb(0.43), softer=5),
    "hair_006": chime(1.2, (CELESTA, "E5:.08 G5 C6 E6 D6 G6:.2", 90)),  # a step is done
    "nail_001": Effect(0.2, foley.snip, softer=3),
    "nail_002": chime(0.7, (GLOCKENSPIEL, "r:.01 A6:.06 E6 C7"), softer=3),  # a nail gleams
    "nail_004": Effect(0.55, lambda: foley.splash(0.55), softer=2),
    "nail_006": Effect(0.35, lambda: whoosh(0.35, 450, 1000, 2300), softer=4),  # a tool slides in
    "nail_008": layered(0.25, lambda: [(0, 0.4, click(2400)), (0.04, 0.5, click(2700)), (0.09, 1, knock(1175)),  # a cap
                                       (0.09, 0.4, clink(2637, 0.16))], softer=3),
    "makeup_003": layered(0.53, lambda: [(0, 1, stroke(0.28, 2300, 3600)), (0.25, 0.75, stroke(0.28, 3400, 2100))],
                          softer=6),  # a brush
    "makeup_004": layered(0.2, lambda: [(0, 0.7, bubble(880, 0.06)), (0.07, 1, bubble(1175, 0.1))], softer=3),  # eyes
    "makeup_005": layered(1.0, lambda: [(0, 0.4, foley.spray(0.3)), (0.05, 1, notes((CELESTA, "A5:.07 C6 E6 A6")))]),
}

_WARDROBE = {
    "dressup_001": layered(0.45, lambda: [(0, 1, whoosh(0.34, 1900, 1100, 600)), (0.28, 0.6, knock(330))], softer=3),
    "dressup_003": layered(0.22, lambda: [(0, 0.5, stroke(0.08, 1800, 3200)), (0.05, 1, knock(659, 0.15))], softer=1),
    "dressup_004": layered(0.8, lambda: [(0, 0.6, stroke(0.25, 1400, 3000)),  # something is put on
                                         (0.06, 1, notes((CELESTA, "G5:.06 D6 G6")))], softer=1),
    "dressup_005": chime(2.0, (HARP, "E6:.11 C6 D6 A5 C6 G5 A5 E5 G5 D5 C5:.3"), softer=1),  # flowers drift down
    "diy_002": Effect(0.6, foley.tape_measure, softer=4),
    "diy_004": chime(0.7, (VIBRAPHONE, "A5:.09 D6", 90)),  # a size is read
}

_COMPETITION = {
    "match_007": layered(1.0, lambda: [(0, 0.8, whoosh(0.4, 600, 3200)),  # a burst of glitter
                                       (0.12, 1, notes((GLOCKENSPIEL, "C6:.04 D6 E6 G6 A6 C7")))], softer=1),
    "match_008": chime(0.9, (TIMPANI, "C3:.2", 85), (PIZZICATO, "C4+G4+C5:.2", 95), (GLOCKENSPIEL, "G6:.1", 65)),
    "match_009": Effect(1.05, lambda: shaped(fluttering(tone(1.05, (392, 523, 740, 1047), (1, 0.25, 0.08)), 14, 0.7),
                                             0, *[1] * 8, 0.5), softer=4),  # a bar fills in a second
    "match_010": Effect(1.5, foley.firework),
    "match_013": layered(3.0, lambda: [  # a win
        (0, 1, notes((TRUMPET, "G4:.13 C5 E5 G5:.26 F5:.13 A5:.26 G5+C6:.8"), (TIMPANI, "r:.39 G2:.65 C3:.5", 70),
                     (HORN, "r:.39 C4+E4:.26 C4+F4:.39 C4+E4+G4:.8", 70), (DRUMS, f"r:1.04 {CYMBAL}:.3", 45))),
        (0.7, 0.7, foley.applause(2.3))]),
    "match_014": layered(2.0, lambda: [(0.1 * step, 1, clink(1568 * 2 ** (step / 44), 0.1))  # counting up, for 2 s
                                       for step in range(19)], softer=5),
    "match_015": layered(0.5, lambda: [(0, 0.8, whoosh(0.3, 800, 2600)), (0.26, 1, bubble(392, 0.16))], softer=1),
}

EFFECTS = _EVERYWHERE | _SHOP | _SPA | _SALON | _WARDROBE | _COMPETITION


def record(name):
    random.seed(name)
    effect = EFFECTS[name]
    signal = effect.make()
    return studio.master_effect(signal if effect.loops else studio.trimmed(signal, effect.seconds), effect.softer)
