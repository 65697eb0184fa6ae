"""Dialog panels: one card routine for the taru power panels, the review request, the
sibling-games pop-up and the cross-promotion backgrounds.

Positions the game writes on a panel are measured from its centre or bottom edge; each
panel keeps its title and Taru clear of them.
"""

import icons
import taru
from canvas import Canvas, drop_shadow, fit_size
from palette import BLUE, CREAM, GREEN, ORANGE, PINK, PURPLE, TEAL, WHITE, YELLOW, darker, lighter


def card(width, height, colour=CREAM, border=ORANGE, title=None, title_colour=ORANGE,
         title_width=240, taru_pose=None, taru_box=None):
    """A rounded card with a dotted face, an optional ribbon title and an optional Taru."""
    c = Canvas(width, height)
    m = 6
    c.rounded((m, m, width - m, height - m - 2), 34, colour, darker(border, 0.3), 5)
    c.rounded((m + 10, m + 10, width - m - 10, height - m - 12), 26, None, lighter(border, 0.35), 2)
    dot = darker(colour, 0.05)
    for y in range(m + 34, height - m - 30, 28):
        for x in range(m + 34 + (y // 28 % 2) * 14, width - m - 30, 28):
            c.circle((x, y), 2.6, dot)
    if title:
        _ribbon(c, width / 2, 42, title_width, 56, title, title_colour)
    picture = c.result()
    if taru_pose:
        x0, y0, x1, y1 = taru_box
        picture.alpha_composite(taru.draw(x1 - x0, y1 - y0, taru_pose), (x0, y0))
    return drop_shadow(picture, offset=(0, 4), blur=4)


def _ribbon(c, x, y, width, height, text, colour):
    x0, x1, y0, y1 = x - width / 2, x + width / 2, y - height / 2, y + height / 2
    tail = darker(colour, 0.2)
    for side in (-1, 1):
        edge = x0 if side < 0 else x1
        outer = edge + side * 34
        c.polygon([(edge, y0 + 10), (outer, y0 + 10), (outer - side * 14, (y0 + y1) / 2 + 5),
                   (outer, y1 + 10), (edge, y1 + 10)], tail, darker(colour, 0.45), 2)
    c.rounded((x0, y0, x1, y1), 12, colour, darker(colour, 0.45), 2.5)
    size = fit_size(text, 30, width - 24)
    c.text((x, y), text, size, WHITE, stroke=size / 10, stroke_fill=darker(colour, 0.45))


# The taru power panels: 600 x 530, centred under the dialog; Taru in the top-left corner.
TARU_PANEL = (600, 530)
TARU_BOX = (14, 14, 160, 178)


def taru_panels(title="タルパ"):
    w, h = TARU_PANEL
    first = card(w, h, title=title, title_width=200, taru_pose="hello", taru_box=TARU_BOX)
    second = card(w, h, colour=(246, 240, 252), border=PURPLE, title=title, title_colour=PURPLE,
                  title_width=200, taru_pose="think", taru_box=TARU_BOX)
    return first, second


def review_panel(title="タルからのおねがい"):
    """Review/bg_review.png: text 355 above the bottom edge, buttons at 145 and 55."""
    w, h = 540, 520
    picture = card(w, h, title=title, title_colour=PINK, title_width=300,
                   taru_pose="happy", taru_box=(14, 64, 104, 170))
    c = Canvas(w, h)
    for i in range(5):
        icons.star(c, w / 2 - 120 + i * 60, 262, 46, YELLOW)
    stars = c.result()
    picture.alpha_composite(stars)
    return picture


def pr_panel(title="さまよいシリーズ"):
    """PR_bg.png: the sibling-games pop-up, 580 x 780 centred; its buttons sit from 280 px
    below the top edge down, so the title and Taru keep to the top band."""
    return card(580, 780, title=title, title_colour=TEAL, title_width=300,
                taru_pose="happy", taru_box=(24, 70, 150, 210))


def cross_promotion(title):
    """Ads/bg_cross_promotion_*.png, 530 x 720: the close button comes 200 px below the top
    edge, the promoted app's picture stands on a point 30 px above the bottom edge."""
    w, h = 530, 720
    picture = card(w, h, title=title, title_colour=ORANGE, title_width=300)
    c = Canvas(w, h)
    c.rounded((34, 250, w - 34, h - 22), 22, lighter(ORANGE, 0.85), lighter(ORANGE, 0.4), 2)
    c.text((w / 2, 112), "★ ★ ★", 30, YELLOW, stroke=1.5, stroke_fill=darker(YELLOW, 0.4))
    picture.alpha_composite(c.result())
    return picture


def more_apps_header():
    """Ads/obj_header.png: the 50-point bar at the top of the more-apps screen."""
    c = Canvas(640, 50)
    c.rounded((-20, -20, 660, 48), 14, ORANGE, darker(ORANGE, 0.35), 2.5)
    icons.grid(c, 36, 24, 26)
    c.text((320, 25), "MORE APPS", 26, WHITE, stroke=2, stroke_fill=darker(ORANGE, 0.4))
    return c.result()


# The maker's sibling apps as the maker-server emulator promotes them: (title, colour, icon).
PROMOTED_APPS = [("Taru Soup", ORANGE, icons.barrel), ("Night Path", BLUE, icons.star),
                 ("Berry Field", GREEN, icons.grid)]


def promoted_app(title, colour, icon):
    """maker/app*.png, 420 x 400: a promoted app's picture, served by the maker-server emulator and
    shown in the cross-promotion pop-up between the background's bottom edge and its close button."""
    w, h = 420, 400
    picture = card(w, h, colour=lighter(colour, 0.85), border=colour)
    c = Canvas(w, h)
    c.rounded((110, 60, 310, 260), 40, colour, darker(colour, 0.35), 4)
    icon(c, w / 2, 160, 110)
    c.text((w / 2, 320), title, fit_size(title, 44, w - 60), WHITE, stroke=3, stroke_fill=darker(colour, 0.45))
    picture.alpha_composite(c.result())
    return picture
