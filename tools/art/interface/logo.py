"""The game's logo and its application icon."""

from . import palette as c
from . import props
from .drawing import Picture, box, disc, flat, letters, mirrored, place, solid, star, stroke

WIDTH, HEIGHT = 900, 480


def block_letters(word, y, size, colour):
    """A word with depth: an ink slab, a dark lower edge, a lit upper edge, then the face."""
    def layer(drop):
        return letters(word, WIDTH / 2, y + drop, size)

    return (flat(layer(18), c.INK, 34) + flat(layer(0), c.INK, 34)
            + flat(layer(16), c.shaded(colour, 0.5), 0) + flat(layer(8), c.shaded(colour, 0.5), 0)
            + flat(layer(-5), c.lit(colour, 0.75)) + flat(layer(0), colour))


def skyline():
    houses = ((250, 84, c.BLUE), (318, 44, c.PURPLE), (516, 52, c.TEAL), (584, 88, c.PINK))
    drawing = ""
    for x, top, colour in houses:
        windows = "".join(box(x + dx, top + dy, 13, 16, 2) for dx in (14, 39) for dy in (16, 42))
        drawing += solid(box(x, top, 66, 150, 5), colour, 10) + flat(windows, c.YELLOW)
    return drawing + place(props.FOOTBALL, 450, 84, 1.65, 10)


def scarf():
    tassels = "".join(f"M92 {y}l-30 6" for y in range(366, 430, 19))
    half = (stroke(tassels, 20) + stroke(tassels, 8, c.WHITE)
            + flat("M90 352Q270 318 452 330V410Q270 398 96 434Z", c.RED)
            + flat("M126 346L162 340L166 422L131 428ZM198 336L234 332L237 413L202 417Z", c.WHITE)
            + stroke("M452 330Q270 318 90 352L96 434Q270 398 452 410", 11))
    return half + mirrored(half, WIDTH)


def logo():
    torch = place(props.TORCH, 782, 150, 2.3, -8)
    words = block_letters("TORCH", 222, 180, c.GOLD) + block_letters("TOWN", 374, 148, c.WHITE)
    backing = flat(box(240, 170, 420, 240), c.INK)  # closes the pinholes between letters
    return skyline() + torch + mirrored(torch, WIDTH) + scarf() + backing + words


def app_icon():
    return (solid(box(3, 3, 94, 94, 21), c.NAVY, 4) + flat(star(50, 50, 43, 12, 0.78), c.BLUE)
            + flat(disc(50, 50, 28), c.lit(c.BLUE, 0.35)) + place(props.TORCH, 49, 50, 0.8, -6))


def pictures():
    return {"ui/logo": Picture(logo(), WIDTH, HEIGHT), "ui/app-icon": Picture(app_icon())}
