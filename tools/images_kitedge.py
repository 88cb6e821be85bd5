"""Draws the images of the kit's style, slider, progress bar, check box and status strip.

Run from the repository root: python3 tools/images_kitedge.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngdraw import Canvas  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "images")

BLUE = (60, 120, 200)
BLUE_DARK = (40, 90, 160)
BLUE_LIGHT = (120, 165, 225)
WHITE = (255, 255, 255)
GREY_BORDER = (150, 150, 150)
GREY_GROOVE = (205, 205, 205)
GREY_TEXT = (90, 90, 90)


def out(path):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    return full


def tabs():
    # Tiled horizontally by the style, 40 px high like the tabs.
    c = Canvas(4, 40)
    c.gradient(0, 0, 4, 37, (252, 252, 252), (236, 236, 236))
    c.rect(0, 37, 4, 3, BLUE)
    c.save(out("Tab/TabSelect.png"))

    c = Canvas(4, 40)
    c.gradient(0, 0, 4, 39, (214, 214, 214), (196, 196, 196))
    c.rect(0, 39, 4, 1, GREY_BORDER)
    c.save(out("Tab/TabUnselect.png"))

    c = Canvas(20, 20)
    c.line(6, 6, 14, 14, GREY_TEXT, 2.0)
    c.line(14, 6, 6, 14, GREY_TEXT, 2.0)
    c.save(out("Tab/TabClose.png"))

    c = Canvas(20, 20)
    c.circle(10, 10, 8, BLUE)
    c.line(6.5, 6.5, 13.5, 13.5, WHITE, 2.0)
    c.line(13.5, 6.5, 6.5, 13.5, WHITE, 2.0)
    c.save(out("Tab/TabCloseHover.png"))


def status_background():
    # Border image of the status strip, sliced 15 px from each edge.
    c = Canvas(40, 40)
    c.round_rect(0, 0, 40, 40, 4, (20, 20, 20))
    c.round_rect(1, 1, 38, 38, 3, (58, 58, 58))
    c.gradient(2, 2, 36, 36, (66, 66, 66), (40, 40, 40))
    c.rect(2, 2, 36, 1, (90, 90, 90))
    c.save(out("Tab/StatusBk.png"))


def list_item_panel():
    c = Canvas(16, 16)
    c.round_rect(0, 0, 16, 16, 2, BLUE_LIGHT)
    c.round_rect(1, 1, 14, 14, 2, (200, 220, 245))
    c.save(out("ControlPanel/ListView-hover.png"))


def progress_bar():
    h = 18
    # Groove: left end, middle, right end.
    c = Canvas(6, h)
    c.round_rect(0, 0, 12, h, 4, GREY_BORDER)
    c.round_rect(1, 1, 11, h - 2, 3, (232, 232, 232))
    c.save(out("public/ProgressBar/ProgressBarLeft.png"))

    c = Canvas(4, h)
    c.rect(0, 0, 4, h, GREY_BORDER)
    c.rect(0, 1, 4, h - 2, (232, 232, 232))
    c.save(out("public/ProgressBar/ProgressBar.png"))

    c = Canvas(6, h)
    c.round_rect(-6, 0, 12, h, 4, GREY_BORDER)
    c.round_rect(-6, 1, 11, h - 2, 3, (232, 232, 232))
    c.save(out("public/ProgressBar/ProgressBarRight.png"))

    # Fill: left end, middle, right end (the right end only at 100 %).
    c = Canvas(6, h)
    c.round_rect(0, 0, 12, h, 4, BLUE_DARK)
    c.round_rect(1, 1, 11, h - 2, 3, BLUE)
    c.save(out("public/ProgressBar/ProgressBarLeftChunk.png"))

    c = Canvas(4, h)
    c.rect(0, 0, 4, h, BLUE_DARK)
    c.rect(0, 1, 4, h - 2, BLUE)
    c.save(out("public/ProgressBar/ProgressBarChunk.png"))

    c = Canvas(6, h)
    c.round_rect(-6, 0, 12, h, 4, BLUE_DARK)
    c.round_rect(-6, 1, 11, h - 2, 3, BLUE)
    c.save(out("public/ProgressBar/ProgressBarRightChunk.png"))


def slider():
    # Handle drawn at its own size into the 13 x 10 handle band.
    c = Canvas(13, 10)
    c.circle(6.5, 5, 4.6, GREY_BORDER)
    c.circle(6.5, 5, 3.6, WHITE)
    c.circle(6.5, 5, 1.6, BLUE)
    c.save(out("public/Slider/RadiobtnOff.png"))

    c = Canvas(8, 4)
    c.rect(0, 0, 8, 4, BLUE)
    c.save(out("public/Slider/LeftSlider.png"))

    c = Canvas(8, 4)
    c.rect(0, 0, 8, 4, GREY_GROOVE)
    c.rect(0, 0, 8, 1, (185, 185, 185))
    c.save(out("public/Slider/RightSlider.png"))


def check_box():
    c = Canvas(13, 13)
    c.rect(0, 0, 13, 13, GREY_BORDER)
    c.rect(1, 1, 11, 11, WHITE)
    c.save(out("public/CheckBox/uncheckbox.png"))

    c = Canvas(13, 13)
    c.rect(0, 0, 13, 13, BLUE_DARK)
    c.rect(1, 1, 11, 11, BLUE)
    c.line(3, 6.5, 5.5, 9, WHITE, 1.6)
    c.line(5.5, 9, 10, 4, WHITE, 1.6)
    c.save(out("public/CheckBox/checkbox.png"))


def schedule_box():
    for name, accent, body in (("scheduleBox.png", BLUE, (245, 245, 245)),
                               ("scheduleBox_dis.png", (170, 170, 170), (225, 225, 225))):
        c = Canvas(18, 18)
        c.round_rect(2, 3, 14, 13, 2, accent)
        c.rect(3, 7, 12, 8, body)
        c.rect(5, 1, 2, 4, accent)
        c.rect(11, 1, 2, 4, accent)
        for y in (9, 12):
            for x in (5, 8, 11):
                c.rect(x, y, 2, 2, accent)
        c.save(out("public/ComboBox/" + name))


if __name__ == "__main__":
    tabs()
    status_background()
    list_item_panel()
    progress_bar()
    slider()
    check_box()
    schedule_box()
