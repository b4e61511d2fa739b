"""The interface's colours, and how light and shade change them."""

INK = "#2b1a2f"
WHITE = "#fffdf5"
CREAM = "#fff3d6"
BROWN = "#a5673f"
WOOD = "#e8a35c"
NAVY = "#3a49b8"
RED = "#ee4331"
PINK = "#ff6fa5"
ORANGE = "#ff8a24"
GOLD = "#ffc531"
YELLOW = "#ffe14d"
GREEN = "#58c42c"
LIME = "#d5ee54"
TEAL = "#25c2b0"
BLUE = "#2f9bee"
ICE = "#8fe3ff"
PURPLE = "#a64df0"
BRONZE = "#d9834a"
SILVER = "#d9dff0"
STEEL = "#93a3c2"
SLATE = "#55507a"
DUSK = "#4a3a66"
SKIN = "#ffc79a"
SUNLIGHT = "#fff6d0"

RARITIES = {"common": STEEL, "uncommon": BLUE, "epic": PURPLE, "legendary": GOLD}


def channels(colour):
    return [int(colour[i:i + 2], 16) for i in (1, 3, 5)]


def to_colour(values):
    return "#" + "".join(f"{round(value):02x}" for value in values)


def lit(colour, amount=0.25):
    pairs = zip(channels(colour), channels(SUNLIGHT))
    return to_colour(value + (light - value) * amount for value, light in pairs)


def shaded(colour, amount=0.28):
    """Takes away green fastest and blue slowest, so shade stays saturated and leans violet."""
    pairs = zip(channels(colour), (0.7, 0.98, 0.62))
    return to_colour(value * (1 - amount * loss) for value, loss in pairs)
