#!/usr/bin/python3
"""What a blind user's screen reader gets from the installed Windows program, through UI
Automation under Wine on a virtual X server: a client of the test's own (uia_client.exe) reads
the window's tree and listens to the events a screen reader speaks from, while real X keys are
typed. Every input, list, result box, Hesapla picture and the banner link has its Turkish name
and control type; Tab moves the focus through the window's tab order; a list changed by an
arrow key or a letter reports its new entry; F1 announces the results once, and F2 what it
copied; a warning shows its text and "Tamam", and Return gives the focus back to the box it
names. F3 adds the panel's calculation to the quote and announces it, the focus staying in the
box; F6 takes it to the quote window's chosen line, whose table gives its heads and cells
row by row; Escape brings it back. The offer's fields there are named, each with its label's
key as its access key and its label beside it, and reached by that key and by Tab; Ctrl+P
opens the print preview, a window of its Turkish title whose description is what will be
printed, every control in it named and Tab reaching its Yazdır button, and Escape gives the
keyboard back to the field it was pressed in. F5 opens the box that finds a length from a
weight, its controls named; its answer is announced once the typing pauses, and Enter gives
the focus back to the box it was pressed in and announces the panel's new results.

Wine delivers no notification event and no value change to a client, so those are read where
the program raises them: a stand-in for UIAutomationCore.dll beside the installed program
(uia_recorder) writes each one down and passes the call on to Wine's own.

    scripts/virtual_screen windows_screen_reader.py OUTPUT_FOLDER [SCENARIO...]

One scenario, a_screen_readers_walk, one chained walk, and it must be: Wine's start-up (a fresh
prefix, the installer, the program and the client under Wine) is paid once, and each step
starts where the step before left the program (the
focus where Tab took it, example A calculated for F2 and F3, the quote's line for F6 and the
offer), as a user's session does.
"""

import collections
import glob
import os
import queue
import shutil
import subprocess
import threading
import time

import pefile

from desk import NOTHING_TO_QUOTE, enter
from examples import EXAMPLES, FROM_WEIGHT, section, sentence
from window import CONTROLS as DESCRIBED
from window import FILES, OFFER_TAB_ORDER, PICTURE, PROGRAM, QUOTE_WINDOW, TAB_ORDER, TITLE
from window import centre, kind, quote_control, quote_spoken, spoken
from window import weight_box_spoken, weight_box_title
from wine import Wine
from harness import check, first_value, output_folder, run
from x_screen import (
    click,
    keyboard_holder,
    require_virtual_screen,
    type_into,
    warning_box,
    window_named,
    xdotool,
)

OUT = output_folder()
SETUP, CLIENT, RECORDER = (FILES[key] for key in ("installer", "uia_client", "uia_recorder"))
PROGRAM_FILE, MAKER = PROGRAM["name"] + ".exe", PROGRAM["maker"]

# UI Automation's control types.
BUTTON, COMBO_BOX, EDIT, HYPERLINK, TEXT = 50000, 50003, 50004, 50005, 50020
DATA_GRID, DATA_ITEM, HEADER, HEADER_ITEM, TABLE = 50028, 50029, 50034, 50035, 50036

# The window's controls as UI Automation must give them: (object name, spoken name, control
# type), and the tab order, as the build describes the window.
CONTROL_TYPE = {"link": HYPERLINK, "button": BUTTON, "list": COMBO_BOX, "box": EDIT, "result": EDIT}
CONTROLS = [(name, spoken(name), CONTROL_TYPE[kind(name)]) for name in DESCRIBED]
NAME = {control: name for control, name, _ in CONTROLS}
# The offer's fields by their kinds, as the build describes them.
FIELD_TYPE = {"box": EDIT, "list": COMBO_BOX}

# Worked example A in panel 1, and the sentence its results are announced in.
EXAMPLE = EXAMPLES["A"]
RESULTS_A = EXAMPLE.spoken
# What F2 says once example A is calculated.
COPIED = sentence("panels copied", panels=1)
IMAGE3 = centre("Image3")
# What F3 on example A says, and F2 once the quote holds that line.
ADDED_A = sentence(
    "added", n=1, line=EXAMPLE.quote_line.strip(), total="Genel toplam: 0,617 kg, Tutarı 617,00"
)
COPIED_LINES = sentence("lines copied", lines=1)
# What entering the quote window's table says: the chosen line, whole.
CHOSEN_A = sentence("chosen line", n=1, line=EXAMPLE.quote_line.strip())
# F5 on example A: the length for 100 kg, the box's answer and the panel's results after Enter,
# in the words the results are announced in.
LENGTH_A = FROM_WEIGHT["A length"]
RESULTS_LENGTH_A = "Miktarı %s Kg, Firesi %s Kg, Toplam %s Kg, Tutarı %s" % tuple(LENGTH_A.results)
RADIO_BUTTON = 50013
# Example A's bar in 3 and 4 pieces: 1,84959 kg, waste 0,00287 kg, total 1,85246 kg, cost
# 1000 x 1,852; and 2,46612 kg, 0,00382 kg, 2,46994 kg, 1000 x 2,470. With A, their grand total.
ROUND_10 = "Yuvarlak 10 mm, Demir Alaşımları, 1000 mm × %d adet, testere 27 x 0.9 mm: "
A_3 = (
    ROUND_10 % 3
    + "Miktarı 1,850 kg, Firesi 0,003 kg, Toplam 1,852 kg, Tutarı 1.852,00 (kg fiyatı 1000)"
)
A_4 = (
    ROUND_10 % 4
    + "Miktarı 2,466 kg, Firesi 0,004 kg, Toplam 2,470 kg, Tutarı 2.470,00 (kg fiyatı 1000)"
)
TOTAL_A_3 = "Genel toplam: 2,469 kg, Tutarı 2.469,00"
TOTAL_A_3_4 = "Genel toplam: 4,939 kg, Tutarı 4.939,00"
QUOTE_TABLE = quote_spoken("teklifSatirlari")
# Example A's offer at the KDV rate its section names, and what a reader is told of it: one
# page, one line, its weight and its grand total with KDV.
OFFER_A = section("offer A")
SUMMARY_A = sentence(
    "offer summary", pages=1, lines=1, weight=OFFER_A["weight"], total=OFFER_A["grand total"]
)
# The start of the print preview's title (Qt's own Turkish; the document's name follows), and
# its buttons a user prints and sets up the page with (the second is off where Wine has no
# printer that Qt could set up: it is named, and Tab passes it by).
PREVIEW = "Yazdırma Önizlemesi"
PRINT = "Yazdır"
PREVIEW_BUTTONS = [PRINT, "Sayfa ayarı"]
WINDOW_TYPE = 50032
# What a user presses: buttons, and the tool buttons that stay down (fit, orientation, view).
TO_PRESS = (BUTTON, 50002)


# An element as the client reads it: its control type, name, whether it takes the focus, its
# place (left, top, right, bottom), its access key ("Alt+S") and its full description.
Element = collections.namedtuple("Element", "type name focusable box key description")


class Client:
    """The UI Automation client under Wine: its lines as they come, with their arrival. It
    holds the program's window (title) from the start and every element it is given until it
    ends, as a screen reader holds what it has met (uia_client.cpp says why that matters)."""

    def __init__(self, wine, title):
        self.env = wine.env
        self.lines = []
        self.arrived = queue.Queue()
        self.process = subprocess.Popen(
            ["wine", CLIENT, title],
            env=wine.env,
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
        )
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for raw in self.process.stdout:
            line = raw.decode("utf-8", "replace").rstrip("\r\n")
            self.lines.append(line.split("\t"))
            self.arrived.put(None)

    def send(self, command):
        self.process.stdin.write((command + "\n").encode())
        self.process.stdin.flush()

    def first_line(self, found, since=0, seconds=30):
        """The first line from index since on for which found is true, once it comes, or None
        when none has come in the time."""
        first = [None]

        def come():
            first[0] = next((line for line in self.lines[since:] if found(line)), None)
            return first[0] is not None

        self.came_true(come, seconds)
        return first[0]

    def came_true(self, done, seconds=30):
        """Whether done() came true within the time, checked as each line arrives."""
        deadline = time.time() + seconds
        while not done():
            if time.time() > deadline:
                return False
            try:
                self.arrived.get(timeout=max(0.0, deadline - time.time()))
            except queue.Empty:
                pass
        return True

    def elements(self, title):
        """The elements of a top-level window, in the tree's order (the window first), each an
        Element."""
        since = len(self.lines)
        self.send("tree " + title)
        if not self.first_line(lambda line: line[0] == "end", since, 60):
            return []
        return [
            Element(int(e[1]), e[3], e[4] == "1", tuple(int(v) for v in e[5:9]), e[9], e[10])
            for e in self.lines[since:]
            if e[0] == "element"
        ]

    def tree(self, title):
        """The elements of a top-level window: {name: (control type, focusable)}."""
        return {e.name: (e.type, e.focusable) for e in self.elements(title)}

    def shown(self, title):
        """Whether Windows shows the top-level window of that title: "shown", "hidden" or
        "no window"."""
        since = len(self.lines)
        self.send("shown " + title)
        line = self.first_line(lambda line: line[-1] == title and line[0] != "element", since)
        return line[0] if line else None

    def end(self):
        try:
            self.send("quit")
            self.process.wait(10)
        except (OSError, subprocess.TimeoutExpired):
            self.process.kill()


# The program's manifest while it is recorded: it names the stand-in as one of its files.
RECORDER_MANIFEST = os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "uia_recorder.manifest"
)


def install_recorder(folder):
    """Puts the stand-in beside the installed program, and the manifest that names it (the
    program has none of its own), so that every load of UI Automation by its bare name finds
    the stand-in and not the system's DLL it passes the calls on to (uia_recorder.cpp)."""
    program = os.path.join(folder, PROGRAM_FILE)
    resources = getattr(pefile.PE(program), "DIRECTORY_ENTRY_RESOURCE", None)
    own = [
        r
        for r in (resources.entries if resources else [])
        if r.id == pefile.RESOURCE_TYPE["RT_MANIFEST"]
    ]
    # (A manifest in the program file would be read instead of the one beside it.)
    check(not own, "the program has no manifest of its own, so the stand-in's is read")
    shutil.copy(RECORDER, os.path.join(folder, "UIAutomationCore.dll"))
    shutil.copy(RECORDER_MANIFEST, program + ".manifest")


def recorded(folder, kind):
    """What the stand-in DLL wrote down of one kind: notifications (their text) or values
    (the control's name and its new value)."""
    try:
        with open(os.path.join(folder, "uia-events.txt"), encoding="utf-8") as f:
            lines = [line.rstrip("\n").split("\t") for line in f]
    except FileNotFoundError:
        return []
    if kind == "notification":
        return [line[-1] for line in lines if line[0] == kind]
    return [tuple(line[1:]) for line in lines if line[0] == kind]


def recorder_state(folder):
    """Where a run that records nothing went wrong: which UI Automation DLLs the Wine
    processes have loaded (the stand-in beside the program, the system's own), and what the
    stand-in's log holds (whether it was loaded)."""
    loaded = set()
    for maps in glob.glob("/proc/[0-9]*/maps"):
        try:
            with open(maps, errors="replace") as f:
                loaded |= {
                    line.split(None, 5)[-1].strip() for line in f if "uiautomation" in line.lower()
                }
        except OSError:
            pass
    try:
        with open(os.path.join(folder, "uia-events.txt"), encoding="utf-8") as f:
            log = "the log's kinds: %s" % sorted({line.split("\t")[0].strip() for line in f})
    except FileNotFoundError:
        log = "no log"
    return "loaded %s; %s" % (sorted(loaded), log)


def notifications(folder):
    return recorded(folder, "notification")


def heard_before_f2(folder, since, marker):
    """What was announced from index since on, before F2's own announcement (marker): F2 is
    pressed and its announcement awaited. The program raises announcements in the order of the
    keys it is given, so by then whatever the earlier keys raise has come: a check that
    something is announced once, or not at all, waits for that and no longer."""
    xdotool("key", "F2")
    come = first_value(lambda: marker in notifications(folder)[since:])
    heard = notifications(folder)[since:]
    check(come, "F2 announces %r: %s" % (marker, heard))
    return heard[: heard.index(marker)] if come else heard


def a_screen_readers_walk():
    """The program installed, the stand-in beside it, the client listening; then every step
    of the walk in turn, each from where the one before left the program."""
    require_virtual_screen()
    with Wine() as wine:
        walk(wine)


def walk(wine):
    folder = wine.path("Program Files", MAKER, TITLE)
    setup = wine.run(SETUP, "/S", "/AllUsers")
    if not check(setup.returncode == 0, "the installer runs silently (exit %d)" % setup.returncode):
        return
    install_recorder(folder)
    wine.start(os.path.join(folder, PROGRAM_FILE))
    window = window_named(TITLE, 60)
    if not check(window, "the program's window opens"):
        return
    client = Client(wine, TITLE)
    try:
        if not check(
            client.first_line(lambda line: line[0] == "listening", 0, 60),
            "the UI Automation client listens",
        ):
            return
        every_control_is_named(client)
        focus = tab_order(client, window)
        list_changes(client, folder, focus)
        results_by_f1(client, window, folder)
        warning(client, window, folder)
        the_quote(client, window, folder)
        the_offer(client, folder)
        from_a_weight(client, folder)
        # Over the whole walk, each announcement was raised once (the last F2's has come).
        check(
            notifications(folder)
            == ["CM", NOTHING_TO_QUOTE, RESULTS_A, COPIED, COPIED, ADDED_A, COPIED_LINES]
            + [CHOSEN_A] * 3
            + [SUMMARY_A, COPIED_LINES]
            + [LENGTH_A.line, RESULTS_LENGTH_A, COPIED_LINES],
            "announced over the walk: %s" % notifications(folder),
        )
        a_second_f3_names_its_line(window, folder)
    finally:
        client.end()
        with open(os.path.join(OUT, "uia.txt"), "w", encoding="utf-8") as f:
            f.writelines("\t".join(line) + "\n" for line in client.lines)
        print("what the client heard: " + os.path.join(OUT, "uia.txt"))


def every_control_is_named(client):
    # Qt gives the controls no AutomationId: a reader tells them by name, and no two share one.
    elements = client.tree(TITLE)
    wrong = [
        (control, spoken, elements.get(spoken))
        for control, spoken, kind in CONTROLS
        if elements.get(spoken, (0,))[0] != kind
    ]
    check(
        elements and not wrong,
        "every input, list, result box, picture and the link has its name and type: %s" % wrong,
    )
    not_focusable = [c for c in TAB_ORDER if not elements.get(NAME[c], (0, False))[1]]
    check(elements and not not_focusable, "every input takes the focus: %s" % not_focusable)


def focus_moves(client, keys, left):
    """Presses keys and returns the control the focus comes to from the one it left (a box
    reports its focus twice, and a client may hear of the focus it joined with)."""
    since = len(client.lines)
    xdotool("key", *keys)
    line = client.first_line(lambda line: line[0] == "focus" and line[3] != left, since)
    if not line:
        where_the_keys_went(client, " ".join(keys))
    return line[3] if line else None


def where_the_keys_went(client, keys, title=TITLE):
    """Says, for the first step in a run whose keys raised no focus event (or no announcement),
    where the keyboard was: the X window that X gave the keys to and its process, and what
    Windows says of its foreground window and of the program's thread (its active, focus and
    capture windows, and whether it still answers messages: a program that hangs takes no key
    and no click); for a program that does not answer, where its threads are (winedbg's
    backtraces, left in the output folder)."""
    if where_the_keys_went.told:
        return
    where_the_keys_went.told = True
    since = len(client.lines)
    client.send("keyboard " + title)
    windows = client.first_line(lambda line: line[0] == "keyboard", since, 20)
    print(
        "%s raised nothing of what it should. X gives the keys to %s; Windows: %s"
        % (
            keys,
            keyboard_holder(),
            dict(zip(["foreground", "active", "focus", "capture", "thread"], windows[1:]))
            if windows
            else "the client did not say",
        ),
        flush=True,
    )
    if windows and windows[-1] != "answers":
        # Where the program's threads are, for a program that hangs.
        traces = os.path.join(OUT, "backtraces.txt")
        with open(traces, "w") as f:
            try:
                subprocess.run(
                    ["wine", "winedbg", "--command", "bt all"],
                    env=client.env,
                    stdout=f,
                    stderr=subprocess.STDOUT,
                    timeout=120,
                )
            except subprocess.TimeoutExpired:
                f.write("winedbg did not finish in 120 s\n")
        print("the program's threads: " + traces, flush=True)


where_the_keys_went.told = False


def tab_order(client, window):
    # The window starts with the focus in stok1; Tab goes round once, back to stok1. A click
    # on the painted shape cell gives the window the keyboard and leaves the focus where it is.
    click(window, PICTURE["ShapeCentreX"], PICTURE["RowTop"][0] + PICTURE["RowHeight"] // 2)
    order = [NAME["stok1"]]
    for _ in TAB_ORDER:
        order.append(focus_moves(client, ["Tab"], order[-1]))
        if order[-1] is None:
            break
    check(
        order[1:] == [NAME[c] for c in TAB_ORDER[1:] + TAB_ORDER[:1]],
        "Tab moves through the window's tab order: %s" % order[1:],
    )
    return order[-1]


def list_changes(client, folder, focus):
    # To birim2: by an arrow key and by a letter.
    for _ in TAB_ORDER:
        if focus in (NAME["birim2"], None):
            break
        focus = focus_moves(client, ["Tab"], focus)
    check(focus == NAME["birim2"], "Tab reaches birim2")
    heard_before = len(notifications(folder))
    # (Not yet in its open list: under Wine, with no window manager, the hidden helper window
    # Qt's Windows style makes the first time a list opens can take the keyboard focus, and
    # the keys typed then are lost.)
    for keys, entry in [(["Down"], "CM"), (["m"], "M")]:
        values_before = len(recorded(folder, "value"))
        xdotool("key", *keys)
        # The list's new value, which a screen reader speaks for the focused list (Wine's UI
        # Automation raises it to no client: read where the program raises it).
        reported = first_value(
            lambda: (NAME["birim2"], entry) in recorded(folder, "value")[values_before:]
        )
        check(
            reported,
            "%s on birim2 reports its new entry %s: %s"
            % (" ".join(keys), entry, recorded(folder, "value")[values_before:]),
        )
    if not recorded(folder, "value"):
        print("the stand-in recorded nothing: " + recorder_state(folder))
    # A screen reader does not follow a closed Qt list changed by an arrow key: the program
    # announces the new entry then, and only then.
    heard = heard_before_f2(folder, heard_before, NOTHING_TO_QUOTE)
    check(heard == ["CM"], "the entry chosen by the arrow key is announced, once: %s" % heard)


def results_by_f1(client, window, folder):
    enter(window, EXAMPLE)
    heard_before = len(notifications(folder))
    # (The result boxes' text-changed events are not checked: under Wine they arrived in some
    # runs and in none under load. The announcement below carries the results, and
    # windows_e2e reads the boxes back.)
    xdotool("key", "F1")
    # F2 then copies the quote of the panel, and announces it.
    heard = heard_before_f2(folder, heard_before, COPIED)
    if not check(heard == [RESULTS_A], "F1 announces the results, once: %s" % heard):
        where_the_keys_went(client, "example A typed and F1")


def warning(client, window, folder):
    heard_before = len(notifications(folder))
    since = len(client.lines)
    click(window, *IMAGE3)  # Hesapla of panel 3 with its size empty
    if not check(warning_box(), "the warning box titled Hata shows"):
        where_the_keys_went(client, "a click on Image3")
        return
    tamam = client.first_line(
        lambda line: line[0] == "focus" and line[3] == "Tamam" and int(line[1]) == BUTTON, since
    )
    check(tamam, "the focus is on its button Tamam")
    texts = [
        name for name, (control_type, _) in client.tree("Hata").items() if control_type == TEXT
    ]
    check("Lütfen altıgen değerini giriniz!" in texts, "the warning reads its text: %s" % texts)
    since = len(client.lines)
    xdotool("key", "Return")
    back = client.first_line(lambda line: line[0] == "focus" and line[3] == NAME["d3"], since)
    check(back, "Return closes it and gives the focus back to d3, the box it names")
    heard = heard_before_f2(folder, heard_before, COPIED)
    check(heard == [], "a warning announces nothing of its own: %s" % heard)


def the_quote(client, window, folder):
    """F3 in panel 1 (example A calculated there) adds it to the quote and says so, the focus
    staying in the box; F6 takes the focus to the quote window's table, which reads as a table;
    Escape hides the window and gives the focus back."""
    since = len(client.lines)
    click(window, *centre("d1"))
    if not client.first_line(lambda line: line[0] == "focus" and line[3] == NAME["d1"], since):
        where_the_keys_went(client, "a click on d1")
    heard_before = len(notifications(folder))
    xdotool("key", "F3")
    check(window_named(QUOTE_WINDOW["title"], 30), "F3 shows the quote window")
    heard = heard_before_f2(folder, heard_before, COPIED_LINES)
    check(heard == [ADDED_A], "F3 announces the line added, once: %s" % heard)
    # Under Wine a box the user focuses may raise its focus event twice, and the click's second
    # may come after F3 (as may the last of the steps before). So Tab goes on to the next box,
    # an edit box too: from the click's first event into d1 on (all before it came before F3),
    # the reader must hear d1 and then that box, as often each, and nothing in between.
    after_d1 = TAB_ORDER[TAB_ORDER.index("d1") + 1]
    xdotool("key", "Tab")

    def focus_since():
        names = [line[3] for line in client.lines[since:] if line[0] == "focus"]
        return names[names.index(NAME["d1"]) :] if NAME["d1"] in names else names

    def only_d1_then_tab(names):
        half = len(names) // 2
        return half > 0 and names == [NAME["d1"]] * half + [NAME[after_d1]] * half

    client.came_true(lambda: only_d1_then_tab(focus_since()))
    check(
        only_d1_then_tab(focus_since()),
        "the focus stays in d1: F3 raises no focus event: %s" % focus_since(),
    )
    since = len(client.lines)
    xdotool("key", "shift+Tab")
    client.first_line(lambda line: line[0] == "focus" and line[3] == NAME["d1"], since)

    since = len(client.lines)
    xdotool("key", "F6")
    entered = client.first_line(
        lambda line: line[0] == "focus" and line[3] in (QUOTE_TABLE, "Yuvarlak 10 mm"), since
    )
    check(entered, "F6 takes the focus to the quote's table, its chosen line: %s" % (entered,))
    said = first_value(lambda: CHOSEN_A in notifications(folder)[heard_before:])
    check(said, "F6 announces the chosen line, whole: %s" % notifications(folder)[heard_before:])
    # The table as a reader walks it (Wine gives a client no pattern: no row count, no
    # selection to ask for): its heads, and its cells row by row, from their places.
    elements = client.elements(QUOTE_WINDOW["title"])
    tables = [e for e in elements if e[1] == QUOTE_TABLE]
    check(
        [e[0] for e in tables] in ([DATA_GRID], [TABLE]),
        "the quote window has its table: %s" % tables,
    )
    headers = [(e[3][1], e[3][0], e[1]) for e in elements if e[0] in (HEADER, HEADER_ITEM)]
    # The column heads: the top row of heads (the row heads, the line numbers, stand below).
    heads = [name for top, _, name in sorted(headers) if top == min(headers)[0]]
    check(
        heads[: len(QUOTE_WINDOW["columns"])] == QUOTE_WINDOW["columns"],
        "the columns have their heads, in order: %s" % heads,
    )
    rows = {}
    for e in elements:
        if e.type == DATA_ITEM:
            rows.setdefault(e.box[1], []).append((e.box[0], e.name))
    rows = [[name for _, name in sorted(cells)] for _, cells in sorted(rows.items())]
    check(
        rows
        == [
            ["Yuvarlak 10 mm", "Demir Alaşımları", "1000 mm × 1 adet", "27 x 0.9 mm"]
            + EXAMPLE.results
        ],
        "one row, the line added, every cell named: %s" % rows,
    )
    # F6 back to the main window and F6 again: the chosen line is announced again.
    since = len(client.lines)
    xdotool("key", "F6")
    client.first_line(lambda line: line[0] == "focus" and line[3] == NAME["d1"], since)
    xdotool("key", "F6")
    again = first_value(lambda: notifications(folder)[heard_before:].count(CHOSEN_A) == 2)
    check(again, "F6 back to the quote window announces the chosen line again")
    since = len(client.lines)
    xdotool("key", "Escape")
    back = client.first_line(lambda line: line[0] == "focus" and line[3] == NAME["d1"], since)
    check(back, "Escape gives the focus back to d1")
    check(
        client.shown(QUOTE_WINDOW["title"]) == "hidden",
        "Escape hides the quote window (Windows shows it no more)",
    )


def focus_on(client, name, since):
    """The first focus event on the element of that name from index since on, once it comes."""
    return client.first_line(lambda line: line[0] == "focus" and line[3] == name, since)


def the_offer(client, folder):
    """The offer's fields in the quote window (F6 from d1, example A its one line): each named
    as the build describes it, with its label beside it and the label's key as its access key,
    reached by that key and by Tab in the order the window shows them; the KDV rate of example
    A's offer typed. Ctrl+P opens the print preview, which a reader finds by its Turkish title
    with what will be printed as its description and every button named; Escape closes it and
    gives the keyboard back to the rate's field, where it stays (Tab goes on to the next
    field); Escape again hides the quote window, the focus back in d1."""
    since = len(client.lines)
    xdotool("key", "F6")
    entered = client.first_line(
        lambda line: line[0] == "focus" and line[3] in (QUOTE_TABLE, "Yuvarlak 10 mm"), since
    )
    if not check(entered, "F6 takes the focus to the quote window: %s" % (entered,)):
        where_the_keys_went(client, "F6")
    elements = client.elements(QUOTE_WINDOW["title"])
    texts = {e.name for e in elements if e.type == TEXT}

    def as_read(field):
        """What is wrong with the field as a reader finds it, or None. Its name is its own: a
        field named only by its label's text shares the name with the label."""
        c = quote_control(field)
        named = [e for e in elements if e.name == c["spoken"]]
        if not c["spoken"] or len(named) != 1:
            return "%d elements named %r: %s" % (len(named), c["spoken"], named)
        e = named[0]
        if e.type != FIELD_TYPE[c["kind"]] or not e.focusable:
            return "type %d, focusable %s" % (e.type, e.focusable)
        if not c.get("key") or e.key.lower() != c["key"].lower():
            return "its access key %r, its label's %r" % (e.key, c.get("key"))
        if c.get("label") not in texts:
            return "its label %r not read" % c.get("label")
        return None

    wrong = {f: as_read(f) for f in OFFER_TAB_ORDER if as_read(f)}
    check(
        elements and not wrong,
        "every offer field has its name and type, takes the focus, has its label's key as its"
        " access key and its label read beside it: %s" % wrong,
    )

    # Each field by its label's key, then from the first by Tab to the last.
    by_key = {}
    for field in OFFER_TAB_ORDER:
        key = quote_control(field).get("key")
        since = len(client.lines)
        if key:
            xdotool("key", key.lower())
        by_key[field] = bool(key and focus_on(client, quote_control(field)["spoken"], since))
    missed = [f for f, reached in by_key.items() if not reached]
    if not check(not missed, "each offer field takes the focus by its label's key: %s" % missed):
        where_the_keys_went(client, "the offer fields' keys")
    first = quote_control(OFFER_TAB_ORDER[0])
    since = len(client.lines)
    xdotool("key", first["key"].lower())
    order = [first["spoken"] if focus_on(client, first["spoken"], since) else None]
    for _ in OFFER_TAB_ORDER[1:]:
        order.append(focus_moves(client, ["Tab"], order[-1]))
    check(
        order == [quote_control(f)["spoken"] for f in OFFER_TAB_ORDER],
        "Tab moves through the offer's fields in the order the window shows them: %s" % order,
    )
    rate = quote_control("kdvOrani")
    since = len(client.lines)
    xdotool("key", rate["key"].lower())
    focus_on(client, rate["spoken"], since)
    xdotool("key", "End", "shift+Home")
    xdotool("type", "--delay", "40", OFFER_A["kdv rate"])

    heard_before = len(notifications(folder))
    since = len(client.lines)
    xdotool("key", "ctrl+p")
    title = first_value(lambda: shown_title_starting(PREVIEW), 30)
    if check(title, "Ctrl+P opens the print preview, titled in Turkish: %r" % title):
        the_preview(client, title, since)
    since = len(client.lines)
    xdotool("key", "Escape")
    back = focus_on(client, rate["spoken"], since)
    check(back, "Escape closes the preview and gives the focus back to the KDV rate's field")
    if title:
        check(client.shown(title) == "no window", "Escape closes the preview")
    # And the keyboard stays there: Tab goes on to the next field (a window that took the
    # keyboard after the field had it back would send Tab elsewhere).
    since = len(client.lines)
    xdotool("key", "Tab")
    left = (rate["spoken"], QUOTE_WINDOW["title"])
    moved = client.first_line(lambda line: line[0] == "focus" and line[3] not in left, since)
    after_rate = quote_control(OFFER_TAB_ORDER[OFFER_TAB_ORDER.index("kdvOrani") + 1])
    check(
        moved and moved[3] == after_rate["spoken"],
        "the keyboard stays in the quote window: Tab goes on to %r: %s"
        % (after_rate["spoken"], moved),
    )
    heard = heard_before_f2(folder, heard_before, COPIED_LINES)
    if COPIED_LINES not in notifications(folder)[heard_before:]:
        where_the_keys_went(client, "F2 in the quote window", QUOTE_WINDOW["title"])
    check(heard == [SUMMARY_A], "what will be printed is announced, once: %s" % heard)
    since = len(client.lines)
    xdotool("key", "Escape")
    back = focus_on(client, NAME["d1"], since)
    check(back, "Escape hides the quote window and gives the focus back to d1")


def shown_title_starting(start):
    """The title of the shown window whose title starts so, or None."""
    found = subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^" + start],
        capture_output=True,
        text=True,
    ).stdout.split()
    return xdotool("getwindowname", found[0]) if found else None


def the_preview(client, title, since):
    """The preview as a reader finds it: the window of its title, which a reader says with
    what will be printed (its description); every control the focus can come to and every
    button named; the keyboard in it from Ctrl+P (since) on, and Tab taking it to the button
    that prints."""
    elements = client.elements(title)
    top = elements[0] if elements else None
    check(
        top and top.type == WINDOW_TYPE and top.name == title,
        "the preview is a window named by its title: %s" % (top,),
    )
    check(
        top and top.description == SUMMARY_A,
        "its description is what will be printed: %r" % (top.description if top else None,),
    )
    unnamed = [e for e in elements[1:] if (e.focusable or e.type in TO_PRESS) and not e.name]
    check(
        elements and not unnamed,
        "every control of the preview that takes the focus, and every button, is named: %s"
        % unnamed,
    )
    buttons = [e.name for e in elements if e.type == BUTTON]
    check(
        all(b in buttons for b in PREVIEW_BUTTONS),
        "the preview has its buttons %s: %s" % (PREVIEW_BUTTONS, buttons),
    )
    # The keyboard: on one of the preview's controls from Ctrl+P on (the field it was pressed
    # in may still report its focus a second time), then round by Tab.
    names = {e.name for e in elements[1:] if e.name}

    def into_the_preview(line, left):
        return line[0] == "focus" and line[3] in names and line[3] != left

    came = client.first_line(lambda line: into_the_preview(line, None), since)
    reached = [came[3]] if came else []
    check(came, "the preview takes the keyboard: %s" % (came,))
    for _ in elements if came else []:
        if PRINT in reached or reached.count(reached[0]) > 1:  # or once round
            break
        since = len(client.lines)
        xdotool("key", "Tab")
        line = client.first_line(lambda line: into_the_preview(line, reached[-1]), since)
        if not line:
            where_the_keys_went(client, "Tab in the preview", title)
            break
        reached.append(line[3])
    check(PRINT in reached, "Tab takes the keyboard to %r: %s" % (PRINT, reached))


def from_a_weight(client, folder):
    """F5 in d1 (example A in panel 1): the box opens with the focus in its weight, its
    controls named; 100 kg typed, the answer is announced once the typing pauses; Enter gives
    the focus back to d1 and announces the panel's results, calculated from the length."""
    title = weight_box_title(1)
    since = len(client.lines)
    xdotool("key", "F5")
    if not check(window_named(title, 30), "F5 opens the box %r" % title):
        return
    weight = weight_box_spoken("agirlik")
    focused = client.first_line(lambda line: line[0] == "focus" and line[3] == weight, since)
    check(focused, "the focus is in the box's weight, %r" % weight)
    elements = client.tree(title)
    wanted = {
        weight: EDIT,
        weight_box_spoken("uzunlukBul"): RADIO_BUTTON,
        weight_box_spoken("adetBul"): RADIO_BUTTON,
    }
    wrong = {n: elements.get(n) for n, t in wanted.items() if elements.get(n, (0,))[0] != t}
    check(elements and not wrong, "the box's controls have their names and types: %s" % wrong)
    heard_before = len(notifications(folder))
    xdotool("type", "--delay", "20", LENGTH_A.wanted)
    said = first_value(lambda: LENGTH_A.line in notifications(folder)[heard_before:])
    check(said, "the answer is announced: %s" % notifications(folder)[heard_before:])
    since = len(client.lines)
    xdotool("key", "Return")
    back = client.first_line(lambda line: line[0] == "focus" and line[3] == NAME["d1"], since)
    check(back, "Enter gives the focus back to d1")
    heard = heard_before_f2(folder, heard_before, COPIED_LINES)
    check(
        heard == [LENGTH_A.line, RESULTS_LENGTH_A],
        "the answer once, then the panel's results: %s" % heard,
    )


def a_second_f3_names_its_line(window, folder):
    """Example A's bar in 3 and then 4 pieces makes two more lines; F3 on the 3 pieces again
    adds nothing and announces the middle line of three whole: its number, its line and the
    grand total. (A step of its own after the walk, which it leaves as it was.)"""
    since = len(notifications(folder))
    type_into(window, centre("miktar1"), EXAMPLE.length)  # F5 has changed it
    for pieces in (3, 4, 3):
        type_into(window, centre("adet1"), str(pieces))
        xdotool("key", "F3")
    heard = heard_before_f2(folder, since, sentence("lines copied", lines=3))
    check(
        heard
        == [
            sentence("added", n=2, line=A_3, total=TOTAL_A_3),
            sentence("added", n=3, line=A_4, total=TOTAL_A_3_4),
            sentence("already there", n=2, line=A_3, total=TOTAL_A_3_4),
        ],
        "a second F3 announces the line that holds the bar, whole: %s" % heard,
    )


SCENARIOS = [a_screen_readers_walk]


run(SCENARIOS, {"xdotool": "xdotool", "wine": "wine"}, accessibility=False)
