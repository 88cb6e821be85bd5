"""Draws the TV wall's monitor images: sub-window borders by monitor kind, the close button and
the alarm mark."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from pngdraw import Canvas  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "resources", "images", "TvwallSence")

# Border colours: plain cell, big screen, rove window; not selected and selected.
BORDERS = {
    "MonitorArea": (128, 128, 128),
    "MonitorAreaSelect": (40, 170, 250),
    "MainMonitor": (70, 130, 180),
    "MainMonitorSelect": (250, 140, 20),
    "RoveMonitor": (90, 170, 90),
    "RoveMonitorSelect": (250, 210, 30),
}


def border(path, color):
    # A 3-pixel frame, sliced by "border-image: ... 3", around a middle of the monitor's own
    # dark fill (an opaque middle stretches much faster than a transparent one).
    c = Canvas(12, 12)
    c.rect(3, 3, 6, 6, (54, 54, 54))
    c.frame(0, 0, 12, 12, color, 3)
    c.save(path)


def close_button(path):
    c = Canvas(16, 16)
    c.circle(8, 8, 7.5, (190, 60, 60))
    c.line(5, 5, 11, 11, (255, 255, 255), 1.6)
    c.line(11, 5, 5, 11, (255, 255, 255), 1.6)
    c.save(path)


def alarm_mark(path):
    c = Canvas(16, 16)
    c.polygon([(8, 1), (15, 14), (1, 14)], (230, 40, 40))
    c.rect(7, 5, 2, 5, (255, 255, 255))
    c.rect(7, 11, 2, 2, (255, 255, 255))
    c.save(path)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, color in BORDERS.items():
        border(os.path.join(OUT, name + ".png"), color)
    close_button(os.path.join(OUT, "MonitorClose.png"))
    alarm_mark(os.path.join(OUT, "AlarmArea.png"))


if __name__ == "__main__":
    main()
