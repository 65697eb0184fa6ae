"""The wanderer: a small traveller in a straw hat and a green cloak, facing right.

`figure` draws the whole body on a 100 x 120 grid scaled into the picture; faces, arms,
belly and colours vary with the mood, so every state and death picture shares one body.
"""

from canvas import Canvas
from palette import CHEEK, CLOAK, HAT, INK, RED, SKIN, WHITE, BROWN, darker, lighter

FACES = ("smile", "blink", "happy", "hungry", "weak", "dead", "shock", "calm")
ARMS = ("down", "belly", "throat", "up", "limp")


def figure(width, height, face="smile", arms="down", belly=0.0, skin=SKIN, cloak=CLOAK,
           stick=None, hat=True, pack=True, shadow=True):
    """The wanderer standing; belly from 0 (flat) to 1 (stuffed round). The walking stick
    shows only when the hand holds it (arms "down"), unless stick says otherwise."""
    if face not in FACES or arms not in ARMS:
        raise ValueError(f"face must be one of {FACES} and arms one of {ARMS}")
    c = Canvas(width, height)
    u = min(width / 100, height / 120)
    ox, oy = (width - 100 * u) / 2, height - 120 * u

    def p(x, y):
        return ox + x * u, oy + y * u

    def box(x0, y0, x1, y1):
        return (*p(x0, y0), *p(x1, y1))

    line = 2.2 * u
    stick = arms == "down" if stick is None else stick
    if shadow:
        c.ellipse(box(18, 112, 84, 120), (80, 56, 40, 55))
    if pack:
        c.rounded(box(16, 56, 40, 94), 6 * u, BROWN, darker(BROWN, 0.45), line)
        c.rounded(box(14, 48, 44, 60), 6 * u, lighter(RED, 0.25), darker(RED, 0.45), line)
    if stick:
        c.line([p(80, 46), p(84, 115)], darker(BROWN, 0.15), 3.2 * u)
    pants = darker(cloak, 0.55)
    for x0 in (37, 53):
        c.rounded(box(x0, 90, x0 + 10, 110), 4 * u, pants)
        c.rounded(box(x0 - 2, 105, x0 + 13, 115), 5 * u, darker(BROWN, 0.4))
    c.rounded(box(27, 54, 73, 100), 15 * u, cloak, darker(cloak, 0.45), line)
    if belly > 0:
        grow = 14 * belly
        c.ellipse(box(36 - grow * 0.3, 64 - grow * 0.4, 74 + grow, 100 + grow * 0.1),
                  lighter(cloak, 0.12), darker(cloak, 0.45), line)
    c.rounded(box(35, 52, 65, 61), 4 * u, RED, darker(RED, 0.4), line * 0.8)
    _arm(c, p, arms, skin, cloak, u, line)
    c.circle(p(50, 36), 20 * u, skin, darker(skin, 0.4), line)
    if hat:
        c.ellipse(box(20, 16, 82, 28), HAT, darker(HAT, 0.45), line)
        c.rounded(box(33, 2, 67, 23), 12 * u, HAT, darker(HAT, 0.45), line)
        c.rounded(box(33, 15, 67, 21), 2 * u, darker(RED, 0.1))
    _face(c, p, box, face, u)
    return c.result()


def _arm(c, p, arms, skin, cloak, u, line):
    shoulder = p(54, 64)
    hands = {"down": [p(62, 78), p(76, 60)], "belly": [p(64, 80), p(58, 84)],
             "throat": [p(66, 62), p(60, 52)], "up": [p(66, 50), p(72, 28)],
             "limp": [p(56, 80), p(56, 92)]}
    elbow, hand = hands[arms]
    c.line([shoulder, elbow, hand], darker(cloak, 0.45), 8 * u)
    c.line([shoulder, elbow, hand], cloak, 5.2 * u)
    c.circle(hand, 4.4 * u, skin, darker(skin, 0.4), line * 0.8)


def _face(c, p, box, face, u):
    ex = (56, 67)
    ey = 37
    if face in ("smile", "hungry", "shock"):
        r = 3.6 if face == "shock" else 2.6
        for x in ex:
            c.circle(p(x, ey), r * u, INK)
            c.circle(p(x + 0.8, ey - 1), 0.9 * u, WHITE)
    elif face in ("blink", "calm"):
        for x in ex:
            c.line([p(x - 2.6, ey), p(x + 2.6, ey)], INK, 1.8 * u)
    elif face == "happy":
        for x in ex:
            c.arc(box(x - 3, ey - 2, x + 3, ey + 4), 200, 340, INK, 1.8 * u)
    elif face == "weak":
        for x in ex:
            c.arc(box(x - 3, ey - 3, x + 3, ey + 3), 0, 180, INK, 1.6 * u)
            c.line([p(x - 3, ey), p(x + 3, ey)], INK, 1.4 * u)
    elif face == "dead":
        for x in ex:
            c.line([p(x - 2.4, ey - 2.4), p(x + 2.4, ey + 2.4)], INK, 1.6 * u)
            c.line([p(x + 2.4, ey - 2.4), p(x - 2.4, ey + 2.4)], INK, 1.6 * u)
    if face in ("smile", "blink", "calm"):
        c.arc(box(57, 42, 67, 49), 20, 160, INK, 1.7 * u)
    elif face == "happy":
        c.pieslice(box(56, 42, 68, 52), 0, 180, darker(CHEEK, 0.4))
    elif face == "hungry":
        c.line([p(54, 31), p(59, 29.5)], INK, 1.3 * u)
        c.line([p(65, 29.5), p(70, 31)], INK, 1.3 * u)
        c.line([p(57, 47), p(60, 45.5), p(63, 47), p(66, 45.5)], INK, 1.4 * u)
    elif face in ("weak", "shock"):
        c.ellipse(box(59, 44, 65, 50), darker(CHEEK, 0.45))
    elif face == "dead":
        c.line([p(57, 47), p(67, 47)], INK, 1.5 * u)
    if face not in ("dead", "weak"):
        for x in (51, 72):
            c.ellipse(box(x - 3.5, 41, x + 3.5, 45), CHEEK + (190,))
