"""Draws the PTZ panel's images: the eight direction arrows, the centre button, the step buttons, the
lens captions, the light and wiper marks, the location button and the tool buttons of its pages.

Run from the repository root: python3 tools/images_ptz.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngdraw import Canvas  # noqa: E402

IMAGES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "images")
OUT = os.path.join(IMAGES, "MainView", "PTZ")

ARROW = (60, 120, 200)
DARK = (70, 72, 78)
GRAY = (150, 152, 158)
YELLOW = (245, 200, 40)
GREEN = (60, 160, 80)
RED = (200, 60, 50)
WHITE = (255, 255, 255)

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


def save(canvas, name, folder=OUT):
    os.makedirs(folder, exist_ok=True)
    canvas.save(os.path.join(folder, name))


def ring(c, cx, cy, radius, width, color):
    # A circle outline drawn as short chords.
    steps = 48
    for i in range(steps):
        a0 = 2 * math.pi * i / steps
        a1 = 2 * math.pi * (i + 1) / steps
        c.line(cx + radius * math.cos(a0), cy + radius * math.sin(a0),
               cx + radius * math.cos(a1), cy + radius * math.sin(a1), color, width)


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


def focus_distance():
    # Zoom: a lens with a long and a short arrow.
    c = Canvas(21, 21)
    ring(c, 8.5, 8.5, 5.5, 1.6, DARK)
    c.line(12.5, 12.5, 18, 18, DARK, 2.5)
    c.rect(6, 8, 6, 1, DARK)
    c.rect(8, 6, 1, 6, DARK)
    return c


def focus_point():
    # Focus: a cross-hair in a ring.
    c = Canvas(21, 21)
    ring(c, 10.5, 10.5, 6.5, 1.6, DARK)
    c.rect(10, 2, 1, 6, DARK)
    c.rect(10, 13, 1, 6, DARK)
    c.rect(2, 10, 6, 1, DARK)
    c.rect(13, 10, 6, 1, DARK)
    c.circle(10.5, 10.5, 1.5, DARK)
    return c


def aperture():
    # Iris: six blades around an opening.
    c = Canvas(21, 21)
    ring(c, 10.5, 10.5, 7.5, 1.6, DARK)
    for i in range(6):
        a = math.radians(60 * i)
        c.line(10.5 + 7.5 * math.cos(a), 10.5 + 7.5 * math.sin(a),
               10.5 + 3 * math.cos(a + 1.2), 10.5 + 3 * math.sin(a + 1.2), DARK, 1.2)
    return c


def location():
    c = Canvas(21, 21)
    c.circle(10.5, 8, 6, ARROW)
    c.polygon([(5.2, 10), (15.8, 10), (10.5, 19)], ARROW)
    c.circle(10.5, 8, 2.5, WHITE)
    return c


def light(on):
    # A bulb: yellow with rays when on, gray when off.
    c = Canvas(21, 21)
    c.circle(10.5, 8.5, 5.5, YELLOW if on else GRAY)
    c.rect(8, 14, 5, 2, DARK)
    c.rect(8, 17, 5, 1, DARK)
    if on:
        for a in range(0, 360, 45):
            if 45 < a < 135:
                continue
            r = math.radians(a)
            c.line(10.5 + 7 * math.cos(r), 8.5 - 7 * math.sin(r),
                   10.5 + 9.5 * math.cos(r), 8.5 - 9.5 * math.sin(r), YELLOW, 1.2)
    return c


def wiper(on):
    # A blade on its arm: upright and blue when on, lying to the left and gray when off.
    c = Canvas(21, 21)
    color = ARROW if on else GRAY
    if on:
        c.line(10.5, 18, 10.5, 5, color, 1.6)
        c.line(7, 4, 14, 4, color, 3)
        for x in (5, 16):
            c.line(x, 9, x - 1, 12, (90, 160, 230), 1.2)
    else:
        c.line(10.5, 18, 3.5, 11, color, 1.6)
        c.line(1.5, 13, 6, 8.5, color, 3)
    c.circle(10.5, 18, 2, DARK)
    return c


def start_viewing():
    c = Canvas(16, 16)
    c.polygon([(4, 2.5), (4, 13.5), (13, 8)], GREEN)
    return c


def stop_viewing():
    c = Canvas(16, 16)
    c.round_rect(3, 3, 10, 10, 2, RED)
    return c


def snapshot_save():
    # A disk: body, label and shutter.
    c = Canvas(18, 18)
    c.round_rect(2, 2, 14, 14, 2, ARROW)
    c.rect(5, 2, 8, 5, WHITE)
    c.rect(10, 3, 2, 3, ARROW)
    c.rect(5, 10, 8, 5, (230, 236, 245))
    return c


def edit():
    c = Canvas(20, 20)
    c.line(5, 15, 14, 6, (200, 140, 40), 3.5)
    c.polygon([(3, 17), (4, 13), (7, 16)], DARK)
    c.line(13.5, 4.5, 15.5, 6.5, DARK, 2.5)
    return c


def delete():
    c = Canvas(20, 20)
    c.line(5, 5, 15, 15, RED, 3)
    c.line(15, 5, 5, 15, RED, 3)
    return c


def main():
    for name, angle in DIRECTIONS.items():
        save(arrow(angle), name)
    save(middle(), "middle.png")
    save(step(False), "subtract.png")
    save(step(True), "add.png")
    save(focus_distance(), "focus_distance.png")
    save(focus_point(), "foucus_point.png")
    save(aperture(), "aperture.png")
    save(location(), "location.png")
    save(light(True), "light.png")
    save(light(False), "LightFalse.png")
    save(wiper(True), "rain_brush.png")
    save(wiper(False), "WiperLeft.png")
    icons = os.path.join(IMAGES, "MainView", "ButtonIcon")
    save(start_viewing(), "StartViewing.png", icons)
    save(stop_viewing(), "StopViewing.png", icons)
    save(snapshot_save(), "snapshot_save.png", icons)
    emap = os.path.join(IMAGES, "eMap")
    save(edit(), "edit.png", emap)
    save(delete(), "delete.png", emap)


if __name__ == "__main__":
    main()
