"""Writes assets/art/town/ and the map in assets/data/city/. Run `python3 -m tools.art.town` at the root."""

import json
import shutil
from pathlib import Path

from . import atlas, sprites, traffic
from .world import slug

ASSETS = Path(__file__).resolve().parents[3] / "assets"
ART = ASSETS / "art"
DATA = ASSETS / "data" / "city"
LINE_LENGTH = 120


def to_json(value, indent=""):
    """Keeps on one line whatever fits, so that a placed sprite is one line of a diff."""
    flat = json.dumps(value)
    if len(indent + flat) <= LINE_LENGTH or not isinstance(value, (dict, list)):
        return flat
    inner = indent + "  "
    if isinstance(value, list):
        return "[\n" + ",\n".join(inner + to_json(item, inner) for item in value) + f"\n{indent}]"
    members = (f'{inner}"{key}": {to_json(item, inner)}' for key, item in value.items())
    return "{\n" + ",\n".join(members) + f"\n{indent}}}"


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def main():
    for folder in (ART / "town", DATA / "cities"):
        shutil.rmtree(folder, ignore_errors=True)

    frames = {}
    for name, sprite in sprites.catalogue():
        write(ART / f"{name}.svg", sprite.svg())
        left, top, width, height = sprite.view
        frames[name] = {"size": [width, height], "foot": [-left, -top]}

    files = {"sprites": frames, "map": atlas.index(), "traffic": traffic.shared()}
    files.update({f"cities/{slug(city['cityName'])}": city for city in atlas.cities()})
    for name, content in files.items():
        write(DATA / f"{name}.json", to_json(content) + "\n")


if __name__ == "__main__":
    main()
