"""Houses and landmarks. They have no sign and no emblem, so they never pass for a business."""

from functools import partial

from .isometric import (BLUE, BRICK, CREAM, GLASS, GOLD, GREEN, INK, LAMPLIGHT, RED, SHADOW, SLATE, STEEL, WATER,
                        WHITE, WOOD, around, shaded)
from .props import air_conditioner, barrels, bench, bush, chimney, palm, parasol_table, tree


def terrace(s, walls, tiles, graffiti):
    tree(s, -70, -88)
    s.shadow(-92, -60, 180, 96, 22)
    for i, (colour, door) in enumerate(zip(walls, (BLUE, RED, GREEN))):
        front, side = s.box(-92 + i * 60, -60, 0, 60, 96, 92, colour)
        front.bricks(colour)
        front.door(7, 17, 36, door)
        front.window(34, 14, 19, 22)
        for u in (8, 34):
            front.window(u, 57, 18, 21, LAMPLIGHT if (u + i) % 3 == 0 else GLASS)
    side.bricks(walls[-1])
    side.text(48, 44, graffiti, 28, WHITE, line=4)
    s.gable_roof(-92, -60, 92, 180, 96, 44, tiles, walls[-1], rows=4)
    for x in (-56, 30):
        chimney(s, x, -18, 128)
    for x in (-50, 10, 70):
        bush(s, x, 68)


def cottage(s, wall, tiles):
    tree(s, 66, -76, scale=0.9)
    s.floor(-34, 98).rect(0, 0, 26, 76, "#f0d9a8", line=0)
    s.shadow(-76, -64, 116, 88, 22)
    front, side = s.box(-76, -64, 0, 116, 88, 60, wall)
    front.door(45, 22, 40, GREEN)
    for surface, u in ((front, 10), (front, 82), (side, 32)):
        surface.window(u, 24, 24, 22, LAMPLIGHT)
        surface.flower_box(u, 10, 24)
    s.gable_roof(-76, -64, 60, 116, 88, 50, tiles, wall, rows=4).circle(44, 16, 9, GLASS)
    chimney(s, -60, -28, 102)
    fence = s.left(2, 88, 0)
    fence.stroke("M0 10h84" + "".join(f"M{u} 0v17" for u in range(0, 85, 12)), WHITE, 3.5, edge=3.5)
    bush(s, -70, 70)
    bush(s, 74, 20, GOLD)


def villa(s, wall):
    palm(s, 62, -74)
    s.shadow(-84, -80, 120, 84, 22)
    front, side = s.box(-84, -80, 0, 120, 84, 88, wall)
    front.door(49, 22, 40, BLUE)
    for surface, u, v in ((front, 12, 14), (front, 86, 14), (front, 12, 56), (front, 49, 56), (front, 86, 56),
                          (side, 30, 14), (side, 30, 56)):
        surface.rect(u - 9, v - 2, 40, 24, BLUE, line=1.6)
        surface.window(u + 2, v, 18, 20)
    s.gable_roof(-84, -80, 88, 120, 84, 28, "#e8703f", wall, rows=3)
    pool = s.floor(-4, 88)
    pool.rect(0, 0, 88, 60, WHITE, 8)
    pool.rect(6, 6, 76, 48, WATER, 5, line=1.6)
    parasol_table(s, -56, 66, GOLD)


def flats(s, wall, trim):
    s.shadow(-76, -76, 132, 112, 36)
    front, side = s.box(-76, -76, 0, 132, 112, 176, wall)
    for surface in (front, side):
        surface.rect(0, 0, surface.width, 42, shaded(wall, 0.2))
        for row, v in enumerate((58, 98, 138)):
            for column, u in enumerate(range(13, surface.width - 24, 40 if surface is front else 32)):
                surface.window(u, v, 24, 24, LAMPLIGHT if (row * 2 + column) % 4 == 0 else GLASS, panes=1)
    front.door(52, 28, 34, trim)
    for z in (48, 88, 128):
        rail, _ = s.box(-28, 36, z, 76, 10, 13, trim)
        rail.rect(10 + z % 48, -6, 16, 19, WHITE if z == 88 else RED, line=1.4)
    s.flat_roof(-76, -76, 176, 132, 112, CREAM, "#8d89b3")
    s.cylinder(-36, -40, 186, 16, 28, STEEL, hoops=2)
    air_conditioner(s, 8, -20, 186)
    bush(s, -60, 72)
    tree(s, 80, 30, scale=0.75)


def clock_tower(s):
    stone = "#ecd2a8"
    s.shadow(-84, -56, 150, 84, 26)
    nave, _ = s.box(-84, -56, 0, 100, 80, 66, stone)
    nave.bricks(stone)
    for u in (12, 42, 72):
        nave.path(f"M{u} 16 v26 q8 16 16 0 v-26z", "#8f7fe8")
    s.gable_roof(-84, -56, 66, 100, 80, 38, "#5f6fb8", stone, rows=3)
    walls = s.box(14, -44, 0, 58, 62, 160, stone)
    for wall in walls:
        wall.bricks(stone)
        wall.circle(30, 128, 19, WHITE, line=3.5)
        wall.stroke("M30 141 v-13 l9 -5", INK, 3)
    walls[0].path("M16 0 v30 q13 22 26 0 v-30z", WOOD)
    s.face(((8, 24, 160), (78, 24, 160), (43, -13, 240)), "#4fb5a0")
    s.face(((78, 24, 160), (78, -50, 160), (43, -13, 240)), shaded("#4fb5a0"))
    bench(s, -60, 56)
    bush(s, 66, 66)


def lighthouse(s):
    s.floor(14, 0).circle(0, 0, 52, SHADOW, line=0, opacity=0.22)
    s.cylinder(0, 0, 0, 46, 12, STEEL)
    for level in range(4):
        s.cylinder(0, 0, 12 + level * 36, 30 - level * 2.5, 36, WHITE if level % 2 else RED)
    s.cylinder(0, 0, 156, 30, 6, SLATE)
    view = s.facing(0, 0)
    view.circle(0, 180, 44, LAMPLIGHT, line=0, opacity=0.3)
    s.cylinder(0, 0, 162, 16, 30, LAMPLIGHT)
    top = s.facing(0, 0)
    top.path("M-28 192 q28 -18 56 0 l-28 34z", RED, line=3)
    top.path("M-18 -6 v22 q9 12 18 -3 v-22z", BLUE)
    bush(s, -62, 66)
    barrels(s, 78, 20)


def gasworks(s):
    s.floor(0, -8).circle(0, 0, 78, SHADOW, line=0, opacity=0.22)
    s.cylinder(-10, -10, 0, 68, 96, "#6fb0a8", hoops=3)
    s.floor(-10, -10, 96).circle(0, 0, 44, None, line=1.8)
    posts = sorted(around(10, 72, -10, -10, 0.2), key=sum)
    for x, y in posts:
        s.rod((x, y, 0 if x + y > -30 else 96), (x, y, 124), BRICK, 4)
    s.floor(-10, -10, 124).circle(0, 0, 72, None, line=7)
    s.floor(-10, -10, 124).circle(0, 0, 72, None, line=3.5, stroke=BRICK)
    barrels(s, 84, 76, RED)


# Each with the ground it stands on.
HOMES = {
    "terrace-brick": ("lawn", partial(terrace, walls=("#f7a65a", "#f5e0b0", "#f07f78"), tiles="#d9573f",
                                      graffiti="TTFC")),
    "terrace-pastel": ("lawn", partial(terrace, walls=("#8fd0e8", "#ffd96b", "#9fe3c8"), tiles="#8a6fc9",
                                       graffiti="1889")),
    "terrace-cream": ("lawn", partial(terrace, walls=(CREAM, "#ffd9dc", "#e3dcf7"), tiles="#5f6fa8", graffiti="1-0")),
    "terrace-carnival": ("paved", partial(terrace, walls=("#ff7aa8", "#4fd0c0", GOLD), tiles="#e8703f",
                                          graffiti="GOL!")),
    "cottage-red": ("lawn", partial(cottage, wall=CREAM, tiles="#d9573f")),
    "cottage-straw": ("lawn", partial(cottage, wall="#ffd9c4", tiles="#e0b050")),
    "villa-white": ("lawn", partial(villa, wall=WHITE)),
    "villa-ochre": ("lawn", partial(villa, wall="#f7c060")),
    "flats-brick": ("paved", partial(flats, wall="#c9704f", trim=GREEN)),
    "flats-blue": ("paved", partial(flats, wall="#8fb4dc", trim=GOLD)),
    "flats-coral": ("lawn", partial(flats, wall="#ffa08a", trim="#2fb5b0")),
    "flats-glass": ("lawn", partial(flats, wall="#e3e0f5", trim="#7f6fd8")),
    "clock-tower": ("lawn", clock_tower),
    "lighthouse": ("lawn", lighthouse),
    "gasworks": ("paved", gasworks),
}
