"""The death pictures: how the wanderer ended, one scene per cause of the food catalogue.

Numbers follow the catalogue's list: 1 collapsed, 2 poisoned purple, 3 blown up,
4 attacked, 5 choked, 6 burned, 7 frozen, 8 electrocuted, 9 transformed, 10 ascended,
11 stung or bitten, 12 drowned or swept away. Number 0 (starved) appears only as a
record-row icon. Like the stomach-state pictures, each scene keeps to the left of the
food drawn beneath the middle.
"""

from PIL import Image

import decor
import emoji
import wanderer
from lettering import english
from canvas import Canvas
from palette import (BLUE, CLOAK, GREY, INK, ORANGE, PURPLE, RED, SKIN, WHITE, YELLOW, darker,
                     lighter, mix)
from states import FIGURE, FIGURE_LEFT, HEIGHT, WIDTH

LYING = (140, 154)
CHARRED_SKIN, CHARRED_CLOAK = (110, 100, 96), (78, 74, 70)
POISON_SKIN, POISON_CLOAK = lighter(PURPLE, 0.35), mix(CLOAK, PURPLE, 0.6)
ICE_SKIN = (196, 226, 244)
BOWL = (196, 140, 96)

# Accent colour of each cause, used by the record rows.
ACCENT = {0: GREY, 1: ORANGE, 2: PURPLE, 3: RED, 4: darker(PURPLE, 0.3), 5: BLUE, 6: RED,
          7: lighter(BLUE, 0.2), 8: YELLOW, 9: (104, 184, 96), 10: (236, 200, 90), 11: ORANGE,
          12: BLUE}


def _standing(c, **looks):
    body = wanderer.figure(*FIGURE, **looks)
    c.paste(body, (FIGURE_LEFT, HEIGHT - FIGURE[1]))


def _lying(c, **looks):
    """The wanderer on his back, head to the left; returns his top-left corner."""
    body = wanderer.figure(*LYING, shadow=False, **looks).rotate(90, expand=True)
    body = body.crop(body.getbbox())
    left, top = 14, HEIGHT - body.height - 8
    c.ellipse((left, HEIGHT - 18, left + body.width, HEIGHT - 4), (80, 56, 40, 55))
    c.paste(body, (left, top))
    return left, top


def _collapsed(c):
    left, top = _lying(c, face="dead", arms="limp")
    ring = (left - 4, top - 34, left + 84, top - 6)
    c.arc(ring, 160, 380, darker(YELLOW, 0.2), 2.2)
    for x, y in ((ring[0] + 8, top - 18), (left + 40, top - 34), (ring[2] - 8, top - 18)):
        decor.sparkle(c, x, y, 9, YELLOW)


def _poisoned(c):
    _lying(c, face="dead", arms="limp", skin=POISON_SKIN, cloak=POISON_CLOAK)
    for x, y, r in ((60, 92, 9), (88, 70, 12), (126, 84, 7), (100, 40, 18)):
        c.circle((x, y), r, lighter(PURPLE, 0.45) + (220,), darker(PURPLE, 0.2), 2)
    c.circle((100, 38), 9, WHITE)
    c.rounded((94, 42, 106, 50), 2, WHITE)
    for ex in (96.5, 103.5):
        c.circle((ex, 38), 2.2, darker(PURPLE, 0.5))


def _exploded(c):
    decor.burst(c, 100, 110, 100, 60, 12, lighter(ORANGE, 0.1))
    decor.burst(c, 100, 110, 66, 40, 10, YELLOW, False, turn=0.3)
    _standing(c, face="shock", arms="limp", skin=CHARRED_SKIN, cloak=CHARRED_CLOAK)
    for x, y, s in ((60, 40, 26), (140, 34, 22), (100, 16, 18)):
        decor.puff(c, x, y, s, (150, 140, 136, 220))


def _attacked(c):
    shadow = darker(PURPLE, 0.55)
    c.ellipse((20, 10, 210, 170), shadow + (235,))
    for ex in (86, 136):
        c.ellipse((ex - 14, 50, ex + 14, 66), YELLOW)
        c.ellipse((ex - 3, 51, ex + 3, 65), INK)
    c.polygon([(80, 96), (160, 96), (150, 110), (140, 98), (130, 112), (120, 98), (110, 112),
               (100, 98), (90, 110)], WHITE)
    _lying(c, face="dead", arms="limp")
    for i in range(3):
        x = 60 + i * 22
        c.line([(x, 140), (x + 34, 192)], darker(RED, 0.15), 6)


def _choked(c):
    _standing(c, face="shock", arms="throat", skin=mix(SKIN, BLUE, 0.35))
    c.text((170, 70), "!!", 44, RED, stroke=2, stroke_fill=WHITE)
    decor.sweat(c, 60, 80, 9)
    decor.sweat(c, 150, 110, 7)


def _burned(c):
    _standing(c, face="dead", arms="limp", skin=CHARRED_SKIN, cloak=CHARRED_CLOAK)
    for x, y, s in ((70, 190, 80), (120, 200, 104), (170, 196, 70), (96, 120, 60), (140, 130, 54)):
        decor.flame(c, x, y, s, (242, 120, 50, 235), (252, 214, 90, 240))
    decor.puff(c, 112, 28, 26, (150, 140, 136, 200))


def _frozen(c):
    _standing(c, face="shock", arms="limp", skin=ICE_SKIN, cloak=mix(CLOAK, BLUE, 0.5))
    c.rounded((14, 36, 200, 208), 16, (200, 232, 252, 150), lighter(BLUE, 0.1), 3)
    c.line([(34, 60), (60, 48)], WHITE + (200,), 5)
    c.line([(30, 80), (40, 75)], WHITE + (200,), 5)
    for x, y, s in ((210, 40, 10), (180, 22, 7), (16, 26, 8)):
        decor.sparkle(c, x, y, s, WHITE)
        decor.sparkle(c, x, y, s * 0.5, lighter(BLUE, 0.2))


def _electrocuted(c):
    decor.burst(c, 100, 118, 96, 70, 14, (255, 240, 140, 170), False)
    _standing(c, face="shock", arms="up", skin=(250, 236, 150))
    for x, y, s in ((36, 60, 50), (172, 80, 56), (150, 20, 40)):
        decor.bolt(c, x, y, s, YELLOW)


def _transformed(c):
    for x, y, s in ((60, 150, 36), (150, 156, 32), (104, 176, 40)):
        decor.puff(c, x, y, s, (236, 232, 226, 230))
    frog = emoji.picture("🐸", 120)
    c.paste(frog, (44, HEIGHT - 132))
    body = wanderer.figure(120, 132, face="smile")
    hat = body.crop((0, 0, 120, 34))
    c.paste(hat, (44, HEIGHT - 160))
    for x, y, s in ((30, 60, 10), (186, 70, 12), (170, 30, 7)):
        decor.sparkle(c, x, y, s, YELLOW)


def _ascended(c):
    _lying(c, face="calm", arms="limp")
    ghost = wanderer.figure(96, 106, face="calm", arms="up", skin=(250, 250, 255), cloak=(240, 244, 252),
                            hat=False, pack=False)
    alpha = ghost.getchannel("A").point(lambda a: a * 3 // 4)
    ghost.putalpha(alpha)
    c.ellipse((96, 6, 150, 20), None, darker(YELLOW, 0.05), 4)
    for side in (-1, 1):
        x = 122 + side * 40
        c.ellipse((x - 18, 40, x + 18, 64), (255, 255, 255, 200), lighter(BLUE, 0.4), 2)
    c.paste(ghost, (74, 10))


def _stung(c):
    _lying(c, face="dead", arms="limp")
    for x, y, r in ((50, 150, 9), (84, 166, 7), (120, 150, 8), (36, 176, 6)):
        c.circle((x, y), r, lighter(RED, 0.15), darker(RED, 0.3), 1.5)
    for x, y in ((40, 60), (110, 40), (170, 86)):
        c.paste(emoji.picture("🐝", 46), (x - 23, y - 23))


def _drowned(c):
    sinking = wanderer.figure(*FIGURE, face="shock", arms="up", hat=False, pack=False, shadow=False)
    c.paste(sinking, (FIGURE_LEFT, 96))
    decor.waves(c, 0, 230, 148, 16, lighter(BLUE, 0.1) + (235,), count=4)
    hat = wanderer.figure(*FIGURE).crop((0, 0, FIGURE[0], 40))
    c.paste(hat.rotate(12, expand=True), (126, 124))
    for x, y, r in ((60, 100, 7), (80, 80, 10), (48, 64, 6)):
        c.circle((x, y), r, (230, 246, 255, 200), lighter(BLUE, 0.1), 2)


def _starved(c, words="ぐぅ…"):
    _lying(c, face="weak", arms="limp", skin=mix(SKIN, (214, 222, 236), 0.55))
    c.pieslice((140, 150, 206, 206), 0, 180, lighter(BOWL, 0.1))
    c.rounded((136, 168, 210, 178), 5, BOWL, darker(BOWL, 0.4), 2)
    c.text((150, 110), words, 26, INK)

SCENES = {0: _starved, 1: _collapsed, 2: _poisoned, 3: _exploded, 4: _attacked, 5: _choked, 6: _burned,
          7: _frozen, 8: _electrocuted, 9: _transformed, 10: _ascended, 11: _stung, 12: _drowned}


def scene(number, english_words=False):
    c = Canvas(WIDTH, HEIGHT)
    if english_words and number == 0:
        _starved(c, "Grr...")
    else:
        SCENES[number](c)
    return c.result()


def pictures():
    """death_01.png to death_12.png, the death screen's pictures."""
    return {f"death_{n:02d}.png": scene(n) for n in range(1, 13)}


ROW = (520, 96)
ICON = 88


def record_rows():
    """rec_death_00.png to rec_death_12.png: a run's row in the record lists.

    The game writes the days over the round badge at (40, 45) from the bottom-left and the
    texts from x 85; the cause's icon sits at the right end. The `_en` twins are the same
    rows (sharing their place in the sheet) but for the starved run's words.
    """
    rows = {}
    for n in SCENES:
        for english_words, named in ((False, lambda name: name), (True, english)):
            picture = scene(n, english_words).crop((0, 0, 230, HEIGHT))
            icon = picture.crop(picture.getbbox())
            icon.thumbnail((ICON, ICON), Image.LANCZOS)
            rows[named(f"rec_death_{n:02d}.png")] = _row(ACCENT[n], icon)
    return rows


def _row(accent, icon):
    w, h = ROW
    c = Canvas(w, h)
    c.rounded((2, 4, w - 2, h - 2), 18, (255, 250, 240), darker(accent, 0.25), 2.5)
    c.rounded((w - ICON - 14, 8, w - 8, h - 6), 14, lighter(accent, 0.7))
    c.circle((40, h - 45), 35, lighter(accent, 0.55), darker(accent, 0.25), 2.5)
    c.line([(88, h - 32), (w - ICON - 24, h - 32)], lighter(accent, 0.5), 1.5)
    c.paste(icon, (w - ICON - 11 + (ICON - icon.width) // 2, (h - icon.height) // 2 + 1))
    return c.result()
