"""A picture drawn larger than its size and reduced at the end, so every edge is smooth.

Coordinates are in the final picture's pixels, y downward; the canvas scales them.
"""

from contextlib import contextmanager

from PIL import Image, ImageDraw, ImageFilter, ImageFont

from palette import INK

GOTHIC = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"

_fonts = {}


def font(size, path=GOTHIC):
    key = (path, size)
    if key not in _fonts:
        _fonts[key] = ImageFont.truetype(path, size)
    return _fonts[key]


class Canvas:
    def __init__(self, width, height, supersample=4, background=(0, 0, 0, 0)):
        self.width, self.height, self.ss = width, height, supersample
        self.image = Image.new("RGBA", (width * supersample, height * supersample), background)
        self._draw = ImageDraw.Draw(self.image)

    @contextmanager
    def _ink(self, *colours):
        """A drawing surface for these colours. Pillow replaces pixels rather than blending,
        so translucent colours are drawn on a layer of their own and composited."""
        if all(colour is None or len(colour) < 4 or colour[3] == 255 for colour in colours):
            yield self._draw
            return
        layer = Image.new("RGBA", self.image.size, (0, 0, 0, 0))
        yield ImageDraw.Draw(layer)
        self.image.alpha_composite(layer)

    def _xy(self, points):
        return [(x * self.ss, y * self.ss) for x, y in points]

    def _box(self, box):
        x0, y0, x1, y1 = box
        return [x0 * self.ss, y0 * self.ss, x1 * self.ss - 1, y1 * self.ss - 1]

    def _w(self, width):
        return max(0, round(width * self.ss))

    def ellipse(self, box, fill, outline=INK, width=0):
        outline = outline if width else None
        with self._ink(fill, outline) as draw:
            draw.ellipse(self._box(box), fill=fill, outline=outline, width=self._w(width))

    def circle(self, centre, radius, fill, outline=INK, width=0):
        x, y = centre
        self.ellipse((x - radius, y - radius, x + radius, y + radius), fill, outline, width)

    def rounded(self, box, radius, fill, outline=INK, width=0):
        outline = outline if width else None
        with self._ink(fill, outline) as draw:
            draw.rounded_rectangle(self._box(box), radius=self._w(radius), fill=fill, outline=outline,
                                   width=self._w(width))

    def polygon(self, points, fill, outline=INK, width=0):
        with self._ink(fill) as draw:
            draw.polygon(self._xy(points), fill=fill)
        if width:
            self.line(list(points) + [points[0]], outline, width)

    def line(self, points, colour, width):
        """A stroke with round ends and joints."""
        pts = self._xy(points)
        w = self._w(width)
        r = w / 2
        with self._ink(colour) as draw:
            draw.line(pts, fill=colour, width=w, joint="curve")
            for x, y in (pts[0], pts[-1]):
                draw.ellipse([x - r, y - r, x + r, y + r], fill=colour)

    def arc(self, box, start, end, colour, width):
        with self._ink(colour) as draw:
            draw.arc(self._box(box), start, end, fill=colour, width=self._w(width))

    def pieslice(self, box, start, end, fill):
        with self._ink(fill) as draw:
            draw.pieslice(self._box(box), start, end, fill=fill)

    def text(self, xy, text, size, fill, anchor="mm", stroke=0, stroke_fill=INK, spacing=0.25, path=GOTHIC):
        x, y = xy
        f = font(round(size * self.ss), path)
        with self._ink(fill, stroke_fill if stroke else None) as draw:
            draw.multiline_text((x * self.ss, y * self.ss), text, font=f, fill=fill, anchor=anchor,
                                align="center", spacing=round(size * spacing * self.ss),
                                stroke_width=self._w(stroke), stroke_fill=stroke_fill)

    def paste(self, picture, xy):
        """Composites a picture given at final resolution, its top-left corner at xy."""
        big = picture.resize((picture.width * self.ss, picture.height * self.ss), Image.LANCZOS)
        layer = Image.new("RGBA", self.image.size, (0, 0, 0, 0))
        layer.paste(big, (round(xy[0] * self.ss), round(xy[1] * self.ss)))
        self.image.alpha_composite(layer)

    def result(self):
        if self.ss == 1:
            return self.image.copy()
        return self.image.resize((self.width, self.height), Image.LANCZOS)


def text_width(text, size, path=GOTHIC):
    return font(size, path).getlength(text)


def fit_size(text, size, width, path=GOTHIC):
    """The largest size up to `size` at which every line of text fits in width."""
    longest = max(text.split("\n"), key=lambda line: text_width(line, size, path))
    while size > 8 and text_width(longest, size, path) > width:
        size -= 1
    return size


def drop_shadow(picture, offset=(0, 4), blur=4, colour=(60, 36, 20), strength=0.35):
    """The picture over a blurred, tinted copy of its own shape; the size is kept."""
    shape = picture.getchannel("A").point(lambda a: round(a * strength))
    moved = Image.new("L", picture.size, 0)
    moved.paste(shape, offset)
    shape = moved.filter(ImageFilter.GaussianBlur(blur))
    shadow = Image.new("RGBA", picture.size, colour + (0,))
    shadow.putalpha(shape)
    shadow.alpha_composite(picture)
    return shadow

