#!/usr/bin/python3
"""The program as a Debian user gets it: the .deb installed with apt (run where it was
installed, here the Debian 13 container), started as the desktop entry starts it, on a virtual
X server: the window opens, and worked examples A and D typed with real keys and calculated by
F1 show their results, read back as a user copies them.

    scripts/virtual_screen installed_test.py PROGRAM TITLE
"""

import shutil
import subprocess
import sys

from desk import TYPED, type_examples
from x_session import check, require_virtual_screen, run, start, xdotool

PROGRAM, TITLE = sys.argv[1:3]


def main():
    require_virtual_screen()
    check(shutil.which(PROGRAM) is not None, "%s is installed on the PATH" % PROGRAM)
    start([PROGRAM], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    window = xdotool("search", "--sync", "--onlyvisible", "--name", "^%s$" % TITLE).split()[0]
    xdotool("windowfocus", "--sync", window)
    type_examples(window, TYPED[:2])


run(main, {"xdotool": "xdotool", "xclip": "xclip"}, accessibility=False)
