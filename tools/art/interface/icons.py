"""Icons for the game's values, goons, fights and missions."""

from . import palette as c
from . import props
from .controls import die
from .drawing import (box, disc, flat, folder, hand_drawn, oval, place, shine, solid, star, stroke,
                      text, tube)
from .props import badged
from .safes import SAFES, closed_safe

GOON_TYPES = {name: hand_drawn(name) for name in ("manager", "schemer", "brawler")}
ITEM_TYPES = {"head": props.HAT, "chest": props.TRACK_TOP, "legs": props.TROUSERS,
              "weapon": props.BAT}


def medal(colour, place_number):
    return (solid("M18 6H42L60 44H38Z", c.BLUE, 4.5) + solid("M82 6H58L40 44H62Z", c.RED, 4.5)
            + solid(disc(50, 63, 31), colour, 5.5) + stroke(disc(50, 63, 23), 3, c.shaded(colour))
            + text(place_number, 50, 63, 42, line=6))


def trophy():
    return props.cup() + flat(star(51, 34, 15), c.WHITE, 3) + props.sparkle(86, 66, 11, c.YELLOW)


def flame():
    outer = "M50 94Q18 94 18 64Q18 48 30 34Q32 46 39 47Q36 22 58 6Q55 26 70 42Q82 54 82 66Q82 94 50 94Z"
    inner = "M50 88Q33 88 33 72Q33 63 39 57Q42 64 47 63Q46 49 55 41Q56 53 63 60Q67 65 67 73Q67 88 50 88Z"
    return solid(outer, c.ORANGE, 4.5) + flat(inner, c.YELLOW)


def values():
    return {
        "flame": flame(),
        "rating": props.cup(),
        "trophy": trophy(),
        "crown": props.crown(),
        "power": props.button(c.RED) + place(props.bolt(c.WHITE), scale=0.72),
        "battery": props.battery(c.GREEN, 3) + place(props.bolt(c.YELLOW), 50, 56, 0.6),
        "charge": props.bolt(c.YELLOW),
        "charge-empty": flat(props.BOLT, c.DUSK, 6),
        "club-charge": props.bolt(c.PURPLE),
        "charge-full": props.battery(c.GREEN, 3),
        "charge-semi": props.battery(c.GOLD, 2),
        "charge-low": props.battery(c.RED, 1),
        "contribution": props.CONTRIBUTION,
        "xp": solid(star(50, 50, 46, 8, 0.82), c.BLUE, 5.5) + text("XP", 50, 50, 42),
        "medal-gold": medal(c.GOLD, "1"),
        "medal-silver": medal(c.SILVER, "2"),
        "medal-bronze": medal(c.BRONZE, "3"),
    }


def stats():
    heart = "M50 90Q7 60 7 35Q7 13 30 13Q43 13 50 27Q57 13 70 13Q93 13 93 35Q93 60 50 90Z"
    return {
        "damage": solid(star(54, 46, 43, 9, 0.68), c.RED, 4.5) + props.BAT,
        "armor": props.shield(c.STEEL) + shine("M31 31V50"),
        "health": solid(heart, c.RED, 6) + shine("M18 36Q18 24 30 24", 5),
        "critical": solid(disc(50, 50, 36), c.ORANGE, 6) + flat(disc(50, 50, 22), c.WHITE, 4)
        + flat(disc(50, 50, 8), c.RED, 4)
        + tube("M50 8V24M50 76V92M8 50H24M76 50H92", c.YELLOW, 5, 4),
    }


def business_types():
    scales = (stroke("M50 24V74M26 35H74M38 75H62", 6, c.WHITE)
              + stroke("M28 36L20 55M28 36L36 55M72 36L64 55M72 36L80 55", 2.5, c.WHITE)
              + flat("M17 54H39Q37 65 28 65T17 54ZM61 54H83Q81 65 72 65T61 54Z", c.YELLOW, 3))
    skull = (solid("M36 66Q24 60 24 46Q24 22 50 22T76 46Q76 60 64 66V78H36Z", c.WHITE, 4.5)
             + flat(disc(39, 48, 7.5) + disc(61, 48, 7.5) + "M50 55l5 9H45Z", c.INK)
             + stroke("M45 71v7M55 71v7", 3))
    return {
        "legal": props.button(c.GREEN) + scales,
        "semi-legal": props.button(c.ORANGE) + place(die(c.WHITE, c.INK), scale=0.66),
        "illegal": props.button(c.RED) + skull,
    }


def knuckles():
    rings = ((18, 43), (39, 33), (61, 33), (82, 43))
    return (solid("M12 50H88L76 64L82 76Q82 86 50 86T18 76L24 64Z", c.GOLD)
            + "".join(solid(disc(x, y, 14), c.GOLD, 4.5) for x, y in rings)
            + flat("".join(disc(x, y, 6.5) for x, y in rings) + oval(50, 67, 17, 6), c.DUSK, 3))


def stadium():
    lamps = "".join(stroke(f"M{x} 20V48", 5) + flat(box(x - 9, 10, 18, 13, 3), c.YELLOW, 4)
                    for x in (17, 83))
    gates = "".join(f"M{x - 5} {y}v-7a5 5 0 0 1 10 0v7Z" for x, y in ((24, 82), (50, 88), (76, 82)))
    return (lamps + solid("M6 50V72Q14 90 50 90T94 72V50Z", c.CREAM) + flat(gates, c.DUSK)
            + solid(oval(50, 49, 44, 21), c.RED) + flat(oval(50, 52, 28, 12), c.GREEN, 3.5)
            + stroke("M50 43V61" + oval(50, 52, 7, 4), 2, c.WHITE))


def goons_and_fights():
    silhouette = solid(props.BUST, c.SLATE, 5.5)
    return {
        "handcuffs": props.HANDCUFFS,
        "siren": props.SIREN,
        "wrench": props.WRENCH,
        "knuckles": knuckles(),
        "bat": props.BAT,
        "football": props.FOOTBALL,
        "stadium": stadium(),
        "defense": props.shield(c.BLUE) + flat("M36 34h7v6h4v-6h6v6h4v-6h7v14l-4 3v16H40V51l-4-3Z",
                                               c.WHITE, 3),
        "team": place(props.bust(c.GREEN, c.BROWN), 25, 42, 0.6)
        + place(props.bust(c.PURPLE, c.WOOD), 75, 42, 0.6)
        + place(props.bust(c.BLUE), 50, 60, 0.76),
        "add-goon": badged(solid(props.BUST, c.WHITE, 6), props.PLUS),
        "add-member": badged(props.bust(c.BLUE), props.PLUS),
        "unassigned-goon": silhouette,
        "unknown-goon": silhouette + text("?", 50, 40, 44, c.SILVER, 0),
        "unknown-item": solid(props.JACKET, c.SLATE, 5.5) + text("?", 50, 52, 54, c.SILVER, 0),
        "hustle": props.sack(c.WOOD) + text("$", 50, 64, 46, c.LIME, 6),
        "cards": place(props.card(c.BLUE), 34, 52, 0.74, -16)
        + place(props.card(c.GOLD), 62, 50, 0.84, 10),
        "meld": place(props.card(c.BLUE), 27, 60, 0.6, -18)
        + place(props.card(c.BLUE), 73, 60, 0.6, 18)
        + place(props.card(c.PURPLE), 50, 44, 0.8) + props.sparkle(50, 44, 20),
        "sell": badged(place(props.card(c.BLUE), turn=-10), props.TORCH, 0.62),
        "collect-all": place(props.CASH, 36, 66, 0.68) + place(props.CASH, 64, 70, 0.68)
        + place(props.CASH, 50, 38, 0.8),
        "ladder": solid("M7 92V70H34V52H61V34H93V92Z", c.BLUE, 5.5) + stroke("M77 34V6", 4.5)
        + solid("M76 6L50 15L76 25Z", c.RED, 4) + shine("M15 78H28M42 60H55M69 42H84"),
        "versus": solid(star(50, 50, 47, 10, 0.76), c.RED, 4.5)
        + place(text("VS", 50, 50, 50, c.YELLOW), turn=-8),
    }


def clipboard(board=c.WOOD, ticks=(True, True, False)):
    rows = ""
    for y, ticked in zip((38, 55, 72), ticks):
        rows += stroke(f"M50 {y}h18", 5, c.STEEL)
        rows += (stroke(f"M31 {y}l4 5 8-10", 5, c.shaded(c.GREEN, 0.15)) if ticked
                 else stroke(box(32, y - 4, 9, 9, 2), 3, c.SLATE))
    return (solid(box(15, 12, 70, 82, 9), board, 5.5) + flat(box(24, 22, 52, 63, 3), c.WHITE, 3.5)
            + solid(box(34, 6, 32, 18, 6), c.SILVER, 4.5) + rows)


def missions():
    done = (True, True, True)
    shop = props.shop_front()
    safe = closed_safe(SAFES["bronze"])
    play = props.button(c.PURPLE) + place(props.PLAY, 53, 50, 0.55)
    flask = (solid("M40 14H60V38L84 78Q88 92 74 92H26Q12 92 16 78L40 38Z", c.ICE, 5.5)
             + flat("M31 58H69L80 80Q82 88 73 88H27Q18 88 20 80Z", c.PINK)
             + flat(disc(43, 74, 5) + disc(58, 67, 3), c.WHITE)
             + solid(box(35, 7, 30, 12, 4), c.WOOD))
    return {
        "mission": clipboard(),
        "level-up-building": badged(shop, props.ARROW_UP, 0.58),
        "level-up-goon": badged(props.bust(c.BLUE), props.ARROW_UP, 0.58),
        "level-up-item": badged(props.TRACK_TOP, props.ARROW_UP, 0.58),
        "buy-building": badged(shop, props.PLUS),
        "total-levels": badged(hand_drawn("city"), props.ARROW_UP, 0.58),
        "spend-torches": badged(props.TORCH, props.ARROW_DOWN),
        "earn-torches": badged(props.TORCH, props.PLUS),
        "spend-diamonds": badged(props.DIAMOND, props.ARROW_DOWN),
        "next-city": badged(hand_drawn("city"), hand_drawn("arrow-right"), 0.58),
        "free-safe": badged(safe, play),
        "free-diamonds": badged(props.DIAMOND, play),
        "consumables": flask,
        "daily-none-done": clipboard(ticks=(False, False, False)),
        "daily-done": badged(clipboard(c.BLUE, done), props.CHECK),
        "weekly-done": badged(clipboard(c.ORANGE, done), props.CHECK),
        "daily-all-done": badged(clipboard(c.GREEN, done), hand_drawn("star"), 0.56),
        "daily-unavailable": badged(clipboard(c.STEEL, ()), props.CLOCK, 0.56),
        "indicator-daily": props.button(c.BLUE) + text("D", 51, 50, 62),
        "indicator-weekly": props.button(c.ORANGE) + text("W", 50, 52, 56),
        "indicator-both": flat(disc(50, 50, 42), c.BLUE)
        + flat("M80 20A42 42 0 0 1 20 80Z", c.ORANGE)
        + stroke(disc(50, 50, 42), 6) + text("!", 50, 50, 70),
    }


def pictures():
    return folder("icons", values() | stats() | ITEM_TYPES | business_types() | goons_and_fights()
                  | missions())
