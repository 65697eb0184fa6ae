"""The warm palette every picture draws from, and small colour helpers."""

INK = (74, 52, 38)            # soft brown used instead of black for outlines
CREAM = (252, 245, 230)
PAPER = (248, 238, 214)
PAPER_DARK = (58, 54, 72)     # the sheet of the death screen; its texts turn white
WHITE = (255, 255, 255)

ORANGE = (240, 138, 60)
RED = (228, 87, 75)
GREEN = (104, 184, 96)
TEAL = (72, 178, 168)
BLUE = (84, 160, 222)
YELLOW = (247, 201, 72)
PURPLE = (150, 118, 206)
PINK = (240, 130, 160)
BROWN = (170, 112, 64)
GREY = (176, 168, 160)

SKIN = (255, 214, 178)
CHEEK = (248, 160, 150)
CLOAK = (112, 150, 96)
HAT = (214, 170, 92)
BARREL = (196, 132, 74)
HOOP = (130, 120, 118)

# One soft backdrop colour per food category (1 to 7).
CATEGORY = {
    1: (196, 226, 160),  # forest
    2: (170, 214, 240),  # sea and river
    3: (250, 214, 160),  # town scraps
    4: (214, 200, 236),  # suspicious mushrooms and herbs
    5: (250, 190, 170),  # suspicious cooking
    6: (236, 206, 240),  # monsters and curiosities
    7: (214, 210, 200),  # nothing found
}


def mix(a, b, t):
    """The colour t of the way from a to b (alpha kept from a when present)."""
    rgb = tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))
    return rgb + tuple(a[3:])


def darker(colour, amount=0.3):
    return mix(colour, (40, 24, 16), amount)


def lighter(colour, amount=0.3):
    return mix(colour, WHITE, amount)


def alpha(colour, a):
    return tuple(colour[:3]) + (a,)
