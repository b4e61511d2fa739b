"""The two looping tracks, each sixteen bars of four beats.

A tune is written in quavers, eight to a bar: a note starts one, "-" holds it and "." rests.
"""

from dataclasses import dataclass, field

from .instruments import (bass, brass, clap, crowd, cymbal, drum, guitar, melodica, organ, rim,
                          snare, voices, whistle)
from .synth import high_pass, in_room, levelled, looped, mix

BARS = 16
QUAVERS = 8
LEVEL = -23  # decibels below full scale; leaves the effects room on top

# The chord's notes, then a bar of bass under it.
CHORDS = {
    "C": ("E4 G4 C5", "C2 - E2 - G2 - A2 G2"),
    "Am": ("E4 A4 C5", "A2 - E2 - C2 - E2 ."),
    "F": ("F4 A4 C5", "F2 - A2 - C3 - A2 F2"),
    "G": ("D4 G4 B4", "G2 - B2 - G2 - D2 ."),
    "Dm": ("D4 F4 A4", "D2 - F2 - A2 - F2 D2"),
    "Em": ("E4 G4 B4", "E2 - G2 - B2 - G2 ."),
}
CITY_CHORDS = "C Am Dm G C Am G C F G Em Am F G Dm G".split()
CITY_VERSE = """
    E5 - . G5 E5 D5 C5 -  | . A4 C5 D5 E5 - . .   | F5 - . E5 D5 - A4 C5  | B4 - D5 - - - . .
    E5 - . G5 A5 G5 E5 -  | . C5 D5 E5 C5 - A4 .  | G4 A4 B4 D5 . E5 D5 - | C5 - - - . . . ."""
CITY_CHORUS = """
    A4 - . A4 C5 - A4 .   | B4 - . G4 - - . .     | G4 - . G4 B4 - G4 .   | A4 - . E4 - - . .
    F4 A4 C5 - D5 C5 A4 . | G4 B4 D5 - E5 D5 B4 . | A4 - F4 - D4 - F4 A4  | G4 - - - . . . ."""

FIGHT_CHORDS = {"Dm": ("D2", "D4 F4 A4"), "Bb": ("Bb1", "D4 F4 Bb4"), "C": ("C2", "C4 E4 G4"),
                "A": ("A1", "C#4 E4 A4"), "F": ("F2", "C4 F4 A4")}
FIGHT_CHANGES = "Dm Dm Bb C Dm Dm Bb A F C Dm Dm Bb C A A".split()
FIGHT_RIFF = """
    D4 . D4 F4 . A4 - .  | G4 F4 E4 F4 D4 - . . | F4 . F4 Bb4 . D5 - . | C5 - G4 - E4 - . .
    D4 . D4 F4 . A4 - .  | D5 - C5 A4 F4 - . .  | Bb4 - A4 G4 F4 - G4 . | A4 - - - . . . ."""
FIGHT_CHANT = """
    A3 - - - C4 - A3 -   | G3 - - - E3 - G3 -   | F3 - A3 - D4 - - -   | A3 - - - . . . .
    Bb3 - - - D4 - Bb3 - | C4 - - - G3 - C4 -   | C#4 - - - E4 - C#4 - | A3 - - - . . . ."""


@dataclass
class Score:
    tempo: int  # beats a minute
    swing: float = 0  # how late the off-beats fall, in quavers
    layers: list = field(default_factory=list)

    def time(self, bar, quaver=0):
        return (bar * QUAVERS + quaver + self.swing * (quaver % 2)) * 30 / self.tempo

    def hit(self, bar, quavers, gain, signal):
        self.layers += [(self.time(bar, quaver), gain, signal) for quaver in quavers]

    def chord(self, bar, quavers, gain, instrument, notes, duration):
        for note in notes.split():
            self.hit(bar, quavers, gain, instrument(note, duration))

    def tune(self, bar, gain, instrument, notation, octave=0):
        steps = notation.replace("|", " ").split()
        for start, step in enumerate(steps):
            if step in "-.":
                continue
            end = start + 1
            while end < len(steps) and steps[end] == "-":
                end += 1
            duration = round(0.92 * (self.time(0, end) - self.time(0, start)), 3)
            note = f"{step[:-1]}{int(step[-1]) + octave}"
            self.hit(bar, [start], gain, instrument(note, duration))

    def loop(self, room):
        signal = high_pass(in_room(mix(*self.layers), room), 40)
        return levelled(looped(signal, self.time(BARS)), LEVEL, window=2)


def city():
    """A ska stroll: walking bass, guitar on the off-beats, melodica and then horns."""
    score = Score(tempo=105, swing=0.16)
    off_beats = (1, 3, 5, 7)
    for bar, name in enumerate(CITY_CHORDS):
        notes, walk = CHORDS[name]
        score.tune(bar, 0.36, bass, walk)
        score.chord(bar, off_beats, 0.15, guitar, notes, 0.2)
        score.hit(bar, (2, 6), 0.34, drum(58, 0.2))
        score.hit(bar, (2, 6), 0.2, rim())
        score.hit(bar, (0, 2, 4, 6), 0.12, cymbal(0.05))
        score.hit(bar, off_beats, 0.2, cymbal(0.1))
        if bar >= 4:
            score.chord(bar, off_beats, 0.035, organ, notes, 0.11)
        if bar % 8 == 7:
            score.hit(bar, (5, 6, 6.5, 7), 0.2, snare())
    score.tune(0, 0.16, melodica, CITY_VERSE)
    score.tune(8, 0.17, brass, CITY_CHORUS)
    score.tune(8, 0.1, brass, CITY_CHORUS, octave=-1)
    return score.loop(room=0.2)


def fight():
    """Terrace drums and claps under a brass riff, then the whole stand sings."""
    score = Score(tempo=140)
    for bar, name in enumerate(FIGHT_CHANGES):
        root, notes = FIGHT_CHORDS[name]
        score.tune(bar, 0.3, bass, "R . R R . R R .".replace("R", root))
        score.hit(bar, (0, 3, 4), 0.5, drum(56, 0.3))
        score.hit(bar, (2, 6), 0.34, snare())
        score.hit(bar, (1, 3.5, 5, 7, 7.5), 0.1, snare())
        score.hit(bar, (0, 1, 2, 4, 5) if bar % 2 else (0, 2, 4, 5, 6), 0.26, clap())
        if bar % 4 == 0:
            score.hit(bar, [0], 0.4, cymbal(1.4))
            score.hit(bar, [12], 0.14, crowd(6))
        if bar % 4 == 3:
            for step, hertz in enumerate((170, 170, 140, 140, 110, 110, 88, 88)):
                score.hit(bar, [4 + step / 2], 0.3, drum(hertz, 0.16))
        if bar % 8 == 7:
            score.hit(bar, (5, 6), 0.04, whistle(0.16))
        if bar >= 8:
            score.chord(bar, (0, 3, 6), 0.075, brass, notes, 0.16)
    score.tune(0, 0.24, brass, FIGHT_RIFF)
    score.tune(0, 0.14, brass, FIGHT_RIFF, octave=-1)
    score.tune(8, 0.22, voices, FIGHT_CHANT)
    score.tune(8, 0.15, brass, FIGHT_CHANT, octave=1)
    return score.loop(room=0.28)
