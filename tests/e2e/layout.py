"""The window's places as ui/layout.h gives them, read from that file, so that the end-to-end
tests click where the program puts its controls: a box moved in the layout moves the tests'
clicks with it.

    place("d4") -> (327, 501, 90, 19)      centre("d4") -> (372, 510)
"""

import os
import re

LAYOUT_H = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "ui", "layout.h")
RECT = r"\{(\d+), (\d+), (\d+), (\d+)\}"

# A panel's places by their field in layout::PanelLayout and the control's name before its
# panel's number (the flat panel's thickness box is d5 alone).
FIELDS = {"stok": "stok", "size": "d", "miktar": "miktar", "birim": "birim", "fiyat": "fiyat",
          "testere": "testere", "adet": "adet", "image": "Image"}


def _read():
    with open(LAYOUT_H, encoding="utf-8") as f:
        text = f.read()
    places, numbers = {}, {}
    panels = re.split(r"\{\.shape = Shape::\w+,", text.split("kPanels{{", 1)[1].split("}};", 1)[0])[1:]
    for number, panel in enumerate(panels, start=1):
        for field, x, y, w, h in re.findall(r"\.(\w+) = " + RECT, panel):
            name = "d5" if field == "thickness" else "%s%d" % (FIELDS[field], number)
            places[name] = tuple(map(int, (x, y, w, h)))
        sonuc = re.search(r"\.sonuc = \{\{(.*)\}\}\}", panel, re.S).group(1)
        for i, rect in enumerate(re.findall(RECT, sonuc), start=1):
            places["sonuc%d_%d" % (number, i)] = tuple(map(int, rect))
    # 4 panels of 7 inputs, the picture and 4 result boxes, less d5 on three of them.
    if len(places) != 4 * 12 + 1:
        raise RuntimeError("%s: could not read every panel's places: %s" % (LAYOUT_H, places))
    for name, x, y, w, h in re.findall(r"inline constexpr Rect k(\w+)\s*" + RECT, text):
        places[name] = tuple(map(int, (x, y, w, h)))
    for name, value in re.findall(r"inline constexpr int k(\w+) = (\d+);", text):
        numbers[name] = int(value)
    row_tops = re.search(r"kRowTop\{([\d, ]+)\}", text).group(1)
    numbers["RowTop"] = [int(t) for t in row_tops.split(",")]
    return places, numbers


PLACES, NUMBERS = _read()


def place(name):
    """A control's place in the window, (x, y, width, height): "d4", "sonuc2_3", "Image1", or a
    place of the picture by its name in layout.h without its k: "Label1", "Banner"."""
    return PLACES[name]


def centre(name):
    x, y, w, h = PLACES[name]
    return (x + w // 2, y + h // 2)
