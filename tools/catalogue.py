"""The goons and items of assets/data/goons, and teams drawn from them, for the data generators."""

import json
import math
from dataclasses import dataclass
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[1] / "assets"

GOON_RARITIES = ["Casual", "Fan", "Hardcore", "Legend"]
ITEM_RARITIES = ["Common", "Uncommon", "Epic", "Legendary"]
SLOTS = ["Head", "Chest", "Legs", "Weapon"]
LEVEL_CAPS = [10, 30, 60, 100]

GOONS = json.loads((ASSETS / "data/goons/goons.json").read_text())
ITEMS = json.loads((ASSETS / "data/goons/items.json").read_text())


@dataclass
class Piece:
    """A goon or an item at some level."""

    entry: dict
    rarity: int
    level: int

    @property
    def id(self):
        return self.entry["id"]


@dataclass
class Fighter:
    goon: Piece
    items: dict  # Slot name to Piece.


def scatter(random, mean):
    """One of the two whole numbers around `mean`, the nearer one more often."""
    return math.floor(mean + random.random())


def draw(random, entries, rarity_names, mean_rarity, level):
    """One of `entries` whose rarity is as near to the mean as there is one."""
    wanted = scatter(random, mean_rarity)

    def distance(entry):
        return abs(rarity_names.index(entry["rarity"]) - wanted)

    nearest = min(map(distance, entries))
    entry = random.choice([entry for entry in entries if distance(entry) == nearest])
    return Piece(entry, rarity_names.index(entry["rarity"]), level)


def draw_team(random, size, level, rarity, items_each):
    """Different goons in different items. The last three figures are means, and may be fractions."""
    goons, items = list(GOONS), list(ITEMS)
    team = []
    for _ in range(size):
        goon = draw(random, goons, GOON_RARITIES, rarity, max(1, scatter(random, level)))
        goons.remove(goon.entry)

        worn = {}
        count = min(len(SLOTS), scatter(random, items_each))
        for slot in sorted(random.sample(SLOTS, count), key=SLOTS.index):
            fitting = [item for item in items if item["type"] == slot]
            item = draw(random, fitting, ITEM_RARITIES, rarity * 0.8, 1)
            item.level = max(1, min(LEVEL_CAPS[item.rarity], scatter(random, level * 0.6)))
            items.remove(item.entry)
            worn[slot] = item
        team.append(Fighter(goon, worn))
    return team


def compact(value):
    return json.dumps(value, separators=(",", ":"))
