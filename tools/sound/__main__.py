"""Writes every effect and track to assets/sounds."""

from pathlib import Path

from . import music
from .effects import effects
from .synth import save

SOUNDS = Path(__file__).resolve().parents[2] / "assets" / "sounds"


def main():
    for name, signal in effects().items():
        save(SOUNDS / "effects" / f"{name}.wav", signal)
    save(SOUNDS / "music" / "city.wav", music.city())
    save(SOUNDS / "music" / "fight.wav", music.fight())


if __name__ == "__main__":
    main()
