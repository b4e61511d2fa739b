"""Writes every interface picture to assets/art."""

from . import backdrops, controls, faces, heraldry, icons, logo, ranks, rewards, scenes, stadium
from .drawing import ART


def main():
    for subject in (backdrops, controls, faces, heraldry, icons, logo, ranks, rewards, scenes, stadium):
        for name, picture in subject.pictures().items():
            path = ART / f"{name}.svg"
            path.parent.mkdir(exist_ok=True)
            path.write_text(picture.svg())


if __name__ == "__main__":
    main()
