"""Rectangle packing for the sprite sheets (MaxRects, best short side fit).

Sizes are tried from the smallest power-of-two texture up, so each sheet gets the
smallest texture its frames fit in; the order of placing is fixed, so the result is too.
"""

SIDES = (64, 128, 256, 512, 1024, 2048)


def _fits(free, w, h):
    best = None
    for fx, fy, fw, fh in free:
        if w <= fw and h <= fh:
            score = (min(fw - w, fh - h), max(fw - w, fh - h), fy, fx)
            if best is None or score < best[0]:
                best = (score, (fx, fy))
    return best[1] if best else None


def _split(free, x, y, w, h):
    out = []
    for fx, fy, fw, fh in free:
        if x >= fx + fw or x + w <= fx or y >= fy + fh or y + h <= fy:
            out.append((fx, fy, fw, fh))
            continue
        if x > fx:
            out.append((fx, fy, x - fx, fh))
        if x + w < fx + fw:
            out.append((x + w, fy, fx + fw - x - w, fh))
        if y > fy:
            out.append((fx, fy, fw, y - fy))
        if y + h < fy + fh:
            out.append((fx, y + h, fw, fy + fh - y - h))
    # Drop free rectangles held inside another one.
    kept = []
    for i, a in enumerate(out):
        inside = any(j != i and a[0] >= b[0] and a[1] >= b[1] and a[0] + a[2] <= b[0] + b[2]
                     and a[1] + a[3] <= b[1] + b[3] and (a != b or j < i) for j, b in enumerate(out))
        if not inside:
            kept.append(a)
    return kept


def _place(cells, width, height):
    free = [(0, 0, width, height)]
    spots = {}
    for name, (w, h) in cells:
        spot = _fits(free, w, h)
        if spot is None:
            return None
        spots[name] = spot
        free = _split(free, spot[0], spot[1], w, h)
    return spots


def pack(sizes, padding=2, max_side=2048):
    """(width, height, {name: (x, y)}) for frames of the given sizes, each with `padding`
    pixels of room around it shared with its neighbours (half on each side)."""
    cells = sorted(((name, (w + padding, h + padding)) for name, (w, h) in sizes.items()),
                   key=lambda cell: (-max(cell[1]), -cell[1][0] * cell[1][1], cell[0]))
    area = sum(w * h for _, (w, h) in cells)
    widest = max(w for _, (w, _) in cells)
    tallest = max(h for _, (_, h) in cells)
    candidates = sorted(((w, h) for w in SIDES for h in SIDES
                         if w <= max_side and h <= max_side and w * h >= area and w >= widest and h >= tallest),
                        key=lambda size: (size[0] * size[1], max(size), -size[0]))
    for width, height in candidates:
        spots = _place(cells, width, height)
        if spots is not None:
            half = padding // 2
            return width, height, {name: (x + half, y + half) for name, (x, y) in spots.items()}
    raise ValueError(f"frames of {area} pixels do not fit in one {max_side} x {max_side} texture; "
                     "move some of them to another sheet")
