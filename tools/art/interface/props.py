"""Objects that appear in more than one picture, each on 100 x 100 units."""

from . import palette as c
from .drawing import (box, disc, flat, hand_drawn, mirrored, oval, place, shine, solid, star,
                      stroke, text, tube)

CASH = hand_drawn("cash")
TORCH = hand_drawn("torch")
DIAMOND = hand_drawn("diamond")
CLOCK = hand_drawn("clock")
FIST = hand_drawn("brawler")
ARROW_UP = hand_drawn("arrow-up")

SHIELD = "M50 7Q68 17 87 16V48Q87 79 50 94Q13 79 13 48V16Q32 17 50 7Z"
BOLT = "M44 6H74L59 38H82L34 95L43 56H20Z"
BUST = "M14 92Q14 66 38 61A25 27 0 1 1 62 61Q86 66 86 92Z"
JACKET = "M36 12L16 22L5 66L21 70L27 48V90H73V48L79 70L95 66L84 22L64 12Z"


def sparkle(x, y, radius, colour=c.WHITE):
    return flat(star(x, y, radius, 4, 0.32), colour)


def badged(drawing, mark, scale=0.5):
    """A drawing with a small second one on its lower right corner."""
    corner = 99 - 50 * scale
    return place(drawing, 45, 45, 0.88) + place(mark, corner, corner, scale)


def button(colour):
    return solid(disc(50, 50, 42), colour, 6) + shine("M19 42Q23 23 42 18")


def plate(colour):
    return solid(box(10, 10, 80, 80, 16), colour, 6) + shine("M19 38V28Q19 19 28 19H40")


def bolt(colour):
    return solid(BOLT, colour, 6) + shine("M49 15L33 47")


def shield(colour, rim=c.SILVER):
    return solid(SHIELD, rim, 5.5) + place(solid(SHIELD, colour, 4), scale=0.74)


def coin(colour=c.GOLD):
    return solid(disc(50, 50, 42), colour, 6) + stroke(disc(50, 50, 30), 4, c.shaded(colour))


def battery(colour, cells):
    bars = "".join(flat(box(31, 69 - 22 * i, 38, 18, 4), colour) for i in range(cells))
    return (solid(box(39, 5, 22, 14, 4), c.SILVER) + solid(box(23, 16, 54, 79, 11), c.SLATE, 6)
            + bars + shine("M36 30V42", 3))


def cup(colour=c.GOLD):
    handle = tube("M28 21H12Q10 46 34 49", colour, 5, 4)
    return (handle + mirrored(handle) + solid("M43 56H57L61 80H39Z", c.shaded(colour, 0.15))
            + solid("M25 9H75V32Q75 62 50 62T25 32Z", colour, 5.5)
            + solid(box(27, 77, 46, 16, 4), c.BROWN) + shine("M34 18V33Q34 42 38 47"))


def crown(colour=c.GOLD):
    tips = "".join(solid(disc(x, y, 7), colour, 4) for x, y in ((11, 30), (50, 17), (89, 30)))
    return (solid("M18 76L10 32L33 50L50 20L67 50L90 32L82 76Z", colour, 5.5) + tips
            + solid(box(16, 71, 68, 14, 5), c.shaded(colour, 0.15))
            + solid("M50 46l8 10-8 10-8-10Z", c.RED, 3.5))


def bust(colour, skin=c.SKIN):
    return (solid("M14 92Q14 60 50 60T86 92Z", colour) + solid(disc(50, 38, 25), skin)
            + solid("M24 33Q25 8 50 8T76 33Z", c.RED, 4.5)
            + flat(oval(40, 42, 3.5, 4.5) + oval(60, 42, 3.5, 4.5), c.INK)
            + stroke("M34 35l10 3M66 35l-10 3M43 53q8 4 15-2", 3.5))


def card(colour):
    return (solid(box(18, 7, 64, 86, 10), colour, 5.5)
            + flat(box(25, 14, 50, 72, 6), c.shaded(colour, 0.3))
            + flat(star(50, 50, 25, 10, 0.6), c.lit(colour, 0.15)))


def sack(colour):
    return (solid("M38 28L28 9Q40 14 50 7Q60 14 72 9L62 28Z", colour)
            + solid("M38 28Q8 52 11 76Q13 93 50 93T89 76Q92 52 62 28Z", colour, 5.5)
            + solid(box(33, 24, 34, 10, 5), c.RED, 4) + shine("M31 47Q22 58 21 69"))


def circling_arrow(colour):
    """Runs clockwise."""
    return (stroke("M78 63A31 31 0 1 1 72 29", 23) + flat("M88 12L90 48L55 42Z", colour, 5)
            + stroke("M78 63A31 31 0 1 1 74 31", 13, colour))


def shop_front(wall=c.CREAM, awning=c.RED):
    stripes = "".join(flat(f"M{x} 30h16v15a8 8 0 0 1-16 0Z", c.WHITE if i % 2 else awning, 3.5)
                      for i, x in enumerate(range(10, 90, 16)))
    return (solid(box(15, 24, 70, 68, 3), wall) + solid(box(23, 60, 27, 20, 2), c.ICE, 3.5)
            + shine("M29 73l7-8", 2.5) + solid(box(58, 60, 19, 32, 2), c.BROWN, 3.5) + stripes
            + solid(box(9, 13, 82, 18, 4), c.NAVY, 4.5) + stroke("M24 22h52", 4, c.GOLD))


def speech_bubble(colour):
    return solid("M26 12H74Q92 12 92 30V54Q92 72 74 72H48L24 91L27 72Q8 72 8 54V30Q8 12 26 12Z",
                 colour, 6)


CHECK = solid("M8 54L24 38 40 54 76 14 93 30 40 87Z", c.GREEN, 7) + shine("M44 62L75 27")
CROSS = solid("M27 10L50 33 73 10 90 27 67 50 90 73 73 90 50 67 27 90 10 73 33 50 10 27Z", c.RED, 7)
ARROW_DOWN = solid("M50 93L90 48H68V10H32V48H10Z", c.RED, 7) + shine("M41 19V52")
PLUS = button(c.GREEN) + tube("M50 30V70M30 50H70", c.WHITE, 12, 4)
PLAY = solid("M24 12L86 50L24 88Z", c.WHITE, 8)
NO_ENTRY = button(c.RED) + flat(box(21, 41, 58, 18, 4), c.WHITE, 4)

BAT = place(solid("M38 6Q38-6 50-6T62 6Q62 40 55 66V96H45V66Q38 40 38 6Z", c.WOOD)
            + flat("M44.5 70h11v26h-11Z", c.RED, 4) + stroke("M46 80l8-3M46 89l8-3", 2.5)
            + solid(box(40, 95, 20, 9, 4), c.WOOD, 4) + shine("M45 5V30", 3), turn=42)

WRENCH = place(solid("M41-2V18L50 24L59 18V-2Q74 5 74 21Q74 35 59 42V92Q59 102 50 102T41 92V42"
                     "Q26 35 26 21Q26 5 41-2Z", c.SILVER, 5.5)
               + solid(box(39, 56, 22, 47, 10), c.RED) + shine("M46 65V88", 3), turn=42)

HANDCUFFS = (tube("M27 42Q30 14 50 16T73 34", c.STEEL, 4, 3.5)
             + stroke("M33 22l5 5M50 13v6M66 20l-4 5", 3)
             + tube(disc(26, 70, 17), c.SILVER, 6, 4) + solid(box(15, 41, 22, 15, 4), c.STEEL, 4)
             + tube(disc(74, 61, 17), c.SILVER, 6, 4) + solid(box(63, 32, 22, 15, 4), c.STEEL, 4))

KEY = place(solid("M44 44H56V68H68V77H56V84H71V94H44Z", c.GOLD)
            + tube(disc(50, 27, 16), c.GOLD, 9), turn=-40)

SIREN = (tube("M50 7v6M18 19l5 5M82 19l-5 5", c.YELLOW, 4, 3)
         + solid("M24 76V54Q24 26 50 26T76 54V76Z", c.BLUE, 5.5) + flat(oval(50, 58, 10, 14), c.ICE)
         + shine("M33 54Q33 41 42 36") + solid(box(14, 74, 72, 17, 5), c.SILVER))

FOOTBALL = (solid(disc(50, 50, 42), c.WHITE, 6) + flat(star(50, 50, 17, 5, 0.81), c.INK)
            + "".join(place(stroke("M50 36V20", 3.5) + flat("M36 11Q50 6 64 11L50 23Z", c.INK),
                            turn=72 * i) for i in range(5)))

HAT = (solid(disc(50, 16, 10), c.WHITE) + solid("M16 68Q14 23 50 23T84 68Z", c.RED, 5.5)
       + stroke("M36 36l-4 26M50 33v28M64 36l4 26", 3.5, c.shaded(c.RED))
       + solid("M11 64Q50 54 89 64V86Q50 76 11 86Z", c.WHITE))

TRACK_TOP = (solid(JACKET, c.BLUE, 5.5) + stroke("M21 27L13 61M79 27L87 61", 3.5, c.WHITE)
             + stroke("M50 28V89M28 81H72", 3.5)
             + solid("M36 10H64L67 22L50 32L33 22Z", c.WHITE, 4))

TROUSERS = (solid("M26 12H74L83 90H57L50 44L43 90H17Z", c.NAVY, 5.5)
            + stroke("M31 30L25 82M69 30L75 82", 3.5, c.WHITE)
            + solid(box(24, 9, 52, 13, 3), c.BROWN, 4) + flat(box(43, 9, 14, 13, 2), c.GOLD, 3.5))

CONTRIBUTION = coin(c.PURPLE) + place(solid(SHIELD, c.GOLD, 8) + flat(star(50, 48, 26), c.WHITE, 5),
                                      y=52, scale=0.56)

ADVERT = (solid(box(10, 36, 80, 54, 8), c.PURPLE, 5.5) + place(PLAY, 51, 64, 0.42)
          + place(flat(box(9, 41, 82, 18, 4), c.WHITE, 5)
                  + flat("M26 41h12l-8 18H18ZM50 41h12l-8 18H42ZM74 41h12l-8 18H66Z", c.INK),
                  49, 23, turn=-9))

CONE = (solid("M42 10H58L78 80H22Z", c.ORANGE) + flat("M34 38H66L71 56H29Z", c.WHITE, 4)
        + solid(box(11, 78, 78, 13, 4), c.ORANGE))

PIN = (solid("M50 94Q18 58 18 39A32 32 0 0 1 82 39Q82 58 50 94Z", c.RED, 6)
       + flat(disc(50, 39, 13), c.WHITE, 4.5))

GLOBE = (solid(disc(50, 50, 42), c.BLUE, 0)
         + flat("M24 18Q40 8 52 10L50 24L38 30L42 42L30 46L44 56L42 74L32 80L26 58L10 42Z"
                "M70 15Q90 28 92 50L80 74L70 70L68 54L56 48L60 34L72 32Z", c.GREEN, 3)
         + stroke(disc(50, 50, 42), 6))


def price_tag(label, colour):
    return (place(solid("M6 50L30 22H86Q92 22 92 28V72Q92 78 86 78H30Z", colour, 5.5)
                  + flat(disc(27, 50, 5), c.WHITE, 3.5) + text(label, 62, 50, 48), turn=-20))
