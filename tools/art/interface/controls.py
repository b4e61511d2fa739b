"""Icons for buttons, settings and the tutorial's hand."""

from . import palette as c
from . import props
from .drawing import (box, disc, flat, folder, hand_drawn, mirrored, place, shine, solid,
                      stroke, text, tube)


def finger():
    return (solid("M33 58V14Q33 5 42 5T51 14V38Q62 32 65 42Q76 38 78 48Q89 46 89 58Q89 76 80 84H42"
                  "Q30 76 15 56Q12 48 19 46Q26 45 33 58Z", c.WHITE, 5)
            + stroke("M51 38V52M65 42V54M78 48V57", 3.5)
            + solid(box(38, 81, 46, 14, 4), c.RED, 4.5))


def die(colour, pip):
    pips = "".join(disc(x, y, 7) for x, y in ((33, 33), (67, 33), (50, 50), (33, 67), (67, 67)))
    return place(solid(box(15, 15, 70, 70, 15), colour, 6) + flat(pips, pip), turn=14)


def triangle(turn):
    return place(hand_drawn("next"), turn=turn)


def symbols():
    """White shapes that sit on a coloured button."""
    arrow = "M12 22H58V8L90 30L58 52V38H12Z"
    corner = flat("M10 10H42L33 20L45 32L32 45L20 33L10 42Z", c.WHITE, 5)
    return {
        "minus": solid(box(12, 36, 76, 28, 5), c.WHITE, 8),
        "up": triangle(-90),
        "down": triangle(90),
        "back": solid("M8 50L48 12V35H90V65H48V88Z", c.WHITE, 8),
        "play": props.PLAY,
        "fast-forward": solid("M10 20L50 46V20L93 50L50 80V54L10 80Z", c.WHITE, 7),
        "skip": solid("M14 16L64 50L14 84Z", c.WHITE, 7)
        + solid(box(67, 16, 18, 68, 4), c.WHITE, 7),
        "expand": "".join(place(corner, turn=90 * i) for i in range(4)),
        "refresh": props.circling_arrow(c.WHITE),
        "swap": solid(arrow, c.LIME, 6) + place(solid(arrow, c.WHITE, 6), turn=180),
        "filter": solid("M10 14H90L60 52V80L40 91V52Z", c.WHITE, 7),
        "send": solid("M7 46L92 11L72 87L49 69L37 86L33 59Z", c.WHITE, 6)
        + stroke("M33 59L90 13L49 69", 4),
    }


def signs():
    empty_box = flat(box(14, 14, 72, 72, 15), c.DUSK, 6) + flat(box(22, 27, 56, 52, 9), c.SLATE)
    tick, pending = place(hand_drawn("tick"), scale=0.6), flat(disc(50, 50, 15), c.DUSK, 4)
    return {
        "info": props.button(c.BLUE) + flat(disc(50, 29, 8) + box(42, 44, 16, 34, 4), c.WHITE, 4),
        "question": props.button(c.BLUE) + text("?", 50, 51, 72),
        "warning": solid("M43 13Q50 3 57 13L92 77Q96 88 84 88H16Q4 88 8 77Z", c.GOLD, 6)
        + stroke("M50 34V57M50 74v.1", 11),
        "check": props.CHECK,
        "cross": props.CROSS,
        "arrow-down": props.ARROW_DOWN,
        "checkbox-off": empty_box,
        "checkbox-on": empty_box + place(props.CHECK, 56, 44, 0.88),
        "fight-passed": props.plate(c.GREEN) + tick,
        "fight-not-passed": props.plate(c.SLATE) + pending,
        "fight-passed-round": props.button(c.GREEN) + tick,
        "fight-not-passed-round": props.button(c.SLATE) + pending,
        "shut-down": props.NO_ENTRY,
        "new": place(solid(box(6, 29, 88, 42, 16), c.RED)
                     + text("NEW", 50, 50, 30, line=6), turn=10),
        "equipped": props.badged(props.TRACK_TOP, props.CHECK, 0.56),
    }


def settings():
    buzz = tube("M16 30l-6 10 6 10-6 10 6 10", c.YELLOW, 4, 3.5)
    return {
        "sound": solid("M8 36H26L52 13V87L26 64H8Z", c.WHITE, 6)
        + tube("M66 37Q74 50 66 63M78 23Q97 50 78 77", c.YELLOW, 5, 4),
        "music": solid("M32 20L88 8V68A15 13 0 1 1 77 56V31L43 38V78A16 13 0 1 1 32 66Z", c.WHITE,
                       6),
        "vibration": solid(box(28, 9, 44, 82, 9), c.WHITE, 6)
        + solid(box(35, 20, 30, 52, 3), c.BLUE, 3)
        + flat(disc(50, 81, 3.5), c.INK) + buzz + mirrored(buzz),
        "bell": solid(disc(50, 82, 11), c.ORANGE) + solid(disc(50, 13, 7), c.GOLD)
        + solid("M11 78Q24 64 24 44Q24 16 50 16T76 44Q76 64 89 78Z", c.GOLD, 6)
        + shine("M34 46Q34 31 43 27"),
    }


def tools():
    link = box(35, 6, 30, 48, 15)
    return {
        "advert": props.ADVERT,
        "chat": props.speech_bubble(c.WHITE)
        + flat("".join(disc(x, 42, 7) for x in (29, 50, 71)), c.NAVY),
        "inbox": solid("M8 56L20 28H80L92 56V80H8Z", c.shaded(c.WOOD))
        + place(hand_drawn("mail"), 50, 38, 0.72, -8)
        + solid("M8 56H32L37 68H63L68 56H92V82Q92 90 84 90H16Q8 90 8 82Z", c.WOOD, 5.5),
        "profile": props.bust(c.BLUE),
        "search": tube("M64 64L85 85", c.RED, 12) + solid(disc(41, 41, 32), c.SILVER, 5.5)
        + solid(disc(41, 41, 22), c.ICE, 4) + shine("M28 40Q29 30 39 28"),
        "edit": place(solid("M36 16H64V76H36Z", c.GOLD) + stroke("M50 24V76", 3, c.ORANGE)
                      + flat("M36 76H64L50 103Z", c.CREAM, 5) + flat("M44 92H56L50 103Z", c.INK)
                      + solid(box(36, -1, 28, 22, 6), c.PINK)
                      + flat(box(35, 15, 30, 9, 2), c.SILVER, 4),
                      turn=45),
        "copy": solid(box(12, 8, 54, 64, 8), c.ICE, 6) + solid(box(34, 28, 54, 64, 8), c.WHITE, 6)
        + stroke("M47 47h28M47 60h28M47 73h16", 5, c.STEEL),
        "report": solid("M22 16Q40 6 55 16T90 16V56Q72 66 55 56T22 56Z", c.RED, 5.5)
        + tube("M19 11V89", c.SILVER, 6, 4.5) + stroke("M55 26v12M55 48v.1", 7, c.WHITE),
        "trash": stroke("M38 20V9H62V20", 6) + solid("M21 30H79L73 92H27Z", c.SILVER, 6)
        + stroke("M38 45l2 34M50 45v34M62 45l-2 34", 4, c.SLATE)
        + solid(box(13, 19, 74, 14, 5), c.RED),
        "link": place(tube(link, c.ICE, 7, 4.5) + place(tube(link, c.WHITE, 7, 4.5), y=90)
                      + tube("M50 36V64", c.GOLD, 7, 4.5), turn=45),
        "leave": flat(box(12, 9, 52, 80, 4), c.DUSK, 5.5) + solid("M12 9L42 20V95L12 88Z", c.WOOD)
        + flat(disc(34, 56, 3.5), c.INK) + solid("M52 42H72V27L95 51L72 75V60H52Z", c.RED),
        "home": solid("M20 46H80V90H20Z", c.CREAM, 5.5) + solid(box(40, 62, 20, 28, 3), c.BROWN, 4)
        + solid("M50 8L94 48L84 58L50 29L16 58L6 48Z", c.RED, 5.5)
        + flat("M50 32L78 56H22Z", c.CREAM),
        "camera": solid("M66 46L92 32V82L66 68Z", c.STEEL) + solid(disc(24, 27, 14), c.WHITE)
        + solid(disc(54, 24, 17), c.WHITE) + flat(disc(24, 27, 4) + disc(54, 24, 5), c.INK)
        + solid(box(8, 39, 62, 44, 8), c.SILVER, 5.5) + flat(disc(23, 54, 5), c.RED, 3),
        "dice": die(c.WHITE, c.INK),
        "unlock": tube("M50 48V28A17 17 0 0 1 84 28V36", c.SILVER, 7, 4.5)
        + solid(box(9, 45, 62, 47, 10), c.GOLD, 6)
        + flat(disc(40, 64, 7) + "M37 66h6l3 15H34Z", c.INK),
        "globe": props.GLOBE,
        "gift": tube("M50 30Q20 30 26 15Q36 4 50 30Q64 4 74 15Q80 30 50 30", c.GOLD, 5, 4)
        + solid(box(16, 46, 68, 46, 5), c.RED, 5.5) + solid(box(10, 32, 80, 19, 4), c.RED, 5.5)
        + solid(box(42, 32, 16, 60, 1), c.GOLD, 4),
        "list": solid(box(7, 54, 30, 36, 3), c.SILVER) + solid(box(63, 64, 30, 26, 3), c.BRONZE)
        + solid(box(34, 40, 32, 50, 3), c.GOLD) + text("1", 50, 65, 40, line=6)
        + place(hand_drawn("star"), 50, 20, 0.38),
        "hourglass": solid("M26 14H74Q76 38 56 50Q76 62 74 86H26Q24 62 44 50Q24 38 26 14Z", c.ICE)
        + flat("M34 30H66Q61 41 50 46Q39 41 34 30ZM31 82Q36 68 50 63Q64 68 69 82Z", c.ORANGE)
        + solid(box(18, 6, 64, 12, 5), c.WOOD) + solid(box(18, 82, 64, 12, 5), c.WOOD),
        "finger": finger(),
        "swipe": solid("M17 5L31 25H23V75H31L17 95L3 75H11V25H3Z", c.YELLOW, 4)
        + place(finger(), 62, 58, 0.74, -42),
    }


def pictures():
    return folder("icons", symbols() | signs() | settings() | tools())
