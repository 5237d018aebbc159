#!/usr/bin/python3
"""The built program on a virtual X server, driven by real X key and mouse events (xdotool)
and read back through the accessibility bus (AT-SPI), as a screen reader would read it.

Run as CTest does:
    scripts/virtual_screen dbus-run-session -- e2e_test.py PROGRAM OUTPUT_FOLDER WINDOW_TITLE
It starts the program and ends exactly that (the virtual X server ends with the test). A
screenshot of the window is saved to OUTPUT_FOLDER/window.png. The web browser is a stand-in
that writes down what it opens. The quote key's clipboard is read with xclip, its table through
LibreOffice Calc (spreadsheet.py).
"""

import os
import stat
import subprocess
import sys

import pyatspi

import spreadsheet
from desk import NOTHING_TO_QUOTE, clipboard, put_on_clipboard, type_example
from examples import EXAMPLES, quote_of
from window import centre, entries, spoken
from x_session import (
    check,
    click,
    output_folder,
    require_virtual_screen,
    run,
    start_program,
    wait_for,
    warning_box,
    xdotool,
)

PROGRAM, OUT, TITLE = sys.argv[1:4]
SITE = "https://www.velmora.example/"  # the maker's site, as the window tests write it
OUT = output_folder(OUT)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == os.path.basename(PROGRAM):
            return app
    return None


def descendants(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from descendants(child)


def find(name):
    app = application()
    if app is None:
        return None
    for node in descendants(app):
        if node.name == name:
            return node
    return None


def text_of(name):
    node = find(name)
    return node.queryText().getText(0, -1) if node is not None else None


def focused_name():
    app = application()
    if app is None:
        return None
    for node in descendants(app):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node.name
    return None


def alert_text():
    app = application()
    if app is None:
        return None
    for node in descendants(app):
        if node.getRole() == pyatspi.ROLE_ALERT:
            texts = [n.name for n in descendants(node)] + [node.description]
            return " ".join(t for t in texts if t)
    return None


def selected_entries(list_node):
    if list_node is None:
        return None
    return [
        n.name
        for n in list(descendants(list_node))[1:]
        if n.getState().contains(pyatspi.STATE_SELECTED)
    ]


def stand_in_browser():
    """An xdg-open first on the program's PATH that writes down each address it is given."""
    folder = os.path.join(OUT, "browser")
    os.makedirs(folder, exist_ok=True)
    opened = os.path.join(OUT, "opened.txt")
    if os.path.exists(opened):
        os.remove(opened)
    script = os.path.join(folder, "xdg-open")
    with open(script, "w") as f:
        f.write('#!/bin/sh\necho "$@" >> "%s"\n' % opened)
    os.chmod(script, os.stat(script).st_mode | stat.S_IEXEC)
    return dict(os.environ, PATH=folder + ":" + os.environ["PATH"]), opened


def browsers_running():
    return (
        subprocess.run(
            ["pgrep", "-f", os.path.join(OUT, "browser", "xdg-open")], capture_output=True
        ).returncode
        == 0
    )


def lines(path):
    if not os.path.exists(path):
        return []
    with open(path) as f:
        return f.read().split()


def main():
    require_virtual_screen()
    env, opened = stand_in_browser()
    window = start_program(PROGRAM, TITLE, OUT, env)
    check(wait_for(application) is not None, "the program is on the accessibility bus")
    check(
        wait_for(focused_name) == spoken("stok1"), "the focus starts in stok1 (%s)" % focused_name()
    )
    nothing_to_quote()
    keys_reach_the_boxes(window)
    example_d_by_f1(window)
    warning(window)
    boy_by_keyboard(window)
    clients_write_only_inputs()
    a_list_to_a_screen_reader()
    the_site_opens_once(window, opened)
    the_quote_by_f2(window)
    a_grade_stays_text_in_any_locale(window)
    subprocess.run(
        ["import", "-window", window, os.path.join(OUT, "window.png")], check=True, timeout=20
    )
    print("screenshot: " + os.path.join(OUT, "window.png"))


def keys_reach_the_boxes(window):
    """Every digit types in both kinds of box; Delete and Backspace carry X's own key texts."""
    click(window, *centre("d4"))
    xdotool("type", "--delay", "20", "1234567890,")
    xdotool("key", "Home", "Delete", "End", "BackSpace")
    # The keys reach the program through X and the question through the accessibility bus:
    # the program may answer before it has read the keys, so the test waits for the text.
    check(
        wait_for(lambda: text_of(spoken("d4")) == "234567890"),
        "d4: digits typed, Delete and Backspace delete: %s" % text_of(spoken("d4")),
    )
    click(window, *centre("adet4"))
    xdotool("key", "End", "BackSpace")
    xdotool("type", "--delay", "20", "0123456789,")
    check(
        wait_for(lambda: text_of(spoken("adet4")) == "0123456789"),
        "adet4: every digit typed, the comma dropped: %s" % text_of(spoken("adet4")),
    )


def example_d_by_f1(window):
    """Worked example D, typed into panel 2 moving by Tab, calculated by F1."""
    d = EXAMPLES["D"]
    click(window, *centre("d2"))
    xdotool("type", "--delay", "20", d.size)
    xdotool("key", "Tab")
    xdotool("type", "--delay", "20", d.length)
    down = ["Down"] * entries("birim2").index(d.unit)
    xdotool("key", "Tab", *down, "Tab")  # birim2, to its unit
    xdotool("type", "--delay", "20", d.price)
    xdotool("key", "Tab", "Tab", "End", "BackSpace", d.count, "F1")  # adet2
    expected = d.results
    names = [spoken("sonuc2_%d" % i) for i in range(1, 5)]
    shown = wait_for(lambda: [text_of(n) for n in names] == expected and expected) or [
        text_of(n) for n in names
    ]
    check(shown == expected, "example D by F1: " + " | ".join(map(str, shown)))
    # A screen reader joins the text's attribute runs to read it; one run must cover the text.
    for name in [spoken("d2"), spoken("sonuc2_3")]:
        node = find(name)
        run = tuple(node.queryText().getAttributeRun(0)[1:]) if node is not None else None
        check(
            run == (0, len(text_of(name) or "")),
            "%s: one text run over the whole text %s" % (name, run),
        )


def warning(window):
    """A click on Image1 with d1 empty: the warning, closed with Enter, then the focus in d1."""
    click(window, *centre("Image1"))
    box = warning_box()
    check(bool(box), "the warning box titled Hata shows")
    said = wait_for(alert_text) or ""
    check("Lütfen yuvarlak değerini giriniz!" in said, "the warning is read out: " + said)
    if box:
        xdotool("windowfocus", "--sync", box)
        xdotool("key", "Return")
    check(
        wait_for(lambda: focused_name() == spoken("d1")),
        "the focus is in d1 once the box is closed (" + str(focused_name()) + ")",
    )


def boy_by_keyboard(window):
    """BOY chosen in birim3 with the keyboard."""
    click(window, *centre("d3"))
    xdotool("key", "Tab", "Tab", "Down", "Down", "Down")
    count = wait_for(
        lambda: (lambda n: n if n and not n.getState().contains(pyatspi.STATE_ENABLED) else None)(
            find(spoken("adet3"))
        )
    )
    check(
        count is not None and count.queryText().getText(0, -1) == "1",
        "BOY: adet3 shows 1 and is disabled",
    )
    blade = find(spoken("testere3"))
    check(
        blade is not None and not blade.getState().contains(pyatspi.STATE_ENABLED),
        "BOY: testere3 is disabled",
    )


def clients_write_only_inputs():
    """A client can write into an input box, but not into a result box."""
    price = find(spoken("fiyat3"))
    if price is not None:
        price.queryEditableText().insertText(0, "12,5", 4)
    check(
        wait_for(lambda: text_of(spoken("fiyat3")) == "12,5"),
        "fiyat3 takes text from the accessibility bus: %s" % text_of(spoken("fiyat3")),
    )
    result = find(spoken("sonuc3_3"))
    try:
        # A call with a reply: once it returns, the program has taken or refused the text.
        result.queryEditableText().insertText(0, "77", 2)
    except NotImplementedError:
        pass  # it offers no editing at all
    check(
        text_of(spoken("sonuc3_3")) == "",
        "sonuc3_3 takes no text from the accessibility bus: %r" % text_of(spoken("sonuc3_3")),
    )


def a_list_to_a_screen_reader():
    """A list tells its chosen entry as its text, keeps its entries as a child list, and opens
    by its "show menu" action."""
    blades = find(spoken("testere2"))
    check(
        blades is not None and blades.queryText().getText(0, -1) == "27 x 0.9 mm",
        "testere2 reads its chosen entry",
    )
    entries = [n.name for n in descendants(blades)][1:] if blades is not None else []
    check(
        "19 x 0.9 mm" in entries and "80 x 1.6 mm" in entries,
        "testere2's entries are readable: %s" % entries,
    )
    check(
        selected_entries(blades) == ["27 x 0.9 mm"],
        "testere2's chosen entry is the selected one: %s" % selected_entries(blades),
    )
    units = find(spoken("birim2"))  # set to M by the keyboard above
    check(
        selected_entries(units) == ["M"],
        "birim2's entry chosen by keyboard is the selected one: %s" % selected_entries(units),
    )
    action = blades.queryAction() if blades is not None else None
    names = [action.getName(i) for i in range(action.nActions)] if action else []
    check(any(n.lower() == "showmenu" for n in names), "testere2 offers show menu: %s" % names)
    if action and any(n.lower() == "showmenu" for n in names):
        action.doAction([n.lower() for n in names].index("showmenu"))
        popup = wait_for(
            lambda: blades.getState().contains(pyatspi.STATE_EXPANDED)
            or any(
                n.getState().contains(pyatspi.STATE_SHOWING) and n.getRole() == pyatspi.ROLE_LIST
                for n in descendants(blades)
            )
        )
        check(popup, "show menu opens the list")
        xdotool("key", "Escape")


def the_site_opens_once(window, opened):
    """A double-click on the name plate opens the maker's site once. A key typed after it is
    read by the program after the clicks: once it shows, any opening has been started, and
    once no stand-in browser runs any more, every opening is written down."""
    click(window, *centre("Label1"), repeat=2)
    click(window, *centre("fiyat3"))
    xdotool("key", "End", "7")
    check(
        wait_for(lambda: text_of(spoken("fiyat3")) == "12,57"),
        "a key after the double-click is read: %s" % text_of(spoken("fiyat3")),
    )
    wait_for(lambda: not browsers_running(), 30)
    check(
        lines(opened) == [SITE], "a double-click on Label1 opens the site once: %s" % lines(opened)
    )


def notice():
    """What the sign on the banner said last, as the accessibility bus tells it."""
    node = find("Bildirim")
    return node.description if node is not None else None


def nothing_to_quote():
    """F2 before any calculation says so and leaves the clipboard as it was."""
    put_on_clipboard("önceki metin")
    xdotool("key", "F2")
    check(
        wait_for(lambda: notice() == NOTHING_TO_QUOTE),
        "F2 with nothing calculated says so: %s" % notice(),
    )
    check(clipboard() == "önceki metin", "the clipboard keeps its text: %r" % clipboard())


def the_quote_by_f2(window):
    """Example A typed into panel 1 beside example D in panel 2; F2 from a box of another panel
    copies both as Turkish text and as a table that a spreadsheet reads as cells."""
    type_example(window, EXAMPLES["A"])
    click(window, *centre("fiyat3"))  # a box of a panel that has not calculated
    xdotool("key", "F2")
    expected = quote_of("A", "D")
    check(
        wait_for(lambda: clipboard() == expected),
        "F2 copies the quote, Turkish letters intact: %r" % clipboard(),
    )
    check(
        wait_for(lambda: notice() == "2 panelin teklifi kopyalandı."),
        "the sign says so: %s" % notice(),
    )
    price = find(spoken("fiyat3"))
    check(
        price is not None and price.getState().contains(pyatspi.STATE_FOCUSED),
        "the focus stays in fiyat3",
    )
    rows = spreadsheet.cells(clipboard("text/html") or "", OUT)
    check(
        rows[1:]
        == [
            [
                ("text", "Yuvarlak"),
                ("float", 10),
                None,
                ("text", "Demir Alaşımları"),
                ("float", 1000),
                ("text", "mm"),
                ("float", 1),
                ("text", "27 x 0.9 mm"),
                ("float", 0.617),
                ("float", 0.001),
                ("float", 0.617),
                ("float", 1000),
                ("float", 617),
            ],
            [
                ("text", "Kare"),
                ("float", 100),
                None,
                ("text", "Demir Alaşımları"),
                ("float", 250),
                ("text", "m"),
                ("float", 2),
                ("text", "27 x 0.9 mm"),
                ("float", 39250),
                ("float", 0.243),
                ("float", 39250.243),
                ("float", 1.5),
                ("float", 58875.36),
            ],
            [("text", "Genel toplam")]
            + [None] * 9
            + [("float", 39250.86), None, ("float", 59492.36)],
        ],
        "a spreadsheet in Turkish makes a cell of each figure, numbers as numbers: %s" % rows[1:],
    )
    check(
        rows and rows[0][0] == ("text", "Şekil") and len(rows[0]) == 13,
        "the table has its head row: %s" % (rows[:1],),
    )


def a_grade_stays_text_in_any_locale(window):
    """A grade such as 1.2080 is a number to a spreadsheet in an English locale, 1.208, unless
    the table marks it as text (a Turkish one reads no number in it anyway): panel 1 is
    calculated again with that grade and copied, and a Turkish and an English spreadsheet both
    keep the grade and the other words of its row as text."""
    grade = entries("stok1")[1]
    click(window, *centre("d1"))
    put_on_clipboard()
    xdotool("key", "shift+Tab", "Down", "F1", "F2")  # to stok1, its next entry, calculate, copy
    html = wait_for(lambda: (lambda h: h if h and grade in h else None)(clipboard("text/html")))
    for locale in ("tr_TR", "en_US"):
        rows = spreadsheet.cells(html or "", OUT, locale)
        words = [rows[1][i] for i in (0, 3, 5, 7)] if len(rows) > 1 else None
        check(
            words
            == [("text", "Yuvarlak"), ("text", grade), ("text", "mm"), ("text", "27 x 0.9 mm")],
            "a spreadsheet in %s keeps the grade %s and the words as text: %s"
            % (locale, grade, rows[1:2]),
        )


run(
    main,
    {
        "xdotool": "xdotool",
        "import": "imagemagick",
        "xclip": "xclip",
        "soffice": "libreoffice-calc-nogui",
    },
)
