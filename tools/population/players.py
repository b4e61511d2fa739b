"""Players from the first ratings up, with defense teams that grow with the rating.

At any rating some players are weaker than the curve and some stronger, so that the few a search
offers include some that a player of that rating beats and some that beat them."""

import string

from tools.catalogue import LEVEL_CAPS, draw_team
from tools.population import names

COUNT = 300
TOP_RATING = 9000
RATING_SKEW = 2.8  # Above 1 the low ratings, where everybody starts, are the crowded ones.
TOP_LEVEL = 65
LEVEL_CURVE = 0.8  # Below 1 the levels climb fastest at the low ratings, as a real player's do.
FORM = (0.55, 1.5)  # How far a player's levels may be from those of the curve.
ICONS = 12
FIRST_LEVEL_OF_REAL_PVP = 9

# Ids are the milliseconds of a first start, times 100.
FIRST_START, LAST_START = 1_735_700_000_000, 1_764_500_000_000

SLOT_KEYS = {"Head": "headItemId", "Chest": "chestItemId", "Legs": "legItemId", "Weapon": "weaponItemId"}

# The game's own formula of power (goons/definitions/data.cpp), which profiles publish.
STAT_WORTH = {"damage": 0.35, "armor": 0.2, "critical": 0.5, "health": 0.0267}
RARITY_MULTIPLIER = 1.2


def draw_id(random):
    return random.randrange(FIRST_START, LAST_START) * 100 + random.randrange(100)


def power(piece, is_goon):
    factor = RARITY_MULTIPLIER ** (piece.rarity - 1)
    base, growth = piece.entry["base"], piece.entry["perLevel"]
    return int(factor * sum(
        worth * (factor * growth[stat] * piece.level + base[stat] * (factor if is_goon else 1))
        for stat, worth in STAT_WORTH.items()))


def team_size(random, rating):
    """Beginners have the few goons that the tutorial gives; five from a rating of about 40."""
    return min(5, 1 + rating // 12 + random.randrange(3))


def defenders(random, rating):
    level = 1 + TOP_LEVEL * (rating / TOP_RATING) ** LEVEL_CURVE * random.uniform(*FORM)
    team = draw_team(random, size=team_size(random, rating), level=level,
                     rarity=min(3, 0.3 + level / 22), items_each=level / 7)
    for fighter in team:
        fighter.goon.level = min(fighter.goon.level, LEVEL_CAPS[fighter.goon.rarity])
    return team


def saved_goon(random, goon):
    xp = 50 * goon.level * (goon.level - 1)
    if goon.level not in LEVEL_CAPS:
        xp += random.randrange(100 * goon.level)
    stars = sum(goon.level > cap for cap in LEVEL_CAPS)
    return {"currXP": xp} | ({"starLevelControl": stars} if stars else {})


class Player:
    """`key` is the account id, `profile` the public record and `saved` what a fight reads of the game."""

    def __init__(self, random, teams, rating, country, name):
        team = defenders(teams, rating)
        items = [item for fighter in team for item in fighter.items.values()]
        self.key = "".join(random.choices(string.ascii_letters + string.digits, k=28))
        self.profile = {
            "userId": draw_id(random),
            "username": name,
            "playerIcon": random.randrange(ICONS),
            "country": country,
            "MMR": rating,
            "missionLevel": FIRST_LEVEL_OF_REAL_PVP + int(rating ** 0.5 / 3) + random.randrange(3),
            "goonPower": (sum(power(fighter.goon, True) for fighter in team)
                          + sum(power(item, False) for item in items)),
            "defenseTeam": {
                "teamName": random.choice(names.TEAM_NAMES),
                "defenseTeam": [{"goonId": fighter.goon.id}
                                | {SLOT_KEYS[slot]: item.id for slot, item in fighter.items.items()}
                                for fighter in team],
            },
        }
        self.saved = {"goons": {fighter.goon.id: saved_goon(teams, fighter.goon) for fighter in team}}
        if items:
            self.saved["items"] = {item.id: {"level": item.level} for item in items}


def create(random, teams):
    """From the lowest rating up. The teams come from a stream of their own, so that changing how they
    are drawn leaves every player's id, name and rating as it was."""
    codes = list(names.COUNTRIES)
    shares = [share for share, _ in names.COUNTRIES.values()]
    taken = set()
    players = []
    for place in range(COUNT):
        rating = 2 + round(place / 2 + TOP_RATING * ((place + random.random()) / COUNT) ** RATING_SKEW)
        country = random.choices(codes, shares)[0]
        players.append(Player(random, teams, rating, country, names.username(random, country, taken)))
    return players
