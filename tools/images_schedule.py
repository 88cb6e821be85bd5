"""Draws the images of the weekly schedule editor (type icons, buttons, day-row backgrounds).

Run from the repository root: python3 tools/images_schedule.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngdraw import Canvas  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "images")

WHITE = (255, 255, 255)
BORDER = (150, 150, 150)
GREY_TEXT = (90, 90, 90)
BLUE = (60, 120, 200)
BLUE_DARK = (45, 98, 170)

# The span colours of the record types.
CONTINUOUS = (103, 121, 254)
EVENT = (197, 113, 43)
COMMAND = (141, 239, 41)
OTHER = (155, 190, 255)
EVENT_COMMAND = (245, 150, 125)

# Row geometry: the day row is 576 x 14 inside a 635 x 44 line, 10 px from the left
# and 26 px from the top; one hour is 24 px.
ROW_LEFT = 10
ROW_TOP = 26
ROW_WIDTH = 576
HOUR = 24

# 3 x 5 digits for the hour labels of the ruler.
DIGITS = {
    "0": ["111", "101", "101", "101", "111"],
    "1": ["010", "110", "010", "010", "111"],
    "2": ["111", "001", "111", "100", "111"],
    "3": ["111", "001", "111", "001", "111"],
    "4": ["101", "101", "111", "001", "001"],
    "5": ["111", "100", "111", "001", "111"],
    "6": ["111", "100", "111", "101", "111"],
    "7": ["111", "001", "010", "010", "010"],
    "8": ["111", "101", "111", "101", "111"],
    "9": ["111", "101", "111", "001", "111"],
}


def save(canvas, rel):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    canvas.save(path)


def text(canvas, x, y, digits, color):
    for i, ch in enumerate(digits):
        rows = DIGITS[ch]
        for yy, row in enumerate(rows):
            for xx, bit in enumerate(row):
                if bit == "1":
                    canvas.rect(x + i * 4 + xx, y + yy, 1, 1, color)


def type_icons():
    # A pencil pointing left, its tip at the vertical middle near x 1 (the cursor's hot spot),
    # the body in the colour of the type.
    for name, color in (("Continuous.png", CONTINUOUS), ("Event.png", EVENT), ("Command.png", COMMAND),
                        ("OtherEvent.png", OTHER), ("EventCommand.png", EVENT_COMMAND)):
        c = Canvas(16, 16)
        c.polygon([(1, 8), (5, 5), (5, 11)], (60, 60, 60))
        c.rect(5, 5, 9, 6, color)
        c.frame(5, 5, 9, 6, tuple(int(v * 0.7) for v in color))
        c.rect(14, 5, 2, 6, (120, 120, 120))
        save(c, "public/Schedule/" + name)


def tool_icons():
    # Remove the selected span: a span with a cross.
    c = Canvas(16, 16)
    c.rect(1, 5, 14, 6, OTHER)
    c.frame(1, 5, 14, 6, BORDER)
    c.line(5, 3, 11, 13, (200, 50, 40), 1.8)
    c.line(11, 3, 5, 13, (200, 50, 40), 1.8)
    save(c, "public/Schedule/Remove.png")

    # Copy: two sheets.
    c = Canvas(16, 16)
    c.rect(1, 1, 9, 11, WHITE)
    c.frame(1, 1, 9, 11, GREY_TEXT)
    c.rect(6, 4, 9, 11, WHITE)
    c.frame(6, 4, 9, 11, GREY_TEXT)
    for y in (7, 9, 11):
        c.rect(8, y, 5, 1, BLUE)
    save(c, "public/Schedule/Copy.png")

    # Delete all: a bin.
    c = Canvas(20, 20)
    c.rect(4, 4, 12, 2, GREY_TEXT)
    c.rect(8, 2, 4, 2, GREY_TEXT)
    c.rect(5, 7, 10, 11, GREY_TEXT)
    c.rect(6, 8, 8, 9, (235, 235, 235))
    for x in (7, 9, 11):
        c.rect(x + 0, 9, 1, 7, GREY_TEXT)
    save(c, "button/Remove.png")


def buttons():
    # Stretched whole over a button.
    for name, top, bottom, edge in (("button.png", (250, 250, 250), (222, 222, 222), BORDER),
                                    ("button_hover.png", (214, 232, 252), (168, 204, 245), BLUE_DARK)):
        c = Canvas(40, 24)
        c.round_rect(0, 0, 40, 24, 3, edge)
        c.gradient(1, 1, 38, 22, top, bottom)
        save(c, "button/" + name)


def row_backgrounds():
    # Border image of the week frame, sliced 4 px from each edge.
    c = Canvas(16, 16)
    c.rect(0, 0, 16, 16, (130, 130, 130))
    c.rect(1, 1, 14, 14, (214, 214, 214))
    c.rect(4, 4, 8, 8, (240, 240, 240))
    save(c, "public/Schedule/ScheduleFrameBackground.png")

    # One line of the week: the hour ruler above the row.
    w, h = 635, 44
    c = Canvas(w, h, (240, 240, 240))
    c.rect(ROW_LEFT - 1, ROW_TOP - 1, ROW_WIDTH + 2, 16, BORDER)
    for hour in range(25):
        x = ROW_LEFT + hour * HOUR
        tall = hour % 2 == 0
        c.rect(min(x, ROW_LEFT + ROW_WIDTH - 1), ROW_TOP - (6 if tall else 3), 1, 6 if tall else 3, GREY_TEXT)
        if tall:
            label = str(hour)
            width = len(label) * 4 - 1
            text(c, x - width // 2, ROW_TOP - 14, label, GREY_TEXT)
    save(c, "public/Schedule/ScheduleBackground.png")

    # Tiled under the spans from scene column 0: one hour per tile, a grid line at its start.
    c = Canvas(HOUR, 14, WHITE)
    c.rect(0, 0, 1, 14, (200, 200, 200))
    c.rect(HOUR // 2, 0, 1, 14, (232, 232, 232))
    save(c, "public/Schedule/ScheduleBackgroundScene.png")


if __name__ == "__main__":
    type_icons()
    tool_icons()
    buttons()
    row_backgrounds()
