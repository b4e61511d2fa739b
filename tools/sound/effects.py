"""The sound effects, by the names of the game's `Sound` values."""

import math

from .instruments import (SAWTOOTH, bell, brass, clap, crowd, cymbal, drum, marimba, organ, snare,
                          whistle)
from .synth import (band_pass, driven, faded, glide, high_pass, in_room, levelled, low_pass, mix,
                    noise, struck, swelled, tone)

# Decibels below full scale. What is heard most often is quietest.
TAP, ACTION, FANFARE = -21, -17, -15


def run(instrument, notes, gap, duration):
    """Notes one after another; with no gap, a chord."""
    return mix(*((gap * i, 1, instrument(note, duration)) for i, note in enumerate(notes.split())))


def pop(start, end, duration=0.08):
    return struck(tone(glide(start, end, duration / 2), duration, (1, 0.2)))


def whoosh(start, end, duration):
    return swelled(low_pass(band_pass(noise(duration, start), glide(start, end, duration), 0.45),
                            3000))


def punch(thud, slap, duration):
    """The pitch of the body and of the skin, in hertz."""
    smack = struck(band_pass(noise(duration / 2, slap), glide(slap, slap / 2, duration / 2)))
    return driven(mix((0, 0.9, drum(thud, duration)), (0, 1.1, smack)), 1.5)


def horn(low, high, *blasts):
    """Two reeds; each blast is a start and a duration."""
    def blast(duration):
        reeds = mix((0, 1, tone(low, duration, SAWTOOTH)), (0, 0.8, tone(high, duration, SAWTOOTH)))
        return faded(low_pass(band_pass(reeds, 3 * low, 1), 2400), 0.012, 0.035)

    return mix(*((start, 1, blast(duration)) for start, duration in blasts))


def coins(count):
    notes = ("E6", "G6", "C7", "A6", "D7", "G6", "E7")
    return mix(*((0.055 * i + 0.012 * (i % 3), 1 - 0.5 * i / count,
                  bell(notes[i % len(notes)], 0.2))
                 for i in range(count)))


def taps():
    return {
        "DefaultClick": pop(520, 880),
        "BackClick": pop(700, 380, 0.1),
        "LeftRight": mix((0, 0.6, whoosh(900, 2200, 0.09)), (0.05, 1, pop(900, 1050, 0.05))),
        "OnOff": mix((0, 0.7, pop(1300, 900, 0.03)), (0.055, 1, pop(1000, 1500, 0.05))),
        "CollectCashOneBuilding": mix((0, 0.7, bell("B5", 0.12)), (0.06, 1, bell("E6", 0.32))),
        "Message": run(marimba, "A5 D6", 0.1, 0.3),
        "Swing1": whoosh(500, 2100, 0.2),
        "Swing2": whoosh(2000, 500, 0.24),
        "Swing3": whoosh(300, 1200, 0.3),
        "VehicleHorn1": horn(415, 523, (0, 0.11), (0.17, 0.2)),
        "VehicleHorn2": horn(196, 247, (0, 0.55)),
        "VehicleHorn3": horn(587, 698, (0, 0.08), (0.12, 0.08), (0.24, 0.16)),
    }


def actions():
    punches = ((95, 1500, 0.17), (120, 2300, 0.13), (75, 1100, 0.24), (140, 2900, 0.12),
               (85, 1900, 0.21), (108, 900, 0.16), (62, 2500, 0.3))
    teeth = tone(glide(70, 190, 0.14), 0.14, (1,) * 40)
    zipper = swelled(band_pass(driven(teeth, 0.3), 2200))
    return {f"GamePunch{i}": punch(*blow) for i, blow in enumerate(punches, 1)} | {
        "BodyDrop": mix((0, 1, punch(58, 500, 0.3)), (0.15, 0.5, punch(70, 400, 0.2))),
        "EquipItem": mix((0, 0.6, zipper), (0.13, 0.7, drum(170, 0.08)),
                         (0.14, 0.6, bell("A5", 0.25))),
        "AssignGoon": mix((0, 0.6, drum(130, 0.1)), (0, 1, run(marimba, "G4 C5 G5", 0.06, 0.25))),
        "RemoveGoon": mix((0, 0.5, whoosh(1500, 500, 0.2)),
                          (0, 1, run(marimba, "E5 G4", 0.09, 0.24))),
        "Error": low_pass(run(organ, "Eb3 C3", 0.14, 0.13), 1400),
        "NewMission": in_room(mix((0, 0.6, whoosh(700, 2400, 0.16)),
                                  (0.1, 1, run(marimba, "D5 A5 F#5", 0.08, 0.3)))),
        "LevelUp": run(bell, "C5 E5 G5 C6", 0.05, 0.3),
        "CollectCashAllBuildings": mix((0, 0.5, whoosh(600, 2500, 0.25)), (0.03, 1, coins(11))),
        "BuyFromShop": mix((0, 0.7, snare()), (0.07, 0.6, drum(210, 0.06)),
                           (0.12, 0.6, run(bell, "C6 G6 C7", 0.012, 0.7)), (0.25, 0.25, coins(4))),
        "BuyBuilding": in_room(mix((0, 0.9, drum(190, 0.09)), (0.11, 0.9, drum(230, 0.09)),
                                   (0.22, 0.5, run(bell, "F5 A5 C6 F6", 0.035, 0.5)))),
    }


def sad_trombone():
    def droop(t):
        return 196 * (1 - 0.07 * t + 0.02 * math.sin(math.tau * 6 * t))

    last = faded(low_pass(tone(droop, 0.9, SAWTOOTH), glide(2200, 400, 0.8)), 0.03, 0.4)
    return mix((0, 1, run(brass, "Bb3 A3 Ab3", 0.3, 0.27)), (0.9, 1, last))


def fanfares():
    siren = faded(tone(lambda t: 640 + 130 * math.sin(math.tau * 3 * t), 0.8, (1, 0, 0.2)), 0.1,
                  0.4)
    return {
        "StarUp": mix((0, 0.6, whoosh(400, 3000, 0.45)),
                      (0, 0.6, run(bell, "D5 F#5 A5 D6 F#6 A6", 0.065, 0.4)),
                      (0.42, 0.5, run(bell, "D6 A6 D7", 0.01, 0.9)), (0.42, 0.3, cymbal(0.7))),
        "MissionComplete": mix((0, 0.5, run(brass, "G4 C5", 0.1, 0.09)),
                               (0.2, 0.35, run(brass, "G4 C5 E5", 0, 0.38)),
                               (0.2, 0.4, run(bell, "C6 E6 G6", 0.06, 0.5))),
        "CreateOrJoinClub": mix(*((start, 0.9, clap()) for start in (0, 0.2, 0.4, 0.5)),
                                (0.64, 0.4, run(brass, "F4 A4 C5", 0, 0.5)),
                                (0.3, 0.7, crowd(1.3))),
        "GoodEvent": mix((0, 1, run(marimba, "F5 A5 C6 A5", 0.09, 0.25)),
                         (0.36, 0.6, run(bell, "C6 F6", 0, 0.65))),
        "BadEvent": mix((0, 0.5, run(brass, "D3 F3 A3", 0, 0.17)), (0, 0.7, drum(70, 0.2)),
                        (0.22, 0.5, run(brass, "C#3 E3 G3", 0, 0.5)), (0.2, 0.2, siren)),
        "Victory": mix((0, 0.7, run(brass, "G4 C5 E5", 0.13, 0.12)), (0.39, 0.7, brass("G5", 0.24)),
                       (0.65, 0.7, brass("E5", 0.12)),
                       (0.78, 0.36, run(brass, "C4 C5 E5 G5", 0, 0.9)),
                       (0.78, 0.7, drum(70, 0.4)), (0.78, 0.6, cymbal(1.2)),
                       (0.4, 0.8, crowd(1.9))),
        "Defeat": sad_trombone(),
        "Draw": mix((0, 0.25, whistle(0.14)), (0.2, 0.25, whistle(0.3)),
                    (0.55, 0.45, run(brass, "D4 G4", 0, 0.2)),
                    (0.8, 0.45, run(brass, "D4 A4", 0, 0.45))),
    }


def effects():
    grand = {name: in_room(signal) for name, signal in fanfares().items()}
    return {name: levelled(faded(high_pass(signal, 35), 0.001), level)
            for level, group in ((TAP, taps()), (ACTION, actions()), (FANFARE, grand))
            for name, signal in group.items()}
