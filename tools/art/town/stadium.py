"""A county's stadium: a bowl of stands on four lots, in its club's colours."""

import math
import random

from .isometric import (BLUE, BRICK, CREAM, GOLD, INK, LAMPLIGHT, NAVY, SHADOW, SLATE, STEEL, WHITE, Sprite, project,
                        shaded)
from .props import SKINS, fan, flare, football

SEGMENTS = 56
TIERS = 5
TREAD = 15
RISER = 16
HEIGHT = TIERS * RISER
RIM = TIERS * TREAD
OUTER = RIM + 10


def ring(i, offset, z):
    """A point of the rounded bowl, `offset` outside the pitch's edge."""
    angle = i * math.tau / SEGMENTS
    cos, sin = math.cos(angle), math.sin(angle)
    radius = (abs(cos) ** 3.4 + abs(sin) ** 3.4) ** (-1 / 3.4)
    return (152 + offset) * radius * cos, (116 + offset) * radius * sin, z


def band(i, first, second):
    return ring(i, *first), ring(i + 1, *first), ring(i + 1, *second), ring(i, *second)


def faces_camera(i):
    return project(*ring(i + 1, RIM, 0))[0] < project(*ring(i, RIM, 0))[0]


NEAR = [i for i in range(SEGMENTS) if faces_camera(i)]
FAR = [i for i in range(SEGMENTS) if not faces_camera(i)]


def floodlight(s, x, y):
    s.box(x - 8, y - 8, 0, 16, 16, 12, STEEL)
    s.rod((x, y, 12), (x, y, 190), STEEL, 7, 6)
    head = s.facing(x, y, 184)
    for radius in (56, 42):
        head.circle(0, 17, radius, "#fff6c0", line=0, opacity=0.25)
    head.rect(-29, 0, 58, 37, SLATE, 6, line=4)
    for u in (-17, 0, 17):
        for v in (10.5, 26.5):
            head.circle(u, v, 6.5, "#fffbe0", line=1.5, stroke=GOLD)


def pitch(s, stadium):
    s.face([ring(i, 2, 0) for i in range(SEGMENTS)], "#3f9e3c")
    grass = s.floor(-14, -14)
    for i in range(10):
        grass.rect(-115 + i * 24, -82, 24, 156, "#74d14a" if i % 2 else "#5cbf3f", line=0)
    grass.stroke("M-110 -77 h230 v146 h-230z M5 -77 v146 M-110 -40 h36 v72 h-36 M120 -40 h-36 v72 h36", WHITE, 2.6)
    grass.circle(5, -4, 24, None, stroke=WHITE, line=2.6)
    for start, end in (((-30, 0), (-30, 22)), ((10, 0), (10, 22)), ((-30, 22), (10, 22))):
        s.rod((-124, *start), (-124, *end), WHITE, 3, 3)
    for i, (x, y) in enumerate(((-80, -10), (-40, 26), (-20, -50), (20, -8), (44, -58), (-56, -44))):
        player = s.facing(x, y)
        player.rect(-4, 0, 8, 13, WHITE if i % 2 else stadium.kit, 3, line=1.8)
        player.circle(0, 16, 4.4, SKINS[i % 4], line=1.8)


def stands(s, stadium):
    for tier in range(TIERS):
        inner, z = tier * TREAD, (tier + 1) * RISER
        for parity, seats in enumerate((stadium.second, stadium.kit)):
            blocks = [i for i in range(SEGMENTS) if i // 4 % 2 == parity]
            s.faces([band(i, (inner, z - RISER), (inner, z)) for i in blocks if i in FAR],
                    shaded(seats), 1, shaded(seats), solid=False)
            s.faces([band(i, (inner, z), (inner + TREAD, z)) for i in blocks], seats, 1, shaded(seats, 0.2),
                    solid=False)


def crowd(s, stadium):
    """Dots drawn a tier and a colour at a time, which keeps hundreds of fans in a few paths."""
    pick = random.Random(stadium.name)
    view = s.facing(0, 0)
    for tier in reversed(range(TIERS)):
        seats = [project(*ring(i + along, tier * TREAD + 6, (tier + 1) * RISER))
                 for i in (range(SEGMENTS) if tier == TIERS - 1 else FAR) for along in (0.25, 0.75)
                 if pick.random() < 0.66]
        for rise, radius, colours in ((3, 4.6, (stadium.kit, WHITE, GOLD, NAVY)), (10.5, 3.6, SKINS)):
            pick.shuffle(seats)
            places = [(round(u), round(rise - v)) for u, v in seats]
            view.dots(places, radius + 1.3, INK)
            for i, colour in enumerate(colours):
                view.dots(places[i::len(colours)], radius, colour)


def outer_wall(s, stadium):
    arch = ((0.22, 14), (0.78, 14), (0.78, 40), (0.65, 47), (0.5, 49), (0.35, 47), (0.22, 40))
    for i in NEAR:
        shade = max(0, min(0.3, 0.12 + project(*ring(i + 0.5, 0, 0))[0] / 900))
        banner = stadium.kit if i % 2 else stadium.second
        s.face(band(i, (OUTER, 0), (OUTER, HEIGHT)), shaded("#fbe2b8", shade), 1.4)
        s.face(band(i, (OUTER, HEIGHT - 22), (OUTER, HEIGHT)), shaded(banner, shade), 1.4, solid=False)
        s.face(band(i, (OUTER, 0), (OUTER, 8)), shaded(BRICK, shade), 1.4, solid=False)
        s.face([ring(i + along, OUTER, z) for along, z in arch], "#5a3566" if i % 3 else LAMPLIGHT, 1.6, solid=False)
    s.faces([band(i, (RIM, HEIGHT + 4), (OUTER + 3, HEIGHT + 4)) for i in range(SEGMENTS)], stadium.roof, 1.8)
    for i in FAR[::4]:
        flag = s.facing(*ring(i, OUTER - 3, HEIGHT + 4))
        flag.rect(-1.5, 0, 3, 44, CREAM, line=1.8)
        flag.path("M2 44 q12 4 28 -8 q-14 -3 -28 -11z", stadium.kit if i % 8 < 4 else GOLD)


def gate(s, stadium):
    front, _ = s.box(-84, 192, 0, 168, 30, 96, stadium.kit)
    front.bricks(stadium.kit)
    for u in (14, 64, 114):
        front.path(f"M{u} 0 v30 q0 18 20 18 q20 0 20 -18 v-30z", CREAM)
        front.path(f"M{u + 5} 0 v29 q0 14 15 14 q15 0 15 -14 v-29z", "#4a2a55", line=1.5)
    front.sign(4, 56, 160, 35, stadium.name.upper(), NAVY, GOLD)
    s.box(-89, 188, 96, 178, 39, 8, CREAM)
    football(s.facing(0, 208, 104), 0, 24, 26)


def draw(stadium):
    s = Sprite(1000, 720, origin=(500, 460))
    s.floor(16, 6).rect(-240, -205, 480, 410, SHADOW, 130, line=0, opacity=0.24)
    floodlight(s, -238, -110)
    floodlight(s, -140, -208)
    for part in (pitch, stands, crowd, outer_wall):
        part(s, stadium)
    for i, offset in ((24, 40), (43, 36), (48, 50)):
        flare(s, *ring(i, offset, 62), 1.15)
    gate(s, stadium)
    floodlight(s, -236, 196)
    floodlight(s, 232, -200)
    for x, y, shirt, skin in ((-150, 246, stadium.kit, 1), (256, 150, WHITE, 3), (250, 106, BLUE, 2)):
        fan(s, x, y, shirt, skin, stadium.kit if skin % 2 else None)
    return s
