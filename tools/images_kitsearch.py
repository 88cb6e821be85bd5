"""Draws the images of the widget kit's search boxes and notices (filter box, search button).

Run from the repository root: python3 tools/images_kitsearch.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngdraw import Canvas  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "images")

BLUE = (60, 120, 200)
BLUE_DARK = (45, 98, 170)
WHITE = (255, 255, 255)
BORDER = (150, 150, 150)
GREY_TEXT = (90, 90, 90)
GREY_MID = (170, 170, 170)


def save(canvas, rel):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    canvas.save(path)


def clear_button():
    # A grey disc with a white cross, 16 x 16.
    c = Canvas(16, 16)
    c.circle(8, 8, 6.5, (140, 140, 140))
    c.line(5.5, 5.5, 10.5, 10.5, WHITE, 1.6)
    c.line(10.5, 5.5, 5.5, 10.5, WHITE, 1.6)
    save(c, "public/lineEdit/EditClear.png")


def search_field():
    # Border images sliced 2 2 2 3: a frame around a white field.
    for name, edge, fill in (("SearchEdit.png", BORDER, WHITE),
                             ("SearchEditHover.png", BLUE, WHITE),
                             ("SearchEditDisable.png", (190, 190, 190), (235, 235, 235))):
        c = Canvas(24, 23, fill)
        c.frame(0, 0, 24, 23, edge)
        c.rect(1, 1, 22, 1, (230, 230, 230) if fill == WHITE else fill)
        save(c, "public/lineEdit/" + name)


def search_button():
    for name, body in (("Search.png", (236, 236, 236)), ("SearchHover.png", (214, 228, 246))):
        c = Canvas(23, 23, body)
        c.frame(0, 0, 23, 23, BORDER)
        c.circle(10, 10, 5.2, GREY_TEXT)
        c.circle(10, 10, 3.6, body)
        c.line(13.5, 13.5, 18, 18, GREY_TEXT, 2.2)
        save(c, "public/lineEdit/" + name)


def stream_placeholder():
    # The picture of a notice whose snapshot file is missing.
    c = Canvas(64, 48, (40, 40, 40))
    c.frame(0, 0, 64, 48, (90, 90, 90))
    c.round_rect(14, 14, 26, 20, 3, GREY_MID)
    c.polygon([(40, 19), (50, 13), (50, 35), (40, 29)], (130, 130, 130))
    c.circle(27, 24, 5, (40, 40, 40))
    save(c, "Import/importStream.png")


def main():
    clear_button()
    search_field()
    search_button()
    stream_placeholder()


if __name__ == "__main__":
    main()
