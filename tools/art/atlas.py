"""A sprite sheet: frames packed into one texture, written as X.plist and X.pvr.ccz.

The plist is an Apple XML property list of format 2 (frames untrimmed and unrotated).
The texture is an uncompressed PVR v3 RGBA8888 picture with straight alpha (flags 0),
inside a CCZ zlib wrapper. Each frame's edge pixels are repeated once into the padding
around it, so that filtering at its border samples its own colours.
"""

import plistlib
import struct
import zlib

from PIL import Image

import packer
from bleed import bleed

PADDING = 2
PVR3_VERSION = 0x03525650
RGBA8888 = 0x0808080861626772


def _extruded(frame):
    w, h = frame.size
    out = Image.new("RGBA", (w + 2, h + 2), (0, 0, 0, 0))
    out.paste(frame, (1, 1))
    out.paste(frame.crop((0, 0, w, 1)), (1, 0))
    out.paste(frame.crop((0, h - 1, w, h)), (1, h + 1))
    out.paste(out.crop((1, 0, 2, h + 2)), (0, 0))
    out.paste(out.crop((w, 0, w + 1, h + 2)), (w + 1, 0))
    return out


def _unique(frames):
    """Frames with identical pixels share one place in the texture: name -> the name drawn."""
    seen, drawn = {}, {}
    for name in sorted(frames):
        key = (frames[name].size, frames[name].tobytes())
        drawn[name] = seen.setdefault(key, name)
    return drawn


def pvr_ccz(texture):
    width, height = texture.size
    header = struct.pack("<IIQIIIIIIIII", PVR3_VERSION, 0, RGBA8888, 0, 0, height, width, 1, 1, 1, 1, 0)
    raw = header + texture.tobytes()
    return b"CCZ!" + struct.pack(">HHII", 0, 2, 0, len(raw)) + zlib.compress(raw, 9)


def plist(places, sizes, texture_name, texture_size):
    frames = {}
    for name, (x, y) in places.items():
        w, h = sizes[name]
        frames[name] = {
            "frame": f"{{{{{x},{y}}},{{{w},{h}}}}}",
            "offset": "{0,0}",
            "rotated": False,
            "sourceColorRect": f"{{{{0,0}},{{{w},{h}}}}}",
            "sourceSize": f"{{{w},{h}}}",
        }
    metadata = {"format": 2, "size": f"{{{texture_size[0]},{texture_size[1]}}}", "textureFileName": texture_name}
    return plistlib.dumps({"frames": frames, "metadata": metadata}, fmt=plistlib.FMT_XML, sort_keys=True)


def write(name, frames, folder):
    """Packs frames ({frame name: picture}) into folder/name.plist and folder/name.pvr.ccz;
    returns the texture's size."""
    drawn = _unique(frames)
    pictures = {n: bleed(frames[n]) for n in set(drawn.values())}
    width, height, spots = packer.pack({n: p.size for n, p in pictures.items()}, PADDING)
    texture = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    for n in sorted(spots):
        x, y = spots[n]
        texture.paste(_extruded(pictures[n]), (x - 1, y - 1))
    places = {frame: spots[drawn[frame]] for frame in frames}
    sizes = {frame: frames[frame].size for frame in frames}
    (folder / f"{name}.pvr.ccz").write_bytes(pvr_ccz(texture))
    (folder / f"{name}.plist").write_bytes(plist(places, sizes, f"{name}.pvr.ccz", (width, height)))
    return width, height
