#!/usr/bin/python3
"""The program as a Debian user gets it: the .deb installed with apt (run where it was
installed, here the Debian 13 container), started as the desktop entry starts it, on a virtual
X server: the window opens, and worked examples A and D typed with real keys and calculated by
F1 show their results, read back as a user copies them.

    scripts/virtual_screen deb_on_debian13.py OUTPUT_FOLDER PROGRAM TITLE
"""

import os
import shutil
import subprocess
import sys

from desk import TYPED, type_examples
from harness import check, output_folder, run, start
from x_screen import require_virtual_screen, xdotool

OUT, PROGRAM, TITLE = sys.argv[1:4]


def main():
    require_virtual_screen()
    check(shutil.which(PROGRAM) is not None, "%s is installed on the PATH" % PROGRAM)
    with open(os.path.join(output_folder(OUT), "program.txt"), "w") as log:
        start([PROGRAM], stdout=log, stderr=subprocess.STDOUT)
    window = xdotool("search", "--sync", "--onlyvisible", "--name", "^%s$" % TITLE).split()[0]
    xdotool("windowfocus", "--sync", window)
    type_examples(window, TYPED[:2])


run(main, {"xdotool": "xdotool", "xclip": "xclip"}, accessibility=False)
