"""Draws the images of the TV-wall frame's form (tool bar, backgrounds) and the tree's stream states.

Run from the repository root: python3 tools/images_tvwallframe.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngdraw import Canvas  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "images")

BLUE = (60, 120, 200)
BLUE_DARK = (45, 98, 170)
WHITE = (255, 255, 255)
GLYPH = (235, 235, 235)
GREEN = (80, 180, 90)
RED = (210, 70, 60)
ORANGE = (235, 150, 40)
GREY = (150, 150, 150)


def save(canvas, rel):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    canvas.save(path)


def backgrounds():
    # The wall's play area: a dark field with a faint grid.
    c = Canvas(64, 64, (46, 48, 52))
    for i in range(0, 64, 16):
        c.rect(i, 0, 1, 64, (54, 56, 61))
        c.rect(0, i, 64, 1, (54, 56, 61))
    save(c, "MainView/PlayArea_Background.png")
    # The thin band between the wall and the tool bar.
    c = Canvas(16, 4)
    c.gradient(0, 0, 16, 4, (90, 92, 98), (60, 62, 68))
    save(c, "MainView/MainView_State_Background.png")
    # The tool bar.
    c = Canvas(16, 55)
    c.gradient(0, 0, 16, 55, (72, 74, 80), (38, 40, 44))
    c.rect(0, 0, 16, 1, (100, 102, 108))
    save(c, "MainView/MainView_Bottom_Background.png")
    # Separator between tool-bar groups.
    c = Canvas(5, 50)
    c.rect(2, 6, 1, 38, (25, 25, 28))
    c.rect(3, 6, 1, 38, (110, 112, 118))
    save(c, "TvwallSence/ToolSep.png")


def split_buttons():
    for n in (1, 4, 9, 16):
        side = {1: 1, 4: 2, 9: 3, 16: 4}[n]
        c = Canvas(32, 32)
        c.round_rect(3, 5, 26, 22, 2, GLYPH)
        inner = 22
        cell = (inner - (side - 1)) / side
        for r in range(side):
            for col in range(side):
                x = 5 + int(round(col * (cell + 1)))
                y = 7 + int(round(r * (cell + 1) * 18 / 22))
                w = int(round(cell))
                h = int(round(cell * 18 / 22))
                c.rect(x, y, max(w, 1), max(h, 1), BLUE)
        save(c, "TvwallSence/TvwallSplit%d.png" % n)


def operation_buttons():
    # Preview: a monitor with an eye.
    c = Canvas(32, 32)
    c.round_rect(4, 6, 24, 17, 2, GLYPH)
    c.rect(13, 23, 6, 3, GLYPH)
    c.rect(10, 26, 12, 2, GLYPH)
    c.circle(16, 14.5, 5, BLUE)
    c.circle(16, 14.5, 2, WHITE)
    save(c, "TvwallSence/PreviewButton.png")
    # Alarm: a bell.
    c = Canvas(32, 32)
    c.circle(16, 14, 8, ORANGE)
    c.rect(8, 14, 16, 8, ORANGE)
    c.rect(6, 21, 20, 3, ORANGE)
    c.circle(16, 26, 2.5, ORANGE)
    save(c, "TvwallSence/AlarmButton.png")
    # Reset: a circular arrow.
    c = Canvas(32, 32)
    import math
    for i in range(0, 300, 6):
        a = math.radians(i - 60)
        c.circle(16 + 9 * math.cos(a), 16 + 9 * math.sin(a), 1.6, GLYPH)
    c.polygon([(21, 4), (28, 9), (20, 12)], GLYPH)
    save(c, "TvwallSence/ReSet.png")
    # PTZ: four arrows around a dot.
    c = Canvas(32, 32)
    c.polygon([(16, 3), (21, 9), (11, 9)], GLYPH)
    c.polygon([(16, 29), (21, 23), (11, 23)], GLYPH)
    c.polygon([(3, 16), (9, 11), (9, 21)], GLYPH)
    c.polygon([(29, 16), (23, 11), (23, 21)], GLYPH)
    c.circle(16, 16, 4, BLUE)
    save(c, "TvwallSence/PTZ.png")
    # Start: a green triangle.
    c = Canvas(32, 32)
    c.polygon([(10, 6), (26, 16), (10, 26)], GREEN)
    save(c, "TvwallSence/Start.png")
    # Stop: a red square.
    c = Canvas(32, 32)
    c.round_rect(8, 8, 16, 16, 2, RED)
    save(c, "TvwallSence/Stop.png")
    # Cycle: two arrows chasing each other.
    c = Canvas(32, 32)
    for i in range(20, 160, 6):
        a = math.radians(i)
        c.circle(16 + 9 * math.cos(a), 16 - 9 * math.sin(a), 1.5, GLYPH)
        c.circle(16 - 9 * math.cos(a), 16 + 9 * math.sin(a), 1.5, GLYPH)
    c.polygon([(3, 14), (10, 14), (6.5, 20)], GLYPH)
    c.polygon([(29, 18), (22, 18), (25.5, 12)], GLYPH)
    save(c, "TvwallSence/Cycle.png")
    # Pause cycle: two bars.
    c = Canvas(32, 32)
    c.round_rect(9, 7, 5, 18, 1, GLYPH)
    c.round_rect(18, 7, 5, 18, 1, GLYPH)
    save(c, "TvwallSence/PauseCycle.png")


def stream_states():
    # The tree's camera off line (greyed) and on line being shown on the wall (green mark).
    def camera(body, lens, dark):
        c = Canvas(24, 24)
        c.round_rect(2, 7, 15, 11, 2, body)
        c.polygon([(17, 10), (22, 7), (22, 18), (17, 15)], dark)
        c.circle(9.5, 12.5, 3.2, WHITE)
        c.circle(9.5, 12.5, 1.8, lens)
        return c
    c = camera((175, 175, 175), (130, 130, 130), (150, 150, 150))
    save(c, "public/TreeView/camera_dis.png")
    c = camera(BLUE, BLUE_DARK, BLUE_DARK)
    c.circle(19, 19, 4.5, WHITE)
    c.circle(19, 19, 3.5, GREEN)
    c.polygon([(17.5, 17), (21.5, 19), (17.5, 21)], WHITE)
    save(c, "public/TreeView/camera_playing.png")


def main():
    backgrounds()
    split_buttons()
    operation_buttons()
    stream_states()


if __name__ == "__main__":
    main()
