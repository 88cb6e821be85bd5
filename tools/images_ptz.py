"""Draws the PTZ pad's images: the eight direction arrows, the centre button and the step buttons.

Run from the repository root: python3 tools/images_ptz.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngdraw import Canvas  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "images", "MainView", "PTZ")

ARROW = (60, 120, 200)
DARK = (70, 72, 78)

# Direction files and their angle (0 = right, counter-clockwise).
DIRECTIONS = {
    "Ptz_Right.png": 0,
    "Ptz_UpRight.png": 45,
    "PTZ_Up.png": 90,
    "Ptz_UpLeft.png": 135,
    "Ptz_Left.png": 180,
    "Ptz_DownLeft.png": 225,
    "Ptz_Down.png": 270,
    "Ptz_DownRight.png": 315,
}


def save(canvas, name):
    os.makedirs(OUT, exist_ok=True)
    canvas.save(os.path.join(OUT, name))


def arrow(angle):
    # A solid triangle pointing away from the centre, with a short shaft.
    c = Canvas(24, 24)
    a = math.radians(angle)
    dx, dy = math.cos(a), -math.sin(a)
    px, py = -dy, dx
    cx, cy = 12.0, 12.0
    tip = (cx + dx * 9, cy + dy * 9)
    base = (cx + dx * 1, cy + dy * 1)
    left = (base[0] + px * 7, base[1] + py * 7)
    right = (base[0] - px * 7, base[1] - py * 7)
    c.polygon([tip, left, right], ARROW)
    c.line(cx - dx * 7, cy - dy * 7, base[0], base[1], ARROW, 4)
    return c


def middle():
    c = Canvas(24, 24)
    c.circle(12, 12, 8, ARROW)
    c.circle(12, 12, 4, (255, 255, 255))
    c.circle(12, 12, 2.5, ARROW)
    return c


def step(plus):
    c = Canvas(16, 16)
    c.rect(3, 7, 10, 2, DARK)
    if plus:
        c.rect(7, 3, 2, 10, DARK)
    return c


def main():
    for name, angle in DIRECTIONS.items():
        save(arrow(angle), name)
    save(middle(), "middle.png")
    save(step(False), "subtract.png")
    save(step(True), "add.png")


if __name__ == "__main__":
    main()
