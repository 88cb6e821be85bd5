"""Draws the module shell's images: the start-up backgrounds of each language."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from pngdraw import Canvas  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "resources", "images")

ACCENT = (60, 120, 200)


def loading_background(path, accent, band):
    w, h = 480, 270
    c = Canvas(w, h)
    c.gradient(0, 0, w, h, (236, 238, 242), (208, 212, 220))
    # A wall of 3 x 3 screens.
    sw, sh, gap = 88, 50, 6
    x0 = (w - (3 * sw + 2 * gap)) // 2
    y0 = 48
    for r in range(3):
        for col in range(3):
            x = x0 + col * (sw + gap)
            y = y0 + r * (sh + gap)
            c.round_rect(x, y, sw, sh, 3, (52, 58, 70))
            c.rect(x + 3, y + 3, sw - 6, sh - 6, (86, 96, 114) if (r + col) % 2 else (74, 84, 102))
    c.round_rect(x0 + sw + gap + 10, y0 + sh + gap + 10, sw - 20, sh - 20, 3, accent)
    # Progress band and the language mark.
    c.round_rect(60, 230, w - 120, 8, 4, (190, 196, 206))
    c.round_rect(60, 230, (w - 120) // 3, 8, 4, accent)
    c.rect(0, h - 6, w, 6, band)
    c.save(path)


def main():
    os.makedirs(OUT, exist_ok=True)
    loading_background(os.path.join(OUT, "Loading_bg_English.png"), ACCENT, ACCENT)
    loading_background(os.path.join(OUT, "Loading_bg_Chinese.png"), ACCENT, (200, 60, 60))
    loading_background(os.path.join(OUT, "Loading_bg_English_Morv.png"), (60, 160, 120), ACCENT)
    loading_background(os.path.join(OUT, "Loading_bg_Chinese_Morv.png"), (60, 160, 120), (200, 60, 60))


if __name__ == "__main__":
    main()
