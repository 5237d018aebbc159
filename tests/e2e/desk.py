"""The window as a user at the desk meets it on a real X server: where its boxes are, the
worked examples typed into them, and what a user copies from a box through the clipboard."""

import subprocess

from layout import centre
from x_session import click, type_into, wait_for, xdotool

# The centres of the boxes a user clicks, where ui/layout.h puts them.
D = {n: centre("d%d" % n) for n in (1, 2, 3, 4)}
D5 = centre("d5")
MIKTAR = {n: centre("miktar%d" % n) for n in (1, 2, 4)}
FIYAT = {n: centre("fiyat%d" % n) for n in (1, 2, 4)}
ADET = {n: centre("adet%d" % n) for n in (2, 4)}

# Worked examples A, D and B: (name, panel, what is typed where in order ("M": the unit
# chosen by keyboard from the length box), the four results it must show).
EXAMPLES = [
    ("A", 1, [(D[1], "10"), (MIKTAR[1], "1000"), (FIYAT[1], "1000")],
     ["0,617", "0,001", "0,617", "617,00"]),
    ("D", 2, [(D[2], "100"), (MIKTAR[2], "250"), "M", (FIYAT[2], "1,5"), (ADET[2], "2")],
     ["39.250,000", "0,243", "39.250,243", "58.875,36"]),
    ("B", 4, [(D[4], "50"), (D5, "10"), (MIKTAR[4], "2,5"), "M", (FIYAT[4], "12,5"),
              (ADET[4], "2")],
     ["19,625", "0,012", "19,637", "245,46"]),
]


# The quote's line of each worked example (F2), written out by hand from its inputs and results.
QUOTE_LINES = {
    "A": "Yuvarlak 10 mm, Demir Alaşımları, 1000 mm × 1 adet, testere 27 x 0.9 mm: Miktarı 0,617 kg, "
         "Firesi 0,001 kg, Toplam 0,617 kg, Tutarı 617,00 (kg fiyatı 1000)\n",
    "D": "Kare 100 mm, Demir Alaşımları, 250 m × 2 adet, testere 27 x 0.9 mm: Miktarı 39.250,000 kg, "
         "Firesi 0,243 kg, Toplam 39.250,243 kg, Tutarı 58.875,36 (kg fiyatı 1,5)\n",
    "B": "Lama 50 × 10 mm, Demir Alaşımları, 2,5 m × 2 adet, testere 27 x 0.9 mm: Miktarı 19,625 kg, "
         "Firesi 0,012 kg, Toplam 19,637 kg, Tutarı 245,46 (kg fiyatı 12,5)\n",
}
NOTHING_TO_QUOTE = "Kopyalanacak hesap yok: önce F1 ile hesaplayın."


def sonuc(panel):
    return [centre("sonuc%d_%d" % (panel, i)) for i in range(1, 5)]


def clipboard(target=None):
    """The clipboard's text, or its form of that target ("text/html"), as UTF-8; None when it
    has none."""
    extra = ["-t", target] if target else []
    result = subprocess.run(["xclip", "-o", "-selection", "clipboard", *extra],
                            capture_output=True, timeout=20)
    return result.stdout.decode("utf-8") if result.returncode == 0 else None


def put_on_clipboard(text=""):
    """Puts the text alone on the clipboard (an empty text by default)."""
    subprocess.run(["xclip", "-i", "-selection", "clipboard"], input=text.encode("utf-8"),
                   check=True, timeout=20)


def copied_from(window, place):
    """What a user copies from a box: click, select its whole text, Ctrl+C."""
    put_on_clipboard()
    click(window, *place)
    xdotool("key", "End", "shift+Home", "ctrl+c")
    return wait_for(clipboard)


def results(window, panel, expected):
    shown = []
    for place, want in zip(sonuc(panel), expected):
        text = wait_for(lambda: (lambda t: t if t == want else None)(copied_from(window, place)))
        shown.append(text if text is not None else copied_from(window, place))
    return shown


def type_example(window, example):
    """Types a worked example into its panel with real keys, calculates it by F1, and returns
    the four results as a user copies them."""
    name, panel, steps, expected = example
    for step in steps:
        if step == "M":
            xdotool("key", "Tab", "Down", "Down")  # from the length to the unit: MM, CM, M
        else:
            type_into(window, *step)
    xdotool("key", "F1")
    return results(window, panel, expected)
