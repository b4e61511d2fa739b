"""Player avatars and the story's portraits, stacked from shared parts on 240 x 260 units."""

from . import palette as c
from . import props
from .drawing import disc, flat, folder, mirrored, place, solid, stroke, sunburst

SIZE = (240, 260)
HEAD = "M62 92Q62 36 120 36T178 92L184 150Q184 204 120 204T56 150Z"
SLIM_HEAD = "M62 92Q62 36 120 36T178 92L179 138Q174 198 120 202Q66 198 61 138Z"
PALE, TAN, RUDDY, DARK = c.SKIN, "#d9965f", "#f7a67e", c.BROWN
BLACK, GINGER, GREY = "#3a2f45", "#e0672a", "#e9e4f0"


def pair(drawing):
    return drawing + mirrored(drawing, SIZE[0])


def jacket(colour, trim=c.WHITE):
    return (solid("M4 266Q4 196 70 184H170Q236 196 236 266Z", colour, 6)
            + pair(stroke("M20 244Q26 208 62 196", 7, trim)) + stroke("M120 214V262")
            + flat("M66 172L54 202l44 26 22-24 22 24 44-26-12-30Z", c.lit(colour, 0.3), 5))


def scarf(colour, stripe=c.WHITE):
    return (flat("M138 206h40l6 60h-42Z", colour, 6) + flat("M140 236h41l2 14h-42Z", stripe, 3)
            + flat("M54 172Q120 200 186 172L194 202Q120 250 46 202Z", colour, 6)
            + flat("M72 180l20 5-6 37-22-9ZM112 188h18v38h-19ZM150 185l19-5 8 32-22 9Z", stripe, 3))


def chain():
    links = "".join(flat(disc(x, y, 8), c.GOLD, 4)
                    for x, y in ((72, 204), (81, 217), (93, 227), (107, 233)))
    return pair(links) + solid(disc(120, 238, 14), c.GOLD)


def head(skin, outline=HEAD):
    return pair(flat(disc(56, 124, 15), skin, 6)) + solid(outline, skin, 7) + nose(skin)


def nose(skin):
    return (flat("M112 122q-12 18-5 23q13 7 26 0q7-5-5-23", c.shaded(skin, 0.1), 4.5)
            + flat(disc(115, 136, 4), c.lit(skin, 0.5)))


def stubble(skin):
    return flat("M60 146Q84 158 100 150H140Q158 158 180 146Q182 200 120 200T60 146Z",
                c.shaded(skin, 0.3))


def beard(colour):
    return solid("M57 134Q80 162 104 150H136Q160 162 183 134Q194 216 120 218Q46 216 57 134Z",
                 colour)


def pupils(y, radius=6.5):
    return (pair(flat(disc(96, y, radius), c.INK))
            + flat(disc(94, y - 2, 2) + disc(142, y - 2, 2), c.WHITE))


def glare(brows=c.INK):
    return (pair(flat("M76 104l34 8q0 17-17 17t-17-25Z", c.WHITE, 4)) + pupils(117)
            + pair(flat("M72 90l43 12-3 12-43-11Z", brows, 4)))


def bright_eyes(lashes=False):
    eye = (flat("M79 120Q79 104 94 104T109 120Q94 130 79 120Z", c.WHITE, 4)
           + stroke("M78 95q14-6 29 3", 6))
    return pair(eye + (stroke("M81 109l-9-5M79 116l-8-1", 4) if lashes else "")) + pupils(115, 8.5)


def sunglasses(frame):
    lens = flat("M71 105h36q-1 22-18 22t-18-22Z", "#3a2458", 2)
    return (flat("M62 98H178l-4 24q-4 12-24 12t-24-20h-12q-4 20-24 20t-24-12Z", frame, 5)
            + pair(lens) + stroke("M82 119l9-9M144 119l9-9", 4, "#d9b8ff"))


def grin(tooth=c.WHITE):
    return (flat("M86 162Q122 170 158 156Q154 188 122 188Q94 188 86 162Z", c.WHITE, 5)
            + flat("M126 166l14-3v21l-14 3Z", tooth, 3) + stroke("M98 166v14M112 167v19", 2.5))


def shout():
    return (flat("M92 162Q120 152 148 162Q152 193 120 193T92 162Z", "#7a1f35", 5)
            + flat("M96 163Q120 155 144 163v7H96Z", c.WHITE)
            + flat("M104 187q16-16 32 0q-16 7-32 0Z", "#ff7a8a"))


def lipstick(colour):
    return (flat("M96 164Q120 160 146 159Q140 184 120 184Q102 184 96 164Z", colour, 4)
            + flat("M104 167L138 164Q132 174 120 174T104 167Z", c.WHITE))


def bobble_hat(colour):
    return (solid(disc(120, 20, 15), c.WHITE, 6) + solid("M60 78Q62 26 120 26T180 78Z", colour, 6)
            + stroke("M90 40l-6 26M120 34v28M150 40l6 26", 4, c.shaded(colour))
            + solid("M56 66Q120 48 184 66v24Q120 72 56 90Z", c.WHITE, 6))


def bucket_hat(colour, band):
    return (solid("M66 70L76 22Q120 4 164 22L174 70Z", colour, 6)
            + flat("M69 52Q120 38 171 52l3 18H66Z", band, 4)
            + solid("M64 66Q120 52 176 66L204 96Q120 70 36 96Z", c.lit(colour, 0.2), 6))


def flat_cap(colour):
    return (solid("M52 84Q34 30 120 20Q206 30 188 84Z", colour, 6)
            + stroke("M120 24v40M84 32Q74 50 78 70M156 32q10 18 6 38", 3, c.shaded(colour))
            + flat("M54 84Q120 44 186 84Q182 96 168 92Q120 78 72 92Q58 96 54 84Z", c.shaded(colour),
                   6))


def mohawk(colour):
    return solid("M100 66L88 24l16 10 4-26 14 18 14-18 2 26 16-10-14 42q-20 10-40 0Z", colour, 6)


def quiff(colour):
    hair = "M58 104Q44 50 78 34Q92 4 150 12Q196 18 184 56Q190 80 182 104L168 72Q120 84 74 68Z"
    return solid(hair, colour, 6) + stroke("M92 44Q116 24 156 30", 5, c.lit(colour, 0.45))


def fringe(colour):
    return solid("M54 116Q42 26 120 26T186 116Q170 84 142 62Q110 88 70 88Z", colour, 6)


def bob(colour):
    return solid("M36 186Q24 24 120 22T204 186Q120 208 36 186Z", c.shaded(colour, 0.15), 6)


def bunches(colour):
    return pair(solid(disc(52, 46, 34), colour, 6))


def hoops():
    return pair(stroke(disc(52, 150, 12), 11) + stroke(disc(52, 150, 12), 4, c.GOLD))


def face_paint(colour):
    return pair(stroke("M68 139l22 3", 6, colour) + stroke("M69 147l20 3", 6, c.WHITE))


def balaclava(colour, skin):
    return (solid(HEAD, colour, 7)
            + flat("M82 86H158a24 25 0 0 1 0 50H82a24 25 0 0 1 0-50Z", skin, 5)
            + stroke("M92 52v20M120 46v24M148 52v20", 4, c.shaded(colour)) + glare() + grin())


def bulldog():
    return (pair(solid("M78 48Q30 32 26 92Q48 104 66 84Z", DARK, 6)) + solid(HEAD, c.WOOD, 7)
            + flat("M110 42h20l6 90h-32Z", c.CREAM) + glare(DARK)
            + solid("M84 166H156Q156 204 120 204T84 166Z", c.CREAM)
            + pair(solid("M120 134Q72 124 62 170Q62 198 84 184Q94 164 120 164Z", c.CREAM)
                   + flat("M92 180l6-22 9 18Z", c.WHITE, 3.5))
            + solid("M102 130Q120 120 138 130Q136 148 120 150Q104 148 102 130Z", BLACK, 4))


def avatars():
    """Backdrop and portrait of each picture that a player can choose."""
    return (
        (c.BLUE, jacket(c.NAVY) + scarf(c.RED) + head(PALE) + bright_eyes() + grin()
         + bobble_hat(c.RED)),
        (c.ORANGE, jacket(c.TEAL) + bunches(BLACK) + head(DARK, SLIM_HEAD) + fringe(BLACK)
         + bright_eyes(True) + lipstick(c.RED) + hoops()),
        (c.PURPLE, jacket(BLACK, c.STEEL) + head(RUDDY) + stubble(RUDDY) + glare(GINGER)
         + grin(c.INK) + mohawk(c.LIME)),
        (c.GREEN, jacket(c.RED) + head(TAN) + bright_eyes() + grin() + bucket_hat(c.CREAM, c.BLUE)),
        (c.TEAL, bob(c.PINK) + jacket(BLACK, c.PINK) + head(PALE, SLIM_HEAD) + fringe(c.PINK)
         + bright_eyes(True) + lipstick(c.PURPLE)),
        (c.RED, jacket(c.GOLD, c.INK) + chain() + head(DARK) + beard(BLACK) + sunglasses(c.GOLD)
         + grin(c.GOLD)),
        (c.GOLD, jacket(c.BLUE) + scarf(c.NAVY) + head(RUDDY) + face_paint(c.BLUE) + glare(GINGER)
         + shout() + quiff(GINGER)),
        (c.PINK, jacket(BLACK) + balaclava(c.NAVY, TAN)),
        (c.NAVY, bob(c.GOLD) + jacket(c.WHITE, c.GREEN) + scarf(c.GREEN) + head(RUDDY, SLIM_HEAD)
         + face_paint(c.GREEN) + bright_eyes(True) + shout() + bobble_hat(c.GREEN)),
        (c.BRONZE, jacket("#2f8f45", c.GOLD) + head(PALE) + beard(GINGER) + glare(GINGER) + grin()
         + flat_cap(c.STEEL)),
        (c.LIME, bob(GREY) + jacket(c.PURPLE) + chain() + head(TAN, SLIM_HEAD) + fringe(GREY)
         + sunglasses(c.RED) + lipstick(c.RED) + hoops()),
        (c.ICE, jacket(c.RED) + bulldog() + place(props.FOOTBALL, 196, 226, 0.8)),
    )


def pictures():
    portraits = {str(index): sunburst(*SIZE, backdrop) + face
                 for index, (backdrop, face) in enumerate(avatars())}
    portraits["story-speaker"] = (jacket(c.NAVY, c.GOLD) + scarf(c.RED) + head(TAN) + stubble(TAN)
                                  + bright_eyes() + grin(c.GOLD) + flat_cap("#6b5f8f"))
    portraits["story-enemy"] = (jacket(BLACK, c.LIME) + chain() + head(RUDDY) + stubble(RUDDY)
                                + stroke("M156 62l10 26M154 74l12-5M158 84l12-5", 3.5, "#b5483f")
                                + glare() + grin(c.INK) + mohawk(c.PURPLE))
    return folder("avatars", portraits, *SIZE)
