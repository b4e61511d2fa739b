"""Everything that can be won: safes, consumables, cards and heaps of currency."""

from . import palette as c
from . import props
from .drawing import (box, disc, faded, flat, folder, mirrored, oval, place, shine, solid, star,
                      stroke, sunburst, text)
from .icons import GOON_TYPES, ITEM_TYPES
from .safes import SAFES, closed_safe, goon_card, loose_lock, open_safe

PORTRAIT_SIZE = (240, 260)
BACKDROPS = {"common": "#7fb8b0", "uncommon": "#3fc8f5", "epic": "#e055d8", "legendary": c.ORANGE}

# Where the pieces of a heap lie, back to front: x, y, scale, turn.
HEAPS = (
    ((38, 46, 0.62, -10), (60, 60, 0.66, 8)),
    ((50, 36, 0.56, 0), (30, 62, 0.56, -10), (70, 62, 0.56, 10), (50, 72, 0.5, 0)),
    ((50, 23, 0.44, 0), (34, 41, 0.44, -12), (66, 41, 0.44, 12), (22, 62, 0.42, -8),
     (78, 62, 0.42, 8), (50, 56, 0.48, 0), (34, 77, 0.46, -4), (66, 77, 0.46, 6)),
)


def with_ribbons(drawings):
    """Adds to each reward a twin that stands on an empty ribbon, for its amount."""
    tail = flat("M18 80H3L8 88L3 97H22Z", c.shaded(c.RED), 3)
    ribbon = (tail + mirrored(tail) + solid("M14 76Q50 72 86 76V95Q50 91 14 95Z", c.RED, 3.5))
    return drawings | {f"{name}-ribbon": place(drawing, 50, 43, 0.86) + ribbon
                       for name, drawing in drawings.items()}


def heap(piece, size):
    return "".join(place(piece, *spot) for spot in HEAPS[size])


def hour_pack(goods, hours, colour):
    """A stopwatch full of what the hours produce."""
    return (solid(box(40, 4, 20, 12, 4), colour, 4) + solid(disc(50, 52, 40), colour)
            + flat(disc(50, 52, 31), c.CREAM, 3.5) + place(goods, 48, 47, 0.72)
            + solid(box(44, 66, 52, 29, 10), c.NAVY, 4) + text(f"{hours}H", 70, 81, 28, line=0))


def broccoli():
    florets = ((24, 42, 16), (76, 42, 16), (37, 25, 17), (63, 25, 17), (50, 43, 17))
    return (solid("M28 50H72L62 70L65 93H35L38 70Z", c.LIME)
            + "".join(solid(disc(*floret), "#3fae3c", 4.5) for floret in florets)
            + shine("M29 22q3-6 9-6M17 39q2-5 6-5M43 39q2-5 7-5", 3)
            + stroke("M50 62V84", 3.5, c.GREEN) + props.sparkle(86, 76, 11))


def consumables():
    tiers = {2: c.BRONZE, 4: c.SILVER, 8: c.GOLD}
    packs = {f"{name}-{hours}h": hour_pack(goods, hours, colour)
             for name, goods in (("cash", props.CASH), ("torches", props.TORCH))
             for hours, colour in tiers.items()}
    return packs | {
        "recharge": place(props.battery(c.GREEN, 3) + place(props.bolt(c.YELLOW), 50, 56, 0.66),
                          scale=0.94, turn=14) + props.sparkle(14, 24, 11, c.YELLOW),
        "bailout": props.badged(props.HANDCUFFS, props.KEY, 0.66),
        "building-resume": props.badged(props.shop_front(awning=c.GREEN),
                                        props.button(c.GREEN) + place(props.PLAY, 53, 50, 0.55)),
        "goonabolic": broccoli(),
        "pve-takeback": mirrored(props.circling_arrow(c.GOLD)) + place(props.FIST, 52, 55, 0.44),
    }


def briefcase(piece):
    return (solid(box(13, 12, 74, 50, 7), c.BROWN, 4) + flat(box(20, 19, 60, 40, 3), "#8f1f3f", 2.5)
            + "".join(place(piece, x, y, 0.36, turn) for x, y, turn in
                      ((38, 40, -12), (62, 40, 12), (24, 55, -16), (76, 55, 16), (50, 54, 0)))
            + solid(box(6, 62, 88, 26, 6), c.WOOD, 4) + stroke("M39 75v8h22v-8", 4)
            + flat(box(18, 62, 10, 12, 2) + box(72, 62, 10, 12, 2), c.GOLD, 3))


def chest(piece):
    return (solid("M12 56V24Q12 6 30 6H70Q88 6 88 24V56Z", c.shaded(c.PURPLE), 4)
            + place(heap(piece, 2), 50, 42, 0.84) + solid("M8 58H92L87 92H13Z", c.PURPLE, 4)
            + solid(box(20, 58, 9, 34, 1), c.GOLD, 3) + solid(box(71, 58, 9, 34, 1), c.GOLD, 3)
            + solid(box(5, 55, 90, 10, 4), c.GOLD, 3.5) + solid(box(41, 60, 18, 20, 5), c.GOLD, 3.5)
            + stroke("M50 68v5", 4) + place(piece, 88, 87, 0.24, 14) + props.sparkle(12, 14, 10))


def piles():
    gem = props.DIAMOND
    pieces = {"cash": props.CASH, "torches": props.TORCH, "diamonds": gem}
    heaps = {f"{name}-{size + 1}": heap(piece, size)
             for name, piece in pieces.items() for size in range(len(HEAPS))}
    sack = (solid("M26 36Q6 56 10 76Q13 93 50 93T90 76Q94 56 74 36Z", c.WOOD, 4)
            + flat(oval(50, 35, 29, 9), c.BROWN, 4) + place(heap(gem, 1), 50, 25, 0.6)
            + solid("M19 34Q50 48 81 34L78 46Q50 58 22 46Z", c.lit(c.WOOD), 3.5)
            + place(gem, 50, 73, 0.36) + place(gem, 86, 85, 0.28, 16))
    return heaps | {
        "diamonds-4": sack,
        "diamonds-5": briefcase(gem),
        "diamonds-6": chest(gem),
        "cash-hours": props.badged(heap(props.CASH, 1), props.CLOCK),
        "torch-hours": props.badged(heap(props.TORCH, 1), props.CLOCK),
        "contribution": heap(props.CONTRIBUTION, 1),
    }


def cards():
    faces, blanks, frames = {}, {}, {}
    for rarity, colour in c.RARITIES.items():
        item = props.card(colour) + place(props.TRACK_TOP, scale=0.54)
        faces[f"goon-{rarity}"] = place(goon_card(colour), turn=-6)
        faces[f"item-{rarity}"] = place(item, turn=6)
        blanks[f"blank-{rarity}"] = props.card(colour) + flat(star(50, 51, 16), c.WHITE, 3.5)
        frame = box(11, 11, 218, 238, 22)
        frames[f"background-{rarity}"] = sunburst(*PORTRAIT_SIZE, BACKDROPS[rarity])
        frames[f"outline-{rarity}"] = stroke(frame, 21) + stroke(frame, 11, colour)
    return folder("cards", with_ribbons(faces) | blanks) | folder("cards", frames, *PORTRAIT_SIZE)


def tiles():
    return {name: faded(place(icon, 25, 25, 0.38, -15) + place(icon, 75, 75, 0.38, 15), 0.2)
            for name, icon in (GOON_TYPES | ITEM_TYPES).items()}


def pictures():
    shut = {name: closed_safe(safe) for name, safe in SAFES.items()}
    opened = {f"{name}-open": open_safe(safe) for name, safe in SAFES.items()}
    parts = {}
    for name, safe in SAFES.items():
        # Goon safes are only ever pictured, never cracked.
        if not name.endswith("-goon"):
            parts[f"{name}-cabinet"] = closed_safe(safe, with_lock=False)
            parts[f"{name}-lock"] = loose_lock(safe)
    return (folder("safes", with_ribbons(shut) | opened | parts)
            | folder("piles", with_ribbons(piles()))
            | folder("consumables", with_ribbons(consumables())) | cards()
            | folder("tiles", tiles()))
