"""Every picture of one food: the game screen's picture, the two silhouettes of the taru
power dialog and the two collection icons, all from the food's emoji and look."""

import json

from PIL import Image, ImageDraw, ImageEnhance, ImageFilter, ImageOps

import emoji
from canvas import Canvas
from palette import CATEGORY, INK, WHITE, YELLOW, darker, lighter

PICTURE = 200
SILHOUETTE = 150
ICON = 92
SHADOW_INK = (70, 56, 96)


def load_looks(path):
    with open(path, encoding="utf-8") as file:
        return {key: look for key, look in json.load(file).items() if not key.startswith("_")}


def look_of(food, looks):
    if food.key not in looks:
        raise KeyError(f"food {food.key} ({food.name}) has no look in food_looks.json; add one")
    return looks[food.key]


def _styled(look, size):
    """The food's emoji at size with its recolouring and bite applied."""
    picture = emoji.picture(look["emoji"], size)
    if "hue" in look:
        alpha = picture.getchannel("A")
        h, s, v = picture.convert("RGB").convert("HSV").split()
        h = h.point(lambda value: (value + round(look["hue"] * 256 / 360)) % 256)
        picture = Image.merge("HSV", (h, s, v)).convert("RGB").convert("RGBA")
        picture.putalpha(alpha)
    if "tint" in look:
        alpha = picture.getchannel("A")
        grey = ImageOps.grayscale(picture.convert("RGB"))
        picture = ImageOps.colorize(grey, darker(tuple(look["tint"]), 0.7), lighter(tuple(look["tint"]), 0.8),
                                    mid=tuple(look["tint"])).convert("RGBA")
        picture.putalpha(alpha)
    if "dark" in look:
        alpha = picture.getchannel("A")
        picture = ImageEnhance.Brightness(picture.convert("RGB")).enhance(look["dark"]).convert("RGBA")
        picture.putalpha(alpha)
    if look.get("bite"):
        picture = _bitten(picture)
    return picture


def _bitten(picture):
    """Takes two overlapping round bites out of the upper right."""
    mask = Image.new("L", (picture.width * 4, picture.height * 4), 255)
    draw = ImageDraw.Draw(mask)
    w, h = mask.size
    for cx, cy, r in ((0.92, 0.12, 0.2), (0.98, 0.34, 0.16)):
        draw.ellipse([(cx - r) * w, (cy - r) * h, (cx + r) * w, (cy + r) * h], fill=0)
    mask = mask.resize(picture.size, Image.LANCZOS)
    alpha = Image.composite(picture.getchannel("A"), mask, mask)
    bitten = picture.copy()
    bitten.putalpha(alpha)
    return bitten


def _glow(picture, colour, size, spread):
    halo = picture.getchannel("A").filter(ImageFilter.MaxFilter(5))
    canvas = Image.new("L", size, 0)
    canvas.paste(halo, ((size[0] - picture.width) // 2, (size[1] - picture.height) // 2))
    canvas = canvas.filter(ImageFilter.GaussianBlur(spread))
    glow = Image.new("RGBA", size, tuple(colour) + (0,))
    glow.putalpha(canvas.point(lambda a: min(255, a * 2)))
    return glow


def _centred(base, picture, dy=0):
    base.alpha_composite(picture, ((base.width - picture.width) // 2, (base.height - picture.height) // 2 + dy))


def _badge(base, look, size, margin):
    if "badge" not in look:
        return
    mark = emoji.picture(look["badge"], size)
    c = Canvas(size + 12, size + 12)
    c.circle(((size + 12) / 2, (size + 12) / 2), (size + 10) / 2, WHITE, lighter(INK, 0.5), 2)
    disc = c.result()
    disc.alpha_composite(mark, ((disc.width - mark.width) // 2, (disc.height - mark.height) // 2))
    base.alpha_composite(disc, (base.width - disc.width - margin, base.height - disc.height - margin))


def picture(food, look):
    """food%02d_%03d.png: the emoji on a round backdrop of the category's colour."""
    colour = CATEGORY.get(food.category, CATEGORY[7])
    c = Canvas(PICTURE, PICTURE)
    c.circle((100, 100), 94, colour, darker(colour, 0.25), 3)
    c.circle((100, 96), 80, lighter(colour, 0.35))
    c.ellipse((52, 150, 148, 168), darker(colour, 0.18))
    base = c.result()
    subject = _styled(look, 134)
    if "glow" in look:
        base.alpha_composite(_glow(subject, look["glow"], base.size, 9))
    _centred(base, subject, -6)
    _badge(base, look, 54, 8)
    return base


def _shape_of(food_picture, colour):
    shape = Image.new("RGBA", food_picture.size, colour + (255,))
    shape.putalpha(food_picture.getchannel("A"))
    return shape


def silhouettes(food, look):
    """The taru power dialog's pair: the food's dark outline on a card, normal and pressed."""
    subject = _styled(look, 108)
    shape = _shape_of(subject, SHADOW_INK)
    pair = []
    for pressed in (False, True):
        c = Canvas(SILHOUETTE, SILHOUETTE)
        card = lighter(YELLOW, 0.35) if pressed else (244, 238, 252)
        edge = darker(YELLOW, 0.35) if pressed else lighter(SHADOW_INK, 0.35)
        side = SILHOUETTE - 3
        c.rounded((3, 3 + pressed * 3, side, side), 26, card, edge, 4 if pressed else 3)
        c.text((side - 21, 26 + pressed * 3), "？", 26, edge)
        base = c.result()
        _centred(base, shape, 4 + pressed * 3)
        pair.append(base)
    return pair


def icons(food, look):
    """The collection grid's pair: a small tile of the category's colour, normal and pressed."""
    colour = CATEGORY.get(food.category, CATEGORY[7])
    subject = _styled(look, 66)
    pair = []
    for pressed in (False, True):
        c = Canvas(ICON, ICON)
        tile = darker(colour, 0.15) if pressed else colour
        c.rounded((2, 2, 90, 90), 20, tile, darker(colour, 0.35), 2.5)
        c.rounded((7, 7, 85, 85), 16, lighter(tile, 0.3))
        if pressed:
            c.rounded((5, 5, 87, 87), 18, None, WHITE, 3)
        base = c.result()
        _centred(base, subject, 1)
        _badge(base, look, 26, 3)
        pair.append(base)
    return pair


def locked_icon():
    """clct_icon/clct_00_000.png: the tile of a food not eaten yet."""
    c = Canvas(ICON, ICON)
    grey = (200, 194, 186)
    c.rounded((2, 2, 90, 90), 20, grey, darker(grey, 0.3), 2.5)
    c.rounded((7, 7, 85, 85), 16, lighter(grey, 0.25))
    c.text((46, 47), "？", 46, WHITE, stroke=2, stroke_fill=darker(grey, 0.3))
    return c.result()


def pictures_of(food, looks):
    """Every frame name of one food mapped to its picture."""
    look = look_of(food, looks)
    key = food.key
    silhouette, silhouette_on = silhouettes(food, look)
    icon, icon_on = icons(food, look)
    return {
        f"food{key}.png": picture(food, look),
        f"turupower/sub_silhouette/food_turu{key}.png": silhouette,
        f"turupower/sub_silhouette_on/food_on_turu{key}.png": silhouette_on,
        f"clct_icon/clct_{key}.png": icon,
        f"clct_icon_on/clct_{key}_on.png": icon_on,
    }
