"""Drawing helpers that write SVG Tiny 1.2.

An outline (`box`, `disc`, ...) is path data. Painting one (`solid`, `flat`, `stroke`, ...) gives a
drawing: SVG elements as text, stacked back to front with `+`. Icons are drawn on 100 x 100 units.
"""

import math
import re
import subprocess
from dataclasses import dataclass
from functools import cache
from pathlib import Path

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

from .palette import INK, WHITE, lit, shaded

ART = Path(__file__).resolve().parents[3] / "assets" / "art"
CAP_HEIGHT = 0.66  # of the display font's size


def number(value):
    return f"{round(value, 2) + 0:g}"


# Outlines

def polygon(points):
    return "M" + "L".join(f"{number(x)} {number(y)}" for x, y in points) + "Z"


def box(x, y, width, height, radius=6):
    corner = f"a{radius} {radius} 0 0 1"
    across, down = number(width - 2 * radius), number(height - 2 * radius)
    return (f"M{number(x + radius)} {number(y)}h{across}{corner} {radius} {radius}"
            f"v{down}{corner} -{radius} {radius}h-{across}{corner} -{radius} -{radius}"
            f"v-{down}{corner} {radius} -{radius}Z")


def oval(x, y, across, down):
    arc = f"a{across} {down} 0 1 0"
    return f"M{number(x - across)} {number(y)}{arc} {2 * across} 0{arc} {-2 * across} 0Z"


def disc(x, y, radius):
    return oval(x, y, radius, radius)


def polar(x, y, radius, turns):
    """The point at a distance from (x, y), a share of a full turn clockwise from straight up."""
    return x + radius * math.sin(turns * math.tau), y - radius * math.cos(turns * math.tau)


def rays(x, y, reach, count=12):
    return "".join(polygon([(x, y), polar(x, y, reach, (i - 0.25) / count),
                            polar(x, y, reach, (i + 0.25) / count)]) for i in range(count))


def star(x, y, radius, points=5, depth=0.52):
    corners = 2 * points
    return polygon(polar(x, y, radius * (depth if i % 2 else 1), i / corners)
                   for i in range(corners))


# Paint

def flat(outline, colour, line=0, opacity=1):
    edge = f'stroke-width="{number(line)}"' if line else 'stroke="none"'
    alpha = f' fill-opacity="{opacity}"' if opacity < 1 else ""
    return f'<path d="{outline}" fill="{colour}" {edge}{alpha}/>\n'


def solid(outline, colour, line=5):
    """An inked shape lit from the upper left; `Picture` defines the gradient that shades it."""
    return flat(outline, f"url(#lit-{colour[1:]})", line)


def stroke(outline, width=5, colour=INK):
    return f'<path d="{outline}" fill="none" stroke="{colour}" stroke-width="{number(width)}"/>\n'


def tube(outline, colour, width=9, line=5):
    """A thick coloured line with ink on both sides."""
    return stroke(outline, width + 2 * line) + stroke(outline, width, colour)


def shine(outline, width=4):
    return stroke(outline, width, WHITE).replace("/>", ' stroke-opacity="0.7"/>')


def place(drawing, x=50, y=50, scale=1, turn=0, centre=(50, 50)):
    """Puts a drawing's centre at (x, y), scaled and turned clockwise by degrees."""
    moves = (f"translate({number(x)} {number(y)}) rotate({number(turn)}) scale({number(scale)}) "
             f"translate({-centre[0]} {-centre[1]})")
    return f'<g transform="{moves}">\n{drawing}</g>\n'


def mirrored(drawing, width=100):
    return f'<g transform="matrix(-1 0 0 1 {width} 0)">\n{drawing}</g>\n'


def faded(drawing, opacity):
    return f'<g opacity="{opacity}">\n{drawing}</g>\n'


def sunburst(width, height, colour):
    """A full-bleed backdrop; the canvas cuts the rays off."""
    x, y, reach = width / 2, height / 2, max(width, height)
    return (flat(f"M0 0H{width}V{height}H0Z", colour) + flat(rays(x, y, reach), lit(colour, 0.24))
            + flat(disc(x, y, round(width * 0.34)), WHITE, opacity=0.16))


@cache
def hand_drawn(name):
    """One of the icons that are edited as SVG, to be used inside another picture."""
    lines = (ART / "icons" / f"{name}.svg").read_text().splitlines()
    return "".join(line.strip() + "\n" for line in lines[1:-1])


# Lettering

@cache
def display_font():
    query = ["fc-match", "--format=%{file}", "League Spartan:black"]
    return TTFont(subprocess.check_output(query, text=True))


def letters(label, x, y, size):
    """The outline of a text whose capitals are centred on (x, y), so no font is needed later."""
    font = display_font()
    glyph_set = font.getGlyphSet()
    glyphs = [glyph_set[font.getBestCmap()[ord(letter)]] for letter in label]
    scale = size / font["head"].unitsPerEm
    left = x - sum(glyph.width for glyph in glyphs) * scale / 2
    pen = SVGPathPen(glyph_set, ntos=number)
    for glyph in glyphs:
        glyph.draw(TransformPen(pen, (scale, 0, 0, -scale, left, y + size * CAP_HEIGHT / 2)))
        left += glyph.width * scale
    return pen.getCommands()


def text(label, x, y, size, colour=WHITE, line=7):
    outline = letters(label, x, y, size)
    return (flat(outline, INK, line) if line else "") + flat(outline, colour)


# Files

def lighting(colour):
    """Tiny 1.2 cannot clip, so the crescent of shade is a radial gradient with a hard step."""
    stops = ((0, lit(colour, 0.3)), (0.5, colour), (0.79, colour), (0.81, shaded(colour, 0.2)))
    return (f'<radialGradient id="lit-{colour[1:]}" cx="0.3" cy="0.24" r="0.8">'
            + "".join(f'<stop offset="{at}" stop-color="{tone}"/>' for at, tone in stops)
            + "</radialGradient>\n")


@dataclass(frozen=True)
class Picture:
    drawing: str
    width: int = 100
    height: int = 100

    def svg(self):
        colours = sorted(set(re.findall(r"url\(#lit-(\w+)\)", self.drawing)))
        gradients = "".join(lighting(f"#{colour}") for colour in colours)
        return ('<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                f'width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">\n'
                + (f"<defs>\n{gradients}</defs>\n" if gradients else "")
                + f'<g stroke="{INK}" stroke-linejoin="round" stroke-linecap="round">\n'
                + self.drawing + "</g>\n</svg>\n")


def folder(name, drawings, width=100, height=100):
    """Pictures of one size by their sprite names."""
    return {f"{name}/{key}": Picture(drawing, width, height) for key, drawing in drawings.items()}
