"""The one routine that draws every button of the game, in each of its states.

A button is a rounded body standing on a darker lip; pressing it sinks the body onto the
lip. States: "off" (normal), "on" (pressed), "grey" (unavailable), "selected" (the tab
that is current, drawn sunk with a white rim).
"""

from PIL import Image

from canvas import Canvas, fit_size, text_width
from palette import GREY, WHITE, darker, lighter

STATES = ("off", "on", "grey", "selected")


def draw(width, height, colour, caption="", state="off", icon=None, layout="row",
         caption_size=None, radius=None, text_colour=WHITE, plate=0):
    """Draws one button.

    icon: a function of icons.py or a picture; layout: "row" (icon before the caption),
    "column" (icon above it) or "icon" (no caption); plate: the width of a white plate at
    the right end, where the game writes a number.
    """
    if state not in STATES:
        raise ValueError(f"unknown button state {state!r}; use one of {STATES}")
    if state == "grey":
        colour, text_colour = GREY, lighter(GREY, 0.55)
    c = Canvas(width, height)
    raised = state in ("off", "grey")
    lip = max(4, round(height * 0.08))
    x0, x1 = 2, width - 2
    top = 2 if raised else 1 + lip
    bottom = height - 2 - lip if raised else height - 2
    r = (bottom - top) / 2 if radius is None else radius
    outline = darker(colour, 0.45)
    if raised:
        c.rounded((x0, top + lip, x1, bottom + lip), r, darker(colour, 0.3), outline, 2.5)
    body = darker(colour, 0.12) if state == "on" else colour
    c.rounded((x0, top, x1, bottom), r, body, outline, 2.5)
    gloss_bottom = top + (bottom - top) * 0.36
    c.rounded((x0 + 10, top + 5, x1 - 10, gloss_bottom), min(r, (gloss_bottom - top) / 2),
              lighter(body, 0.4) + (70,))
    if state == "selected":
        c.rounded((x0 + 4, top + 4, x1 - 4, bottom - 4), max(2, r - 4), None, WHITE, 3.5)
    if plate:
        inset = (bottom - top) * 0.16
        c.rounded((x1 - plate - inset, top + inset, x1 - inset, bottom - inset), (bottom - top) / 2 - inset,
                  WHITE, outline, 2)
        x1 -= plate + inset
    _contents(c, (x0, top, x1, bottom), caption, icon, layout, caption_size, text_colour, outline)
    return c.result()


def _icon(c, icon, x, y, side, colour):
    if isinstance(icon, Image.Image):
        scale = side / max(icon.size)
        picture = icon.resize((round(icon.width * scale), round(icon.height * scale)), Image.LANCZOS)
        c.paste(picture, (x - picture.width / 2, y - picture.height / 2))
    else:
        icon(c, x, y, side, colour)


def _contents(c, box, caption, icon, layout, caption_size, text_colour, outline):
    x0, top, x1, bottom = box
    w, h = x1 - x0, bottom - top
    cx, cy = (x0 + x1) / 2, (top + bottom) / 2
    if layout == "icon" or not caption:
        _icon(c, icon, cx, cy, min(w, h) * 0.6, text_colour)
        return
    if layout == "column":
        _icon(c, icon, cx, top + h * 0.36, h * 0.46, text_colour)
        size = fit_size(caption, caption_size or round(h * 0.2), w - 16)
        c.text((cx, top + h * 0.8), caption, size, text_colour, stroke=size / 9, stroke_fill=outline)
        return
    side = h * 0.62 if icon else 0
    gap = 10 if icon else 0
    size = fit_size(caption, caption_size or round(h * 0.44), w - 32 - side - gap)
    left = cx - (side + gap + text_width(caption, size)) / 2
    if icon:
        _icon(c, icon, left + side / 2, cy, side, text_colour)
    c.text((left + side + gap, cy), caption, size, text_colour, anchor="lm", stroke=size / 10, stroke_fill=outline)
