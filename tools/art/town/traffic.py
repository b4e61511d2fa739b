"""The two through roads of a city and the lights where they cross."""

from .grid import BOUNDS, LOTS, on_ground
from .ground import KERB, PITCH
from .sprites import light_name, vehicle_name
from .vehicles import HEADINGS, VEHICLES, lights

LANE = 20
KERBSIDE = 27
OFF_SCREEN = BOUNDS[0] + 190
# A vehicle halts its own size short of a target, which from here leaves the zebra crossing free.
STOP_LINE = 28
CORNER = 58

# The light that each heading obeys: its group, the way its sprite looks and its corner of the crossroads.
LIGHTS = {
    "NE": ("NESW", "NE", (-CORNER, CORNER + 26)),
    "SW": ("NESW", "NE", (CORNER, -CORNER - 26)),
    "NW": ("NWSE", "SW", (CORNER + 26, CORNER)),
    "SE": ("NWSE", "SW", (-CORNER - 26, -CORNER)),
}


def road(crossroads, heading):
    step_x, step_y = HEADINGS[heading]

    def ahead(distance):
        return on_ground(crossroads, step_x * distance + step_y * LANE, step_y * distance - step_x * LANE, -KERB)

    return {
        "direction": heading,
        "start": ahead(-OFF_SCREEN),
        "targets": [{"at": ahead(-STOP_LINE), "light": list(LIGHTS).index(heading)}, {"at": ahead(OFF_SCREEN)}],
    }


def of_city(crossroads):
    singles = [{"group": group, "direction": look, "at": on_ground(crossroads, *corner)}
               for group, look, corner in LIGHTS.values()]
    double = {"group": "Double", "direction": "SE", "at": on_ground((0, 5), -CORNER, CORNER)}
    return {"lights": [*singles, double], "roads": [road(crossroads, heading) for heading in HEADINGS]}


def parked_cars(crossroads, pick):
    """Cars at the kerb of the side streets, where the through traffic never comes."""
    cars = []
    for column, row in LOTS:
        # The street in front of a lot's left wall runs along x, the one by its right wall along y.
        for side, headings in ((-1, ("SE", "NW")), (1, ("SW", "NE"))):
            is_through_road = row + 1 - crossroads[1] == -side * (column - crossroads[0])
            near_stadium = abs(column) < 2 and -3 < row < 0
            if is_through_road or near_stadium or abs(row) > 7 or pick.random() > 0.3:
                continue
            along, across = pick.randint(-60, 20), PITCH / 2 + pick.choice((-KERBSIDE, KERBSIDE))
            heading = headings[(across > PITCH / 2) == (side < 0)]
            place = (along, across) if side < 0 else (across, along)
            cars.append({"sprite": vehicle_name(pick.choice(list(VEHICLES)), heading),
                         "at": on_ground((column, row), *place, -KERB)})
    return cars


def shared():
    """What the traffic of all cities has in common."""
    light_sprites = {}
    for heading, state, _ in lights():
        light_sprites.setdefault(heading, {})[state] = light_name(heading, state)
    return {
        "minSpeed": 110,
        "maxSpeed": 160,
        "vehicles": {heading: [vehicle_name(key, heading) for key in VEHICLES] for heading in HEADINGS},
        "lightSprites": light_sprites,
    }
