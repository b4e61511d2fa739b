"""The computer's teams: they grow in number first, then in level, rarity and equipment."""

from random import Random

from tools.catalogue import draw_team

LEVELS = 100
SUBLEVELS = 10

# The step of the whole ladder from which a team has two, three, four and five goons. The tutorial
# is fought with a single goon, on steps 3 and 4.
JOINS_AT = [6, 14, 26, 40]

# Levels added on the sublevels whose safes are worth a harder fight.
BOSS_LEVELS = {4: 1, 9: 2}

LEVEL_OF_FULL_RARITY = 70
LEVEL_OF_FIRST_ITEMS = 2
LEVELS_PER_ITEM = 6


def team(level, sublevel):
    step = level * SUBLEVELS + sublevel
    height = step / SUBLEVELS
    fighters = draw_team(
        Random(step),
        size=1 + sum(step >= start for start in JOINS_AT),
        level=min(LEVELS, height + (BOSS_LEVELS.get(sublevel, 0) if level > 0 else 0)),
        rarity=3 * min(1, max(0, height - 1) / LEVEL_OF_FULL_RARITY) ** 0.8,
        items_each=max(0, height - LEVEL_OF_FIRST_ITEMS) / LEVELS_PER_ITEM,
    )
    # The first slot is the team's face, and the stadium's giant.
    fighters.sort(key=lambda fighter: -fighter.goon.rarity)
    return [
        {"goon": [fighter.goon.id, fighter.goon.level]}
        | {slot.lower(): [item.id, item.level] for slot, item in fighter.items.items()}
        for fighter in fighters
    ]


def levels():
    return [[team(level, sublevel) for sublevel in range(SUBLEVELS)] for level in range(LEVELS)]
