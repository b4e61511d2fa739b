"""The kinds of house that a business can move into.

A shell draws walls, roof and sign in the business's colours on a lot centred on the origin, and
returns the point of its roof on which the emblem stands.
"""

from .isometric import (BRICK, CREAM, GLASS, GOLD, INK, LAMPLIGHT, RED, SLATE, STEEL, WHITE, WOOD, block, lit,
                        shaded)
from .props import SKINS, air_conditioner, chimney

DARK_ROOM = "#33284a"


def fascia(s, business, x, y, z, width, height=32):
    board, _ = s.box(x, y, z, width, 6, height, business.trim)
    board.sign(0, 0, width, height, business.sign, business.trim, business.letters)


def poster(wall, business, u, v, width, height):
    """The two-line slogan on the side wall."""
    wall.rect(u, v, width, height, DARK_ROOM, 3, stroke=CREAM, line=3)
    for line, rise, colour in zip(business.slogan, (0.55, 0.16), (WHITE, LAMPLIGHT)):
        wall.fitted_text(u + width / 2, v + height * rise, line, height * 0.42, width - 10, colour)


def inn(s, business):
    """Two storeys of brick under a tiled roof, with a painted shop front."""
    s.shadow(-88, -85, 160, 125, 36)
    front, side = s.box(-88, -85, 0, 160, 125, 138, business.wall)
    for wall in (front, side):
        wall.bricks(business.wall)
        wall.rect(0, 0, wall.width, 62, lit(business.trim, 0.12))
        wall.rect(0, 0, wall.width, 9, shaded(business.trim))
    for u in (11, 105):
        front.window(u, 19, 44, 30, LAMPLIGHT, GOLD, 3)
    front.door(67, 26, 50, RED, GOLD)
    for u in (16, 67, 118):
        front.window(u, 103, 26, 23, LAMPLIGHT if u == 67 else GLASS)
    poster(side, business, 14, 14, 98, 42)
    for u in (18, 74):
        side.window(u + 3, 92, 28, 30)
        side.flower_box(u, 78, 34)
    fascia(s, business, -91, 40, 57, 166)
    gable = s.gable_roof(-88, -85, 138, 160, 125, 52, business.roof, business.wall)
    gable.circle(62, 18, 12, CREAM)
    gable.circle(62, 18, 7.5, LAMPLIGHT, line=1.4)
    chimney(s, -74, -30, 184)
    return 14, 4, 164


def shop(s, business):
    """A flat-roofed shop with a wide window under a striped awning."""
    s.shadow(-88, -85, 162, 125, 34)
    front, side = s.box(-88, -85, 0, 162, 125, 118, business.wall)
    for wall in (front, side):
        wall.bricks(business.wall)
        wall.rect(0, 0, wall.width, 10, shaded(business.wall, 0.5))
    front.window(12, 17, 92, 38, panes=3)
    front.door(120, 28, 54, business.trim)
    poster(side, business, 12, 18, 101, 46)
    for u in (20, 78):
        side.window(u, 82, 28, 24, LAMPLIGHT if u == 20 else GLASS)
    s.awning(-85, 40, 76, 112, (business.trim, WHITE))
    s.flat_roof(-88, -85, 118, 162, 125, CREAM, business.roof)
    air_conditioner(s, -74, -6, 128)
    fascia(s, business, -92, 42, 82, 170, 38)
    return 2, -26, 128


def kiosk(s, business):
    """A low stall with a serving hatch and its sign on the roof's edge."""
    s.shadow(-78, -70, 146, 100, 28)
    front, side = s.box(-78, -70, 0, 146, 100, 90, business.wall)
    for wall in (front, side):
        wall.rect(0, 0, wall.width, 26, WHITE, line=1.2)
        wall.path("".join(block(u, 0, 10, 26) for u in range(0, wall.width - 9, 20)), business.trim, line=1.2)
    front.rect(12, 28, 122, 46, "#5c2f33", 3)
    front.rect(60, 28, 26, 12, WHITE, 5)
    front.circle(73, 46, 9, SKINS[len(business.sign) % 4])
    poster(side, business, 8, 36, 84, 42)
    s.box(-70, 30, 24, 130, 13, 5, WOOD)
    for x, colour in ((-58, RED), (-46, GOLD), (46, WHITE)):
        s.cylinder(x, 37, 29, 3, 11, colour)
    s.awning(-80, 30, 86, 150, (business.trim, WHITE), reach=20, stripes=9)
    s.flat_roof(-78, -70, 90, 146, 100, business.trim, business.roof)
    fascia(s, business, -82, 28, 92, 154, 34)
    return -2, -34, 112


def shed(s, business):
    """A corrugated workshop with two roller doors, one of them half open."""
    s.shadow(-90, -88, 170, 120, 30)
    front, side = s.box(-90, -88, 0, 170, 120, 106, business.wall)
    for wall in (front, side):
        wall.ribs(business.wall)
    for u, opening in ((10, 0), (92, 40)):
        front.rect(u - 3, 0, 74, 66, GOLD)
        front.rect(u + 1, 0, 66, 63, DARK_ROOM)
        front.path("".join(block(u + 1, v, 66, 7.5) for v in range(opening, 60, 8)), "#e6e9f5", line=1.3)
    front.dots(((116, 28), (125, 28), (140, 20), (149, 20)), 2.6, LAMPLIGHT)
    poster(side, business, 12, 40, 96, 46)
    s.flat_roof(-90, -88, 106, 170, 120, business.trim, business.roof)
    air_conditioner(s, -78, -12, 116)
    s.cylinder(62, -72, 116, 7, 34, STEEL, top=INK, hoops=2)
    fascia(s, business, -86, 34, 70, 162, 36)
    return 0, -26, 116


def club(s, business):
    """A night spot with neon bands, a red carpet and a sign ringed with bulbs."""
    s.shadow(-86, -86, 158, 128, 36)
    s.floor(-24, 104).rect(0, 0, 36, 64, RED, line=1.8)
    front, side = s.box(-86, -86, 0, 158, 128, 128, business.wall)
    for wall in (front, side):
        wall.rect(0, 0, wall.width, 12, shaded(business.wall, 0.5))
        wall.stroke(f"M3 120 H{wall.width - 3}", business.letters, 3.5)
    for u in (28, 130):
        front.circle(u, 38, 17, GOLD)
        front.circle(u, 38, 12.5, lit(business.roof, 0.4), line=1.5)
    front.path("M58 0 v38 q0 22 22 22 q22 0 22 -22 v-38z", GOLD)
    front.path("M64 0 v37 q0 17 16 17 q16 0 16 -17 v-37z M80 0 v54", DARK_ROOM, line=1.6)
    poster(side, business, 12, 22, 104, 48)
    side.stroke("M14 88 l14 18 l14 -18 l14 18 l14 -18 l14 18 l14 -18 l14 18", lit(business.roof, 0.5), 4, edge=3)
    s.flat_roof(-86, -86, 128, 158, 128, business.trim, business.roof)
    board, _ = s.box(-90, 42, 68, 166, 10, 52, GOLD)
    board.sign(6, 8, 154, 36, business.sign, business.trim, business.letters)
    board.dots([(u, v) for u in range(8, 164, 15) for v in (4, 48)], 2.6, WHITE)
    s.cylinder(-8, -22, 138, 24, 8, GOLD)
    return -8, -22, 146


def hall(s, business):
    """A respectable front of steps and columns."""
    s.shadow(-90, -86, 166, 134, 34)
    s.box(-94, -90, 0, 174, 150, 7, "#e6dff0")
    front, side = s.box(-88, -86, 7, 160, 112, 112, business.wall)
    for wall in (front, side):
        wall.bricks(business.wall)
    front.door(56, 30, 54, business.trim)
    for u in (12, 108):
        front.window(u, 22, 24, 36, LAMPLIGHT)
    poster(side, business, 10, 16, 92, 44)
    for u in (16, 70):
        side.window(u, 76, 26, 24)
    for x in (-80, -34, 22, 66):
        s.cylinder(x, 42, 7, 6, 78, WHITE)
    board, _ = s.box(-92, 26, 85, 168, 24, 36, CREAM)
    board.sign(2, 1, 164, 34, business.sign, business.trim, business.letters)
    s.flat_roof(-88, -86, 119, 160, 134, CREAM, business.roof)
    s.box(-44, -56, 129, 72, 66, 12, business.wall)
    return -6, -20, 141


def works(s, business):
    """A back-street factory with boarded windows and a tall stack."""
    s.shadow(-90, -84, 166, 122, 32)
    front, side = s.box(-90, -84, 0, 166, 122, 108, business.wall)
    for wall in (front, side):
        wall.bricks(business.wall)
    for u in (12, 112):
        front.window(u, 22, 42, 32, LAMPLIGHT)
        front.stroke(f"M{u - 3} 28 l48 16 M{u - 3} 48 l48 -14", WOOD, 6, edge=3.5)
    front.rect(66, 0, 34, 56, SLATE, 2)
    front.rect(73, 38, 20, 8, INK, line=0)
    front.dots(((79, 42), (87, 42)), 2.2, WHITE)
    poster(side, business, 12, 34, 98, 46)
    fascia(s, business, -88, 38, 64, 162, 34)
    gable = s.gable_roof(-90, -84, 108, 166, 122, 40, business.roof, business.wall, rows=4)
    gable.rect(48, 6, 26, 14, DARK_ROOM, 2)
    s.cylinder(-68, -22, 140, 11, 62, BRICK, top=INK, hoops=3)
    return 14, 0, 130
