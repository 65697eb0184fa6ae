"""Full-screen pictures: backgrounds, paper sheets, the home screen's scene and title,
the splash and the share picture.

Screens are 640 points wide and up to 1136 high; pictures anchored at the top edge are
cut by shorter screens at the bottom.
"""

import random

from PIL import Image

import decor
import emoji
import paper
import taru
import wanderer
from canvas import Canvas, drop_shadow, fit_size
from palette import BLUE, CREAM, GREEN, INK, ORANGE, PAPER, PAPER_DARK, RED, TEAL, WHITE, darker, mix

SCREEN = (640, 1136)
RECORD_PAPER = (640, 880)  # the record tabs are laid out from this sheet's size


def _gradient(size, top, bottom):
    w, h = size
    ramp = Image.linear_gradient("L").resize((w, h))
    return Image.composite(Image.new("RGBA", size, bottom + (255,)), Image.new("RGBA", size, top + (255,)), ramp)


def _scatter(picture, seed, marks, colour, spacing=64):
    """Soft marks on a staggered grid, each nudged a little at random."""
    rng = random.Random(seed)
    c = Canvas(*picture.size, supersample=2)
    w, h = picture.size
    # Drawn opaque, then made translucent as a whole: far quicker than translucent marks.
    for row, y in enumerate(range(spacing // 2, h, spacing)):
        for x in range(spacing // 2 + (row % 2) * spacing // 2, w + spacing, spacing):
            marks(c, x + rng.uniform(-8, 8), y + rng.uniform(-8, 8), rng.uniform(8, 13), colour[:3])
    layer = c.result()
    layer.putalpha(layer.getchannel("A").point(lambda a: a * colour[3] // 255))
    picture.alpha_composite(layer)
    return picture


def _dot(c, x, y, s, colour):
    c.circle((x, y), s * 0.45, colour)


def _cross(c, x, y, s, colour):
    c.line([(x - s * 0.4, y), (x + s * 0.4, y)], colour, s * 0.18)
    c.line([(x, y - s * 0.4), (x, y + s * 0.4)], colour, s * 0.18)


def bg_home():
    picture = _gradient(SCREEN, (255, 218, 166), (244, 166, 116))
    return _scatter(picture, 11, _dot, (255, 244, 224, 70))


def bg_die():
    picture = _gradient(SCREEN, (78, 44, 76), (30, 22, 42))
    return _scatter(picture, 12, _cross, (255, 255, 255, 22), spacing=80)


def papers():
    return {
        "bg_paper_normal.png": paper.sheet(*SCREEN, PAPER, seed=21),
        "bg_paper_dead.png": paper.sheet(*SCREEN, PAPER_DARK, seed=22, edge_shade=0.35),
        "paper_home.png": paper.sheet(*SCREEN, PAPER, seed=23),
        "bg_paper_record.png": paper.sheet(*RECORD_PAPER, PAPER, seed=24),
    }


def _silhouette(picture, colour):
    shape = Image.new("RGBA", picture.size, colour + (255,))
    shape.putalpha(picture.getchannel("A"))
    return shape


def humanbg():
    """The home screen's scene, hung from the top edge: a dusk sky over a hill crest where
    the wanderer and Taru stand, then dark ground under the white line of text (216 to
    372 px down, by screen height) and the title, fading out at the bottom."""
    w, h = 640, 560
    c = Canvas(w, h, supersample=2)
    c.paste(_gradient((w, 120), (30, 30, 80), (84, 58, 118)), (0, 0))
    c.paste(_gradient((w, 90), (84, 58, 118), (236, 142, 106)), (0, 120))
    rng = random.Random(31)
    for _ in range(36):
        x, y = rng.uniform(10, w - 10), rng.uniform(8, 150)
        decor.sparkle(c, x, y, rng.uniform(2, 4.5), mix((255, 250, 230), (84, 58, 118), y / 200))
    c.circle((480, 196), 58, (246, 170, 118), None, 0)
    c.circle((480, 196), 40, (255, 214, 130), None, 0)
    far, ground = (128, 78, 104), (70, 44, 72)
    c.polygon([(0, 186), (110, 168), (250, 184), (400, 166), (560, 182), (640, 172), (640, h), (0, h)], far)
    c.polygon([(0, 214), (90, 204), (200, 198), (330, 208), (470, 200), (640, 212), (640, h), (0, h)], ground)
    path = mix(ground, far, 0.45)
    c.polygon([(196, 200), (214, 200), (300, 300), (250, 420), (330, h), (250, h), (200, 420), (250, 300)], path)
    shade = darker(ground, 0.5)
    c.paste(_silhouette(wanderer.figure(78, 86), shade), (150, 116))
    c.paste(_silhouette(taru.draw(34, 42, "happy"), shade), (120, 160))
    picture = c.result()
    fade = Image.linear_gradient("L").resize((w, 80)).point(lambda v: 255 - v)
    alpha = picture.getchannel("A")
    alpha.paste(fade, (0, h - 80))
    picture.putalpha(alpha)
    return picture


TITLE_COLOURS = (ORANGE, RED, GREEN, TEAL, BLUE, ORANGE)


def title(text="さまよいメシ", plate="Wanderer's Meal", size=84, width=560, height=190):
    """title.png: さまよいメシ in bouncing letters over the English name (title_en.png: the
    English name over a line of play)."""
    c = Canvas(width, height, supersample=3)
    step = (width - 40) / len(text)
    for i, ch in enumerate(text):
        if ch == " ":
            continue
        x, y = 20 + step * (i + 0.5), 76 + (-8 if i % 2 else 6)
        colour = TITLE_COLOURS[i % len(TITLE_COLOURS)]
        c.text((x, y + 5), ch, size, darker(colour, 0.5), stroke=12, stroke_fill=darker(colour, 0.5))
        c.text((x, y), ch, size, colour, stroke=10, stroke_fill=WHITE)
        c.text((x, y), ch, size, colour, stroke=2, stroke_fill=darker(colour, 0.4))
    c.rounded((130, 138, width - 130, 178), 20, INK, WHITE, 3)
    c.text((width / 2, 158), plate, fit_size(plate, 24, width - 300), WHITE)
    return drop_shadow(c.result(), offset=(0, 5), blur=5)


def splash():
    """splash.png, shown alone for three seconds while the sheets load: the maker's mark."""
    picture = _scatter(_gradient(SCREEN, CREAM, mix(CREAM, ORANGE, 0.25)), 41, _dot, (255, 255, 255, 90))
    c = Canvas(*SCREEN, supersample=2)
    cx, cy = SCREEN[0] / 2, SCREEN[1] / 2
    c.paste(taru.draw(170, 204, "happy"), (cx - 85, cy - 250))
    c.text((cx, cy + 20), "LORVANE", 76, ORANGE, stroke=4, stroke_fill=WHITE)
    c.text((cx, cy + 86), "G A M E S", 28, darker(ORANGE, 0.35))
    picture.alpha_composite(c.result())
    return picture


def share(title_art):
    """share.png, the picture handed to the share sheet with the home screen's message."""
    w, h = 600, 315
    picture = _scatter(_gradient((w, h), (255, 218, 166), (244, 166, 116)), 51, _dot, (255, 244, 224, 80))
    art = title_art.resize((title_art.width * 3 // 4, title_art.height * 3 // 4), Image.LANCZOS)
    picture.alpha_composite(art, ((w - art.width) // 2, 8))
    picture.alpha_composite(wanderer.figure(130, 150, face="happy", arms="belly", belly=0.6), (40, 156))
    for i, food in enumerate(("🍎", "🍄", "🐟")):
        picture.alpha_composite(emoji.picture(food, 70), (300 + i * 86, 178))
    c = Canvas(w, h)
    c.text((370, 280), "何日生きのびられる？", 24, INK)
    picture.alpha_composite(c.result())
    return picture
