"""The four tunes. Each is written as sections of (chords, melody), and ends so that it leads back to its start."""

from . import score as gm
from . import studio
from .score import Player, Score


def shop_waltz():
    """The welcome screen and the shop: a music-box waltz in F, with a flute for its wistful middle."""
    opening = ("F Am Bb F Gm C7 F C7",
               "C5:1 F5 G5 | A5:2 E5:1 | D5 F5 G5 | F5:1.5 D5:.5 C5:1 |"
               "Bb4 D5 G5 | G5:1.5 F5:.5 E5:1 | F5 A5 F5 | G5:3")
    answer = ("F Am Bb D7 Gm C7 F F",
              "C5:1 F5 G5 | A5:2 C6:1 | D6 Bb5 F5 | A5:1.5 G5:.5 F#5:1 |"
              "G5 Bb5 D5 | E5:1.5 F5:.5 G5:1 | F5:3 | r:3")
    middle = ("Dm Am Bb F Gm Dm G7 C7",
              "A5:2 F5:.5 D5 | E5:2 A4:1 | Bb4 D5 F5 | A5:1.5 G5:.5 F5:1 |"
              "Bb5:2 G5:.5 D5 | F5:2 A5:1 | G5 F5 D5 | E5 D5 Bb4")
    celesta, flute = Player(gm.CELESTA, 120, -8, hold=1.2), Player(gm.FLUTE, 86, 10)
    harp, piano = Player(gm.HARP, 82, -28, hold=2), Player(gm.PIANO, 108, 22, hold=0.7)
    strings, bass = Player(gm.SLOW_STRINGS, 60, 16, 70, hold=1), Player(gm.UPRIGHT_BASS, 85, reverb=20)

    score = Score(tempo=132, beats_per_bar=3)
    for bar, (chords, melody), leads in ((0, opening, [celesta]), (8, answer, [celesta]), (16, middle, [flute]),
                                         (24, answer, [celesta, flute])):
        for lead in leads:
            score.play(lead, melody, bar, 84 if lead is leads[0] else 62)
        score.accompany(bass, chords, "R:2.5", "A1", bar, 72)
        if bar == 16:
            score.accompany(harp, chords, "1:.5 2 3 4 3 2", "F3", bar, 68)
        else:
            score.accompany(piano, chords, "r:1 1+2+3 1+2+3", "A3", bar, 54)
        if bar:
            score.sustain(strings, chords, "F3", bar, 56)
    for bar in (15, 31):
        score.play(harp, "F4:.5 A4 C5 F5 C5 A4", bar, 74)
    return score


def petal_bath():
    """The spa, make-up and dress-up: a slow air in D over a rippling harp."""
    opening = ("D Bm G A", "F#5:1 A5:.5 F#5 E5:1 D5 | F#5:1.5 D5:.5 B4:2 | B4:.5 D5 E5:1 G5 F#5:.5 D5 | E5:3 r:1")
    answer = ("D F#m G,A D", "F#5:1 A5:.5 F#5 E5:1 D5 | C#5:1.5 E5:.5 A5:2 | B5:1 G5:.5 F#5 E5:1 C#5 | D5:3 r:1")
    middle = ("G F#m Em A7", "B5:1.5 A5:.5 G5:1 D5 | A5:1.5 F#5:.5 C#5:2 | G5:1 F#5:.5 E5 B4:1 D5 |"
                             "E5:1.5 F#5:.5 G5:1 E5")
    vibraphone, oboe = Player(gm.VIBRAPHONE, 127, 8, 70, hold=1.1), Player(gm.OBOE, 72, 12, 70)
    harp, keys = Player(gm.HARP, 76, -26, 70, hold=2.5), Player(gm.ELECTRIC_PIANO, 100, hold=1)
    strings, bells = Player(gm.SLOW_STRINGS, 56, 24, 80, hold=1), Player(gm.MUSIC_BOX, 105, 30, 90, hold=2)

    score = Score(tempo=80)
    for bar, (chords, melody), lead in ((0, opening, vibraphone), (4, answer, vibraphone), (8, middle, oboe),
                                        (12, answer, vibraphone)):
        score.play(lead, melody, bar, 88)
        score.accompany(harp, chords, "1:.5 2 3 4 2 3 4 3", "F#3", bar, 62)
        score.accompany(keys, chords, "R:2 R", "D2", bar, 58)
        score.sustain(strings, chords, "A3", bar, 58 if bar >= 8 else 44)
    score.play(bells, answer[1], 12, 56, octave=1)
    score.play(bells, "r:2 A5:.5 C#6 E6:1", 3, 60)
    score.play(bells, "r:2 F#6:.5 D6 A5:1", 7, 60)
    return score


def busy_scissors():
    """Hair, nails and the designer: a skipping marimba tune in C, answered by a clarinet."""
    call = ("E5:.5 G5 r G5 A5:1 G5 | E5:.5 C5 r C5 E5:2 | F5:.5 A5 r A5 C6:1 A5 | G5:.5 F5 E5 D5 G5:2 |"
            "E5:.5 G5 r G5 A5:1 G5 | C6:.5 B5 A5:1 E5:2 |")
    opening = ("C Am F G C Am D7 G7", call + "F#5:.5 A5 r F#5 D5:1 E5:.5 F#5 | G5:1 F5 D5 r")
    answer = ("C Am F G C Am Dm,G7 C", call + "F5:.5 A5 F5 D5 B4:1 D5 | C5:2 r")
    middle = ("F G Em Am Dm E7 Am,D7 G7",
              "A4:1.5 C5:.5 F5:2 | G5:1 F5:.5 E5 D5:2 | G4:1.5 B4:.5 E5:2 | E5:1 D5:.5 C5 A4:2 |"
              "F4:1.5 A4:.5 D5:2 | E5:1 D5:.5 B4 G#4:2 | A4:1 C5 D5 F#5 | G5:1 r:.5 G4 B4 C5 D5:1")
    marimba, clarinet = Player(gm.MARIMBA, 120, -6, 40), Player(gm.CLARINET, 78, 10, 40, hold=0.9)
    bells, guitar = Player(gm.GLOCKENSPIEL, 115, 26), Player(gm.GUITAR, 85, -28, 30, hold=0.6)
    pizzicato, bass = Player(gm.PIZZICATO, 88, 28), Player(gm.UPRIGHT_BASS, 85, reverb=15, hold=0.8)
    drums = Player(gm.DRUMS, 127, reverb=25)

    score = Score(tempo=116, swing=0.14)
    for bar, (chords, melody), lead in ((0, opening, marimba), (8, answer, marimba), (16, middle, clarinet)):
        score.play(lead, melody, bar, 86)
        score.accompany(bass, chords, "R:1.5 R:.5 F:2" if lead is marimba else "R:1 F R F", "A1", bar, 74)
        score.accompany(guitar, chords, "r:1 1+2+3 r 1+2+3:.5 1+2+3", "G3", bar, 60)
        if bar:
            score.accompany(pizzicato, chords, "1:1 3 2 3", "C4", bar, 56)
    score.play(bells, answer[1], 8, 56)
    score.play(marimba, "r:2 C4:.5 E4 G4 Bb4", 15, 76)
    score.repeat(drums, f"{gm.SHAKER}:.5 " * 8, range(24), 46)
    score.repeat(drums, f"r:1 {gm.SIDE_STICK} r {gm.SIDE_STICK}", range(8, 24), 48)
    return score


def grand_parade():
    """The competition: a proud little march in G, with strings sweeping through its middle."""
    call = ("G4:.75 B4:.25 D5:1 G5:1.5 D5:.5 | F#5:.75 E5:.25 D5:1 A4:2 |"
            "G4:.75 B4:.25 E5:1 G5:1.5 F#5:.5 | E5:.75 D5:.25 C5:1 E5:2 |")
    opening = ("G D Em C G Am A7 D",
               call + "D5:1 B4:.5 D5 G5:1 B4 | C5:1 E5:.5 C5 A4:2 | C#5:.75 D5:.25 E5:1 G5 E5 | D5:3 r:1")
    answer = ("G D Em C G C Am,D7 G",
              call + "D5:1 B4:.5 D5 G5:1 B5 | A5:1 G5:.5 E5 C5:2 | C5:.75 D5:.25 E5:1 D5 F#5 | G5:3 r:1")
    middle = ("C D Bm Em Am Cm G D7",
              "E5:2 G5:1 E5 | F#5:2 A5 | B5:1.5 A5:.5 F#5:1 D5 | G5:3 E5:1 |"
              "C5:2 E5:1 A5 | G5:2 Eb5 | D5:1.5 B4:.5 D5:1 G5 | F#5:1 E5 D5:.5 C5 A4:1")
    trumpet, violins = Player(gm.TRUMPET, 112, 8, 65, hold=0.88), Player(gm.STRINGS, 110, -10, 65, hold=1)
    bells, horns = Player(gm.GLOCKENSPIEL, 105, 24), Player(gm.HORN, 60, 26, 65)
    pizzicato, harp = Player(gm.PIZZICATO, 78, -26), Player(gm.HARP, 78, -30, hold=2)
    bass, timpani = Player(gm.UPRIGHT_BASS, 85, reverb=20, hold=0.8), Player(gm.TIMPANI, 127)
    drums = Player(gm.DRUMS, 127)

    score = Score(tempo=120)
    for bar, (chords, melody), lead in ((0, opening, trumpet), (8, answer, trumpet), (16, middle, violins)):
        score.play(lead, melody, bar, 76)
        score.accompany(bass, chords, "R:2 F", "A1", bar, 76)
        if lead is trumpet:
            score.accompany(pizzicato, chords, "r:1 1+2+3 r 1+2+3", "G3", bar, 62)
        else:
            score.accompany(harp, chords, "1:.5 2 3 4 5 4 3 2", "G3", bar, 68)
        if bar:
            score.sustain(horns, chords, "E3", bar, 52)
    score.play(bells, answer[1], 8, 60, octave=1)
    score.repeat(drums, f"r:1 {gm.SNARE}:.75 {gm.SNARE}:.25 r:1 {gm.SNARE}", range(16), 48)
    score.repeat(drums, f"{gm.TRIANGLE}:2", range(16, 24, 2), 56)
    score.repeat(timpani, "G2:2", (0, 8, 15), 70)
    score.repeat(timpani, "r:2 D3:.5 D3 D3 D3", (7, 23), 58)
    return score


TUNES = {"bgm_001": shop_waltz, "bgm_002": petal_bath, "bgm_003": busy_scissors, "bgm_008": grand_parade}


def record(name):
    return studio.master_tune(TUNES[name]())
