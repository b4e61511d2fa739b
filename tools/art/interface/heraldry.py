"""The layers of a club's emblem. They are white wherever the game tints them in a club's colour."""

from . import palette as c
from .drawing import disc, flat, folder, mirrored, place, polar, polygon, solid, star, stroke

BLANK = "#ffffff"
FOLD = "#b9b0c4"
CURVE_STEPS = 12


def curve(start, bend, end):
    shares = (step / CURVE_STEPS for step in range(1, CURVE_STEPS + 1))
    return [tuple((1 - t) ** 2 * a + 2 * t * (1 - t) * b + t * t * z
                  for a, b, z in zip(start, bend, end)) for t in shares]


def symmetrical(right_half):
    return right_half + [(100 - x, y) for x, y in reversed(right_half)]


SHIELDS = (
    symmetrical([(50, 5)] + curve((50, 5), (66, 14), (86, 13)) + [(86, 50)]
                + curve((86, 50), (86, 82), (50, 95))),
    [polar(50, 48, 42, step / 64) for step in range(64)],
    symmetrical([(50, 7), (77, 7), (88, 19), (82, 70), (50, 95)]),
    symmetrical([(50, 5)] + curve((50, 5), (62, 17), (76, 7)) + [(90, 22)]
                + curve((90, 22), (78, 34), (85, 54)) + curve((85, 54), (92, 84), (50, 95))),
)


def upright(left, right):
    return [(left, 0), (right, 0), (right, 100), (left, 100)]


def level(top, bottom):
    return [(0, top), (100, top), (100, bottom), (0, bottom)]


# By flag scheme: the convex areas, clockwise, in the second colour and in the third.
SCHEMES = {
    1: {"second": [upright(50, 100)]},
    2: {"second": [upright(26, 36), upright(45, 55), upright(64, 74)]},
    3: {"second": [upright(38, 62)], "third": [upright(62, 100)]},
    4: {"second": [[(86, 0), (110, 0), (22, 88), (-2, 88)]]},
    5: {"second": [level(20, 31), level(42, 53), level(64, 75)]},
}


def clipped(points, window):
    """What lies inside a convex window; the files themselves cannot clip."""
    for (ax, ay), (bx, by) in zip(window, window[1:] + window[:1]):
        depths = [(bx - ax) * (y - ay) - (by - ay) * (x - ax) for x, y in points]
        kept = []
        for index, (point, depth) in enumerate(zip(points, depths)):
            previous, previous_depth = points[index - 1], depths[index - 1]
            if (depth >= 0) != (previous_depth >= 0):
                share = previous_depth / (previous_depth - depth)
                kept.append(tuple(p + (q - p) * share for p, q in zip(previous, point)))
            if depth >= 0:
                kept.append(point)
        points = kept
    return points


def rim(shield):
    outline = polygon(shield)
    shade = polygon(clipped(shield, [(100, 14), (100, 100), (14, 100)]))
    return flat(shade, c.INK, opacity=0.16) + stroke(outline, 9.5) + stroke(outline, 4, BLANK)


def football():
    panels = "".join(
        flat(polygon([polar(50, 50, 29, turn), polar(50, 50, 41, turn - 0.055),
                      polar(50, 50, 43, turn), polar(50, 50, 41, turn + 0.055)]), c.INK)
        + stroke(polygon([polar(50, 50, 14, turn), polar(50, 50, 30, turn)]), 4)
        for turn in (index / 5 for index in range(5)))
    centre = polygon(polar(50, 50, 16, index / 5) for index in range(5))
    return disc(50, 50, 43), panels + flat(centre, c.INK)


def skull():
    head = "M50 8C76 8 90 24 90 46C90 60 83 68 74 72V90H26V72C17 68 10 60 10 46C10 24 24 8 50 8Z"
    eye = flat("M22 38L44 47Q42 60 32 59Q20 57 22 38Z", c.INK)
    teeth = stroke("M38 78V90M50 78V90M62 78V90", 4.5)
    return head, eye + mirrored(eye) + flat("M50 58L57 70H43Z", c.INK) + teeth


def flame():
    outer = ("M52 2C56 22 72 26 74 42C78 38 80 33 80 28C96 50 90 94 50 94C14 94 6 62 22 38"
             "C24 44 27 48 31 50C28 28 40 12 52 2Z")
    return outer, flat("M50 50C54 62 66 66 64 78C62 92 37 92 36 78C35 66 46 62 50 50Z", c.INK)


def lone_star():
    points = (polar(50, 54, 50, index / 5) for index in range(5))
    facets = "".join(polygon([(50, 54), point, polar(50, 54, 26, (index + 0.5) / 5)])
                     for index, point in enumerate(points))
    return star(50, 54, 50), flat(facets, c.INK, opacity=0.22)


def on_the_shield(drawing):
    return place(drawing, 50, 41, 0.43)


def banner():
    tail = flat("M16 70H2L7 78L2 86H22V78Z", FOLD, 2.8)
    return tail + mirrored(tail) + solid("M11 65H89V82H11Z", BLANK, 2.8)


def pictures():
    layers = {"banner-2": banner()}
    for index, shield in enumerate(SHIELDS):
        layers[f"field-{index}"] = flat(polygon(shield), BLANK)
        layers[f"rim-{index}"] = rim(shield)
        for scheme, colours in SCHEMES.items():
            for colour, windows in colours.items():
                areas = "".join(polygon(clipped(shield, window)) for window in windows)
                layers[f"{colour}-{index}-{scheme}"] = flat(areas, BLANK)
    for index, (outline, details) in enumerate((football(), lone_star(), flame(), skull())):
        layers[f"symbol-{index}"] = on_the_shield(solid(outline, BLANK, 7) + details)
        # Untinted, so that a dark symbol still shows on a dark field.
        layers[f"halo-{index}"] = on_the_shield(stroke(outline, 15, c.CREAM))
    return folder("emblems", layers)
