"""The pictures on popups: small scenes of 400 x 300 units on a disc whose colour tells the mood."""

from . import faces, icons, props
from . import palette as c
from .drawing import (box, disc, flat, folder, hand_drawn, mirrored, place, rays,
                      solid, star, stroke, text, tube)
from .rewards import heap

GOOD, BAD, CALM, NIGHT = "#7ad850", "#ff7a62", "#62c4f7", "#5665dd"


def stage(colour):
    return (flat(disc(200, 150, 138), colour) + flat(rays(200, 150, 136), c.lit(colour, 0.28))
            + stroke(disc(200, 150, 138), 7))


def pavement():
    return solid(box(62, 258, 276, 32, 14), c.SILVER, 7)


def shop(wall=c.CREAM, awning=c.RED):
    """A corner shop standing on the pavement."""
    stripes = "".join(flat(f"M{x} 128h28v26a14 14 0 0 1-28 0Z", c.WHITE if i % 2 else awning, 5)
                      for i, x in enumerate(range(102, 298, 28)))
    return (pavement() + solid(box(244, 48, 28, 44, 3), c.BRONZE, 6)
            + solid(box(112, 100, 176, 160, 4), wall, 7) + solid(box(128, 184, 80, 54, 4), c.ICE, 6)
            + stroke("M142 218l18-20M160 222l12-13", 5, c.WHITE)
            + solid(box(224, 182, 48, 78, 4), c.BROWN, 6) + flat(disc(234, 224, 4), c.GOLD)
            + stripes
            + solid(box(98, 76, 204, 54, 9), c.NAVY, 7) + text("SHOP", 200, 103, 40, c.GOLD, 0))


def boards():
    plank = (solid(box(96, 186, 208, 28, 4), c.WOOD, 6)
             + flat(disc(112, 200, 4) + disc(288, 200, 4), c.INK))
    return "".join(place(plank, 200, 206, 1, turn, (200, 200)) for turn in (15, -15))


def goon(expression):
    portrait = (faces.jacket(c.BLUE) + faces.head(faces.PALE) + expression
                + faces.bobble_hat(c.RED))
    return place(portrait, 200, 150, 0.88, centre=(120, 130))


def bars():
    uprights = "".join(f"M{x} 34V262" for x in (92, 146, 254, 308))
    return tube(uprights, c.STEEL, 10) + solid(box(70, 20, 260, 24, 10), c.STEEL, 6)


def sparkles():
    spots = ((52, 62, 20), (350, 48, 15), (368, 176, 12), (30, 160, 11))
    return "".join(flat(star(*spot, 4, 0.42), c.YELLOW, 4) for spot in spots)


def city_events():
    frown = faces.glare() + stroke("M98 180q22-18 44 0", 6)
    smile = faces.bright_eyes() + faces.grin()
    thief = faces.jacket(faces.BLACK) + faces.balaclava(c.SLATE, faces.PALE)
    swag = props.sack(c.WOOD) + text("$", 50, 64, 46, c.LIME, 6)
    return {
        "goon-arrested": stage(BAD) + goon(frown) + bars() + pavement()
        + place(props.SIREN, 340, 232, 1.15, 8) + place(props.HANDCUFFS, 62, 236, 1.1, -10),
        "goon-released": stage(GOOD) + goon(smile) + pavement() + sparkles()
        + place(props.KEY, 322, 226, 1.3),
        "business-booming": stage(GOOD) + shop() + place(heap(props.CASH, 1), 82, 230, 1.4)
        + place(props.ARROW_UP, 326, 200, 1.5) + sparkles(),
        "business-normal": stage(CALM) + shop() + place(props.CLOCK, 316, 226, 1.25),
        "building-shutdown": stage(BAD) + shop(c.STEEL, c.SLATE) + boards()
        + place(props.NO_ENTRY, 318, 90, 1.1) + place(props.CONE, 74, 238, 1),
        "building-up": stage(GOOD) + shop(awning=c.GREEN) + sparkles()
        + place(props.CHECK, 316, 222, 1.4),
        "upgrades-cheaper": stage(GOOD) + shop() + place(props.WRENCH, 76, 220, 1.3)
        + place(props.price_tag("%", c.RED), 312, 210, 1.55) + sparkles(),
        "upgrades-normal": stage(CALM) + shop() + place(props.WRENCH, 76, 220, 1.3)
        + place(props.price_tag("$", c.BLUE), 312, 210, 1.55),
        "funds-lost": stage(BAD) + place(swag, 290, 160, 1.9, 14)
        + place(thief, 170, 150, 0.86, centre=(120, 130)) + pavement()
        + place(props.ARROW_DOWN, 56, 90, 0.95) + place(props.CASH, 330, 256, 0.8, 30),
        "funds-received": stage(GOOD) + pavement() + place(swag, 200, 152, 2.5)
        + place(heap(props.CASH, 1), 92, 232, 1.3) + place(heap(props.CASH, 0), 312, 240, 1.3)
        + sparkles(),
    }


def notices():
    moon = solid("M60 10A41 41 0 1 0 91 62A33 33 0 0 1 60 10Z", c.YELLOW)
    signal = (tube("M112 128Q200 48 288 128M144 168Q200 116 256 168", c.WHITE, 22, 7)
              + solid(disc(200, 210, 23), c.WHITE, 7))
    return {
        "offline-cash": stage(NIGHT) + place(moon, 112, 76, 1.15) + text("Z", 268, 78, 50)
        + text("Z", 304, 46, 36) + pavement() + place(heap(props.CASH, 2), 200, 176, 2.2),
        "new-city": stage(CALM) + place(hand_drawn("city"), 196, 166, 2.3) + pavement()
        + place(props.PIN, 122, 62, 1.05, -10) + sparkles(),
        "maintenance": stage(c.GOLD) + place(hand_drawn("gear"), 200, 140, 2.1)
        + place(props.WRENCH, 200, 146, 2) + pavement() + place(props.CONE, 88, 226, 1.1)
        + place(props.CONE, 312, 226, 1.1),
        "no-connection": stage(CALM) + signal + place(props.CROSS, 296, 226, 1.2),
        "update": stage(CALM) + place(props.circling_arrow(c.WHITE), 200, 150, 2.5)
        + place(props.ARROW_UP, 196, 156, 1) + sparkles(),
    }


def results():
    bats = place(props.BAT, 200, 150, 2.8)
    crack = stroke("M52 10L44 32L58 46L44 62L52 92", 5)
    fist = place(props.FIST, 116, 160, 1.8, 70)
    return {
        "victory": stage(c.ORANGE) + place(props.TORCH, 318, 170, 1.5)
        + mirrored(place(props.TORCH, 318, 170, 1.5), 400) + place(icons.trophy(), 200, 156, 2.6),
        "defeat": stage(c.STEEL) + bats + mirrored(bats, 400)
        + place(props.shield(c.RED) + crack, 200, 156, 2.1, -8),
        "draw": stage(CALM) + solid(star(200, 126, 84, 9, 0.62), c.YELLOW, 6) + fist
        + mirrored(fist, 400),
    }


def pictures():
    return folder("popups", city_events() | notices() | results(), 400, 300)
