"""Procedural paper: blotches, fibres and grain over a base colour, and sheets cut from it."""

import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from canvas import drop_shadow
from palette import darker, lighter


def _noise(rng, width, height):
    """Grey noise around 128, seeded, so the same seed gives the same bytes."""
    return Image.frombytes("L", (width, height), rng.randbytes(width * height))


def texture(width, height, base, seed, grain=5, blotch=7):
    """A paper surface of base colour; grain and blotch are the strengths in levels."""
    rng = random.Random(seed)
    # Large soft blotches: coarse noise blown up and blurred.
    coarse = _noise(rng, max(2, width // 48), max(2, height // 48)).resize((width, height), Image.BICUBIC)
    coarse = coarse.filter(ImageFilter.GaussianBlur(12))
    fine = _noise(rng, width, height).filter(ImageFilter.GaussianBlur(0.6))
    light = ImageChops.add(coarse.point(lambda v: 128 + (v - 128) * blotch // 64),
                           fine.point(lambda v: 128 + (v - 128) * grain // 48), offset=-128)
    surface = Image.new("RGB", (width, height), base)
    up = Image.new("RGB", (width, height), lighter(base, 0.5))
    down = Image.new("RGB", (width, height), darker(base, 0.25))
    # Above 128 the surface leans to the lighter tone, below it to the darker one.
    surface = Image.composite(up, surface, light.point(lambda v: max(0, v - 128) * 2))
    surface = Image.composite(down, surface, light.point(lambda v: max(0, 128 - v) * 2))
    _fibres(surface, rng, base)
    return surface.convert("RGBA")


def _fibres(surface, rng, base):
    draw = ImageDraw.Draw(surface, "RGBA")
    width, height = surface.size
    for _ in range(width * height // 900):
        x, y = rng.uniform(0, width), rng.uniform(0, height)
        dx, dy = rng.uniform(-14, 14), rng.uniform(-5, 5)
        tone = lighter(base, 0.6) if rng.random() < 0.5 else darker(base, 0.2)
        draw.line([(x, y), (x + dx, y + dy)], fill=tone + (rng.randint(25, 60),), width=1)


def _deckled_outline(rng, x0, y0, x1, y1, step=18, jitter=1.6):
    """A rectangle whose edges wander a little, like torn or hand-cut paper."""
    points = []
    edges = [((x0, y0), (x1, y0)), ((x1, y0), (x1, y1)), ((x1, y1), (x0, y1)), ((x0, y1), (x0, y0))]
    for (ax, ay), (bx, by) in edges:
        length = max(abs(bx - ax), abs(by - ay))
        count = max(1, int(length // step))
        for i in range(count):
            t = i / count
            points.append((ax + (bx - ax) * t + rng.uniform(-jitter, jitter),
                           ay + (by - ay) * t + rng.uniform(-jitter, jitter)))
    return points


def sheet(width, height, base, seed, margin=14, top=8, edge_shade=0.22):
    """A sheet of paper laid on a transparent picture, with a soft shadow and darker edges."""
    rng = random.Random(seed)
    surface = texture(width, height, base, seed)
    mask = Image.new("L", (width, height), 0)
    ImageDraw.Draw(mask).polygon(_deckled_outline(rng, margin, top, width - margin, height + 40), fill=255)
    # Edges a shade darker, fading inward.
    inner = mask.filter(ImageFilter.GaussianBlur(16))
    rim = ImageChops.subtract(mask, inner).point(lambda v: min(255, v * 3))
    edge = Image.new("RGBA", (width, height), darker(base, edge_shade))
    surface = Image.composite(edge, surface, rim)
    surface.putalpha(mask)
    return drop_shadow(surface, offset=(0, 5), blur=6, strength=0.45)
