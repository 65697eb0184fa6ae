"""Marks, signs and plates: scroll arrows, the new-food mark, the no-show stamp, the taru
power signs and count plates, and the one-pixel pictures the screens stretch."""

import math

from PIL import Image

import decor
import icons
from canvas import Canvas, fit_size
from lettering import english
from palette import BARREL, INK, ORANGE, RED, WHITE, YELLOW, darker, lighter


def pixels():
    """black.png and none.png are single pixels: the screens scale them by the screen size."""
    return {"black.png": Image.new("RGBA", (1, 1), (0, 0, 0, 255)),
            "none.png": Image.new("RGBA", (1, 1), (0, 0, 0, 0))}


def arrows():
    """arrow_01.png and arrow_02.png, the two frames of a scroll arrow pointing up."""
    frames = {}
    for n, (lift, colour) in enumerate(((4, ORANGE), (0, lighter(ORANGE, 0.3))), start=1):
        c = Canvas(56, 40)
        c.polygon([(6, 34 - lift), (28, 8 - lift), (50, 34 - lift)], colour, WHITE, 4)
        frames[f"arrow_{n:02d}.png"] = c.result()
    return frames


def new_mark():
    c = Canvas(52, 26)
    c.rounded((1, 1, 51, 25), 12, RED, WHITE, 2)
    c.text((26, 13.5), "NEW", 15, WHITE, stroke=0.8, stroke_fill=darker(RED, 0.3))
    return c.result()


def no_show_stamp(text="出さない", size_of_text=33):
    """no_show_sign_.png: a round red seal reading 出さない (or its English), slightly turned like a real stamp."""
    size = 200
    c = Canvas(size, size)
    ink = (214, 52, 48, 230)
    c.circle((100, 100), 92, None, ink, 9)
    c.circle((100, 100), 76, None, ink, 3)
    c.text((100, 102), text, size_of_text, ink, stroke=1.2, stroke_fill=ink)
    for angle in (0, 180):
        a = math.radians(angle)
        decor.sparkle(c, 100 + 84 * math.cos(a), 100 + 84 * math.sin(a), 6, ink)
    return c.result().rotate(-14, resample=Image.BICUBIC)


def count_plate():
    """The plate behind the taru power count: a barrel on the left, room for digits on the right."""
    c = Canvas(170, 56)
    c.rounded((2, 2, 168, 54), 26, WHITE, darker(BARREL, 0.35), 3)
    icons.barrel(c, 30, 28, 44)
    return c.result()


def collection_header(text="タルパワー"):
    """turupwr_clct_off.png: the collection tab's bar; the count is written at x 320."""
    c = Canvas(400, 70)
    c.rounded((2, 4, 398, 66), 30, lighter(YELLOW, 0.2), darker(YELLOW, 0.45), 3)
    icons.barrel(c, 40, 35, 52)
    c.text((72, 35), text, fit_size(text, 30, 216), INK, anchor="lm")
    c.rounded((296, 12, 390, 58), 22, WHITE, darker(YELLOW, 0.35), 2)
    return c.result()


def _sign(width, height, text, size, colour):
    """A speech sign pointing down at what it tells about."""
    c = Canvas(width, height)
    tail = height - 2
    body = height - 14
    c.polygon([(width / 2 - 12, body - 2), (width / 2, tail), (width / 2 + 12, body - 2)], colour,
              darker(colour, 0.45), 2.5)
    c.rounded((2, 2, width - 2, body), (body - 2) / 2, colour, darker(colour, 0.45), 2.5)
    c.polygon([(width / 2 - 10, body - 4), (width / 2, tail - 3), (width / 2 + 10, body - 4)], colour)
    c.text((width / 2, (body + 2) / 2), text, size, RED, stroke=2, stroke_fill=WHITE)
    return c.result()


def signs():
    """Both languages' signs: `_en` names the English twin."""
    colour = lighter(YELLOW, 0.1)
    return {
        "turupwr_sign_result.png": _sign(140, 64, "1.5倍！", 26, colour),
        "turupwr_sign_clct.png": _sign(190, 58, "タルパワー+20", 22, colour),
        english("turupwr_sign_result.png"): _sign(140, 64, "1.5x!", 26, colour),
        english("turupwr_sign_clct.png"): _sign(190, 58, "Taru Power +20", fit_size("Taru Power +20", 22, 170), colour),
    }
