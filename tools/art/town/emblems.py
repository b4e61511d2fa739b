"""The oversized mascots on the roofs. Each stands on (0, 0) of a flat view and is about 90 high."""

from .isometric import (BLUE, CREAM, GLASS, GOLD, GREEN, INK, NAVY, ORANGE, PINK, RED, SLATE, STEEL, TEAL,
                        VIOLET, WHITE, WOOD, around, lit, outline, shaded)
from .props import football, puffs

BOLD = 4.5
DOUGH = "#f5ab4a"


def shine(view, data):
    view.path(data, None, line=4, stroke=WHITE, opacity=0.7)


def eye(view, u, v, radius=6):
    view.circle(u, v, radius, WHITE)
    view.circle(u - 1, v, radius * 0.45, INK, line=0)


def steam(view, v):
    view.stroke("".join(f"M{u} {v} q-7 7 0 13 t0 13" for u in (-16, 0, 16)), WHITE, 4, edge=4)


def star(view, u, v, radius, colour):
    points = around(10, radius, u, v)
    points[1::2] = around(10, radius * 0.48, u, v)[1::2]
    view.path(outline(points), colour, line=3)


def mug(view):
    view.stroke("M22 54 h12 q9 0 9 -9 v-16 q0 -9 -9 -9 h-12", CREAM, 8, edge=7)
    view.rect(-27, 0, 54, 68, "#ffb01f", 8, line=BOLD)
    for u in (-18, -4, 10):
        view.rect(u, 9, 8, 44, "#ffe07a" if u < 0 else "#e88a14", 4, line=0)
    puffs(view, ((-19, 69, 13), (0, 75, 15), (19, 69, 13), (-17, 55, 6)), WHITE)


def burger(view):
    view.path("M-44 20 q-2 -24 44 -24 q46 0 44 24z", "#eb9c42", line=4)
    view.path("M-46 30 q-8 -12 6 -16 q40 -12 80 0 q14 4 6 16z", "#7a3a26", line=4)
    view.path("M-47 33 l14 -17 l14 7 l20 -14 l18 14 l16 -6 l12 16z", GOLD, line=3)
    view.path("M-48 40 q-6 -13 10 -10 q6 -9 16 -3 q9 -8 19 -1 q10 -7 19 1 q11 -5 18 3 q18 -3 14 10z",
              "#6fd13f", line=3)
    view.path("M-46 41 q0 38 46 38 q46 0 46 -38 q-46 -14 -92 0z", DOUGH, line=4)
    view.dots(((-10, 58), (6, 68), (22, 58), (5, 50), (30, 47), (-26, 52)), 2.4, CREAM)


def fish(view):
    view.path("M28 36 l32 26 q-9 -26 0 -52z M-18 60 q14 24 36 -6z", ORANGE, line=BOLD)
    view.path("M-56 36 q16 32 48 29 q30 -4 46 -29 q-16 -27 -46 -31 q-32 -3 -48 31z", "#4fc3e8", line=BOLD)
    view.path("M-44 24 q36 -8 68 2 q-34 -32 -68 -2z", WHITE, line=0)
    view.stroke("M-20 52 q9 -14 0 -28 M-55 35 q8 -6 16 -2 M2 48 q6 -6 0 -12 M14 42 q5 -5 0 -10", INK, 2.6)
    eye(view, -34, 45)
    view.stroke("M-50 80 a18 6 0 1 0 36 0 a18 6 0 1 0 -36 0", GOLD, 4, edge=4)


def pie(view):
    view.path("M-38 0 h76 l11 28 h-98z", STEEL, line=BOLD)
    view.stroke("M-26 4 l-4 16 M-9 4 l-1 16 M9 4 l1 16 M26 4 l4 16", SLATE, 2.5)
    view.path("M-48 30 q10 34 48 34 q38 0 48 -34z", DOUGH, line=BOLD)
    puffs(view, [(u, 29, 8) for u in range(-45, 46, 15)], "#f0b25e")
    view.stroke("M-14 54 l-5 -9 M0 56 v-10 M14 54 l5 -9", "#7a3a26", 4)
    steam(view, 70)


def scissors(view):
    for side in (-1, 1):
        view.path(f"M{side * 16} 28 L{side * -30} 98 Q{side * -30} 62 {side * 4} 26z", "#e6e9f5", line=4)
        view.stroke(f"M{side * 22 - 14} 18 a14 14 0 1 0 28 0 a14 14 0 1 0 -28 0", RED, 8, edge=8)
    view.circle(0, 44, 4.5, GOLD)


def shirt(view):
    cut = "M-28 0 h56 v48 l14 -7 l13 22 l-37 20 q-18 -13 -36 0 l-37 -20 l13 -22 l14 7z"
    view.path(cut, WHITE, line=0)
    view.path("M-28 0 h12 v82 l-12 -4z M16 0 h12 v78 l-12 4z", RED, line=0)
    view.path(cut, None, line=BOLD)
    view.text(0, 24, "9", 48, NAVY)


def dumbbell(view):
    view.rect(-58, 29, 116, 12, STEEL, 4, line=4)
    for u, height, colour in ((-52, 48, ORANGE), (38, 48, ORANGE), (-40, 70, RED), (22, 70, RED)):
        view.rect(u, 35 - height / 2, 14 if height < 60 else 18, height, colour, 6, line=BOLD)
    shine(view, "M-33 60 v-22 M29 60 v-22")


def teacup(view):
    view.oval(0, 8, 48, 10, CREAM, line=BOLD)
    view.stroke("M32 50 q26 2 20 -16 q-4 -10 -26 -10", WHITE, 7, edge=8)
    view.path("M-38 58 q0 -50 38 -50 q38 0 38 50z", WHITE, line=BOLD)
    view.dots(((-22, 38), (0, 36), (22, 38), (-10, 22), (11, 22)), 5, RED)
    view.oval(0, 58, 38, 9, "#8a4b2a", line=4)
    steam(view, 70)


def pizza(view):
    view.path("M0 -2 L42 76 Q0 94 -42 76z", "#ffd84a", line=BOLD)
    view.stroke("M-42 78 Q0 98 42 78", "#e08a3a", 13, edge=8)
    for u, v in ((-15, 62), (15, 60), (0, 34)):
        view.circle(u, v, 9, RED)
    view.dots(((0, 72), (-9, 46), (11, 44), (0, 16)), 2.8, GREEN)


def doughnuts(view):
    for u, icing in ((-32, PINK), (32, "#8a4b2a")):
        view.oval(u, 38, 31, 38, DOUGH, line=BOLD)
        view.oval(u - 1, 41, 25, 31, icing, line=0)
        view.oval(u, 38, 9, 14, "#5c2f33", line=3)
        view.dots(around(4, 20, u, 40, 0.4), 2.4, WHITE)
        view.dots(around(4, 20, u, 40, 1.2), 2.4, GLASS)


def ice_cream(view):
    view.path("M0 -4 l24 54 h-48z", DOUGH, line=BOLD)
    view.stroke("M-14 44 l20 -24 M2 46 l11 -14 M14 44 l-20 -24 M-2 46 l-11 -14", WOOD, 2.4)
    puffs(view, ((-15, 58, 17),), "#7fe3c0")
    puffs(view, ((15, 58, 17),), CREAM)
    puffs(view, ((0, 78, 18),), PINK)
    view.circle(4, 99, 6, RED, line=3)


def boot(view):
    for u in (-42, -24, 18, 36):
        view.rect(u, 0, 9, 12, WHITE, 2, line=3)
    view.path("M-50 14 q-10 24 20 28 q24 6 36 30 l10 -12 q14 -4 26 10 q12 -26 6 -56z", GOLD, line=BOLD)
    view.rect(-54, 9, 106, 9, NAVY, 4, line=3.5)
    view.stroke("M-20 46 l7 -9 M-11 52 l8 -8 M-3 60 l8 -7", WHITE, 3.5, edge=3.5)
    star(view, 26, 37, 13, RED)


def die(view):
    view.path("M0 0 l40 20 v46 l-40 -20z", shaded(RED), line=BOLD)
    view.path("M0 0 l-40 20 v46 l40 -20z", RED, line=BOLD)
    view.path("M0 46 l40 20 l-40 20 l-40 -20z", lit(RED), line=BOLD)
    view.dots(((0, 66), (-30, 50), (-20, 33), (-10, 16), (11, 40), (29, 49), (11, 17), (29, 26)), 5, WHITE)


def heart(view):
    view.path("M0 0 q-52 38 -44 68 q14 32 44 4 q30 28 44 -4 q8 -30 -44 -68z", RED, line=BOLD)
    shine(view, "M-33 66 q6 10 16 8")
    view.path("M-56 30 h112 l-8 13 l8 13 h-112 l8 -13z", CREAM, line=3.5)
    view.text(0, 35, "MUM", 24, INK)


def ring(view):
    view.stroke("M-26 30 a26 26 0 1 0 52 0 a26 26 0 1 0 -52 0", GOLD, 11, edge=9)
    view.path("M0 52 l32 28 l-14 17 h-36 l-14 -17z", GLASS, line=BOLD)
    view.path("M0 54 l12 26 l-12 15 l-12 -15z", WHITE, line=1.8)
    view.stroke("M-31 80 h62", INK, 1.8)


def ticket(view):
    for u, v, colour in ((-44, 24, PINK), (-56, 2, GOLD)):
        view.path(f"M{u} {v} h102 v18 a9 9 0 0 0 0 18 v18 h-102 v-18 a9 9 0 0 0 0 -18z", colour, line=BOLD)
    view.dots([(22, v) for v in range(10, 54, 8)], 1.8, INK)
    view.text(-12, 19, "VIP", 31, RED)


def disco_ball(view):
    view.circle(0, 44, 42, "#cfd8ff", line=BOLD)
    view.path("M-16 44h16v18h-16z M16 26h16v18h-16z M-34 28h16v16h-16z", PINK, line=0)
    view.path("M0 26h16v18h-16z M0 62h13v14h-13z M-32 46h15v16h-15z", WHITE, line=0)
    view.stroke("M-42 44h84 M-37 62h74 M-37 26h74 M0 2v84 M0 2q-36 42 0 84q36 -42 0 -84"
                "M0 2q-70 42 0 84q70 -42 0 -84", SLATE, 2)
    star(view, 38, 76, 16, GOLD)


def rocket(view):
    view.path("M-12 22 q-6 -16 12 -30 q18 14 12 30z", GOLD, line=3.5)
    view.path("M-16 50 l-18 -34 h68 l-18 34z", BLUE, line=4)
    view.rect(-17, 20, 34, 54, WHITE, 3, line=BOLD)
    view.path("M-15 28 l30 10 v10 l-30 -10z M-15 50 l30 10 v10 l-30 -10z", RED, line=0)
    view.path("M-25 72 h50 l-25 32z", RED, line=BOLD)
    star(view, -42, 70, 13, GOLD)
    star(view, 44, 56, 11, PINK)


def nine_ball(view):
    view.stroke("M-52 8 L54 88", WOOD, 7, edge=7)
    view.circle(0, 42, 41, WHITE, line=0)
    view.path("M-32 67 h64 a41 41 0 0 0 0 -50 h-64 a41 41 0 0 0 0 50z", GOLD, line=0)
    view.circle(0, 42, 41, None, line=BOLD)
    view.circle(0, 42, 19, WHITE)
    view.text(0, 31, "9", 33, INK)


def duck(view):
    view.path("M-40 30 q0 -30 42 -30 q48 0 48 54 q-18 -14 -40 -8 q-46 10 -50 -16z", "#ffd83a", line=BOLD)
    view.path("M-36 68 q-14 -4 -24 0 q2 -18 26 -14z", ORANGE, line=3.5)
    view.circle(-16, 64, 24, "#ffd83a", line=BOLD)
    view.stroke("M-4 28 q14 -22 32 4", "#d9931a", 4)
    eye(view, -23, 69)


def radio(view):
    view.stroke("M20 56 l20 36", STEEL, 4, edge=5)
    view.stroke("M-26 56 v14 h44 v-14", SLATE, 5, edge=5)
    view.rect(-52, 0, 104, 58, RED, 9, line=BOLD)
    view.rect(-40, 43, 80, 9, CREAM, 3)
    for u in (-25, 25):
        view.circle(u, 22, 16, SLATE, line=3)
        view.circle(u, 22, 6, GOLD)


def bone(view):
    view.rect(-38, 24, 76, 26, INK, line=8)
    puffs(view, ((-42, 22, 16), (-42, 50, 16), (42, 22, 16), (42, 50, 16)), CREAM, 8)
    view.rect(-40, 24, 80, 26, CREAM, line=0)
    view.rect(-9, 19, 18, 36, RED, 3, line=3)
    view.circle(0, 13, 10, GOLD, line=3)


def banger(view):
    view.path("M-56 16 v18 q2 8 22 10 l14 24 h42 l14 -24 q20 -2 20 -12 v-16z", TEAL, line=BOLD)
    view.path("M-24 45 l9 17 h13 v-17z M5 45 v17 h13 l9 -17z", GLASS)
    view.rect(-2, 19, 28, 23, ORANGE, 2)
    for u in (-32, 34):
        view.circle(u, 13, 13, "#3a2f45", line=3.5)
        view.circle(u, 13, 5, CREAM, line=0)
    star(view, 42, 72, 18, GOLD)


def glove(view):
    view.path("M-22 22 q-20 26 -12 50 q10 22 40 20 q32 -4 30 -36 q-2 -20 -12 -34z", RED, line=BOLD)
    view.path("M-18 26 q-32 6 -28 28 q12 16 28 -4", RED, line=4)
    view.rect(-24, 0, 50, 24, WHITE, 5, line=BOLD)
    view.stroke("M-8 6 l18 12 M-8 18 l18 -12", INK, 2.6)
    shine(view, "M-18 72 q8 11 24 10")


def tyre(view):
    view.circle(9, 44, 41, "#2f2740", line=5)
    view.circle(-3, 41, 41, "#4d4563", line=4)
    view.circle(-3, 41, 24, "#e6e9f5", line=3)
    view.dots(around(5, 14, -3, 41), 3.8, INK)
    view.circle(-3, 41, 5, RED)


def washer(view):
    view.rect(-38, 0, 76, 86, WHITE, 8, line=BOLD)
    view.stroke("M-38 68 h76", INK, 2.6)
    view.dots(((-26, 77), (-14, 77)), 3.6, RED)
    view.circle(0, 35, 27, STEEL, line=3.5)
    view.circle(0, 35, 20, "#6fd13f")
    view.text(0, 24, "$", 33, WHITE, line=3)
    puffs(view, ((36, 84, 11), (50, 70, 7), (22, 96, 7)), GLASS, 5)


def banknote(view):
    for u, v in ((-46, 16), (-56, 2)):
        view.rect(u, v, 104, 58, "#6fd13f", 5, line=BOLD)
    view.rect(-49, 9, 90, 44, None, 4, stroke=GREEN)
    view.circle(-4, 31, 20, CREAM)
    view.stroke("M-15 27 q11 -14 22 0 M-12 39 v-2 M1 38 h6", INK, 3)
    view.circle(-4, 31, 4.5, RED, line=0)
    for u in (-37, 29):
        view.text(u, 23, "3", 23, GREEN)


def jug(view):
    view.stroke("M12 76 q32 4 20 -26", "#8a4b2a", 7, edge=8)
    view.rect(-7, 80, 14, 16, WOOD, 3, line=3.5)
    view.path("M-34 6 v38 q0 18 22 26 v14 h24 v-14 q22 -8 22 -26 v-38 q-34 -14 -68 0z", CREAM, line=BOLD)
    view.path("M-33 48 q3 15 21 22 v14 h24 v-14 q18 -7 21 -22z", "#8a4b2a", line=3)
    view.text(0, 16, "XXX", 25, INK)


def watch(view):
    view.rect(-17, -2, 34, 98, "#e0a020", 6, line=BOLD)
    view.rect(30, 41, 12, 12, GOLD, 3, line=3)
    view.circle(0, 47, 35, GOLD, line=BOLD)
    view.circle(0, 47, 26, WHITE)
    view.dots(around(8, 21, 0, 47), 1.8, INK)
    view.stroke("M0 64 v-17 l12 -7", RED, 4)


def whistle(view):
    view.stroke("M38 54 q26 20 6 34 q-22 4 -14 -30", RED, 4, edge=5)
    view.path("M-56 64 h70 a32 32 0 1 0 -30 -22 h-40z", "#dfe4f7", line=BOLD)
    view.rect(-20, 55, 16, 9, INK, line=0)
    view.circle(14, 32, 19, GOLD)
    view.text(14, 22, "$", 30, INK)


def television(view):
    view.stroke("M-22 94 L0 68 L24 92", STEEL, 4, edge=5)
    view.rect(-48, 0, 96, 70, ORANGE, 10, line=BOLD)
    view.rect(-40, 8, 66, 54, "#33284a", 8)
    view.dots(((37, 52), (37, 36)), 4.5, CREAM)
    view.stroke("M-28 16 l42 16 M-28 32 l42 -16", WHITE, 4.5)
    view.rect(-15, 24, 16, 12, WHITE, 3)
    view.circle(-7, 43, 14, WHITE)
    view.dots(((-13, 42), (-1, 42)), 4, INK)


def shark(view):
    view.path("M-30 26 l-26 -16 l18 -8z M30 26 l26 -16 l-18 -8z", "#5b86c4", line=4)
    view.path("M-40 0 q-2 66 40 96 q42 -30 40 -96z", "#6f9fdc", line=BOLD)
    view.path("M-31 2 q0 44 31 62 q31 -18 31 -62z", WHITE, line=0)
    view.path("M-25 14 q2 34 25 36 q23 -2 25 -36 q-25 8 -50 0z", "#b3243a", line=3)
    view.path("M-21 36 l8 -7 l3 11 l10 -9 l10 9 l3 -11 l8 7 q-21 28 -42 0z", WHITE, line=1.6)
    view.path("M-22 16 l7 11 l7 -9 l8 10 l8 -10 l7 9 l7 -11z", WHITE, line=1.6)
    for u in (-17, 17):
        eye(view, u, 63, 5.5)


def safe(view):
    for u in (-34, 20):
        view.rect(u, -2, 14, 10, SLATE, 2, line=3)
    view.rect(-42, 6, 84, 78, "#4f9c8a", 8, line=BOLD)
    view.rect(-33, 15, 66, 60, "#7fcab4", 5)
    view.stroke("M-20 45h40 M-10 28l20 34 M10 28l-20 34", GOLD, 4.5, edge=4)
    view.circle(0, 45, 10, CREAM, line=3)
    view.stroke("M-35 26v8 M-35 56v8", GOLD, 5, edge=4)


def cards(view):
    view.path("M-22 0 l44 18 l-28 68 l-48 -20z", CREAM, line=BOLD)
    view.path("M-26 66 l-6 -17 l16 -11 l5 19z", RED, line=0)
    view.rect(-10, 2, 58, 80, WHITE, 7, line=BOLD)
    view.path("M19 64 q-26 -20 -17 -30 q7 -6 14 1 l-4 -13 h14 l-4 13 q7 -7 14 -1 q9 10 -17 30z", INK, line=0)
    view.text(0, 65, "A", 16, INK)


def swag_bag(view):
    view.path("M-12 68 l-12 24 q12 -6 22 2 q12 -8 26 -2 l-12 -24z", "#d9a866", line=4)
    view.path("M-12 70 q-42 -26 -34 -54 q6 -18 46 -18 q40 0 46 18 q8 28 -34 54z", "#e8bd7a", line=BOLD)
    view.stroke("M-15 69 h30", RED, 5, edge=5)
    view.text(0, 20, "SWAG", 25, INK)


def disguise(view):
    view.path("M-27 62 l-5 38 h64 l-5 -38z", VIOLET, line=BOLD)
    view.rect(-27, 63, 54, 10, GOLD)
    view.rect(-46, 56, 92, 9, VIOLET, 4, line=4)
    for u in (-19, 19):
        view.circle(u, 38, 15, GLASS, line=6)
    view.path("M0 20 q-22 8 -30 -4 q-8 -4 -16 4 q6 -30 46 -12 q40 -18 46 12 q-8 -8 -16 -4 q-8 12 -30 4z",
              "#7a3a26", line=3.5)
    view.oval(0, 26, 9, 12, "#ffa88a", line=3)


def badge(view):
    view.path("M0 0 q40 16 38 76 q-22 0 -38 14 q-16 -14 -38 -14 q-2 -60 38 -76z", GOLD, line=BOLD)
    view.circle(0, 48, 24, NAVY)
    star(view, 0, 48, 20, WHITE)


def envelope(view):
    view.rect(-48, 2, 96, 64, WHITE, 6, line=BOLD)
    view.stroke("M-45 63 L0 28 L45 63 M-45 5 l32 33 M45 5 l-32 33", INK, 2.8)
    view.circle(0, 30, 10, RED, line=3)


def spanner(view):
    view.rect(-9, 0, 18, 62, "#dfe4f7", 8, line=BOLD)
    view.path("M-10 98 a26 26 0 1 1 20 0 v-22 h-20z", "#dfe4f7", line=BOLD)
    view.rect(-11, 0, 22, 36, RED, 8, line=4)


def ball(view):
    football(view, 0, 30, 32)


def trophy(view):
    view.stroke("M-16 50 h-12 q-1 -20 16 -22 M16 50 h12 q1 -20 -16 -22", GOLD, 3.5, edge=5.5)
    view.path("M-12 0 h24 l-8 10 v9 q16 6 15 38 h-38 q-1 -32 15 -38 v-9z", GOLD, line=3.2)
    shine(view, "M-11 50 q0 -14 5 -20")
