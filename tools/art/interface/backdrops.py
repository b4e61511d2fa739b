"""The streets behind the ladder's levels. A card shows their middle band, or all on a tall screen."""

from random import Random

from . import palette as c
from .drawing import box, disc, flat, folder, oval, polygon, rays, solid, stroke, tube

WIDTH, HEIGHT = 976, 560
GROUND = 376
ASPHALT = "#7b7398"


def band(top, bottom, colour, line=0):
    return flat(f"M-10 {top}H{WIDTH + 10}V{bottom}H-10Z", colour, line)


def sky(colour, light, sun_x):
    """A sky with a low sun or moon, and the far town against it."""
    random = Random(sun_x)
    towers = "".join(box(x, GROUND - random.randint(70, 170), 66, 200, 2) for x in range(-20, WIDTH, 62))
    return (band(0, HEIGHT, colour) + flat(rays(sun_x, 230, WIDTH, 16), c.lit(colour, 0.14))
            + flat(disc(sun_x, 230, 62), light) + flat(towers, c.shaded(colour, 0.3)))


def street():
    dashes = "".join(box(x, GROUND + 96, 70, 12, 6) for x in range(20, WIDTH, 130))
    return (band(GROUND, HEIGHT, ASPHALT) + band(GROUND, GROUND + 26, c.SILVER, 5)
            + flat(dashes, c.CREAM))


def flare(x, y):
    puffs = "".join(flat(disc(x + dx, y - dy, radius), colour, opacity=0.85) for dx, dy, radius, colour
                    in ((34, 128, 44, "#ffb0b8"), (8, 84, 34, c.PINK), (14, 48, 22, c.RED)))
    return puffs + tube(f"M{x} {y + 8}l8-24", c.RED, 9, 4) + flat(disc(x + 10, y - 24, 10), c.YELLOW)


def house(x, wall):
    windows = box(x + 16, 282, 34, 32, 3) + box(x + 72, 282, 34, 32, 3) + box(x + 16, 330, 40, 30, 3)
    return (solid(box(x + 84, 214, 20, 40, 2), c.BRONZE) + solid(box(x, 262, 122, GROUND - 262, 2), wall)
            + solid(polygon([(x - 4, 268), (x + 14, 232), (x + 108, 232), (x + 126, 268)]), c.NAVY)
            + flat(windows, c.YELLOW, 4) + flat(box(x + 74, 328, 30, 48, 3), c.RED, 4))


def floodlight(x):
    lamps = "".join(disc(x + dx, 180 + dy, 7) for dx in (-22, 0, 22) for dy in (-10, 10))
    return (flat(disc(x, 180, 70), c.WHITE, opacity=0.3) + tube(f"M{x} 200V{GROUND}", c.STEEL, 8, 4)
            + solid(box(x - 40, 154, 80, 52, 6), c.SLATE) + flat(lamps, c.WHITE))


def terraces():
    walls = (c.BRONZE, c.CREAM, c.WOOD, c.TEAL)
    row = "".join(house(x, walls[i % len(walls)]) for i, x in enumerate(range(0, WIDTH, 122)))
    return (sky("#ff9a5a", c.YELLOW, 760) + floodlight(96) + floodlight(890) + row + street()
            + flare(236, GROUND + 8) + flare(690, GROUND + 8))


def container(x, y, colour):
    ribs = "".join(f"M{x + dx} {y + 12}v30" for dx in range(18, 130, 18))
    return solid(box(x, y, 140, 54, 3), colour) + stroke(ribs, 4, c.shaded(colour, 0.35))


def crane(x):
    frame = f"M{x} {GROUND}V176M{x + 44} {GROUND}V176M{x - 50} 184h230M{x} 240l44 44-44 44"
    return (stroke(f"M{x + 150} 184v56", 4) + tube(frame, c.GOLD, 9, 4)
            + solid(box(x - 6, 190, 56, 38, 4), c.RED) + container(x + 80, 240, c.GREEN))


def docks():
    ship = (solid(box(520, 250, 96, 70, 5), c.WHITE) + solid(box(546, 214, 34, 38, 3), c.RED)
            + flat(box(532, 264, 72, 16, 4), c.ICE, 3)
            + solid(polygon([(340, 306), (650, 306), (624, 366), (380, 366)]), c.NAVY))
    stacks = ((-20, 1, c.RED), (124, 1, c.BLUE), (690, 1, c.ORANGE), (834, 1, c.PURPLE),
              (770, 2, c.RED), (860, 3, c.BLUE), (914, 2, c.GREEN))
    return (sky("#62c4f7", c.WHITE, 700) + band(336, GROUND, c.BLUE) + ship + crane(90)
            + "".join(container(x, GROUND - 54 * tier, colour) for x, tier, colour in stacks)
            + street() + flare(310, GROUND + 8))


def carriage(x):
    windows = "".join(box(x + dx, 214, 36, 24, 4) for dx in range(18, 220, 52))
    return (solid(box(x, 200, 228, 64, 12), c.RED) + flat(windows, c.YELLOW, 4)
            + stroke(f"M{x + 8} 250h212", 5, c.WHITE))


def railway():
    arches = "".join(f"M{x} {GROUND}v-30a58 50 0 0 1 116 0v30Z" for x in range(24, WIDTH, 162))
    fires = "".join(flat(oval(x, GROUND - 10, 44, 30), c.ORANGE, opacity=0.55) for x in (244, 730))
    return (sky("#5665dd", c.CREAM, 130) + "".join(carriage(x) for x in (290, 524, 758))
            + band(266, GROUND, c.BRONZE, 5) + band(264, 282, c.WOOD, 5) + flat(arches, c.DUSK, 5)
            + fires + street() + flare(236, GROUND + 8) + flare(722, GROUND + 8))


def pictures():
    return folder("fights", {"terraces": terraces(), "docks": docks(), "railway": railway()},
                  WIDTH, HEIGHT)
