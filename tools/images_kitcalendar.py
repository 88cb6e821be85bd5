"""Draws the images of the kit's calendar, time tables and date-time field arrow.

Run from the repository root: python3 tools/images_kitcalendar.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngdraw import Canvas  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "images")

BLUE = (60, 120, 200)
BLUE_LIGHT = (150, 190, 235)
WHITE = (255, 255, 255)
CELL = (222, 222, 222)
CELL_EDGE = (176, 176, 176)
HEADER_TOP = (128, 127, 125)
HEADER_BOTTOM = (108, 107, 105)
HEADER_EDGE = (86, 85, 83)
ORANGE = (250, 150, 60)


def out(path):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    return full


def week_header():
    # Images of the weekday row, 25 x 24: the left and right ones close the row.
    for name in ("WeekLeft.png", "WeekMiddle.png", "WeekRight.png"):
        c = Canvas(25, 24)
        c.gradient(0, 0, 25, 24, HEADER_TOP, HEADER_BOTTOM)
        c.rect(0, 23, 25, 1, HEADER_EDGE)
        if name == "WeekLeft.png":
            c.rect(0, 0, 1, 24, HEADER_EDGE)
        if name == "WeekRight.png":
            c.rect(24, 0, 1, 24, HEADER_EDGE)
        c.save(out("public/Calendar/" + name))


def day_cells():
    c = Canvas(25, 24)
    c.rect(1, 1, 23, 22, CELL)
    c.frame(0, 0, 25, 24, CELL_EDGE)
    c.save(out("public/Calendar/CalendarNormal.png"))

    c = Canvas(25, 24)
    c.rect(1, 1, 23, 22, (255, 255, 255, 90))
    c.frame(0, 0, 25, 24, ORANGE)
    c.save(out("public/Calendar/CalendarHover.png"))

    c = Canvas(25, 24)
    c.round_rect(1, 1, 23, 22, 3, BLUE_LIGHT)
    c.frame(1, 1, 23, 22, BLUE)
    c.save(out("public/Calendar/CalendarFocus.png"))


def page_arrows():
    c = Canvas(16, 16)
    c.polygon([(10.5, 3.5), (10.5, 12.5), (5.0, 8.0)], WHITE)
    c.save(out("public/Calendar/CalendarPre.png"))
    c = Canvas(16, 16)
    c.polygon([(5.5, 3.5), (5.5, 12.5), (11.0, 8.0)], WHITE)
    c.save(out("public/Calendar/CalendarNext.png"))


def time_tables():
    # Background of the hour and minute tables: 5-pixel border slices around a light body.
    c = Canvas(30, 30)
    c.round_rect(0, 0, 30, 30, 3, (120, 120, 120))
    c.round_rect(1, 1, 28, 28, 2, (236, 236, 236))
    c.save(out("public/Calendar/TimeSelectBg.png"))

    c = Canvas(20, 19)
    c.round_rect(0, 0, 20, 19, 2, (255, 200, 140))
    c.frame(0, 0, 20, 19, ORANGE)
    c.save(out("public/Calendar/TimeSelectHover.png"))


def date_box():
    for name, accent, body in (("dateBox.png", BLUE, (245, 245, 245)),
                               ("dateBox_dis.png", (170, 170, 170), (225, 225, 225))):
        c = Canvas(18, 18)
        c.round_rect(2, 3, 14, 13, 2, accent)
        c.rect(3, 7, 12, 8, body)
        c.rect(5, 1, 2, 4, accent)
        c.rect(11, 1, 2, 4, accent)
        c.rect(8, 9, 2, 2, accent)
        c.rect(8, 12, 5, 1, accent)
        c.rect(12, 9, 1, 4, accent)
        c.save(out("public/ComboBox/" + name))


if __name__ == "__main__":
    week_header()
    day_cells()
    page_arrows()
    time_tables()
    date_box()
