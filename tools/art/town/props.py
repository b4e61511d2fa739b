"""Greenery, people and street clutter. Each draws itself at a place on a larger sprite."""

import math

from .isometric import (BRICK, CREAM, GOLD, INK, LAMPLIGHT, LEAF, ORANGE, RED, SHADOW, SLATE, STEEL, WHITE, WOOD,
                        around, lit, outline, shaded)

SKINS = ("#ffc79a", "#c98552", "#f2ac7c", "#8f5636")


def puffs(view, blobs, colour, line=7):
    """Overlapping circles under one outline, lit from the upper left."""
    if line:
        for u, v, radius in blobs:
            view.circle(u, v, radius, INK, line=line)
    for u, v, radius in blobs:
        view.circle(u, v, radius, shaded(colour, 0.25), line=0)
    for u, v, radius in blobs:
        view.circle(u - radius * 0.12, v + radius * 0.16, radius * 0.8, colour, line=0)
        view.circle(u - radius * 0.3, v + radius * 0.42, radius * 0.36, lit(colour, 0.36), line=0)


def tree(sprite, x, y, colour=LEAF, scale=1):
    sprite.floor(x + 9, y).circle(0, 0, 24 * scale, SHADOW, line=0, opacity=0.22)
    view = sprite.facing(x, y, 0, scale)
    view.path("M-9 -2 Q-4 12 -5 40 H5 Q4 12 9 -2 Q0 -7 -9 -2z", "#96562f", line=3.5)
    puffs(view, ((0, 82, 22), (-20, 64, 19), (21, 64, 19), (-13, 46, 17), (13, 46, 17), (0, 62, 19)), colour)


def bush(sprite, x, y, blossom="#ff8fb3"):
    view = sprite.facing(x, y)
    puffs(view, ((0, 15, 12), (-12, 7, 10), (12, 7, 10)), LEAF, 6)
    for u, v in ((-11, 9), (2, 18), (11, 6), (-1, 7)):
        view.circle(u, v, 2.6, blossom, line=0)


def flare(sprite, x, y, z, scale=1):
    view = sprite.facing(x, y, z, scale)
    for u, v, radius, colour, opacity in ((36, 74, 19, "#ffc2c2", 0.55), (20, 62, 17, "#ff9aa0", 0.7),
                                          (19, 43, 14, "#ff7480", 0.85), (8, 32, 12, "#ff5560", 0.9),
                                          (3, 18, 9, "#ff3b3b", 1)):
        view.circle(u, v, radius, colour, line=0, opacity=opacity)
        view.circle(u - radius * 0.3, v + radius * 0.3, radius * 0.5, lit(colour), line=0, opacity=opacity)
    view.circle(0, 8, 15, GOLD, line=0, opacity=0.4)
    view.rect(-2.5, -8, 5, 13, RED, 1, line=1.8)
    view.path("M0 3 q-9 5 -3 12 l2 -2 l2 9 q10 -13 -1 -19z", "#fff3a8", line=0)


def fan(sprite, x, y, shirt=RED, skin=0, hat=None, torch=False):
    sprite.floor(x + 2, y).circle(0, 0, 10, SHADOW, line=0, opacity=0.25)
    view = sprite.facing(x, y)
    for u in (-7, 1):
        view.rect(u, 0, 6, 14, "#34407e", 2)
    view.rect(-14, 13, 7, 15, shirt, 3)
    view.rect(8, 25 if torch else 13, 7, 17 if torch else 15, shirt, 3)
    view.rect(-10, 11, 20, 20, shirt, 6, line=2.6)
    view.rect(-7, 15, 5, 14, WHITE, line=0)
    view.rect(-7, 19, 5, 3, GOLD, line=0)
    view.circle(0, 38, 10, SKINS[skin], line=2.6)
    if hat:
        view.path("M-11 41 q1 10 11 10 q10 0 11 -10z", hat)
    for u in (-4, 3):
        view.circle(u, 37, 1.5, INK, line=0)
    if torch:
        flare(sprite, x + 7, y - 7, 48)


def lamp(sprite, x, y):
    view = sprite.facing(x, y)
    view.circle(0, 74, 19, LAMPLIGHT, line=0, opacity=0.3)
    view.rect(-2.5, 0, 5, 66, "#2f6b68")
    view.rect(-5, -2, 10, 13, "#2f6b68", 2)
    view.path("M-5 65 h10 l4 16 h-18z", LAMPLIGHT)
    view.path("M-11 81 h22 l-11 9z", "#2f6b68")


def bench(sprite, x, y):
    for leg in (2, 34):
        sprite.box(x + leg, y, 0, 4, 12, 9, SLATE)
    sprite.box(x, y, 9, 40, 14, 3, WOOD)
    sprite.box(x, y - 2, 15, 40, 3, 10, WOOD)


def chimney(sprite, x, y, z, colour=BRICK):
    sprite.box(x, y, z, 22, 16, 30, colour)
    sprite.box(x - 2, y - 2, z + 30, 26, 20, 5, CREAM)
    for offset in (5, 17):
        sprite.cylinder(x + offset, y + 8, z + 35, 3.2, 9, "#f08a4b", top=INK)


def air_conditioner(sprite, x, y, z):
    front, _ = sprite.box(x, y, z, 28, 24, 15, STEEL)
    for v in (4, 9):
        front.rect(4, v, 20, 1.8, INK, line=0)
    sprite.floor(x + 14, y + 12, z + 15).circle(0, 0, 8, SLATE, line=1.6)


def parasol_table(sprite, x, y, colour):
    sprite.cylinder(x, y, 0, 3, 14, shaded(WOOD))
    sprite.cylinder(x, y, 14, 13, 3, WOOD)
    view = sprite.facing(x, y)
    view.rect(-1.5, 17, 3, 30, CREAM, line=1.6)
    view.path("M-33 46 Q-22 68 0 71 Q22 68 33 46 Q0 32 -33 46z", colour, line=3.4)
    view.path("M-12 40 Q-9 60 0 71 Q9 60 12 40 Q0 38 -12 40z", WHITE, line=1.5)


def football(view, u, v, radius):
    view.circle(u, v, radius, WHITE, line=3.5)
    patches = outline(around(5, radius * 0.4, u, v))
    for i, centre in enumerate(around(5, radius * 0.8, u, v)):
        patches += outline(around(5, radius * 0.26, *centre, turn=i * math.tau / 5 + math.pi))
    view.path(patches, INK, line=0)


def pine(sprite, x, y, colour="#2f9c62", scale=1):
    sprite.floor(x + 9, y).circle(0, 0, 22 * scale, SHADOW, line=0, opacity=0.22)
    view = sprite.facing(x, y, 0, scale)
    view.rect(-5, -2, 10, 22, "#96562f", 2, line=3)
    for v, half in ((16, 33), (42, 26), (66, 18)):
        view.path(f"M{-half} {v} Q0 {v - 12} {half} {v} L0 {v + 44}z", colour, line=3.5)
        view.path(f"M4 {v - 4} L{half - 4} {v + 1} L0 {v + 40}z", shaded(colour), line=0)


def palm(sprite, x, y, colour=LEAF, scale=1):
    sprite.floor(x + 9, y).circle(0, 0, 20 * scale, SHADOW, line=0, opacity=0.22)
    view = sprite.facing(x, y, 0, scale)
    view.stroke("M-4 0 Q-6 44 4 78", WOOD, 9, edge=6)
    for u, v in ((-40, -20), (40, -20), (-40, 8), (40, 8), (-16, 28), (20, 26)):
        view.path(f"M4 78 q{u * 0.5:g} {v * 0.5 + 24:g} {u} {v} q{-u * 0.5:g} {-v * 0.3 - 2:g} {-u} {-v}z",
                  colour if u < 0 else shaded(colour, 0.15), line=3)
    for u in (-1, 9):
        view.circle(u, 75, 5, "#7a3a26")


def barrels(sprite, x, y, colour=WOOD):
    for offset in (-26, 0):
        sprite.cylinder(x, y + offset, 0, 10, 25, colour, hoops=2)


def crates(sprite, x, y):
    for offset, z in ((-26, 0), (0, 0), (-14, 22)):
        for wall in sprite.box(x - 11, y + offset - 11, z, 22, 22, 22, "#e0a45a"):
            wall.stroke("M3 3h16v16h-16zl16 16", shaded(WOOD), 1.8)


def tyres(sprite, x, y):
    for z in (0, 9, 18):
        sprite.cylinder(x, y, z, 12, 8, "#4d4563")
    sprite.floor(x, y, 26).circle(0, 0, 6, INK, line=0)


def litter_bin(sprite, x, y):
    sprite.cylinder(x, y, 0, 9, 22, "#2f8b78", hoops=1)


def cones(sprite, x, y):
    for offset in (-24, 0):
        view = sprite.facing(x, y + offset)
        view.path("M-11 0 h22 l-4 4 l-5 20 h-4 l-5 -20z", ORANGE)
        view.rect(-4, 10, 8, 5, WHITE, line=0)


def parasol(sprite, x, y):
    parasol_table(sprite, x, y, RED)


def chalkboard(sprite, x, y):
    board = sprite.left(x - 12, y, 0)
    board.rect(0, 0, 24, 32, WOOD, 2)
    board.rect(3, 7, 18, 22, "#33284a", line=0)
    board.stroke("M6 24h12M6 18h8M6 12h11", WHITE, 1.8)


def velvet_rope(sprite, x, y):
    sprite.rod((x, y - 34, 15), (x, y, 15), RED)
    for offset in (-34, 0):
        sprite.rod((x, y + offset, 0), (x, y + offset, 22), GOLD, 4)
