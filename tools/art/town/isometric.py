"""A small 2:1 isometric drawing library that writes SVG Tiny.

World axes: x runs to the lower right of the screen, y to the lower left, z up.
Solids are painted in call order, so draw back to front. Details are drawn flat
on a Plane (a wall or a floor), where u runs right and v runs up.
"""

import math
import subprocess
from functools import cache
from itertools import groupby

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

INK = "#2b1a2f"
CREAM = "#fff3d6"
WHITE = "#fffdf5"
RED = "#e8402f"
GOLD = "#ffc531"
GLASS = "#8fdcf5"
LAMPLIGHT = "#ffdf73"
SUNLIGHT = "#fff6d0"
SHADOW = "#3d1f5c"
BLUE = "#2f8fe8"
NAVY = "#26306e"
GREEN = "#1f8a5b"
PINK = "#ff7aa8"
ORANGE = "#ff8a3c"
TEAL = "#24b5a0"
VIOLET = "#9b5de5"
WOOD = "#c9803f"
LEAF = "#4fb53c"
BRICK = "#d9643f"
STEEL = "#b9c2dc"
SLATE = "#55507a"
WATER = "#3fbdf2"
PAVING = "#f5dcae"

LINE = 2.2
SILHOUETTE = 9


def channels(colour):
    return [int(colour[i:i + 2], 16) for i in (1, 3, 5)]


def to_colour(values):
    return "#" + "".join(f"{round(value):02x}" for value in values)


def lit(colour, amount=0.25):
    return to_colour(value + (light - value) * amount for value, light in zip(channels(colour), channels(SUNLIGHT)))


def shaded(colour, amount=0.28):
    """Takes away green fastest and blue slowest, so shade stays saturated and leans violet."""
    return to_colour(value * (1 - amount * loss) for value, loss in zip(channels(colour), (0.7, 0.98, 0.62)))


def project(x, y, z=0):
    return x - y, (x + y) / 2 - z


def number(value):
    return f"{round(value, 1) or 0:g}"


def point_list(points):
    return " ".join(f"{number(x)},{number(y)}" for x, y in points)


def outline(points):
    """Path data of a closed polygon."""
    return f"M{point_list(points)}z"


def block(u, v, width, height):
    """Path data of a rectangle. Many in one path are far cheaper than one element each."""
    return f"M{number(u)} {number(v)}h{number(width)}v{number(height)}h{number(-width)}z"


def around(count, radius, u=0, v=0, turn=0):
    """Points spaced evenly on a circle, the first at the top."""
    angles = (turn + i * math.tau / count for i in range(count))
    return [(u + radius * math.sin(angle), v + radius * math.cos(angle)) for angle in angles]


def paint(fill, line, stroke, opacity=1):
    """Presentation attributes, leaving out what the sprite's root already sets."""
    text = f' fill="{fill or "none"}"'
    if not line:
        text += ' stroke="none"'
    if line and stroke != INK:
        text += f' stroke="{stroke}"'
    if line and line != LINE:
        text += f' stroke-width="{line:g}"'
    return text + (f' opacity="{opacity}"' if opacity < 1 else "")


@cache
def sign_font():
    return TTFont(subprocess.check_output(["fc-match", "--format=%{file}", "League Spartan:black"], text=True))


def glyphs(label):
    return [sign_font().getGlyphSet()[sign_font().getBestCmap()[ord(letter)]] for letter in label]


def text_width(label, size):
    return sum(glyph.width for glyph in glyphs(label)) * size / sign_font()["head"].unitsPerEm


class Plane:
    """A flat drawing surface. Colours on it take the surface's shade."""

    def __init__(self, sprite, axes, origin, width=0, height=0, shade=0):
        self.sprite = sprite
        self.width = width
        self.height = height
        self.shade = shade
        self.matrix = "matrix({:.3g} {:.3g} {:.3g} {:.3g} {})".format(*axes, point_list([project(*origin)]))

    def shape(self, geometry, fill, line=LINE, stroke=INK, opacity=1):
        fill = fill and shaded(fill, self.shade)
        self.sprite.body.append((self.matrix, f"<{geometry}{paint(fill, line, stroke, opacity)}/>"))

    def rect(self, u, v, width, height, fill, radius=0, **style):
        geometry = 'rect x="{}" y="{}" width="{}" height="{}"'.format(*map(number, (u, v, width, height)))
        self.shape(geometry + (f' rx="{radius}"' if radius else ""), fill, **style)

    def circle(self, u, v, radius, fill, **style):
        self.shape(f'circle cx="{number(u)}" cy="{number(v)}" r="{number(radius)}"', fill, **style)

    def oval(self, u, v, half_width, half_height, fill, **style):
        geometry = 'ellipse cx="{}" cy="{}" rx="{}" ry="{}"'.format(*map(number, (u, v, half_width, half_height)))
        self.shape(geometry, fill, **style)

    def path(self, data, fill, **style):
        self.shape(f'path d="{data}"', fill, **style)

    def stroke(self, data, colour, width, edge=0):
        """An open line, with an ink edge if asked."""
        if edge:
            self.path(data, None, line=width + edge)
        self.path(data, None, line=width, stroke=colour)

    def dots(self, places, radius, colour):
        self.stroke("".join(f"M{number(u)} {number(v)}h.1" for u, v in places), colour, 2 * radius)

    def text(self, u, v, label, size, fill, line=0):
        """Centred lettering as outlines, so the sprite needs no font at run time."""
        scale = size / sign_font()["head"].unitsPerEm
        pen = SVGPathPen(sign_font().getGlyphSet(), ntos=number)
        left = u - text_width(label, size) / 2
        for glyph in glyphs(label):
            glyph.draw(TransformPen(pen, (scale, 0, 0, scale, left, v)))
            left += glyph.width * scale
        if line:
            self.path(pen.getCommands(), INK, line=line)
        self.path(pen.getCommands(), fill, line=0)

    def fitted_text(self, u, v, label, size, room, fill):
        self.text(u, v, label, min(size, room / text_width(label, 1)), fill)

    def bricks(self, colour):
        light, dark = "", ""
        for row, v in enumerate(range(3, int(self.height) - 7, 9)):
            for column, u in enumerate(range(3 + row % 2 * 9, int(self.width) - 16, 18)):
                tone = (row * 7 + column * 3) % 5
                if tone == 0:
                    light += block(u, v, 15, 6)
                elif tone < 3:
                    dark += block(u, v, 15, 6)
        self.path(light, lit(colour, 0.2), line=0)
        self.path(dark, shaded(colour, 0.16), line=0)

    def ribs(self, colour):
        """Corrugated sheeting or upright planks."""
        ribs = "".join(block(u, 1, 2.5, self.height - 2) for u in range(8, int(self.width) - 3, 10))
        self.path(ribs, shaded(colour, 0.2), line=0)

    def window(self, u, v, width, height, glass=GLASS, frame=CREAM, panes=2):
        self.rect(u - 3, v - 3, width + 6, height + 6, frame, 2)
        self.rect(u, v, width, height, glass, line=1.4)
        self.rect(u, v + height * 0.78, width, height * 0.22, shaded(glass, 0.22), line=0)
        self.path(f"M{u + 1} {v + 1} h{width * 0.22:.1f} l{width * 0.4:.1f} {height - 2} h{-width * 0.22:.1f}z",
                  WHITE, line=0, opacity=0.5)
        for pane in range(1, panes):
            self.rect(u + width * pane / panes - 1.2, v, 2.4, height, frame, line=0)
        if panes > 1:
            self.rect(u, v + height * 0.55, width, 2.4, frame, line=0)
        self.rect(u - 5, v - 6, width + 10, 4.5, frame, 1, line=1.8)

    def flower_box(self, u, v, width):
        for i in range(0, width, 7):
            self.circle(u + 3 + i, v + 8, 5, "#4fae3b", line=1.4)
        for i in range(0, width, 7):
            self.circle(u + 3 + i, v + 9 + i % 2 * 2, 2.4, "#ff6f9c" if i % 2 else GOLD, line=0)
        self.rect(u - 1, v, width + 2, 6, "#8a4b2a", 1, line=1.8)

    def door(self, u, width, height, colour, frame=CREAM):
        self.rect(u - 3, 0, width + 6, height + 3, frame, 2)
        self.rect(u, 0, width, height, colour, 1, line=1.6)
        self.rect(u + 4, height * 0.52, width - 8, height * 0.36, LAMPLIGHT, 2, line=1.4)
        self.rect(u + 4, 4, width - 8, height * 0.28, shaded(colour), 1, line=0)
        self.circle(u + width - 4, height * 0.44, 1.8, GOLD, line=0)

    def sign(self, u, v, width, height, label, board, letters):
        """A framed board with the largest lettering that fits."""
        size = min(height * 0.8, (width - 13) / text_width(label, 1))
        self.rect(u, v, width, height, board, 4, line=2.8)
        self.rect(u + 3, v + 3, width - 6, height - 6, None, 2, line=1.3, stroke=letters)
        self.text(u + width / 2, v + height / 2 - size * 0.33, label, size, letters)


class Sprite:
    """One SVG picture; `origin` is the pixel at which world (0, 0, 0) lands."""

    def __init__(self, width, height, origin, silhouette=SILHOUETTE):
        self.view = (-origin[0], -origin[1], width, height)
        self.silhouette = silhouette
        self.ground = []
        self.contour = []
        self.body = []

    def left(self, x, y, z, width=0, height=0):
        return Plane(self, (1, 0.5, 0, -1), (x, y, z), width, height)

    def right(self, x, y, z, width=0, height=0):
        return Plane(self, (1, -0.5, 0, -1), (x, y, z), width, height, shade=0.17)

    def floor(self, x, y, z=0):
        """u runs along +x and v along -y."""
        return Plane(self, (1, 0.5, 1, -0.5), (x, y, z))

    def facing(self, x, y, z=0, scale=1, tilt=0):
        """Faces the camera: for people, foliage, smoke and mascots. Tilt is clockwise, in degrees."""
        cos, sin = scale * math.cos(math.radians(tilt)), scale * math.sin(math.radians(tilt))
        return Plane(self, (cos, sin, sin, -cos), (x, y, z))

    def face(self, corners, fill, line=LINE, stroke=INK, solid=True):
        self.faces([corners], fill, line, stroke, solid)

    def faces(self, polygons, fill, line=LINE, stroke=INK, solid=True):
        data = "".join(outline(project(*corner) for corner in corners) for corners in polygons)
        if solid:
            self.contour.append(f'<path d="{data}"/>')
        if data:
            self.body.append((None, f'<path d="{data}"{paint(fill, line, stroke)}/>'))

    def rod(self, start, end, colour, width=3, edge=4):
        points = point_list((project(*start), project(*end)))
        for stroke, weight in ((INK, width + edge), (colour, width)):
            self.body.append((None, f'<path d="M{points}"{paint(None, weight, stroke)}/>'))

    def shadow(self, x, y, width, depth, reach):
        corners = ((x - 4, y), (x + width + reach, y - 6), (x + width + reach, y + depth - 10),
                   (x + width + 5, y + depth + 7), (x - 4, y + depth + 7))
        points = point_list(project(*corner) for corner in corners)
        self.ground.append(f'<polygon points="{points}"{paint(SHADOW, 0, None, 0.26)}/>')

    def box(self, x, y, z, width, depth, height, colour, top=None):
        """Draws a block and returns its left and right walls."""
        x2, y2, z2 = x + width, y + depth, z + height
        self.face(((x, y2, z), (x2, y2, z), (x2, y2, z2), (x, y2, z2)), colour)
        self.face(((x2, y2, z), (x2, y, z), (x2, y, z2), (x2, y2, z2)), shaded(colour))
        self.face(((x, y, z2), (x2, y, z2), (x2, y2, z2), (x, y2, z2)), top or lit(colour))
        return self.left(x, y2, z, width, height), self.right(x2, y2, z, depth, height)

    def flat_roof(self, x, y, z, width, depth, trim, felt):
        self.box(x - 4, y - 4, z, width + 8, depth + 8, 10, trim)
        roof = self.floor(x, y + depth, z + 10)
        roof.rect(5, 5, width - 10, depth - 10, shaded(felt), line=1.6)
        roof.rect(12, 6, width - 18, depth - 18, felt, line=0)

    def gable_roof(self, x, y, z, width, depth, rise, tiles, gable, rows=5):
        """A tiled roof with its ridge along x. Returns the gable wall."""
        x1, x2, ridge, eave = x - 7, x + width + 7, y + depth / 2, y + depth + 8
        self.face(((x1, y - 8, z), (x2, y - 8, z), (x2, ridge, z + rise), (x1, ridge, z + rise)), shaded(tiles))
        self.face(((x + width, y, z - 1), (x + width, y + depth, z - 1), (x + width, ridge, z + rise - 2)),
                  shaded(gable))

        def slope(at_x, down):
            return at_x, ridge + (eave - ridge) * down, z + rise * (1 - down)

        self.face((slope(x1, 0), slope(x2, 0), slope(x2, 1), slope(x1, 1)), tiles)
        columns = round(width / 17)
        step = (x2 - x1) / columns
        by_tone = [[], [], []]
        for row in range(rows):
            for column in range(-1, columns):
                start = x1 + (column + row % 2 / 2) * step
                a, b = max(x1, start), min(x2, start + step)
                if b - a > 1:
                    upper, lower = row / rows, (row + 1) / rows
                    tile = slope(a, upper), slope(b, upper), slope(b, lower), slope(a, lower)
                    by_tone[(row * 5 + column * 7) % 3].append(tile)
        for tone, group in enumerate(by_tone):
            self.faces(group, lit(tiles, 0.05 + tone * 0.08), 1.4, shaded(tiles, 0.45), solid=False)
        self.rod(slope(x1, 1), slope(x2, 1), CREAM)
        self.rod(slope(x1, 0), slope(x2, 0), lit(tiles, 0.4), 4)
        self.rod((x2, y - 8, z), slope(x2, 0), CREAM, 4)
        self.rod(slope(x2, 0), slope(x2, 1), CREAM, 4)
        return self.right(x + width, y + depth, z, depth, rise)

    def awning(self, x, y, z, width, colours, reach=22, stripes=8):
        """A striped canopy with a scalloped edge, on a left wall."""
        step = width / stripes
        edge = self.left(x, y + reach, z - 14)
        for i in range(stripes):
            a, b, colour = x + i * step, x + (i + 1) * step, colours[i % 2]
            self.face(((a, y, z), (b, y, z), (b, y + reach, z - 14), (a, y + reach, z - 14)), lit(colour, 0.1), 1.4)
            edge.path(f"M{i * step:.1f} 0 v-4 q{step / 2:.1f} -9 {step:.1f} 0 v4z", shaded(colour, 0.1), line=1.8)

    def cylinder(self, x, y, z, radius, height, colour, top=None, hoops=0):
        view, r = self.facing(x, y, z), radius * 1.4
        arc = f"a{r:.1f} {r / 2:.1f} 0 0 1 {2 * r:.1f} 0"
        view.path(f"M{-r:.1f} {height} V0 {arc} V{height}z", colour, line=2.8)
        view.path(f"M{r * 0.3:.1f} {height} V{-r * 0.43:.1f} L{r - 1:.1f} -1 V{height}z", shaded(colour), line=0)
        for hoop in range(hoops):
            view.path(f"M{-r:.1f} {height * (hoop + 1) / (hoops + 1):.1f} {arc}", None, line=1.8)
        self.floor(x, y, z + height).circle(0, 0, radius, top or lit(colour), line=2)

    def svg(self):
        left, top, width, height = self.view
        lines = [
            f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'width="{width}" height="{height}" viewBox="{left} {top} {width} {height}">',
            f'<g stroke="{INK}" stroke-width="{LINE}" stroke-linejoin="round" stroke-linecap="round">',
            *self.ground,
        ]
        if self.contour:
            lines.append(f'<g fill="{INK}" stroke-width="{self.silhouette}">{"".join(self.contour)}</g>')
        for matrix, run in groupby(self.body, key=lambda entry: entry[0]):
            shapes = "".join(shape for _, shape in run)
            lines.append(f'<g transform="{matrix}">{shapes}</g>' if matrix else shapes)
        return "\n".join([*lines, "</g>", "</svg>", ""])
