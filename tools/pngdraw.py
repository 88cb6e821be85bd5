"""Small flat-image drawing helpers that write PNG files with the standard library only.

Usage:
    from pngdraw import Canvas
    c = Canvas(16, 16)
    c.rect(0, 0, 16, 16, (230, 230, 230))
    c.round_rect(1, 1, 14, 14, 3, (60, 120, 200))
    c.save("resources/images/example.png")
"""
import math
import struct
import zlib


class Canvas:
    def __init__(self, width, height, background=(0, 0, 0, 0)):
        self.w = width
        self.h = height
        bg = _rgba(background)
        self.px = [list(bg) for _ in range(width * height)]

    def _blend(self, x, y, color, coverage=1.0):
        if not (0 <= x < self.w and 0 <= y < self.h) or coverage <= 0:
            return
        r, g, b, a = _rgba(color)
        a = a / 255.0 * min(coverage, 1.0)
        p = self.px[y * self.w + x]
        pa = p[3] / 255.0
        out_a = a + pa * (1 - a)
        if out_a <= 0:
            return
        for i, c in enumerate((r, g, b)):
            p[i] = int(round((c * a + p[i] * pa * (1 - a)) / out_a))
        p[3] = int(round(out_a * 255))

    def rect(self, x, y, w, h, color):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self._blend(xx, yy, color)

    def frame(self, x, y, w, h, color, width=1):
        self.rect(x, y, w, width, color)
        self.rect(x, y + h - width, w, width, color)
        self.rect(x, y, width, h, color)
        self.rect(x + w - width, y, width, h, color)

    def round_rect(self, x, y, w, h, radius, color):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                cx = min(max(xx + 0.5, x + radius), x + w - radius)
                cy = min(max(yy + 0.5, y + radius), y + h - radius)
                d = math.hypot(xx + 0.5 - cx, yy + 0.5 - cy)
                self._blend(xx, yy, color, radius + 0.5 - d if radius else 1.0)

    def circle(self, cx, cy, radius, color):
        for yy in range(int(cy - radius - 1), int(cy + radius + 2)):
            for xx in range(int(cx - radius - 1), int(cx + radius + 2)):
                d = math.hypot(xx + 0.5 - cx, yy + 0.5 - cy)
                self._blend(xx, yy, color, radius + 0.5 - d)

    def line(self, x0, y0, x1, y1, color, width=1.0):
        minx, maxx = int(min(x0, x1) - width - 1), int(max(x0, x1) + width + 2)
        miny, maxy = int(min(y0, y1) - width - 1), int(max(y0, y1) + width + 2)
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy or 1e-9
        for yy in range(miny, maxy):
            for xx in range(minx, maxx):
                px, py = xx + 0.5, yy + 0.5
                t = max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / length2))
                d = math.hypot(px - (x0 + t * dx), py - (y0 + t * dy))
                self._blend(xx, yy, color, width / 2 + 0.5 - d)

    def polygon(self, points, color):
        ys = [p[1] for p in points]
        for yy in range(int(min(ys)), int(max(ys)) + 1):
            for xx in range(self.w):
                if _inside(xx + 0.5, yy + 0.5, points):
                    self._blend(xx, yy, color)

    def gradient(self, x, y, w, h, top, bottom):
        t, b = _rgba(top), _rgba(bottom)
        for yy in range(y, y + h):
            f = (yy - y) / max(h - 1, 1)
            c = tuple(int(round(t[i] + (b[i] - t[i]) * f)) for i in range(4))
            self.rect(x, yy, w, 1, c)

    def save(self, path):
        raw = b"".join(b"\x00" + bytes(v for p in self.px[r * self.w:(r + 1) * self.w] for v in p)
                       for r in range(self.h))
        def chunk(tag, data):
            return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)


def _rgba(c):
    return tuple(c) if len(c) == 4 else tuple(c) + (255,)


def _inside(x, y, pts):
    inside = False
    j = len(pts) - 1
    for i in range(len(pts)):
        xi, yi = pts[i]
        xj, yj = pts[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / ((yj - yi) or 1e-9) + xi:
            inside = not inside
        j = i
    return inside
