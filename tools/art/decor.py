"""Small decorations drawn on a canvas: speech bubbles, sweat, sparkles, puffs, waves."""

import math

from palette import BLUE, INK, WHITE, darker, lighter


def bubble(c, box, text, size, tail, fill=WHITE, ink=INK):
    """A rounded speech bubble over box with its tail's tip at the point tail."""
    x0, y0, x1, y1 = box
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    # The tail leaves the bubble's edge nearest the tip.
    bx = min(max(tail[0], x0 + 14), x1 - 14)
    by = y1 - 4 if tail[1] > y1 else y0 + 4 if tail[1] < y0 else cy
    spread = 8
    base = [(bx - spread, by), (bx + spread, by)] if by != cy else [(bx, cy - spread), (bx, cy + spread)]
    c.polygon([base[0], tail, base[1]], fill, darker(fill, 0.5), 2)
    c.rounded(box, min(y1 - y0, x1 - x0) / 2, fill, darker(fill, 0.5), 2)
    # The tail again, unoutlined, hides the bubble's outline where the two join.
    c.polygon([base[0], tail, base[1]], fill)
    c.text((cx, cy), text, size, ink)


def sweat(c, x, y, s, colour=None):
    colour = colour or lighter(BLUE, 0.35)
    c.polygon([(x, y - s), (x + 0.5 * s, y + 0.1 * s), (x - 0.5 * s, y + 0.1 * s)], colour)
    c.circle((x, y + 0.15 * s), 0.5 * s, colour, darker(colour, 0.4), 0)
    c.circle((x - 0.15 * s, y + 0.05 * s), 0.14 * s, WHITE)


def sparkle(c, x, y, s, colour=WHITE):
    c.polygon([(x, y - s), (x + 0.22 * s, y - 0.22 * s), (x + s, y), (x + 0.22 * s, y + 0.22 * s),
               (x, y + s), (x - 0.22 * s, y + 0.22 * s), (x - s, y), (x - 0.22 * s, y - 0.22 * s)], colour)


def puff(c, x, y, s, colour):
    """A cloud of three overlapping circles, for smoke and dust."""
    for dx, dy, r in ((-0.45, 0.1, 0.42), (0.0, -0.15, 0.55), (0.45, 0.1, 0.42)):
        c.circle((x + dx * s, y + dy * s), r * s, colour)


def burst(c, x, y, outer, inner, spikes, colour, outline=None, turn=0.0):
    points = []
    for i in range(spikes * 2):
        r = outer if i % 2 == 0 else inner
        a = math.pi * i / spikes + turn
        points.append((x + r * math.cos(a), y + r * math.sin(a)))
    c.polygon(points, colour, outline or darker(colour, 0.4), 2 if outline is not False else 0)


def waves(c, x0, x1, y, height, colour, count=6):
    """A band of water from y down to the picture's bottom, its top a row of swells."""
    step = (x1 - x0) / count
    top = [(x0 + i * step / 4, y + (height * 0.35 if i % 4 in (1, 3) else 0 if i % 4 == 0 else height * 0.6))
           for i in range(count * 4 + 1)]
    c.polygon(top + [(x1, c.height), (x0, c.height)], colour)
    for i in range(count):
        xx = x0 + i * step + step * 0.3
        c.arc((xx, y + height * 0.5, xx + step * 0.4, y + height * 1.3), 200, 340, lighter(colour, 0.5), 2.4)


def bolt(c, x, y, s, colour, outline=INK):
    points = [(x - 0.1 * s, y - 0.5 * s), (x + 0.3 * s, y - 0.5 * s), (x + 0.05 * s, y - 0.05 * s),
              (x + 0.3 * s, y - 0.05 * s), (x - 0.2 * s, y + 0.5 * s), (x, y + 0.05 * s),
              (x - 0.25 * s, y + 0.05 * s)]
    c.polygon(points, colour, darker(colour, 0.45), 2)


def flame(c, x, y, s, colour, core):
    """A flame standing on (x, y), s high."""
    outer = [(x, y - s), (x + 0.35 * s, y - 0.45 * s), (x + 0.38 * s, y - 0.12 * s), (x + 0.2 * s, y),
             (x - 0.2 * s, y), (x - 0.38 * s, y - 0.12 * s), (x - 0.3 * s, y - 0.5 * s)]
    c.polygon(outer, colour, darker(colour, 0.3), 1.5)
    inner = [(x, y - 0.55 * s), (x + 0.18 * s, y - 0.2 * s), (x + 0.1 * s, y), (x - 0.1 * s, y),
             (x - 0.18 * s, y - 0.2 * s)]
    c.polygon(inner, core)
