"""Draws a city from its data files as one SVG, to check a layout without playing up to it.

    python3 -m tools.art.town.preview torchtown /tmp/torchtown.svg [--guides] [--whole]
"""

import argparse
import json
from pathlib import Path

from .__main__ import ART, DATA
from .businesses import PUBLIC_BUILDINGS
from .grid import BOUNDS, CITY_SPACING
from .isometric import point_list

SCREEN = (1080, 1920)
TOP_BAR = 480
BOTTOM_BAR = 230


def read(name):
    return json.loads((DATA / f"{name}.json").read_text())


def buildings(city):
    return city["businesses"] + [city[key] for key in PUBLIC_BUILDINGS if key in city]


def pictures(city):
    """Every sprite of the city with its place, back to front, with a vehicle nearing each light."""
    traffic = read("traffic")
    groups = [[item] for item in city["scenery"]]
    for building in buildings(city):
        groups.append([building, *building.get("parts", []), *(building[key] for key in ("pole", "flag")
                                                               if key in building)])
    for light in city["traffic"]["lights"]:
        groups.append([{"sprite": next(iter(traffic["lightSprites"][light["direction"]].values())), **light}])
    for i, road in enumerate(city["traffic"]["roads"]):
        at = [stop + (start - stop) * 0.11 for start, stop in zip(road["start"], road["targets"][0]["at"])]
        groups.append([{"sprite": traffic["vehicles"][road["direction"]][i + 2], "at": at}])
    return city["ground"] + [item for group in sorted(groups, key=lambda group: group[0]["at"][1]) for item in group]


def guides(city):
    width, height = SCREEN
    for top, size in ((-height / 2, TOP_BAR), (height / 2 - BOTTOM_BAR, BOTTOM_BAR)):
        yield f'<rect x="{-width / 2}" y="{top}" width="{width}" height="{size}" fill="#252456" opacity="0.6"/>'
    for building in buildings(city):
        yield f'<polygon points="{point_list(building["tapArea"])}" fill="none" stroke="#0ff" stroke-width="3"/>'
        for key, radius in (("indicator", 64), ("namePlate", 24), ("goonSpot", 12)):
            if key in building:
                x, y = building[key]
                yield f'<circle cx="{x}" cy="{y}" r="{radius}" fill="#fff" stroke="#000" opacity="0.8"/>'


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("city")
    parser.add_argument("output", type=Path)
    parser.add_argument("--guides", action="store_true", help="show tap areas, anchors and the two bars")
    parser.add_argument("--whole", action="store_true", help="show all that the camera can reach")
    options = parser.parse_args()

    city = read(f"cities/{options.city}")
    width, height = (2 * BOUNDS[0], CITY_SPACING) if options.whole else SCREEN
    left, top = -width // 2, -height // 2
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{left} {top} {width} {height}">',
             f'<rect x="{left}" y="{top}" width="{width}" height="{height}" fill="{city["asphalt"]}"/>']
    for item in pictures(city):
        # A sprite's own origin is its foot, so its shapes only need moving.
        shapes = (ART / f"{item['sprite']}.svg").read_text().splitlines()[1:-1]
        lines += [f'<g transform="translate({point_list([item["at"]])})">', *shapes, "</g>"]
    if options.guides:
        lines += guides(city)
    options.output.write_text("\n".join([*lines, "</svg>"]))


if __name__ == "__main__":
    main()
