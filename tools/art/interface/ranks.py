"""Epaulettes for a goon's essence level, and the badges of a club's roles."""

from . import palette as c
from . import props
from .drawing import disc, flat, folder, mirrored, place, solid, star, stroke, tube

# Cloth and metal of each group of three essence levels.
EPAULETTES = ((c.SLATE, c.BRONZE), ("#2f8f45", c.SILVER), (c.NAVY, c.SILVER), ("#8434d0", c.GOLD),
              ("#d42a3c", c.GOLD))
BOARD = "M24 24L50 6L76 24V84H24Z"


def chevron(y, metal):
    return flat(f"M33 {y + 4}L50 {y - 6}L67 {y + 4}v9L50 {y + 3}L33 {y + 13}Z", metal, 3)


def bar(y, metal):
    return flat(f"M34 {y}h32v9H34Z", metal, 3)


def pip(y, metal):
    return solid(f"M50 {y - 6}l11 9-11 9-11-9Z", metal, 3)


def rank_star(y, metal):
    return solid(star(50, y + 3, 11), metal, 2.5)


def epaulette(level):
    group, step = divmod(level, 3)
    cloth, metal = EPAULETTES[group]
    mark = (chevron, bar, pip, rank_star, rank_star)[group]
    drawing = ""
    if group == 4:
        wing = solid("M26 30L4 22Q4 38 14 42L6 44Q9 56 19 57L13 61Q17 70 26 70Z", metal, 3.5)
        drawing += wing + mirrored(wing)
    if group >= 2:
        drawing += tube("".join(f"M{x} 84v8" for x in range(26, 75, 8)), metal, 4, 3)
    drawing += solid(BOARD, cloth) + place(stroke(BOARD, 2.5, metal), 50, 49.5, 0.86)
    marks = "".join(mark(49 + 16 * i - 8 * step, metal) for i in range(step + 1))
    return drawing + solid(disc(50, 20, 4.5), metal, 2.5) + marks


def pictures():
    epaulettes = {f"essence-{level}": epaulette(level) for level in range(3 * len(EPAULETTES))}
    roles = {
        "leader": props.shield(c.RED, c.GOLD) + place(props.crown(), 50, 46, 0.56),
        "co-leader": props.shield(c.PURPLE) + solid(star(50, 49, 23), c.GOLD, 4),
        "officer": props.shield(c.BLUE, c.BRONZE) + chevron(35, c.WHITE) + chevron(52, c.WHITE),
        "member": props.shield(c.GREEN, c.STEEL) + place(props.FOOTBALL, 50, 48, 0.44),
    }
    return folder("ranks", epaulettes | roles)
