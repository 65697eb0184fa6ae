"""The wanderer's pictures on the game screen, one per stomach state, two variants each.

Each picture is as wide as the food row: the wanderer stands at the left with a speech
bubble over his head, the middle stays clear for the day's food drawn beneath.
"""

from canvas import Canvas
import decor
from lettering import english
import wanderer
from palette import SKIN, mix

WIDTH, HEIGHT = 600, 210
FIGURE = (150, 165)          # the wanderer's box, standing on the picture's bottom edge
FIGURE_LEFT = 24
PALE = mix(SKIN, (214, 222, 236), 0.55)

# name -> (face, arms, belly, skin, bubble text, sweat drops); the `_en` twins say ENGLISH's words.
STATES = {
    "human_1.png": ("smile", "down", 0.0, SKIN, "今日は何かな？", 0),
    "human_2_1.png": ("happy", "belly", 1.0, SKIN, "まんぷく！", 0),
    "human_2_2.png": ("blink", "belly", 0.8, SKIN, "もう食べられない…", 0),
    "human_3_1.png": ("hungry", "belly", 0.0, SKIN, "おなかすいた…", 0),
    "human_3_2.png": ("hungry", "down", 0.0, SKIN, "ぐぅ～", 1),
    "human_4_1.png": ("weak", "limp", 0.0, PALE, "もう…だめ…", 2),
    "human_4_2.png": ("weak", "belly", 0.0, PALE, "ふらふら…", 3),
}

ENGLISH = {
    "human_1.png": "What's today?",
    "human_2_1.png": "So full!",
    "human_2_2.png": "Can't eat more...",
    "human_3_1.png": "I'm hungry...",
    "human_3_2.png": "Grumble...",
    "human_4_1.png": "I can't go on...",
    "human_4_2.png": "So dizzy...",
}


def picture(name, english_words=False):
    face, arms, belly, skin, text, drops = STATES[name]
    if english_words:
        text = ENGLISH[name]
    body = wanderer.figure(*FIGURE, face=face, arms=arms, belly=belly, skin=skin)
    c = Canvas(WIDTH, HEIGHT)
    top = HEIGHT - FIGURE[1]
    c.paste(body, (FIGURE_LEFT, top))
    head_x = FIGURE_LEFT + FIGURE[0] * 0.56
    decor.bubble(c, (4, 2, 206, 38), text, 19, (head_x, top + 6))
    for i in range(drops):
        decor.sweat(c, FIGURE_LEFT + 30 + i * 78 % 120, top + 40 + i * 23 % 40, 8)
    return c.result()


def pictures():
    return {**{name: picture(name) for name in STATES},
            **{english(name): picture(name, english_words=True) for name in STATES}}
