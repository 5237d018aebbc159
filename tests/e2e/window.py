"""The window as the build describes it (describe_window.cpp writes it from the window the
program makes; CTest names the file in AGIRLIK_WINDOW): its controls' places, spoken names and
kinds, the lists' entries, the tab order, the client size, and the places of the painted
picture, so that the end-to-end tests click, read and listen where the program puts things.
And which program it is, and the files of the build the tests run, so that a test is given
nothing but its output folder and scenarios:

    TITLE -> "Ağırlık hesaplama programı"      PROGRAM["name"] -> "agirlik-hesaplama"
    PROGRAM: "name", "maker", "version", "app_id", "copyright"
    FILES["program"] -> the built program; on Windows also "installer", "uia_client",
    "uia_recorder"

    place("d4") -> (327, 501, 90, 19)      centre("d4") -> (372, 510)
    spoken("d4") -> "Lama , Sac, Genişlik mm"      entries("birim1") -> ["MM", "CM", "M", "BOY"]

Its actions, as its table has them: MAIN_WINDOW["actions"] -> [{"name": "hesapla", "key":
"F1", "shown_key": "F1", "acts_in": "panel"}, ...] ("panel", "window" or "both windows"), and
MAIN_WINDOW["description"], what a screen reader hears of the window's keys.
And the quote window, as F6 makes it: QUOTE_WINDOW["title"] -> "Teklif",
QUOTE_WINDOW["columns"] -> its table's heads, quote_spoken("teklifSatirlari") -> "Teklif satırları";
its offer's fields in their tab order, OFFER_TAB_ORDER -> ["musteri", ...], each with its label
and the label's key: quote_control("musteri")["label"] -> "Sayın (müşteri):", ["key"] -> "Alt+S".
And the box F5 opens: weight_box_title(1) -> "Ağırlıktan bul: Yuvarlak",
weight_box_spoken("cevap") -> "Cevap".
"""

import json
import os

_FILE = os.environ.get("AGIRLIK_WINDOW", "")
if not os.path.isfile(_FILE):
    raise SystemExit(
        "AGIRLIK_WINDOW names no description of the window (%r): the build "
        "writes it as tests/window.json in its folder" % _FILE
    )
with open(_FILE, encoding="utf-8") as _f:
    _WINDOW = json.load(_f)

TITLE = _WINDOW["title"]
PROGRAM = _WINDOW["program"]
FILES = _WINDOW["files"]
CONTROLS = {c["name"]: c for c in _WINDOW["controls"]}
TAB_ORDER = _WINDOW["tab_order"]
CLIENT = tuple(_WINDOW["client"])  # width, height
PICTURE = _WINDOW["picture"]  # "Banner", "NamePlate": places; "RowTop", "RowHeight" ...
MAIN_WINDOW = _WINDOW["main_window"]  # "actions", "description"
QUOTE_WINDOW = _WINDOW["quote_window"]  # "title", "columns", "controls", "actions", ...
_QUOTE_CONTROLS = {c["name"]: c for c in QUOTE_WINDOW["controls"]}
OFFER_TAB_ORDER = QUOTE_WINDOW["offer_tab_order"]
_WEIGHT_BOX = _WINDOW["weight_box"]  # "titles" by panel, "spoken" by control name


def place(name):
    """A control's place in the window, (x, y, width, height), or a place of the painted
    picture: "Banner", "NamePlate"."""
    return tuple(CONTROLS[name]["place"] if name in CONTROLS else PICTURE[name])


def centre(name):
    x, y, w, h = place(name)
    return (x + w // 2, y + h // 2)


def spoken(name):
    """What a screen reader calls the control."""
    return CONTROLS[name]["spoken"]


def kind(name):
    """ "box", "list", "result", "button" or "link"."""
    return CONTROLS[name]["kind"]


def entries(name):
    """A list's entries, top to bottom."""
    return CONTROLS[name]["entries"]


def quote_spoken(name):
    """What a screen reader calls a control of the quote window."""
    return _QUOTE_CONTROLS[name]["spoken"]


def quote_control(name):
    """A control of the quote window as the build describes it: "spoken", "kind"; an offer's
    field also its "label" and the label's "key"."""
    return _QUOTE_CONTROLS[name]


def weight_box_title(panel):
    """The title of the box F5 opens on the panel (1 to 4)."""
    return _WEIGHT_BOX["titles"][panel - 1]


def weight_box_spoken(name):
    """What a screen reader calls a control of the box F5 opens."""
    return _WEIGHT_BOX["spoken"][name]
