"""The street grid in a city's own coordinates: design units from its centre, y down.

A cell is (column, row). Cells with an even sum are lots, those with an odd sum are crossroads.
"""

from .ground import PITCH
from .isometric import project

COLUMNS = range(-2, 3)
ROWS = range(-11, 11)
CITY_SPACING = len(ROWS) * PITCH // 2
BOUNDS = (700, 2080)
# Lifts the grid so that rows -1 to 4 lie between the mission slots and the bottom bar.
ROW_ZERO = -30

LOTS = [(column, row) for row in ROWS for column in COLUMNS if (column + row) % 2 == 0]


def on_screen(cell, right=0, down=0):
    return [round(cell[0] * PITCH + right), round(ROW_ZERO + cell[1] * PITCH / 2 + down)]


def on_ground(cell, x=0, y=0, z=0):
    """A place given along the isometric axes from the middle of a cell."""
    return on_screen(cell, *project(x, y, z))
