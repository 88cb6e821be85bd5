"""Draws the images of the widget kit core (dialog base, header, views, delegates, buttons).

Run from the repository root: python3 tools/images_kitcore.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngdraw import Canvas  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "images")

BLUE = (60, 120, 200)
BLUE_DARK = (45, 98, 170)
BLUE_LIGHT = (214, 228, 246)
BLUE_PALE = (232, 240, 250)
WHITE = (255, 255, 255)
BODY = (246, 246, 246)
BAND = (234, 234, 234)
BORDER = (150, 150, 150)
LINE = (214, 214, 214)
GREY_TEXT = (90, 90, 90)
GREY_MID = (170, 170, 170)


def save(canvas, rel):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    canvas.save(path)


def close_buttons():
    for name, hover in (("close.png", False), ("close_hover.png", True)):
        c = Canvas(20, 20)
        if hover:
            c.round_rect(1, 1, 18, 18, 3, (255, 255, 255, 70))
        c.line(6, 6, 14, 14, WHITE, 1.8)
        c.line(14, 6, 6, 14, WHITE, 1.8)
        save(c, "title/" + name)


def dialog_backgrounds():
    # With the button row: slices of 58 px; title band on top, button band at the bottom.
    w = h = 160
    c = Canvas(w, h, BODY)
    c.gradient(0, 0, w, 33, (72, 134, 212), BLUE)
    c.rect(0, 32, w, 1, BLUE_DARK)
    c.rect(0, h - 58, w, 1, LINE)
    c.gradient(0, h - 57, w, 57, (240, 240, 240), BAND)
    c.frame(0, 0, w, h, BORDER)
    c.rect(0, 0, w, 1, BLUE_DARK)
    c.rect(0, 0, 1, 33, BLUE_DARK)
    c.rect(w - 1, 0, 1, 33, BLUE_DARK)
    save(c, "Dialog/dialog_bg.png")

    # Without the button row: slices 34 5 16 5.
    w, h = 60, 60
    c = Canvas(w, h, BODY)
    c.gradient(0, 0, w, 32, (72, 134, 212), BLUE)
    c.rect(0, 31, w, 1, BLUE_DARK)
    c.frame(0, 0, w, h, BORDER)
    c.rect(0, 0, w, 1, BLUE_DARK)
    c.rect(0, 0, 1, 32, BLUE_DARK)
    c.rect(w - 1, 0, 1, 32, BLUE_DARK)
    save(c, "Dialog/dialog_bg2.png")


def line_edit():
    c = Canvas(20, 20, WHITE)
    c.frame(0, 0, 20, 20, GREY_MID)
    c.rect(1, 1, 18, 1, (232, 232, 232))
    save(c, "public/lineEdit/edit_background.png")


def check_boxes():
    # The checked and unchecked boxes are the check box's own (13 x 13); the partial one matches them.
    c = Canvas(13, 13)
    c.rect(0, 0, 13, 13, BORDER)
    c.rect(1, 1, 11, 11, WHITE)
    c.rect(3, 3, 7, 7, BLUE)
    save(c, "public/CheckBox/PartiallyCheckBox.png")


def triangle(c, cx, cy, size, direction, color):
    s = size / 2.0
    if direction == "down":
        pts = [(cx - s, cy - s / 2), (cx + s, cy - s / 2), (cx, cy + s / 2 + 0.5)]
    elif direction == "up":
        pts = [(cx - s, cy + s / 2), (cx + s, cy + s / 2), (cx, cy - s / 2 - 0.5)]
    else:  # right
        pts = [(cx - s / 2, cy - s), (cx - s / 2, cy + s), (cx + s / 2 + 0.5, cy)]
    c.polygon(pts, color)


def view_images():
    # Selected row background, stretched over the cell (in the tone of the views' selection).
    c = Canvas(8, 26)
    c.gradient(0, 0, 8, 26, (66, 148, 206), (50, 134, 194))
    c.rect(0, 25, 8, 1, (40, 110, 170))
    save(c, "public/TreeView/ViewMidItem.png")

    # Frame of a selected stream row (nine parts, margins 3 1 3 2).
    c = Canvas(24, 26)
    c.round_rect(0, 0, 24, 25, 2, (120, 165, 225))
    c.round_rect(1, 1, 22, 23, 1, BLUE_LIGHT)
    save(c, "public/TreeView/TreeSelect.png")

    # Bar of a group row.
    c = Canvas(24, 26)
    c.gradient(0, 0, 24, 24, (244, 244, 244), (226, 226, 226))
    c.rect(0, 0, 24, 1, WHITE)
    c.rect(0, 24, 24, 2, (200, 200, 200))
    save(c, "public/TreeView/TreeNormal.png")

    for name, direction in (("TreeArrowUp.png", "up"), ("TreeArrowDown.png", "down")):
        c = Canvas(14, 14)
        triangle(c, 7, 7, 8, direction, GREY_TEXT)
        save(c, "public/TreeView/" + name)

    c = Canvas(14, 14)
    c.round_rect(0, 0, 14, 14, 3, (60, 120, 200, 70))
    save(c, "public/TreeView/TreeArrowHover.png")

    # Stream (camera) picture of a drag.
    c = Canvas(24, 24)
    c.round_rect(2, 7, 15, 11, 2, BLUE)
    c.polygon([(17, 10), (22, 7), (22, 18), (17, 15)], BLUE_DARK)
    c.circle(9.5, 12.5, 3.2, WHITE)
    c.circle(9.5, 12.5, 1.8, BLUE_DARK)
    save(c, "public/TreeView/camera.png")

    # Expand arrows left of an indented first cell (scaled into 16 x row height).
    c = Canvas(16, 16)
    triangle(c, 8, 8, 8, "down", GREY_TEXT)
    save(c, "button/down-arrow.png")
    c = Canvas(16, 16)
    triangle(c, 8, 8, 8, "right", GREY_TEXT)
    save(c, "button/config_right-arrow.png")


def group_picture():
    c = Canvas(24, 24)
    c.round_rect(2, 5, 9, 5, 1, (150, 150, 150))
    c.round_rect(2, 7, 20, 13, 2, (150, 150, 150))
    c.round_rect(3, 9, 18, 10, 1, (210, 210, 210))
    c.rect(6, 12, 12, 2, BLUE)
    c.rect(6, 15, 8, 2, BLUE)
    save(c, "Import/GroupList/group.png")


def main():
    close_buttons()
    dialog_backgrounds()
    line_edit()
    check_boxes()
    view_images()
    group_picture()


if __name__ == "__main__":
    main()
