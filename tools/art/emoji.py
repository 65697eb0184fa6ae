"""Pictures from the colour emoji font of fonts-noto-color-emoji.

Its glyphs are bitmaps drawn for one size (109); a glyph is rendered there, cut to its
drawn pixels and scaled to fit the size asked for.
"""

from PIL import Image, ImageDraw, ImageFont

FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
NATIVE_SIZE = 109

_font = None
_glyphs = {}


def glyph(text):
    """The glyph of text at its native size, cut to its drawn pixels."""
    global _font
    if text not in _glyphs:
        if _font is None:
            _font = ImageFont.truetype(FONT, NATIVE_SIZE)
        canvas = Image.new("RGBA", (NATIVE_SIZE * 2, NATIVE_SIZE * 2), (0, 0, 0, 0))
        ImageDraw.Draw(canvas).text((NATIVE_SIZE // 4, NATIVE_SIZE // 4), text, font=_font, embedded_color=True)
        box = canvas.getbbox()
        if box is None:
            raise ValueError(f"the emoji font has no picture for {text!r} ({[hex(ord(ch)) for ch in text]})")
        _glyphs[text] = canvas.crop(box)
    return _glyphs[text]


def picture(text, size):
    """The emoji scaled so that its longer side is size pixels."""
    source = glyph(text)
    scale = size / max(source.size)
    return source.resize((max(1, round(source.width * scale)), max(1, round(source.height * scale))), Image.LANCZOS)
