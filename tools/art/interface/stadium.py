"""The stadium of club fights, seen from above, and the stands that the clubs fight over."""

import math
import random

from .drawing import Picture, box, disc, faded, flat, oval, polygon, solid, stroke
from .palette import (BLUE, BROWN, CREAM, DUSK, GOLD, GREEN, INK, NAVY, RED, SILVER, SKIN, SLATE,
                      STEEL, WHITE, WOOD, YELLOW, lit, shaded)

WIDTH, HEIGHT = 1060, 1216
CORNER = 380  # the radius of the outer wall
TIERS = (52, 88, 124, 160)  # how far inside the wall each row of seats lies
SHIRTS = (RED, BLUE, GOLD, CREAM, STEEL, NAVY)
SKINS = (SKIN, SKIN, WOOD, BROWN)


def ring(inset):
    return box(inset, inset, WIDTH - 2 * inset, HEIGHT - 2 * inset, CORNER - inset)


def around(inset, spacing):
    """Evenly spaced points on a ring, one quarter mirrored into the other three."""
    radius = CORNER - inset
    across, down, bend = WIDTH / 2 - CORNER, HEIGHT / 2 - CORNER, radius * math.pi / 2
    count = round((across + bend + down) / spacing)
    for step in range(count):
        way = (step + 0.5) * (across + bend + down) / count
        angle = min(max(way - across, 0), bend) / radius
        x = min(way, across) + radius * math.sin(angle)
        y = down + radius * math.cos(angle) - max(way - across - bend, 0)
        for right, below in ((1, 1), (1, -1), (-1, 1), (-1, -1)):
            yield WIDTH / 2 + right * x, HEIGHT / 2 + below * y


def fan(chance, x, y, size, shirts=SHIRTS):
    return (flat(oval(x, y + size, size * 1.25, size), chance.choice(shirts), size * 0.35)
            + flat(disc(x, y - size * 0.2, size * 0.9), chance.choice(SKINS), size * 0.35))


def pitch():
    left, top, width, height = 250, 236, 560, 744
    x, y, band = WIDTH / 2, HEIGHT / 2, height / 12
    mown = "".join(box(left, top + i * band, width, band, 0) for i in range(0, 12, 2))
    lines = (box(left, top, width, height, 0) + f"M{left} {y}h{width}" + disc(x, y, 120)
             + box(x - 160, top, 320, 110, 0) + box(x - 160, top + height - 110, 320, 110, 0))
    return (flat(ring(190), shaded(GREEN, 0.25), 8)
            + flat(box(left, top, width, height, 0), GREEN) + flat(mown, lit(GREEN, 0.18))
            + faded(stroke(lines, 6, WHITE), 0.8))


def bowl():
    chance = random.Random(11)
    seats = "".join(flat(ring(inset - 18), SLATE if row % 2 else DUSK, 3)
                    for row, inset in enumerate(TIERS))
    crowd = "".join(fan(chance, x, y, 8) for inset in TIERS for x, y in around(inset, 30)
                    if chance.random() < 0.8)
    lamps = "".join(flat(disc(x, y, 6), YELLOW, 3) for x, y in around(20, 56))
    dusk = flat(ring(34), DUSK, opacity=0.4)  # so that the stands stand out from the crowd
    return (flat(ring(6), NAVY, 10) + lamps + seats + crowd + dusk
            + flat(ring(178), WHITE, 6) + pitch())


def stand():
    """White, to be tinted in a club's colour."""
    rows = "".join(flat(box(16 - 3 * row, 62 + 24 * row, 168 + 6 * row, 26, 4), WHITE, 4)
                   for row in range(3))
    stripes = "".join(polygon([(32 + 28 * i, 14), (46 + 28 * i, 14), (27 + 36 * i, 46),
                               (9 + 36 * i, 46)]) for i in range(1, 5))
    roof = polygon([(26, 12), (174, 12), (195, 48), (5, 48)])
    return (flat(box(20, 40, 160, 60, 4), "#8c8c9c", 6) + rows
            + solid(box(5, 118, 190, 27, 8), WHITE, 6)
            + flat(roof, WHITE) + flat(stripes, INK, opacity=0.14) + stroke(roof, 6))


def stand_crowd():
    chance = random.Random(4)
    return "".join(fan(chance, 100 + 23 * (seat - (5 + row % 2) / 2), 64 + 20 * row, 8,
                       (CREAM, SILVER, WHITE))
                   for row in range(3) for seat in range(6 + row % 2))


def flag():
    return (stroke("M16 10V94", 11)
            + solid("M18 12C40 0 56 26 92 12L80 36L92 58C56 72 40 46 18 58Z", WHITE, 8))


def pictures():
    return {
        "stadium/bowl": Picture(bowl(), WIDTH, HEIGHT),
        "stadium/stand": Picture(stand(), 200, 150),
        "stadium/stand-crowd": Picture(stand_crowd(), 200, 150),
        "stadium/flag": Picture(flag()),
    }
