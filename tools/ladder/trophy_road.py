"""The rewards for rating: three small ones, then a big one at every full thousand."""

NODES = 120
RATING_PER_NODE = 250
NODES_PER_THOUSAND = 4

# Each row is taken in turn at its place within a thousand: (type, amount at the start of the road).
ROTATIONS = [
    [("Torches", 5000), ("Cash4HoursProduction", 1), ("Torches", 5000), ("Torches4HoursProduction", 1)],
    [("SilverSafes", 2), ("LesserItemSafes", 2), ("GreaterConsumableSafes", 1), ("BetterItemSafes", 1)],
    [("RechargeConsumables", 2), ("Diamonds", 30), ("GoonabolicConsumables", 1), ("Diamonds", 30)],
    [("GoldSafes", 2), ("Diamonds", 100), ("GoldSafes", 2), ("EpicGoonCards", 2), ("DiamondSafes", 1)],
]

# The share by which an amount grows with each thousand.
GROWTH = {"Torches": 1.0}
USUAL_GROWTH = 0.1


def tidy(amount):
    return round(amount) if amount < 20 else 5 * round(amount / 5)


def nodes():
    for index in range(NODES):
        thousands, place = divmod(index, NODES_PER_THOUSAND)
        rotation = ROTATIONS[place]
        kind, amount = rotation[thousands % len(rotation)]
        yield {
            "mmr": (index + 1) * RATING_PER_NODE,
            "contentType": kind,
            "amount": tidy(amount * (1 + thousands * GROWTH.get(kind, USUAL_GROWTH))),
        }
