"""The offer's PDF as any reader of it finds it: its text through poppler's pdftotext (page by
page), its pages and size through pdfinfo, its fonts through pdffonts; a printer's PostScript
made a PDF by Ghostscript to be read the same way; and the checks the end-to-end tests make of
it against the hand-typed offers of worked_examples.ini."""

import html
import os
import re
import subprocess
import tempfile

from examples import section, sentence
from harness import check


# The head row's words as a reader of the PDF finds them (a head may wrap in its cell, at its
# spaces).
HEADS = sentence("offer heads", currency="TL").replace(" | ", " ").split()


def pdf_of_postscript(postscript, pdf):
    """The PDF Ghostscript makes of a PostScript job (a printer's own interpreter reads it the
    same way); None where it makes none."""
    made = subprocess.run(
        [
            "gs",
            "-q",
            "-dSAFER",
            "-dBATCH",
            "-dNOPAUSE",
            "-sDEVICE=pdfwrite",
            "-sOutputFile=" + pdf,
            postscript,
        ],
        capture_output=True,
        text=True,
        timeout=120,
    )
    return pdf if made.returncode == 0 and pdf_pages(pdf) else None


def pdf_text(path, page=None):
    pages = ["-f", str(page), "-l", str(page)] if page else []
    out = subprocess.run(
        ["pdftotext", "-layout", *pages, path, "-"], capture_output=True, text=True, timeout=60
    ).stdout
    # Qt writes the "fi" ligature into the PDF's text ("kg ﬁyatı"): spelt out.
    return out.replace("\ufb01", "fi")


def flat(text):
    return " ".join(text.split())


def pdf_pages(path):
    info = subprocess.run(["pdfinfo", path], capture_output=True, text=True, timeout=60).stdout
    found = re.search(r"^Pages:\s+(\d+)$", info, re.M)
    return int(found.group(1)) if found else 0


def attached_file(path, name):
    """The bytes of the file of that name that the PDF carries, as poppler's pdfdetach finds
    and saves it; None when it carries none of that name."""
    listing = subprocess.run(
        ["pdfdetach", "-list", "-enc", "UTF-8", path], capture_output=True, text=True, timeout=60
    ).stdout
    found = re.search(r"^(\d+): %s$" % re.escape(name), listing, re.M)
    if not found:
        return None
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "file")
        subprocess.run(
            ["pdfdetach", "-save", found.group(1), "-o", out, path], check=True, timeout=60
        )
        with open(out, "rb") as file:
            return file.read()


def check_pdf_form(path, what):
    """A4, every font embedded, as pdfinfo and pdffonts say."""
    info = subprocess.run(["pdfinfo", path], capture_output=True, text=True, timeout=60).stdout
    check(
        re.search(r"^Page size:.*\(A4\)$", info, re.M), "%s: A4 (%s)" % (what, info.strip()[-200:])
    )
    fonts = subprocess.run(["pdffonts", path], capture_output=True, text=True, timeout=60)
    lines = fonts.stdout.splitlines()[2:]
    check(
        lines and all(re.search(r"\s+yes\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+$", f) for f in lines),
        "%s: every font embedded: %r" % (what, lines),
    )


def pdf_words(path):
    """Every word of the PDF as a reader finds it: (page from 1, word, its box in points from
    the page's top left corner (left, top, right, bottom), the page's width and height)."""
    out = subprocess.run(
        ["pdftotext", "-bbox", path, "-"], capture_output=True, text=True, timeout=60
    ).stdout
    found = []
    page, size = 0, (0.0, 0.0)
    for m in re.finditer(
        r'<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" '
        r'xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>',
        out,
    ):
        if m.group(1):
            page, size = page + 1, (float(m.group(1)), float(m.group(2)))
            continue
        word = html.unescape(m.group(7)).replace("\ufb01", "fi")
        found.append((page, word, tuple(float(m.group(i)) for i in range(3, 7)), size))
    return found


MARGIN = 15 / 25.4 * 72  # 15 mm in points


def check_figures_whole(path, rows, what):
    """Each figure of the quote window's rows, and each word of its length and count, one word
    of the PDF, whole; every word of the PDF inside the margins of a portrait A4 page."""
    words = pdf_words(path)
    if not check(words, "%s: the PDF has words" % what):
        return
    outside = [
        (page, word, box)
        for page, word, box, (width, height) in words
        if not (width < height and abs(width - 595.3) < 1)
        or box[0] < MARGIN - 0.5
        or box[1] < MARGIN - 0.5
        or box[2] > width - MARGIN + 0.5
        or box[3] > height - MARGIN + 0.5
    ]
    check(not outside, "%s: every word inside a portrait A4 page's margins: %r" % (what, outside))
    found = {word for _, word, _, _ in words}
    # The window's columns: shape and size, grade, length × count, blade, the four figures.
    wanted = [part for row in rows for cell in [row[2]] + row[4:] for part in cell.split()]
    broken = [part for part in wanted if part not in found]
    check(not broken, "%s: every figure one whole word of the PDF: %r" % (what, broken))


def check_totals(text, offer, what):
    s = section(offer)
    body = flat(text)
    for label, key in [
        ("Toplam ağırlık", "weight"),
        ("Ara toplam", "subtotal"),
        ("KDV (%%%s)" % s["kdv rate"], "kdv"),
        ("Genel toplam (KDV dahil)", "grand total"),
    ]:
        if key in s:
            check("%s %s" % (label, s[key]) in body, "%s: %s %s" % (what, label, s[key]))
    if "in words" in s:
        check("Yalnız: " + s["in words"] in body, "%s: Yalnız: %s" % (what, s["in words"]))
    if "no price" in s:
        check("Ara toplam" not in body and "Yalnız" not in body, "%s: no money totals" % what)
        named = sentence("no prices" if "," in s["no price"] else "no price", lines=s["no price"])
        check(named in body, "%s: the lines without a price named: %s" % (what, named))


def rows_by_page(path):
    """Each page's text and the numbers of the rows on it, from the PDF."""
    pages = []
    for page in range(1, pdf_pages(path) + 1):
        text = pdf_text(path, page)
        numbers = [int(m) for m in re.findall(r"^\s*(\d+)\s+Yuvarlak ", text, re.M)]
        pages.append((text, numbers))
    return pages


def check_pages(path, what, lines):
    """An offer of A's bar at `lines` prices, page by page: on every page the head row and
    "Sayfa k / N" at its foot; every row whole on one line of one page, rows 1 to `lines` in
    order. Returns the first row of each page."""
    pages = rows_by_page(path)
    for number, (text, rows) in enumerate(pages, 1):
        body = flat(text)
        check(
            all(word in body for word in HEADS),
            "%s: page %d has the head row" % (what, number),
        )
        check(
            body.endswith("Sayfa %d / %d" % (number, len(pages))),
            "%s: page %d ends with Sayfa %d / %d" % (what, number, number, len(pages)),
        )
    numbers = [n for _, rows in pages for n in rows]
    check(
        numbers == list(range(1, lines + 1)),
        "%s: rows 1 to %d in order, each once" % (what, lines),
    )
    whole = [
        line
        for text, _ in pages
        for line in map(flat, text.splitlines())
        if re.match(
            r"^\d+ Yuvarlak 10 mm, Demir Alaşımları 1000 mm × 1 adet 27 x 0.9 mm "
            r"0,617 0,001 0,617 \d+ [\d.,]+$",
            line,
        )
    ]
    check(len(whole) == lines, "%s: every row whole on its line (%d)" % (what, len(whole)))
    return [rows[0] for _, rows in pages if rows]


def check_rows_as_shown(text, rows, what):
    """Each row of the quote window's table, every cell as the window shows it, on one line of
    the PDF with its number, in order."""
    lines = [flat(line) for line in text.splitlines()]
    for number, row in enumerate(rows, 1):
        wanted = " ".join([str(number)] + [cell for cell in row if cell])
        # The PDF's bar cell joins the shape and size and the grade with a comma.
        wanted = wanted.replace(row[0] + " " + row[1], row[0] + ", " + row[1], 1)
        found = [line for line in lines if line.startswith(str(number) + " ")]
        check(
            any(_cells_in_order(line, wanted) for line in found),
            "%s: line %d as the window shows it: %r in %r" % (what, number, wanted, found),
        )


def _cells_in_order(line, wanted):
    # The PDF has the price per kilogram between Toplam and Tutarı, which the window's table
    # does not show: every shown cell must come in order, other texts may stand between.
    at = 0
    for word in wanted.split():
        at = line.find(word, at)
        if at < 0:
            return False
        at += len(word)
    return True
