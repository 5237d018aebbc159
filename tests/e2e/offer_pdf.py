"""The offer's PDF as any reader of it finds it: its text through poppler's pdftotext (page by
page), its pages and size through pdfinfo, its fonts through pdffonts; and the checks the
end-to-end tests make of it against the hand-typed offers of worked_examples.ini."""

import re
import subprocess

from examples import section
from harness import check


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
        check(
            re.search(r"Fiyatı olmayan satırl?a?r?: %s\." % re.escape(s["no price"]), body),
            "%s: the lines without a price named (%s)" % (what, s["no price"]),
        )
