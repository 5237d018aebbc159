"""The worked examples of tests/worked_examples.ini, typed there by hand, as the end-to-end
tests use them.

    EXAMPLES["A"].results -> ["0,617", "0,001", "0,617", "617,00"]
    quote_of("A", "D") -> the quote's text: the lines of A and D and their grand total
    FROM_WEIGHT["A length"].answer -> "162198": a question from a weight (F5) and its answer
    sentence("lines copied", lines=3) -> "Teklifin 3 satırı kopyalandı."
"""

import collections
import configparser
import os

Example = collections.namedtuple(
    "Example", "name panel grade unit size thickness length count price results quote_line spoken"
)

_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "worked_examples.ini")
_INI = configparser.ConfigParser(interpolation=None, delimiters=("=",), comment_prefixes=("#",))
_INI.optionxform = str  # keys as written
with open(_FILE, encoding="utf-8") as _f:
    _INI.read_file(_f)


def _example(name):
    s = _INI[name]
    return Example(
        name,
        int(s["panel"]),
        s.get("grade", "Demir Alaşımları"),
        s["unit"],
        s["size"],
        s["thickness"],
        s["length"],
        s["count"],
        s["price"],
        [s["weight"], s["waste"], s["total"], s["cost"]],
        s["quote line"] + "\n",
        s["spoken"],
    )


# The examples A to E, and those changed in their line ("A20": A with 20 pieces).
EXAMPLES = {name: _example(name) for name in _INI.sections() if "panel" in _INI[name]}

FromWeight = collections.namedtuple(
    "FromWeight", "name example find wanted answer results left line problem"
)
_FROM_WEIGHT = "from weight "


def _from_weight(name):
    s = _INI[_FROM_WEIGHT + name]
    results = [s.get(k, "") for k in ("weight", "waste", "total", "cost")]
    return FromWeight(
        name,
        EXAMPLES[s["example"]],
        s["find"],
        s["wanted"],
        s.get("answer"),
        results,
        s.get("left", ""),
        s.get("line"),
        s.get("problem"),
    )


FROM_WEIGHT = {
    name[len(_FROM_WEIGHT) :]: _from_weight(name[len(_FROM_WEIGHT) :])
    for name in _INI.sections()
    if name.startswith(_FROM_WEIGHT)
}


def quote_of(*names, total=None):
    """The quote's text of the examples in that order; with two or more, their grand total
    below, as the file names it (total: its name for the same examples in another order)."""
    text = "".join(EXAMPLES[n].quote_line for n in names)
    if len(names) > 1:
        text += grand_total(total or " ".join(names)) + "\n"
    return text


def grand_total(names):
    """The grand total line of the examples named, "A D" ("Genel toplam: ...")."""
    return _INI["grand totals"][names]


def largest_lines():
    """The lines of the largest figures, one for each panel: {panel: (size, thickness, length,
    count, price)}."""
    return {
        int(panel): tuple(part.strip() for part in line.split(","))
        for panel, line in _INI["largest lines"].items()
    }


def section(name):
    """A section of the file by its name ("offer A D B"): its keys and values."""
    return dict(_INI[name])


def sentence(which, /, **values):
    """One of the quote's sentences, its {names} given their values."""
    return _INI["quote sentences"][which].format(**values)
