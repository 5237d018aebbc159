#!/usr/bin/python3
"""The README's table of the quote's keys against the quote window's table of actions, as the
build describes it (window.json): every action's key is in the README's table, bold, as Qt
writes it in any language ("Ctrl+Del"); every key the table gives the quote window is one of
its actions' (or the table's own Up and Down); and the window shows each key on its button and
says it in its description as it names it in Turkish ("Ctrl+Sil").

Run as CTest does:
    AGIRLIK_WINDOW=build/tests/window.json readme_keys.py README.md
"""

import re
import sys

from window import QUOTE_WINDOW

THE_TABLES_OWN = {"Up", "Down"}  # the table view's own keys, which choose a line


def key_rows(readme):
    """The README's table of the quote's keys: (its keys, where they act) for each row."""
    lines = readme.splitlines()
    start = lines.index("| key | where | what it does |")
    rows = []
    for line in lines[start + 2 :]:
        if not line.startswith("|"):
            break
        keys, where = line.split("|")[1:3]
        rows.append((re.findall(r"\*\*([^*]+)\*\*", keys), where.strip()))
    return rows


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        rows = key_rows(f.read())
    actions = QUOTE_WINDOW["actions"]
    named = {key for keys, _ in rows for key in keys}
    in_the_window = {key for keys, where in rows if where == "the quote window" for key in keys}
    buttons = {c["name"]: c["spoken"] for c in QUOTE_WINDOW["controls"] if c["kind"] == "button"}
    failed = []
    for action in actions:
        if action["key"] not in named:
            failed.append("the README names no key %s (%s)" % (action["key"], action["name"]))
        if action["button"] and not buttons.get(action["name"], "").endswith(
            "(%s)" % action["shown_key"]
        ):
            failed.append("the button %s shows no %s" % (action["name"], action["shown_key"]))
        if action["shown_key"] + " " not in QUOTE_WINDOW["description"]:
            failed.append("the description says no %s" % action["shown_key"])
    unknown = in_the_window - {a["key"] for a in actions} - THE_TABLES_OWN
    if unknown:
        failed.append("the README names keys the quote window has not: %s" % sorted(unknown))
    for failure in failed:
        print("FAIL: " + failure)
    print("%d actions, %d failures" % (len(actions), len(failed)))
    return 1 if failed else 0


sys.exit(main())
