"""The kerbed blocks that everything stands on, to be laid over plain asphalt."""

import random

from .isometric import CREAM, GOLD, Sprite, block, lit, project, shaded

LOT = 230
ROAD = 90
PITCH = LOT + ROAD
KERB = 7


def road_markings(sprite, half, asphalt, wear):
    """Marks the two roads in front of a block; the blocks behind it mark the other two."""
    road = sprite.floor(0, 0)
    for patch in (lit(asphalt, 0.08), shaded(asphalt, 0.1)):
        places = [place for along in range(-half, half, 60) for place in (
            (along + wear.uniform(0, 30), -half - wear.uniform(20, 84)), (half + wear.uniform(8, 66), along))]
        road.path("".join(block(*place, wear.uniform(8, 20), wear.uniform(6, 14)) for place in places), patch, line=0)
    middle = half + ROAD / 2
    lines = "".join(block(along, -middle - 5, 24, 4) + block(middle + 1, -along - 24, 4, 24)
                    for along in range(14 - half, half - 60, 42))
    zebras = "".join(block(half - 36, -across - 8, 28, 8) + block(across, 8 - half, 8, 28)
                     for across in range(half + 15, half + ROAD - 10, 15))
    road.path(lines + zebras, CREAM, line=0)


def lawn(sprite, half, grass, wear):
    inset = half - 17
    sprite.floor(0, 0).rect(-inset, -inset, 2 * inset, 2 * inset, grass, 14, line=2.5, stroke=shaded(grass, 0.35))
    tufts = (project(wear.uniform(10 - inset, inset - 10), wear.uniform(10 - inset, inset - 10)) for _ in range(34))
    data = "".join(f"M{u:.0f} {-v:.0f}l2 -4l2 6l2 -6l2 4" for u, v in tufts)
    sprite.facing(0, 0).stroke(data, shaded(grass, 0.2), 1.8)


def draw(kind, ground):
    """`kind` is "paved", "lawn" or "large", which is paved and covers four lots."""
    size = LOT + PITCH if kind == "large" else LOT
    half = size // 2
    sprite = Sprite(2 * (size + ROAD), size + ROAD, origin=(size + ROAD, half + 4))
    wear = random.Random(kind)
    road_markings(sprite, half, ground.asphalt, wear)

    gutter = sprite.floor(0, 0, -KERB)
    gutter.rect(-half - 6, -half - 6, size + 12, size + 12, None, 22, line=1.8, stroke=GOLD)
    gutter.rect(-half, -half, size, size, shaded(ground.paving, 0.34), 18, line=3.5)
    top = sprite.floor(0, 0)
    top.rect(-half, -half, size, size, ground.paving, 18)
    if kind == "lawn":
        lawn(sprite, half, ground.grass, wear)
        return sprite

    steps = range(12 - half, half - 30, 26)
    slabs = [block(u, v, 24, 24) for u in steps for v in steps]
    wear.shuffle(slabs)
    for i, tone in enumerate((shaded(ground.paving, 0.04), shaded(ground.paving, 0.09), lit(ground.paving, 0.4))):
        top.path("".join(slabs[i::3]), tone, line=0)
    return sprite
