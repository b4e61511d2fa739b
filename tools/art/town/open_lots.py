"""Open lots: low enough to stand in front of a business without hiding it."""

from functools import partial

from . import emblems
from .isometric import (BLUE, BRICK, CREAM, GLASS, GOLD, GREEN, INK, LEAF, ORANGE, PAVING, PINK, RED, SLATE, STEEL,
                        TEAL, WATER, WHITE, WOOD, shaded)
from .props import (barrels, bench, bush, cones, crates, fan, football, palm, parasol_table, pine, puffs, tree)
from .vehicles import VEHICLES

FOAM = "#bdf0ff"
SAND = "#ffe39a"
STONE = "#e6dff0"

FLORA = {
    "oak": tree,
    "maple": partial(tree, colour="#f79a2e"),
    "cherry": partial(tree, colour="#ff9ec0"),
    "pine": pine,
    "palm": palm,
}


def square(s, plant):
    paths = s.floor(0, 0)
    paths.path("M-98 -14h196v28h-196z", PAVING, line=0)
    paths.path("M-14 -98h28v196h-28z", PAVING, line=0)
    paths.circle(0, 0, 62, PAVING, line=0)
    plant(s, -72, 66, scale=0.85)
    plant(s, 66, -72, scale=0.85)
    s.cylinder(0, 0, 0, 44, 12, STONE)
    water = s.floor(0, 0, 12)
    water.circle(0, 0, 36, WATER, line=1.8)
    water.circle(0, 0, 26, None, stroke=FOAM, line=2)
    s.cylinder(0, 0, 12, 12, 16, STONE)
    emblems.trophy(s.facing(0, 0, 28))
    fan(s, 74, 4, "#3a3f6e", 0, RED, torch=True)
    fan(s, 2, 80, RED, 1, WHITE)
    bush(s, 70, 70, GOLD)


def park(s, plant):
    pond = s.floor(10, 14)
    pond.rect(-56, -48, 112, 96, PAVING, 44, line=0)
    pond.rect(-48, -40, 96, 80, WATER, 38)
    pond.stroke("M-24 8 h20 M2 -12 h24 M6 20 h14", FOAM, 3)
    emblems.duck(s.facing(16, 24, 0, 0.24))
    bush(s, -72, -66)
    bench(s, -16, -72)
    plant(s, -70, 30, scale=0.9)
    plant(s, 68, -66, scale=0.9)
    bush(s, -50, 78, GOLD)
    fan(s, 80, 60, TEAL, 2)


def grove(s, plant):
    bush(s, -66, -66)
    for x, y, scale in ((10, -62, 0.95), (-62, 4, 1), (72, -40, 0.8), (-50, 70, 0.8), (20, 16, 1)):
        (tree if x == 10 else plant)(s, x, y, scale=scale)
    bush(s, 72, 44, GOLD)
    bush(s, 30, 78)


def car_park(s):
    bays = s.floor(-92, 92)
    bays.rect(0, 0, 184, 184, "#8b83a0", 8)
    bays.stroke("".join(f"M{u} 176 v-78" for u in range(8, 180, 56)), CREAM, 3)
    VEHICLES["teal"](s, -56, -46, "SW")
    VEHICLES["pie-van"](s, 56, -46, "SW")
    VEHICLES["pink"](s, -10, 46, "SE")
    cones(s, 72, 70)


def kickabout(s):
    pitch = s.floor(-92, 92)
    pitch.rect(0, 0, 184, 184, "#e8794a")
    pitch.rect(12, 22, 160, 140, "#35a8a0", stroke=WHITE, line=2.5)
    pitch.path("M92 22 V162 M12 62 h30 v60 h-30 M172 62 h-30 v60 h30", None, stroke=WHITE, line=2.5)
    pitch.circle(92, 92, 22, None, stroke=WHITE, line=2.5)
    for x in (-80, 80):
        for start, end in (((x, -24, 0), (x, -24, 32)), ((x, 24, 0), (x, 24, 32)), ((x, -24, 32), (x, 24, 32))):
            s.rod(start, end, WHITE)
    fan(s, -34, 4, BLUE, 1)
    fan(s, 26, -26, RED, 0, GOLD)
    football(s.facing(16, 20, 0, 0.5), 0, 14, 15)


def tennis(s):
    court = s.floor(-84, 66)
    court.rect(0, 0, 168, 132, "#4f8fd8", 4)
    court.stroke("M12 16h144v100h-144z M48 16v100 M120 16v100 M48 66h72", WHITE, 2.5)
    fan(s, -56, 10, WHITE, 1)
    net = s.right(0, 56, 0)
    net.rect(0, 2, 112, 18, WHITE, line=0, opacity=0.5)
    net.stroke("M0 0v21h112v-21", WHITE, 3, edge=3)
    fan(s, 58, -14, PINK, 0, WHITE)
    s.facing(20, 10, 34).circle(0, 0, 4, "#d5ee54", line=1.6)
    bush(s, -40, 86)
    bush(s, 40, 86, GOLD)


def market(s):
    for x, y, colour, goods in ((-84, -76, RED, GOLD), (8, -76, BLUE, RED), (-70, 22, GREEN, ORANGE)):
        s.shadow(x, y, 70, 34, 10)
        s.box(x, y, 0, 70, 34, 20, WOOD)
        heap = s.left(x, y + 26, 20)
        for u in range(9, 66, 13):
            heap.circle(u, 4, 6, goods if u % 2 else LEAF, line=1.6)
        for post in (1, 69):
            s.rod((x + post, y + 33, 20), (x + post, y + 33, 52), CREAM, 2)
        s.awning(x - 3, y - 4, 68, 76, (colour, WHITE), reach=38, stripes=6)
    fan(s, 34, -6, GOLD, 3)
    crates(s, 78, 30)
    fan(s, 36, 70, BLUE, 0, WHITE)


def basin(s):
    """Water sunk behind a quay wall."""
    s.floor(-96, 96).rect(0, 0, 192, 192, shaded(STEEL), 6, line=3)
    water = s.floor(-82, 96)
    water.rect(0, 0, 178, 178, WATER, 4, line=1.6)
    water.stroke("M14 24h24M60 12h30M130 30h26M24 150h22M120 160h30M150 90h18", FOAM, 3)


def hull(s, x, y, length, beam, colour):
    plan = f"M0 0 h{length * 0.7:g} l{length * 0.3:g} {beam / 2:g} l{-length * 0.3:g} {beam / 2:g} H0z"
    s.floor(x, y, 0).path(plan, INK, line=6)
    for z in (1, 5, 9):
        s.floor(x, y, z).path(plan, colour, line=3, stroke=colour)
    s.floor(x, y, 14).path(plan, "#f0cf96", line=3)


def dock(s):
    basin(s)
    hull(s, -66, 34, 150, 54, RED)
    for wall in s.box(-58, -12, 14, 44, 38, 34, WHITE):
        wall.rect(5, 16, wall.width - 10, 12, GLASS, 2, line=1.6)
    s.cylinder(-38, 6, 48, 7, 20, GOLD, top=INK, hoops=1)
    crates(s, 16, 26)
    barrels(s, -100, 84)


def marina(s):
    basin(s)
    for x, y, colour in ((-50, -26, RED), (-10, 70, GOLD)):
        if y > 0:
            s.box(-84, -4, 0, 130, 20, 6, WOOD)
            fan(s, 20, 2, WHITE, 1, BLUE)
        hull(s, x, y, 88, 30, WHITE)
        sail = s.left(x + 44, y - 15, 14)
        sail.path("M-3 10 h-36 l36 62z", WHITE, line=2.8)
        sail.path("M3 10 h28 l-28 52z", colour, line=2.8)
        sail.stroke("M0 0 v76", WOOD, 3, edge=3)


def containers(s):
    s.shadow(-84, -80, 150, 130, 10)
    for x, y, z, colour in ((-84, -80, 0, BLUE), (-84, -80, 36, ORANGE), (-60, -32, 0, GREEN), (-80, 30, 0, RED)):
        for wall in s.box(x, y, z, 112, 40, 36, colour):
            wall.ribs(colour)
    barrels(s, 78, -40, BLUE)
    fan(s, 70, 60, ORANGE, 2, GOLD)


def building_site(s):
    s.floor(-92, 92).rect(0, 0, 184, 184, "#c99a66", 10)
    for size in ((-76, -76, 0, 120, 10, 48), (-76, -66, 0, 10, 80, 34)):
        for wall in s.box(*size, BRICK):
            wall.bricks(BRICK)
    s.facing(56, -30).path("M-34 0 q22 44 36 34 q14 0 32 -34 q-34 -16 -68 0z", SAND, line=3)
    s.box(-34, 14, 0, 56, 38, 12, SLATE)
    cab, _ = s.box(-30, 17, 12, 42, 32, 34, GOLD)
    cab.rect(14, 13, 22, 16, GLASS, 2)
    arm = s.left(12, 34, 20)
    arm.stroke("M0 0 l30 42 l28 -30", GOLD, 7, edge=5)
    arm.path("M50 16 h18 q2 -24 -24 -22z", SLATE)
    cones(s, -60, 88)
    fan(s, 50, 76, ORANGE, 1, GOLD)


def allotments(s):
    s.shadow(-84, -84, 44, 40, 10)
    front, _ = s.box(-84, -84, 0, 44, 40, 38, TEAL)
    front.door(14, 16, 28, WOOD)
    s.gable_roof(-84, -84, 38, 44, 40, 18, RED, TEAL, rows=2)
    for x, y, length, crop in ((-16, -50, 100, RED), (-84, 14, 168, LEAF), (-84, 76, 124, ORANGE)):
        s.floor(x, y).rect(0, 0, length, 40, "#96562f", 6)
        for along in range(16, length - 6, 24):
            puffs(s.facing(x + along, y - 18), ((0, 7, 10),), crop, 4)
    fan(s, 70, 62, BLUE, 0, GOLD)


def pasture(s):
    rails = "M0 9h176M0 19h176" + "".join(f"M{u} 0v25" for u in range(0, 177, 44))
    s.left(-88, -88, 0).stroke(rails, WOOD, 3.5, edge=3.5)
    s.right(-88, 88, 0).stroke(rails, WOOD, 3.5, edge=3.5)
    s.cylinder(-52, -52, 0, 18, 26, GOLD, hoops=2)
    for x, y in ((36, -44), (-36, 34), (44, 40)):
        sheep = s.facing(x, y)
        sheep.stroke("M-9 0v10M9 0v10", INK, 4)
        puffs(sheep, ((-9, 17, 10), (9, 17, 10), (0, 22, 10)), WHITE, 5)
        sheep.oval(-20, 22, 7, 8, SLATE)
        sheep.dots(((-22, 24),), 1.6, WHITE)
        sheep.stroke("M-14 28 q3 -9 -3 -18", RED, 4)


def statue(s):
    s.floor(0, 0).circle(0, 0, 74, LEAF, line=2.5)
    s.floor(0, 0).dots([(x, -y) for x, y in ((-50, 34), (-30, 52), (0, 60), (30, 52), (52, 30), (60, 0), (52, -30))],
                       6, PINK)
    s.box(-26, -26, 0, 52, 52, 10, STONE)
    s.box(-18, -18, 10, 36, 36, 26, STONE)
    emblems.boot(s.facing(0, 0, 34, 0.7))
    bench(s, -84, 72)
    fan(s, 84, -50, BLUE, 3, WHITE)
    fan(s, 84, 30, RED, 0, RED, torch=True)


def beach(s):
    shore = s.floor(-96, 96)
    shore.rect(0, 0, 192, 192, SAND, 12)
    shore.path("M0 12 q0 -12 12 -12 h168 q12 0 12 12 v86 q-36 -30 -72 -16 t-60 -14 t-60 -8z", WATER)
    shore.stroke("M6 54 q30 -10 54 8 t60 14 t66 12 M30 22h26 M110 36h34", WHITE, 4)
    for u, colour in ((64, RED), (104, BLUE)):
        shore.rect(u, 108, 24, 50, colour, 2, line=1.6)
    palm(s, -72, -50, scale=0.9)
    parasol_table(s, 66, -60, PINK)
    fan(s, -56, 10, TEAL, 1)
    football(s.facing(40, 56, 0, 0.6), 0, 10, 15)


def lido(s):
    pool = s.floor(-84, 84)
    pool.rect(0, 0, 168, 118, WHITE, 10)
    pool.rect(8, 8, 152, 102, WATER, 6, line=1.8)
    pool.stroke("M14 42h140M14 76h140", FOAM, 3)
    pool.circle(110, 56, 15, None, line=13)
    pool.circle(110, 56, 15, None, line=8, stroke=PINK)
    parasol_table(s, -50, -70, RED)
    parasol_table(s, 50, -70, GOLD)
    s.box(-96, 14, 8, 52, 18, 4, CREAM)
    fan(s, -74, 10, RED, 2)


# Each with the ground it stands on.
OPEN_LOTS = {
    "car-park": ("paved", car_park),
    "kickabout": ("paved", kickabout),
    "tennis": ("lawn", tennis),
    "market": ("paved", market),
    "dock": ("paved", dock),
    "marina": ("paved", marina),
    "containers": ("paved", containers),
    "building-site": ("paved", building_site),
    "allotments": ("lawn", allotments),
    "pasture": ("lawn", pasture),
    "statue": ("paved", statue),
    "beach": ("paved", beach),
    "lido": ("paved", lido),
    **{f"{draw.__name__}-{flora}": ("lawn", partial(draw, plant=plant))
       for draw in (square, park, grove) for flora, plant in FLORA.items()},
}
