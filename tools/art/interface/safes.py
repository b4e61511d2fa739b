"""Safes, shut and open. They are drawn on 400 x 400 units and scaled down to an icon's."""

from dataclasses import dataclass

from . import palette as c
from . import props
from .drawing import box, disc, flat, oval, place, polar, shine, solid, stroke, tube


@dataclass(frozen=True)
class Safe:
    body: str
    trim: str
    emblem: str  # on the door; a plain wheel when empty
    loot: tuple  # three things, back to front
    grand: bool = False  # reinforced corners and sparkles


def goon_card(colour):
    return props.card(colour) + place(props.bust(c.NAVY), 50, 56, 0.6)


BATTERY = props.battery(c.GREEN, 3)

SAFES = {
    "bronze": Safe(c.BRONZE, c.WOOD, "", (goon_card(c.STEEL), props.TORCH, props.CASH)),
    "silver": Safe("#b9c6e4", c.WHITE, "", (goon_card(c.BLUE), props.TORCH, props.CASH)),
    "gold": Safe(c.GOLD, c.SILVER, "", (goon_card(c.PURPLE), props.TORCH, props.CASH), True),
    "diamond": Safe("#55cdf7", c.WHITE, props.DIAMOND,
                    (goon_card(c.GOLD), props.TORCH, props.DIAMOND), True),
    "lesser-item": Safe(c.GREEN, c.SILVER, props.TRACK_TOP, (props.TROUSERS, props.BAT, props.HAT)),
    "greater-item": Safe(c.PURPLE, c.GOLD, props.TRACK_TOP,
                         (props.TRACK_TOP, props.BAT, props.crown()), True),
    "lesser-consumable": Safe("#ff7f6b", c.SILVER, props.bolt(c.YELLOW),
                              (BATTERY, props.TORCH, props.CLOCK)),
    "greater-consumable": Safe("#e02f4f", c.GOLD, props.bolt(c.YELLOW),
                               (BATTERY, props.KEY, props.CLOCK), True),
    "lesser-goon": Safe(c.TEAL, c.SILVER, props.bust(c.NAVY),
                        (goon_card(c.STEEL), goon_card(c.BLUE), props.CASH)),
    "greater-goon": Safe("#5665dd", c.GOLD, props.bust(c.GREEN),
                         (goon_card(c.PURPLE), goon_card(c.GOLD), props.CASH), True),
}


def cabinet(safe):
    feet = "".join(solid(box(x, 330, 52, 36, 9), c.SLATE, 11) for x in (116, 276))
    drawing = (feet + flat("M104 92L140 48H364L344 92Z", c.lit(safe.body, 0.5), 13)
               + flat("M340 90L366 48q16 2 16 22V296L346 338Z", c.shaded(safe.body, 0.36), 13)
               + solid(box(96, 84, 256, 258, 24), safe.body, 13) + shine("M124 101H290", 7))
    if safe.grand:
        corner = solid("M96 146V108Q96 84 120 84H158V106L118 146Z", safe.trim, 8)
        drawing += "".join(place(corner, 224, 213, turn=90 * i, centre=(224, 213))
                           for i in range(4))
    return drawing


def wheel(colour):
    ends = [polar(228, 214, 66, (i + 0.5) / 6) for i in range(6)]
    spokes = "".join(f"M228 214L{x:.0f} {y:.0f}" for x, y in ends)
    return (tube(spokes, colour, 10, 6) + tube(disc(228, 214, 42), colour, 12, 6)
            + "".join(solid(disc(x, y, 11), colour, 6) for x, y in ends)
            + solid(disc(228, 214, 18), c.RED, 7))


def glints(safe):
    spots = ((92, 62, 34), (384, 318, 24), (300, 44, 20)) if safe.grand else ()
    return "".join(props.sparkle(*spot) for spot in spots)


def lock_of(safe):
    if not safe.emblem:
        return wheel(safe.trim)
    return (solid(disc(228, 214, 76), safe.trim, 8) + flat(disc(228, 214, 62), c.DUSK, 5)
            + place(safe.emblem, 228, 216, 1.3))


def loose_lock(safe):
    """Centred, so that it can spin on a safe that is drawn without one."""
    return place(lock_of(safe), scale=0.28, centre=(228, 214))


def closed_safe(safe, with_lock=True):
    lock = lock_of(safe) if with_lock else ""
    hinges = "".join(solid(box(112, y, 22, 40, 6), safe.trim, 7) for y in (150, 238))
    rivets = "".join(disc(x, y, 6) for x in (148, 304) for y in (134, 294))
    door = (flat(box(126, 119, 202, 202, 18), c.shaded(safe.body, 0.45))
            + solid(box(124, 112, 202, 202, 18), c.lit(safe.body, 0.2), 8)
            + flat(rivets, c.shaded(safe.body, 0.45)))
    return place(cabinet(safe) + door + hinges + lock + glints(safe), scale=0.28, centre=(240, 204))


def open_safe(safe):
    back, middle, front = safe.loot
    inside = (flat(box(122, 112, 204, 204, 16), c.shaded(safe.body, 0.6), 8)
              + flat(box(136, 126, 178, 178, 10), c.ORANGE) + flat(disc(226, 220, 78), "#ffd45e")
              + flat(disc(226, 220, 52), c.CREAM))
    loot = (place(back, 192, 204, 1.4, -12) + place(middle, 268, 200, 1.3, 10)
            + place(props.CASH, 182, 290, 1.1) + place(front, 264, 284, 1.2))
    door = (solid("M112 108L30 130q-14 4-14 20V350q0 16 16 12L112 322Z", c.shaded(safe.body, 0.12),
                  12)
            + flat("M94 136L38 152V332L94 306Z", c.lit(safe.body, 0.3), 5)
            + solid(oval(65, 232, 20, 34), safe.trim, 7) + stroke("M65 204V260M48 236L82 228", 6)
            + flat(disc(65, 232, 8), c.RED, 4)
            + "".join(solid(box(104, y, 18, 38, 5), safe.trim, 6) for y in (138, 260)))
    coins = "".join(place(props.coin(), x, y, 0.4) for x, y in ((190, 362), (222, 352), (352, 358)))
    return place(cabinet(safe) + inside + loot + door + coins + glints(safe), scale=0.24,
                 centre=(206, 204))
