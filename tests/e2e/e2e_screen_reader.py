#!/usr/bin/python3
"""A blind user's walk through the built program with the Orca screen reader: every control of
panel 1 by Tab, a list changed by the arrow keys, by a letter and in its open list by the
mouse and by keys (each new entry heard from the reader or from the program, not both), a
calculation by F1 whose results must be heard, one warning, and the quote key (F2) before
and after a calculation, each press told once. Orca writes each utterance to
its debug file, which the test reads as it is written: each key is pressed once Orca has
echoed the one before and said what that step must bring, and after the walk the test checks
that what must be heard was heard, in order.

One scenario, one walk: each step is heard from where the step before left the reader.
Run as CTest does:
    scripts/virtual_screen dbus-run-session -- e2e_screen_reader.py OUTPUT_FOLDER [SCENARIO...]
"""

import os
import pty
import re
import shutil
import subprocess
import threading
import time
import tty

from examples import sentence
from window import FILES, MAIN_WINDOW, TITLE, centre, entries
from harness import check, output_folder, run, start
from x_screen import require_virtual_screen, start_program, xdotool

OUT = output_folder()
SPOKEN = re.compile(r" - SPEECH OUTPUT: '(.*)'(?: ?\{.*\})?$")
SPEECH = None  # what Orca says, once it runs
WINDOW = None  # the program's window, once it runs

# (what the user does, what must be heard after it, in order and before the next step's keys;
# a step's keys are pressed once the step before has been heard; for a step that changes a
# list's entry, how the new entry must be heard: ONCE, from Orca or from the program's
# announcement, or BY_ORCA alone, which speaks an entry chosen in the open list itself).
# Round bar of 20 mm, 100 cm long, one piece, at
# 5 per kilogram: 20 x 20 x 100 x 0.000061653 = 2.46612 kg, saw waste 20 x 20 x 0.0000061653
# x 1.55 = 0.00382 kg, total 2.46994 kg, cost 5 x 2,470 = 12,35.
# The same bar 3 and 4 pieces: 7,398 kg, waste 0,011 kg, total 7,40983 kg, cost 5 x 7,410 =
# 37,05; and 9,864 kg, 0,015 kg, 9,87977 kg, 5 x 9,880 = 49,40.
ONCE, BY_ORCA = "once", "by Orca"
ROUND_20 = "Yuvarlak 20 mm, Demir Alaşımları, 100 cm × %d adet, testere 27 x 0.9 mm: "
LINE_1 = (
    ROUND_20 % 1 + "Miktarı 2,466 kg, Firesi 0,004 kg, Toplam 2,470 kg, Tutarı 12,35 (kg fiyatı 5)"
)
LINE_3 = (
    ROUND_20 % 3 + "Miktarı 7,398 kg, Firesi 0,011 kg, Toplam 7,410 kg, Tutarı 37,05 (kg fiyatı 5)"
)
LINE_4 = (
    ROUND_20 % 4 + "Miktarı 9,864 kg, Firesi 0,015 kg, Toplam 9,880 kg, Tutarı 49,40 (kg fiyatı 5)"
)
TOTAL_1 = "Genel toplam: 2,470 kg, Tutarı 12,35"
TOTAL_1_3 = "Genel toplam: 9,880 kg, Tutarı 49,40"
TOTAL_1_3_4 = "Genel toplam: 19,760 kg, Tutarı 98,80"
ANSWER_50 = "2027 cm × 1 adet: Miktarı 49,988 Kg, Firesi 0,004 Kg, Toplam 49,992 Kg, Tutarı 249,96"
ANSWER_500 = (
    "20275 cm × 1 adet: Miktarı 500,006 Kg, Firesi 0,004 Kg, Toplam 500,010 Kg, Tutarı 2.500,05"
)
# The quote's one line as the quote window's table is entered: its place and the whole line.
CHOSEN_LINE = sentence("chosen line", n=1, line=LINE_1)


def f3_with_count(pieces):
    """The count box reached again from the list before it, its text selected, another count
    typed, and F3."""
    return ["shift+Tab", "Tab", "type:%d" % pieces, "F3"]


WALK = [
    ([], ["Yuvarlak, Stok Kodu combo box", "Demir Alaşımları"]),
    (["F2"], [sentence("nothing to copy")]),  # the quote key, too early
    (["Tab"], ["Yuvarlak, Yuvarlak mm text"]),
    (["type:20", "Tab"], ["Yuvarlak, Miktar text"]),
    (["type:100", "Tab"], ["Yuvarlak, Birim combo box", "MM"]),
    (["Down"], ["CM"], ONCE),  # by an arrow key,
    (["type:m"], ["M"], ONCE),  # by a letter, which finds an entry,
    (["Up"], ["CM"], ONCE),
    (["press:birim1"], ["List with 4 items"]),  # in the open list, by the mouse
    (["release:M"], ["Yuvarlak, Birim combo box", "M"], BY_ORCA),
    (["alt+Down"], ["List with 4 items"]),  # and by keys
    (["Up"], ["CM"]),
    (["Return"], ["Yuvarlak, Birim combo box", "CM"], BY_ORCA),
    (["Tab"], ["Yuvarlak, Fiyatı text"]),
    (["type:5", "Tab"], ["Yuvarlak, Testere Ebadı combo box", "27 x 0.9 mm"]),
    (["Tab"], ["Yuvarlak, Adet text"]),
    (["F1"], ["Miktarı 2,466 Kg, Firesi 0,004 Kg, Toplam 2,470 Kg, Tutarı 12,35"]),
    (["shift+Tab", "shift+Tab"], ["Yuvarlak, Fiyatı text", "5 selected"]),
    (["shift+Tab", "shift+Tab"], ["Yuvarlak, Miktar text", "100 selected"]),
    (["Tab", "Tab", "Tab", "Tab"], ["Yuvarlak, Adet text", "1 selected"]),
    (["Tab"], ["Kare, Stok Kodu combo box", "Demir Alaşımları"]),
    (["F1"], ["Hata", "Lütfen kare değerini giriniz!", "Tamam push button"]),
    (["Return"], ["Kare, Kare mm text"]),
    (["F2"], [sentence("panels copied", panels=1)]),  # the quote of panel 1, from panel 2
    (["Tab"], ["Kare, Miktar text"]),  # a step after it, in which no second telling may come
    # The quote of many lines: panel 1's calculation added by F3, a second F3 that adds
    # nothing, the quote window by F6, its line deleted and brought back, F2, Escape.
    (["shift+Tab", "shift+Tab", "shift+Tab"], ["Yuvarlak, Adet text"]),
    (["F3"], [sentence("added", n=1, line=LINE_1, total=TOTAL_1)]),
    (["F3"], [sentence("already there", n=1, line=LINE_1, total=TOTAL_1)]),
    (["F6"], ["Teklif satırları", CHOSEN_LINE]),  # the table, and the line the keys act on
    (["Delete"], [sentence("removed", n=1, name="Yuvarlak 20 mm")]),
    (["ctrl+z"], [sentence("brought back", name="Yuvarlak 20 mm", n=1) + " " + TOTAL_1 + "."]),
    (["F2"], [sentence("lines copied", lines=1)]),
    (["F6"], ["Yuvarlak, Adet text"]),  # to the main window,
    (["F6"], ["Teklif satırları", CHOSEN_LINE]),  # and back: the chosen line again
    (["Escape"], ["Yuvarlak, Adet text"]),
    # F5, from a weight: the length of panel 1's bar for 50 kg, heard once the typing
    # pauses, then for 500 kg, heard on Tab; Escape back to the panel. A centimetre of it
    # weighs 20 x 20 x 0.000061653 = 0.0246612 kg: 2027 cm 49.9882524 ("49,988", 0.012
    # short), 2028 cm 50.0129136 ("50,013", 0.013 over); 20274 cm 499.9811688, 20275 cm
    # 500.00583 ("500,006"). The waste 0.0038225 as above; the costs 5 x 49,992, 5 x 500,010.
    (
        ["F5"],
        [
            "Ağırlıktan bul: Yuvarlak dialog Yuvarlak 20 mm, Demir Alaşımları, testere 27 x 0.9"
            " mm; Miktar 100 CM, Adet 1, Fiyatı 5",
            "İstenen ağırlık (Kg)",
        ],
    ),
    (["type:50"], [ANSWER_50]),
    (["type:0", "Tab"], [ANSWER_500]),
    (["Escape"], ["Yuvarlak, Adet text"]),
    # The printed offer: what will be printed is heard as the preview opens, with its title
    # ("Yazdırma Önizlemesi: ... dialog"), before its pages (12,35 and KDV at 20 %, 2,47:
    # 14,82); Escape closes the preview, and the panel has the focus again.
    (
        ["ctrl+p"],
        [
            "dialog Yazdırılacak teklif: 1 sayfa, 1 satır; toplam ağırlık 2,470 kg; genel toplam"
            " (KDV dahil) 14,82 TL"
        ],
    ),
    (["Escape"], ["Yuvarlak, Adet text"]),
    # Two more lines, the bar in 3 and 4 pieces; a second F3 on the middle one is heard whole,
    # and F6 enters the table on that line.
    (f3_with_count(3), [sentence("added", n=2, line=LINE_3, total=TOTAL_1_3)]),
    (f3_with_count(4), [sentence("added", n=3, line=LINE_4, total=TOTAL_1_3_4)]),
    (f3_with_count(3), [sentence("already there", n=2, line=LINE_3, total=TOTAL_1_3_4)]),
    (["F6"], ["Teklif satırları", sentence("chosen line", n=2, line=LINE_3)]),
    (["Escape"], ["Yuvarlak, Adet text"]),
]

# Where the mouse presses to open a list: its centre, where the window puts it; the entries
# of the unit lists, top to bottom in the open list.
LISTS = {"birim1": centre("birim1")}
UNITS = entries("birim1")


# What Orca says for a key as it is pressed (it says nothing for the arrows, nor for F2).
ECHOES = {
    "Tab": ["tab "],
    "shift+Tab": ["left shift "],
    "F1": ["F1 "],
    "F2": [],
    "Return": ["return "],
    "Down": [],
    "Up": [],
    "alt+Down": ["left alt "],
    "F3": [],
    "F6": [],
    "Delete": [],
    "ctrl+z": [],
    "ctrl+p": [],
    "Escape": [],
    "F5": [],
}


def echoes(key):
    if key.startswith(("press:", "release:")):
        return []  # Orca echoes no mouse button
    return [c + " " for c in key[len("type:") :]] if key.startswith("type:") else ECHOES[key]


def by_step(heard, starts):
    """Splits what was heard by the steps of the walk, at the utterance each step began at."""
    return [heard[start:end] for start, end in zip(starts, starts[1:] + [len(heard)])]


class Speech:
    """Orca's debug file, read as Orca writes it. Python writes a file block by block but a
    terminal line by line, so Orca is given a terminal for its debug file; a thread copies
    every line to the log and keeps what was spoken."""

    def __init__(self, log):
        self._master, slave = pty.openpty()
        tty.setraw(slave)  # no echo, no line-end translation
        self.path = os.ttyname(slave)
        self._slave = slave
        self._log = open(log, "w", encoding="utf-8")
        self._lines = []
        self._changed = threading.Condition()
        threading.Thread(target=self._copy, daemon=True).start()

    def _copy(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self._master, 65536)
            except OSError:  # every writer has closed the terminal
                chunk = b""
            if not chunk:
                break
            pending += chunk
            *whole, pending = pending.split(b"\n")
            with self._changed:
                for raw in whole:
                    line = raw.decode("utf-8", "replace")
                    self._log.write(line + "\n")
                    match = SPOKEN.search(line)
                    if match:
                        self._lines.append(match.group(1))
                self._changed.notify_all()
        with self._changed:
            self._log.close()
            self._lines.append(None)  # the end
            self._changed.notify_all()

    def heard(self):
        with self._changed:
            return [u for u in self._lines if u is not None]

    def heard_in_order(self, phrases, since, seconds=60):
        """Whether the phrases are heard, in order, after utterance number `since` (waiting
        for them until the time runs out or Orca ends)."""
        deadline = time.monotonic() + seconds
        with self._changed:
            while True:
                heard, at = self._lines[since:], 0
                for phrase in phrases:
                    at = next(
                        (
                            i + 1
                            for i in range(at, len(heard))
                            if heard[i] is not None and phrase in heard[i]
                        ),
                        None,
                    )
                    if at is None:
                        break
                if at is not None or None in heard:
                    return at is not None
                left = deadline - time.monotonic()
                if left <= 0:
                    return False
                self._changed.wait(left)

    def close(self):
        """Once Orca has ended: closes the test's end of the terminal, so that the copy ends."""
        os.close(self._slave)
        self.heard_in_order(["\0"], 0, 10)  # no such phrase: returns at the end


def start_orca(speech, out):
    # Orca's own settings: none, so its defaults. No speech server: the debug file holds every
    # utterance, and starting one (speech-dispatcher's autospawn) can hang. Orca refuses to run
    # beside another Orca of the same user, and with --replace kills it: in a process
    # namespace of its own it sees no other, so tests at once, or a user's own screen reader,
    # are left alone.
    home = os.path.join(out, "home")
    shutil.rmtree(home, ignore_errors=True)
    os.makedirs(home)
    env = dict(os.environ, HOME=home, SPEECHD_CMD="/bin/false")
    with open(os.path.join(out, "orca-output.txt"), "w") as output:
        orca = start(
            [
                "unshare",
                "--pid",
                "--fork",
                "--kill-child",
                "--mount-proc",
                "orca",
                "--debug-file=" + speech.path,
            ],
            env=env,
            stdout=output,
            stderr=subprocess.STDOUT,
        )
    return orca if speech.heard_in_order(["Screen reader on."], 0) else None


def stop_orca(orca):
    """Ends Orca: what it said is read already (its own shutdown on Ctrl+C now and then waits
    for good). unshare holds back SIGTERM for its child; killed, it takes Orca with it."""
    orca.kill()
    orca.wait(30)


def press(key):
    """Presses a key, or types a text a character at a time, and after each stroke waits
    until Orca has echoed it: what Orca says next belongs to that stroke."""
    for stroke in ["type:" + c for c in key[len("type:") :]] if key.startswith("type:") else [key]:
        since = len(SPEECH.heard())
        if stroke.startswith("type:"):
            xdotool("type", stroke[len("type:") :])
        elif stroke.startswith("press:"):
            x, y = LISTS[stroke[len("press:") :]]
            xdotool("mousemove", "--window", WINDOW, str(x), str(y), "mousedown", "1")
        elif stroke.startswith("release:"):
            release_on(stroke[len("release:") :])
        else:
            xdotool("key", stroke)
        SPEECH.heard_in_order(echoes(stroke), since, 20)


def release_on(entry):
    """Moves the pressed mouse onto a unit list's entry in its open list, a window of its own
    on the screen, and releases it there: the entry is chosen. (A second click is not taken
    there soon after the list opens: Qt holds back a release for the double-click time after
    the press that opened it, and the test would have to guess a wait.)"""
    program = xdotool("getwindowpid", WINDOW)
    for window in xdotool("search", "--sync", "--onlyvisible", "--pid", program).split():
        place = dict(
            line.split("=") for line in xdotool("getwindowgeometry", "--shell", window).splitlines()
        )
        x, y, width, height = (int(place[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
        if window != WINDOW and height < 200:
            row = UNITS.index(entry)
            xdotool(
                "mousemove",
                str(x + width // 2),
                str(y + height * (2 * row + 1) // (2 * len(UNITS))),
                "mouseup",
                "1",
            )
            return
    raise RuntimeError("no open list on the screen")


def a_blind_users_walk():
    global SPEECH, WINDOW
    require_virtual_screen()
    SPEECH = Speech(os.path.join(OUT, "orca.txt"))
    orca = start_orca(SPEECH, OUT)
    if not check(orca is not None, "Orca runs and says so"):
        return
    WINDOW = start_program(FILES["program"], TITLE, OUT)
    # Each step's keys once what the step before must bring is heard (or has had its time).
    starts = []
    for keys, phrases, *_ in WALK:
        starts.append(len(SPEECH.heard()))
        for key in keys:
            press(key)
        SPEECH.heard_in_order(phrases, starts[-1], 30)
    stop_orca(orca)
    SPEECH.close()
    heard = SPEECH.heard()
    with open(os.path.join(OUT, "heard.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(heard) + "\n")

    # Every phrase must be heard at its step, in order.
    for (keys, phrases, *_), said in zip(WALK, by_step(heard, starts)):
        at = 0
        for phrase in phrases:
            found = next((i for i in range(at, len(said)) if phrase in said[i]), None)
            check(found is not None, "%-26s heard: %s" % (" ".join(keys) or "(start)", phrase))
            if found is not None:
                at = found + 1
    # A changed entry is heard once, from the list or from the program, not from both; one
    # chosen in the open list is Orca's alone. What a step brings late is heard before the next
    # step's first phrase.
    steps = by_step(heard, starts)
    for i, (keys, phrases, *how) in enumerate(WALK):
        if not how:
            continue
        entry = phrases[-1]
        later = steps[i + 1]
        first = next((j for j, u in enumerate(later) if WALK[i + 1][1][0] in u), len(later))
        said = steps[i] + later[:first]
        if how[0] == ONCE:
            said = [u for u in said if re.fullmatch(r"(notification )?%s\." % entry, u)]
            check(len(said) == 1, "%-26s heard once: %s" % (" ".join(keys), said))
        else:
            said = [u for u in said if u.startswith("notification")]
            check(not said, "%-26s not announced again: %s" % (" ".join(keys), said))
    # The panel's, not a quote's nor the F5 box's answers.
    results = [u for u in heard if "Miktarı" in u and "Kg" in u and "adet:" not in u]
    check(len(results) == 1, "the results are heard once, not at the warning: %s" % results)
    told = [u for u in heard if "teklifi kopyalandı" in u or "Kopyalanacak hesap yok" in u]
    check(len(told) == 2, "each press of the quote key is told once: %s" % told)
    # Every key of the window's table of actions, with what it does, heard together.
    keys = [a.strip() + "." for a in MAIN_WINDOW["description"].split(".") if a.strip()]
    check(
        any(all(k in u for k in keys) for u in heard),
        "the window's description names its keys: %s" % keys,
    )
    # A line added from the main window leaves the reader where the user is: the quote's
    # table is first heard when F6 takes the focus there.
    f6 = next(i for i, step in enumerate(WALK) if step[0] == ["F6"])
    early = [u for step in steps[:f6] for u in step if "Teklif satırları" in u]
    check(not early, "the quote's table is not heard before F6: %s" % early)
    # The box's answer is heard once for each weight, not at each key typed.
    for answer in (ANSWER_50, ANSWER_500):
        said = [u for u in heard if answer in u]
        check(len(said) == 1, "the answer is heard once: %s" % said)
    print("heard: " + os.path.join(OUT, "heard.txt"))


SCENARIOS = [a_blind_users_walk]


run(SCENARIOS, {"xdotool": "xdotool", "orca": "orca", "unshare": "util-linux"})
