"""Small flat icons drawn onto buttons and marks: each fits a square of side s centred at (x, y)."""

import math

from palette import BARREL, HOOP, INK, WHITE, darker


def home(c, x, y, s, colour=WHITE):
    h = s / 2
    c.polygon([(x - h, y - 0.05 * s), (x, y - h), (x + h, y - 0.05 * s)], colour)
    c.rounded((x - 0.34 * s, y - 0.12 * s, x + 0.34 * s, y + h), 0.06 * s, colour)
    c.rounded((x - 0.1 * s, y + 0.12 * s, x + 0.1 * s, y + h), 0.04 * s, darker(colour, 0.35))


def speaker(c, x, y, s, colour=WHITE, on=True):
    c.rounded((x - 0.42 * s, y - 0.14 * s, x - 0.18 * s, y + 0.14 * s), 0.04 * s, colour)
    c.polygon([(x - 0.24 * s, y - 0.14 * s), (x + 0.04 * s, y - 0.38 * s),
               (x + 0.04 * s, y + 0.38 * s), (x - 0.24 * s, y + 0.14 * s)], colour)
    if on:
        for r in (0.22, 0.38):
            c.arc((x - r * s + 0.1 * s, y - r * s, x + r * s + 0.1 * s, y + r * s), -50, 50, colour, 0.07 * s)
    else:
        c.line([(x + 0.16 * s, y - 0.16 * s), (x + 0.44 * s, y + 0.16 * s)], colour, 0.09 * s)
        c.line([(x + 0.44 * s, y - 0.16 * s), (x + 0.16 * s, y + 0.16 * s)], colour, 0.09 * s)


def play(c, x, y, s, colour=WHITE):
    c.rounded((x - 0.46 * s, y - 0.32 * s, x + 0.46 * s, y + 0.32 * s), 0.1 * s, colour)
    inner = darker(colour, 0.45)
    c.polygon([(x - 0.12 * s, y - 0.17 * s), (x + 0.2 * s, y), (x - 0.12 * s, y + 0.17 * s)], inner)


def share(c, x, y, s, colour=WHITE):
    nodes = [(x + 0.3 * s, y - 0.3 * s), (x - 0.3 * s, y), (x + 0.3 * s, y + 0.3 * s)]
    c.line([nodes[0], nodes[1], nodes[2]], colour, 0.08 * s)
    for node in nodes:
        c.circle(node, 0.14 * s, colour)


def book(c, x, y, s, colour=WHITE):
    c.rounded((x - 0.36 * s, y - 0.42 * s, x + 0.36 * s, y + 0.42 * s), 0.06 * s, colour)
    ink = darker(colour, 0.45)
    c.rounded((x - 0.36 * s, y - 0.42 * s, x - 0.22 * s, y + 0.42 * s), 0.04 * s, ink)
    for i in range(3):
        yy = y - 0.18 * s + i * 0.16 * s
        c.line([(x - 0.1 * s, yy), (x + 0.22 * s, yy)], ink, 0.05 * s)


def crown(c, x, y, s, colour=WHITE):
    c.polygon([(x - 0.42 * s, y - 0.2 * s), (x - 0.2 * s, y + 0.02 * s), (x, y - 0.36 * s),
               (x + 0.2 * s, y + 0.02 * s), (x + 0.42 * s, y - 0.2 * s), (x + 0.34 * s, y + 0.3 * s),
               (x - 0.34 * s, y + 0.3 * s)], colour)
    for px in (-0.42, 0, 0.42):
        c.circle((x + px * s, y - (0.36 if px == 0 else 0.2) * s), 0.07 * s, colour)


def grid(c, x, y, s, colour=WHITE):
    for i in range(2):
        for j in range(2):
            x0, y0 = x - 0.4 * s + i * 0.44 * s, y - 0.4 * s + j * 0.44 * s
            c.rounded((x0, y0, x0 + 0.36 * s, y0 + 0.36 * s), 0.08 * s, colour)


def letter_f(c, x, y, s, colour=WHITE):
    c.text((x, y + 0.04 * s), "f", s * 0.95, colour)


def retry(c, x, y, s, colour=WHITE):
    r = 0.32 * s
    c.arc((x - r, y - r, x + r, y + r), 40, 330, colour, 0.11 * s)
    tip = (x + r * math.cos(math.radians(330)), y + r * math.sin(math.radians(330)))
    c.polygon([(tip[0] - 0.2 * s, tip[1] - 0.02 * s), (tip[0] + 0.12 * s, tip[1] - 0.14 * s),
               (tip[0] + 0.06 * s, tip[1] + 0.18 * s)], colour)


def cross(c, x, y, s, colour=WHITE):
    d = 0.3 * s
    c.line([(x - d, y - d), (x + d, y + d)], colour, 0.13 * s)
    c.line([(x + d, y - d), (x - d, y + d)], colour, 0.13 * s)


def back(c, x, y, s, colour=WHITE):
    c.line([(x + 0.1 * s, y - 0.3 * s), (x - 0.2 * s, y), (x + 0.1 * s, y + 0.3 * s)], colour, 0.12 * s)


def barrel(c, x, y, s, colour=None, face=True):
    """Taru's body in small: a barrel with two hoops and, by default, a smiling face."""
    body = BARREL if colour is None else colour
    w, h = 0.36 * s, 0.46 * s
    c.ellipse((x - w, y - h, x + w, y + h), body, darker(body, 0.45), 0.05 * s)
    for t in (-0.55, 0.55):
        yy = y + t * h
        c.line([(x - w * 0.86, yy), (x + w * 0.86, yy)], HOOP, 0.07 * s)
    if face:
        for ex in (-0.12, 0.12):
            c.circle((x + ex * s, y - 0.04 * s), 0.045 * s, INK)
        c.arc((x - 0.08 * s, y - 0.02 * s, x + 0.08 * s, y + 0.12 * s), 20, 160, INK, 0.035 * s)


def star(c, x, y, s, colour=WHITE):
    points = []
    for i in range(10):
        r = (0.5 if i % 2 == 0 else 0.22) * s
        a = math.radians(-90 + i * 36)
        points.append((x + r * math.cos(a), y + r * math.sin(a)))
    c.polygon(points, colour)

