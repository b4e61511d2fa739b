"""Writes every interface picture to assets/art."""

from . import controls, icons, ranks, rewards
from .drawing import ART


def main():
    for subject in (controls, icons, ranks, rewards):
        for name, picture in subject.pictures().items():
            path = ART / f"{name}.svg"
            path.parent.mkdir(exist_ok=True)
            path.write_text(picture.svg())


if __name__ == "__main__":
    main()
