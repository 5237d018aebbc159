"""The window as a user at the desk meets it on a real X server: the worked examples typed into
its boxes, and what a user copies from a box through the clipboard."""

import subprocess

from examples import EXAMPLES, sentence
from window import centre, entries
from harness import check, first_value, soon
from x_screen import click, clipboard_owner, type_into, xdotool

# The centres of the size boxes, where the window puts them.
D = {n: centre("d%d" % n) for n in (1, 2, 3, 4)}
D5 = centre("d5")

# The worked examples the end-to-end tests type, in the order they type them into their panels.
TYPED = [EXAMPLES[name] for name in ("A", "D", "B")]
NOTHING_TO_QUOTE = sentence("nothing to copy")


def steps(example):
    """What a user types for a worked example into its panel's start state, in order: a box's
    centre and its text, or "grade" or "unit" and how many entries down its list it is (chosen
    by keyboard: the grade from the size box, the unit from the length box). The count box
    starts at 1, and takes no count with BOY."""
    n = example.panel
    done = []
    down = entries("stok%d" % n).index(example.grade)
    if down:
        done.append(("grade", down))
    done.append((centre("d%d" % n), example.size))
    if example.thickness:
        done.append((D5, example.thickness))
    done.append((centre("miktar%d" % n), example.length))
    down = entries("birim%d" % n).index(example.unit)
    if down:
        done.append(("unit", down))
    if example.price:
        done.append((centre("fiyat%d" % n), example.price))
    if example.count != "1" and example.unit != "BOY":
        done.append((centre("adet%d" % n), example.count))
    return done


def enter(window, example):
    """Types a worked example into its panel with real keys."""
    for where, what in steps(example):
        if where == "grade":
            click(window, *D[example.panel])
            xdotool("key", "shift+Tab", *["Down"] * what)  # from the size box to the grade list
        elif where == "unit":
            xdotool("key", "Tab", *["Down"] * what)  # from the length box to the unit list
        else:
            type_into(window, where, what)


def sonuc(panel):
    return [centre("sonuc%d_%d" % (panel, i)) for i in range(1, 5)]


def clipboard(target=None):
    """The clipboard's text, or its form of that target ("text/html"), as UTF-8; None when it
    has none."""
    extra = ["-t", target] if target else []
    result = subprocess.run(
        ["xclip", "-o", "-selection", "clipboard", *extra], capture_output=True, timeout=20
    )
    return result.stdout.decode("utf-8") if result.returncode == 0 else None


def put_on_clipboard(text=""):
    """Puts the text alone on the clipboard (an empty text by default), and returns once the X
    server has it. xclip leaves a child in the background to serve the text, and that child
    takes the clipboard only when it first speaks to the X server: under load that came after
    the key the test pressed next, and replaced the program's copy with the text (F2 read ""
    for half a minute). So this waits until another window owns the clipboard and it reads
    as the text."""
    before = clipboard_owner()
    subprocess.run(
        ["xclip", "-i", "-selection", "clipboard"],
        input=text.encode("utf-8"),
        check=True,
        timeout=20,
    )
    if not first_value(lambda: clipboard_owner() != before and clipboard() == text, 20):
        raise RuntimeError("xclip did not take the clipboard with %r" % text)


def copied_from(window, place):
    """What a user copies from a box: click, select its whole text, Ctrl+C."""
    put_on_clipboard()
    click(window, *place)
    xdotool("key", "End", "shift+Home", "ctrl+c")
    return first_value(clipboard)


def results(window, panel, expected):
    """The panel's four results as a user copies them, each once it is the one expected (or
    as it was when the time ran out)."""
    return [
        soon(lambda: copied_from(window, place), want)
        for place, want in zip(sonuc(panel), expected)
    ]


def type_example(window, example):
    """Types a worked example into its panel with real keys, calculates it by F1, and returns
    the four results as a user copies them."""
    enter(window, example)
    xdotool("key", "F1")
    return results(window, example.panel, example.results)


def type_examples(window, examples):
    """Types each worked example into its panel and checks the results it shows."""
    for example in examples:
        shown = type_example(window, example)
        check(
            shown == example.results,
            "example %s in panel %d by F1: %s"
            % (example.name, example.panel, " | ".join(map(str, shown))),
        )
