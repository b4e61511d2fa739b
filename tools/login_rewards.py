"""Writes assets/seed/login_rewards.json: three years of the login calendar."""

from random import Random

from tools.catalogue import ASSETS, GOON_RARITIES, GOONS, ITEM_RARITIES, ITEMS, compact

WEEKS = 158
DIAMONDS, GOON, ITEM, SAFE = range(4)


def reward(kind, amount, name=0):
    return {"rewardType": kind, "id": name, "amount": amount}


def collectible(random, kind, rarity):
    entries, rarities = (GOONS, GOON_RARITIES) if kind == GOON else (ITEMS, ITEM_RARITIES)
    fitting = [entry for entry in entries if entry["rarity"] == rarities[rarity]]
    return reward(kind, 1, random.choice(fitting)["id"])


def grand_prize(random, week):
    """The seventh day's reward. Every twelfth week ends with a Legend."""
    if week % 12 == 11:
        return collectible(random, GOON, 3)
    return [
        collectible(random, GOON, 2),
        reward(DIAMONDS, 100),
        reward(SAFE, 1, "DiamondSafe"),
        collectible(random, ITEM, 3),
    ][week % 4]


def days_of(random, week):
    """Small gifts that grow through the week, and over the first three months."""
    step = min(week // 4, 3)
    return [
        reward(DIAMONDS, 5 + step),
        reward(SAFE, 2 + step, "BronzeSafe"),
        collectible(random, ITEM, 1 if step < 2 else 2),
        reward(DIAMONDS, 10 + 2 * step),
        reward(SAFE, 1 + step // 2, "SilverSafe"),
        collectible(random, GOON, 1) if week % 2 else reward(SAFE, 1, "GoldSafe"),
        grand_prize(random, week),
    ]


def main():
    random = Random(7)
    days = [day for week in range(WEEKS) for day in days_of(random, week)]
    lines = ",\n".join(f' "{number}": {compact(day)}' for number, day in enumerate(days))
    (ASSETS / "seed/login_rewards.json").write_text(f'{{"LoginRewards": {{\n{lines}\n}}}}\n')


main()
