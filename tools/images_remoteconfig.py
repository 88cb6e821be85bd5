"""Draws the remote configuration dialog's images: the page list's icons and item backgrounds, and the user
page's and log page's button icons."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from pngdraw import Canvas  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "resources", "images")
INK = (70, 96, 130)
ACCENT = (60, 140, 210)
WHITE = (255, 255, 255)


def save(c, name):
    path = os.path.join(ROOT, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    c.save(path)


def status():
    c = Canvas(24, 24)
    c.round_rect(2, 3, 20, 14, 2, INK)
    c.rect(4, 5, 16, 10, (150, 200, 240))
    c.rect(10, 17, 4, 3, INK)
    c.rect(6, 20, 12, 2, INK)
    return c


def general():
    c = Canvas(24, 24)
    c.circle(12, 12, 9.5, INK)
    c.circle(12, 12, 4.5, WHITE)
    for x, y in ((12, 1.5), (12, 22.5), (1.5, 12), (22.5, 12)):
        c.circle(x, y, 2.5, INK)
    return c


def network():
    c = Canvas(24, 24)
    c.round_rect(9, 2, 6, 6, 1, ACCENT)
    for x in (2, 9, 16):
        c.round_rect(x, 16, 6, 6, 1, ACCENT)
    c.line(12, 8, 12, 12, INK, 1.6)
    c.line(5, 12, 19, 12, INK, 1.6)
    for x in (5, 12, 19):
        c.line(x, 12, x, 16, INK, 1.6)
    return c


def alarm():
    c = Canvas(24, 24)
    c.polygon([(12, 2), (22.5, 21), (1.5, 21)], (225, 150, 30))
    c.rect(11, 8, 2, 7, WHITE)
    c.rect(11, 17, 2, 2, WHITE)
    return c


def user():
    c = Canvas(24, 24)
    c.circle(12, 8, 5, ACCENT)
    c.round_rect(3, 14, 18, 9, 4, INK)
    return c


def exception():
    c = Canvas(24, 24)
    c.circle(12, 12, 10, (200, 60, 60))
    c.line(7.5, 7.5, 16.5, 16.5, WHITE, 2.4)
    c.line(16.5, 7.5, 7.5, 16.5, WHITE, 2.4)
    return c


def log():
    c = Canvas(24, 24)
    c.round_rect(4, 2, 16, 20, 2, INK)
    c.rect(6, 4, 12, 16, WHITE)
    for y in (7, 11, 15):
        c.rect(8, y, 8, 2, ACCENT)
    return c


def other():
    c = Canvas(24, 24)
    for x in (5, 12, 19):
        c.circle(x, 12, 2.6, INK)
    return c


def search():
    c = Canvas(24, 24)
    c.circle(10, 10, 7, INK)
    c.circle(10, 10, 4.5, WHITE)
    c.line(15, 15, 21, 21, INK, 3)
    return c


def add():
    c = Canvas(24, 24)
    c.circle(12, 12, 9, (70, 160, 90))
    c.rect(11, 7, 2, 10, WHITE)
    c.rect(7, 11, 10, 2, WHITE)
    return c


def modify():
    c = Canvas(24, 24)
    c.line(6, 18, 17, 7, (200, 140, 40), 4)
    c.polygon([(4, 20), (5, 15.5), (8.5, 19)], INK)
    c.line(16.5, 5.5, 18.5, 7.5, INK, 3)
    return c


def item_background(top, bottom, edge):
    # Sliced by "border-image: ... 4 10 5 8": a flat band with a darker bottom edge.
    c = Canvas(40, 27)
    c.gradient(0, 0, 40, 27, top, bottom)
    c.rect(0, 25, 40, 2, edge)
    c.rect(0, 0, 40, 1, (236, 236, 236))
    return c


def main():
    for name, draw in (("Status", status), ("General", general), ("Network", network), ("Alarm", alarm),
                       ("User", user), ("Exception", exception), ("Log", log), ("Other", other)):
        save(draw(), "DeviceConfig/devic-config/%s.png" % name)
    save(search(), "DeviceConfig/search.png")
    save(add(), "button/tool_btn_add.png")
    save(modify(), "button/Modify.png")
    save(item_background((214, 214, 214), (196, 196, 196), (170, 170, 170)), "button/config_Button_default.png")
    save(item_background((232, 240, 248), (208, 224, 240), (150, 180, 210)), "button/config_Button_hover.png")
    save(item_background((250, 250, 250), (226, 230, 236), (88, 166, 220)), "button/config_Button.png")


if __name__ == "__main__":
    main()
