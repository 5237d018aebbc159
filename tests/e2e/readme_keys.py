#!/usr/bin/python3
"""The README's table of keys against both windows' tables of actions, as the build describes
them (window.json): every key a window's table has is in the README's table, bold, as Qt
writes it in any language ("Ctrl+Del"), in rows that say where it acts as the tables have it
(a panel's inputs, the main window, the quote window, both); every key the README's table
names is one of the actions' of the windows its row names (or the quote table's own Up,
Down and Enter); and each window says every key of its table in its description as it names it in
Turkish ("Ctrl+Sil"), and the quote window shows each on its button.

Run as CTest does:
    AGIRLIK_WINDOW=build/tests/window.json readme_keys.py README.md
"""

import re
import sys

from window import MAIN_WINDOW, QUOTE_WINDOW

# Where the README's rows say a key acts, as the places the windows' tables have.
WHERE = {
    "any input of a panel": {"panel"},
    "the main window": {"main window"},
    "the quote window": {"quote window"},
    "either window": {"main window", "quote window"},
    "any control of either window": {"main window", "quote window"},
}
# Where a main window's action acts, by its table.
MAIN_ACTS_IN = {
    "panel": {"panel"},
    "window": {"main window"},
    "both windows": {"main window", "quote window"},
}
# The quote table's own keys: Up and Down choose a line, Enter opens its cell.
THE_TABLES_OWN = {"Up", "Down", "Enter"}


def key_rows(readme):
    """The README's table of keys: (its keys, where they act) for each row."""
    lines = readme.splitlines()
    start = lines.index("| key | where | what it does |")
    rows = []
    for line in lines[start + 2 :]:
        if not line.startswith("|"):
            break
        keys, where = line.split("|")[1:3]
        rows.append((re.findall(r"\*\*([^*]+)\*\*", keys), where.strip()))
    return rows


def acting(main_actions, quote_actions):
    """Each key of the windows' tables, with the places it acts in."""
    places = {}
    for action in main_actions:
        places.setdefault(action["key"], set()).update(MAIN_ACTS_IN[action["acts_in"]])
    for action in quote_actions:
        places.setdefault(action["key"], set()).add("quote window")
    for key in THE_TABLES_OWN:
        places.setdefault(key, set()).add("quote window")
    return places


def described(window, actions, description):
    """The window's description says each of its actions' keys."""
    return [
        "the %s's description says no %s" % (window, a["shown_key"])
        for a in actions
        if a["shown_key"] + " " not in description
    ]


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        rows = key_rows(f.read())
    main_actions, quote_actions = MAIN_WINDOW["actions"], QUOTE_WINDOW["actions"]
    places = acting(main_actions, quote_actions)
    failed = []
    named = {}
    for keys, where in rows:
        if where not in WHERE:
            failed.append("the README's row of %s acts in no window: %r" % (keys, where))
            continue
        for key in keys:
            named.setdefault(key, set()).update(WHERE[where])
    for key in sorted(set(places) | set(named)):
        if key not in named:
            failed.append("the README names no key %s" % key)
        elif named[key] != places.get(key, set()):
            failed.append(
                "the README has %s act in %s, the windows' tables in %s"
                % (key, sorted(named[key]), sorted(places.get(key, set())))
            )
    failed += described("main window", main_actions, MAIN_WINDOW["description"])
    failed += described("quote window", quote_actions, QUOTE_WINDOW["description"])
    buttons = {c["name"]: c["spoken"] for c in QUOTE_WINDOW["controls"] if c["kind"] == "button"}
    for action in quote_actions:
        if action["button"] and not buttons.get(action["name"], "").endswith(
            "(%s)" % action["shown_key"]
        ):
            failed.append("the button %s shows no %s" % (action["name"], action["shown_key"]))
    for failure in failed:
        print("FAIL: " + failure)
    print(
        "%d keys of %d and %d actions, %d failures"
        % (len(places), len(main_actions), len(quote_actions), len(failed))
    )
    return 1 if failed else 0


sys.exit(main())
