"""Colour under transparent pixels, so that filtering at a picture's edges does not pull
in black.

The engine draws with straight (not premultiplied) alpha; a transparent pixel still has a
colour, and a scaled or filtered sprite mixes it into its visible edge. Each transparent
pixel takes the average colour of the visible pixels around it; alpha is untouched.
"""

from PIL import Image, ImageFilter


def bleed(picture):
    if picture.getextrema()[3][0] == 255:
        return picture
    # Blurring premultiplied colour and converting back divides by the blurred alpha:
    # a weighted average of the neighbours that are visible.
    spread = picture.convert("RGBa").filter(ImageFilter.GaussianBlur(3)).convert("RGBA")
    hidden = picture.getchannel("A").point(lambda a: 255 if a == 0 else 0)
    rgb = Image.composite(spread.convert("RGB"), picture.convert("RGB"), hidden)
    filled = rgb.convert("RGBA")
    filled.putalpha(picture.getchannel("A"))
    return filled
