"""A stand-in for the user's web browser: an xdg-open first on the program's PATH that writes
down each address it is given, so that a test sees what the program opened and how often."""

import os
import stat
import subprocess


class StandInBrowser:
    def __init__(self, folder):
        self.folder = os.path.join(folder, "browser")
        self.opened_file = os.path.join(folder, "opened.txt")
        os.makedirs(self.folder, exist_ok=True)
        self.script = os.path.join(self.folder, "xdg-open")
        with open(self.script, "w") as f:
            f.write('#!/bin/sh\necho "$@" >> "%s"\n' % self.opened_file)
        os.chmod(self.script, os.stat(self.script).st_mode | stat.S_IEXEC)
        self.forget()

    def environment(self):
        """The environment a program opens its addresses in this browser with."""
        return dict(os.environ, PATH=self.folder + ":" + os.environ["PATH"])

    def forget(self):
        if os.path.exists(self.opened_file):
            os.remove(self.opened_file)

    def opened(self):
        """The addresses opened so far, in order."""
        if not os.path.exists(self.opened_file):
            return []
        with open(self.opened_file) as f:
            return f.read().split()

    def running(self):
        """Whether a stand-in is still writing down an address."""
        found = subprocess.run(["pgrep", "-f", self.script], capture_output=True)
        return found.returncode == 0
