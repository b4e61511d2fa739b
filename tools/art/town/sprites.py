"""The catalogue: every picture of the town, by its name under assets/art/."""

from functools import partial

from . import businesses, ground, stadium, vehicles
from .homes import HOMES
from .isometric import BLUE, GOLD, PINK, RED, STEEL, TEAL, WHITE, Sprite
from .open_lots import FLORA, OPEN_LOTS
from .props import fan, lamp, puffs
from .world import COUNTIES, slug

FANS = {
    "fan-red": partial(fan, shirt=RED, skin=1, hat=WHITE),
    "fan-blue": partial(fan, shirt=BLUE, skin=3, hat=GOLD),
    "fan-teal": partial(fan, shirt=TEAL, skin=0),
    "fan-pink": partial(fan, shirt=PINK, skin=2, hat=RED),
    "fan-torch": partial(fan, shirt="#3a3f6e", skin=0, hat=RED, torch=True),
}


def smoke(sprite, x, y):
    puffs(sprite.facing(x, y), ((0, 10, 8), (9, 24, 11), (22, 40, 14)), WHITE, 0)


def flagpole(sprite, x, y):
    pole = sprite.facing(x, y)
    pole.rect(-2.5, 0, 5, 160, STEEL)
    pole.rect(-6, -3, 12, 10, STEEL, 2)
    pole.circle(0, 162, 5, GOLD)


def flag(sprite, x, y):
    """Its foot is the lower end of the edge that runs up the pole."""
    cloth = sprite.facing(x, y)
    cloth.path("M0 0 q14 6 26 0 t26 0 v36 q-14 -6 -26 0 t-26 0z", RED, line=3.5)
    cloth.rect(14, 10, 24, 17, WHITE, 2, line=1.6)
    cloth.stroke("M15 26 l11 -9 l11 9", RED, 2)


# Width, height and foot of each small picture, then what draws it.
PROPS = {
    **{name: (96, 160, (22, 148), draw) if name == "fan-torch" else (44, 68, (22, 56), draw)
       for name, draw in FANS.items()},
    **{f"tree-{name}": (110, 140, (50, 118), plant) for name, plant in FLORA.items()},
    "lamp": (44, 104, (22, 97), lamp),
    "smoke": (52, 60, (12, 57), smoke),
    "flagpole": (20, 178, (10, 171), flagpole),
    "post-flag": (60, 48, (4, 42), flag),
}


def business_name(business):
    return f"town/businesses/{business.key}"


def public_building_name(business):
    return f"town/public/{business.key}"


def stadium_name(county):
    return f"town/stadiums/{slug(county.stadium.name)}"


def ground_name(county, kind):
    return f"town/ground/{slug(county.name)}-{kind}"


def lot_name(key):
    return f"town/lots/{key}"


def prop_name(key):
    return f"town/props/{key}"


def vehicle_name(key, heading):
    return f"town/vehicles/{key}-{heading.lower()}"


def light_name(heading, state):
    return f"town/lights/{heading.lower()}-{state.lower()}"


def catalogue():
    """Yields every sprite with its name."""
    for group in businesses.BY_TYPE.values():
        for business in group:
            yield business_name(business), businesses.draw(business)
    for business in businesses.PUBLIC_BUILDINGS.values():
        yield public_building_name(business), businesses.draw(business)
    for county in COUNTIES:
        yield stadium_name(county), stadium.draw(county.stadium)
        for kind in ("paved", "lawn", "large"):
            yield ground_name(county, kind), ground.draw(kind, county.ground)
    for lots, height in ((HOMES, 400), (OPEN_LOTS, 270)):
        for key, (_, draw) in lots.items():
            sprite = Sprite(420, height, origin=(210, height - 106))
            draw(sprite)
            yield lot_name(key), sprite
    for key, (width, height, foot, draw) in PROPS.items():
        sprite = Sprite(width, height, origin=foot)
        draw(sprite, 0, 0)
        yield prop_name(key), sprite
    for heading in vehicles.HEADINGS:
        for key in vehicles.VEHICLES:
            yield vehicle_name(key, heading), vehicles.draw_vehicle(key, heading)
    for heading, state, sprite in vehicles.lights():
        yield light_name(heading, state), sprite
