#!/usr/bin/python3
"""A blind user's walk through the built program with the Orca screen reader: every control of
panel 1 by Tab, a list changed by keyboard, a calculation by F1 whose results must be heard,
and one warning. Orca writes each utterance to its debug file; the test reads them after the
walk and checks that what must be heard was heard, in order.

Run inside dbus-run-session:  orca_test.py PROGRAM OUTPUT_FOLDER WINDOW_TITLE
"""

import os
import re
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi

from x_session import check, run, start, start_program, start_x_server, wait_for, xdotool

PROGRAM, OUT, TITLE = sys.argv[1:4]
SPOKEN = re.compile(r" - SPEECH OUTPUT: '(.*)'(?: ?\{.*\})?$")

# (what the user does, what must be heard after it, in order and before the next step's keys).
# Round bar of 20 mm, 100 cm long, one piece, at
# 5 per kilogram: 20 x 20 x 100 x 0.000061653 = 2.46612 kg, saw waste 20 x 20 x 0.0000061653
# x 1.55 = 0.00382 kg, total 2.46994 kg, cost 5 x 2,470 = 12,35.
WALK = [
    ([], ["Yuvarlak, Stok Kodu combo box", "Demir Alaşımları"]),
    (["Tab"], ["Yuvarlak, Yuvarlak mm text"]),
    (["type:20", "Tab"], ["Yuvarlak, Miktar text"]),
    (["type:100", "Tab", "Down"], ["Yuvarlak, Birim combo box", "MM", "CM"]),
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
]


# What Orca says for a key as it is pressed (it says nothing for the arrows).
ECHOES = {"Tab": ["tab "], "shift+Tab": ["left shift "], "F1": ["F1 "], "Return": ["return "],
          "Down": []}


def echoes(key):
    return [c + " " for c in key[len("type:"):]] if key.startswith("type:") else ECHOES[key]


def by_step(heard):
    """Splits what was heard by the steps of the walk, at the echoes of their keys."""
    marks = [(step, echo) for step, (keys, _) in enumerate(WALK) for key in keys
             for echo in echoes(key)]
    steps = [[] for _ in WALK]
    step, mark = 0, 0
    for utterance in heard:
        if mark < len(marks) and utterance == marks[mark][1]:
            step = marks[mark][0]
            mark += 1
        else:
            steps[step].append(utterance)
    return steps


def speech(log):
    if not os.path.exists(log):
        return []
    with open(log, encoding="utf-8", errors="replace") as f:
        return [m.group(1) for m in map(SPOKEN.search, f) if m]


def start_orca(log):
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                    "/org/a11y/bus", "org.a11y.Bus.GetAddress"], check=True,
                   capture_output=True, timeout=20)
    # Orca's own settings: none, so its defaults. No speech server: Orca's debug file holds
    # every utterance, and starting one (speech-dispatcher's autospawn) can hang.
    env = dict(os.environ, HOME=tempfile.mkdtemp(dir=OUT), SPEECHD_CMD="/bin/false")
    orca = start(["orca", "--replace", "--debug-file=" + log], env=env,
                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # Orca writes its debug file in blocks, so readiness is read off the accessibility bus.
    desktop = pyatspi.Registry.getDesktop(0)
    on_bus = wait_for(lambda: any(desktop.getChildAtIndex(i) is not None and
                                  desktop.getChildAtIndex(i).name == "orca"
                                  for i in range(desktop.childCount)), 60)
    time.sleep(2)  # its greeting and first settings
    return orca if on_bus else None


def stop_orca(orca):
    """Has Orca shut down as on Ctrl+C, which writes out the rest of its debug file."""
    orca.send_signal(signal.SIGINT)
    try:
        orca.wait(20)
    except subprocess.TimeoutExpired:
        orca.kill()


def press(step):
    if step.startswith("type:"):
        xdotool("type", "--delay", "60", step[len("type:"):])
    else:
        xdotool("key", step)
    time.sleep(0.6)


def main():
    os.makedirs(OUT, exist_ok=True)
    log = os.path.join(OUT, "orca.txt")
    if os.path.exists(log):
        os.remove(log)
    start_x_server()
    orca = start_orca(log)
    if not check(orca is not None, "Orca runs on the accessibility bus"):
        return
    start_program(PROGRAM, TITLE)
    time.sleep(2)
    for keys, _ in WALK:
        for key in keys:
            press(key)
    time.sleep(1)
    stop_orca(orca)
    heard = speech(log)
    check("Screen reader on." in heard, "Orca's speech is in its debug file")
    with open(os.path.join(OUT, "heard.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(heard) + "\n")

    # Every phrase must be heard at its step, in order.
    for (keys, phrases), said in zip(WALK, by_step(heard)):
        at = 0
        for phrase in phrases:
            found = next((i for i in range(at, len(said)) if phrase in said[i]), None)
            check(found is not None, "%-26s heard: %s" % (" ".join(keys) or "(start)", phrase))
            if found is not None:
                at = found + 1
    results = [u for u in heard if "Miktarı" in u]
    check(len(results) == 1, "the results are heard once, not at the warning: %s" % results)
    print("heard: " + os.path.join(OUT, "heard.txt"))


run(main)
