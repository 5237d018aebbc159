#!/usr/bin/python3
"""The printed offer through the real path: the built program on a virtual X server, real keys;
the quote built by F3, the offer's fields typed in the quote window, the offer saved with
Ctrl+S through the real file dialog and printed with Ctrl+P through Qt's preview and print
dialog to a CUPS server the test starts (print_queue.py: its own cupsd, a capture queue that
keeps the PDF the program sent); both PDFs read back with pdftotext, pdfinfo and pdffonts and
compared with what the window shows and with the hand-typed offers of worked_examples.ini.
    scripts/virtual_screen dbus-run-session -- e2e_offer.py OUTPUT_FOLDER [SCENARIO...]
Each scenario's PDFs and what the program printed are left in OUTPUT_FOLDER/<scenario>/.
"""

import os
import re
import shutil
import subprocess

import pyatspi

import atspi
from desk import enter
from examples import EXAMPLES, Example, largest_lines, sentence
from harness import check, chosen, expect_soon, first_value, output_folder, run, stop_started
from offer_pdf import (
    attached_file,
    check_figures_whole,
    check_pages,
    check_pdf_form,
    check_rows_as_shown,
    check_totals,
    flat,
    pdf_text,
)
from print_queue import QUEUE, PrintServer
from scenarios import fresh_program
from window import PROGRAM, centre, entries, quote_spoken
from x_screen import (
    click,
    require_virtual_screen,
    type_into,
    use_keyboard_layout,
    warning_box,
    window_named,
    xdotool,
)

OUT = output_folder()
APP = atspi.Program(PROGRAM["name"])
SAVE_DIALOG = "Teklifi PDF olarak kaydet"
OPEN_DIALOG = "Kaydedilmiş teklifi aç"
# Between them every Turkish letter, capital and small.
CUSTOMER = "Işık Döküm Çelik İnşaat Ticaret Ltd. Şti."
NOTE = "Nakliye alıcıya aittir; ödeme peşin, çekle. Teslim öğleden önce; ÜRÜN ÖLÇÜSÜ DEĞİŞMEZ."


def add(window, name):
    """A worked example typed into its panel with real keys and added to the quote by F3."""
    enter(window, EXAMPLES[name])
    xdotool("key", "F3")


def quote_rows():
    node = APP.find(quote_spoken("teklifSatirlari"))
    t = atspi.table(node)
    return t[1] if t else None


def rows_once(count, seconds=30):
    """The quote window's rows once the quote has that many lines, each a list of its cells."""
    expect_soon(
        lambda: len(quote_rows() or []), count, "%d lines in the quote" % count, seconds=seconds
    )
    return quote_rows()


def has_focus(name):
    return lambda: atspi.focused(APP.find(quote_spoken(name)))


def type_terms(customer, rate=None):
    """The offer's fields in the quote window, reached by F6 and their labels' keys."""
    xdotool("key", "F6")
    expect_soon(has_focus("teklifSatirlari"), True, "F6: the quote window's table")
    xdotool("key", "alt+s")
    expect_soon(has_focus("musteri"), True, "Alt+S: the customer's field")
    xdotool("type", "--delay", "30", customer)
    if rate is not None:
        xdotool("key", "alt+k")
        expect_soon(has_focus("kdvOrani"), True, "Alt+K: the KDV rate's field")
        xdotool("key", "End", "shift+Home")
        xdotool("type", "--delay", "30", rate)
    xdotool("key", "alt+n")
    expect_soon(has_focus("not"), True, "Alt+N: the note's field")
    xdotool("type", "--delay", "30", NOTE)


def answer_the_save_dialog(path):
    """Ctrl+S, the path typed in the file dialog's name box, Return; whether the dialog
    opened and closed."""
    return answer_the_file_dialog("ctrl+s", SAVE_DIALOG, path)


def answer_the_file_dialog(key, title, path):
    """The key, the path typed in the name box of the file dialog it opens, Return; whether
    the dialog opened and closed."""
    xdotool("key", key)
    dialog = window_named(title, 30)
    if not check(dialog, "%s opens the file dialog" % key):
        return False
    xdotool("windowfocus", "--sync", dialog)
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "20", path)
    expect_soon(focused_text, path, "the dialog's name box holds the path typed")
    xdotool("key", "Return")
    return check(first_value(lambda: not window_named(title, 0), 20), "Return closes the dialog")


def focused_text():
    """The text of the program's box that has the keyboard (None while no box has it)."""
    app = APP.application()
    for node in atspi.descendants(app) if app is not None else []:
        if node.getState().contains(pyatspi.STATE_FOCUSED) and node.getRole() == pyatspi.ROLE_TEXT:
            return node.queryText().getText(0, -1)
    return None


def save_through_the_dialog(path):
    """The offer saved through the file dialog; the saved file's path."""
    if not answer_the_save_dialog(path):
        return None
    return path if first_value(lambda: os.path.exists(path), 20) else None


def check_offer_of_a_d_b(path, rows, what):
    """The one-page offer of A, D and B on the terms typed: A4, its fonts embedded, the head,
    every row as the window shows it, the totals and words as typed by hand."""
    check_pdf_form(path, what)
    text = pdf_text(path)
    body = flat(text)
    for part in ["FİYAT TEKLİFİ", "Sayın " + CUSTOMER, "Not: " + NOTE, "Sayfa 1 / 1"]:
        check(part in body, "%s: %s" % (what, part))
    check_rows_as_shown(text, rows, what)
    check_totals(text, "offer A D B", what)


def saved_offer_of_a_d_b(window, folder):
    """A, D and B by F3, the customer and note typed, Ctrl+S through the real file dialog;
    the saved file's path (None where it was not saved) and the rows the window showed."""
    for name in ("A", "D", "B"):
        add(window, name)
    rows = rows_once(3)
    type_terms(CUSTOMER)
    path = save_through_the_dialog(os.path.join(folder, "teklif.pdf"))
    return (path if check(path, "the offer is saved where the dialog was told") else None), rows


def the_offer_saved_through_the_file_dialog(window, folder):
    """A, D and B by F3, the customer and note typed, Ctrl+S through the real file dialog:
    the PDF A4 with its fonts embedded, every figure as the window shows it, the terms, the
    totals and the words as typed by hand."""
    path, rows = saved_offer_of_a_d_b(window, folder)
    if not path:
        return
    expect_soon(
        APP.notice,
        sentence("offer saved", path=path),
        "the sign names the file saved",
    )
    check_offer_of_a_d_b(path, rows, "saved")
    # The quote rides inside the PDF, for the offer to be opened again.
    quote = attached_file(path, "teklif.xml")
    if check(quote is not None, "the saved PDF carries teklif.xml"):
        xml = quote.decode("utf-8")
        check("<cbc:CustomizationID>urn:agirlik:teklif:1<" in xml, "the file names its format")
        check(CUSTOMER in xml, "the file holds the customer typed")
        check(xml.count("<cac:QuotationLine>") == 3, "the file holds the three lines")


def an_offer_opened_again(window, folder):
    """A, D and B by F3 and the terms typed, saved; the program ended and started again;
    Ctrl+O through the real file dialog brings every line, figure and term back (read through
    the accessibility bus); a count changed in its cell, saved again: the new PDF has a number
    of its own and names the offer it revises."""
    first, rows = saved_offer_of_a_d_b(window, folder)
    if not first:
        return
    number = re.search(r"Teklif No: (\d{8}-\d{6})", flat(pdf_text(first)))
    if not check(number, "the first offer's number is printed"):
        return
    stop_started()
    first_value(lambda: APP.application() is None, 10)
    fresh_program(APP, folder)
    if not answer_the_file_dialog("ctrl+o", OPEN_DIALOG, first):
        return
    expect_soon(
        lambda: APP.alert_text() or "",
        lambda said: sentence("taken", lines=3) in said,
        "Ctrl+O brings the three lines back and says so",
    )
    xdotool("key", "Return")
    expect_soon(lambda: APP.alert_text(), None, "Return closes the box")
    expect_soon(quote_rows, rows, "every line and figure is back, as the window showed them")
    for key, name, text in (("alt+s", "musteri", CUSTOMER), ("alt+n", "not", NOTE)):
        xdotool("key", key)
        expect_soon(has_focus(name), True, "%s: the field %s" % (key, name))
        expect_soon(focused_text, text, "the field %s holds what was typed" % name)

    # The first line's count changed in its cell: Enter opens it on the length, Tab goes on.
    xdotool("key", "F6", "F6")
    expect_soon(has_focus("teklifSatirlari"), True, "the quote's table has the keyboard")
    xdotool("key", "ctrl+Home", "Return", "Tab", "2", "0", "Return")
    expect_soon(lambda: (quote_rows() or [[""] * 3])[0][2], "1000 mm × 20 adet", "the new count")
    second = save_through_the_dialog(os.path.join(folder, "revizyon.pdf"))
    if not check(second, "the revised offer is saved"):
        return
    text = flat(pdf_text(second))
    check(
        "%s sayılı teklifin revizyonudur" % number.group(1) in text,
        "the revised offer names the offer it revises",
    )
    again = re.search(r"Teklif No: (\d{8}-\d{6})", text)
    check(again and again.group(1) != number.group(1), "the revised offer has a number of its own")
    check("1000 mm × 20 adet" in text, "the revised offer holds the changed count")


def a_line_without_a_price(window, folder):
    """A, C (whole bars, no price) and D: the weight total only, line 2 named as having no
    price."""
    add(window, "A")
    # Panel 1 again, for C: whole bars of another size, its price taken out.
    c = EXAMPLES["C"]
    type_into(window, centre("d1"), c.size)
    type_into(window, centre("miktar1"), c.length)
    xdotool("key", "Tab", *["Down"] * entries("birim1").index(c.unit))
    click(window, *centre("fiyat1"))
    xdotool("key", "End", "shift+Home", "BackSpace", "F3")
    add(window, "D")
    rows = rows_once(3)
    type_terms(CUSTOMER)
    path = save_through_the_dialog(os.path.join(folder, "fiyatsiz.pdf"))
    if not check(path, "the offer is saved"):
        return
    text = pdf_text(path)
    check_rows_as_shown(text, rows, "no price")
    check_totals(text, "offer A C D", "no price")


def warned(text, naming):
    """The warning box shows, its text is read out, and Return closes it."""
    box = warning_box()
    check(bool(box), "the warning box titled Hata shows")
    expect_soon(
        lambda: APP.alert_text() or "",
        lambda said: text in said,
        "the warning names %s and is read out" % naming,
    )
    if box:
        xdotool("windowfocus", "--sync", box)
        xdotool("key", "Return")
    expect_soon(lambda: bool(warning_box(0)), False, "Return closes the warning")


def a_folder_it_cannot_write(window, folder):
    """A's line and the customer, saved through the real dialog into a folder no one can
    write to (/sys, closed to root too): the warning names the file and is read out, Return
    closes it, the keyboard is back in the quote window; the quote and the customer are as
    they were, and the next save, to a folder that can be written, holds both."""
    add(window, "A")
    rows = rows_once(1)
    type_terms(CUSTOMER)
    unwritable = "/sys/teklif.pdf"
    if not answer_the_save_dialog(unwritable):
        return
    # What the system says after the file's name is the system's own.
    written = sentence("file not written", path=unwritable, why="")
    warned(written, "the file")
    expect_soon(has_focus("not"), True, "the keyboard is back in the note's field")
    check(not os.path.exists(unwritable), "nothing is written")
    check(quote_rows() == rows, "the quote is as it was")
    check(APP.text_of(quote_spoken("musteri")) == CUSTOMER, "the customer is as typed")
    path = save_through_the_dialog(os.path.join(folder, "teklif.pdf"))
    if not check(path, "the next save writes the file"):
        return
    text = pdf_text(path)
    check("Sayın " + CUSTOMER in flat(text), "the saved offer has the customer typed before")
    check_rows_as_shown(text, rows, "saved after the warning")


PREVIEW = "Yazdırma Önizlemesi"  # the start of the preview's title, Qt's own Turkish
PRINT_DIALOG = "Yazdır"


def press_button(name):
    """A button of the program found on the accessibility bus, clicked with the real mouse
    (its action over the bus would wait for the dialog it opens to close)."""
    node = first_value(lambda: _button(name), 20)
    if node is None:
        return False
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2), "click", "1")
    return True


def _button(name):
    app = APP.application()
    if app is None:
        return None
    for node in atspi.descendants(app):
        if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == name:
            if node.getState().contains(pyatspi.STATE_SHOWING):
                return node
    return None


def send_to_the_printer():
    """Ctrl+P, the preview's "Yazdır", the print dialog's default printer (the capture queue)
    by Return; whether each opened."""
    xdotool("key", "ctrl+p")
    found = first_value(lambda: _window_starting(PREVIEW), 30)
    if not check(found, "Ctrl+P opens Qt's print preview, titled in Turkish"):
        return False
    if not check(press_button("Yazdır"), "the preview has its Yazdır button"):
        return False
    dialog = window_named(PRINT_DIALOG, 30)
    if not check(dialog, "Yazdır opens the print dialog"):
        return False
    xdotool("windowfocus", "--sync", dialog)
    xdotool("key", "Return")
    return True


def print_through_the_preview(server, folder):
    """The offer printed through the preview and the print dialog; the PDF the queue kept,
    copied into the folder."""
    if not send_to_the_printer():
        return None
    captured = server.captured_job(60)
    if not check(captured, "the capture queue got the job (%s)" % server.jobs_done()):
        return None
    kept = os.path.join(folder, "yazdirilan.pdf")
    shutil.copyfile(captured, kept)
    return kept


def _window_starting(title):
    out = subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^" + re.escape(title)],
        capture_output=True,
        text=True,
    ).stdout.split()
    return out[0] if out else None


def the_offer_printed_through_cups(window, folder, server):
    """A, D and B, printed through the preview and the print dialog to the test's CUPS: what
    the queue kept is the offer, A4, its fonts embedded, every figure as the window shows it."""
    for name in ("A", "D", "B"):
        add(window, name)
    rows = rows_once(3)
    type_terms(CUSTOMER)
    printed = print_through_the_preview(server, folder)
    if not printed:
        return
    check_offer_of_a_d_b(printed, rows, "printed")


def a_printer_that_cannot_start(window, folder, server):
    """A's line printed through the preview and the print dialog while the print job cannot
    begin (its spool file has nowhere to go, as on a full disk): the warning names the printer
    and is read out, nothing reaches the queue, and the quote is as it was."""
    add(window, "A")
    rows = rows_once(1)
    asked_from = APP.focused_name()
    if not send_to_the_printer():
        return
    warned(
        sentence("printer not started", printer=QUEUE),
        "the printer",
    )
    expect_soon(lambda: bool(_window_starting(PREVIEW)), False, "the preview closes")
    expect_soon(APP.focused_name, asked_from, "the keyboard is back where Ctrl+P was pressed")
    check(server.captured_job(2) is None, "nothing reaches the queue: %s" % server.jobs_done())
    check(quote_rows() == rows, "the quote is as it was")


def two_hundred_lines(window, folder, server):
    """200 lines (A's bar at 200 prices, each typed into the price box after F3 keeps the
    focus there, and added by F3), saved and printed: on every page of both
    the head row and "Sayfa k / N"; every row whole on one line of one page, in order; both
    break their pages at the same rows."""
    add(window, "A")
    for price in range(2, 201):
        xdotool("key", "--delay", "5", "End", "shift+Home")
        xdotool("type", "--delay", "5", str(price))
        xdotool("key", "F3")
    rows_once(200, seconds=60)
    saved = save_through_the_dialog(os.path.join(folder, "uzun.pdf"))
    printed = print_through_the_preview(server, folder)
    if not check(saved and printed, "the 200-line offer saved and printed"):
        return
    breaks = {}
    for what, path in (("saved", saved), ("printed", printed)):
        breaks[what] = check_pages(path, what, 200)
        check(len(breaks[what]) > 3, "%s: %d pages" % (what, len(breaks[what])))
    check(breaks["saved"] == breaks["printed"], "saved and printed break alike: %s" % breaks)


def largest_line(panel, size, thickness, length, count, price):
    """A line of the largest figures as a worked example to type, with the longest grade."""
    grade = max(entries("stok%d" % panel), key=len)
    return Example(
        "largest %d" % panel, panel, grade, "M", size, thickness, length, count, price, [], "", ""
    )


def the_largest_figures_whole(window, folder, server):
    """A line of the largest figures from each panel, typed by keys and added by F3, saved
    and printed: in both PDFs every figure the window shows is one whole word, and every word
    is inside the margins of a portrait A4 page."""
    for panel, line in largest_lines().items():
        enter(window, largest_line(panel, *line))
        xdotool("key", "F3")
    rows = rows_once(4)
    check(
        any("996.951.545.272.499,875" in row for row in rows),
        "the largest total is in the quote: %r" % rows,
    )
    saved = save_through_the_dialog(os.path.join(folder, "en-buyuk.pdf"))
    printed = print_through_the_preview(server, folder)
    if not check(saved and printed, "the offer of the largest figures saved and printed"):
        return
    for what, path in (("saved", saved), ("printed", printed)):
        check_pdf_form(path, what)
        check_figures_whole(path, rows, what)


SCENARIOS = [
    the_offer_saved_through_the_file_dialog,
    a_line_without_a_price,
    a_folder_it_cannot_write,
    the_offer_printed_through_cups,
    a_printer_that_cannot_start,
    two_hundred_lines,
    the_largest_figures_whole,
    an_offer_opened_again,
]
PRINTING = {
    the_offer_printed_through_cups,
    a_printer_that_cannot_start,
    two_hundred_lines,
    the_largest_figures_whole,
}
# A print job's spool file goes to the temporary folder: one that cannot be written to keeps
# the job from beginning.
ENVIRONMENT = {a_printer_that_cannot_start: {"TMPDIR": "/sys"}}


def main():
    scenarios = chosen(SCENARIOS)
    require_virtual_screen()
    # The customer and the note are typed in Turkish.
    use_keyboard_layout("tr")
    for scenario in scenarios:
        print("-- " + scenario.__name__, flush=True)
        folder = os.path.abspath(os.path.join(OUT, scenario.__name__))
        os.makedirs(folder, exist_ok=True)
        for old in os.listdir(folder):
            if old.endswith(".pdf"):
                os.remove(os.path.join(folder, old))
        if scenario in PRINTING:
            server = PrintServer()
            try:
                environment = dict(server.environment, **ENVIRONMENT.get(scenario, {}))
                scenario(fresh_program(APP, folder, environment), folder, server)
            finally:
                stop_started()
                shutil.rmtree(server.folder, ignore_errors=True)
        else:
            scenario(fresh_program(APP, folder), folder)
        stop_started()
        first_value(lambda: APP.application() is None, 10)


run(
    main,
    {
        "xdotool": "xdotool",
        "pdftotext": "poppler-utils",
        "pdfinfo": "poppler-utils",
        "pdffonts": "poppler-utils",
        "cupsd": "cups",
    },
)
