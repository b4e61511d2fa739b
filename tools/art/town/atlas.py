"""Puts the whole map together: which businesses each county gets, and which plan each city follows."""

import random
from itertools import cycle

from .businesses import BY_TYPE, LEGAL, SEMI_LEGAL
from .cities import PLANS, TUTORIAL_PLANS, lay_out, mirrored
from .world import COUNTIES, COUNTRIES, TUTORIAL_CITIES, slug

FIRST_ID = 1000
# The type of each of a county's 14 businesses, by city, so that every kind of goon finds work in each.
TYPES_BY_CITY = (
    ("Legal", "Legal", "SemiLegal", "Illegal"),
    ("Legal", "SemiLegal", "Illegal", "Legal", "SemiLegal"),
    ("Legal", "SemiLegal", "Illegal", "SemiLegal", "Illegal"),
)
TUTORIAL_TENANTS = (
    ((999, LEGAL[0]), (998, LEGAL[1])),
    ((997, LEGAL[2]), (996, SEMI_LEGAL[0]), (995, SEMI_LEGAL[1])),
)


def county_cities(number, county, decks):
    next_id = FIRST_ID
    for index, (name, types) in enumerate(zip(county.cities, TYPES_BY_CITY)):
        plans = PLANS[index]
        plan = plans[number % len(plans)]
        if number // len(plans) % 2:
            plan = mirrored(plan)
        tenants = [next(decks[kind]) for kind in types]
        if number > 0:
            random.Random(name).shuffle(tenants)
        yield lay_out(name, index, county, plan, list(enumerate(tenants, next_id)))
        next_id += len(tenants)


def cities():
    for number, name in enumerate(TUTORIAL_CITIES):
        yield lay_out(name, number - 2, COUNTIES[0], TUTORIAL_PLANS[number], TUTORIAL_TENANTS[number])
    # Dealing round and round keeps neighbouring counties apart; the tutorial's two come last.
    decks = {kind: cycle(group[2:] + group[:2] if kind == "Legal" else group) for kind, group in BY_TYPE.items()}
    for number, county in enumerate(COUNTIES):
        yield from county_cities(number, county, decks)


def index():
    return {
        "tutorialCities": [slug(name) for name in TUTORIAL_CITIES],
        "countries": [{
            "countryName": country.name,
            "clubName": country.club,
            "stadiumFightClubEmblem": {
                "shield": country.emblem.shield,
                "symbol": country.emblem.symbol,
                "banner": country.emblem.banner,
                "flagScheme": country.emblem.flag_scheme,
                "colors": list(country.emblem.colors),
            },
            "counties": [{"countyName": county.name, "cities": [slug(name) for name in county.cities]}
                         for county in country.counties],
        } for country in COUNTRIES],
    }
