#!/usr/bin/python3
"""The quote pasted into a spreadsheet as a user pastes it: the built program on a virtual X
server, the worked examples A, D, E and B typed into the four panels with real keys and copied
with F2; then LibreOffice Calc on the same screen, in a Turkish, an English (USA) and a German
locale, and in Turkish with "Use English (USA) locale for numbers" ticked: Ctrl+V, the import
question answered with its default, the sheet saved and read back cell by cell. In every one,
each number cell holds the window's value and shows every digit of it, and each word cell is
text (the grade "1.2080" too). With "Use English (USA) locale for numbers" ticked, LibreOffice
reads every one-paragraph text that an English reading takes for a number as one and writes it
back in the user's signs, even in a cell marked as text: the grade arrives as "1,208" (the
README says so); every figure stays right.

One scenario: the examples are typed and copied once, and the one clipboard is pasted in each
setting. Run as CTest does:
    scripts/virtual_screen dbus-run-session -- e2e_spreadsheet.py OUTPUT_FOLDER [SCENARIO...]
What Calc saved is left in OUTPUT_FOLDER (pasted-<locale>.fods), with its log.
"""

from desk import type_examples
from examples import EXAMPLES
from spreadsheet import Calc
from window import FILES, TITLE
from harness import check, output_folder, run
from x_screen import require_virtual_screen, start_program, xdotool

OUT = output_folder()

# Into panels 1 to 4 in the window's order, which is the quote's.
PASTED = [EXAMPLES[name] for name in ("A", "D", "E", "B")]
GRAND_TOTAL = ("39.281,166", "59.759,16")  # worked_examples.ini: "A D E B"
BLADE = "27 x 0.9 mm"

# What a locale writes for a decimal sign and a group separator, to read what Calc shows.
SIGNS = {"tr_TR": (",", "."), "de_DE": (",", "."), "en_US": (".", ",")}


def value_of(text):
    """A Turkish number text of the window as a number: "39.250,243" -> 39250.243."""
    return float(text.replace(".", "").replace(",", ".")) if text else None


def number(text):
    return ("float", value_of(text)) if text else None


# The grade as LibreOffice rewrites it in Turkish with English numbers ticked: read as 1.208,
# written with the Turkish decimal sign.
REWRITTEN_GRADE = {"1.2080": "1,208"}


def expected_rows(english_numbers=False):
    """The table's rows below its head as a spreadsheet must hold them, from the worked
    examples: a word cell as ("text", word), a number cell as ("float", value)."""
    rows = []
    for e in PASTED:
        grade = REWRITTEN_GRADE.get(e.grade, e.grade) if english_numbers else e.grade
        whole_bars = e.unit == "BOY"
        rows.append(
            [
                ("text", e.quote_line.split()[0]),  # the shape's word starts its line
                number(e.size),
                number(e.thickness),
                ("text", grade),
                number(e.length),
                ("text", e.unit.lower()),
                number(e.count),
                None if whole_bars else ("text", BLADE),
                *[number(r) for r in e.results[:3]],
                number(e.price),
                number(e.results[3]),
            ]
        )
    rows.append(
        [("text", "Genel toplam")]
        + [None] * 9
        + [number(GRAND_TOTAL[0]), None, number(GRAND_TOTAL[1])]
    )
    return rows


def read_as_shown(text, locale):
    """What Calc shows for a number, read in the locale's signs: "39.250,243" in Turkish."""
    decimal, group = SIGNS[locale]
    try:
        return float(text.replace(group, "").replace(decimal, "."))
    except ValueError:
        return None


def judge(calc, locale, english_numbers, pasted):
    """Every cell as the table means it, and every number shown with all its digits: what Calc
    shows reads back, in the locale's signs, as the value the window shows."""
    values = [[cell[:2] if cell else None for cell in row] for row in pasted[1:]]
    want = expected_rows(english_numbers)
    for got, wanted, example in zip(values, want, PASTED + [None]):
        what = "example %s" % example.name if example else "the grand total"
        check(got == wanted, "%s: %s pastes as %s: %s" % (calc.name, what, wanted, got))
    check(len(values) == len(want), "%s: %d rows below the head" % (calc.name, len(values)))
    hidden = [
        cell
        for row in pasted[1:]
        for cell in row
        if cell and cell[0] == "float" and read_as_shown(cell[2], locale) != cell[1]
    ]
    check(not hidden, "%s: every number shows all its digits: %s" % (calc.name, hidden))
    costs = [row[12] for row in pasted[1:] if len(row) > 12 and row[12]]
    decimal = SIGNS[locale][0]
    check(
        costs and all(c[0] == "float" and c[2][-3:-2] == decimal for c in costs),
        "%s: the costs show two decimals: %s" % (calc.name, costs),
    )
    head = pasted[0] if pasted else []
    check(
        head[:1] == [("text", "Şekil")] and len(head) == 13,
        "%s: the head row, in words: %s" % (calc.name, head),
    )


def pasted_in_each_setting():
    require_virtual_screen()
    window = start_program(FILES["program"], TITLE, OUT)
    type_examples(window, PASTED)
    xdotool("key", "F2")  # the program now holds the quote on the clipboard
    for locale, english_numbers in (
        ("tr_TR", False),
        ("en_US", False),
        ("de_DE", False),
        ("tr_TR", True),
    ):
        calc = Calc(OUT, locale, english_numbers)
        try:
            calc.paste()
            judge(calc, locale, english_numbers, calc.saved_rows())
        finally:
            calc.close()


SCENARIOS = [pasted_in_each_setting]


run(
    SCENARIOS,
    {
        "xdotool": "xdotool",
        "xclip": "xclip",
        "soffice": "libreoffice-calc",
    },
    accessibility=False,
)
