"""Every business of the game, and the three public buildings."""

import random
from dataclasses import dataclass
from typing import Callable

from . import emblems as e
from .isometric import (BLUE, BRICK, CREAM, GOLD, GREEN, INK, NAVY, RED, SLATE, TEAL, VIOLET,
                        WHITE, Sprite)
from .props import barrels, bush, chalkboard, cones, crates, fan, litter_bin, parasol, tyres, velvet_rope
from .shells import club, hall, inn, kiosk, shed, shop, works
from .vehicles import VEHICLES
from .world import slug

EMBLEM_SCALE = 1.24
SHIRTS = (RED, BLUE, WHITE, GOLD, TEAL, "#3a3f6e")
WINE = "#a3244a"
NIGHT = "#2c2050"
LIME = "#c6ff6a"


@dataclass(frozen=True)
class Business:
    name: str
    slogan: tuple[str, str]
    shell: Callable
    emblem: Callable
    wall: str
    trim: str
    letters: str
    roof: str
    clutter: Callable

    @property
    def sign(self):
        return self.name.upper()

    @property
    def key(self):
        return slug(self.name)


LEGAL = (
    Business("Grub Shack", ("MOSTLY", "BEEF"), kiosk, e.burger, "#ffc94a", RED, WHITE, "#ffe9b8", parasol),
    Business("The Red Card", ("NO AWAY", "FANS"), inn, e.mug, BRICK, "#17694a", GOLD, "#4a63b8", barrels),
    Business("Cod Almighty", ("FISH &", "CHIPS"), shop, e.fish, "#8fd0e8", NAVY, WHITE, "#f0d9a0", barrels),
    Business("All The Pies", ("WHO ATE", "THEM?"), inn, e.pie, "#f5d9a0", WINE, CREAM, "#3f9c8a", chalkboard),
    Business("Fringe Players", ("SHORT BACK", "& SIDES"), shop, e.scissors, "#f2eee6", RED, WHITE, "#4f7fd1", bush),
    Business("Kit Bag", ("NEW KIT", "WEEKLY"), shop, e.shirt, "#ef5a48", NAVY, GOLD, "#6d8fd8", crates),
    Business("Bench Warmers", ("NO PAIN", "NO GAME"), shed, e.dumbbell, "#a5d84a", NIGHT, LIME, "#8d89b3", tyres),
    Business("The Cup Tie", ("TEA FOR", "22"), inn, e.teacup, "#ffb3c4", "#1f7f8a", WHITE, "#8a6fc9", parasol),
    Business("Slice Tackle", ("PIZZA IN", "90 MINS"), shop, e.pizza, "#fbe2b8", GREEN, WHITE, "#d9573f", parasol),
    Business("Nil-Nil", ("HOT RING", "DONUTS"), kiosk, e.doughnuts, "#ffc2dc", "#d1408a", WHITE, "#9fe3e0", bush),
    Business("Cone Drill", ("LICK THE", "RIVALS"), kiosk, e.ice_cream, "#9fe3c8", BLUE, WHITE, "#c9b3f5", cones),
    Business("The Boot Room", ("STUDS", "UP!"), hall, e.boot, "#5a9be8", NIGHT, GOLD, "#4fb58a", chalkboard),
)

SEMI_LEGAL = (
    Business("Tout Suite", ("SOLD OUT?", "NOT HERE"), kiosk, e.ticket, "#ff9a4a", NAVY, GOLD, "#7fc4e8", velvet_rope),
    Business("Lucky Len's", ("HOME 2/1", "AWAY 9/1"), club, e.die, VIOLET, "#c4237a", WHITE, "#6d62a8", litter_bin),
    Business("Inkjury Time", ("TATTOOS", "NO REGERTS"), shop, e.heart, "#5c5690", WINE, WHITE, "#58c4b8", litter_bin),
    Business("On Loan", ("WE BUY", "MEDALS"), hall, e.ring, "#e8b84a", GREEN, CREAM, "#7a5fb8", crates),
    Business("Late Tackle", ("DANCE TILL", "KICK-OFF"), club, e.disco_ball, "#3f3a8f", NIGHT, "#ff8fd8", "#c44fb8",
             velvet_rope),
    Business("Flare Play", ("STAND", "WELL BACK"), shed, e.rocket, "#e8503f", NAVY, GOLD, "#5c5690", crates),
    Business("False Nine", ("POOL &", "HUSTLE"), inn, e.nine_ball, "#5fb57a", NIGHT, GOLD, "#b8504a", chalkboard),
    Business("Early Bath", ("SAUNA", "& SPA"), hall, e.duck, "#7fdce0", "#1f6fb8", WHITE, "#3fbdf2", bush),
    Business("Radio Offside", ("90.4 FM", "ON AIR"), works, e.radio, "#f0c85a", "#6a35b0", WHITE, "#3f8fa8", cones),
    Business("Underdogs", ("RACING", "TONIGHT"), club, e.bone, "#2f9c6a", WINE, CREAM, "#d9a04a", litter_bin),
    Business("Second Half", ("ONE CAREFUL", "OWNER"), shed, e.banger, "#f5e6c0", BLUE, WHITE, "#e0705a", cones),
    Business("The Knockout", ("FIGHT", "NIGHT"), hall, e.glove, "#c9784a", NIGHT, GOLD, "#4a7fd1", velvet_rope),
)

ILLEGAL = (
    Business("Chop Shop", ("YOUR CAR?", "NO IDEA"), shed, e.tyre, "#2fb5b0", RED, WHITE, "#f0a860", tyres),
    Business("Clean Sheets", ("WE WASH", "ANYTHING"), shop, e.washer, "#b8a8f0", "#1f7f8a", WHITE, "#5f6fc4", crates),
    Business("Funny Money", ("FRESH", "DAILY"), works, e.banknote, "#8fb86a", NIGHT, LIME, "#8a5fb0", crates),
    Business("The Equaliser", ("JUST", "WATER"), works, e.jug, "#b8683f", NIGHT, GOLD, "#5f9c7a", barrels),
    Business("Extra Time", ("REAL GOLD", "COLOUR"), kiosk, e.watch, "#6f7fd8", NIGHT, GOLD, "#d95f7a", crates),
    Business("The Fixers", ("TOMORROW'S", "SCORES"), hall, e.whistle, "#8d89b3", INK, GOLD, "#c4504a", bush),
    Business("Dodgy Box", ("ALL GAMES", "NO BILLS"), works, e.television, "#5f8fc4", WINE, WHITE, SLATE, crates),
    Business("Fin-ance", ("EASY LOANS", "900% APR"), club, e.shark, "#2f6fa8", NIGHT, "#7fe8ff", TEAL, barrels),
    Business("Safe Hands", ("LOCKS", "OPENED"), inn, e.safe, "#9a94b8", NAVY, GOLD, "#d9803f", litter_bin),
    Business("Full House", ("BOOK CLUB", "HONEST"), club, e.cards, "#b8304a", NIGHT, GOLD, GREEN, velvet_rope),
    Business("Free Transfer", ("FELL OFF", "A LORRY"), shed, e.swag_bag, "#e8863f", NAVY, WHITE, "#6f8f9c", crates),
    Business("Hat Trick", ("NEW FACE", "NEW NAME"), shop, e.disguise, "#d96fb0", NIGHT, GOLD, "#e8c070", chalkboard),
)

BY_TYPE = {"Legal": LEGAL, "SemiLegal": SEMI_LEGAL, "Illegal": ILLEGAL}


def patrol_car(sprite, x, y):
    VEHICLES["police"](sprite, x - 118, y + 146, "SE")
    cones(sprite, x, y)


def pillar_box(sprite, x, y):
    crates(sprite, x, y)
    sprite.cylinder(x - 20, y + 156, 0, 9, 34, RED, hoops=1)
    sprite.facing(x - 20, y + 156).rect(-7, 21, 12, 3.5, INK, line=0)


POLICE = Business("Police", ("MIND HOW", "YOU GO"), hall, e.badge, "#dfe4f7", "#2447b8", WHITE, "#3f63d1", patrol_car)
POST_OFFICE = Business("Post Office", ("SPECIAL", "DELIVERY"), inn, e.envelope, CREAM, RED, WHITE, "#e0a83f",
                       pillar_box)
MECHANIC = Business("Mechanic", ("MELD", "& SELL"), shed, e.spanner, GOLD, SLATE, WHITE, "#4a8fd8", tyres)
PUBLIC_BUILDINGS = {"police": POLICE, "postOffice": POST_OFFICE, "mechanic": MECHANIC}


def draw(business):
    sprite = Sprite(440, 450, origin=(220, 335))
    pick = random.Random(business.key)
    roof_top = business.shell(sprite, business)
    business.emblem(sprite.facing(*roof_top, EMBLEM_SCALE, tilt=pick.choice((-7, 0, 7))))
    business.clutter(sprite, 98, -62)
    if business is not POLICE:
        pick.choice((bush, litter_bin, chalkboard))(sprite, -84, 78)
        fan(sprite, -44, 92, pick.choice(SHIRTS), pick.randrange(4), pick.choice((None, RED, WHITE)))
    return sprite
