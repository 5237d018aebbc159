#!/usr/bin/python3
"""The program as a Debian user gets it: the .deb installed with apt (run where it was
installed, here the Debian 13 container), started as the desktop entry starts it, on a virtual
X server: the window opens, and worked examples A and D typed with real keys and calculated by
F1 show their results, read back as a user copies them.

    scripts/virtual_screen deb_on_debian13.py OUTPUT_FOLDER [SCENARIO...]
"""

import os
import shutil
import subprocess

from desk import TYPED, type_examples
from window import PROGRAM, TITLE
from harness import check, output_folder, run, start
from x_screen import require_virtual_screen, xdotool

OUT = output_folder()
NAME = PROGRAM["name"]  # as the desktop entry starts it, from the PATH


def started_as_installed():
    require_virtual_screen()
    check(shutil.which(NAME) is not None, "%s is installed on the PATH" % NAME)
    with open(os.path.join(OUT, "program.txt"), "w") as log:
        start([NAME], stdout=log, stderr=subprocess.STDOUT)
    window = xdotool("search", "--sync", "--onlyvisible", "--name", "^%s$" % TITLE).split()[0]
    xdotool("windowfocus", "--sync", window)
    type_examples(window, TYPED[:2])


SCENARIOS = [started_as_installed]


run(SCENARIOS, {"xdotool": "xdotool", "xclip": "xclip"}, accessibility=False)
