"""Lays out one city: which business stands where, and what fills the lots around them."""

import random
from dataclasses import dataclass

from . import sprites, traffic
from .businesses import BY_TYPE, PUBLIC_BUILDINGS
from .grid import BOUNDS, CITY_SPACING, LOTS, on_ground, on_screen
from .homes import HOMES
from .open_lots import OPEN_LOTS
from .shells import inn, works

STADIUM_ID = 1014
STADIUM_CELL = (0, -1)
STADIUM_LOTS = ((0, -2), (-1, -1), (1, -1), (0, 0))
# Beyond this row the streets give way to a green belt between two cities.
LAST_BUILT_ROW = 8
FLAGPOLE = (100, 52)

# Around a lot's middle. Neighbours' outlines touch at most, so a tap never has two owners.
TAP_AREA = ((0, 80), (-160, 10), (-160, -160), (-50, -240), (50, -240), (160, -160), (160, 10))
STADIUM_TAP_AREA = ((0, 190), (-150, 145), (-350, 15), (-350, -120), (-200, -230), (200, -230), (350, -120),
                    (350, 15), (150, 145))
CHIMNEY_TOPS = {inn: (-63, -22, 228), works: (-68, -22, 202)}


@dataclass(frozen=True)
class Plan:
    """Cells in the order of the ids, and the crossroads with lights, which nothing tall may hide."""

    businesses: tuple
    crossroads: tuple
    public: tuple = ()
    has_stadium: bool = False


# The plans to choose from for a county's first, second and third city.
PLANS = (
    (Plan(((-1, 3), (1, 3), (-1, 1), (1, 1)), (0, 1), public=((-1, -1), (1, -1), (0, 0))),
     Plan(((0, 4), (-1, 1), (1, 1), (0, 0)), (0, 1), public=((1, -1), (-1, 3), (1, 3))),
     Plan(((-1, 3), (0, 2), (1, 1), (-1, -1)), (0, 3), public=((1, -1), (1, 3), (-1, 1)))),
    (Plan(((-1, 3), (1, 3), (0, 2), (-1, -1), (1, -1)), (0, 3)),
     Plan(((0, 4), (-1, 3), (1, 1), (-1, 1), (0, 0)), (0, 1)),
     Plan(((1, 3), (-1, 3), (1, 1), (0, 0), (-1, -1)), (0, 3))),
    (Plan(((0, 4), (-1, 3), (1, 3), (-1, 1), (1, 1)), (0, 1), has_stadium=True),
     Plan(((-1, 3), (1, 3), (0, 2), (1, 1), (-1, 1)), (0, 3), has_stadium=True)),
)
TUTORIAL_PLANS = (Plan(((-1, 1), (1, 1)), (0, 1)), Plan(((0, 2), (-1, 1), (1, 1)), (0, 3)))


def mirrored(plan):
    def flip(cells):
        return tuple((-column, row) for column, row in cells)

    return Plan(flip(plan.businesses), plan.crossroads, flip(plan.public), plan.has_stadium)


def placed(sprite, at):
    return {"sprite": sprite, "at": at}


def tappable(sprite, cell, name):
    """Indicators lean inwards, clear of the emblem and the side buttons; in the middle column they float above it."""
    lean = cell[0]
    return {
        "screenName": name,
        **placed(sprite, on_screen(cell)),
        "tapArea": [on_screen(cell, *corner) for corner in TAP_AREA],
        "indicator": on_screen(cell, lean * -115, -225) if lean else on_screen(cell, 0, -335),
        "namePlate": on_screen(cell, lean * 30, 100),
    }


def cheering_fan(at, pick):
    kind = pick.choice([key for key in sprites.FANS if key != "fan-torch"])
    return {**placed(sprites.prop_name(kind), at), "motion": "hop",
            "alwaysAnimate": False, "clipLength": 0.45, "loopCount": 3, "minTime": 2, "maxTime": 7}


def chimney_smoke(at):
    return {**placed(sprites.prop_name("smoke"), at), "motion": "rise",
            "alwaysAnimate": True, "clipLength": 2.4, "loopCount": 1}


def business_entry(workplace_id, business, cell, pick):
    parts = [cheering_fan(on_ground(cell, 96, 74), pick)]
    if business.shell in CHIMNEY_TOPS:
        parts.append(chimney_smoke(on_ground(cell, *CHIMNEY_TOPS[business.shell])))
    return {
        "id": workplace_id,
        "type": next(kind for kind, group in BY_TYPE.items() if business in group),
        **tappable(sprites.business_name(business), cell, business.name),
        "goonSpot": on_ground(cell, 36, 92),
        "goonDirection": "SouthWest" if cell[0] > 0 else "SouthEast",
        "parts": parts,
    }


def stadium_entry(county, pick):
    cell = STADIUM_CELL
    return {
        "id": STADIUM_ID,
        "type": "Legal",
        **tappable(sprites.stadium_name(county), cell, county.stadium.name),
        "tapArea": [on_screen(cell, *corner) for corner in STADIUM_TAP_AREA],
        "indicator": on_screen(cell, 0, -215),
        "namePlate": on_screen(cell, 0, 45),
        "goonSpot": on_ground(cell, 130, 246),
        "goonDirection": "SouthWest",
        "parts": [cheering_fan(on_ground(cell, x, y), pick) for x, y in ((-110, 252), (248, 50))],
    }


def public_entries(plan):
    entries = {}
    for (key, building), cell in zip(PUBLIC_BUILDINGS.items(), plan.public):
        entries[key] = tappable(sprites.public_building_name(building), cell, building.name)
        if key == "postOffice":
            entries[key]["pole"] = placed(sprites.prop_name("flagpole"), on_ground(cell, *FLAGPOLE))
            entries[key]["flag"] = {**placed(sprites.prop_name("post-flag"), on_ground(cell, *FLAGPOLE, 118)),
                                    "loweredAt": on_ground(cell, *FLAGPOLE, 10)}
    return entries


def fill_lots(county, plan, taken, pick):
    """Chooses a filler for every free lot, unlike its neighbours and low where it could hide something."""
    green = [f"{kind}-{county.flora}" for kind in ("park", "grove")]
    low = [*county.sights, f"square-{county.flora}", green[0]]
    homes = [*county.homes, *county.homes[:2]]
    keep_in_view = {*taken, plan.crossroads}
    fillers = {}
    for column, row in LOTS:
        if (column, row) in taken:
            continue
        behind = {(column, row - 2), (column, row - 1), (column - 1, row - 1), (column + 1, row - 1)}
        among_businesses = column == 0 and {(-1, row + 1), (1, row + 1)} & set(plan.businesses)
        if abs(row) > LAST_BUILT_ROW:
            choices = [*green, green[1], county.sights[0]]
        elif among_businesses or (abs(column) < 2 and behind & keep_in_view):
            choices = low
        else:
            choices = homes * 2 + low
        nearby = {fillers.get(cell) for cell in (*behind, (column - 2, row))}
        fillers[column, row] = pick.choice([key for key in choices if key not in nearby] or choices)
    return fillers


def street_life(county, fillers, pick):
    """Lamps, trees and fans on the pavements of the filler lots near the middle."""
    props = []
    for cell in fillers:
        if abs(cell[1]) > LAST_BUILT_ROW - 2:
            continue
        corner = pick.choice(("lamp", "lamp", f"tree-{county.flora}" if cell[0] else "lamp"))
        props.append(placed(sprites.prop_name(corner), on_ground(cell, 103, 103)))
        for x, y in ((pick.randint(-70, 10), 106), (106, pick.randint(-70, 10))):
            if pick.random() < 0.4:
                props.append(placed(sprites.prop_name(pick.choice(list(sprites.FANS))), on_ground(cell, x, y)))
    return props


def ground_tiles(county, plan, fillers):
    kinds = {cell: {**HOMES, **OPEN_LOTS}[key][0] for cell, key in fillers.items()}
    kinds.update({cell: "paved" for cell in (*plan.businesses, *plan.public)})
    if plan.has_stadium:
        kinds[STADIUM_CELL] = "large"
    return [placed(sprites.ground_name(county, kinds[cell]), on_screen(cell))
            for cell in sorted(kinds, key=lambda cell: cell[::-1])]


def lay_out(name, index, county, plan, tenants):
    """`tenants` pairs each workplace id with its business. Tutorial cities have the indices -2 and -1."""
    pick = random.Random(name)
    taken = {*plan.businesses, *plan.public, *(STADIUM_LOTS if plan.has_stadium else ())}
    fillers = fill_lots(county, plan, taken, pick)
    scenery = [placed(sprites.lot_name(key), on_screen(cell)) for cell, key in fillers.items()]
    scenery += street_life(county, fillers, pick) + traffic.parked_cars(plan.crossroads, pick)
    entries = [business_entry(*tenant, cell, pick) for tenant, cell in zip(tenants, plan.businesses, strict=True)]
    if plan.has_stadium:
        entries.append(stadium_entry(county, pick))
    return {
        "cityName": name,
        "cityIndex": index,
        "cityCenter": [0, -CITY_SPACING * (index + 2 if index < 0 else index)],
        "cityBounds": list(BOUNDS),
        "asphalt": county.ground.asphalt,
        "businesses": entries,
        **public_entries(plan),
        "traffic": traffic.of_city(plan.crossroads),
        "ground": ground_tiles(county, plan, fillers),
        "scenery": sorted(scenery, key=lambda item: item["at"][::-1]),
    }
