"""Traffic in its four headings, and the traffic lights."""

from functools import partial

from .isometric import (BLUE, CREAM, GLASS, GOLD, LAMPLIGHT, ORANGE, PINK, RED, SLATE, STEEL, TEAL, WHITE, Sprite,
                        lit, shaded)

# Steps along the world's x and y.
HEADINGS = {"NE": (0, -1), "NW": (-1, 0), "SE": (1, 0), "SW": (0, 1)}
LAMP_COLOURS = {"red": "#ff4538", "yellow": "#ffd23a", "green": "#5cf04a"}


class Chassis:
    """Places parts by their distance ahead of a vehicle's middle, whichever way it points."""

    def __init__(self, sprite, x, y, heading):
        self.sprite, self.x, self.y = sprite, x, y
        self.along_x = HEADINGS[heading][0] != 0
        self.forward = sum(HEADINGS[heading])
        sprite.shadow(*((x - 34, y - 15, 68, 28) if self.along_x else (x - 15, y - 34, 30, 66)), 4)

    def corner(self, along, across, z):
        """`along` grows towards the camera."""
        return (self.x + along, self.y + across, z) if self.along_x else (self.x + across, self.y + along, z)

    def span(self, back, front):
        return sorted((back * self.forward, front * self.forward))

    def part(self, back, front, width, z, height, colour, top=None):
        """Draws a block and returns its long side, then the end that the camera sees."""
        far, near = self.span(back, front)
        origin = self.corner(far, -width / 2, z)
        if self.along_x:
            return self.sprite.box(*origin, near - far, width, height, colour, top)
        return self.sprite.box(*origin, width, near - far, height, colour, top)[::-1]

    def body(self, colour, stripe):
        side, end = self.part(-34, 34, 30, 5, 15, colour)
        side.rect(2, 8, 64, 3.5, stripe, line=0)
        for u in (14, 54):
            side.circle(u, 1, 7.5, "#3a2f45")
            side.circle(u, 1, 3.2, CREAM, line=0)
        end.rect(-1, -1, 32, 4, "#d9dcec", 2, line=1.6)
        for u in (6, 24):
            end.circle(u, 9, 3.4, LAMPLIGHT if self.forward > 0 else RED, line=1.4)


def car(sprite, x, y, heading, colour, stripe=None, roof_light=None):
    chassis = Chassis(sprite, x, y, heading)
    chassis.body(colour, stripe or lit(colour, 0.55))
    (far, near), (roof_far, roof_near) = chassis.span(-27, 18), chassis.span(-21, 8)

    def panel(fill, *corners):
        sprite.face([chassis.corner(*corner) for corner in corners], fill)

    panel(GLASS, (far, 14, 20), (near, 14, 20), (roof_near, 12, 35), (roof_far, 12, 35))
    panel(lit(GLASS), (near, 14, 20), (near, -14, 20), (roof_near, -12, 35), (roof_near, 12, 35))
    panel(lit(colour), (roof_far, 12, 35), (roof_near, 12, 35), (roof_near, -12, 35), (roof_far, -12, 35))
    pillar = -6 * chassis.forward
    sprite.rod(chassis.corner(pillar, 14, 21), chassis.corner(pillar, 12, 34), colour, 2, 2)
    if roof_light:
        chassis.part(-10, -3, 16, 35, 5, roof_light)


def van(sprite, x, y, heading, colour, label=None):
    """With a label it delivers; without one it is a minibus."""
    chassis = Chassis(sprite, x, y, heading)
    chassis.body(colour, CREAM)
    side, end = chassis.part(-34, 24, 30, 20, 21, colour, top=CREAM)
    end.rect(4, 4, 22, 13, GLASS, 2, line=1.5)
    if label:
        side.fitted_text(29, 5, label, 16, 50, WHITE)
    else:
        for u in (4, 22, 40):
            side.rect(u, 4, 14, 13, GLASS, 2, line=1.5)


VEHICLES = {
    "blue": partial(car, colour=BLUE),
    "pink": partial(car, colour=PINK),
    "teal": partial(car, colour=TEAL),
    "taxi": partial(car, colour=GOLD, stripe=SLATE, roof_light=WHITE),
    "police": partial(car, colour=WHITE, stripe=BLUE, roof_light=BLUE),
    "minibus": partial(van, colour=RED),
    "pie-van": partial(van, colour=ORANGE, label="PIES"),
}


def draw_vehicle(name, heading):
    sprite = Sprite(118, 104, origin=(57, 70), silhouette=7)
    VEHICLES[name](sprite, 0, 0, heading)
    return sprite


def draw_light(heads):
    """A post with one or two heads, given as (lean, lit lamp); a lean of -1 looks left, 1 right."""
    sprite = Sprite(64, 108, origin=(32, 100))
    post = sprite.facing(0, 0)
    post.rect(-2.5, 0, 5, 50, STEEL)
    post.rect(-5, -3, 10, 10, SLATE, 2)
    for lean, shown in heads:
        head = (sprite.left if lean < 0 else sprite.right)(0, 0, 42)
        head.shade = 0  # A lamp is its own light.
        middle = lean * 11 * (len(heads) - 1)
        head.rect(middle - 11, -2, 22, 46, GOLD, 6, line=3)
        head.rect(middle - 7.5, 1.5, 15, 39, "#3a2f45", 5, line=0)
        for v, (lamp, colour) in zip((33, 21, 9), LAMP_COLOURS.items()):
            if lamp == shown:
                head.circle(middle, v, 10, colour, line=0, opacity=0.35)
            head.circle(middle, v, 5.2, colour if lamp == shown else shaded(SLATE, 0.1), line=0)
    return sprite


def lights():
    """The eleven light sprites, by heading and state."""
    for heading, lean in (("NE", -1), ("SW", 1)):
        for lamp in LAMP_COLOURS:
            yield heading, lamp.title(), draw_light([(lean, lamp)])
    for first, second in (("green", "red"), ("yellow", "red"), ("red", "red"), ("red", "yellow"), ("red", "green")):
        yield "SE", first.title() + second.title(), draw_light([(-1, first), (1, second)])
