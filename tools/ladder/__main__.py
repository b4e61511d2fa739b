"""Writes assets/data/fights/pve_ladder.json and trophy_road.json."""

import json

from tools.catalogue import ASSETS, compact
from tools.ladder import pve, trophy_road


def block(lines, indent=""):
    """A JSON list with one entry a line."""
    return "[\n" + ",\n".join(f"{indent} {line}" for line in lines) + f"\n{indent}]"


def main():
    folder = ASSETS / "data/fights"
    levels = [block(map(compact, teams), " ") for teams in pve.levels()]
    (folder / "pve_ladder.json").write_text(block(levels) + "\n")
    (folder / "trophy_road.json").write_text(block(map(json.dumps, trophy_road.nodes())) + "\n")


main()
