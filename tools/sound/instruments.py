"""The band. Pitched instruments take a note and a duration, so that any of them can play a tune."""

import math
from functools import cache

from .synth import (band_pass, driven, faded, glide, high_pass, low_pass, mix, noise, pitch, struck,
                    swelled, tone)

SAWTOOTH = tuple(1 / n for n in range(1, 15))


def sung(note):
    """A pitch as a player makes it: scooped up to, then held with growing vibrato."""
    hertz = pitch(note)
    return lambda t: hertz * (1 - 0.025 * math.exp(-t / 0.025)
                              + 0.007 * min(1, t / 0.4) * math.sin(math.tau * 5.5 * t))


@cache
def brass(note, duration):
    def brightness(t):
        return 500 + 2600 * min(1, t / 0.04) * (0.6 + 0.4 * math.exp(-t / 0.15))

    return faded(low_pass(tone(sung(note), duration, SAWTOOTH), brightness), 0.018, 0.05)


@cache
def melodica(note, duration):
    return faded(tone(sung(note), duration, (1, 0.25, 0.4, 0.1, 0.15, 0.04, 0.05)), 0.025, 0.06)


@cache
def organ(note, duration):
    return faded(tone(pitch(note), duration, (1, 0.6, 0.35, 0.25, 0, 0.1)), 0.006, 0.03)


@cache
def guitar(note, duration):
    return struck(low_pass(tone(pitch(note), duration, SAWTOOTH), glide(5000, 900, duration)))


@cache
def bass(note, duration):
    string = tone(pitch(note), duration, (1, 0.65, 0.4, 0.2, 0.1))
    return faded(low_pass(string, glide(1400, 260, 0.2)), 0.006, 0.04)


@cache
def bell(note, duration):
    hertz = pitch(note)
    return mix((0, 1, struck(tone(hertz, duration, (1, 0.2)))),
               (0, 0.25, struck(tone(hertz, duration / 3, (0, 0, 1, 0.4)))))


@cache
def marimba(note, duration):
    hertz = pitch(note)
    return mix((0, 1, struck(tone(hertz, duration))),
               (0, 0.35, struck(tone(4 * hertz, duration / 4))))


@cache
def voices(note, duration):
    """A terrace singing "oh": several throats, none quite in tune."""
    throats = mix(*((0.011 * i, 0.3, tone(pitch(note) * detune, duration, SAWTOOTH))
                    for i, detune in enumerate((1, 0.989, 1.012, 0.995, 1.006))))
    vowel = mix((0, 1, band_pass(throats, 480, 0.35)), (0, 0.5, band_pass(throats, 860, 0.3)))
    return faded(vowel, 0.05, 0.1)


@cache
def drum(hertz, duration):
    skin = struck(tone(glide(2.3 * hertz, hertz, 0.04), duration))
    return driven(mix((0, 1, skin), (0, 0.25, struck(band_pass(noise(0.03), 1200)))), 1.6)


@cache
def snare():
    return mix((0, 0.7, struck(band_pass(noise(0.18, 1), 2800, 1))), (0, 0.5, drum(185, 0.09)))


@cache
def rim():
    return mix((0, 0.7, struck(tone(820, 0.05, (1, 0.5)))), (0, 0.5, struck(noise(0.025, 2))))


@cache
def cymbal(duration):
    return struck(high_pass(high_pass(noise(duration, 3), 3500), 3500))


@cache
def clap():
    return mix(*((0.009 * i, 0.5, struck(band_pass(noise(0.03 + 0.035 * i, i), 1300)))
                 for i in range(4)))


def whistle(duration):
    return faded(tone(lambda t: 2350 + 110 * math.sin(math.tau * 34 * t), duration), 0.015, 0.04)


def crowd(duration):
    roar = low_pass(band_pass(noise(duration, 4), lambda t: 650 + 300 * math.sin(2 * t / duration)),
                    1600)
    return swelled(roar)
