"""Oscillators, envelopes, filters and mixing. A signal is a list of samples; times are seconds."""

import math
import random
import struct
import wave

RATE = 22050
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(note):
    """The frequency of a note written like "A4", "F#3" or "Bb2"."""
    semitone = SEMITONES[note[0]] + note.count("#") - note.count("b") + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def times(duration):
    return [i / RATE for i in range(round(duration * RATE))]


# Sources

def tone(frequency, duration, harmonics=(1,)):
    """`frequency` is in hertz, or a function of time. Harmonics too high to sample are left out."""
    frequency_at = frequency if callable(frequency) else lambda _: frequency
    samples, phase = [], 0.0
    for t in times(duration):
        hertz = frequency_at(t)
        audible = harmonics[:int(0.45 * RATE / hertz)]
        samples.append(sum(level * math.sin(n * phase) for n, level in enumerate(audible, 1)))
        phase += math.tau * hertz / RATE
    return samples


def glide(start, end, settle):
    """A frequency that has gone most of the way from `start` to `end` after `settle` seconds."""
    return lambda t: end + (start - end) * math.exp(-2 * t / settle)


def noise(duration, seed=0):
    source = random.Random(seed)
    return [2 * source.random() - 1 for _ in times(duration)]


# Shaping

def shaped(signal, level_at):
    return [sample * level_at(i / RATE) for i, sample in enumerate(signal)]


def faded(signal, attack=0.002, release=0.01):
    """Starts and ends at silence, so that nothing clicks."""
    end = (len(signal) - 1) / RATE
    return shaped(signal, lambda t: min(1, t / attack, (end - t) / release))


def struck(signal, attack=0.002):
    """Dies away over the signal's length, like something hit or plucked."""
    end = len(signal) / RATE
    return faded(shaped(signal, lambda t: math.exp(-5 * t / end)), attack)


def swelled(signal):
    end = len(signal) / RATE
    return shaped(signal, lambda t: math.sin(math.pi * t / end) ** 2)


def low_pass(signal, cutoff):
    """`cutoff` is in hertz, or a function of time."""
    cutoff_at = cutoff if callable(cutoff) else lambda _: cutoff
    samples, level = [], 0.0
    for i, sample in enumerate(signal):
        level += (sample - level) * (1 - math.exp(-math.tau * cutoff_at(i / RATE) / RATE))
        samples.append(level)
    return samples


def high_pass(signal, cutoff):
    return [sample - low for sample, low in zip(signal, low_pass(signal, cutoff))]


def band_pass(signal, centre, width=0.7):
    """A state-variable filter. `centre` is in hertz, or a function of time; stable up to 3,500."""
    centre_at = centre if callable(centre) else lambda _: centre
    samples, low, band = [], 0.0, 0.0
    for i, sample in enumerate(signal):
        step = 2 * math.sin(math.pi * centre_at(i / RATE) / RATE)
        low += step * band
        band += step * (sample - low - width * band)
        samples.append(band)
    return samples


def driven(signal, drive):
    """Rounds off the peaks, which adds the overtones that a phone's speaker can play."""
    return [math.tanh(drive * sample) for sample in signal]


def scaled(signal, gain):
    return [sample * gain for sample in signal]


# Mixing

def mix(*layers):
    """Adds up layers of (start, gain, signal)."""
    samples = [0.0] * max(round(start * RATE) + len(signal) for start, _, signal in layers)
    for start, gain, signal in layers:
        for i, sample in enumerate(signal, round(start * RATE)):
            samples[i] += gain * sample
    return samples


def in_room(signal, amount=0.2):
    dull = low_pass(signal, 2500)
    delays = (0.031, 0.053, 0.083, 0.127, 0.179)
    return mix((0, 1, signal), *((delay, amount * 0.7 ** i, dull)
                                 for i, delay in enumerate(delays)))


def looped(signal, duration):
    """Cuts a signal to a loop; whatever rings on past its end is heard over its start."""
    samples = [0.0] * round(duration * RATE)
    for i, sample in enumerate(signal):
        samples[i % len(samples)] += sample
    return samples


def levelled(signal, decibels, window=0.1, ceiling=0.84):
    """Brings the loudest `window` seconds to a level below full scale, unless that would clip."""
    size = round(window * RATE)
    energy = max(sum(sample * sample for sample in signal[start:start + size])
                 for start in range(0, len(signal), size // 4))
    gain = 10 ** (decibels / 20) / math.sqrt(energy / size)
    return scaled(signal, min(gain, ceiling / max(map(abs, signal))))


def save(path, signal):
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(signal)}h", *(round(32767 * s) for s in signal)))
