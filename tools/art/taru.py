"""Taru, the wanderer's companion: a small barrel with a face, drawn in a few poses."""

from canvas import Canvas
from palette import BARREL, CHEEK, GREEN, HOOP, INK, WHITE, darker, lighter

POSES = ("hello", "think", "happy")


def draw(width, height, pose="hello"):
    """Taru filling a width x height picture."""
    if pose not in POSES:
        raise ValueError(f"unknown Taru pose {pose!r}; use one of {POSES}")
    c = Canvas(width, height)
    u = min(width / 100, height / 120)  # drawn on a 100 x 120 grid
    ox, oy = (width - 100 * u) / 2, (height - 120 * u) / 2

    def p(x, y):
        return ox + x * u, oy + y * u

    def box(x0, y0, x1, y1):
        return (*p(x0, y0), *p(x1, y1))

    outline = darker(BARREL, 0.5)
    arm_y = 66 if pose != "hello" else 60
    # Arms behind the body.
    if pose == "hello":
        c.line([p(18, 70), p(6, 48)], BARREL, 7 * u)
        c.line([p(82, 70), p(92, 80)], BARREL, 7 * u)
    elif pose == "think":
        c.line([p(18, 72), p(8, 84)], BARREL, 7 * u)
        c.line([p(82, 72), p(70, 80)], BARREL, 7 * u)
    else:
        c.line([p(18, arm_y), p(4, 44)], BARREL, 7 * u)
        c.line([p(82, arm_y), p(96, 44)], BARREL, 7 * u)
    # Shadow, body, staves, hoops, lid and sprout.
    c.ellipse(box(18, 108, 82, 118), (90, 60, 40, 60))
    c.rounded(box(14, 22, 86, 112), 30 * u, BARREL, outline, 2.4 * u)
    for x in (32, 50, 68):
        c.line([p(x, 28), p(x, 106)], lighter(BARREL, 0.12), 1.6 * u)
    for y in (40, 96):
        c.rounded(box(13, y - 3.5, 87, y + 3.5), 3 * u, HOOP, darker(HOOP, 0.4), 1.2 * u)
    c.ellipse(box(18, 14, 82, 32), lighter(BARREL, 0.25), outline, 2.4 * u)
    c.ellipse(box(26, 18, 74, 28), darker(BARREL, 0.15))
    c.line([p(50, 16), p(52, 6)], darker(GREEN, 0.2), 2.2 * u)
    c.ellipse(box(52, 1, 64, 9), GREEN, darker(GREEN, 0.4), 1.2 * u)
    # Face.
    eye_y = 62
    if pose == "happy":
        for ex in (37, 63):
            c.arc(box(ex - 6, eye_y - 4, ex + 6, eye_y + 6), 200, 340, INK, 2.6 * u)
    else:
        for ex in (37, 63):
            c.ellipse(box(ex - 5.5, eye_y - 7, ex + 5.5, eye_y + 7), INK)
            c.circle(p(ex + 1.6, eye_y - 3), 2 * u, WHITE)
    for ex in (28, 72):
        c.ellipse(box(ex - 6, 71, ex + 6, 77), CHEEK + (200,))
    if pose == "think":
        c.line([p(45, 80), p(55, 78)], INK, 2.2 * u)
    else:
        c.pieslice(box(43, 70, 57, 84), 0, 180, darker(CHEEK, 0.35))
    return c.result()
