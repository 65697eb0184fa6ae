"""The one routine that draws every button of the game, in each of its states.

A button is a rounded body standing on a darker lip; pressing it sinks the body onto the
lip. States: "off" (normal), "on" (pressed), "grey" (unavailable), "selected" (the tab
that is current, drawn flat with a white rim).
"""

from canvas import Canvas, fit_size, text_width
from palette import GREY, WHITE, darker, lighter

STATES = ("off", "on", "grey", "selected")


def draw(width, height, colour, caption="", state="off", icon=None, layout="row",
         caption_size=None, radius=None, text_colour=WHITE):
    """Draws one button; icon is a function of icons.py, layout "row", "column" or "icon"."""
    if state not in STATES:
        raise ValueError(f"unknown button state {state!r}; use one of {STATES}")
    if state == "grey":
        colour, text_colour = GREY, lighter(GREY, 0.55)
    c = Canvas(width, height)
    lip = max(4, round(height * 0.08))
    x0, x1 = 2, width - 2
    top = 2 if state in ("off", "grey") else 2 + lip - 1
    bottom = height - 2 - lip if state in ("off", "grey") else height - 2
    r = (bottom - top) / 2 if radius is None else radius
    outline = darker(colour, 0.45)
    if state in ("off", "grey"):
        c.rounded((x0, top + lip, x1, bottom + lip), r, darker(colour, 0.3), outline, 2.5)
    body = darker(colour, 0.12) if state == "on" else colour
    c.rounded((x0, top, x1, bottom), r, body, outline, 2.5)
    gloss_bottom = top + (bottom - top) * 0.36
    c.rounded((x0 + 10, top + 5, x1 - 10, gloss_bottom), min(r, (gloss_bottom - top) / 2),
              lighter(body, 0.4) + (70,))
    if state == "selected":
        c.rounded((x0 + 4, top + 4, x1 - 4, bottom - 4), max(2, r - 4), None, WHITE, 3.5)
    _contents(c, (x0, top, x1, bottom), caption, icon, layout, caption_size, text_colour, outline)
    return c.result()


def _contents(c, box, caption, icon, layout, caption_size, text_colour, outline):
    x0, top, x1, bottom = box
    w, h = x1 - x0, bottom - top
    cx, cy = (x0 + x1) / 2, (top + bottom) / 2
    if layout == "icon" or not caption:
        icon(c, cx, cy, min(w, h) * 0.6, text_colour)
        return
    if layout == "column":
        side = h * 0.46
        icon(c, cx, top + h * 0.36, side, text_colour)
        size = fit_size(caption, caption_size or round(h * 0.2), w - 16)
        c.text((cx, top + h * 0.8), caption, size, text_colour, stroke=size / 9, stroke_fill=outline)
        return
    room = w - 28
    if icon:
        side = h * 0.58
        room -= side + 8
    size = fit_size(caption, caption_size or round(h * 0.44), room)
    if icon:
        total = side + 8 + text_width(caption, size)
        left = cx - total / 2
        icon(c, left + side / 2, cy, side, text_colour)
        c.text((left + side + 8, cy), caption, size, text_colour, anchor="lm", stroke=size / 10,
               stroke_fill=outline)
    else:
        c.text((cx, cy), caption, size, text_colour, stroke=size / 10, stroke_fill=outline)
