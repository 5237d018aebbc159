#!/usr/bin/python3
"""The built program on a virtual X server, driven by real X key and mouse events (xdotool)
and read back through the accessibility bus (AT-SPI), as a screen reader would read it.

Each scenario below starts the program afresh, types what it needs and ends it, so any one
runs alone and in any order, and a failure points at its own steps. Run as CTest does, all of
them, or the ones named in the order named:
    scripts/virtual_screen dbus-run-session -- e2e_window.py OUTPUT_FOLDER [SCENARIO...]
What the program printed in a scenario is left in OUTPUT_FOLDER/<scenario>/program.txt, a
screenshot of the window with the quote's examples in OUTPUT_FOLDER/window.png. The web
browser is a stand-in that writes down what it opens. The quote key's clipboard is read with
xclip, its table through LibreOffice Calc's HTML import (spreadsheet.py).
"""

import os
import subprocess

import pyatspi

import atspi
from scenarios import fresh_program
import spreadsheet
from browser import StandInBrowser
from desk import NOTHING_TO_QUOTE, clipboard, enter, put_on_clipboard, type_example
from examples import EXAMPLES, FROM_WEIGHT, grand_total, quote_of, sentence
from window import (
    PROGRAM,
    QUOTE_WINDOW,
    centre,
    entries,
    quote_spoken,
    spoken,
    weight_box_spoken,
    weight_box_title,
)
from harness import check, chosen, expect_soon, first_value, output_folder, run, stop_started
from x_screen import (
    click,
    close_window,
    keyboard_holder,
    require_virtual_screen,
    type_into,
    warning_box,
    window_named,
    windows_named,
    xdotool,
)

OUT = output_folder()
SITE = "https://www.velmora.example/"  # the maker's site, as the window tests write it
APP = atspi.Program(PROGRAM["name"])
BROWSER = StandInBrowser(OUT)


def the_focus_starts_in_the_first_list(window):
    expect_soon(APP.focused_name, spoken("stok1"), "the focus starts in stok1")


def nothing_to_quote(window):
    """F2 before any calculation says so and leaves the clipboard as it was; the sign, gone,
    says nothing more on the accessibility bus."""
    put_on_clipboard("önceki metin")
    xdotool("key", "F2")
    expect_soon(APP.notice, NOTHING_TO_QUOTE, "F2 with nothing calculated says so")
    expect_soon(clipboard, "önceki metin", "the clipboard keeps its text", seconds=0)
    # The sign goes after a few seconds, and a screen reader that reads it then hears nothing.
    expect_soon(APP.notice, "", "the sign gone, the bus holds no stale sign")


def keys_reach_the_boxes(window):
    """Every digit types in both kinds of box; Delete and Backspace carry X's own key texts.
    The keys reach the program through X and the question through the accessibility bus: the
    program may answer before it has read the keys, so each check waits for the text."""
    click(window, *centre("d4"))
    xdotool("type", "--delay", "20", "1234567890,")
    xdotool("key", "Home", "Delete", "End", "BackSpace")
    expect_soon(
        lambda: APP.text_of(spoken("d4")), "234567890", "d4: digits typed, Delete and Backspace"
    )
    click(window, *centre("adet4"))
    xdotool("key", "End", "BackSpace")
    xdotool("type", "--delay", "20", "0123456789,")
    expect_soon(
        lambda: APP.text_of(spoken("adet4")),
        "0123456789",
        "adet4: every digit typed, the comma dropped",
    )


def example_d_by_f1(window):
    """Worked example D, typed into panel 2 moving by Tab, calculated by F1; a screen reader
    joins a text's attribute runs to read it, and one run covers each text."""
    d = EXAMPLES["D"]
    click(window, *centre("d2"))
    xdotool("type", "--delay", "20", d.size)
    xdotool("key", "Tab")
    xdotool("type", "--delay", "20", d.length)
    down = ["Down"] * entries("birim2").index(d.unit)
    xdotool("key", "Tab", *down, "Tab")  # birim2, to its unit
    xdotool("type", "--delay", "20", d.price)
    xdotool("key", "Tab", "Tab", "End", "BackSpace", d.count, "F1")  # adet2
    names = [spoken("sonuc2_%d" % i) for i in range(1, 5)]
    expect_soon(lambda: [APP.text_of(n) for n in names], d.results, "example D by F1")
    for name in [spoken("d2"), spoken("sonuc2_3")]:
        expect_soon(lambda: text_run(name), "the whole text", "%s: one run of text" % name)


def text_run(name):
    node = APP.find(name)
    if node is None:
        return None
    run = tuple(node.queryText().getAttributeRun(0)[1:])
    return "the whole text" if run == (0, len(APP.text_of(name) or "")) else run


def warning(window):
    """A click on Image1 with d1 empty: the warning, closed with Enter, then the focus in d1."""
    click(window, *centre("Image1"))
    warned("Lütfen yuvarlak değerini giriniz!", "d1")


def warned(text, then_in):
    """The warning box shows, its text is read out, Return closes it, and the focus is in the
    box it names."""
    box = warning_box()
    check(bool(box), "the warning box titled Hata shows")
    expect_soon(
        lambda: APP.alert_text() or "", lambda said: text in said, "the warning is read out"
    )
    if box:
        xdotool("windowfocus", "--sync", box)
        xdotool("key", "Return")
    expect_soon(
        APP.focused_name, spoken(then_in), "the focus is in %s once the box is closed" % then_in
    )


def boy_by_keyboard(window):
    """BOY chosen in birim3 with the keyboard: the count shows 1, and it and the blade list
    are disabled."""
    click(window, *centre("d3"))
    xdotool("key", "Tab", "Tab", "Down", "Down", "Down")

    def count_and_blade():
        count, blade = APP.find(spoken("adet3")), APP.find(spoken("testere3"))
        return (
            count.queryText().getText(0, -1) if count is not None else None,
            atspi.enabled(count),
            atspi.enabled(blade),
        )

    expect_soon(count_and_blade, ("1", False, False), "BOY: adet3 shows 1; adet3, testere3 off")


def clients_write_only_inputs(window):
    """A client can write into an input box, but not into a result box."""
    price = APP.find(spoken("fiyat3"))
    if price is not None:
        price.queryEditableText().insertText(0, "12,5", 4)
    expect_soon(lambda: APP.text_of(spoken("fiyat3")), "12,5", "fiyat3 takes a client's text")
    result = APP.find(spoken("sonuc3_3"))
    try:
        # A call with a reply: once it returns, the program has taken or refused the text.
        result.queryEditableText().insertText(0, "77", 2)
    except NotImplementedError:
        pass  # it offers no editing at all
    expect_soon(
        lambda: APP.text_of(spoken("sonuc3_3")), "", "sonuc3_3 takes no client's text", seconds=0
    )


def list_open(node):
    """Whether the list's entries show: its list is open."""
    return node is not None and (
        node.getState().contains(pyatspi.STATE_EXPANDED)
        or any(
            n.getState().contains(pyatspi.STATE_SHOWING) and n.getRole() == pyatspi.ROLE_LIST
            for n in atspi.descendants(node)
        )
    )


def a_list_to_a_screen_reader(window):
    """A list tells its chosen entry as its text, keeps its entries as a child list, shows an
    entry chosen by keyboard as the selected one, and opens by its "show menu" action."""
    blades = APP.find(spoken("testere2"))
    expect_soon(
        lambda: blades.queryText().getText(0, -1) if blades else None,
        "27 x 0.9 mm",
        "testere2 reads its chosen entry",
    )
    expect_soon(
        lambda: [n.name for n in atspi.descendants(blades)][1:] if blades else [],
        lambda found: "19 x 0.9 mm" in found and "80 x 1.6 mm" in found,
        "testere2's entries are readable",
    )
    expect_soon(
        lambda: atspi.selected_entries(blades),
        ["27 x 0.9 mm"],
        "testere2's chosen entry is the selected one",
    )
    click(window, *centre("miktar2"))
    down = ["Down"] * entries("birim2").index("M")
    xdotool("key", "Tab", *down)
    expect_soon(
        lambda: atspi.selected_entries(APP.find(spoken("birim2"))),
        ["M"],
        "birim2's entry chosen by keyboard is the selected one",
    )
    action = blades.queryAction() if blades is not None else None
    names = [action.getName(i).lower() for i in range(action.nActions)] if action else []
    if not check("showmenu" in names, "testere2 offers show menu: %s" % names):
        return
    action.doAction(names.index("showmenu"))
    expect_soon(lambda: list_open(blades), True, "show menu opens the list")
    xdotool("key", "Escape")


def the_site_opens_once(window):
    """A double-click on the name plate opens the maker's site once. A key typed after it is
    read by the program after the clicks: once it shows, any opening has been started, and
    once no stand-in browser runs any more, every opening is written down."""
    BROWSER.forget()
    click(window, *centre("Label1"), repeat=2)
    click(window, *centre("fiyat3"))
    xdotool("type", "--delay", "20", "12,57")
    expect_soon(lambda: APP.text_of(spoken("fiyat3")), "12,57", "keys after the double-click")
    first_value(lambda: not BROWSER.running(), 30)
    expect_soon(BROWSER.opened, [SITE], "a double-click on Label1 opens the site once", 0)


def the_quote_by_f2(window):
    """Example D typed into panel 2 and A into panel 1; F2 from a box of another panel copies
    both, in the window's order, as Turkish text and as a table that a spreadsheet reads as
    cells; the focus stays where it was."""
    type_example(window, EXAMPLES["D"])
    type_example(window, EXAMPLES["A"])
    click(window, *centre("fiyat3"))  # a box of a panel that has not calculated
    xdotool("key", "F2")
    expect_soon(clipboard, quote_of("A", "D"), "F2 copies the quote, Turkish letters intact")
    expect_soon(APP.notice, sentence("panels copied", panels=2), "the sign says so")
    expect_soon(
        lambda: atspi.focused(APP.find(spoken("fiyat3"))), True, "the focus stays in fiyat3"
    )
    rows = spreadsheet.cells(clipboard("text/html") or "", OUT)
    expect_soon(
        lambda: rows[1:],
        [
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
        "a spreadsheet in Turkish makes a cell of each figure, numbers as numbers",
        seconds=0,
    )
    expect_soon(
        lambda: (rows[0][0], len(rows[0])) if rows else None,
        (("text", "Şekil"), 13),
        "the table has its head row",
        seconds=0,
    )
    shot = os.path.join(OUT, "window.png")
    subprocess.run(["import", "-window", window, shot], check=True, timeout=20)
    print("screenshot: " + shot)


def a_grade_stays_text_in_any_locale(window):
    """A grade such as 1.2080 is a number to a spreadsheet in an English locale, 1.208, unless
    the table marks it as text (a Turkish one reads no number in it anyway): example A is
    calculated with that grade and copied, and a Turkish and an English spreadsheet both keep
    the grade and the other words of its row as text."""
    grade = entries("stok1")[1]
    type_example(window, EXAMPLES["A"])
    click(window, *centre("d1"))
    put_on_clipboard()
    xdotool("key", "shift+Tab", "Down", "F1", "F2")  # to stok1, its next entry, calculate, copy
    html = expect_soon(
        lambda: clipboard("text/html") or "",
        lambda h: grade in h,
        "F2 copies the row of grade %s" % grade,
    )
    for locale in ("tr_TR", "en_US"):
        rows = spreadsheet.cells(html, OUT, locale)
        expect_soon(
            lambda: [rows[1][i] for i in (0, 3, 5, 7)] if len(rows) > 1 else None,
            [("text", "Yuvarlak"), ("text", grade), ("text", "mm"), ("text", "27 x 0.9 mm")],
            "a spreadsheet in %s keeps the grade %s and the words as text" % (locale, grade),
            seconds=0,
        )


def quote_table():
    return atspi.table(APP.find(quote_spoken("teklifSatirlari")))


def quote_rows():
    """The quote window's rows as a screen reader reads them: each row's first cell (shape and
    size) and its four results; and the rows selected."""
    found = quote_table()
    if found is None:
        return None
    return [[row[0]] + row[4:] for row in found[1]], found[2]


def quote_total():
    """The quote window's grand total, as a screen reader reads it."""
    app = APP.application()
    for node in atspi.descendants(app) if app is not None else []:
        if node.getRole() == pyatspi.ROLE_LABEL and node.name.startswith("Genel toplam"):
            return node.name
    return None


def line_of(example, shape_and_size):
    return [shape_and_size] + [r for r in example.results]


def the_quote_of_many_lines(window):
    """Three lines of two shapes added by F3, the round bar twice in two sizes (A, D, then C in
    A's panel); F3 again on an unchanged panel adds nothing. In the quote window, reached by
    F6: a line deleted and brought back, one moved; F2; the clipboard's text and table read
    back; Ctrl+Delete asks and Return keeps the quote; Escape hides the window and the focus
    is back where it was."""
    a, c, d = EXAMPLES["A"], EXAMPLES["C"], EXAMPLES["D"]
    enter(window, a)
    xdotool("key", "F3")
    expect_soon(
        APP.notice,
        sentence("added sign", n=1, total="Genel toplam: 0,617 kg, Tutarı 617,00"),
        "F3 adds A as the first line",
    )
    expect_soon(APP.focused_name, spoken("fiyat1"), "the focus stays in fiyat1")
    expect_soon(
        lambda: len(windows_named(QUOTE_WINDOW["title"])), 1, "the quote window shows", seconds=0
    )
    enter(window, d)
    xdotool("key", "F3")
    expect_soon(
        APP.notice,
        sentence("added sign", n=2, total=grand_total("A D")),
        "F3 adds D as the second line",
    )
    # Panel 1 again, for C: whole bars of another size, without a price.
    type_into(window, centre("d1"), c.size)
    type_into(window, centre("miktar1"), c.length)
    xdotool("key", "Tab", *["Down"] * entries("birim1").index(c.unit))
    click(window, *centre("fiyat1"))
    xdotool("key", "End", "shift+Home", "BackSpace", "F3")
    expect_soon(
        APP.notice,
        sentence("added sign", n=3, total=grand_total("A C D")),
        "F3 adds C, a round bar of another size, as the third line",
    )
    xdotool("key", "F3")
    expect_soon(
        APP.notice,
        sentence("already there sign", n=3, total=grand_total("A C D")),
        "F3 again on the unchanged panel adds nothing and says so",
    )

    xdotool("key", "F6")
    expect_soon(
        APP.focused_name, quote_spoken("teklifSatirlari"), "F6 gives the quote's table the focus"
    )
    lines = [
        line_of(a, "Yuvarlak 10 mm"),
        line_of(d, "Kare 100 mm"),
        line_of(c, "Yuvarlak 20 mm"),
    ]
    expect_soon(
        lambda: (quote_table() or [None])[0],
        QUOTE_WINDOW["columns"],
        "the table's columns have their heads",
    )
    expect_soon(quote_rows, (lines, [2]), "three lines, the last added chosen")
    xdotool("key", "Up", "Delete")
    expect_soon(quote_rows, ([lines[0], lines[2]], [1]), "Delete removes the chosen line (D)")
    expect_soon(quote_total, grand_total("A C"), "the grand total follows")
    xdotool("key", "ctrl+z")
    expect_soon(quote_rows, (lines, [1]), "Ctrl+Z brings D back to its place")
    xdotool("key", "ctrl+Up")
    expect_soon(quote_rows, ([lines[1], lines[0], lines[2]], [0]), "Ctrl+Up moves D to the top")
    put_on_clipboard()
    xdotool("key", "F2")
    expect_soon(
        clipboard,
        quote_of("D", "A", "C", total="A C D"),
        "F2 copies the lines in their order with the grand total",
    )
    expect_soon(APP.notice, sentence("lines copied", lines=3), "the sign says so")
    rows = spreadsheet.cells(clipboard("text/html") or "", OUT)
    expect_soon(
        lambda: [tuple((row + [None] * 13)[i] for i in (0, 1, 10, 12)) for row in rows[1:]],
        [
            (("text", "Kare"), ("float", 100), ("float", 39250.243), ("float", 58875.36)),
            (("text", "Yuvarlak"), ("float", 10), ("float", 0.617), ("float", 617)),
            (("text", "Yuvarlak"), ("float", 20), ("float", 29.593), None),
            (("text", "Genel toplam"), None, ("float", 39280.453), None),
        ],
        "a spreadsheet makes a row of each line and the grand total",
        seconds=0,
    )
    # Ctrl+Delete asks first; Return takes the safe answer, and nothing is cleared.
    xdotool("key", "ctrl+Delete")
    expect_soon(
        lambda: APP.alert_text() or "",
        lambda said: sentence("clear question", lines=3) in said,
        "Ctrl+Delete asks before clearing the quote",
    )
    xdotool("key", "Return")
    expect_soon(lambda: APP.alert_text(), None, "Return answers Vazgeç: the box goes")
    expect_soon(
        quote_rows, ([lines[1], lines[0], lines[2]], [0]), "the quote keeps its three lines"
    )
    xdotool("key", "Escape")
    expect_soon(
        lambda: len(windows_named(QUOTE_WINDOW["title"])), 0, "Escape hides the quote window"
    )
    expect_soon(APP.focused_name, spoken("fiyat1"), "the focus is back in fiyat1")


def a_count_changed_in_its_cell(window):
    """Example A added by F3; in the quote window (F6) Enter opens the line's cell on its
    length, Tab goes to its count, 20 is typed and Enter: the line is calculated again (the
    examples' A20) and read back through the accessibility bus, its cell, its figures and the
    grand total."""
    a, a20 = EXAMPLES["A"], EXAMPLES["A20"]
    enter(window, a)
    xdotool("key", "F3")
    expect_soon(lambda: len(windows_named(QUOTE_WINDOW["title"])), 1, "F3 shows the quote window")
    xdotool("key", "F6")
    expect_soon(
        APP.focused_name, quote_spoken("teklifSatirlari"), "F6 gives the quote's table the focus"
    )
    # The cell's boxes are not on the accessibility bus (Qt keeps a table's editor out of its
    # cells' tree): the keys go in order, and the line taken is what is read back.
    xdotool("key", "Return", "Tab", "2", "0", "Return")
    expect_soon(
        quote_rows,
        ([line_of(a20, "Yuvarlak 10 mm")], [0]),
        "Enter takes the line, calculated again",
    )
    expect_soon(lambda: quote_table()[1][0][2], "1000 mm × 20 adet", "its cell shows the new count")
    weight, _, total, cost = a20.results
    expect_soon(quote_total, f"Genel toplam: {total} kg, Tutarı {cost}", "the grand total follows")
    expect_soon(
        APP.focused_name, quote_spoken("teklifSatirlari"), "the keyboard is back on the table"
    )


def f2s_text_pasted_back(window):
    """F2's text of two lines (A and D, with their grand total) on the clipboard, as a mail
    reply gives it back; Ctrl+V in the empty quote window brings both lines back, calculated
    again, and one box says how many came; read back through the accessibility bus."""
    xdotool("key", "F6")
    expect_soon(
        APP.focused_name, quote_spoken("teklifSatirlari"), "F6 opens the empty quote window"
    )
    put_on_clipboard(quote_of("A", "D"))
    xdotool("key", "ctrl+v")
    expect_soon(
        lambda: APP.alert_text() or "",
        lambda said: sentence("taken", lines=2) in said,
        "Ctrl+V takes the two lines and says so",
    )
    xdotool("key", "Return")
    expect_soon(lambda: APP.alert_text(), None, "Return closes the box")
    expect_soon(
        quote_rows,
        ([line_of(EXAMPLES["A"], "Yuvarlak 10 mm"), line_of(EXAMPLES["D"], "Kare 100 mm")], [0]),
        "both lines are in the quote, the first chosen",
    )
    expect_soon(quote_total, grand_total("A D"), "with their grand total")


def the_close_question(window):
    """F3 on a panel whose price is warned of adds nothing. Closing the window with a line no
    copy has taken asks first, and says how many lines: Return keeps the program (the safe
    answer is the default), "Kapat" ends it."""
    enter(window, EXAMPLES["A"])
    xdotool("key", "F3")
    expect_soon(APP.notice, lambda said: said and said.startswith("Teklife 1."), "A added")
    type_into(window, centre("fiyat1"), "1,2,3")
    xdotool("key", "F3")
    warned("Lütfen geçerli bir fiyat giriniz!", "fiyat1")
    asked = sentence("close question", lines=1)
    for answer, ends in ((["Return"], False), (["Tab", "space"], True)):
        close_window(window)
        expect_soon(
            lambda: APP.alert_text() or "", lambda said: asked in said, "closing asks first"
        )
        xdotool("key", *answer)
        if ends:
            expect_soon(
                lambda: APP.application() is None, True, "Kapat ends the program", seconds=30
            )
        else:
            expect_soon(lambda: APP.alert_text(), None, "Return answers Vazgeç: the box goes")
            expect_soon(APP.focused_name, spoken("fiyat1"), "the program stays, the focus too")


def the_keyboard_after_an_open_list(window):
    """Space opens stok1's list and F6 goes to the quote window: the list closes, and the
    quote's table has the keyboard. There Shift+Tab to its buttons, Ctrl+Up, Up, Ctrl+Up,
    Shift+Tab to the currency list and Space: its list opens. F6, then the quote window asked
    to close as a window manager asks: the open list closes first, and the keyboard is back in
    the main window, in stok1 where it was: Down in it chooses its next entry. (A list's
    entries keep their last focused state on the bus once their list has closed: the focus is
    read on the control it must be in.)"""
    grades = APP.find(spoken("stok1"))
    first = (atspi.selected_entries(grades) or [None])[0]
    xdotool("key", "space")
    expect_soon(lambda: list_open(grades), True, "Space opens stok1's list")
    xdotool("key", "F6")
    quote = window_named(QUOTE_WINDOW["title"])
    rows = APP.find(quote_spoken("teklifSatirlari"))
    expect_soon(lambda: atspi.focused(rows), True, "F6 gives the quote's table the focus")
    expect_soon(lambda: list_open(grades), False, "stok1's list is closed")
    xdotool("key", "shift+Tab", "ctrl+Up", "Up", "ctrl+Up", "shift+Tab")
    currency = APP.find(quote_spoken("paraBirimi"))
    expect_soon(lambda: atspi.focused(currency), True, "Shift+Tab reaches the currency")
    xdotool("key", "space")
    expect_soon(lambda: list_open(currency), True, "Space opens the currency's list")
    xdotool("key", "F6")
    close_window(quote)
    expect_soon(lambda: len(windows_named(QUOTE_WINDOW["title"])), 0, "the quote window is hidden")
    expect_soon(lambda: atspi.focused(grades), True, "the focus is back in stok1")
    expect_soon(
        lambda: "window 0x%x " % int(window) in keyboard_holder(),
        True,
        "X gives the keys to the main window",
    )
    grade = entries("stok1")
    xdotool("key", "Down")
    expect_soon(
        lambda: atspi.selected_entries(grades),
        grade[grade.index(first) + 1 :][:1] if first in grade else [],
        "Down in stok1 chooses its next entry",
    )


def panel_read(panel):
    """The panel's length, count and four results, as a screen reader reads them."""
    names = ["miktar%d" % panel, "adet%d" % panel] + [
        "sonuc%d_%d" % (panel, i) for i in (1, 2, 3, 4)
    ]
    return [APP.text_of(spoken(n)) for n in names]


def answer_shown():
    node = APP.find(weight_box_spoken("cevap"))
    return node.description if node is not None else None


def ask_from_weight(question, choose_count=False, answer=None):
    """F5 in the input with the focus: the box of the question's panel shows with the focus in
    its weight; the weight typed; what to find chosen by keys; the answer read, the question's
    or the one given (a text or a test of it). Returns the box's window, or None."""
    panel = question.example.panel
    xdotool("key", "F5")
    box = window_named(weight_box_title(panel))
    check(bool(box), "F5: the box %r shows" % weight_box_title(panel))
    if not box:
        return None
    xdotool("windowfocus", "--sync", box)
    expect_soon(APP.focused_name, weight_box_spoken("agirlik"), "the focus is in the weight")
    xdotool("type", "--delay", "20", question.wanted)
    if choose_count:
        xdotool("key", "Tab", "Down")  # to the choice, from the length to the count
        expect_soon(APP.focused_name, weight_box_spoken("adetBul"), "the count is chosen")
    expect_soon(answer_shown, answer or question.line, "%s: the answer as typed" % question.name)
    return box


def take_answer(question, expected, what, choose_count=False):
    """Asks the question from the input with the focus and takes its answer with Enter: the
    panel then reads as expected (its length, count and results), and the box is gone."""
    panel = question.example.panel
    if not ask_from_weight(question, choose_count):
        return
    xdotool("key", "Return")
    expect_soon(lambda: panel_read(panel), expected, what)
    expect_soon(lambda: windows_named(weight_box_title(panel)), [], "the box is gone")


def from_a_weight_by_f5(window):
    """Worked example A typed into panel 1: F5, 100 kg, the count of its 1000 mm chosen by
    keys, Enter: the count and the results in panel 1. Escape then changes nothing. The count
    back to 1, F5 again, 100 kg, the length: Enter writes it and calculates. Example B in
    panel 4, the length of its two pieces for 50 kg, in metres."""
    a_count, a_length, b_length = (FROM_WEIGHT[n] for n in ("A count", "A length", "B length"))
    a, b = EXAMPLES["A"], EXAMPLES["B"]
    enter(window, a)
    take_answer(
        a_count,
        [a.length, a_count.answer] + a_count.results,
        "Enter: the count written into adet1 and the panel calculated",
        choose_count=True,
    )

    def of_161(shown):
        return "× %s adet:" % a_count.answer in (shown or "")

    counted = panel_read(1)
    if ask_from_weight(a_length, answer=of_161):
        xdotool("key", "Escape")
        expect_soon(lambda: windows_named(weight_box_title(1)), [], "Escape: the box is gone")
        expect_soon(lambda: panel_read(1), counted, "Escape changes nothing", seconds=2)

    type_into(window, centre("adet1"), "1")
    take_answer(
        a_length,
        [a_length.answer, a.count] + a_length.results,
        "Enter: the length written into miktar1 and the panel calculated",
    )

    enter(window, b)
    before = panel_read(1)
    take_answer(
        b_length,
        [b_length.answer, b.count] + b_length.results,
        "Enter: the length of panel 4 written into miktar4, in metres",
    )
    expect_soon(lambda: panel_read(1), before, "panel 1 as it was", seconds=0)


SCENARIOS = [
    the_focus_starts_in_the_first_list,
    nothing_to_quote,
    keys_reach_the_boxes,
    example_d_by_f1,
    warning,
    boy_by_keyboard,
    clients_write_only_inputs,
    a_list_to_a_screen_reader,
    the_site_opens_once,
    the_quote_by_f2,
    a_grade_stays_text_in_any_locale,
    the_quote_of_many_lines,
    a_count_changed_in_its_cell,
    f2s_text_pasted_back,
    the_close_question,
    the_keyboard_after_an_open_list,
    from_a_weight_by_f5,
]


def main():
    scenarios = chosen(SCENARIOS)
    require_virtual_screen()
    for scenario in scenarios:
        print("-- " + scenario.__name__, flush=True)
        folder = os.path.join(OUT, scenario.__name__)
        os.makedirs(folder, exist_ok=True)
        scenario(fresh_program(APP, folder, BROWSER.environment()))
        stop_started()
        # The next program must not find this one's controls on the bus.
        first_value(lambda: APP.application() is None, 10)


run(
    main,
    {
        "xdotool": "xdotool",
        "import": "imagemagick",
        "xclip": "xclip",
        "soffice": "libreoffice-calc",
    },
)
